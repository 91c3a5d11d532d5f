/*
 * Flips between two labelled frames by seeking in the base class, judging the state by the label
 * in force at the current frame.
 */
#include "game/gpu/BmpToggleBtn.h"

#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"

namespace tillora {

BmpToggleBtn::BmpToggleBtn(Ref<MovieClip> source, double scale) : BmpRC(std::move(source), scale) {
  addEventListener(MouseEvent::CLICK, this, &BmpToggleBtn::onClick);
}

void BmpToggleBtn::onClick() {
  // Read once, before either seek: asking again for the second test would switch straight back.
  const std::optional<std::string> state = getCrtLabel();
  if (state == ON_STATE) seekAndStop(OFF_STATE);
  if (state == OFF_STATE) seekAndStop(ON_STATE);
}

void BmpToggleBtn::toState(const std::string& state) {
  if (state == ON_STATE || state == OFF_STATE) seekAndStop(state);
}

void BmpToggleBtn::destroy() {
  removeEventListener(MouseEvent::CLICK, this, &BmpToggleBtn::onClick);
  BmpRC::destroy();
}

}  // namespace tillora
