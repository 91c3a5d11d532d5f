// The application's shortcuts, through which one feature drives another without holding it.
#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/app/api/IConfigurableActivityAPI.h"
#include "game/app/api/ICouponShopAPI.h"
#include "game/app/api/ILoginAPI.h"
#include "game/app/api/IModuleFriendListAPI.h"
#include "game/app/api/IModuleMainScene.h"
#include "game/app/api/IModuleUITools.h"
#include "game/app/api/INewShopAPI.h"
#include "game/app/api/IPersonInfoModuleAPI.h"
#include "game/app/api/ISkywheelAPI.h"
#include "game/app/api/IWarehouseBagAPI.h"
#include "game/control/VRToolProxy.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/business/shop/lumopay/LumoPayManager.h"
#include "game/modules/uitools/activity/ActIconLayer.h"
#include "game/workers/LoadFriendsDataWorker.h"
#include "runtime/display/DisplayObject.h"

namespace tillora {
namespace {

// Passed on by addItemToWarehouse(), whose callers give no sub type. Removal takes its sub type
// from the caller.
constexpr int kNoSubType = -1;

// Each finder asks the application anew at every call, so no shortcut holds a module between
// calls. The shortcuts built on these finders test the pointer first: when a lookup gives null,
// the request is dropped with no error and nothing is queued for later.
auto* hud(const IApplication* app) { return app->moduleAs<IModuleUITools>(Consts::MODULE_UITOOLS); }
auto* warehouse(const IApplication* app) { return app->moduleAs<IWarehouseBagAPI>(Consts::MODULE_WAREHOURSE); }
auto* mainScene(const IApplication* app) { return app->moduleAs<IModuleMainScene>(Consts::MODULE_MAIN_SCENE); }
auto* loginScreen(const IApplication* app) { return app->moduleAs<ILoginAPI>(Consts::MODULE_LOGIN); }
auto* activities(const IApplication* app) {
  return app->moduleAs<IConfigurableActivityAPI>(Consts::MODULE_CONFIGURABLE_ACTIVITY);
}

}  // namespace

// ---- The HUD and the player panel.

void IFarmApplication::addActivityIconToMenu(const Ref<DisplayObject>& icon, const std::string& key, int weight,
                                             uint32_t vaildtime, Callback<> clickFun) {
  if (auto* api = hud(this)) api->addIconToActivityMenu(icon, key, weight, vaildtime, std::move(clickFun));
}

// Answers 0 when there is no HUD, so a caller that must know whether the HUD exists cannot learn
// it from this number.
int IFarmApplication::getActivityInMenu() const {
  auto* api = hud(this);
  return api ? api->getActivityInMenu() : 0;
}

// This icon goes to the ActIconLayer, not through the HUD module as in addActivityIconToMenu().
// The key becomes the icon's name before the layer is looked up, so the icon is renamed even when
// no layer is found. The icon must not be null.
void IFarmApplication::addActivityIconToOut(const Ref<DisplayObject>& icon, const std::string& key, int weight,
                                            int showType, bool autoLayout) {
  icon->setName(key);
  if (auto layer = ActIconLayer::find()) layer->addIcon(icon, key, weight, showType, autoLayout);
}

void IFarmApplication::addIconToLeftManuBar(const Ref<DisplayObject>& icon, Callback<> callback, double weight) {
  if (auto* api = hud(this)) api->appendIconToLeftMenuBar(icon, std::move(callback), weight);
}

void IFarmApplication::removeIconFromLeftMenuBar(const Ref<DisplayObject>& icon) {
  if (auto* api = hud(this)) api->removeIconFromLeftMenuBar(icon);
}

void IFarmApplication::setUIToolsMenuButtonEnabled(bool enabled) {
  if (auto* api = hud(this)) api->setButtonMenuEnabled(enabled);
}

// All five arguments are strings and go on in the same order, so a swapped pair would still
// compile. Keep the order in step with the HUD's method.
void IFarmApplication::calloutApp(const std::string& appName, const std::string& appURI,
                                  const std::string& appDownloadURL, const std::string& appID,
                                  const std::string& keyValue) {
  if (auto* api = hud(this)) api->calloutApp(appName, appURI, appDownloadURL, appID, keyValue);
}

void IFarmApplication::setPersonViewVisible(bool value) {
  if (auto* api = moduleAs<IPersonInfoModuleAPI>(Consts::MODULE_PERSONINFO)) api->setPersonViewVisible(value);
}

// ---- Shops, warehouse and bag.

void IFarmApplication::showShop(const std::string& type, bool isActEnterShow) {
  // The shop is not loaded on demand here: with no module in place nothing opens, whereas
  // showFriendList() and showSkyWheel() ask for theirs to be loaded.
  if (auto* api = moduleAs<INewShopAPI>(Consts::MODULE_SHOP)) api->openView(type, isActEnterShow);
}

void IFarmApplication::showCouponShop() {
  if (auto* api = moduleAs<ICouponShopAPI>(Consts::MODULE_COUPON_SHOP)) api->openView();
}

void IFarmApplication::showWareHouse() {
  if (auto* api = warehouse(this)) api->openView();
}

// Shares the warehouse module with showWareHouse(), closeBag() and the item changes below, so when
// that lookup gives null all of them do nothing.
void IFarmApplication::showBag(const Ref<Object>& data, bool autoSelect) {
  if (auto* api = warehouse(this)) api->openBag(data, autoSelect);
}

void IFarmApplication::closeBag() {
  if (auto* api = warehouse(this)) api->closeBag();
}

// Hands on `num` with its sign unchanged; nothing is checked against the warehouse's room here.
void IFarmApplication::addItemToWarehouse(const std::string& itemType, int itemID, int num) {
  if (auto* api = warehouse(this)) api->addWarehouseItem(itemType, itemID, num, kNoSubType);
}

// A removal is an addition of the negated count: `num` 3 reaches the warehouse as -3. Callers
// therefore pass a positive count, since -3 would turn into an addition of 3. Whether that many
// are held is not checked here.
void IFarmApplication::removeItemFromWarehouse(const std::string& itemType, int itemID, int num, int subType) {
  if (auto* api = warehouse(this)) api->addWarehouseItem(itemType, itemID, -num, subType);
}

// The two refreshes are independent: the tools are reset even when the warehouse module is absent,
// and the warehouse even when no tool proxy is registered.
void IFarmApplication::updataWarehouse() {
  if (auto* api = warehouse(this)) api->resetWarhouseBag();
  if (auto tools = VRToolProxy::registered()) tools->resetVRToolsData();
}

// Payment goes through a single manager and not a module, so there is no lookup that could drop
// the request. The manager gets the application by reference, and both callbacks are moved into
// the call, so they must not be used here afterwards.
void IFarmApplication::openRechargeLumoCashPlatform(int count, ResultCallback successFun, ErrorCallback errorFun) {
  LumoPayManager::getInstance().openRechargeLumoCash(count, StageInstance::stage.get(), *this, std::move(successFun),
                                                     std::move(errorFun));
}

// ---- The main scene.

void IFarmApplication::upgradeLand() {
  if (auto* api = mainScene(this)) api->upgradeLand();
}

void IFarmApplication::farmItemOpreate(int id, int type, const Ref<Object>& target) {
  if (auto* api = mainScene(this)) api->farmItemOpreate(id, type, target);
}

void IFarmApplication::scarifyAndScrape(const Ref<Object>& target) {
  if (auto* api = mainScene(this)) api->scarifyAndScrape(target);
}

void IFarmApplication::lockMainLayer(bool lock) {
  if (auto* api = mainScene(this)) api->lockMainLayer(lock);
}

void IFarmApplication::alignMainSceneAt(std::string_view align) {
  if (auto* api = mainScene(this)) api->alignMainSceneAt(align);
}

void IFarmApplication::doBad() {
  if (auto* api = mainScene(this)) api->doBad();
}

void IFarmApplication::removeStatusInfo(std::string_view type) {
  if (auto* api = mainScene(this)) api->removeStatusInfo(type);
}

// No count of freezes is kept here. Each call goes straight to the scene, as does each
// unfreezeMainScene().
void IFarmApplication::freezeMainScene(bool isfullScreen) {
  if (auto* api = mainScene(this)) api->freeze(isfullScreen);
}

void IFarmApplication::unfreezeMainScene() {
  if (auto* api = mainScene(this)) api->unfreeze();
}

// Both values reach moveToPoint() unchanged; they are not added to a current position here.
void IFarmApplication::moveLand(double moveX, double moveY) {
  if (auto* api = mainScene(this)) api->moveToPoint(moveX, moveY);
}

// Neither target is tested for null and no cash is taken here; all three arguments go to the scene
// as given.
void IFarmApplication::operate_speedMatrue(const Ref<FarmLand>& farmland, const Ref<PoolFish>& poolfish, int costCash) {
  if (auto* api = mainScene(this)) api->operate_speedMatrue(farmland, poolfish, costCash);
}

void IFarmApplication::resetSelected(std::string_view type) {
  if (auto* api = mainScene(this)) api->resetSelected(type);
}

// The bag is closed first, and it is closed even when there is no main scene to show the hive.
void IFarmApplication::showHive(const Value& data) {
  closeBag();
  if (auto* api = mainScene(this)) api->showHive(data);
}

// ---- Friends.

void IFarmApplication::showFriendList(bool show, const std::string& mode) {
  // The module is loaded when missing, even if `show` is false. The lookup follows in the same
  // call, so the request reaches the bar only if the module is in place once loadModule() returns.
  if (!getModule(Consts::MODULE_FRIENDSLIST)) loadModule(Consts::MODULE_FRIENDSLIST);
  if (auto* api = moduleAs<IModuleFriendListAPI>(Consts::MODULE_FRIENDSLIST)) api->showFriendList(show, mode);
}

// The friend data calls from here to getFriendNick() do not need the friend bar module. They go to
// friendsLoader(), whose result is used without a null test, so it must always yield a loader.
void IFarmApplication::getFriendsData(FriendsCallback callback) {
  friendsLoader()->getFriendsData(std::move(callback));
}

void IFarmApplication::getFriendsStatus(FriendsCallback callback) {
  friendsLoader()->loadFriendsStatus(std::move(callback));
}

void IFarmApplication::updateFriendData(const Ref<PlayerData>& playerData) {
  friendsLoader()->updateFriendData(playerData);
}

Ref<PlayerData> IFarmApplication::nextPlayer() { return friendsLoader()->nextFriend(); }

Ref<PlayerData> IFarmApplication::lastPlayer() { return friendsLoader()->lastFriend(); }

// The loader takes the callback first and the ids second, the same order as here.
void IFarmApplication::getFriendNick(Callback<const Value&> callback, const std::vector<std::string>& ids) {
  friendsLoader()->loadFriendsNameData(std::move(callback), ids);
}

// ---- The login screen, the wheel and the configurable activities.

void IFarmApplication::showTopTip(const std::string& msg) {
  // A tip raised while the login module is absent is lost; it is not kept for a later login
  // screen.
  if (auto* api = loginScreen(this)) api->showTopTips(msg);
}

void IFarmApplication::showLoginView(bool value) {
  if (auto* api = loginScreen(this)) api->showLoginView(value);
}

// The wheel hides the spinner.
void IFarmApplication::showSkyWheel() {
  // The spinner goes up before the lookup, so it covers both paths. A wheel already loaded is
  // shown at once and the return skips loading. Otherwise the module is requested and show() is
  // not called from here; the handler given to loadModule() takes the spinner down, and is bound
  // weakly to the application.
  showLoading();
  if (auto* api = moduleAs<ISkywheelAPI>(Consts::MODULE_SKYWHEEL)) return api->show();
  loadModule(Consts::MODULE_SKYWHEEL, {}, weak(this, [this] { hideLoading(); }));
}

void IFarmApplication::showActivityEnter(bool value) {
  if (auto* api = activities(this)) api->showActivityEnter(value);
}

void IFarmApplication::actionByEvent(const std::string& evtName, const std::string& callFunId,
                                     const std::string& actId) {
  if (auto* api = activities(this)) api->listenEvent(evtName, callFunId, actId);
}

// Removal goes by event name alone, so a caller cannot name one function or activity bound by
// actionByEvent().
void IFarmApplication::actionRmoveEvent(const std::string& evtName) {
  if (auto* api = activities(this)) api->removeEvent(evtName);
}

// Runs the function at once, without waiting for an application event as actionByEvent() does.
void IFarmApplication::callActionByAId(const std::string& callFunId, const std::string& actId) {
  if (auto* api = activities(this)) api->executeFun(callFunId, actId);
}

}  // namespace tillora
