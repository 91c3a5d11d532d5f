// A title on the dialogs' ribbon, which keeps its own size.
#pragma once

#include <string>

#include "game/gpu/GlintImageTextField.h"

namespace tillora {

class DialogTitle final : public gpu::Sprite {
 public:
  explicit DialogTitle(std::string title);

  std::string label;
  Ref<gpu::Image> labelBackground;
  Ref<GlintImageTextField> labelTF;
};

}  // namespace tillora
