/*
 * Moves the clip itself from stop to stop and rasterizes it there, which leaves it on its last
 * frame.
 */
#include "game/modules/common/GltDarwUtil.h"

#include "game/gpu/Rasterize.h"
#include "runtime/display/MovieClip.h"

namespace tillora {

std::vector<Ref<BitmapData>> GltDarwUtil::parseRC(const Ref<DisplayObject>& display, int step) {
  const auto clip = display.as<MovieClip>();
  const int count = clip ? clip->totalFrames() : 1;
  std::vector<Ref<BitmapData>> pictures;
  for (int frame = 0; frame < count;) {
    // Ten frames at a step of 4 stop at 4, 8 and 10.
    frame += std::clamp(step, 1, count - frame);
    if (clip) clip->gotoAndStop(frame);
    pictures.push_back(rasterize(*display, 1, 1));
  }
  return pictures;
}

}  // namespace tillora
