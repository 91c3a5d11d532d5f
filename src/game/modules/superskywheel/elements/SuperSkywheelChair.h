// A chair of the wheel, hanging from its ring, with at most one prize picture above its seat.
#pragma once

#include "runtime/gpu/Sprite.h"

namespace tillora {

class SuperSkywheelAssets;
namespace gpu {
class Image;
}

class SuperSkywheelChair final : public gpu::Sprite {
 public:
  explicit SuperSkywheelChair(Ref<SuperSkywheelAssets> assets);

  // Replaces the prize shown; a prize without a picture leaves the chair empty.
  void setGift(int id, int type);
  void disposeGift();
  void disposeChair();
  void dispose() override;

  bool hasGift() const { return static_cast<bool>(gift_); }

 private:
  void init() override;

  Ref<SuperSkywheelAssets> assets_;
  Ref<gpu::Image> chair_;
  Ref<gpu::Image> gift_;
};

}  // namespace tillora
