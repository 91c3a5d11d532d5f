// The pop-up that announces a new level, in design units. Touches pass through it to the sheet that closes it.
#pragma once

#include "game/modules/common/IDialogView.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

class GlintImageTextField;

class LevelUP final : public gpu::Sprite, public IDialogView {
 public:
  LevelUP();

  void setLevel(int level);

 private:
  Ref<GlintImageTextField> text_;
};

}  // namespace tillora
