// Tells the player what has been sold and what it brought. It goes after two seconds, or at a tap beside it.
#pragma once

#include "game/modules/common/IDialogView.h"
#include "runtime/display/Sprite.h"

namespace tillora {

class IFarmApplication;

class SellTipPanel final : public Sprite, public IDialogView {
 public:
  // Shows the coupons if there are any, and the gold otherwise.
  SellTipPanel(IFarmApplication& app, std::string_view goods, int64_t gold, int64_t coupons);

  void show();

 private:
  void close();

  IFarmApplication& app_;
  bool closing_ = false;
};

}  // namespace tillora
