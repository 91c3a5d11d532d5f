// The picture that spins over a plot or a fish while its request is slow.
#pragma once

#include "runtime/core/Numbers.h"
#include "runtime/gpu/Image.h"

namespace tillora {

class SingleTexture;

class SLoading_RC final : public gpu::Image {
 public:
  static constexpr double RSPEED = 2 * kPi;  // Radians to the second.

  // It is positioned by its centre.
  explicit SLoading_RC(const Ref<SingleTexture>& texture);

  void play();
  void stop();
  void advanceTime(double seconds) { setRotation(rotation() - seconds * RSPEED); }
  void dispose() override;
};

}  // namespace tillora
