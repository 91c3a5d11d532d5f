/*
 * Turns the stage size into a landscape rectangle, and physical lengths into whole pixels.
 */
#include "game/mobile/MobileScreenUtil.h"

#include "runtime/core/Numbers.h"
#include "runtime/display/Stage.h"

namespace tillora {
namespace {

constexpr double kMillimetresPerInch = 25.4;

}  // namespace

Rect MobileScreenUtil::getScreenRectInLandScape(const Stage& stage) {
  const double width = stage.stageWidth(), height = stage.stageHeight();
  // A stage of 750 × 1334 gives 1334 × 750.
  return {0, 0, std::max(width, height), std::min(width, height)};
}

uint32_t MobileScreenUtil::inchesToPixels(double inches, double dpi) { return toUint(roundHalfUp(dpi * inches)); }

// At 254 dpi, 10 mm is 100 pixels. The default dpi of 0 gives 0.
uint32_t MobileScreenUtil::mmToPixels(double mm, double dpi) {
  return toUint(roundHalfUp(dpi * mm / kMillimetresPerInch));
}

}  // namespace tillora
