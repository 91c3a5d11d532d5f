/*
 * Joins the fish pond's model and view. Taps come in through the delegate methods and view events
 * and become model calls or app dialogs; the model answers with events, whose handlers redraw the
 * fish and book gains and used food with the app. Many actions depend on whether the player is at
 * home or visiting: the same tap harvests in one case and steals in the other. selectedFishID_
 * holds the chosen fish across redraws, and the moving speed shared by the fish clips is stopped
 * during a selection. initialize() must run before anything else, and finalize() undoes its
 * wiring.
 */
#include "game/modules/mainscene/pool/PoolController.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/guest/GuestModeManager.h"
#include "game/modules/common/NoCashDialog.h"
#include "game/modules/mainscene/pool/PoolModel.h"
#include "game/modules/mainscene/pool/view/FishClip.h"
#include "game/modules/mainscene/pool/view/FishTankRender.h"
#include "game/modules/mainscene/pool/view/PoolView.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/FrameByFrameHandler.h"
#include "runtime/core/Numbers.h"

namespace tillora {
namespace {

constexpr int kCheckSeconds = 5;
constexpr double kFedToastTime = 1000;

}  // namespace

void PoolController::initialize() {
  // The model and its listeners come first; the view then takes this controller as its delegate.
  model_ = make<PoolModel>(app_);
  model_->addEventListener(PoolModel::EVENT_FISH_CHANGED, this, &PoolController::onFishChanged);
  model_->addEventListener(PoolModel::EVENT_DID_HARVEST, this, &PoolController::onDidHarvest);
  model_->addEventListener(PoolModel::EVENT_DID_GROW_FISH, this, &PoolController::onDidGrowFish);
  model_->addEventListener(PoolModel::EVENT_DID_FEED, this, &PoolController::onDidFeed);
  model_->addEventListener(PoolModel::EVENT_PLAY_ANIM, this, &PoolController::onPlayAnim);

  view_ = make<PoolView>(app_, *this);
  view_->setName("poolLayer");
  view_->addEventListener(PoolView::EVENT_SPEED_MATURE, this, &PoolController::onSpeedUpChosen);
  view_->addEventListener(PoolView::EVENT_FEED, this, &PoolController::onFeedChosen);

  app_.addEventListener(Consts::EVENT_GET_STARTUPDATA, this, &PoolController::onHomeData);
  app_.addEventListener(Consts::TOUCH_GLINT_SCENE, this, &PoolController::resetSelected);
  // A selection may have stopped the fish before the dialog opened; closing it resets the shared
  // clip values.
  app_.addEventListener(NoCashDialog::CLOSED, this, [] { FishClip::resetConst(); });
}

void PoolController::finalize() {
  app_.removeEventListeners(this);
  // Bubbles may still be queued from showAllFishes(). They have to go before the model and view
  // are disposed, as showBubble() uses both.
  FrameByFrameHandler::removeHandler(this, &PoolController::showBubble);
  model_->removeEventListeners(this);
  model_->dispose();
  view_->removeFromParent();
  view_->dispose();
}

Ref<gpu::Sprite> PoolController::view() const { return view_; }

void PoolController::onGameLoop(double) {
  // Counts calls, not elapsed time: at a FRAME_RATE of 30 the check would run on the 150th call,
  // and later in real time if frames are slow.
  if (++frameCount_ < Consts::FRAME_RATE * kCheckSeconds) return;
  frameCount_ = 0;
  view_->updateStatus();
  model_->checkCropGrowState();
}

// ---- What the player does.

void PoolController::viewClickFishAt(const Ref<FishClip>& clip) {
  FarmAssetsManager::playSound(Consts::SOUND_SELECTED_FISH);
  // The clip carries only an id; a fish the model no longer lists ends the tap here.
  const Ref<PoolFish> fish = model_->findFishByID(clip->id());
  if (!fish) return;
  app_.resetSelected("crop");
  app_.removeStatusInfo("crop");

  const bool atHome = app_.isHostPlayer();
  // A fish that can be taken is taken at once and never becomes the selected one.
  if (model_->canTake(*fish)) return atHome ? model_->harvestOne(fish->id) : model_->steal(fish->id);

  // Static, so it stops the other fish too. resetSelected() and onDidHarvest() call resetConst()
  // to end this.
  FishClip::MOVING_SPEED = 0;
  selectedFishID_ = fish->id;
  view_->selectFish(fish->id);
  atHome ? view_->setFishSpeedMature(fish, clip) : view_->playStatusBubble(clip, fish);
}

void PoolController::viewClickFishTank(const Ref<FishTankRender>& tank) {
  // Comes before the home check, so a guest gets this message in a visited home as well; other
  // visitors get no reaction.
  if (GuestModeManager::gi().guestMode()) return app_.showAlert("请登录游戏账号，体验更多精彩玩法！");
  if (app_.isHostPlayer()) app_.showBag(tank);
}

void PoolController::shakeDevice() { app_.isHostPlayer() ? model_->harvestAll() : model_->stealAll(); }

void PoolController::setBubbleVisible(bool value) { view_->setBubbleVisible(value); }

// Ends a selection in all its parts: clip values, remembered id, mark in the view and status
// bubble.
void PoolController::resetSelected() {
  FishClip::resetConst();
  selectedFishID_ = kNoFish;
  view_->selectFish(kNoFish);
  removeStatusInfo();
}

void PoolController::removeStatusInfo() { view_->removeStatusInfo(); }

void PoolController::growFish(int fishType) { model_->grow(fishType); }

void PoolController::growFishByData(const Value& data) { model_->growByData(data); }

void PoolController::feedFish(const Ref<PoolFish>& fish, int fishFoodID) {
  // The caller's fish may be out of date, so the listed one with its id decides; null or an
  // unlisted fish is ignored.
  const Ref<PoolFish> listed = fish ? model_->findFishByID(fish->id) : nullptr;
  if (!listed) return;
  if (listed->canHarvest()) return app_.showAlert("鱼已可收获，不需喂食了");
  view_->playAnimAt(listed->id, "feedFish");
  // The food is not taken from the warehouse here but in onDidFeed(), once the model reports
  // success.
  model_->feed(listed->id, fishFoodID);
}

void PoolController::scrapeFish(const Ref<PoolFish>& fish) {
  if (fish->canHarvest()) return model_->harvestOne(fish->id, true);
  // The callback keeps the id rather than the fish object, which may be gone from the pond by the
  // time the player answers.
  app_.showDialog("鱼儿还没有成熟,确定要捞起吗?", weak(this, [this, id = fish->id] { model_->harvestOne(id, false); }),
                  false, weak(this, &PoolController::resetSelected));
}

void PoolController::speedMature(const Ref<PoolFish>& fish, int price) {
  const int64_t balance = toInt64(app_.hostPlayerCash());
  // A balance equal to the price is enough. With a price of 30 and a balance of 12 the dialog is
  // told the missing 18.
  if (price > balance) {
    return app_.showNoCashDialog(toText(price - balance), true, weak(this, [this] { app_.closeBag(); }));
  }
  app_.showZuanUseConfirmDialog("您确定要花费" + toText(price) + "星钻秒熟鱼苗么？",
                                weak(this, [this, id = fish->id, price] { model_->operate_speedMatrue(id, price); }));
}

void PoolController::onSpeedUpChosen(Event& event) {
  const auto& choice = *event.data.unbox<PoolView::SpeedUp>();
  if (choice.pf) app_.operate_speedMatrue(nullptr, choice.pf, choice.cashValue);
}

void PoolController::onFeedChosen(Event& event) {
  app_.showBag(event.data.object());
  app_.alignMainSceneAt(Consts::MAIN_ALIGN_FISHPOOL);
}

// ---- What the model reports.

void PoolController::onHomeData(Event& event) {
  if (event.data.isNone()) return;
  // The selection and the fish of the previous home are cleared before the new ones load.
  selectedFishID_ = kNoFish;
  view_->removeAll();
  model_->loadFishes();
  if (!app_.isHostPlayer()) view_->setPoolSizeBar(false, 0);
}

void PoolController::onFishChanged(Event& event) {
  // An event with a fish redraws that one alone; any other payload redraws the whole pond.
  if (const auto fish = event.data.as<PoolFish>()) {
    view_->updateFish(*fish);
    showBubble(fish);
    // Marks the selected fish again after the update, which may have concerned a different fish.
    view_->selectFish(selectedFishID_);
  } else {
    showAllFishes();
  }
  updateSizeBar();
  app_.dispatch(EVENT_FISH_CHANGED);
}

void PoolController::showAllFishes() {
  view_->removeAll();
  view_->removeStatusInfo();
  // Drops bubbles still queued by an earlier redraw, so that they do not reach fish just removed
  // from the view.
  FrameByFrameHandler::removeHandler(this, &PoolController::showBubble);
  for (const auto& fish : model_->getAllFishes()) {
    view_->updateFish(*fish);
    FrameByFrameHandler::addHandler(this, &PoolController::showBubble, fish);
  }
}

void PoolController::showBubble(const Ref<PoolFish>& fish) {
  // Uses the same canTake() test as viewClickFishAt(), so the harvest bubble shows on fish that a
  // tap would take.
  view_->setBubbleAt(fish->id, model_->canTake(*fish) ? "harvest" : "");
  view_->playAnimAt(fish->id, "");
}

void PoolController::updateSizeBar() {
  const bool atHome = app_.isHostPlayer();
  view_->setPoolSizeBar(atHome, atHome ? model_->usedPoolSpace() : 0);
}

void PoolController::onDidHarvest(Event& event) {
  const auto& harvest = *event.data.unbox<PoolModel::Harvest>();
  // A harvest of nothing skips the warehouse and the animation, but its experience is still
  // credited below.
  if (harvest.count > 0) {
    app_.addItemToWarehouse(Consts::WAREHUSE_FISH_PRODUCT, harvest.fishType, harvest.count);
    view_->playHarvestAnim(harvest.fishID, harvest.count, harvest.exp);
  }
  app_.updateHostAccount(0, harvest.exp);
  // Runs after the harvest animation has been started, since that is addressed by the id of a fish
  // which may be removed here. A fish that stays only loses its bubble.
  harvest.remove ? view_->removeFish(harvest.fishID) : view_->setBubbleAt(harvest.fishID, "");
  updateSizeBar();
  FishClip::resetConst();
}

void PoolController::onDidGrowFish(Event& event) {
  // The event must carry a fish; the payload is used without a null check.
  view_->growFish(*event.data.as<PoolFish>());
  updateSizeBar();
}

void PoolController::onDidFeed(Event& event) {
  const auto& feeding = *event.data.unbox<PoolModel::Feeding>();
  app_.showAlert("喂食" + feeding.fish->config()->getName() + "成功", kFedToastTime);
  // Takes exactly one unit of the food, matching the single feeding reported.
  app_.removeItemFromWarehouse(Consts::WAREHUSE_TOOLS, feeding.foodID, 1, Consts::ITEM_TYPE_FISHFEED);
  FarmAssetsManager::playSound(Consts::SOUND_BUSINESS);
}

void PoolController::onPlayAnim(Event& event) {
  const auto& anim = *event.data.unbox<PoolModel::Anim>();
  view_->playAnimAt(anim.index, anim.type);
}

}  // namespace tillora
