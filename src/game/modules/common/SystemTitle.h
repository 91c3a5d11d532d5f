// A large title on a plate of any width, which is centred on the title's origin and hangs down from it.
#pragma once

#include <string_view>

#include "game/gpu/GlintImageTextField.h"

namespace tillora {

class SystemTitle : public gpu::Sprite {
 public:
  explicit SystemTitle(std::string_view text, double plateWidth = 386);

  Ref<gpu::Sprite> background;
  Ref<GlintImageTextField> label;
};

}  // namespace tillora
