#include "game/utils/StyleUtil.h"

#include "runtime/display/DisplayObject.h"

namespace tillora {
namespace {

// A greyed control is deaf all over, its labels and pictures too, so that no part of it acts for it; a touch on it
// goes to the window around it, as one on a picture there would, and not to a control behind it.
void setTakesTouches(DisplayObject& display, bool takes) {
  if (display.tree() == Tree::Native) {
    display.setMouseEnabled(takes);
  } else {
    display.setTouchable(takes);
  }
  display.setInert(!takes);
}

}  // namespace

void StyleUtil::disable(const Ref<DisplayObject>& display) {
  setTakesTouches(*display, false);
  display->setFilters(display->tree() == Tree::Native ? getDisableFilter() : Filters{getDisableFilterGlt()});
}

void StyleUtil::enabled(const Ref<DisplayObject>& display) {
  setTakesTouches(*display, true);
  display->setFilters({});
}

const Filters& StyleUtil::getDisableFilter() {
  constexpr float r = 0.3f, g = 0.6f, b = 0.082f;
  static const Filters grey = {ColorMatrixFilter{{r, g, b, 0, 0, r, g, b, 0, 0, r, g, b, 0, 0, 0, 0, 0, 1, 0}}};
  return grey;
}

void ColorFilter::setBrightness(double amount) {
  brightness_ = amount;
  matrix = ColorMatrixFilter::brightness(amount).matrix;
}

void ColorFilter::setContrast(double amount) {
  contrast_ = amount;
  matrix = ColorMatrixFilter::contrast(amount).matrix;
}

}  // namespace tillora
