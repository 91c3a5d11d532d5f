/*
 * Fits views drawn for a reference screen to the actual one. The screen rectangle is measured
 * lazily and kept for the run; getRectScale() turns two rectangles into ratios, from which
 * adaptSize() picks one factor and adaptPosition() moves each axis on its own. adapts() joins the
 * two, and multiAdapts() repeats that for a list. The transform handed back lets a caller restore
 * the view.
 */
#include "game/mobile/ScreenAdaptiveUtil.h"

#include "game/mobile/MobileScreenUtil.h"
#include "game/mobile/StageInstance.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Run.h"
#include "runtime/display/Stage.h"

namespace tillora {
namespace {

struct MeasuredScreen {
  std::optional<Rect> rect;
};

const std::optional<Rect>& measuredScreen() {
  std::optional<Rect>& rect = perRun<MeasuredScreen>().rect;
  // Without a stage the rectangle stays empty and the next call tries again. Once filled it is not
  // measured again, so a later change of the stage's size goes unseen.
  if (!rect && StageInstance::stage) rect = MobileScreenUtil::getScreenRectInLandScape(*StageInstance::stage);
  return rect;
}

ScaleList comparedTo(const Rect& reference) {
  return measuredScreen() ? ScreenAdaptiveUtil::getRectScale(reference, *measuredScreen()) : ScaleList();
}

double factorOf(SizeAdaptiveMode mode, const ScaleList& ratios) {
  switch (mode) {
    case SizeAdaptiveMode::MAX: return ratios.maxScale;
    case SizeAdaptiveMode::MIN: return ratios.minScale;
    case SizeAdaptiveMode::VERTICAL: return ratios.vScale;
    case SizeAdaptiveMode::HORIZONTAL: return ratios.hScale;
    // CUSTOM ends up here; a factor of 1 keeps the view's own scale.
    default: return 1;
  }
}

Matrix transformOf(const Ref<DisplayObject>& view) {
  // Thrown before the view is touched.
  if (!view) throw std::invalid_argument("ArgumentError");
  return view->matrix();
}

}  // namespace

std::string ScaleList::toString() const {
  return fmt::format("[ScaleList]: maxScale = {} minScale = {} vScale = {} hScale = {}", toFixed(maxScale, 2),
                     toFixed(minScale, 2), toFixed(vScale, 2), toFixed(hScale, 2));
}

// The fallback equals DEF_EXPECT_SCREEN_RECT, so without a stage the adapting methods, called with
// their default rectangles, work with ratios of 1 and change nothing.
Rect ScreenAdaptiveUtil::ACTUAL_SCREEN_RECT() { return measuredScreen().value_or(IPAD2_RECT); }
ScaleList ScreenAdaptiveUtil::SCALE_COMPARED_TO_IPAD() { return comparedTo(IPAD2_RECT); }
ScaleList ScreenAdaptiveUtil::SCALE_COMPARED_TO_IP4() { return comparedTo(IPHONE4_RECT); }
ScaleList ScreenAdaptiveUtil::SCALE_COMPARED_TO_IP3() { return comparedTo(IPHONE3_RECT); }

ScaleList ScreenAdaptiveUtil::getRectScale(const Rect& rect1, const Rect& rect2) {
  const double vertical = rect2.height / rect1.height, horizontal = rect2.width / rect1.width;
  // The values follow the order of ScaleList's fields. From 960 × 640 to 1024 × 768 the vertical
  // ratio is 1.2 and the horizontal about 1.07, so maxScale is 1.2.
  return {vertical, horizontal, std::max(horizontal, vertical), std::min(horizontal, vertical)};
}

// Keeps the point's relative place on each axis: x = 512 on a width of 1024 becomes 1024 on a
// width of 2048.
Point ScreenAdaptiveUtil::translatePoint(Point expectPoint, const Rect& expectRect) {
  const Rect actual = ACTUAL_SCREEN_RECT();
  return {expectPoint.x * actual.width / expectRect.width, expectPoint.y * actual.height / expectRect.height};
}

Matrix ScreenAdaptiveUtil::adaptSize(const Ref<DisplayObject>& view, SizeAdaptiveMode mode, const Rect& expectRect,
                                     const Rect& actualRect) {
  const Matrix before = transformOf(view);
  const double factor = factorOf(mode, getRectScale(expectRect, actualRect));
  // Multiplies the present scale, so a second call scales the view again.
  view->setScale(view->scaleX() * factor, view->scaleY() * factor);
  return before;
}

Matrix ScreenAdaptiveUtil::adaptPosition(const Ref<DisplayObject>& view, int mode, const Rect& expectRect,
                                         const Rect& actualRect) {
  const Matrix before = transformOf(view);
  const ScaleList ratios = getRectScale(expectRect, actualRect);
  // Key 6 gives row (6 - 1) / 3 = 1 and column (6 - 1) % 3 = 2: middle row, right edge. Zero and
  // negative modes count as top left, where neither coordinate changes.
  const int row = mode > 0 ? (mode - 1) / 3 : 0, column = mode > 0 ? (mode - 1) % 3 : 0;
  if (row == 1) view->setY(view->y() * ratios.vScale);
  // Keeps the distance to the bottom edge unscaled: y = 700 of 768 is 68 above it, and becomes
  // 1468 on a height of 1536.
  if (row >= 2) view->setY(actualRect.bottom() - (expectRect.bottom() - view->y()));
  if (column == 1) view->setX(view->x() * ratios.hScale);
  if (column == 2) view->setX(actualRect.right() - (expectRect.right() - view->x()));
  return before;
}

Matrix ScreenAdaptiveUtil::adapts(const Ref<DisplayObject>& view, int posMode, SizeAdaptiveMode sizeMode,
                                  const Rect& expectRect, const Rect& actualRect) {
  // This is the transform to return; the one from adaptPosition() already contains the new scale.
  const Matrix before = adaptSize(view, sizeMode, expectRect, actualRect);
  adaptPosition(view, posMode, expectRect, actualRect);
  return before;
}

std::vector<Matrix> ScreenAdaptiveUtil::multiAdapts(const std::vector<Ref<DisplayObject>>& views, int posMode,
                                                    SizeAdaptiveMode sizeMode, const Rect& expectRect,
                                                    const Rect& actualRect) {
  std::vector<Matrix> before;
  for (const auto& view : views) before.push_back(adapts(view, posMode, sizeMode, expectRect, actualRect));
  return before;
}

}  // namespace tillora
