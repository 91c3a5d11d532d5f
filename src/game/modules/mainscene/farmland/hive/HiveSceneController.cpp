/*
 * Draws the hive's entrance, helper and bubble from two sources: the home data of the farm on show
 * and the model's record. Three application events and initialize() lead to update(), which seeds
 * the record, makes missing parts and then picks bubble or working entrance from evaluatePhase().
 * Parts are kept between updates, so repeated events do not stack them. A tap on the entrance
 * opens the hive's window when the host is at home.
 */
#include "game/modules/mainscene/farmland/hive/HiveSceneController.h"

#include "game/app/Consts.h"
#include "game/gpu/GlintFactory.h"
#include "game/model/StartupData.h"
#include "game/modules/mainscene/farmland/JumpingBubbleManager.h"
#include "game/modules/mainscene/farmland/hive/HiveConsts.h"
#include "game/modules/mainscene/farmland/hive/viewParts/HiveEnter.h"
#include "game/modules/mainscene/farmland/hive/viewParts/HiveGirl.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/services/texture/TextureConsts.h"
#include "runtime/display/MovieClip.h"

namespace tillora {
namespace {

constexpr double kEntranceScale = 1.2;
constexpr double kGirlScale = 0.35;

}  // namespace

void HiveSceneController::initialize() {
  for (const EventType type :
       {Consts::EVENT_UPDATE_HIVE, Consts::EVENT_GET_STARTUPDATA, Consts::EVENT_UPDATE_HIVE_SCENE}) {
    app().addEventListener(type, this, &HiveSceneController::update);
  }
  // Home data may already be there, so the first drawing does not wait for an event.
  update();
}

void HiveSceneController::destory() {
  // Listeners go first, so that no later event builds the parts again.
  app().removeEventListeners(this);
  removeBubble();
  container_->removeChild(std::exchange(enter_, nullptr), true);
  container_->removeChild(std::exchange(girl_, nullptr), true);
}

void HiveSceneController::update() {
  const Ref<StartupData> home = app().startupData();
  if (!home) return;
  // Must precede setStyle() and evaluatePhase(), which read the level and phase seeded here.
  seedRecord(*home);
  if (!enter_) createEntrance();
  enter_->setStyle(model().hiveVO.level);
  updateGirl(*home);

  const bool atHome = app().isHostPlayer();
  // An unknown phase or unconfigured level counts as not over, so no bubble appears.
  const bool over = model().evaluatePhase().value_or(false);
  if (atHome && over) {
    showBubble();
  } else {
    removeBubble();
  }
  enter_->setWork(atHome && !over && model().hiveVO.status == HiveConsts::BEE_WORK);
}

// The phase in the record is always the host's; only the level follows the farm that is shown.
void HiveSceneController::seedRecord(const StartupData& home) {
  HiveVO& record = model().hiveVO;
  record.level = home.hive_level;
  if (!app().isHostPlayer()) return;
  // Just empty fields are filled, so older home data does not overwrite a phase that the server
  // has reported since.
  if (record.stamp == 0) record.stamp = home.hive_stamp;
  if (record.status == 0) record.status = home.hive_status;
}

void HiveSceneController::createEntrance() {
  enter_ = container_->addChild(make<HiveEnter>(app()));
  enter_->setName("hiveEnterIcon");
  enter_->setScale(kEntranceScale * Consts::GLINT_SCREEN_SCALE);
  enter_->setPosition(app().persenter()->child("hiveEnter").position());
  enter_->addEventListener(TouchEvent::TOUCH, this, [](TouchEvent& touch) {
    if (touch.ended() && app().isHostPlayer()) app().showHive();
  });
}

void HiveSceneController::updateGirl(const StartupData& home) {
  // Her presence follows hiveHelperVaild being other than 0, not a comparison with the clock.
  if (home.hiveHelperVaild == 0) return container_->removeChild(std::exchange(girl_, nullptr), true);
  if (!girl_) {
    girl_ = container_->addChild(make<HiveGirl>(true));
    girl_->setScale(kGirlScale * Consts::GLINT_SCREEN_SCALE);
    girl_->setPosition(app().persenter()->child("hiveGirl").position() - Point(0, girl_->height() / 2));
  }
  girl_->updateStatus(home.hive_worktime > 0);
}

void HiveSceneController::showBubble() {
  if (bubble_) return;
  enter_->setWork(false);
  bubble_ = container_->addChild(GlintFactory::newImage(FarmAssetsManager::getBatchTexture(TextureConsts::BUBBLETIPS)));
  bubble_->setTouchable(false);
  // Centred on the entrance's x and raised above it: with the entrance at (200, 400) and 100 high,
  // a bubble of 60 by 40 goes to (170, 260).
  bubble_->setPosition(enter_->position() - Point(bubble_->width() / 2, enter_->height() + bubble_->height()));
  bobbing_ = make<JumpingBubbleManager>();
  bobbing_->registerObject(bubble_, false);
}

void HiveSceneController::removeBubble() {
  if (!bubble_) return;
  // The animation must let go of bubble_ before the next line empties it.
  std::exchange(bobbing_, nullptr)->remove(bubble_);
  container_->removeChild(std::exchange(bubble_, nullptr), true);
}

void HiveSceneController::playSecenEffect() {
  if (girl_) girl_->playSecenEffect();
}

void HiveSceneController::stopSecenEffect() {
  if (girl_) girl_->stopSecenEffect();
}

}  // namespace tillora
