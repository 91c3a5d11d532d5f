// The girl and her dog, with a speech bubble that takes the size of what they say.
#pragma once

#include <string_view>

#include "runtime/gpu/Image.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

class GlintImageTextField;

class NewIntroDialog final : public gpu::Sprite {
 public:
  // "RT" mirrors the bubble from left to right; "LT", "RB" and "LB" turn it upside down, and "LB" leaves it in place.
  void setText(std::string_view value, std::string_view dir = "LT", double fintSize = 32);

 private:
  void init() override;
  void turnTail(std::string_view dir, Point size);

  Ref<gpu::Image> character_;
  Ref<gpu::Sprite> bubble_;
  Ref<gpu::Scale9Image> background_;
  Ref<GlintImageTextField> text_;
};

}  // namespace tillora
