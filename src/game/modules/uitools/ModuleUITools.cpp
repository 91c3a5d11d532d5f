/*
 * Builds the HUD's model, view and controller when the module loads, and passes other features'
 * calls on to whichever of the three answers for them. While these parts do not exist, such calls
 * do nothing or return 0. Calling out another app is handled here: it either starts the app and
 * then quits the game, or offers a download.
 */
#include "game/modules/uitools/ModuleUITools.h"

#include "game/app/IFarmApplication.h"
#include "game/app/ORBExtension.h"
#include "game/debug/Debugger.h"
#include "game/mobile/MobileSystemUtil.h"
#include "game/mobile/NavigateAppHepler.h"
#include "game/modules/uitools/UIToolsController.h"
#include "game/modules/uitools/UIToolsModel.h"
#include "game/modules/uitools/UIToolsView.h"
#include "runtime/core/Run.h"
#include "runtime/core/Timer.h"
#include "runtime/device/Device.h"
#include "runtime/display/Sprite.h"

namespace tillora {

Weak<Sprite> ModuleUITools::nativeLayer;
const ResetEachRun kReset(ModuleUITools::nativeLayer);

namespace {

constexpr double kQuitDelay = 1000;
constexpr double kDownloadOfferDelay = 500;

// Takes down the dialog on screen first and shows the offer only after a delay. The strings are
// captured by value, because the caller's references may be gone when the timer fires.
void offerDownload(IFarmApplication& app, const std::string& appName, const std::string& url) {
  app.removeDialog();
  setTimeout(&app, kDownloadOfferDelay, [&app, appName, url] {
    app.showDialog("您还未安装" + appName + "现在就去下载?", [&app, url] { app.openURL(url); });
  });
}

}  // namespace

// The order matters: the controller needs its listeners and gift controller before it receives the
// view, and the closing event goes out only when all three parts exist, so a listener may call
// straight back into this module.
void ModuleUITools::initController() {
  model_ = make<UIToolsModel>(*app());
  view_ = make<UIToolsView>(*app(), model_);
  if (container()) container()->addChild(view_);
  controller_ = make<UIToolsController>(*app(), model_);
  controller_->initialze();
  controller_->initViewComplete(view_);
  app()->dispatch("uiToolsCreateComplete");
}

void ModuleUITools::destroy() {
  // The controller is created last, so its presence means that the view exists too.
  if (controller_) {
    view_->removeFromParent();
    view_->destroy();
    controller_->finalize();
  }
  model_ = nullptr;
  view_ = nullptr;
  controller_ = nullptr;
  FarmModule::destroy();
}

void ModuleUITools::addIconToActivityMenu(const Ref<DisplayObject>& icon, const std::string& key, int weight,
                                          uint32_t vaildtime, Callback<> clickFun) {
  // Without a controller the entry is dropped; it does not reach the store either.
  if (!controller_) return;
  controller_->addIconToActivityMenu({icon, key, weight, static_cast<int32_t>(vaildtime), std::move(clickFun)});
}

int ModuleUITools::getActivityInMenu() const { return view_ ? view_->getActivityInMenu() : 0; }

void ModuleUITools::updateActivityMenuNewStatus() {
  if (view_) view_->updateActivityMenuNewStatus();
}

void ModuleUITools::appendIconToLeftMenuBar(const Ref<DisplayObject>& icon, Callback<> callback, double weight) {
  if (model_) model_->addButtonToLeft(icon, std::move(callback), weight);
}

void ModuleUITools::removeIconFromLeftMenuBar(const Ref<DisplayObject>& icon) {
  if (model_) model_->removeButtonFromLeft(icon);
}

double ModuleUITools::leftColumnRight() const { return view_ ? view_->leftColumnRight() : 0; }

void ModuleUITools::setButtonMenuEnabled(bool enabled) {
  // A call made while there is no controller is not counted, so a disabling from that time does
  // not carry over to the next load.
  if (controller_) controller_->setButtonMenuEnabled(enabled);
}

void ModuleUITools::setDoBadButtonShowStatus(bool show) {
  if (view_) view_->iconsNonHostView().setDoBadButtonVisible(show);
}

void ModuleUITools::showNotice() {
  if (controller_) controller_->showNotice();
}

void ModuleUITools::calloutApp(const std::string& appName, const std::string& appURI, const std::string& appDownloadURL,
                               const std::string& appID, const std::string& keyValue) {
  if (!controller_) return;
  if (MobileSystemUtil::isIOS()) return make<NavigateAppHepler>()->call(appURI, appDownloadURL);
  // Checked before getInstance() is reached below.
  if (!device().extension(ORBExtension::EXTENSION_ID)) {
    return Debugger::log("callout [ " + appName + " is fail",
                         "the native extension is not loaded, so the app cannot be called out", LogType::ERROR);
  }
  ORBExtension& native = ORBExtension::getInstance();
  if (!native.checkAppInstalled(appURI)) return offerDownload(*app(), appName, appDownloadURL);
  native.appCallout(appURI, appID, keyValue);
  // This function schedules the exit only after a callout; offering the download leaves the game
  // running.
  setTimeout(app().get(), kQuitDelay, &IFarmApplication::exitGame);
}

}  // namespace tillora
