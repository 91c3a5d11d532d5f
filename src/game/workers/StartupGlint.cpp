/*
 * Builds the GPU layer tree in a fixed order and registers the modules that draw in it. start()
 * only posts createRoot(), which adds a root sprite to the GPU stage, has buildGlintLayers() fill
 * it and then completes the step. Some layers are also handed on through static fields of
 * StageInstance and GlintPopUpManager, so code that reads those fields must run after the layers
 * are built.
 */
#include "game/workers/StartupGlint.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/control/ModuleInitialze.h"
#include "game/gpu/GlintPopUpManager.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/business/couponShop/ModuleCouponShop.h"
#include "game/modules/business/shop/ModuleNewShop.h"
#include "game/modules/business/warehouse/ModuleWarehouseBag.h"
#include "game/modules/friendsList/ModuleFriendList.h"
#include "game/modules/mainscene/ModuleMainScene.h"
#include "game/modules/personinfo/ModulePersonInfo.h"
#include "game/modules/uitools/ModuleUITools.h"
#include "game/modules/uitools/activity/ActIconLayer.h"
#include "game/modules/windows/family/ModuleWndMain.h"
#include "runtime/core/Loop.h"
#include "runtime/display/Stage.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {
namespace {

Ref<gpu::Sprite> addLayer(const Ref<gpu::Sprite>& parent, std::string_view name) {
  auto layer = parent->addChild(make<gpu::Sprite>());
  layer->setName(name);
  return layer;
}

}  // namespace

void StartupGlintWorker::start() {
  SimpleWork::start();
  loop().post(strong(this, &StartupGlintWorker::createRoot));
}

void StartupGlintWorker::createRoot() {
  auto root = stage().gpuStage().addChild(make<gpu::Sprite>());
  // If this throws, as the base version does, workComplete() is not reached and the step stays
  // unfinished.
  buildGlintLayers(root);
  workComplete();
}

void StartupGlintWorker::buildGlintLayers(const Ref<gpu::Sprite>&) {
  throw std::logic_error("pls implements by sub class!");
}

// The application is kept by reference, so it must outlive this worker.
StartupGlint::StartupGlint(IFarmApplication& app, Callback<> onComplete)
    : StartupGlintWorker(&app), farmApp_(app), onComplete_(std::move(onComplete)) {}

// Registering a module renames its layer after it.
void StartupGlint::buildGlintLayers(const Ref<gpu::Sprite>& root) {
  // Set before the first registration, so that a module can find the root from the start.
  StageInstance::glintRoot = root;
  app().registerModule<ModuleInitialze>(Consts::MODULE_INITIALZE);

  // Layers join the root in the order of these calls, the scene first and the dialogs last, so
  // moving a call changes the stacking.
  StageInstance::sceneLayer = addLayer(root, "sceneLayer");
  app().registerModule<ModuleMainScene>(Consts::MODULE_MAIN_SCENE, StageInstance::sceneLayer);

  StageInstance::moduleLayer = addLayer(root, "moduleLayer");
  StageInstance::UILayer = addLayer(root, "UILayer");
  buildUILayer(StageInstance::UILayer);

  auto friendListLayer = addLayer(root, "friendListLayer");
  app().registerModule<ModuleFriendList>(Consts::MODULE_FRIENDSLIST, friendListLayer);

  addLayer(root, "subGameLayer");
  GlintPopUpManager::layer = addLayer(root, "dialogLayer");
  // The callback finds the layers and modules in place, but runs before createRoot() calls
  // workComplete().
  notify(onComplete_);
}

void StartupGlint::buildUILayer(const Ref<gpu::Sprite>& layer) {
  layer->addChild(make<ActIconLayer>(app()));

  auto personLayer = addLayer(layer, "personLayer");
  app().registerModule<ModulePersonInfo>(Consts::MODULE_PERSONINFO, personLayer);

  auto toolsLayer = addLayer(layer, "toolsLayer");
  app().registerModule<ModuleUITools>(Consts::MODULE_UITOOLS, toolsLayer);

  // The shop, the warehouse and the coupon shop share the UI layer itself instead of getting a
  // child layer each.
  app().registerModule<ModuleNewShop>(Consts::MODULE_SHOP, layer);

  app().registerModule<ModuleWarehouseBag>(Consts::MODULE_WAREHOURSE, layer);

  app().registerModule<ModuleCouponShop>(Consts::MODULE_COUPON_SHOP, layer);
}

void StartupNative::start() {
  SimpleWork::start();
  app_->registerModule<ModuleWndMain>(Consts::MODULE_WNDMAIN);
}

}  // namespace tillora
