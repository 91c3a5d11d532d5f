/*
 * Lets the host rent the helper and set her work. open() picks the setting panel while the rental
 * runs and the shop otherwise; the purchase flow comes from the base class. In the panel, clicks
 * are told apart by the name of the control, and a chosen mode stays in mode_ until toggleHelper()
 * sends it with the new switch state.
 */
#include "game/modules/mainscene/farmland/hive/helper/HiveHelperController.h"

#include "game/model/PlayerData.h"
#include "game/modules/mainscene/farmland/hive/helper/HiveHelperShop.h"
#include "game/utils/TimeUtils.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr double kVipShare = 0.8;
constexpr int kModeCount = 5;
constexpr std::string_view kModePrefix = "sct";

void showChecked(MovieClip& control, bool checked) { control.gotoAndStop(checked ? 2 : 1); }

}  // namespace

HiveHelperController::HiveHelperController()
    : HiveShopController(HiveModel::kHelperMonths, HiveHelperShop::kEvent, HiveHelperBuyDialog::kEvent) {}

void HiveHelperController::open() {
  model().hiveVO.helperVaildTime > app().serverTime() ? showSetting() : showHelperShop();
}

void HiveHelperController::destory() {
  setting_.closeAtOnce();
  HiveShopController::destory();
}

void HiveHelperController::showHelperShop() {
  if (!shop_.exists()) showDialog(shop_, make<HiveHelperShop>(offers(), kShopWidth, kShopHeight, "蜂巢助手"));
}

HiveModel::Offers HiveHelperController::offers() const {
  // A copy, so the discount is not applied again on the next call. Shop, dialog and cash check all
  // take their price from here: 50 becomes 40 when m_vip_s is 1.
  HiveModel::Offers priced = model().helperCfg;
  if (app().hostPlayer()->m_vip_s == 1) {
    for (auto& [id, offer] : priced) offer.newPrice = toInt(offer.newPrice * kVipShare);
  }
  return priced;
}

Ref<DisplayObject> HiveHelperController::createBuyDialog(const HiveOffer& offer) const {
  return make<HiveHelperBuyDialog>(kDialogWidth, kDialogHeight, offer.num, offer.newPrice);
}

void HiveHelperController::showSetting() {
  // A panel that is closing is not returned, so a new one is made; an open one is reused and keeps
  // its single click listener.
  Ref<MovieClip> panel = setting_.view<MovieClip>();
  if (!panel) {
    panel = art::clip("HiveHelperSetting");
    for (const auto& control : panel->children()) {
      // Makes the control itself the click's target, so that targetName() gives "actBtn" or "sct3"
      // and not the name of an inner part.
      if (const auto group = control.as<Container>()) group->setMouseChildren(false);
    }
    panel->addEventListener(MouseEvent::CLICK, this, &HiveHelperController::onSettingClicked);
  }
  const HiveVO& record = model().hiveVO;
  // 0, the value before a choice, and numbers above 5 fall back to mode 1.
  chooseMode(*panel, record.helperType >= 1 && record.helperType <= kModeCount ? record.helperType : 1);
  // Seconds become milliseconds in double, as the product would not fit in 32 bits.
  panel->text("vaildTime").setText(TimeUtils::getDateFormatStr(record.helperVaildTime * 1000.0));
  showChecked(panel->clip("actBtn"), record.helperWorktime != 0);
  setting_.show(panel);
}

void HiveHelperController::onSettingClicked(MouseEvent& click) {
  const std::string name = click.targetName();
  if (name == "closeBtn") {
    setting_.close();
  } else if (name == "buyBtn") {
    setting_.close();
    showHelperShop();
  } else if (name == "actBtn") {
    toggleHelper();
  } else if (name.starts_with(kModePrefix)) {
    chooseMode(*click.currentTarget().as<MovieClip>(), toInt(parseInt(name.substr(kModePrefix.size()))));
  }
}

void HiveHelperController::chooseMode(MovieClip& panel, int mode) {
  mode_ = mode;
  for (int i = 1; i <= kModeCount; ++i) showChecked(panel.clip(std::string(kModePrefix) + toText(i)), i == mode);
}

void HiveHelperController::toggleHelper() {
  // Fixed when clicked, so the request and the button drawn after the answer agree even if the
  // record changes in between.
  const bool on = model().hiveVO.helperWorktime == 0;
  auto done = [this, on](bool success) {
    if (!success) return app().showAlert("操作失败，请重试!");
    if (const auto panel = setting_.view<MovieClip>()) showChecked(panel->clip("actBtn"), on);
  };
  model().requestSet(weak(this, done), on ? 1 : 0, mode_);
}

}  // namespace tillora
