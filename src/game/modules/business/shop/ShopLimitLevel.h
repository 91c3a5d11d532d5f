// The veil over a card whose goods the player may not buy yet. It says what is needed.
#pragma once

#include "game/gpu/GlintImageTextField.h"

namespace tillora {

class ShopLimitLevel final : public gpu::Sprite {
 public:
  ShopLimitLevel();

  void setLevel(int level);
  void setTxt(std::string_view text) { need_->setText(text); }

 private:
  Ref<GlintImageTextField> need_;
};

}  // namespace tillora
