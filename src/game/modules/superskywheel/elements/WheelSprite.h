// One ring of the wheel: one batch of N copies of one arc segment, each turned about the ring's centre. Its chairs lie
// above.
#pragma once

#include <string_view>

#include "runtime/gpu/Sprite.h"

namespace tillora {

class SuperSkywheelAssets;

class WheelSprite final : public gpu::Sprite {
 public:
  // The outer ring has 12 segments, the inner 8.
  void setAsset(const Ref<SuperSkywheelAssets>& assets, std::string_view name, bool outer);

 private:
  void init() override;
};

}  // namespace tillora
