// Stands where a phone's store would ask for the payment, and says plainly that no real money is involved. It covers
// the screen, and removes itself after either choice.
#pragma once

#include <string_view>

#include "runtime/display/Sprite.h"

namespace tillora::desktop {

class PlayMoneySheet final : public Sprite {
 public:
  PlayMoneySheet(int diamonds, Callback<bool> onChoice) : diamonds_(diamonds), onChoice_(std::move(onChoice)) {}

 private:
  void init() override;
  void addButton(Sprite& card, bool confirms);

  int diamonds_;
  Callback<bool> onChoice_;
};

}  // namespace tillora::desktop
