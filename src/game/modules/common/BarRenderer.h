// The base of the strips that show a balance: a background with an optional icon at each end, at the screen's scale.
// A bar disposes itself when it first leaves the stage.
//
// A subclass overrides the factories, and adds its own pieces in init(), after calling this one's.
#pragma once

#include <string_view>

#include "runtime/gpu/Image.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

class BarRenderer : public gpu::Sprite {
 public:
  void dispose() override;

 protected:
  void init() override;
  // Any of these may answer an empty Ref.
  virtual Ref<gpu::Scale9Image> createBG() { return createScale9Img(150, 28); }
  virtual Ref<gpu::Image> createLeftIcon() { return createImg(""); }
  virtual Ref<gpu::Image> createRightIcon() { return createImg(""); }
  // The size is in design units.
  virtual Ref<gpu::Scale9Image> createScale9Img(double w, double h);
  // At `scale` times its design size, the screen's scale not included.
  virtual Ref<gpu::Image> createImg(std::string_view textureName, double scale = 1);

  Ref<gpu::Image> leftIcon_;
  Ref<gpu::Image> rightIcon_;
  Ref<gpu::Scale9Image> bg_;
};

}  // namespace tillora
