/*
 * Lets the player pick an amount of honey and sends the sale. The input field itself holds the
 * chosen count: number() reads it back and limits it, while setNumber() writes it and refreshes
 * the prices and arrows. The arrow and maximum buttons go through this pair at once, typed text
 * when the field loses focus. showView() has to run first, because it creates the panel that both
 * of them use.
 */
#include "game/modules/mainscene/farmland/hive/main/HiveSellHoneyController.h"

#include <algorithm>

#include "game/utils/StyleUtil.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

constexpr uint32_t kMostAtOnce = 10000;
constexpr double kPopScale = 1.1;
constexpr double kPopSeconds = 0.05;

void pop(const Ref<DisplayObject>& control) {
  const auto swell = make<TweenSequence>();
  swell->append(control, kPopSeconds).scaleAboutCenter(kPopScale);
  swell->append(control, kPopSeconds).delay(kPopSeconds).scaleAboutCenter(1);
}

void setUsable(MovieClip& arrow, bool usable) {
  arrow.gotoAndStop(usable ? 1 : 2);
  StyleUtil::setEnabled(&arrow, usable);
}

}  // namespace

void HiveSellHoneyController::showView() {
  // A panel that is still open is kept and merely reset; otherwise a new one is built, so each
  // panel gets its listeners once.
  if (!popUp_.isOpen()) {
    panel_ = art::clip("HiveSellPanel");
    panel_->addEventListener(MouseEvent::MOUSE_DOWN, this, &HiveSellHoneyController::onPress);
    TextField& input = panel_->text("numInput");
    input.setRestrict("0-9");
    input.addEventListener(TextField::FOCUS_OUT, this, [this] { setNumber(number()); });
  }
  resetNumber();
  popUp_.show(panel_);
}

void HiveSellHoneyController::onPress(MouseEvent& press) {
  const auto control = press.targetObject().as<Container>();
  if (!control || control == panel_) return;
  pop(control);

  const std::string& name = control->name();
  const uint32_t count = number();
  const uint32_t honey = model().hiveVO.honey;
  if (name == "closeBtn") {
    removeView();
  } else if (name == "leftBtn") {
    // The count is unsigned, so 0 has to stay 0 here or it would wrap round.
    setNumber(count > 0 ? count - 1 : 0);
  } else if (name == "rightBtn") {
    setNumber(count < honey ? count + 1 : count);
  } else if (name == "maxBtn") {
    // With 25000 honey this picks 10000; the arrows and typed numbers are bounded by the honey
    // alone.
    setNumber(std::min(honey, kMostAtOnce));
  } else if (name == "sellBtn") {
    sell(count);
  }
}

void HiveSellHoneyController::sell(uint32_t count) {
  if (count == 0) return app().showAlert("请至少售出 1 个蜂蜜!");
  model().requestSell(weak(this, &HiveSellHoneyController::resetNumber), count);
}

// Never more than the honey held, whatever has been typed.
uint32_t HiveSellHoneyController::number() const {
  // The smaller value is taken as a double, before the conversion, so a typed number too long for
  // 32 bits is cut to the honey first.
  return toUint(std::min<double>(parseNumber(panel_->text("numInput").text()), model().hiveVO.honey));
}

void HiveSellHoneyController::setNumber(uint32_t count) {
  const double price = model().honeySellPrice;
  panel_->text("numInput").setText(toText(count));
  panel_->text("priceTF").setText(toText(price));
  panel_->text("toalPriceTF").setText(toText(price * count));
  setUsable(panel_->clip("leftBtn"), count > 0);
  setUsable(panel_->clip("rightBtn"), count < model().hiveVO.honey);
}

void HiveSellHoneyController::resetNumber() { setNumber(model().hiveVO.honey > 0 ? 1 : 0); }

}  // namespace tillora
