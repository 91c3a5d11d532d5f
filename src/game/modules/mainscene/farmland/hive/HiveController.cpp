/*
 * Builds the hive's parts and passes outside calls on to them. The constructor makes just the
 * model and an empty layer; initialize() shares the application and model, then registers the
 * sub-controllers. The scene controller draws at once, while the main window's initialize() waits
 * for showMainView(). destroy() drops the references that the other calls test, so they do nothing
 * afterwards.
 */
#include "game/modules/mainscene/farmland/hive/HiveController.h"

#include "game/modules/mainscene/farmland/hive/HiveSceneController.h"
#include "game/modules/mainscene/farmland/hive/helper/HiveHelperController.h"
#include "game/modules/mainscene/farmland/hive/main/HiveMainViewController.h"
#include "game/modules/mainscene/farmland/hive/main/HiveSellHoneyController.h"
#include "game/modules/mainscene/farmland/hive/pollen/HivePollenController.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

HiveController::HiveController(IFarmApplication& app)
    : app_(app), model_(make<HiveModel>(app)), view_(make<gpu::Sprite>()) {
  view_->setName("hiveLalyer");
}

void HiveController::initialize() {
  // Both must come first: the scene controller's initialize() below reads the shared application
  // and model.
  HiveSubController::setApp(app_);
  HiveSubController::setModel(model_);
  sceneCtrl_ = HiveSubController::registerCtrl(make<HiveSceneController>(view_));
  sceneCtrl_->initialize();
  mainViewCtrl_ = HiveSubController::registerCtrl(make<HiveMainViewController>());
  subControllers_ = {sceneCtrl_, mainViewCtrl_, HiveSubController::registerCtrl(make<HivePollenController>()),
                     HiveSubController::registerCtrl(make<HiveSellHoneyController>()),
                     HiveSubController::registerCtrl(make<HiveHelperController>())};
  model_->requestIndex();
}

void HiveController::destroy() {
  // The list is emptied before the loop body runs, so a second destroy() tears nothing down again.
  for (const auto& controller : std::exchange(subControllers_, {})) controller->destory();
  sceneCtrl_ = nullptr;
  mainViewCtrl_ = nullptr;
}

void HiveController::showMainView() {
  if (mainViewCtrl_) mainViewCtrl_->initialize();
}

void HiveController::playSecenEffect() {
  if (sceneCtrl_) sceneCtrl_->playSecenEffect();
}

void HiveController::stopSecenEffect() {
  if (sceneCtrl_) sceneCtrl_->stopSecenEffect();
}

}  // namespace tillora
