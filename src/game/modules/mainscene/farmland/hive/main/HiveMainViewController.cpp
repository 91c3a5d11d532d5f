/*
 * Runs the hive's window: it opens the view, turns the view's events into requests to the model,
 * and redraws when the replies come. A one-second interval drives the countdown, whose end comes
 * back as an event and leads to a new look at the phase. updateOpButton() is the common path by
 * which work, harvest and feeding reach the screen. Replies may arrive after the window has gone,
 * so they look the view up again before touching it.
 */
#include "game/modules/mainscene/farmland/hive/main/HiveMainViewController.h"

#include <map>

#include "game/app/Consts.h"
#include "game/configs/HiveConfig.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/common/HiveDialogInfo.h"
#include "game/modules/mainscene/farmland/hive/HiveConsts.h"
#include "game/modules/mainscene/farmland/hive/HiveSceneController.h"
#include "game/modules/mainscene/farmland/hive/helper/HiveHelperController.h"
#include "game/modules/mainscene/farmland/hive/main/HiveFeedDialog.h"
#include "game/modules/mainscene/farmland/hive/main/HiveMainView.h"
#include "game/modules/mainscene/farmland/hive/main/HiveSellHoneyController.h"
#include "game/modules/mainscene/farmland/hive/main/HiveUpgradeDialog.h"
#include "game/modules/mainscene/farmland/hive/pollen/HivePollenController.h"
#include "runtime/core/Timer.h"
#include "runtime/gpu/Image.h"

namespace tillora {
namespace {

Ref<DisplayObject> opaqueSheet() {
  return make<gpu::Quad>(StageInstance::width, StageInstance::height, HiveMainView::kBackgroundColor);
}

}  // namespace

void HiveMainViewController::initialize() {
  app().addEventListener(Consts::EVENT_UPDATE_HIVE, this, &HiveMainViewController::update);
  showView();
}

void HiveMainViewController::destory() {
  app().removeEventListeners(this);
  clearTimer(countdown_);
  for (HivePopUp* place : {&feedDialog_, &upgradeDialog_, &window_}) place->closeAtOnce();
}

Ref<HiveMainView> HiveMainViewController::view() const { return window_.view<HiveMainView>(); }

void HiveMainViewController::showView() {
  // A window that no longer counts as open is cleared at once, before view() below decides between
  // reusing a view and making one.
  if (!window_.isOpen()) window_.closeAtOnce();
  // showView() may be called again while the interval runs; without this two would tick.
  clearTimer(countdown_);
  countdown_ = setInterval(this, 1000, &HiveMainViewController::countTime);
  app().showActivityEnter(false);
  const Ref<HiveMainView> window = view() ? view() : make<HiveMainView>(&model());
  window_.show(window, Consts::GLINT_SCREEN_SCALE_V, opaqueSheet, weak(this, [this, window] { listenTo(*window); }));
  update();
}

void HiveMainViewController::closeMainDialog() {
  clearTimer(countdown_);
  app().hideLoading("all");
  // The activity entrance, hidden by showView(), is brought back in the callback given to close().
  window_.close([] { app().showActivityEnter(true); });
}

void HiveMainViewController::countTime() {
  if (view()) view()->countTime();
}

void HiveMainViewController::update() {
  model().requestIndex(weak(this, [this](bool success) {
    if (!view()) return;
    // On failure only the message is shown; the controls and the phase stay as they were.
    if (!success) return view()->showErr();
    view()->update();
    updateOpButton();
  }));
}

// Wraps a step so that it runs only if the request succeeded and the window is still there. A
// failed request is passed over here without a message.
HiveModel::Done HiveMainViewController::inWindow(Callback<HiveMainView&> step) {
  return weak(this, [this, step](bool success) {
    if (success && view()) step(*view());
  });
}

void HiveMainViewController::dialogHandler(const std::string& type, const Ref<EventDispatcher>& window) {
  if (type == HiveDialogInfo::CLOSE_DIALOG) {
    if (window_.holds(window)) return closeMainDialog();
    // A sender that neither the window nor the feed dialog holds is taken to be the upgrade
    // dialog.
    return (feedDialog_.holds(window) ? feedDialog_ : upgradeDialog_).close();
  }
  // The feed and upgrade dialogs report through this table too. "harvestComplete" fetches the
  // record again and only redraws the panels, leaving bees and button alone; a type that isn't
  // listed is ignored.
  const std::map<std::string_view, Callback<>> actions = {
      {"openHelper", [] { getCtrl<HiveHelperController>()->open(); }},
      {"sellPollen", [] { getCtrl<HiveSellHoneyController>()->showView(); }},
      {"buyPollen", [] { getCtrl<HivePollenController>()->showPollenShop(); }},
      {"goWork", [this] { goWork(); }},
      {"harvest", [this] { harvest(); }},
      {"harvestComplete", [this] { model().requestIndex(inWindow(&HiveMainView::update)); }},
      {"countTimeEnd", [this] { updateOpButton(); }},
      {"feedBee", [this] { showFeedDialog(); }},
      {"feedByMoney", [this] { feed(true); }},
      {"feedByPollen", [this] { feed(false); }},
      {"clickUpgradeBtn", [this] { askToUpgrade(); }},
      {"upHiveLevel", [this] { upgrade(); }},
  };
  if (const auto action = actions.find(type); action != actions.end()) action->second();
}

// ---- Work and rest.

void HiveMainViewController::updateOpButton(bool isCD) {
  if (model().evaluatePhase().has_value() && view()) {
    // After feeding, the remaining rest is set to zero. This has to come after evaluatePhase() and
    // before isPhaseOver() is asked.
    if (isCD && model().hiveVO.status == HiveConsts::BEE_REST) model().waitTime = 0;
    showPhase(*view(), model().isPhaseOver());
  }
  // The scene is updated even when there is no phase to show or no window.
  getCtrl<HiveSceneController>()->update();
}

void HiveMainViewController::showPhase(HiveMainView& window, bool over) {
  if (model().hiveVO.status == HiveConsts::BEE_REST) {
    window.createBee(HiveConsts::BEE_IDLE);
    window.setOpBtnStatus(over ? HiveConsts::CAN_WORK : HiveConsts::FEED_BEE);
  } else {
    // While the bees are still at work none are made and present ones are left alone, so that
    // toWork() can fly them off after goWork().
    if (over) window.createBee(HiveConsts::BEE_ACT);
    window.setOpBtnStatus(over ? HiveConsts::CAN_HARVEST : HiveConsts::WAIT_HARVEST);
  }
  over ? window.removeProgress() : window.createProgress();
}

void HiveMainViewController::goWork() {
  model().requestToWork(inWindow([this](HiveMainView& window) {
    updateOpButton();
    window.toWork();
  }));
}

void HiveMainViewController::harvest() {
  model().requestHarvest(inWindow([this](HiveMainView& window) {
    // The phase is drawn first because showPhase() may replace the bees; flights started before it
    // would be lost with the old ones.
    updateOpButton();
    window.flyToBottle();
  }));
}

// ---- Upgrading.

void HiveMainViewController::askToUpgrade() {
  // Nothing is sent here. The alerts come first, then a question, then the dialog with the price,
  // and only its "upHiveLevel" leads to the request.
  if (std::cmp_greater_equal(model().hiveVO.level, HiveConfig::maxLevel)) return app().showAlert("您的蜂巢已经是顶级!");
  if (model().helperWorking()) return app().showAlert("蜂巢助手工作中,如需手动请先停止助手!");
  app().showDialog("升级会使本次休息刷新至新等级的时间\n蜜蜂休息的时间会增加,确定进行升级?",
                   weak(this, &HiveMainViewController::showUpgradeDialog));
}

std::optional<double> HiveMainViewController::upgradePrice() const {
  const auto level = HiveConfig::getHiveCfgByLevel(model().hiveVO.level);
  // A level without a config entry has no price, and then neither the dialog nor the upgrade goes
  // ahead.
  return level ? std::optional(level->coupon) : std::nullopt;
}

void HiveMainViewController::showUpgradeDialog() {
  const auto price = upgradePrice();
  // A second confirmation doesn't open the dialog again while one exists.
  if (price && !upgradeDialog_.exists()) showDialog(upgradeDialog_, make<HiveUpgradeDialog>(550, 360, *price));
}

void HiveMainViewController::upgrade() {
  // Looked up anew for the current level, not taken from the dialog.
  const auto price = upgradePrice();
  if (!price) return;
  if (app().hostCoupon() < *price) return app().showAlert("您的点券不足!");
  // The price goes in as a negative amount: 50 coupons are passed as -50.
  model().requestUpgrade(inWindow([this](HiveMainView&) { upgradeDialog_.close(); }), -*price);
}

// ---- Feeding.

void HiveMainViewController::showFeedDialog() {
  if (!feedDialog_.exists()) showDialog(feedDialog_, make<HiveFeedDialog>(model().hiveVO, 765, 480, "喂 食"));
}

void HiveMainViewController::feed(bool useMoney) {
  const HiveVO& record = model().hiveVO;
  if (useMoney && app().hostPlayerMoney() < record.getFeedsMoneyNeed()) return app().showAlert("您的金币不足!");
  // Free and bought pollen count together: 3 and 4 don't cover a need of 8. Adding in 64 bits
  // keeps two large counts from overflowing.
  if (!useMoney && int64_t{record.freeCD} + record.payCD < record.getFeedsHfNeed())
    return app().showAlert("您的花粉不足!");
  auto fed = [this](HiveMainView&) {
    // The argument true ends the rest at once, so the button can change from feeding to sending
    // the bees out.
    updateOpButton(true);
    feedDialog_.close();
  };
  model().requestFeed(inWindow(fed), useMoney);
}

}  // namespace tillora
