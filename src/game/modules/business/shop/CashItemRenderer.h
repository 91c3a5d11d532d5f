// The narrow card of a recharge package: its star diamonds, its bonus and its price. It is named after the package.
#pragma once

#include "game/gpu/GlintImageTextField.h"
#include "runtime/gpu/TextBox.h"
#include "runtime/ui/ItemRenderer.h"

namespace tillora {

class CashBuyButton;

class CashItemRenderer final : public ui::ItemRenderer {
 public:
  static constexpr double ITEM_WIDTH = 134;
  static constexpr double ITEM_HEIGHT = 286;

  // Anything but a CashInfo changes nothing.
  void setData(const Value& item) override;

 private:
  void init() override;

  Ref<GlintImageTextField> base_;
  Ref<GlintImageTextField> bonus_;
  Ref<gpu::TextBox> rebate_;
  Ref<CashBuyButton> price_;
};

}  // namespace tillora
