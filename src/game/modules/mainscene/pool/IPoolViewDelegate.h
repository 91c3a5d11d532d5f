// Whom the pond's view tells about taps.
#pragma once

#include "runtime/core/Object.h"

namespace tillora {

class FishClip;
class FishTankRender;
class PoolFish;

class IPoolViewDelegate {
 public:
  virtual ~IPoolViewDelegate() = default;

  virtual void viewClickFishAt(const Ref<FishClip>& clip) = 0;
  virtual void viewClickFishTank(const Ref<FishTankRender>& tank) = 0;
  virtual void scrapeFish(const Ref<PoolFish>& fish) = 0;
};

}  // namespace tillora
