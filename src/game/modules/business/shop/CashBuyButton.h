// The price of a recharge package in yuan, in the look of a button. The card around it takes the tap.
#pragma once

#include <cstdint>

#include "game/gpu/GlintImageTextField.h"

namespace tillora {

class CashBuyButton final : public gpu::Sprite {
 public:
  // The offsets move the label, in pixels.
  explicit CashBuyButton(double offsetX = 0, double offsetY = 0, bool newerLook = false);

  void setRmbValue(uint32_t yuan);

 private:
  bool newerLook_;
  Ref<GlintImageTextField> label_;
};

}  // namespace tillora
