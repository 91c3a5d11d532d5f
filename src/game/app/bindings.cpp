// The application object as scripts and activities call it, the modules' APIs and the game's constants. Of the login,
// they get the account number and the nickname: never the cookie, the token or what is derived from them.
#include "game/app/Consts.h"
#include "game/app/ConstsEvent.h"
#include "game/app/FarmApplication.h"
#include "game/app/FarmVars.h"
#include "game/app/GlobalModel.h"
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
#include "game/control/http/IServerServices.h"
#include "game/mobile/DeviceInfo.h"
#include "game/model/LoginData.h"
#include "game/model/PlayerData.h"
#include "game/model/StartupData.h"
#include "game/modules/mainscene/farmland/FarmLand.h"
#include "game/modules/mainscene/mine/MineAPI.h"
#include "game/modules/mainscene/pool/PoolFish.h"
#include "game/services/resource/Resource.h"
#include "game/services/resource/ResourceLoader.h"
#include "game/services/texture/FarmTextureLoader.h"
#include "runtime/core/Text.h"
#include "runtime/device/RemoteNotifier.h"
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
  // A missing function has to become an empty Callback rather than a lambda that wraps nothing.
  // Otherwise the receiver would hold a callback that looks set, and the attempt to call a none
  // value would come only later, when the dialog or window fires it.
  if (function.isNone()) return nullptr;
  // Function and parameter are captured by copy, because both came in as references to the
  // script's arguments and the callback may run long after that call has returned. A none
  // parameter gives an empty argument list: withParam(f, 7) later calls f(7), while withParam(f,
  // none) calls f(). A script therefore cannot use the parameter to hand its function an explicit
  // none; the function simply gets no argument.
  return [function, param] { function.call(param.isNone() ? Value::List() : Value::List{param}); };
}

// One wrapper serves both the application and the server services, since each has a `request` that
// takes its options as a struct while scripts pass them by position. The packager and the parser
// are accepted and ignored, but their places must stay: counting from 0 after the sender, they are
// arguments 5 and 6, and without them the timeout at 7 and the loading flag at 8 would shift and
// be read from the wrong values.
template <class Sender>
void request(Sender& sender, int id, Any get, Any post, ResultCallback onComplete, ErrorCallback onError,
             Any /*packager*/, Any /*parser*/, std::optional<int> timeout, bool showLoading) {
  // The timeout stays optional all the way through, so that the sender can tell "none given" from
  // a number, zero included. Filling in a number here would take that distinction away. Nothing is
  // returned to the script; the outcome reaches it through the two callbacks.
  sender.request(id, get, post, onComplete, onError, {.timeout = timeout, .isShowLoading = showLoading});
}

// Flattens the seven script arguments into the five that the application's dialog takes: each
// button's function and the parameter beside it become one callback. The order is what scripts
// rely on, with `single` between the OK pair and the cancel pair, so moving a parameter here would
// change the meaning of existing calls without any error from the C++ side.
void showDialog(App& app, Text msg, Any onOk, Any okParam, bool single, Any onCancel, Any cancelParam, Text tip) {
  // The two buttons are bound independently: showDialog("Sell?", f, 3, false, none, none, "")
  // hands over a callback that calls f(3) for OK and an empty one for cancel. Whoever works on the
  // dialog must therefore expect either callback to be empty.
  app.showDialog(msg, withParam(onOk, okParam), single, withParam(onCancel, cancelParam), tip);
}

// The script's `param` belongs to `onShown` alone, although it stands three places after it,
// behind the modal click handler and the sound flag. `onModalClick` is an ordinary Callback<> and
// gets no argument. In the registration, default number 4 counts from 0 after the application
// object: view 0, modal 1, onShown 2, onModalClick 3, playSound 4. Inserting a parameter before
// the flag means changing that index too.
void popUpWin(App& app, Display view, const ModalFactory& modal, Any onShown, Callback<> onModalClick, bool playSound,
              Any param, double x, double y) {
  // The application's method has no place for a separate parameter, so it is folded into the shown
  // callback here, and x and y move up by one. With no `onShown`, the parameter is dropped along
  // with it, since withParam then yields an empty callback.
  app.popUpWin(view, modal, withParam(onShown, param), onModalClick, playSound, x, y);
}

// Takes the same eight arguments as popUpWin, so that a script can switch between the two without
// rearranging its call, but three of them have no effect here: the shown callback, the sound flag
// and the parameter. A script must not wait for `onShown` after this call. As the sound flag is
// not used, the registration gives it no default.
void popUpWinAt(App& app, Display view, const ModalFactory& modal, Any /*onShown*/, Callback<> onModalClick,
                bool /*playSound*/, Any /*param*/, double x, double y) {
  // Only the view, the modal factory, the click handler and the position go on. The click handler
  // needs no withParam, because scripts give no parameter for it.
  app.popUpWinAt(view, modal, onModalClick, x, y);
}

// `dispose` is accepted and ignored, so passing true or false makes no difference to what the
// application is told. It still has to keep its place: playSound is argument 3, counted from 0
// after the application, and that is the index its default of true is registered under. The
// parameter for `onGone` comes last, after the flag.
void removePopUpWin(App& app, Display view, Any onGone, bool /*dispose*/, bool playSound, Any param) {
  // `onGone` and its parameter are joined as in the other window calls: removePopUpWin(view, f,
  // false, true, 5) arranges for f(5), and without a function the application gets an empty
  // callback and only the view and the sound flag matter.
  app.removePopUpWin(view, withParam(onGone, param), playSound);
}

// The loader is a template argument, a pointer to a member of the application, so one body serves
// both getFriendsData and getFriendsStatus and each instance is a plain function that can be
// registered. The answer arrives as a pointer to the friends, which may be null; scripts then get
// a null value, so they must test for it before they walk the list. Otherwise the list is
// converted to a script value while the pointer is at hand, and the script never sees the pointer
// itself. The callback is captured by copy because the answer may come after this call has
// returned.
template <void (App::*kLoad)(FriendsCallback)>
void loadFriends(App& app, Callback<Any> callback) {
  (app.*kLoad)([callback](const auto* friends) { notify(callback, friends ? toValue(*friends) : nullptr); });
}

// A script in the cache counts as downloaded, so neither a script nor a whole store may be put there by hand.
bool appendBytesToVFS(App& app, Text name, Text bytes) {
  // The name is tested before the application is called, so nothing is written for a script's
  // name. The refusal returns false, as does a false result from the application, and the caller
  // cannot tell the two apart. C++ code that calls the application directly does not pass through
  // this test; it applies to calls from scripts.
  return !ResourceType::isScript(name) && app.appendBytesToVFS(name, bytes);
}

// Here the test looks for the store's extension rather than for a script's name, and it looks
// anywhere in the name, not only at the end: "main.vfs" is refused, and so is "main.vfs.tmp",
// while "icon.png" goes on to the application.
bool saveVersionResource(App& app, Text name, Text bytes) {
  // The order of the two operands matters: with && the application is called only when the name
  // has passed. Swapping them would save the bytes first and refuse afterwards. As above, a
  // refused name and a save that returned false look the same to the script.
  return !contains(name, ".vfs") && app.saveVersionResource(name, bytes);
}

// Not bound: startup(), which would build the running application again; registerModule(), since no script can be a
// module; and the setter of loginInfo.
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
        BIND_GETTER(App, tokenId),
        BIND_GETTER(App, remoteNotifier),
        BIND_GETTER(App, isSupportRemoteNotifiction),
        BIND_METHOD(App, login),
        BIND_METHOD(App, loginOut),
        BIND_METHOD(App, exitGame),

        BIND_METHOD(App, loadModule),
        BIND_METHOD(App, unloadModule),
        BIND_METHOD(App, getModule),
        BIND_METHOD(App, getModuleAPI),
        property("mainloop", nullptr, &App::setMainloop),
        method("request", &request<App>),
        BIND_GETTER(App, serverService),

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
                 // Bound through a lambda because the application takes one ready callback, while
                 // scripts give the function and its argument as two values. There is a function
                 // for confirming only and none for declining, so a script learns nothing from
                 // this call when the player says no.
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
        method("appendBytesToVFS", &appendBytesToVFS),
        method("saveVersionResource", &saveVersionResource),
        BIND_METHOD(App, hasFile),
        BIND_METHOD(App, updateHasFile),
        BIND_METHOD(App, orignalHasFile),
        BIND_METHOD(App, replaceCurlowUrl),
        BIND_GETTER(App, rsLoader),
        BIND_GETTER(App, textureLoader),
        BIND_GETTER(App, mainTextureLoader),
        BIND_GETTER(App, persenter),
        BIND_METHOD(App, saveToLocalCache),
        BIND_METHOD(App, getValueInLocalCache),
        BIND_GETTER(App, isIPAddress),
        BIND_METHOD(App, getPhoneMsg),
        BIND_METHOD(App, parloShare),
        BIND_METHOD(App, recordVexo),
        BIND_GETTER(App, getMineAPI),

        // Shortcuts to the features.
        method("addActivityIconToOut", &App::addActivityIconToOut, {{4, true}}),
        method("addIconToLeftManuBar",
               [](App& app, Display icon, Any onTap, Any param, double weight) {
                 // The script passes four values and the application takes three: (icon, f, 9,
                 // 2.5) becomes the icon, a callback that calls f(9), and the weight 2.5. The
                 // parameter stands before the weight, so a script with no parameter must still
                 // pass none in its place, or its weight would be taken for the parameter.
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

// Adds what the concrete application has beyond the interface; naming App as the base makes the
// members bound above available on this type as well, so they are not listed twice. `vl` is a
// second script name for loginOut, which the interface also binds under its own name, so a change
// to loginOut shows through both. The constant is not used again: constructing it is what makes
// the type known, as with the other bindings here.
const Binding kFarmApplication(type<FarmApplication, App>("game.app.FarmApplication"),
                               {
                                   property("vipState", &FarmApplication::vipState, &FarmApplication::setVipState),
                                   BIND_METHOD(FarmApplication, getAndroidPushParam),
                                   BIND_METHOD(FarmApplication, getFrameRateByDevice),
                                   BIND_METHOD(FarmApplication, createStatusLog),
                                   BIND_METHOD(FarmApplication, showVIPHouse),
                                   method("vl", &FarmApplication::loginOut),
                               });

// This list decides what scripts can see of the login. A field added to LoginData in C++ stays out
// of their reach until it is named here, so adding a line is a decision about disclosure and not
// mere bookkeeping. Both entries are read-only: scripts can show the account number and the
// nickname but cannot change which account the game believes it is using.
const Binding kLoginData(type<LoginData>("game.model.LoginData"), {
                                                                      readOnlyField("uin", &LoginData::uin),
                                                                      readOnlyField("nickName", &LoginData::nickName),
                                                                  });

// Two kinds of members are mixed here. The four URLs go through a getter and a setter, so an
// assignment from a script runs the setter's code; binding one of them as a plain field would
// bypass it. The others are bound as bare fields, which means that a script's assignment lands
// directly in the object and no C++ code is told about it. Code that depends on one of those
// values must read it when needed rather than expect a notification.
const Binding kFarmVars(
    type<FarmVars>("game.app.FarmVars"),
    {
        property("dataZH_URL", &FarmVars::dataZH_URL, &FarmVars::setDataZH_URL),
        property("addon_URL", &FarmVars::addon_URL, &FarmVars::setAddon_URL),
        property("activity_info_m_URL", &FarmVars::activity_info_m_URL, &FarmVars::setActivity_info_m_URL),
        property("cooperativeInfo_URL", &FarmVars::cooperativeInfo_URL, &FarmVars::setCooperativeInfo_URL),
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

// Its stores are written through the application only.
const Binding kResourceLoader(type<ResourceLoader, IWork>("game.services.resource.ResourceLoader"),
                              {
                                  BIND_GETTER(ResourceLoader, complete),
                                  method("loadResource", &ResourceLoader::loadResource, {{2, true}}),
                                  BIND_METHOD(ResourceLoader, loadResouceWithOutCache),
                                  BIND_METHOD(ResourceLoader, loadVersionResource),
                                  BIND_METHOD(ResourceLoader, requestBitmap),
                                  BIND_METHOD(ResourceLoader, loadLocalBitmap),
                                  BIND_METHOD(ResourceLoader, hasFile),
                                  BIND_METHOD(ResourceLoader, updateHasFile),
                                  BIND_METHOD(ResourceLoader, orignalHasFile),
                              });

// Scripts get this object from the application's `remoteNotifier`; no constructor is bound here.
// Its base is EventDispatcher, so listening is inherited from there, and only what the notifier
// adds is listed: two constants and the method to subscribe.
const Binding kRemoteNotifier(type<RemoteNotifier, EventDispatcher>("runtime.device.RemoteNotifier"),
                              {
                                  BIND_CONSTANT(RemoteNotifier, TOKEN),
                                  BIND_CONSTANT(RemoteNotifier, NOTIFICATION),
                                  BIND_METHOD(RemoteNotifier, subscribe),
                              });

// The script name stands for the plain Event class: there is no C++ class of that name, and no
// members are added. What this entry contributes is a constructor, so that scripts can create
// events of their own to dispatch. Its arguments are the type, a value to carry and a flag. Only
// number 1, counted from 0, has a default here, so an event made with just a type carries null,
// and a listener must allow for that.
const Binding kCommonEvent(type<Event>("game.app.CommonEvent"), {constructs<Event, Text, Value, bool>({{1, nullptr}})});

// ---- Requests and modules.

const Binding kServerServices(type<IServerServices>("game.control.http.IServerServices"),
                              {
                                  method("request", &request<IServerServices>),
                                  BIND_METHOD(IServerServices, getRequestURL),
                              });

// Base of the result and the error event below, which is why what the two have in common is bound
// here once: a handler for either can read `requestId` to learn which request it belongs to, or
// the get and post parameters that were sent. A member added here shows up on both of them. The
// base Event in turn supplies what every event has.
const Binding kRequestEvent(type<RequestEvent, Event>("game.control.http.RequestEvent"),
                            {
                                BIND_FIELD(RequestEvent, getParam),
                                BIND_FIELD(RequestEvent, postParam),
                                BIND_FIELD(RequestEvent, requestId),
                                BIND_FIELD(RequestEvent, bytesLoaded),
                                BIND_FIELD(RequestEvent, bytesTotal),
                                BIND_FIELD(RequestEvent, responseTime),
                            });

// What an answered request adds to the common fields. Both members go through functions of the
// class instead of bare fields, so scripts read the code and its text as the class reports them
// and cannot assign a different code to an event that other listeners may still receive.
const Binding kResultEvent(type<RequestResultEvent, RequestEvent>("game.control.http.RequestResultEvent"),
                           {
                               BIND_GETTER(RequestResultEvent, ecode),
                               BIND_METHOD(RequestResultEvent, errorText),
                           });

// What a failed request adds. It is a sibling of the result event and not derived from it, so a
// handler for errors has no `ecode` or `errorText` to ask for; it must use the type and the
// context given here. Code that handles both kinds can rely only on the members of RequestEvent.
const Binding kErrorEvent(type<RequestErrorEvent, RequestEvent>("game.control.http.RequestErrorEvent"),
                          {
                              BIND_FIELD(RequestErrorEvent, errorType),
                              BIND_FIELD(RequestErrorEvent, errorContext),
                          });

// Scripts can look at a module but not drive it from here: all three members are getters, and
// loading and unloading go through the application's loadModule and unloadModule. As a module is
// also an EventDispatcher, scripts can listen to it. `mouduleAPI` is spelled as scripts use it, so
// correcting the spelling would break them.
const Binding kModule(type<IModule, EventDispatcher>("game.control.IModule"), {
                                                                                  BIND_GETTER(IModule, name),
                                                                                  BIND_GETTER(IModule, container),
                                                                                  BIND_GETTER(IModule, mouduleAPI),
                                                                              });

// The common root of what modules offer. The APIs of the HUD, the shop, the player panel, the
// wheel and the warehouse derive from it virtually, so a class that implements two of them still
// has a single IFarmModuleAPI part, and `app` on it is unambiguous. The bindings of the single
// APIs below list their own methods and do not repeat this getter.
const Binding kModuleAPI(type<IFarmModuleAPI>("game.control.IFarmModuleAPI"), {BIND_GETTER(IFarmModuleAPI, app)});

// Many of these methods can also be called on the application, partly under other names: `freeze`
// and `unfreeze` here, freezeMainScene and unfreezeMainScene there. getAllLands, updateFarmlandAt,
// canDoBad and moveToPoint are bound only here, so a script that needs them must first get hold of
// the module's API. When a method changes its parameters, check both lists, since scripts may use
// either way.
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

// Only part of the interface is offered: leftColumnRight, showNotice, setDoBadButtonShowStatus and
// updateActivityMenuNewStatus are not bound, so they can be changed without regard to calls
// through this type. addIconToActivityMenu is bound directly, so its click function gets no
// argument, whereas appendIconToLeftMenuBar goes through a lambda because scripts give it a
// parameter for the tap function.
const Binding kTools(type<IModuleUITools>("game.app.api.IModuleUITools"),
                     {
                         BIND_METHOD(IModuleUITools, addIconToActivityMenu),
                         BIND_METHOD(IModuleUITools, getActivityInMenu),
                         BIND_METHOD(IModuleUITools, removeIconFromLeftMenuBar),
                         BIND_METHOD(IModuleUITools, setButtonMenuEnabled),
                         BIND_METHOD(IModuleUITools, calloutApp),
                         method("appendIconToLeftMenuBar",
                                [](IModuleUITools& tools, Display icon, Any onTap, Any param, double weight) {
                                  // Does for the HUD's own API what addIconToLeftManuBar does for
                                  // the application, with the same four script arguments in the
                                  // same order: (icon, f, 4, 1.5) registers a callback that calls
                                  // f(4), with weight 1.5. The icon is also the handle for taking
                                  // it away again, so a script has to keep it if it wants to call
                                  // removeIconFromLeftMenuBar later.
                                  tools.appendIconToLeftMenuBar(icon, withParam(onTap, param), weight);
                                }),
                     });

// The defaults count from 0 after the object. openBag(plot) thus opens the bag with `autoSelect`
// true, and addWarehouseItem(type, 12, -3) takes away three of item 12 with a `subType` of -1,
// that is, none. These defaults exist for scripts only, as the C++ interface declares none, so C++
// callers pass every value. They match those of showBag and removeItemFromWarehouse on the
// application, and should be kept in step with them. bagShowFlag is not bound.
const Binding kWarehouse(type<IWarehouseBagAPI>("game.app.api.IWarehouseBagAPI"),
                         {
                             BIND_METHOD(IWarehouseBagAPI, openView),
                             BIND_METHOD(IWarehouseBagAPI, closeBag),
                             BIND_METHOD(IWarehouseBagAPI, resetWarhouseBag),
                             method("openBag", &IWarehouseBagAPI::openBag, {{1, true}}),
                             method("addWarehouseItem", &IWarehouseBagAPI::addWarehouseItem, {{3, -1}}),
                         });

// The last argument of executeFun and of listenEvent may be left out and is then the text "1", not
// the number 1. The application's callActionByAId and actionByEvent are registered with the same
// default at the same positions, 1 and 2, so a script gets the same value whichever object it
// calls. Changing one default alone would make the two ways behave differently.
const Binding kActivities(type<IConfigurableActivityAPI>("game.app.api.IConfigurableActivityAPI"),
                          {
                              BIND_METHOD(IConfigurableActivityAPI, showActivityEnter),
                              BIND_METHOD(IConfigurableActivityAPI, removeEvent),
                              method("executeFun", &IConfigurableActivityAPI::executeFun, {{1, "1"}}),
                              method("listenEvent", &IConfigurableActivityAPI::listenEvent, {{2, "1"}}),
                          });

// Three actions and no getter: scripts can ask for the login view, a tip or a new login, but this
// API gives them nothing to read about the login itself. What they may know of the account comes
// from LoginData above.
const Binding kLogin(type<ILoginAPI>("game.app.api.ILoginAPI"), {
                                                                    BIND_METHOD(ILoginAPI, reLoginApp),
                                                                    BIND_METHOD(ILoginAPI, showTopTips),
                                                                    BIND_METHOD(ILoginAPI, showLoginView),
                                                                });

// `type` has no default here, so a script states which page it wants and may leave out only the
// flag, which is then true. It is a text even where it looks like a number: openView("") leads to
// the entry page, openView("-1") to the star-diamond page and openView("2") to tab 2. The
// application's showShop has the same default for its second argument.
const Binding kShop(type<INewShopAPI>("game.app.api.INewShopAPI"),
                    {method("openView", &INewShopAPI::openView, {{1, true}})});
// Unlike the shop's openView just above, this one is registered without defaults, so the two
// methods of the same name are not interchangeable in scripts.
const Binding kCouponShop(type<ICouponShopAPI>("game.app.api.ICouponShopAPI"), {BIND_METHOD(ICouponShopAPI, openView)});
// The second argument falls back to the text "default", the same value the application's
// showFriendList uses. As the text is passed on like any other, the friend list cannot tell a
// script that left it out from one that wrote "default" itself.
const Binding kFriendList(type<IModuleFriendListAPI>("game.app.api.IModuleFriendListAPI"),
                          {method("showFriendList", &IModuleFriendListAPI::showFriendList, {{1, "default"}})});
// The only thing scripts can do with the player panel through its API is show or hide it. The
// application binds a method of the same name, so hiding the panel may come from either place.
const Binding kPersonInfo(type<IPersonInfoModuleAPI>("game.app.api.IPersonInfoModuleAPI"),
                          {BIND_METHOD(IPersonInfoModuleAPI, setPersonViewVisible)});
// Since starting the module already shows the wheel and `show` does nothing while it is showing, a
// script may load the module and then call `show` without checking first. The call matters once
// the wheel has been closed while its module is still loaded.
const Binding kSkywheel(type<ISkywheelAPI>("game.app.api.ISkywheelAPI"), {BIND_METHOD(ISkywheelAPI, show)});

// ---- Constants.

const Binding kConsts(statics("game.app.Consts"), {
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
                                                      BIND_VARIABLE(Consts, COPYRIGHT_VERSION),
                                                      BIND_CONSTANT(Consts, APP_ID),
                                                      BIND_CONSTANT(Consts, VFS_VERSION),
                                                      BIND_CONSTANT(Consts, LAND_NUM),
                                                      BIND_CONSTANT(Consts, FISH_MAX_LEVEL),
                                                      BIND_CONSTANT(Consts, FIRST_YOUJI_TOOL_ID),
                                                      BIND_CONSTANT(Consts, SO_CLIENT_VERSION),
                                                      BIND_CONSTANT(Consts, SO_REPORT_SCREEN_SCALE),
                                                      BIND_CONSTANT(Consts, MUSIC_LOGIN),
                                                      BIND_CONSTANT(Consts, MUSIC_MAIN),
                                                      BIND_CONSTANT(Consts, MUSIC_MAIN_NIGHT),
                                                      BIND_CONSTANT(Consts, MUSIC_SKY),
                                                      BIND_CONSTANT(Consts, MUSIC_SEA),
                                                      BIND_CONSTANT(Consts, MUSIC_MV),
                                                      BIND_CONSTANT(Consts, SOUND_PLANT),
                                                      BIND_CONSTANT(Consts, SOUND_DIG),
                                                      BIND_CONSTANT(Consts, SOUND_CLEAR_WEED),
                                                      BIND_CONSTANT(Consts, SOUND_WATER),
                                                      BIND_CONSTANT(Consts, SOUND_CLEAR_PEST),
                                                      BIND_CONSTANT(Consts, SOUND_DOBAD),
                                                      BIND_CONSTANT(Consts, SOUND_DIG_FISH),
                                                      BIND_CONSTANT(Consts, SOUND_GET_FISH),
                                                      BIND_CONSTANT(Consts, SOUND_PUT_FISH),
                                                      BIND_CONSTANT(Consts, SOUND_FEED_FISH),
                                                      BIND_CONSTANT(Consts, SOUND_FERT),
                                                      BIND_CONSTANT(Consts, SOUND_HARVEST),
                                                      BIND_CONSTANT(Consts, SOUND_GOT_MONEY),
                                                      BIND_CONSTANT(Consts, SOUND_GOT_EXP),
                                                      BIND_CONSTANT(Consts, SOUND_LOCK),
                                                      BIND_CONSTANT(Consts, SOUND_BRID_1),
                                                      BIND_CONSTANT(Consts, SOUND_BRID_2),
                                                      BIND_CONSTANT(Consts, SOUND_BRID_3),
                                                      BIND_CONSTANT(Consts, SOUND_OPEN_MENU),
                                                      BIND_CONSTANT(Consts, SOUND_SWITCH_MENU),
                                                      BIND_CONSTANT(Consts, SOUND_CLICK),
                                                      BIND_CONSTANT(Consts, SOUND_ENTER_GAME),
                                                      BIND_CONSTANT(Consts, SOUND_UPGRADE),
                                                      BIND_CONSTANT(Consts, SOUND_GOTO_HOME),
                                                      BIND_CONSTANT(Consts, SOUND_DOG_EVENT),
                                                      BIND_CONSTANT(Consts, SOUND_SELECTED_LAND),
                                                      BIND_CONSTANT(Consts, SOUND_NOT_DO),
                                                      BIND_CONSTANT(Consts, SOUND_RED_EVENT),
                                                      BIND_CONSTANT(Consts, SOUND_SELECTED_FISH),
                                                      BIND_CONSTANT(Consts, SOUND_BUSINESS),
                                                      BIND_CONSTANT(Consts, SOUND_INTOR_FINISH),
                                                      BIND_CONSTANT(Consts, MODULE_INITIALZE),
                                                      BIND_CONSTANT(Consts, MODULE_LOGIN),
                                                      BIND_CONSTANT(Consts, MODULE_MAIN_SCENE),
                                                      BIND_CONSTANT(Consts, MODULE_PERSONINFO),
                                                      BIND_CONSTANT(Consts, MODULE_UITOOLS),
                                                      BIND_CONSTANT(Consts, MODULE_FRIENDSLIST),
                                                      BIND_CONSTANT(Consts, MODULE_SHOP),
                                                      BIND_CONSTANT(Consts, MODULE_COUPON_SHOP),
                                                      BIND_CONSTANT(Consts, MODULE_WAREHOURSE),
                                                      BIND_CONSTANT(Consts, MODULE_WNDMAIN),
                                                      BIND_CONSTANT(Consts, MODULE_CONFIGURABLE_ACTIVITY),
                                                      BIND_CONSTANT(Consts, MODULE_ACTIVITY),
                                                      BIND_CONSTANT(Consts, MODULE_SKYWHEEL),
                                                      BIND_CONSTANT(Consts, ITEM_TYPE_SEED),
                                                      BIND_CONSTANT(Consts, ITEM_TYPE_DECORATE),
                                                      BIND_CONSTANT(Consts, ITEM_TYPE_TOOL),
                                                      BIND_CONSTANT(Consts, ITEM_TYPE_DOGFOOD),
                                                      BIND_CONSTANT(Consts, ITEM_TYPE_MONEY),
                                                      BIND_CONSTANT(Consts, ITEM_TYPE_EXP),
                                                      BIND_CONSTANT(Consts, ITEM_TYPE_EXP_ALTER),
                                                      BIND_CONSTANT(Consts, ITEM_TYPE_WEAPON),
                                                      BIND_CONSTANT(Consts, ITEM_TYPE_CARD),
                                                      BIND_CONSTANT(Consts, ITEM_TYPE_FISH),
                                                      BIND_CONSTANT(Consts, ITEM_TYPE_FISHFEED),
                                                      BIND_CONSTANT(Consts, ITEM_TYPE_VIRTUAL),
                                                      BIND_CONSTANT(Consts, ITEM_TYPE_COUPON),
                                                      BIND_CONSTANT(Consts, ITEM_TYPE_CASH),
                                                      BIND_CONSTANT(Consts, ITEM_TYPE_ROMOTE),
                                                      BIND_CONSTANT(Consts, ITEM_TYPE_GEM),
                                                      BIND_CONSTANT(Consts, ITEM_TYPE_SEAFISH),
                                                      BIND_CONSTANT(Consts, ITEM_TYPE_ZHENZHU),
                                                      BIND_CONSTANT(Consts, ITEM_TYPE_SEA_ITEM),
                                                      BIND_CONSTANT(Consts, ITEM_TYPE_MINE_ITEM),
                                                      BIND_CONSTANT(Consts, ITEM_TYPE_SEA_HP_ID),
                                                      BIND_CONSTANT(Consts, ITEM_TYPE_SEA_SHELL_ID),
                                                      BIND_CONSTANT(Consts, WAREHUSE_CROP_PRODUCT),
                                                      BIND_CONSTANT(Consts, WAREHUSE_COUPON_CROP_PRODUCT),
                                                      BIND_CONSTANT(Consts, WAREHUSE_CROP_SEED),
                                                      BIND_CONSTANT(Consts, WAREHUSE_COUPON_CROP_SEED),
                                                      BIND_CONSTANT(Consts, WAREHUSE_FISH_PRODUCT),
                                                      BIND_CONSTANT(Consts, WAREHUSE_COUPON_FISH_PRODUCT),
                                                      BIND_CONSTANT(Consts, WAREHUSE_FISH_SEED),
                                                      BIND_CONSTANT(Consts, WAREHUSE_COUPON_FISH_SEED),
                                                      BIND_CONSTANT(Consts, WAREHUSE_TOOLS),
                                                      BIND_CONSTANT(Consts, MAIN_ALIGN_TOP),
                                                      BIND_CONSTANT(Consts, MAIN_ALIGN_BUTTOM),
                                                      BIND_CONSTANT(Consts, MAIN_ALIGN_LEFT),
                                                      BIND_CONSTANT(Consts, MAIN_ALIGN_RIGHT),
                                                      BIND_CONSTANT(Consts, MAIN_ALIGN_RIGHT_EX),
                                                      BIND_CONSTANT(Consts, MAIN_ALIGN_FISHPOOL),
                                                      BIND_CONSTANT(Consts, TEXTURE_MAIN),
                                                      BIND_CONSTANT(Consts, EVENT_LOGINING),
                                                      BIND_CONSTANT(Consts, LOGIN_PROGRESS),
                                                      BIND_CONSTANT(Consts, LOGIN_MESSAGE),
                                                      BIND_CONSTANT(Consts, LOGIN_FAIL),
                                                      BIND_CONSTANT(Consts, GET_CONFIG),
                                                      BIND_CONSTANT(Consts, EVENT_CONFIG_LOADED),
                                                      BIND_CONSTANT(Consts, EVENT_GET_STARTUPDATA),
                                                      BIND_CONSTANT(Consts, LOADING_COMPLETE),
                                                      BIND_CONSTANT(Consts, REMOVE_GRIL_LOADING),
                                                      BIND_CONSTANT(Consts, LOGIN_INIT_COMPLETE),
                                                      BIND_CONSTANT(Consts, INTRO_INIT_COMPLETE),
                                                      BIND_CONSTANT(Consts, EVENT_INTRO_PLAYED),
                                                      BIND_CONSTANT(Consts, ENTER_CARTOON_PLAYED),
                                                      BIND_CONSTANT(Consts, CLOSE_SKY_WHEEL),
                                                      BIND_CONSTANT(Consts, EVENT_LOGIN_OVERTIME),
                                                      BIND_CONSTANT(Consts, EVENT_LOGOUT),
                                                      BIND_CONSTANT(Consts, EVENT_UNLOAD_MODULE),
                                                      BIND_CONSTANT(Consts, EVENT_LOGIN_LISTEN),
                                                      BIND_CONSTANT(Consts, SKEY_FAIL),
                                                      BIND_CONSTANT(Consts, EVENT_EXIT_INKIT),
                                                      BIND_CONSTANT(Consts, EVENT_CHANGE_HOSTPLAYER),
                                                      BIND_CONSTANT(Consts, EVENT_CHANGE_CURRENTPLAYER),
                                                      BIND_CONSTANT(Consts, EVENT_GOTO_FRIENDHOME),
                                                      BIND_CONSTANT(Consts, EVENT_CHANGE_OP_STATUS),
                                                      BIND_CONSTANT(Consts, EVENT_BACKGROUND_COMPLETE),
                                                      BIND_CONSTANT(Consts, TOUCH_GLINT_SCENE),
                                                      BIND_CONSTANT(Consts, EVENT_UPDATE_ACT),
                                                      BIND_CONSTANT(Consts, EVENT_CONFIGURABLE_ACTIVITY_CUSTOM_SIGNAL),
                                                      BIND_CONSTANT(Consts, EVENT_GAMEDATA_RELOADED),
                                                      BIND_CONSTANT(Consts, EVENT_HOST_LEVELUP),
                                                      BIND_CONSTANT(Consts, EVENT_OPREATE_COMPLETE),
                                                      BIND_CONSTANT(Consts, EVENT_OPREATE_ERROR),
                                                      BIND_CONSTANT(Consts, EVENT_LAND_CHENGED),
                                                      BIND_CONSTANT(Consts, EVENT_OPEN_BAG),
                                                      BIND_CONSTANT(Consts, EVENT_CLOSE_BAG),
                                                      BIND_CONSTANT(Consts, EVENT_CLOSE_WAREHOUSEBAG),
                                                      BIND_CONSTANT(Consts, EVENT_BAG_CLICK_MATURE),
                                                      BIND_CONSTANT(Consts, EVENT_BAG_CLICK_OTHER),
                                                      BIND_CONSTANT(Consts, EVENT_BAG_CLICK_CLEAR),
                                                      BIND_CONSTANT(Consts, EVENT_UPDATE_HIVE),
                                                      BIND_CONSTANT(Consts, EVENT_UPDATE_HIVE_SCENE),
                                                      BIND_CONSTANT(Consts, EVENT_HEALTHMODE_TIMEOUT),
                                                      BIND_CONSTANT(Consts, EVENT_CLOSE_SHOP),
                                                      BIND_CONSTANT(Consts, EVENT_CLOSE_COUPON_SHOP),
                                                      BIND_CONSTANT(Consts, EVENT_PAY_CASH_SUCCEED),
                                                      BIND_CONSTANT(Consts, EVENT_CALLUP_ANDROID_APPLICATION),
                                                      BIND_CONSTANT(Consts, INIT_SEAGAME),
                                                      BIND_CONSTANT(Consts, READY_SEAGAME),
                                                      BIND_CONSTANT(Consts, START_SEAGAME),
                                                      BIND_CONSTANT(Consts, ENTER_SEAGAME),
                                                      BIND_CONSTANT(Consts, OVER_SEAGAME),
                                                      BIND_CONSTANT(Consts, EXIT_SEAGAME),
                                                      BIND_CONSTANT(Consts, DESTORY_SEAGAME),
                                                  });

// Event names that scripts share with the C++ code. Binding the constants, instead of having
// scripts write the texts themselves, means that a changed value reaches both sides together; a
// renamed constant, however, breaks the scripts that use its name. They are bound as statics, so
// no object is needed to read them.
const Binding kConstsEvent(statics("game.app.ConstsEvent"),
                           {
                               BIND_CONSTANT(ConstsEvent, EVENT_ENTER_MY_MINE),
                               BIND_CONSTANT(ConstsEvent, EVENT_EXIT_MY_MINE),
                               BIND_CONSTANT(ConstsEvent, EVENT_BACK_TO_MY_MINE),
                               BIND_CONSTANT(ConstsEvent, EVENT_ENTER_OTHER_MINE),
                               BIND_CONSTANT(ConstsEvent, EVENT_UPDATE_OTHERS_MINE_SEARCH_CONDITION),
                               BIND_CONSTANT(ConstsEvent, EVENT_FRASH_TEAM),
                               BIND_CONSTANT(ConstsEvent, EVENT_OPEN_YANJIUSUO),
                               BIND_CONSTANT(ConstsEvent, EVENT_RECHARGE_SUCCESS),
                           });

// Both are bound as variables and not as constants, because their values can change while the game
// runs. They are statics, so there is one copy for the whole program: C++ code and scripts deal
// with the same value, and a script should read it when it needs it instead of keeping an early
// copy.
const Binding kGlobalModel(statics("game.app.GlobalModel"), {
                                                                BIND_VARIABLE(GlobalModel, game_place),
                                                                BIND_VARIABLE(GlobalModel, realname),
                                                            });

}  // namespace
}  // namespace tillora::reflect
