/*
 * Passes the loop's ANIMATE event on as a tick, with its data, but only while stage().gpuRunning()
 * holds.
 */
#include "runtime/gpu/AnimationClock.h"

#include "runtime/core/Loop.h"
#include "runtime/core/Run.h"
#include "runtime/display/Stage.h"

namespace tillora::gpu {

AnimationClock& animationClock() { return perRun<AnimationClock>(); }

void AnimationClock::init() {
  loop().addEventListener(Loop::ANIMATE, this, [this](Event& frame) {
    if (stage().gpuRunning()) dispatch(kTick, frame.data);
  });
}

}  // namespace tillora::gpu
