// Greying a control out, and the reverse.
#pragma once

#include "runtime/core/Object.h"
#include "runtime/graphics/Filters.h"

namespace tillora {

class DisplayObject;

struct StyleUtil {
  // Grey, and deaf to touches anywhere on it, the parts that it holds included; enabled() gives them back.
  static void disable(const Ref<DisplayObject>& display);
  static void enabled(const Ref<DisplayObject>& display);
  static void setEnabled(const Ref<DisplayObject>& display, bool on) { on ? enabled(display) : disable(display); }

  // The greys of the native and of the GPU tree.
  static const Filters& getDisableFilter();
  static ColorMatrixFilter getDisableFilterGlt() { return ColorMatrixFilter::grey(); }
};

// A filter that changes brightness or contrast, each from -1 to 1. Only the one set last is in force.
class ColorFilter : public ColorMatrixFilter {
 public:
  double brightness() const { return brightness_; }
  void setBrightness(double amount);
  double contrast() const { return contrast_; }
  void setContrast(double amount);

 private:
  double brightness_ = 0;
  double contrast_ = 0;
};

}  // namespace tillora
