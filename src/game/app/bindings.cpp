// The application object as scripts and activities call it, the modules' APIs and the game's constants. Of the login,
// they get the account number and the nickname: never the cookie, the token or what is derived from them.
#include "game/app/Consts.h"
#include "game/app/FarmApplication.h"
#include "game/app/FarmVars.h"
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
#include "game/mobile/DeviceInfo.h"
#include "game/model/LoginData.h"
#include "game/model/PlayerData.h"
#include "game/model/StartupData.h"
#include "game/modules/mainscene/farmland/FarmLand.h"
#include "game/modules/mainscene/pool/PoolFish.h"
#include "game/services/resource/Resource.h"
#include "game/services/texture/FarmTextureLoader.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/reflect/Attachments.h"
#include "runtime/reflect/Binding.h"

namespace tillora::reflect {
namespace {

using App = IFarmApplication;
using Text = const std::string&;
using Display = const Ref<DisplayObject>&;
using Any = const Value&;

// Scripts have no closures, so they give a callback's one argument beside it.
Callback<> withParam(Any function, Any param) {
  if (function.isNone()) return nullptr;
  return [function, param] { function.call(param.isNone() ? Value::List() : Value::List{param}); };
}

void request(App& app, int id, Any get, Any post, ResultCallback onComplete, ErrorCallback onError, Any /*packager*/,
             Any /*parser*/, std::optional<int> timeout, bool showLoading) {
  app.request(id, get, post, onComplete, onError, {.timeout = timeout, .isShowLoading = showLoading});
}

void showDialog(App& app, Text msg, Any onOk, Any okParam, bool single, Any onCancel, Any cancelParam, Text tip) {
  app.showDialog(msg, withParam(onOk, okParam), single, withParam(onCancel, cancelParam), tip);
}

void popUpWin(App& app, Display view, const ModalFactory& modal, Any onShown, Callback<> onModalClick, bool playSound,
              Any param, double x, double y) {
  app.popUpWin(view, modal, withParam(onShown, param), onModalClick, playSound, x, y);
}

void popUpWinAt(App& app, Display view, const ModalFactory& modal, Any /*onShown*/, Callback<> onModalClick,
                bool /*playSound*/, Any /*param*/, double x, double y) {
  app.popUpWinAt(view, modal, onModalClick, x, y);
}

void removePopUpWin(App& app, Display view, Any onGone, bool /*dispose*/, bool playSound, Any param) {
  app.removePopUpWin(view, withParam(onGone, param), playSound);
}

template <void (App::*kLoad)(FriendsCallback)>
void loadFriends(App& app, Callback<Any> callback) {
  (app.*kLoad)([callback](const auto* friends) { notify(callback, friends ? toValue(*friends) : nullptr); });
}

const Binding kApplication(
    type<App, EventDispatcher>("game.app.IFarmApplication"),
    {
        // Its listeners hear in the order they were added, whatever priority they ask for.
        method("addEventListener", [](App& app, Text type, Any handler) { listen(app, type, handler); }),
        BIND_METHOD(App, willTrigger),
        BIND_GETTER(App, name),
        BIND_GETTER(App, app),
        BIND_GETTER(App, appStage),
        BIND_GETTER(App, appData),
        BIND_GETTER(App, loginInfo),
        BIND_GETTER(App, deviceInfo),
        BIND_METHOD(App, login),
        BIND_METHOD(App, loginOut),
        BIND_METHOD(App, exitGame),

        BIND_METHOD(App, loadModule),
        BIND_METHOD(App, unloadModule),
        BIND_METHOD(App, getModule),
        BIND_METHOD(App, getModuleAPI),
        property("mainloop", nullptr, &App::setMainloop),
        method("request", &request),

        // Players.
        property("hostPlayer", &App::hostPlayer, &App::setHostPlayer),
        property("currentPlayer", &App::currentPlayer, &App::setCurrentPlayer),
        property("startupData", &App::startupData, &App::setStartupData),
        property("hostPlayerMoney", &App::hostPlayerMoney, &App::setHostPlayerMoney),
        property("hostPlayerExp", &App::hostPlayerExp, &App::setHostPlayerExp),
        property("hostPlayerCash", &App::hostPlayerCash, &App::setHostPlayerCash),
        property("hostCoupon", &App::hostCoupon, &App::setHostCoupon),
        property("serverTime", &App::serverTime, &App::setServerTime),
        BIND_METHOD(App, updateHostAccount),
        BIND_GETTER(App, isHostPlayer),
        BIND_GETTER(App, isHostGameVipExpire),
        BIND_GETTER(App, isHostGameVIP),
        BIND_GETTER(App, isHostGameYearVIP),
        BIND_GETTER(App, hostGameVIPLv),
        BIND_GETTER(App, hostGameVIPEndtime),
        BIND_GETTER(App, hostGameVIPScore),

        // Messages, waiting and windows.
        method("showAlert", &App::showAlert, {{1, 3000}}),
        method("showDialog", &showDialog),
        method("showCustomDialog", &App::showCustomDialog, {{2, true}, {4, 0.5}}),
        method("showZuanUseConfirmDialog",
               [](App& app, Text msg, Any onOk, Any param) {
                 app.showZuanUseConfirmDialog(msg, withParam(onOk, param));
               }),
        method("showCashBuyPanel", &App::showCashBuyPanel, {{1, true}}),
        method("showLoadingBar", &App::showLoadingBar, {{1, -1}, {2, -1}}),
        method("showLoadingText", &App::showLoadingText, {{1, 32}, {2, 0xFFEC0B}, {4, -1}, {5, -1}, {6, true}}),
        method("popUpWin", &popUpWin, {{4, true}}),
        method("popUpWinAt", &popUpWinAt),
        method("removePopUpWin", &removePopUpWin, {{3, true}}),
        method("registerToolTips", &App::registerToolTips, {{2, "default"}}),
        BIND_METHOD(App, removeDialog),
        BIND_METHOD(App, removeCustomDialog),
        BIND_METHOD(App, showLoading),
        BIND_METHOD(App, hideLoading),
        BIND_METHOD(App, showContainerLoading),
        BIND_METHOD(App, hideContainerLoading),
        BIND_METHOD(App, clearPopUpModalCnt),
        BIND_METHOD(App, unregisterToolTips),
        BIND_METHOD(App, clearGroupToolTips),
        BIND_METHOD(App, setMusic),
        BIND_METHOD(App, setSound),
        BIND_METHOD(App, playMusic),

        // Resources, storage and the device.
        method("loadResource", &App::loadResource, {{2, true}}),
        method("openURL", &App::openURL, {{1, "_blank"}, {3, "1"}}),
        BIND_METHOD(App, loadResourceWithVersion),
        BIND_METHOD(App, loadResourceWithOutCache),
        BIND_METHOD(App, loadLocalBitmap),
        BIND_METHOD(App, requestBitmap),
        BIND_METHOD(App, hasFile),
        BIND_METHOD(App, updateHasFile),
        BIND_METHOD(App, orignalHasFile),
        BIND_METHOD(App, replaceCurlowUrl),
        BIND_GETTER(App, textureLoader),
        BIND_GETTER(App, mainTextureLoader),
        BIND_GETTER(App, persenter),
        BIND_METHOD(App, saveToLocalCache),
        BIND_METHOD(App, getValueInLocalCache),
        BIND_GETTER(App, isIPAddress),
        BIND_METHOD(App, getPhoneMsg),
        BIND_METHOD(App, parloShare),
        BIND_METHOD(App, recordVexo),
        // TODO(mine): bind getMineAPI() and what it answers.

        // Shortcuts to the features.
        method("addActivityIconToOut", &App::addActivityIconToOut, {{4, true}}),
        method("addIconToLeftManuBar",
               [](App& app, Display icon, Any onTap, Any param, double weight) {
                 app.addIconToLeftManuBar(icon, withParam(onTap, param), weight);
               }),
        method("showShop", &App::showShop, {{1, true}}),
        method("showBag", &App::showBag, {{1, true}}),
        method("removeItemFromWarehouse", &App::removeItemFromWarehouse, {{3, -1}}),
        method("showFriendList", &App::showFriendList, {{1, "default"}}),
        method("getFriendsData", &loadFriends<&App::getFriendsData>),
        method("getFriendsStatus", &loadFriends<&App::getFriendsStatus>),
        method("actionByEvent", &App::actionByEvent, {{2, "1"}}),
        method("callActionByAId", &App::callActionByAId, {{1, "1"}}),
        BIND_METHOD(App, addActivityIconToMenu),
        BIND_METHOD(App, getActivityInMenu),
        BIND_METHOD(App, removeIconFromLeftMenuBar),
        BIND_METHOD(App, setUIToolsMenuButtonEnabled),
        BIND_METHOD(App, calloutApp),
        BIND_METHOD(App, setPersonViewVisible),
        BIND_METHOD(App, showCouponShop),
        BIND_METHOD(App, showWareHouse),
        BIND_METHOD(App, closeBag),
        BIND_METHOD(App, addItemToWarehouse),
        BIND_METHOD(App, updataWarehouse),
        BIND_METHOD(App, openRechargeLumoCashPlatform),
        BIND_METHOD(App, upgradeLand),
        BIND_METHOD(App, farmItemOpreate),
        BIND_METHOD(App, scarifyAndScrape),
        BIND_METHOD(App, lockMainLayer),
        BIND_METHOD(App, alignMainSceneAt),
        BIND_METHOD(App, doBad),
        BIND_METHOD(App, removeStatusInfo),
        BIND_METHOD(App, freezeMainScene),
        BIND_METHOD(App, unfreezeMainScene),
        BIND_METHOD(App, moveLand),
        BIND_METHOD(App, operate_speedMatrue),
        BIND_METHOD(App, resetSelected),
        BIND_METHOD(App, showHive),
        BIND_METHOD(App, updateFriendData),
        BIND_METHOD(App, nextPlayer),
        BIND_METHOD(App, lastPlayer),
        BIND_METHOD(App, getFriendNick),
        BIND_METHOD(App, showTopTip),
        BIND_METHOD(App, showLoginView),
        BIND_METHOD(App, showSkyWheel),
        BIND_METHOD(App, showActivityEnter),
        BIND_METHOD(App, actionRmoveEvent),

        // Without effect.
        property("healthyMode", &App::healthyMode, &App::setHealthyMode),
        BIND_GETTER(App, isSwitchingScene),
        BIND_METHOD(App, playSound),
        BIND_METHOD(App, showFloatTxtTip),
        BIND_METHOD(App, showAdnetAdView),
        BIND_METHOD(App, hideAdnetAdView),
    });

const Binding kFarmApplication(type<FarmApplication, App>("game.app.FarmApplication"),
                               {
                                   property("vipState", &FarmApplication::vipState, &FarmApplication::setVipState),
                                   BIND_METHOD(FarmApplication, getAndroidPushParam),
                                   BIND_METHOD(FarmApplication, showVIPHouse),
                                   method("vl", &FarmApplication::loginOut),
                               });

const Binding kLoginData(type<LoginData>("game.model.LoginData"), {
                                                                      readOnlyField("uin", &LoginData::uin),
                                                                      readOnlyField("nickName", &LoginData::nickName),
                                                                  });

const Binding kFarmVars(type<FarmVars>("game.app.FarmVars"), {
                                                                 BIND_FIELD(FarmVars, isReLogin),
                                                                 BIND_FIELD(FarmVars, isNewReigsterUser),
                                                                 BIND_FIELD(FarmVars, stageWidth),
                                                                 BIND_FIELD(FarmVars, stageHeight),
                                                                 BIND_FIELD(FarmVars, isNewApp),
                                                                 BIND_FIELD(FarmVars, isYsNewApp),
                                                                 BIND_FIELD(FarmVars, localVersion),
                                                                 BIND_FIELD(FarmVars, night),
                                                                 BIND_FIELD(FarmVars, gameSvrTime),
                                                                 BIND_FIELD(FarmVars, currentPalyerHaveChanged),
                                                                 BIND_FIELD(FarmVars, emberVars),
                                                                 BIND_FIELD(FarmVars, friendListPageIndex),
                                                                 BIND_FIELD(FarmVars, friendListSelectIndex),
                                                             });

const Binding kCommonEvent(type<Event>("game.app.CommonEvent"), {constructs<Event, Text, Value, bool>({{1, nullptr}})});

// ---- Requests and modules.

const Binding kRequestEvent(type<RequestEvent, Event>("game.control.http.RequestEvent"),
                            {
                                BIND_FIELD(RequestEvent, getParam),
                                BIND_FIELD(RequestEvent, postParam),
                                BIND_FIELD(RequestEvent, requestId),
                                BIND_FIELD(RequestEvent, responseTime),
                            });

const Binding kResultEvent(type<RequestResultEvent, RequestEvent>("game.control.http.RequestResultEvent"),
                           {
                               BIND_GETTER(RequestResultEvent, ecode),
                               BIND_METHOD(RequestResultEvent, errorText),
                           });

const Binding kErrorEvent(type<RequestErrorEvent, RequestEvent>("game.control.http.RequestErrorEvent"),
                          {
                              BIND_FIELD(RequestErrorEvent, errorType),
                              BIND_FIELD(RequestErrorEvent, errorContext),
                          });

const Binding kModule(type<IModule, EventDispatcher>("game.control.IModule"), {
                                                                                  BIND_GETTER(IModule, name),
                                                                                  BIND_GETTER(IModule, container),
                                                                                  BIND_GETTER(IModule, mouduleAPI),
                                                                              });

const Binding kModuleAPI(type<IFarmModuleAPI>("game.control.IFarmModuleAPI"), {BIND_GETTER(IFarmModuleAPI, app)});

const Binding kMainScene(type<IModuleMainScene>("game.app.api.IModuleMainScene"),
                         {
                             BIND_METHOD(IModuleMainScene, upgradeLand),
                             BIND_METHOD(IModuleMainScene, farmItemOpreate),
                             BIND_METHOD(IModuleMainScene, scarifyAndScrape),
                             BIND_METHOD(IModuleMainScene, operate_speedMatrue),
                             BIND_METHOD(IModuleMainScene, doBad),
                             BIND_METHOD(IModuleMainScene, showHive),
                             BIND_METHOD(IModuleMainScene, removeStatusInfo),
                             BIND_METHOD(IModuleMainScene, resetSelected),
                             BIND_METHOD(IModuleMainScene, alignMainSceneAt),
                             BIND_METHOD(IModuleMainScene, moveToPoint),
                             BIND_METHOD(IModuleMainScene, lockMainLayer),
                             BIND_METHOD(IModuleMainScene, freeze),
                             BIND_METHOD(IModuleMainScene, unfreeze),
                             BIND_METHOD(IModuleMainScene, getAllLands),
                             BIND_METHOD(IModuleMainScene, updateFarmlandAt),
                             BIND_METHOD(IModuleMainScene, canDoBad),
                         });

const Binding kTools(type<IModuleUITools>("game.app.api.IModuleUITools"),
                     {
                         BIND_METHOD(IModuleUITools, addIconToActivityMenu),
                         BIND_METHOD(IModuleUITools, getActivityInMenu),
                         BIND_METHOD(IModuleUITools, removeIconFromLeftMenuBar),
                         BIND_METHOD(IModuleUITools, setButtonMenuEnabled),
                         BIND_METHOD(IModuleUITools, calloutApp),
                         method("appendIconToLeftMenuBar",
                                [](IModuleUITools& tools, Display icon, Any onTap, Any param, double weight) {
                                  tools.appendIconToLeftMenuBar(icon, withParam(onTap, param), weight);
                                }),
                     });

const Binding kWarehouse(type<IWarehouseBagAPI>("game.app.api.IWarehouseBagAPI"),
                         {
                             BIND_METHOD(IWarehouseBagAPI, openView),
                             BIND_METHOD(IWarehouseBagAPI, closeBag),
                             BIND_METHOD(IWarehouseBagAPI, resetWarhouseBag),
                             method("openBag", &IWarehouseBagAPI::openBag, {{1, true}}),
                             method("addWarehouseItem", &IWarehouseBagAPI::addWarehouseItem, {{3, -1}}),
                         });

const Binding kActivities(type<IConfigurableActivityAPI>("game.app.api.IConfigurableActivityAPI"),
                          {
                              BIND_METHOD(IConfigurableActivityAPI, showActivityEnter),
                              BIND_METHOD(IConfigurableActivityAPI, removeEvent),
                              method("executeFun", &IConfigurableActivityAPI::executeFun, {{1, "1"}}),
                              method("listenEvent", &IConfigurableActivityAPI::listenEvent, {{2, "1"}}),
                          });

const Binding kLogin(type<ILoginAPI>("game.app.api.ILoginAPI"), {
                                                                    BIND_METHOD(ILoginAPI, reLoginApp),
                                                                    BIND_METHOD(ILoginAPI, showTopTips),
                                                                    BIND_METHOD(ILoginAPI, showLoginView),
                                                                });

const Binding kShop(type<INewShopAPI>("game.app.api.INewShopAPI"),
                    {method("openView", &INewShopAPI::openView, {{1, true}})});
const Binding kCouponShop(type<ICouponShopAPI>("game.app.api.ICouponShopAPI"), {BIND_METHOD(ICouponShopAPI, openView)});
const Binding kFriendList(type<IModuleFriendListAPI>("game.app.api.IModuleFriendListAPI"),
                          {method("showFriendList", &IModuleFriendListAPI::showFriendList, {{1, "default"}})});
const Binding kPersonInfo(type<IPersonInfoModuleAPI>("game.app.api.IPersonInfoModuleAPI"),
                          {BIND_METHOD(IPersonInfoModuleAPI, setPersonViewVisible)});
const Binding kSkywheel(type<ISkywheelAPI>("game.app.api.ISkywheelAPI"), {BIND_METHOD(ISkywheelAPI, show)});

// ---- Constants. Scripts spell out the names of events, sounds and modules.

const Binding kConsts(statics("game.app.Consts"), {
                                                      BIND_CONSTANT(Consts, APP_ID),
                                                      BIND_CONSTANT(Consts, LAND_NUM),
                                                      BIND_VARIABLE(Consts, VERSION),
                                                      BIND_VARIABLE(Consts, BUILD_NO),
                                                      BIND_VARIABLE(Consts, FRAME_RATE),
                                                      BIND_VARIABLE(Consts, TEXTURE_LEVEL),
                                                      BIND_VARIABLE(Consts, NATIVE_SCREEN_SCALE),
                                                      BIND_VARIABLE(Consts, GLINT_SCREEN_SCALE),
                                                      BIND_VARIABLE(Consts, GLINT_SCREEN_SCALE_V),
                                                      BIND_VARIABLE(Consts, WIDE_SCREEN),
                                                      BIND_VARIABLE(Consts, DEBUG_SERVER),
                                                      BIND_VARIABLE(Consts, NET_IS_OK),
                                                      BIND_VARIABLE(Consts, IS_WIFI),
                                                      BIND_VARIABLE(Consts, FISH_MAX_SIZE),
                                                      BIND_VARIABLE(Consts, serviceTime),
                                                  });

}  // namespace
}  // namespace tillora::reflect
