/*
 * Turns taps and calls from the main scene into orders to the model, and the model's events back
 * into bubbles, animations, sounds and alerts. bubbleOf() is the one rule for both sides:
 * showBubble() draws by it, and a tap acts by it. Orders don't return a result here; it arrives
 * later through the listeners that initialize() sets. The model and the view exist only between
 * initialize() and destroy(), so callbacks that may come later have to check for them.
 * plantHintPlot_ is shared by the redraws and the queued bubbles, which leave that plot alone.
 */
#include "game/modules/mainscene/farmland/FarmLandController.h"

#include "game/app/FarmVars.h"
#include "game/app/IFarmApplication.h"
#include "game/app/api/IWarehouseBagAPI.h"
#include "game/configs/Addon.h"
#include "game/control/IModule.h"
#include "game/guest/GuestModeManager.h"
#include "game/model/Dog.h"
#include "game/model/PlayerData.h"
#include "game/model/StartupData.h"
#include "game/modules/mainscene/farmland/DogClip.h"
#include "game/modules/mainscene/farmland/FarmLandModel.h"
#include "game/modules/mainscene/farmland/FarmLandView.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EventRecorder.h"
#include "game/utils/FrameByFrameHandler.h"
#include "runtime/core/Random.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Stage.h"

namespace tillora {
namespace {

constexpr int kGrowthCheckSeconds = 5;
constexpr int kGuestGrowthCheckSeconds = 1;
// In milliseconds.
constexpr double kPrankPause = 800;
constexpr double kCropSortDelay = 3000;
constexpr double kPromptTip = 10, kLaterTip = 400;

bool isGuest() { return GuestModeManager::gi().guestMode(); }

bool sortsCrops() { return Addon::xml().child("zuan_mv").value("crops_sort").toInt() == 1; }

// The two actions for which a fire is lit before the order goes out. Whatever ends them, success,
// refusal or a failed request, has to put it out.
bool burnsWhileUnderWay(const Value& type) {
  return type == Value(FarmLandModel::TYPE_FERTILIZE) || type == Value(FarmLandModel::TYPE_SPEED);
}

}  // namespace

// The application is kept as a reference, so the module must already have one. The model and the
// view wait for initialize().
FarmLandController::FarmLandController(const IFarmModuleAPI& module) : app_(*module.app()) {}

void FarmLandController::initialize() {
  // The model marks the controller as running. As destroy() clears it, initialize() can be called
  // again afterwards.
  if (model_) return;
  model_ = make<FarmLandModel>(app_);
  view_ = make<FarmLandView>(*this, app_);
  if (!app_.appData().night) view_->setBirdState(true, true);
  // The handlers use both the model and the view, so they are attached once both exist.
  listenToApplication();
  listenToModel();
  view_->addEventListener(DogClip::OPEN_FOOD_PANEL, this, &FarmLandController::openDogFoodPanel);
}

void FarmLandController::listenToApplication() {
  // Registering under `this` lets destroy() drop all of these listeners with one call.
  const auto on = [this](EventType type, auto handler) { app_.addEventListener(type, this, handler); };
  on(Consts::TOUCH_GLINT_SCENE, [this] {
    resetSelected();
    removeStatusInfo();
  });
  on(Consts::EVENT_GET_STARTUPDATA, &FarmLandController::onHomeData);
  on(Consts::EVENT_GOTO_FRIENDHOME, &FarmLandController::onLeavingFarm);
  on(Consts::EVENT_CLOSE_WAREHOUSEBAG, &FarmLandController::closeBag);
  on(Consts::EVENT_OPEN_BAG, &FarmLandController::togglePlantBubbleTips);
  on(Consts::EVENT_CLOSE_BAG, &FarmLandController::togglePlantBubbleTips);
  on(Consts::EVENT_OPREATE_COMPLETE, &FarmLandController::onOperationComplete);
  on(Consts::EVENT_HEALTHMODE_TIMEOUT, &FarmLandController::redrawFarm);
}

void FarmLandController::listenToModel() {
  using Model = FarmLandModel;
  const auto on = [this](EventType type, auto handler) { model_->addEventListener(type, this, handler); };
  on(Model::EVENT_LAND_CHANGED, &FarmLandController::onLandChanged);
  on(Model::EVENT_LAND_PLANT, &FarmLandController::onPlanted);
  on(Model::EVENT_DOG_CHANGED, &FarmLandController::onDogChanged);
  on(Model::EVENT_DIG_OUT_ITEMS, &FarmLandController::onSeedFound);
  on(Model::EVENT_DID_HARVEST, &FarmLandController::onReward);
  on(Model::EVENT_OPERATE_FAILED, &FarmLandController::onRefused);
  on(Model::EVNET_OP_NET_ERROR, &FarmLandController::onRequestFailed);
  on(Model::EVENT_RECLAIM_CONDITION, &FarmLandController::onReclaimCondition);
  on(Model::EVENT_RECLAIM_RESULT, &FarmLandController::onReclaimResult);
  on(Model::EVENT_MAX_HELP_EXP, [this] { app_.showAlert("每天帮忙最多增加300点经验，您已加满"); });
  on(Model::EVENT_MAX_PLATNT_EXP,
     [this] { app_.showAlert("您已经达到每天种植获得经验上限150点，今天以内您将无法通过种植获得经验"); });
  on(Model::EVENT_PLAY_ANIM,
     [this](Event& event) { view_->playAnimationAt(event.data["index"].toInt(), event.data["type"].textOr()); });
  on(Model::EVENT_DOG_BITED,
     [this](Event& event) { view_->playDogEvent(event.data["idx"].toInt(), event.data["money"].toInt()); });
  on(Model::EVENT_RED_EVENT_2, [this](Event& event) {
    const Value& data = event.data;
    view_->playRedLandEvent(data["idx"].toInt(), data["tipType"].textOr(), data["cId"].toInt(), data["money"].toInt());
  });
}

void FarmLandController::destroy() {
  if (!model_) return;
  // Queued bubbles, timers and listeners go first, since their handlers use the model and the view
  // released below.
  cancelQueuedBubbles();
  stopTimers(this);
  app_.removeEventListeners(this);
  model_->removeEventListeners(this);
  closeReclaimWindow();
  closeDogFoodPanel();
  // Leaving a farm turns touches off for the stage. If the next farm has not shown yet, they must
  // come back on here, while there still is a view, or the stage would stay deaf.
  if (awaitingFarm_) showView();
  // The member is emptied before the object is disposed of, so anything called meanwhile finds no
  // model.
  std::exchange(model_, nullptr)->dispose();
  std::exchange(view_, nullptr)->removeFromParent(true);
  plantHintPlot_ = -1;
}

// ---- What the main scene asks for.

std::vector<Ref<FarmLand>> FarmLandController::getAllLands() const {
  return model_ ? model_->getAllLandsData() : std::vector<Ref<FarmLand>>();
}

void FarmLandController::onGameLoop(int) {
  const int period = (isGuest() ? kGuestGrowthCheckSeconds : kGrowthCheckSeconds) * Consts::FRAME_RATE;
  // Calls are counted, not time: at a frame rate of 30, the check would run on every 150th call,
  // or every 30th for a guest. Without a model the count stands still.
  if (!model_ || ++framesSinceGrowthCheck_ < period) return;
  framesSinceGrowthCheck_ = 0;
  model_->checkCropGrowState();
  view_->updateStatus();
}

// This and the next three methods use the view unchecked, so they need initialize() to have run.
void FarmLandController::switchHome() { view_->setDefaulSoil(); }

void FarmLandController::setBubbleVisible(bool visible) { view_->setBubbleVisible(visible); }

void FarmLandController::resetSelected() { view_->selectLandAt(-1); }

void FarmLandController::removeStatusInfo() { view_->removeStatusInfo(); }

void FarmLandController::plant(const Ref<FarmLand>& land, int cropID) {
  const int index = model_->getIndexByLand(land);
  if (index < 0) return;
  view_->playAnimationAt(index, LandAnimEnum::PLANT);
  model_->operate_plant(index, cropID);
}

void FarmLandController::fertilizeAt(const Ref<FarmLand>& land, int fertilizerID) {
  const int index = model_->getIndexByLand(land);
  if (index < 0) return;
  // Lit before the order goes out. The fire is put out when the operation completes, is refused or
  // fails, and when new home data comes.
  view_->setFire(index);
  model_->operate_fertilize(index, fertilizerID);
}

void FarmLandController::digAt(const Ref<FarmLand>& land) {
  const int index = model_->getIndexByLand(land);
  if (index < 0) return;
  // A living crop takes the way through a confirmation, which also ignores an empty plot. Only a
  // finished or withered one is dug up at once.
  if (!land->isOver()) return clearCrop(index);
  model_->operate_scarify(index);
  FarmAssetsManager::playSound(Consts::SOUND_OPEN_MENU);
}

bool FarmLandController::canDoBad() const {
  return model_ && !(model_->getCanAddBugIndexes().empty() && model_->getCanAddWeedIndexes().empty());
}

void FarmLandController::doBad() {
  // A negative time means no prank so far, so the first call passes. After one at 1000, a call at
  // 1800 is still dropped and one at 1801 goes on.
  if (lastPrankTime_ >= 0 && loop().now() - lastPrankTime_ <= kPrankPause) return;
  // Set before the check below, so a try that ends in the alert starts the pause as well and the
  // alert can't pile up.
  lastPrankTime_ = loop().now();
  // This also makes sure of the model and of at least one open plot, without which the pick below
  // would have an empty list.
  if (!canDoBad()) return app_.showAlert("处于非成长期的作物不能放虫或放草。");

  const std::vector<int> forPests = model_->getCanAddBugIndexes(), forWeeds = model_->getCanAddWeedIndexes();
  // Chance decides only when both kinds have a place. With pests {} and weeds {1, 4} it is a weed
  // on 1 or 4; with pests {2} and weeds {} it is a pest on 2.
  const bool pest = forWeeds.empty() || (!forPests.empty() && randomNumber() > 0.5);
  const std::vector<int>& places = pest ? forPests : forWeeds;
  const int index = places[randomInt(0, int(places.size()) - 1)];
  view_->playAnimationAt(index, pest ? LandAnimEnum::ADD_PEST : LandAnimEnum::ADD_WEED);
  pest ? model_->operate_addBug(index) : model_->operate_addWeed(index);
}

void FarmLandController::shakeDevice() {
  model_->operate_harvestAll();
  EventRecorder::recordSueecssEvent(EventRecorder::SHAKE_DEVICE);
}

void FarmLandController::updateFarmlandAt(const Value& status, int landType) {
  const int place = status["place"].toInt();
  const auto land = model_ ? model_->getLandDataAt(place) : nullptr;
  if (!land) return;
  const bool isBetterThanRed = landType >= LandTypeEnum::BLACK;
  // Two zeros mean that the status doesn't tell the yield, so the model is asked to fetch it.
  if (isBetterThanRed && status["output"].toInt() == 0 && status["leavings"].toInt() == 0) model_->requestOutput(place);
  land->bitmap = landType;
  land->copyFrom(status);
  refreshLandViewAt(place);
}

// ---- Drawing.

std::string_view FarmLandController::bubbleOf(const Ref<FarmLand>& land) const {
  // Places without a record get no bubble, which lets redrawFarm() pass them through here too.
  if (!land || !app_.hostPlayer()) return LandBubbleEnum::NONE;
  const bool atHome = app_.isHostPlayer();
  // The order of the tests is the priority: a dry plot with weeds shows the weeds first, and water
  // once they are gone. A guest may harvest whatever is ripe; otherwise there must be something
  // left for this player. A withered crop on a friend's farm gets no bubble, as digging is for the
  // owner and the care rules want a step below ripe.
  if (isGuest() ? land->isRipe() : land->offersCropTo(app_.hostPlayer()->uId, atHome)) return LandBubbleEnum::HARVEST;
  if (atHome && land->isOver()) return LandBubbleEnum::DIG;
  if (land->hasWeed()) return LandBubbleEnum::WEED;
  if (land->hasPest()) return LandBubbleEnum::PEST;
  return land->needWater() ? LandBubbleEnum::WATER : LandBubbleEnum::NONE;
}

void FarmLandController::showBubble(int index, bool update) {
  view_->setLandBubbleAt(index, bubbleOf(model_->getLandDataAt(index)), update);
  // Ends the animation that still runs on the plot, such as that of an operation under way.
  view_->playAnimationAt(index, LandAnimEnum::NONE);
}

// The player may have been quicker than the queue, and the planting hint is not this pass's to take away.
void FarmLandController::showQueuedBubble(int index, bool update) {
  if (!model_->isBusy(index) && index != plantHintPlot_) showBubble(index, update);
}

void FarmLandController::cancelQueuedBubbles() {
  FrameByFrameHandler::removeHandler(this, &FarmLandController::showQueuedBubble);
  FrameByFrameHandler::removeHandler(this, &FarmLandController::togglePlantBubbleTips);
}

void FarmLandController::refreshLandViewAt(int index, bool oneKey) {
  index < 0 ? redrawFarm() : redrawPlot(index, oneKey);
}

void FarmLandController::redrawFarm() {
  view_->resetLand();
  // Passes queued for the earlier picture must not draw on the new one. The hint is forgotten with
  // them, as its index belongs to the earlier plots.
  cancelQueuedBubbles();
  plantHintPlot_ = -1;
  // Runs over every place, not just the plots owned, so that places without a record are redrawn
  // as well.
  for (int index = 0; index < Consts::LAND_NUM; ++index) setSingleLand(index, model_->getLandDataAt(index));
  // The sign stands one past the last plot: with six plots, at indexes 0 to 5, it goes to 6. A
  // friend's farm gets -1.
  view_->setReclaimAt(app_.isHostPlayer() ? int(model_->getAllLandsData().size()) : -1);
  togglePlantBubbleTips();
  // Queued behind the plots' bubbles, so the hint is worked out again in case plots have changed
  // by then.
  FrameByFrameHandler::addHandler(this, &FarmLandController::togglePlantBubbleTips);
  saveGuestPlots();
  // The timer belongs to this controller, so destroy() stops it before the view is gone.
  if (sortsCrops()) setTimeout(this, kCropSortDelay, [this] { view_->cropsSortByPosY(); });
}

void FarmLandController::setSingleLand(int index, const Ref<FarmLand>& land, bool update) {
  view_->setLand(index, land);
  showBubble(index, update);
  FrameByFrameHandler::addHandler(this, &FarmLandController::showQueuedBubble, index, update);
}

void FarmLandController::redrawPlot(int index, bool oneKey) {
  const auto land = model_->getLandDataAt(index);
  view_->setLand(index, land);
  // A crop that can be taken makes way for itself: bubbles are shown again, and the bag and the
  // status info are closed.
  if (bubbleOf(land) == LandBubbleEnum::HARVEST) {
    view_->setBubbleVisible(true);
    app_.closeBag();
    view_->removeStatusInfo();
  }
  showBubble(index, true);
  // The plot may just have been sown or cleared, either of which can change which empty plot comes
  // first.
  togglePlantBubbleTips();
  if (!oneKey) view_->setLandHigh(index);
  saveGuestPlots();
  if (sortsCrops()) view_->cropsSortByPosY();
}

void FarmLandController::togglePlantBubbleTips() {
  if (!model_ || !app_.isHostPlayer()) return;
  // The old hint is wiped only from a plot that is still empty. Once planted, the plot has a
  // bubble of its own, which must stay.
  if (const auto hinted = model_->getLandDataAt(plantHintPlot_); hinted && hinted->isEmpty()) {
    view_->setLandBubbleAt(plantHintPlot_, LandBubbleEnum::NONE);
  }
  plantHintPlot_ = model_->getNextCanPlantLand();
  // While the bag is open the hint is hidden, but its plot is still remembered. Opening and
  // closing the bag both lead back here.
  view_->setLandBubbleAt(plantHintPlot_, getBagShowFlag() ? LandBubbleEnum::NONE : LandBubbleEnum::PLANT);
  view_->playAnimationAt(plantHintPlot_, LandAnimEnum::NONE);
}

void FarmLandController::saveGuestPlots(const Value& index) {
  if (!isGuest() || !app_.startupData()) return;
  const Value entries = app_.startupData()->farmlandStatus;
  for (int place = 0; const auto land = model_->getLandDataAt(place); ++place) {
    // Without an index all plots are written, otherwise just that one. Places with no entry in the
    // home data are skipped.
    if (!entries[place].isMap() || (!index.isNone() && index.toInt() != place)) continue;
    // Home data uses letters for its keys. Only the crop, its status and its planting time are
    // written; the rest of the entry stays.
    entries[place].set("a", land->cId).set("b", land->cropStatus).set("q", land->plantTime);
  }
  GuestModeManager::gi().guestData()->farmlandStatus = entries;
  GuestModeManager::gi().updateGuestData();
}

// ---- Taps.

void FarmLandController::viewClickLandAt(int index, int, int stageY) {
  const auto land = model_->getLandDataAt(index);
  if (!land) return;
  app_.resetSelected("fish");
  app_.removeStatusInfo("fish");

  // Worked out from the record, not from the picture. A plot with the planting hint therefore
  // counts as having no bubble, and the tap selects it and opens the bag.
  const std::string_view bubble = bubbleOf(land);
  if (bubble == LandBubbleEnum::NONE) {
    return land->isEmpty() ? selectEmptyPlot(index, land, stageY) : selectPlantedPlot(index, land);
  }
  if (bubble == LandBubbleEnum::HARVEST) {
    view_->playHarvestAnimAt(index, land->cId);
    model_->operate_harvest(index);
  } else if (bubble == LandBubbleEnum::DIG) {
    digAt(land);
  } else {
    if (bubble == LandBubbleEnum::PEST) model_->operate_clearBugAll();
    if (bubble == LandBubbleEnum::WATER) model_->opeate_waterAll();
    if (bubble == LandBubbleEnum::WEED) model_->operate_clearWeedAll();
    // Care is given to every plot that needs it, yet only the tapped bubble goes at once. The
    // others change as their answers come in.
    view_->setLandBubbleAt(index, LandBubbleEnum::NONE);
  }
  view_->removeStatusInfo();
}

void FarmLandController::selectPlantedPlot(int index, const Ref<FarmLand>& land) {
  view_->selectLandAt(index);
  if (!app_.isHostPlayer()) {
    view_->playStatusBubbleAt(index, land);
    return FarmAssetsManager::playSound(Consts::SOUND_SELECTED_LAND);
  }
  // speedMature() gets only the record and finds the plot by this index, so it must be set before
  // the speed-up is offered.
  land->index = index;
  if (!getBagShowFlag()) FarmAssetsManager::playSound(Consts::SOUND_OPEN_MENU);
  view_->playSpeedStatusBubbleAt(index, land);
  togglePlantBubbleTips();
}

void FarmLandController::selectEmptyPlot(int index, const Ref<FarmLand>& land, int stageY) {
  if (!app_.isHostPlayer()) return;
  view_->selectLandAt(index);
  land->index = index;
  if (getBagShowFlag()) FarmAssetsManager::playSound(Consts::SOUND_SELECTED_LAND);
  app_.showBag(land);
  FarmLandView::liftAboveBag(app_, stageY);
  togglePlantBubbleTips();
}

void FarmLandController::viewClickDog() {
  if (app_.isHostPlayer()) model_->getDogFoodStatusRequest();
}

bool FarmLandController::getBagShowFlag() const {
  const auto* warehouse = app_.moduleAs<IWarehouseBagAPI>(Consts::MODULE_WAREHOURSE);
  return warehouse && warehouse->bagShowFlag();
}

void FarmLandController::closeBag() {
  // Also runs as a callback of the cash panel, which may come after destroy(), when there is no
  // view.
  if (view_) resetSelected();
  app_.closeBag();
}

// ---- Visits.

void FarmLandController::onLeavingFarm() {
  // Lets destroy() know that touches are off and have to be turned on again.
  awaitingFarm_ = true;
  view_->unlock();
  stage().gpuStage().setTouchable(false);
}

void FarmLandController::onHomeData(Event& event) {
  const auto home = event.data.as<StartupData>();
  if (!home) return;
  // Fires belong to the farm being left, so they are put out at every place before its records are
  // replaced.
  for (int index = 0; index < Consts::LAND_NUM; ++index) view_->removeFire(index);
  model_->setUserFarmData(home);
  resetSelected();
}

void FarmLandController::showView() {
  awaitingFarm_ = false;
  view_->lock();
  stage().gpuStage().setTouchable(true);
}

// ---- Outcomes.

void FarmLandController::onLandChanged(Event& event) {
  if (!event.data.isNone()) refreshLandViewAt(event.data["index"].toInt(), event.data["oneKey"].truthy());
}

void FarmLandController::onOperationComplete(Event& event) {
  if (event.data.isNone()) return;
  // Other operations lit no fire. Without an index in the event, the call below saves all of a
  // guest's plots.
  if (burnsWhileUnderWay(event.data["type"])) view_->removeFire(event.data["index"].toInt());
  togglePlantBubbleTips();
  saveGuestPlots(event.data["index"]);
}

void FarmLandController::onPlanted(Event& event) {
  const int next = model_->getNextCanPlantLand(event.data.toInt());
  const auto land = model_->getLandDataAt(next);
  // After a sowing, the selection and the bag move on to the next free plot, so the player can go
  // on planting. When none is left, the bag closes.
  if (!land) return closeBag();
  view_->selectLandAt(next);
  land->index = next;
  app_.showBag(land, false);
}

void FarmLandController::onDogChanged(Event& event) {
  const Ref<Dog>& dog = model_->getCrtSceneDog();
  dog ? view_->setDogState(dog, event.data.isNumber()) : view_->removeDog();
}

void FarmLandController::onReward(Event& event) {
  const Value& reward = event.data;
  if (reward["idx"].isNone()) return;
  const int index = reward["idx"].toInt(), exp = reward["exp"].toInt(), money = reward["money"].toInt();
  if (reward["cid"].isNone()) {
    // Without a crop id there is no harvest to show. Money comes first: with both, its tip waits
    // 10 ms and that of the experience 400 ms; experience alone waits 10 ms.
    if (exp > 0) view_->playExpAnim(index, exp, true, money == 0 ? kPromptTip : kLaterTip);
    if (money > 0) view_->playMoneyAnim(index, money, true, kPromptTip);
    return;
  }

  // A missing id reads as -1 and so means a single harvest; 0 already counts as harvest-all.
  const bool oneKey = reward["oneKeyId"].numberOr(-1) >= 0;
  const double delay = oneKey ? kPromptTip : kLaterTip;
  if (exp > 0) view_->playExpAnim(index, exp, !oneKey, delay);
  // In a single harvest with experience, its tip comes after 400 ms and the money after 800.
  // Without experience the money takes the 400, and in a harvest-all both come after 10.
  if (money > 0) view_->playMoneyAnim(index, money, !oneKey, exp > 0 && !oneKey ? delay + kLaterTip : delay);
  view_->playHarvest(index, reward["cid"].toInt(), reward["num"].toInt(), oneKey);
  app_.addItemToWarehouse(Consts::WAREHUSE_CROP_PRODUCT, reward["cid"].toInt(), reward["num"].toInt());
}

void FarmLandController::onRefused(Event& event) {
  const int index = event.data["index"].toInt();
  const Value type = event.data["type"];
  FarmAssetsManager::playSound(Consts::SOUND_NOT_DO);
  app_.showAlert(event.data["msg"].textOr());
  view_->playAnimationAt(index, LandAnimEnum::ERROR);
  // A refusal without a type ends with the alert; the application is not told of it.
  if (type.isNone()) return;
  // A refused speed-up also puts out the fire that it lit, as a failed request does; else the plot would burn on.
  if (burnsWhileUnderWay(type)) view_->removeFire(index);
  app_.dispatch(Consts::EVENT_OPREATE_ERROR, Value::map({{"type", type}, {"index", index}}));
}

void FarmLandController::onRequestFailed(Event& event) {
  const int index = event.data["index"].toInt();
  FarmAssetsManager::playSound(Consts::SOUND_NOT_DO);
  app_.showAlert(event.data["msg"].textOr());
  // Redrawing from the record also ends the animation begun for the request, as no answer will do
  // so.
  if (model_->getLandDataAt(index)) refreshLandViewAt(index);
  if (burnsWhileUnderWay(event.data["type"])) view_->removeFire(index);
  app_.dispatch(Consts::EVENT_OPREATE_ERROR);
}

}  // namespace tillora
