// The application's life: start-up, login and logout, background and foreground. What it keeps for the modules is in
// FarmApplicationState.cpp.
#include "game/app/FarmApplication.h"

#include "game/app/Consts.h"
#include "game/app/DeviceProfile.h"
#include "game/app/FarmVars.h"
#include "game/configs/Addon.h"
#include "game/configs/DataZH.h"
#include "game/control/RealNameSysCtrlr.h"
#include "game/control/VRToolProxy.h"
#include "game/debug/DarkFog.h"
#include "game/debug/DebugGesture.h"
#include "game/debug/Debugger.h"
#include "game/debug/FPS.h"
#include "game/guest/GuestModeManager.h"
#include "game/managers/DialogViewManager.h"
#include "game/managers/FarmPopUpManager.h"
#include "game/mobile/Cookies.h"
#include "game/mobile/CrashWatcher.h"
#include "game/mobile/DeviceInfo.h"
#include "game/mobile/LoadingHelper.h"
#include "game/mobile/MessageBoxHelper.h"
#include "game/mobile/MobileSystemUtil.h"
#include "game/mobile/ScreenAdaptiveUtil.h"
#include "game/mobile/SoundHelper.h"
#include "game/mobile/StageInstance.h"
#include "game/model/GameData.h"
#include "game/model/LoginData.h"
#include "game/model/LoginStore.h"
#include "game/modules/common/DialogViewBase.h"
#include "game/modules/common/ToolTips.h"
#include "game/modules/configurableActivity/ModuleConfigurableActivity.h"
#include "game/modules/login/ModuleLogin.h"
#include "game/modules/mainscene/mine/MineAPI.h"
#include "game/modules/scripts/ModuleScript.h"
#include "game/modules/scripts/ScriptUtil.h"
#include "game/modules/superskywheel/ModuleSuperSkywheel.h"
#include "game/modules/uitools/ModuleUITools.h"
#include "game/parser/Script.h"
#include "game/services/resource/FarmResourceLoader.h"
#include "game/services/resource/FarmResourceParser.h"
#include "game/services/server/NetworkMonitor.h"
#include "game/services/server/ServerService.h"
#include "game/services/texture/AbstractItemRender.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/services/texture/FarmTextureLoader.h"
#include "game/utils/CommonUtil.h"
#include "game/utils/EmbedFont.h"
#include "game/utils/EventRecorder.h"
#include "game/utils/Utils.h"
#include "game/widgets/MobileScroller.h"
#include "game/workers/GameControllerWorker.h"
#include "game/workers/LoadFriendsDataWorker.h"
#include "game/workers/StartupGameWorker.h"
#include "game/workers/StartupGlint.h"
#include "runtime/core/Date.h"
#include "runtime/core/Json.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/device/Device.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/File.h"

namespace tillora {
namespace {

constexpr double kBackgroundFrameRate = 0.1;
constexpr double kLongestPause = 10 * 60 * 1000;  // After that, Android players must start again.

// The coupon shop and the native windows outlive a logout.
constexpr const char* kPlayerModules[] = {Consts::MODULE_CONFIGURABLE_ACTIVITY,
                                          Consts::MODULE_INITIALZE,
                                          Consts::MODULE_PERSONINFO,
                                          Consts::MODULE_FRIENDSLIST,
                                          Consts::MODULE_MAIN_SCENE,
                                          Consts::MODULE_WAREHOURSE,
                                          Consts::MODULE_SHOP,
                                          Consts::MODULE_UITOOLS,
                                          Consts::MODULE_SKYWHEEL,
                                          Consts::MODULE_ACTIVITY};

Ref<Sprite> addLayer(Sprite& parent, std::string_view name) {
  auto layer = parent.addChild(make<Sprite>());
  layer->setName(name);
  return layer;
}

void uploadEarlierLogs() {
  const Value query = Value::map({{"v", Consts::VERSION}, {"appid", Consts::APP_ID}});
  Debugger::uploadLastLoginBatch(
      query, [](bool sent) { Debugger::log(std::string("Log Upload ") + (sent ? "success." : "fail.")); });
  if (MobileSystemUtil::isAndroid()) Debugger::reportCrash(query);
}

void logRuntimeFacts() {
  const Capabilities& facts = device().capabilities;
  const Value languages = Value::list({facts.languages.begin(), facts.languages.end()});
  const bool localFileReadDisabled = false;
  Debugger::log(toJson(Value::list({facts.os(), facts.runtimeVersion(), facts.cpuArchitecture, languages,
                                    localFileReadDisabled, facts.serverString()})),
                LogType::SYSTEM);
}

// The mark is stored with the start of the next day as its limit, so one set on the 14th at 15:00
// lapses as the 15th begins. The scale is sent in whole hundredths: 0.75 goes out as 75.
void reportScreenScaleOnceADay() {
  if (!Cookies::getObject(Consts::SO_REPORT_SCREEN_SCALE).isNone()) return;
  EventRecorder::recordMultiValueInCode(
      MobileSystemUtil::isIOS() ? EventRecorder::IOS_SCREEN_SIZE : EventRecorder::AND_SCREEN_SIZE,
      toInt(Consts::GLINT_SCREEN_SCALE * 100));
  const Date today = Date::now();
  Cookies::setObject(Consts::SO_REPORT_SCREEN_SCALE, 1, Date{today.year, today.month, today.day + 1}.time());
}

// The level of the last run holds, and goes down a step if that run died while loading its textures.
std::string settleTextureLevel(const std::string& byDevice) {
  // With no stored level the device decides. If CHANGE_TEXUTRE_LEVEL is set, HQ becomes MQ and MQ
  // becomes LQ, while LQ has no lower step and stays. Otherwise the stored level is kept, except
  // under a debugger, where the device's level replaces it.
  const std::string last = EventRecorder::textureLevel();
  if (last.empty()) return byDevice;
  if (!Consts::CHANGE_TEXUTRE_LEVEL) return device().capabilities.isDebugger ? byDevice : last;
  if (last == "HQ") return "MQ";
  return last == "MQ" || last == "LQ" ? "LQ" : byDevice;
}

}  // namespace

// The variables are made here because appData() hands out a reference without a null check.
FarmApplication::FarmApplication(std::string name) : Application(std::move(name)), appData_(make<FarmVars>()) {}

void FarmApplication::init() {
  Application::init();
  friendsLoader_ = make<LoadFriendsDataWorker>(*this);
}

// The order matters: staticInitliaze() names the debug layer through createStatusLog() and puts a
// listener on appStage_, so both must be set before it. The debug layer joins the stage only in
// buildNativeLayers(), after the others, which puts it on top.
void FarmApplication::startup(const Ref<Sprite>& root) {
  EventRecorder::setReportFlag(EventRecorder::LOGIN_FLOW_APP_STARTUP);
  appStage_ = root;
  debugLayer_ = make<Sprite>();
  staticInitliaze();
  registerControllers();
  buildNativeLayers();

  EventRecorder::setReportFlag(EventRecorder::LOGIN_FLOW_GLINT_STARTUP);
  // Start-up goes on from this callback: onGlintReady() asks for the login textures, and
  // onLoginTexturesLoaded() then makes the workers, registers the modules and opens the login.
  // Until then startupWorker_, gameController_ and dialogManager_ are null.
  make<StartupGlint>(*this, weak(this, &FarmApplication::onGlintReady))->start();
  make<StartupNative>(this)->start();
  ToolTips::instance().initContainer(stage());
  mineAPI_ = make<MineAPI>(*this);
}

// The steps build on each other. A requested console opens first, so that the logging after it has
// somewhere to go. The device information is started before its model name is read, and
// measureScreen() sets the scale that getFrameRateByDevice(), the daily report and
// createServices() use.
void FarmApplication::staticInitliaze() {
  EventRecorder::setReportFlag(EventRecorder::LOGIN_FLOW_INIT_UTILS);
  createStatusLog();
  deviceInfo()->start();
  StageInstance::stage = &stage();
  StageInstance::app = this;

  uploadEarlierLogs();
  logRuntimeFacts();
  CrashWatcher::initlize(EventRecorder::AND_CRASH, EventRecorder::IOS_CRASH);

  readInstalledVersion();
  measureScreen();
  loop().setFrameRate(getFrameRateByDevice());
  reportScreenScaleOnceADay();
  createServices();
  listenToDevice();
}

void FarmApplication::readInstalledVersion() {
  const Value stored = Cookies::getObject(Consts::SO_CLIENT_VERSION);
  appData_->localVersion = stored.textOr();
  // No stored version counts as new, and so does one that compares below VERSION; an equal or
  // higher one does not. The stored value is only read here, not brought up to date.
  appData_->isNewApp = stored.isNone() || CommonUtil::compareVersionLabel(appData_->localVersion, Consts::VERSION) < 0;
}

void FarmApplication::measureScreen() {
  const Rect screen = ScreenAdaptiveUtil::ACTUAL_SCREEN_RECT();
  appData_->stageWidth = StageInstance::width = screen.width;
  appData_->stageHeight = StageInstance::height = screen.height;
  Consts::NATIVE_SCREEN_SCALE = Consts::GLINT_SCREEN_SCALE = DeviceProfile::screenScale(screen.width, screen.height);
  Consts::GLINT_SCREEN_SCALE_V = screen.height / ScreenAdaptiveUtil::IPAD2_RECT.height;
  // 1024 by 768 gives 1.33 and is not wide; 1920 by 1080 gives 1.78 and is.
  Consts::WIDE_SCREEN = screen.width / screen.height >= 1.5;
}

// Outside iOS the profile comes from the scale alone. The chosen level is stored for the next run
// to start from, so call this once per run: while CHANGE_TEXUTRE_LEVEL is set, another call could
// read back the level just stored and go down a further step.
int FarmApplication::getFrameRateByDevice() {
  DeviceProfile profile = DeviceProfile::forScreen(Consts::GLINT_SCREEN_SCALE);
  if (MobileSystemUtil::isIOS()) {
    profile = DeviceProfile::forIosModel(deviceInfo()->deviceName(), Consts::GLINT_SCREEN_SCALE);
  } else {
    EventRecorder::setReportFlag(EventRecorder::LOGIN_FLOW_NATIVE_ANDEXTENSION);
  }
  Consts::FRAME_RATE = profile.frameRate;
  Consts::TEXTURE_LEVEL = settleTextureLevel(profile.textureLevel);
  EventRecorder::setTextureLevel(Consts::TEXTURE_LEVEL);
  return Consts::FRAME_RATE;
}

// These read the screen's scale and the texture level as they are made.
void FarmApplication::createServices() {
  loadingIndicators_ = make<LoadingHelper>(this, EmbedFont::fontName, "LoadingUI", "LoginLoadingUI", "LoadingBarUI");
  messageBoxes_ =
      make<MessageBoxHelper>(this, EmbedFont::fontName, StageInstance::width, StageInstance::height, "TipUI",
                             "DialogUI", Consts::NATIVE_SCREEN_SCALE, Consts::GLINT_SCREEN_SCALE_V);
  serverService_ = make<ServerService>(*this);
  rsLoader_ = make<FarmResourceLoader>(Consts::VFS_VERSION, make<FarmResourceParser>());
  soundPlayer_ = make<SoundHelper>();
  auto textures = make<FarmTextureLoader>(this);
  textureLoader_ = textures;

  AbstractItemRender::tl = textures;
  AbstractItemRender::scale = Consts::GLINT_SCREEN_SCALE;
  Utils::setApp(this);
  MobileScroller::app = this;
  ScriptUtil::app = this;
  Script::addAPI("app", Ref(this));
}

void FarmApplication::listenToDevice() {
  debugGesture_ = make<DebugGesture>(weak(this, &FarmApplication::openDebugTools));
  // A press on native content must not become a touch on the GPU scene under it.
  appStage_->addEventListener(MouseEvent::MOUSE_DOWN, this, [](Event& press) { press.stopPropagation(); });
  device().addEventListener(Device::ACTIVATE, this, &FarmApplication::onActivate);
  device().addEventListener(Device::DEACTIVATE, this, &FarmApplication::onDeactivate);
  device().addEventListener(Device::EXITING, this, [] { EventRecorder::setReportFlag(EventRecorder::APP_EXIT); });
  networkMonitor_ = make<NetworkMonitor>(*this);
  setStorageFailureListener(weak(this, &FarmApplication::onStorageFailure));
}

// The farm is kept by the server, so the game can go on. Writes fail in bursts, and one warning does for them all.
void FarmApplication::onStorageFailure() {
  constexpr double kWarningTime = 12'000, kWarningInterval = 60'000;
  // Before the first warning storageWarnedAt_ is empty and nothing is held back. After a warning
  // at 100,000 ms, failures up to 159,999 are dropped and one at 160,000 warns again.
  if (storageWarnedAt_ && loop().now() < *storageWarnedAt_ + kWarningInterval) return;
  // The time is noted before the alert is posted, so further failures in the same turn are already
  // held back. Posting shows the alert in a later turn instead of in the middle of the failing
  // write.
  storageWarnedAt_ = loop().now();
  loop().post(weak(this, [this] { showAlert("存储空间已满或不可写入，登录状态和设置将无法保存。", kWarningTime); }));
}

void FarmApplication::registerControllers() {
  NMXCtrlrManager::instance().initApp(*this);
  FarmPopUpManager::init(*this);
  NMXCtrlrManager::instance().registerCtrlr<RealNameSysCtrlr>("RealNameSysCtrlr");
  NMXProxyManager::instance().registerProxy(ProxyDef::VRTOOL_PROXY, make<VRToolProxy>(*this));
}

// The services find their layers by these names.
void FarmApplication::buildNativeLayers() {
  // Later children lie over earlier ones, so from back to front the order is modules, dialogs,
  // loading, tips, debug.
  Sprite& root = *appStage();
  moduleLayer_ = addLayer(root, "moduleLayer");
  for (auto name : {"dialogLayer", "loadingLayer", "tipLayer"}) addLayer(root, name);
  root.addChild(debugLayer_);
}

void FarmApplication::onGlintReady() {
  FarmAssetsManager::initialize(this);
  FarmAssetsManager::loadLoginTexture(strong(this, &FarmApplication::onLoginTexturesLoaded));
}

void FarmApplication::onLoginTexturesLoaded() {
  EventRecorder::setReportFlag(EventRecorder::LOGIN_FLOW_LOGIN_ASSETS_COMPLETE);
  // login() and forgetPlayer() use both workers without a null check, so they must exist before
  // startupApp() brings up the login module.
  startupWorker_ = make<StartupGameWorker>(*this);
  gameController_ = make<GameControllerWorker>(*this);
  CropConfig::app = FishConfig::app = this;
  dialogManager_ = make<DialogViewManager>(*this);
  DialogViewBase::dialogManager = dialogManager_;
  registerModules();
  startupApp();
}

// From the back to the front.
void FarmApplication::registerModules() {
  registerModule<ModuleConfigurableActivity>(Consts::MODULE_CONFIGURABLE_ACTIVITY, newModuleContainer());
  registerModule<ModuleLogin>(Consts::MODULE_LOGIN, newModuleContainer());

  registerModule<ModuleSuperSkywheel>(Consts::MODULE_SKYWHEEL, newModuleContainer());

  registerModule<ModuleScript>(Consts::MODULE_ACTIVITY, newModuleContainer());
  ModuleUITools::nativeLayer = newModuleContainer();
}

// Each call adds a new sprite on top of those before it, so the order of calls in
// registerModules() is the order of drawing.
Ref<Sprite> FarmApplication::newModuleContainer() { return moduleLayer_->addChild(make<Sprite>()); }

void FarmApplication::startupApp() {
  EventRecorder::setReportFlag(EventRecorder::LOGIN_FLOW_STARTUP_LOGIN);
  loadModule(Consts::MODULE_LOGIN);
}

// A guest takes only the guest path of the start-up worker; this method then starts neither the
// scripts nor the game controller. The flag goes up before guestStart(), since setHostPlayer()
// reads it to decide whether to save the guest's balances.
void FarmApplication::login(bool isGuestMode) {
  if (isGuestMode) {
    GuestModeManager::gi().setGuestMode(true);
    return startupWorker_->guestStart();
  }
  ScriptUtil::initialize();

  startupWorker_->start();
  gameController_->start();
}

// Modules go first, while the players are still set, so a listener to the unload event can still
// read them. The textures are dropped only after the modules that may draw with them. The login
// textures are then loaded anew, and startupApp() opens the login when they arrive.
void FarmApplication::loginOut() {
  for (const char* name : kPlayerModules) unloadModule(name);
  forgetPlayer();

  Addon::setXml({});
  DataZH::releaseXml();
  ScriptUtil::destory();
  FarmAssetsManager::disposeMainTexture();
  FarmAssetsManager::disposeSubTexture();

  appData_->isReLogin = true;
  LoginStore::clear();
  FarmAssetsManager::loadLoginTexture(strong(this, &FarmApplication::startupApp));
}

// The home data stays until the next login replaces it.
void FarmApplication::forgetPlayer() {
  // The workers are disposed of but not released, since the next login() starts the same objects.
  startupWorker_->dispose();
  gameController_->dispose();
  friendsLoader_->dispose();
  GameData::dispose();
  // Set directly and not through the setters, so neither player-change event is raised.
  hostPlayer_ = currentPlayer_ = nullptr;
  setLoginInfo(nullptr);
  // With the stored time back at 0, setServerTime() takes the next login's time as a first one.
  syncedServerTime_ = syncedClientSecond_ = 0;
}

void FarmApplication::onDeactivate() {
  pausedAt_ = loop().now();
  // Log and cookies are written out now because the system can end a paused app without further
  // notice. With nobody logged in, the log is saved under an empty number.
  Debugger::log("Save Log", LogType::MISC);
  Debugger::save(loginInfo() ? loginInfo()->uin : "", Consts::VERSION, Consts::APP_ID);
  Cookies::flush();
  soundPlayer_->pauseMusic();
  loop().setFrameRate(kBackgroundFrameRate);
  stage().setGpuRunning(false);
  // The same flag as on EXITING, because a paused run may end without that event.
  if (!device().capabilities.isDebugger) EventRecorder::setReportFlag(EventRecorder::APP_EXIT);
}

void FarmApplication::onActivate() {
  loop().setFrameRate(Consts::FRAME_RATE);
  soundPlayer_->continueMusic();
  stage().setGpuRunning(true);

  // Taken and cleared in one step, so an ACTIVATE with no pause before it finds no time and asks
  // nothing. A pause of exactly 600,000 ms is still let through; 600,001 brings the dialog, on
  // Android only.
  const auto pausedAt = std::exchange(pausedAt_, std::nullopt);
  if (pausedAt && loop().now() - *pausedAt > kLongestPause && MobileSystemUtil::isAndroid()) {
    showDialog("您已长时间未操作，请重新登录!", weak(this, [this] { exitGame(); }), true);
  }
}

void FarmApplication::openDebugTools() {
  auto meter = stage().addChild(make<FPS>());
  meter->setPosition(70 * Consts::NATIVE_SCREEN_SCALE, 2);
  meter->setScale(Consts::NATIVE_SCREEN_SCALE);
  // createStatusLog() opens the console only if this is set, and clears it again.
  Consts::ECHO_LOG = true;
  createStatusLog();
}

void FarmApplication::createStatusLog() {
  debugLayer_->setName("debugLayer");
  // The request is used up as it is read, so calling again without a new one adds no second
  // console. The layer has its name either way.
  if (!std::exchange(Consts::ECHO_LOG, false)) return;

  Debugger::init(loop().wallTime());
  auto console = debugLayer_->addChild(make<DarkFog>());
  console->addEventListener(DarkFog::CLEAR_CACHE, this, &FarmApplication::onClearCache);
  Debugger::setUI(console);
  Debugger::log(device().capabilities.runtimeVersion(), LogType::SYSTEM);
}

void FarmApplication::onClearCache(Event& event) {
  // The listener is dropped first, so each console answers a single request to clear.
  event.currentTarget()->removeEventListeners(DarkFog::CLEAR_CACHE, this);
  GuestModeManager::gi().clear();

  const File folder = File::storage(ResourceLoader::VERSION_FOLDER);
  Debugger::log("clearCache file is ", folder.exists(), LogType::SYSTEM);
  if (folder.exists()) {
    folder.remove();
    ResourceLoader::restCache();
  }
  folder.createDirectory();
}

}  // namespace tillora
