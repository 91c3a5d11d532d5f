// The farmland controller's flows that go through a dialog.
#include <fmt/core.h>

#include "game/app/IFarmApplication.h"
#include "game/guest/GuestModeManager.h"
#include "game/model/PlayerData.h"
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
                    if (model_) model_->operate_scarify(index);
                  }));
}

void FarmLandController::onSeedFound(Event& event) {
  const int cropId = event.data["cropID"].toInt();
  const auto window = make<MPickUpGiftWindow>(app_);
  window->addEventListener(Event::CLOSE, &app_, [&app = app_, shown = window.get()] { app.removePopUpWin(shown); });
  window->setData(cropId);
  app_.addItemToWarehouse(Consts::WAREHUSE_CROP_SEED, cropId, 1);
  app_.popUpWin(window);
}

// ---- Speeding up.

void FarmLandController::speedMature(const Ref<FarmLand>& land, uint32_t cashValue) {
  if (cashValue > app_.hostPlayerCash()) return showCashBuyPanel(cashValue);
  app_.showZuanUseConfirmDialog(fmt::format("您确定要花费{}星钻秒熟作物么？", cashValue), weak(this, [this, land] {
                                  if (!model_) return;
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
  if (reclaimWindow_ || !app_.isHostPlayer()) return;
  if (terms["money"].isNone()) return app_.showAlert("获取升级条件失败,请稍候再试!");

  const int needed = Utils::getIntAttribute(terms, "level"), price = Utils::getIntAttribute(terms, "money");
  const bool newLand = std::ssize(model_->getAllLandsData()) >= NewLandProgress::kFirstNewLand;
  const std::string_view shortfall = expansionShortfall(*app_.hostPlayer(), newLand, needed, price);
  reclaimWindow_ = make<ReclaimWindow>(app_, Utils::getIntAttribute(terms, "placeid"));
  reclaimWindow_->addEventListener(Event::CLOSE, this, &FarmLandController::closeReclaimWindow);
  reclaimWindow_->addEventListener(Event::CHANGE, this, &FarmLandController::onReclaimConfirmed);
  reclaimWindow_->setUI(needed, price, shortfall.empty(), shortfall, newLand);
  app_.popUpWin(reclaimWindow_, Utils::createNatModal);
}

void FarmLandController::onReclaimConfirmed() {
  if (!std::exchange(expanding_, true)) model_->reclaimNewLand();
}

// It may come after the window was cancelled; the plot has been paid for all the same.
void FarmLandController::onReclaimResult(Event& event) {
  expanding_ = false;
  const Value& answer = event.data;
  if (answer.isNone()) return;
  if (answer["code"].toInt() == 1 && app_.isHostPlayer()) {
    const int place = answer["place"].toInt();
    refreshLandViewAt(place - 1);
    view_->setReclaimAt(place);
  }
  closeReclaimWindow();
  app_.showAlert(answer["direction"].textOr());
}

void FarmLandController::closeReclaimWindow() { closeWindow(std::exchange(reclaimWindow_, nullptr)); }

void FarmLandController::closeWindow(const Ref<DisplayObject>& window) {
  if (!window) return;
  window->removeEventListeners(this);
  app_.removePopUpWin(window);
}

// TODO(farmland): the dog-food dialog.
void FarmLandController::openDogFoodPanel() {}
void FarmLandController::closeDogFoodPanel() {}

}  // namespace tillora
