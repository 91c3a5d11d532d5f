// The base of the mine's GPU windows. Buttons shrink to 0.9 of their scale while touched and act when the touch ends:
// "closeBtn" raises CLOSE_PANEL on the window, anything else goes to onTouchEnd(). The window never removes itself.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "runtime/gpu/Sprite.h"

namespace tillora {

class TouchEvent;

class GlintMainViewBase : public gpu::Sprite {
 public:
  static constexpr EventType CLOSE_PANEL = "closePanel";

 protected:
  GlintMainViewBase();

  // With `centred`, the image turns about its middle and is placed by it.
  void initImg(const Ref<DisplayObject>& image, double x, double y, bool centred = false);
  void initBtn(const Ref<DisplayObject>& button, std::string_view name);
  // The window's paper, `width` by `height` nominal units from (x, y).
  void initBackground(double width, double height, double x = 0, double y = 0);
  // The "closeBtn" in the top right corner of a window `width` nominal units wide.
  void initCloseButton(double width);
  // The "closeBtn" with its middle at (x, y) nominal units.
  void initCloseButtonAt(double x, double y);
  virtual void onTouchEnd(const Ref<DisplayObject>& /*button*/) {}

  // The screen scale, for the layout of subclasses; the window itself is not scaled by it.
  double _scale;

 private:
  void onButtonTouch(TouchEvent& touch);
  double releasedScale(const DisplayObject& button);

  std::vector<std::pair<Weak<DisplayObject>, double>> pressed_;
};

}  // namespace tillora
