// The coloured backdrop of a full-screen mode: one picture made of four mirrored copies of a quarter, stretched over
// the screen around the container's origin, swelling by a fifth and back once a second.
#pragma once

#include <string>

#include "runtime/gpu/QuadBatch.h"
#include "runtime/gpu/Sprite.h"
#include "runtime/tween/Tween.h"

namespace tillora {

class FullScreenBackground final : public gpu::Sprite {
 public:
  // 6 dot, 7 slow, 8 freeze; any other type is the kill mode.
  static std::string modeWord(int type);

  explicit FullScreenBackground(int type);
  void dispose() override;

  const Ref<gpu::QuadBatch>& batch() const { return batch_; }

 protected:
  void init() override;

 private:
  int type_;
  Ref<gpu::QuadBatch> batch_;
  Ref<TweenSequence> pulse_;
};

}  // namespace tillora
