#include "game/debug/DebugGesture.h"

#include "game/mobile/ScreenAdaptiveUtil.h"
#include "runtime/display/Stage.h"

namespace tillora {
namespace {

// On the design screen.
constexpr double kSide = 200;
constexpr Point kTopLeft{0, 0}, kBottomLeft{0, 568}, kTopRight{824, 0}, kBottomRight{824, 568};
constexpr std::array kCorners{kTopLeft,  kTopLeft, kBottomLeft, kBottomLeft, kTopLeft,
                              kTopRight, kTopLeft, kTopRight,   kBottomRight};

Rect onScreen(Point corner) {
  const ScaleList scale = ScreenAdaptiveUtil::SCALE_COMPARED_TO_IPAD();
  return {corner.x * scale.hScale, corner.y * scale.vScale, kSide * scale.maxScale, kSide * scale.maxScale};
}

}  // namespace

void DebugGesture::init() { stage().addEventListener(MouseEvent::CLICK, this, &DebugGesture::onClick); }

void DebugGesture::onClick(const MouseEvent& click) {
  const bool hit = onScreen(kCorners[hits_]).contains(click.position);
  if (hit && ++hits_ < kCorners.size()) return;
  stage().removeEventListeners(this);
  if (hit) notify(onComplete_);
}

}  // namespace tillora
