// The wheel's backdrop: a sky gradient over the whole screen and a green floor along its bottom. It frees what it made
// the first time it leaves the stage.
#pragma once

#include "runtime/gpu/Sprite.h"

namespace tillora {

class GlintImage;
namespace gpu {
class Image;
}

class SkyBgSprite final : public gpu::Sprite {
 public:
  void initSky();
  void initFrontBg();

 private:
  void init() override;
  void onLeaving();

  Ref<gpu::Image> sky_;
  Ref<GlintImage> floor_;
  bool cleaned_ = false;
};

}  // namespace tillora
