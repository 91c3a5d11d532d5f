// The actual screen, how it compares with the reference screens that views are drawn for, and operations that move and
// scale such a view to fit. The screen is measured once, at the first look after StageInstance::stage has been set.
#pragma once

#include <string>
#include <vector>

#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"

namespace tillora {

class DisplayObject;

// The ratios of one screen to another.
struct ScaleList {
  double vScale = 0;
  double hScale = 0;
  double maxScale = 0;
  double minScale = 0;

  std::string toString() const;
};

// Which ratio a view is scaled by; CUSTOM leaves it alone.
enum class SizeAdaptiveMode { CUSTOM = 0, MAX = 1, MIN = 2, VERTICAL = 3, HORIZONTAL = 4 };

class ScreenAdaptiveUtil {
 public:
  static constexpr Rect IPHONE3_RECT{0, 0, 460, 320};
  static constexpr Rect IPHONE4_RECT{0, 0, 960, 640};
  static constexpr Rect IPAD2_RECT{0, 0, 1024, 768};
  static constexpr Rect IPAD3_RECT{0, 0, 2048, 1536};
  static constexpr Rect DEF_EXPECT_SCREEN_RECT = IPAD2_RECT;

  // While there is no stage the screen counts as 1024 × 768 and all ratios are 0.
  static Rect ACTUAL_SCREEN_RECT();
  static ScaleList SCALE_COMPARED_TO_IPAD();
  static ScaleList SCALE_COMPARED_TO_IP4();
  static ScaleList SCALE_COMPARED_TO_IP3();

  // `rect2` against `rect1`.
  static ScaleList getRectScale(const Rect& rect1, const Rect& rect2);
  static Point translatePoint(Point expectPoint, const Rect& expectRect);

  // These answer the view's transform as it was before, and throw std::invalid_argument for an empty view.
  static Matrix adaptSize(const Ref<DisplayObject>& view, SizeAdaptiveMode mode,
                          const Rect& expectRect = DEF_EXPECT_SCREEN_RECT,
                          const Rect& actualRect = ACTUAL_SCREEN_RECT());
  // `mode` says what the view is anchored to, as a key of a telephone keypad: 1 is top left, 9 bottom right.
  static Matrix adaptPosition(const Ref<DisplayObject>& view, int mode, const Rect& expectRect = DEF_EXPECT_SCREEN_RECT,
                              const Rect& actualRect = ACTUAL_SCREEN_RECT());
  static Matrix adapts(const Ref<DisplayObject>& view, int posMode, SizeAdaptiveMode sizeMode,
                       const Rect& expectRect = DEF_EXPECT_SCREEN_RECT, const Rect& actualRect = ACTUAL_SCREEN_RECT());
  static std::vector<Matrix> multiAdapts(const std::vector<Ref<DisplayObject>>& views, int posMode,
                                         SizeAdaptiveMode sizeMode, const Rect& expectRect = DEF_EXPECT_SCREEN_RECT,
                                         const Rect& actualRect = ACTUAL_SCREEN_RECT());
};

}  // namespace tillora
