// The hive as it stands on the farm. Its look follows the level, which visitors can also read on it; while the bees
// are out, a light blinks over it and one of them flies about.
#pragma once

#include "runtime/gpu/Image.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

class GlintImageTextField;
class IFarmApplication;

class HiveEnter final : public gpu::Sprite {
 public:
  explicit HiveEnter(IFarmApplication& app) : app_(app) {}

  void setStyle(uint32_t level);
  void setWork(bool isWork);
  void removeBee();
  void removeLight();

 private:
  void showLight();
  void showBee();

  IFarmApplication& app_;
  Ref<gpu::Image> picture_;
  Ref<GlintImageTextField> label_;
  Ref<gpu::Image> light_;
  Ref<gpu::Sprite> bee_;
  Point lightPoint_;
  Point beePoint_;
};

}  // namespace tillora
