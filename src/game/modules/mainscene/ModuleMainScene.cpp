/*
 * Builds the farm scene and hands requests from outside to the controllers in it. initController
 * stacks the layers, creates the controllers and then has the background drawn, which in turn
 * fills the copy, creates the scroller and announces the background. enterGame later starts the
 * sounds and the reaction to shaking. The layers are also published through StageInstance, so
 * destroy has to clear those references as well as the controllers and the container.
 */
#include "game/modules/mainscene/ModuleMainScene.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/guest/GuestModeManager.h"
#include "game/mobile/AcceleratorHelper.h"
#include "game/mobile/StageInstance.h"
#include "game/model/PlayerData.h"
#include "game/modules/mainscene/BackgroundController.h"
#include "game/modules/mainscene/NPCController.h"
#include "game/modules/mainscene/SceneScroller.h"
#include "game/modules/mainscene/effects/SceneEffectController.h"
#include "game/modules/mainscene/farmland/FarmLand.h"
#include "game/modules/mainscene/farmland/FarmLandController.h"
#include "game/modules/mainscene/farmland/FarmLandView.h"
#include "game/modules/mainscene/farmland/hive/HiveController.h"
#include "game/modules/mainscene/mine/MineController.h"
#include "game/modules/mainscene/pool/PoolController.h"
#include "game/modules/mainscene/pool/PoolFish.h"
#include "game/modules/mainscene/pool/PoolModel.h"
#include "game/modules/mainscene/sea/SeaController.h"
#include "game/modules/mainscene/sea/SeaEnterView.h"
#include "game/modules/mainscene/upgrade/LandUpgradeCtrller.h"
#include "runtime/display/MovieClip.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {
namespace {

constexpr EventType kSceneCreateComplete = "sceneCreateComplete";

Ref<gpu::Sprite> addLayer(Container& parent, std::string_view name = {}) {
  auto layer = parent.addChild(make<gpu::Sprite>());
  layer->setName(name);
  return layer;
}

}  // namespace

void ModuleMainScene::initController() {
  app()->addEventListener(Consts::ENTER_CARTOON_PLAYED, this, &ModuleMainScene::enterGame);
  app()->addEventListener(PoolModel::EVENT_FISH_CHANGED, this, &ModuleMainScene::onFishChanged);
  buildLayers();
  createResidents();

  landUpgrade_ = make<LandUpgradeCtrller>(*app(), *this);
  // For guests effects_ stays null, which is why each use of it elsewhere is checked.
  if (!GuestModeManager::gi().guestMode()) {
    effects_ = make<SceneEffectController>(*app(), effLayer_);
    effects_->setSceneEffect();
  }

  // The listener has to be there before initiatize, which raises VIEW_UPDATED as it draws. Added
  // later, it would miss the event, and neither the copy nor the scroller would be made.
  background_->view()->addEventListener(BackgroundController::VIEW_UPDATED, this, &ModuleMainScene::onBackgroundDrawn);
  background_->initiatize();

  // Added after the residents, so that it lies in front of them.
  StageInstance::statusLayer = addLayer(*sceneLayer_, "statusLayer");
  mine_ = make<MineController>(*app());
  mine_->init(StageInstance::partLayer);
  mine_->showMineEntranceView();
}

void ModuleMainScene::buildLayers() {
  // A child added later is drawn in front, so the order of these calls matters: scene, background
  // copy, effects.
  StageInstance::mainSceneLayer = sceneLayer_ = addLayer(*container());
  backgroundCopy_ = addLayer(*container());
  StageInstance::effLayer = effLayer_ = addLayer(*container(), "effLayer");
  effLayer_->setScale(Consts::GLINT_SCREEN_SCALE);
}

// From the back of the scene to its front.
void ModuleMainScene::createResidents() {
  background_ = make<BackgroundController>();
  StageInstance::backgroundLayer = sceneLayer_->addChild(background_->view());

  StageInstance::partLayer = addLayer(*sceneLayer_);
  hive_ = make<HiveController>(*app());
  StageInstance::partLayer->addChild(hive_->view());

  npc_ = make<NPCController>(*app());
  npc_->initialze();
  // The NPC controller supplies two layers: dialogView goes behind the farmland here, and view
  // goes in front of the pool at the end.
  StageInstance::npcLayer = sceneLayer_->addChild(npc_->dialogView());

  farmland_ = make<FarmLandController>(*this);
  farmland_->initialize();
  StageInstance::farmlandLayer = sceneLayer_->addChild(farmland_->view());

  sea_ = make<SeaController>(*app());
  sea_->initiialize();
  StageInstance::seaLayer = sceneLayer_->addChild(make<gpu::Sprite>());
  StageInstance::seaLayer->addChild(sea_->seaEnter);

  pool_ = make<PoolController>(*app());
  pool_->initialize();
  StageInstance::poolLayer = sceneLayer_->addChild(pool_->view());

  StageInstance::npcFrontLayer = sceneLayer_->addChild(npc_->view());
}

// Runs each time the background's own view has been drawn. createView raises the same event on the
// copy, but the listener sits on the view, so this does not call itself again. Only the content of
// backgroundCopy_ is replaced, and the scroller made at the first drawing keeps the same
// container.
void ModuleMainScene::onBackgroundDrawn() {
  backgroundCopy_->removeChildren(true);
  background_->createView(*backgroundCopy_);
  if (!scroller_) initliazeScrollLogic();
  app()->dispatch(Consts::EVENT_BACKGROUND_COMPLETE, nullptr);
}

void ModuleMainScene::initliazeScrollLogic() {
  const Point viewPort = app()->persenter()->child("viewPort").position();
  scroller_ = make<SceneScroller>(*app(), container(), backgroundCopy_, viewPort);
  // Both callbacks hold the module weakly, so the scroller does not keep its owner alive.
  scroller_->onBubblesVisible = weak(this, &ModuleMainScene::setBubbleVisible);
  scroller_->onLeavingFarm = weak(this, &ModuleMainScene::onLeavingFarm);
}

void ModuleMainScene::enterGame(Event& cartoonPlayed) {
  // Dropping the listener first makes the steps below run once for each module; a later
  // ENTER_CARTOON_PLAYED is ignored.
  app()->removeEventListener(Consts::ENTER_CARTOON_PLAYED, this, &ModuleMainScene::enterGame);
  app()->dispatch(kSceneCreateComplete);
  hive_->initialize();
  if (effects_) effects_->setSoundEffect();
  // Listening starts only here, so shaking the device before the game is entered does nothing to
  // the farm.
  AcceleratorHelper::instance().addEventListener(AcceleratorHelper::Shake, this, &ModuleMainScene::onShake);

  const bool backFromElsewhere = cartoonPlayed.data.truthy();
  if (backFromElsewhere) app()->dispatch(Consts::EVENT_GOTO_FRIENDHOME, app()->hostPlayer());
}

void ModuleMainScene::onFishChanged() {
  // The listener is added before createResidents makes the sea, so a change of fish can come while
  // there is no entrance to update.
  if (sea_ && sea_->seaEnter) sea_->seaEnter->update();
}

void ModuleMainScene::onGameLoop(int elapsed) {
  if (pool_) pool_->onGameLoop(elapsed);
  if (farmland_) farmland_->onGameLoop(elapsed);
  if (effects_) effects_->onGameLoop(elapsed);
}

void ModuleMainScene::onShake() {
  farmland_->shakeDevice();
  pool_->shakeDevice();
}

void ModuleMainScene::setBubbleVisible(bool visible) {
  farmland_->setBubbleVisible(visible);
  pool_->setBubbleVisible(visible);
}

void ModuleMainScene::onLeavingFarm() { farmland_->switchHome(); }

std::optional<std::vector<Ref<FarmLand>>> ModuleMainScene::getAllLands() const {
  // Without a farmland controller the answer is nullopt, which a caller can tell from a farm with
  // an empty list.
  return farmland_ ? std::optional(farmland_->getAllLands()) : std::nullopt;
}

void ModuleMainScene::updateFarmlandAt(const Value& status, int landType) {
  if (farmland_) farmland_->updateFarmlandAt(status, landType);
}

void ModuleMainScene::upgradeLand() {
  if (landUpgrade_) landUpgrade_->updateLand();
}

// The target has to suit the type: a FarmLand for seeds and tools, a PoolFish for feed. For
// ITEM_TYPE_FISH it decides the call: a PoolFish is grown by its own data and id is not used,
// while without one growFish gets the id.
void ModuleMainScene::farmItemOpreate(int id, int type, const Ref<Object>& target) {
  if (type == Consts::ITEM_TYPE_SEED) farmland_->plant(target.as<FarmLand>(), id);
  if (type == Consts::ITEM_TYPE_TOOL) farmland_->fertilizeAt(target.as<FarmLand>(), id);
  const auto fish = target.as<PoolFish>();
  if (type == Consts::ITEM_TYPE_FISH) fish ? pool_->growFishByData(fish) : pool_->growFish(id);
  if (type == Consts::ITEM_TYPE_FISHFEED) pool_->feedFish(fish, id);
}

// The target's own class picks the action, and a target that is neither land nor fish is ignored.
void ModuleMainScene::scarifyAndScrape(const Ref<Object>& target) {
  if (const auto land = target.as<FarmLand>()) farmland_->digAt(land);
  if (const auto fish = target.as<PoolFish>()) pool_->scrapeFish(fish);
}

void ModuleMainScene::operate_speedMatrue(const Ref<FarmLand>& farmland, const Ref<PoolFish>& poolfish, int costCash) {
  // The land wins if both are given. The bag is closed in every case, even when there is neither.
  if (farmland) {
    farmland_->speedMature(farmland, costCash);
  } else if (poolfish) {
    pool_->speedMature(poolfish, costCash);
  }
  app()->closeBag();
}

bool ModuleMainScene::canDoBad() const { return farmland_ && farmland_->canDoBad(); }

void ModuleMainScene::doBad() {
  if (farmland_) farmland_->doBad();
}

void ModuleMainScene::showHive(const Value&) {
  if (hive_) hive_->showMainView();
}

// The type names the side to clear: "crop" leaves the pool alone, "fish" leaves the farmland
// alone, and any other text clears both. resetSelected reads it the same way.
void ModuleMainScene::removeStatusInfo(std::string_view type) {
  if (farmland_ && type != "fish") farmland_->removeStatusInfo();
  if (pool_ && type != "crop") pool_->removeStatusInfo();
}

void ModuleMainScene::resetSelected(std::string_view type) {
  if (farmland_ && type != "fish") farmland_->resetSelected();
  if (pool_ && type != "crop") pool_->resetSelected();
}

// scroller_ exists from the first drawing of the background until destroy. This call and the
// others below that move, lock or ask about zoom rely on that.
void ModuleMainScene::alignMainSceneAt(std::string_view align) { scroller_->alignAt(align); }

// The scene moves only up and down here, so the first number is ignored.
void ModuleMainScene::moveToPoint(double, double moveY) { scroller_->moveBy(moveY); }

void ModuleMainScene::lockMainLayer(bool lock) {
  sceneLayer_->setTouchable(!lock);
  sceneLayer_->setVisible(!lock);
  effLayer_->setVisible(!lock);
  scroller_->setZoomAllowed(!lock);
}

// Only effects and touches stop. onGameLoop does not look at this state, so the controllers still
// get their ticks.
void ModuleMainScene::freeze(bool isfullScreen) {
  if (effects_) effects_->stopSecenEffect();
  if (hive_) hive_->stopSecenEffect();
  if (farmland_) farmland_->view()->disposeDogBubble();
  container()->setTouchable(false);
  if (isfullScreen) hide();
}

void ModuleMainScene::unfreeze() {
  if (effects_) effects_->setSceneEffect();
  if (hive_) hive_->playSecenEffect();
  container()->setTouchable(true);
  // Shown again whether or not the freeze was a full-screen one, so this also ends an earlier
  // hide.
  container()->setVisible(true);
}

void ModuleMainScene::hide() { container()->setVisible(false); }

bool ModuleMainScene::allowScaleStage() const { return scroller_->zoomAllowed(); }

double ModuleMainScene::sceneWidth() const { return backgroundCopy_->width(); }

double ModuleMainScene::sceneHeight() const { return backgroundCopy_->height(); }

void ModuleMainScene::destroy() {
  // Listeners go first, so that an event raised during the teardown does not reach a module whose
  // members are already null. The base class comes last, because the steps before it still use
  // app() and container().
  app()->removeEventListeners(this);
  AcceleratorHelper::instance().removeEventListeners(this);
  destroyControllers();
  removeLayers();
  FarmModule::destroy();
}

void ModuleMainScene::destroyControllers() {
  // Each member is emptied before its controller is torn down, so the null checks in the calls
  // above already hold if one of them arrives meanwhile.
  if (auto scroller = std::exchange(scroller_, nullptr)) scroller->dispose();
  if (auto farmland = std::exchange(farmland_, nullptr)) farmland->destroy();
  if (auto background = std::exchange(background_, nullptr)) background->destory();
  if (auto pool = std::exchange(pool_, nullptr)) pool->finalize();
  if (auto landUpgrade = std::exchange(landUpgrade_, nullptr)) landUpgrade->finalize();
  if (auto npc = std::exchange(npc_, nullptr)) npc->finalize();
  if (auto effects = std::exchange(effects_, nullptr)) effects->destroy();
  if (auto hive = std::exchange(hive_, nullptr)) hive->destroy();
  if (auto sea = std::exchange(sea_, nullptr); sea && sea->seaEnter) {
    // The entrance is taken down by hand: it loses the listeners that the sea controller put on
    // it, then the controller's reference, then its place in the scene.
    sea->seaEnter->removeEventListeners(sea.get());
    std::exchange(sea->seaEnter, nullptr)->removeFromParent(true);
  }
}

// The container outlasts the module, so it is left as the next one needs it.
void ModuleMainScene::removeLayers() {
  container()->removeChildren(true);
  container()->setTouchable(true);
  container()->setVisible(true);
  // These are static and outlive the module, so without this they would go on pointing at layers
  // that have left the scene.
  for (auto* published :
       {&StageInstance::mainSceneLayer, &StageInstance::effLayer, &StageInstance::backgroundLayer,
        &StageInstance::partLayer, &StageInstance::npcLayer, &StageInstance::farmlandLayer, &StageInstance::seaLayer,
        &StageInstance::poolLayer, &StageInstance::npcFrontLayer, &StageInstance::statusLayer}) {
    *published = nullptr;
  }
}

}  // namespace tillora
