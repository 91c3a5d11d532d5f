// The game's tween presets, for displays of either tree.
#pragma once

#include <cstdint>
#include <optional>

#include "runtime/core/Callback.h"
#include "runtime/core/Geometry.h"

namespace tillora {

class DisplayObject;

struct EffHelper {
  using Display = const Ref<DisplayObject>&;

  // Grows it from nothing to the scale it has, centred on (px, py) plus the offsets; -1 means the screen's middle.
  // A GPU display keeps its pivot at its centre afterwards.
  static void DisplayZoomIn(Display display, Callback<> onEffComplete = {}, double px = -1, double py = -1,
                            bool playSound = true, double offsetX = 0, double offsetY = 0);
  // Shrinks it to nothing and leaves it in its parent.
  static void DisplayZoomOut(Display display, Callback<> complete = {}, bool playSound = true);
  // Jumps to the end of a zoom that is under way, and calls back.
  static void finishZoom(Display display);
  // Slides it, with the sound of opening or, without `isOutEff`, of closing. `time` is in seconds.
  static void moveToPoint(Display display, double time, std::optional<Point> start, Point target, bool isOutEff = true,
                          Callback<> onEffComplete = {});
  // Shrinks it a little for a moment.
  static void clickDisplayEff(Display display);

  // Endless effects, at most one for each display: a further call only resumes the one it has.
  static void addBrightenEffect(Display display);
  static void breathGlowEffect(Display display, uint32_t color);
  static void swapRation(Display display, double degrees, double time);
  static void swapY(Display display, double amount, double time);
  static void jump(Display display, double time = 0.75, double offset = 30);
  static void scaleBreath(Display display);

  static void pauseEff(Display display);
  // Ends the effect and all other tweens of the display, which stays as it is at that moment.
  static void removeEff(Display display);
  // Ends the effect and takes the display's filters away.
  static void clearTween(Display display);
  // Both of the above, for every display that has an effect.
  static void clearTweens();
};

}  // namespace tillora
