// A hand that bobs towards what it points at.
#pragma once

#include <string_view>

#include "runtime/gpu/Image.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

class TweenSequence;

class PointCatroon final : public gpu::Sprite {
 public:
  // Which way it points: "LB" (left and down), "LU", "RU" or "RB". Any other word changes nothing.
  void setDirtion(std::string_view direction);
  void play();
  void stop();
  void dispose() override;

 private:
  void init() override;

  Ref<gpu::Image> hand_;
  Ref<TweenSequence> bob_;
};

}  // namespace tillora
