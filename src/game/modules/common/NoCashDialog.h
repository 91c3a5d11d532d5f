// Tells the player how many star diamonds are missing. It has no close button: a tap beside it closes it.
// IFarmApplication::showCashBuyPanel() shows it.
#pragma once

#include <string_view>

#include "game/modules/common/IDialogView.h"
#include "runtime/display/Sprite.h"

namespace tillora {

class NoCashDialog final : public Sprite, public IDialogView {
 public:
  // Raised by its one button.
  static constexpr EventType GOTO_SHOP = "gotoShop";
  // Raised on the application once it has closed, whichever way.
  static constexpr EventType CLOSED = "noCashDialogClosed";

  void setNum(std::string_view amount);

 private:
  void init() override;

  Ref<Sprite> skin_;
};

}  // namespace tillora
