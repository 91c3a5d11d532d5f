// The mine's entrance as it stands on the farm: a broken mine until it is repaired, then an open one.
#pragma once

#include <string_view>

#include "runtime/gpu/Sprite.h"

namespace tillora {

namespace gpu {
class Image;
}

class MineEntranceView final : public gpu::Sprite {
 public:
  void initByLevel(int level);
  // 1 at "HQ", 0.8 at "MQ", 0.5 at "LQ"; any other level counts as "HQ".
  static double textureFactor(std::string_view level);

 private:
  Ref<gpu::Image> picture_;
};

}  // namespace tillora
