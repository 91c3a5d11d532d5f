// The farmland controller's flows that go through a dialog.
#include <fmt/core.h>

#include "game/app/IFarmApplication.h"
#include "game/guest/GuestModeManager.h"
#include "game/model/PlayerData.h"
#include "game/modules/mainscene/farmland/BuyDogFoodView.h"
#include "game/modules/mainscene/farmland/FarmLandController.h"
#include "game/modules/mainscene/farmland/FarmLandModel.h"
#include "game/modules/mainscene/farmland/FarmLandView.h"
#include "game/modules/mainscene/farmland/MPickUpGiftWindow.h"
#include "game/modules/mainscene/farmland/NewLandProgress.h"
#include "game/modules/mainscene/farmland/ReclaimWindow.h"
#include "game/utils/Utils.h"

namespace tillora {
namespace {

constexpr int64_t kDogFoodPricePerDay = 2;
constexpr int kMostDogFoodDays = 365;

// `needed` is a level or, for new land, harvest experience.
std::string_view expansionShortfall(const PlayerData& host, bool newLand, int needed, int price) {
  // An empty result means that nothing is missing. Gold is checked first so that it can be joined
  // to the other reason: 3000 gold for a price of 5000, with the level too low as well, gives the
  // message that names both.
  const bool lacksGold = host.money < price;
  if (newLand && host.newexp < needed) return lacksGold ? "对不起，您的金币和经验均不足。" : "对不起，您的经验不足。";
  if (!newLand && host.lv() < needed) return lacksGold ? "对不起，您的金币和等级均不足。" : "对不起，您的等级不足。";
  return lacksGold ? "对不起，您的金币不足。" : "";
}

}  // namespace

// ---- Digging.

void FarmLandController::clearCrop(int index) {
  const auto land = model_->getLandDataAt(index);
  if (!land || land->isEmpty()) return;
  app_.showDialog("作物还没有收获，真的要铲除吗?", weak(this, [this, index] {
                    // The player may confirm after destroy(), when the controller still exists but
                    // its model doesn't.
                    if (model_) model_->operate_scarify(index);
                  }));
}

void FarmLandController::onSeedFound(Event& event) {
  const int cropId = event.data["cropID"].toInt();
  const auto window = make<MPickUpGiftWindow>(app_);
  // Listened to under the application, not this controller, so the window can still be closed
  // after destroy(). The plain pointer keeps the window from holding a reference to itself.
  window->addEventListener(Event::CLOSE, &app_, [&app = app_, shown = window.get()] { app.removePopUpWin(shown); });
  window->setData(cropId);
  // The seed is stored as soon as it is found, however the player closes the window.
  app_.addItemToWarehouse(Consts::WAREHUSE_CROP_SEED, cropId, 1);
  app_.popUpWin(window);
}

// ---- Speeding up.

void FarmLandController::speedMature(const Ref<FarmLand>& land, uint32_t cashValue) {
  // Having exactly the price is enough. With 8 for a price of 10, the panel to buy more opens and
  // no confirmation is asked.
  if (cashValue > app_.hostPlayerCash()) return showCashBuyPanel(cashValue);
  app_.showZuanUseConfirmDialog(fmt::format("您确定要花费{}星钻秒熟作物么？", cashValue), weak(this, [this, land] {
                                  if (!model_) return;
                                  // Lit only after the confirmation, so a cancelled dialog leaves
                                  // no fire behind. The index is the one stored when the plot was
                                  // selected.
                                  view_->setFire(land->index);
                                  model_->operate_speedMatrue(land->index);
                                }));
}

void FarmLandController::showCashBuyPanel(uint32_t needValue) {
  app_.showCashBuyPanel(needValue, true, weak(this, &FarmLandController::closeBag));
}

// ---- Expansion.

void FarmLandController::viewClickReclaim() {
  if (GuestModeManager::gi().guestMode()) return app_.showAlert("请登录游戏账号，体验更多精彩玩法！");
  model_->nextReclaimCondition();
}

void FarmLandController::onReclaimCondition(Event& event) {
  const Value& terms = event.data;
  // The terms arrive some time after the tap. By then a window may be open already, or the player
  // may be visiting a friend.
  if (reclaimWindow_ || !app_.isHostPlayer()) return;
  if (terms["money"].isNone()) return app_.showAlert("获取升级条件失败,请稍候再试!");

  const int needed = Utils::getIntAttribute(terms, "level"), price = Utils::getIntAttribute(terms, "money");
  // The number of plots owned decides what `level` in the terms means: a player's level at first,
  // harvest experience from the first new land on.
  const bool newLand = std::ssize(model_->getAllLandsData()) >= NewLandProgress::kFirstNewLand;
  const std::string_view shortfall = expansionShortfall(*app_.hostPlayer(), newLand, needed, price);
  reclaimWindow_ = make<ReclaimWindow>(app_, Utils::getIntAttribute(terms, "placeid"));
  reclaimWindow_->addEventListener(Event::CLOSE, this, &FarmLandController::closeReclaimWindow);
  reclaimWindow_->addEventListener(Event::CHANGE, this, &FarmLandController::onReclaimConfirmed);
  // The window opens even when something is missing, and is then given the reason.
  reclaimWindow_->setUI(needed, price, shortfall.empty(), shortfall, newLand);
  app_.popUpWin(reclaimWindow_, Utils::createNatModal);
}

void FarmLandController::onReclaimConfirmed() {
  // A second confirmation while the first is under way sends nothing. The result clears the mark.
  if (!std::exchange(expanding_, true)) model_->reclaimNewLand();
}

// It may come after the window was cancelled; the plot has been paid for all the same.
void FarmLandController::onReclaimResult(Event& event) {
  // Cleared before the answer is looked at, so the player can try again after a failed request,
  // which also leaves the window open.
  expanding_ = false;
  const Value& answer = event.data;
  if (answer.isNone()) return;
  if (answer["code"].toInt() == 1 && app_.isHostPlayer()) {
    const int place = answer["place"].toInt();
    // The answer counts places from 1. For place 7, the plot at index 6 is redrawn and the sign
    // moves on to index 7.
    refreshLandViewAt(place - 1);
    view_->setReclaimAt(place);
  }
  closeReclaimWindow();
  app_.showAlert(answer["direction"].textOr());
}

// The member is emptied first, so closing twice does no harm and a new window can be opened
// afterwards.
void FarmLandController::closeReclaimWindow() { closeWindow(std::exchange(reclaimWindow_, nullptr)); }

void FarmLandController::closeWindow(const Ref<DisplayObject>& window) {
  if (!window) return;
  // Done before the removal, so that nothing the window sends while it goes comes back here.
  window->removeEventListeners(this);
  app_.removePopUpWin(window);
}

// ---- Dog food.

void FarmLandController::openDogFoodPanel() {
  if (dogFoodPanel_) return;
  dogFoodPanel_ = make<BuyDogFoodView>();
  dogFoodPanel_->setScale(Consts::GLINT_SCREEN_SCALE_V);
  dogFoodPanel_->addEventListener(InputPanel::CHANGE_NUM, this, &FarmLandController::onDogFoodDaysChanged);
  dogFoodPanel_->addEventListener(InputPanel::CLICK_OK_BTN, this, &FarmLandController::onDogFoodConfirmed);
  app_.popUpWin(dogFoodPanel_, Utils::createNatModal, {}, weak(this, &FarmLandController::closeDogFoodPanel));
  dogFoodPanel_->setLeftBtnEnabled(false);
  dogFoodPanel_->setNum(1);
  dogFoodPanel_->setPrice(kDogFoodPricePerDay);
}

// A typed number stays as it is, whatever the buttons' bounds.
void FarmLandController::onDogFoodDaysChanged(Event& event) {
  BuyDogFoodView& panel = *dogFoodPanel_;
  const bool fewer = event.data == Value(InputPanel::LEFT), more = event.data == Value(InputPanel::RIGHT);
  if (fewer && panel.num() > 1) panel.setNum(panel.num() - 1);
  if (more && panel.num() < kMostDogFoodDays) panel.setNum(panel.num() + 1);
  // A field typed down to 0 leaves the buttons as they are. Going from 2 to 1 turns the left
  // button off, and from 364 to 365 the right one; any other change turns both on.
  if (fewer || more || panel.num() != 0) {
    panel.setLeftBtnEnabled(!(fewer && panel.num() <= 1));
    panel.setRightBtnEnabled(!(more && panel.num() >= kMostDogFoodDays));
  }
  panel.setPrice(kDogFoodPricePerDay * panel.num());
}

void FarmLandController::onDogFoodConfirmed() {
  // Read before the panel is closed, since that empties the member.
  const uint32_t days = dogFoodPanel_->num();
  const int64_t price = kDogFoodPricePerDay * days;
  closeDogFoodPanel();
  // 30 days cost 60: with 59 the purchase stops here and the cash panel is opened for 60.
  if (app_.hostPlayerCash() < price) return showCashBuyPanel(uint32_t(price));
  // The controller is held until the answer comes, so that a purchase is still booked if the farm
  // was closed meanwhile.
  model_->sendDogFood(days, strong(this, [this, days](const Value& outcome) { onDogFoodAnswer(days, outcome); }));
}

void FarmLandController::onDogFoodAnswer(uint32_t days, const Value& outcome) {
  // No outcome means that the request itself failed; an outcome without success means that the
  // purchase was turned down.
  if (outcome.isNone()) return app_.showAlert("购买请求失败，请重试！");
  if (!outcome["success"].truthy()) return app_.showAlert("购买失败，请重试！");
  app_.updateHostAccount(0, 0, outcome["data"]["zuan"].toNumber());
  // The balance is updated in any case, but the dog's food is asked for only if there still is a
  // model.
  if (model_) model_->getDogFoodStatusRequest();
  app_.showAlert(fmt::format("成功购买{}天狗粮", days));
}

void FarmLandController::closeDogFoodPanel() { closeWindow(std::exchange(dogFoodPanel_, nullptr)); }

}  // namespace tillora
