/*
 * Chains several workflows into one start-up, where the completion handler of each flow starts the
 * next. A player goes through the network flow, the initialise flow and the final flow; a guest
 * enters at the initialise flow and then takes the guest flow and a final flow of one step. Both
 * ways wait for the atlases and end in openGame(). reset() drops the flows and timers, so that a
 * new start or a failure leaves no old step to carry on, while the friends' preload runs beside
 * the flows and is dropped separately.
 */
#include "game/workers/StartupGameWorker.h"

#include "game/app/FarmVars.h"
#include "game/debug/Debugger.h"
#include "game/gpu/TextureLoader.h"
#include "game/guest/GuestModeManager.h"
#include "game/mobile/Cookies.h"
#include "game/mobile/DeviceInfo.h"
#include "game/mobile/DeviceInfoReport.h"
#include "game/mobile/Workflow.h"
#include "game/model/GameData.h"
#include "game/model/LoginData.h"
#include "game/model/LoginStore.h"
#include "game/model/StartupData.h"
#include "game/modules/business/shop/lumopay/LumoPayManager.h"
#include "game/services/resource/ResourceLoader.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EnterGameVexoRecorder.h"
#include "game/utils/EventRecorder.h"
#include "game/utils/LocalCache.h"
#include "game/utils/TimeUtils.h"
#include "game/workers/GuestLoadWorker.h"
#include "game/workers/LoadEmberVarsWorker.h"
#include "game/workers/LoadGameConfigWorker.h"
#include "game/workers/LoadGameMainDataWorker.h"
#include "game/workers/LoginControlWorker.h"
#include "game/workers/ModuleWorkers.h"
#include "game/workers/PreloadDataWorker.h"
#include "game/workers/VersionControlWorker.h"
#include "runtime/core/Timer.h"

namespace tillora {
namespace {

constexpr double kAtlasPollInterval = 200;
constexpr double kEnterDelay = 1000;
constexpr double kGuestTickInterval = 10;
constexpr int kNetworkDone = 20, kInitBegun = 40, kInitDone = 90, kDone = 100;  // In percent.
constexpr char kLoginFailed[] = "登录失败，请重试";

void mark(int milestone) { EventRecorder::setReportFlag(milestone); }

// A run that dies while loading the module leaves the milestone behind.
void loadModule(IFarmApplication& app, std::string_view name, int milestone) {
  mark(milestone);
  app.loadModule(name);
}

// Empties the member before the flow is destroyed, so code that this sets off finds no flow to
// destroy a second time. An empty member is left alone.
void destroy(Ref<Workflow>& flow, bool disposeSteps = false) {
  if (flow) std::exchange(flow, nullptr)->destory(disposeSteps);
}

void reportDevice(IFarmApplication& app) {
  // Needs the login info, so it can run only once the login step has set it.
  const std::string uin = app.loginInfo()->uin;
  const Value query = FarmRegistration::addPlatform(Value::map());
  query.set("uinY", uin).set("version", Consts::VERSION).set("app_id", Consts::APP_ID);
  make<DeviceInfoReport>()->report(uin, *app.deviceInfo(), query);
  Debugger::save(uin, Consts::VERSION, Consts::APP_ID);
}

void logStartup(IFarmApplication& app) {
  const Value::Entry lines[] = {{"[服务器时间]: ", TimeUtils::formatTimeToString(app.serverTime(), true)},
                                {"[Invok事件]: ", Consts::invok_str},
                                {"[网络是否为WIFI环境]: ", Consts::IS_WIFI},
                                {"[网络是否正常]: ", Consts::NET_IS_OK},
                                {"[当前材质级别]: ", Consts::TEXTURE_LEVEL},
                                {"[当前FPS]: ", Consts::FRAME_RATE},
                                {"[内存大小]: ", Consts::TotalMem},
                                {"[CPU频率]: ", Consts::CPUFreq},
                                {"[设备信息]: ", Consts::DEVICE_INFO},
                                {"[统计服务是否可用]: ", Consts::OBLIX_IS_OK}};
  for (const auto& [label, value] : lines) Debugger::log(label + value.toText(), LogType::SYSTEM);
}

}  // namespace

StartupGameWorker::StartupGameWorker(IFarmApplication& app) : FarmWorker(app) { EnterGameVexoRecorder::start(); }

// Steps hear their answers weakly, so those of a dropped flow do nothing more.
void StartupGameWorker::reset() {
  guestProgress_ = 0;
  showProgress(0);
  // Covers the atlas poll, the guest ticker and the delay before entering. Left running, one of
  // them could open a game whose start has been dropped.
  stopTimers(this);
  destroy(initFlow_);
  destroy(networkFlow_);
  destroy(finalFlow_);
  // This flow's steps are disposed too, because the last of them is still in use after the flow
  // has completed.
  destroy(guestFlow_, /*disposeSteps=*/true);
}

void StartupGameWorker::dispose() {
  reset();
  app().appData().isNewReigsterUser = false;  // It does not hold for the next account.
  FarmWorker::dispose();
}

void StartupGameWorker::run(Ref<Workflow>& flow, std::initializer_list<Step> steps, void (Chain::*onComplete)(),
                            void (Chain::*onFailed)(WorkFlowEvent&)) {
  // The member is set and the listeners are attached before start(), so a step that finishes at
  // once still finds its handlers, and these can destroy the flow through the member.
  flow = make<Workflow>();
  for (const Step& step : steps) flow->registeWork(step.work, step.skipOnFailure, step.description);
  flow->addEventListener(WorkFlowEvent::COMPLETE, this, &Chain::onStepComplete);
  flow->addEventListener(WorkFlowEvent::QUEUE_COMPLETE, this, onComplete);
  flow->addEventListener(WorkFlowEvent::QUEUE_FAILED, this, onFailed);
  flow->start();
}

void StartupGameWorker::afterAtlases(void (Chain::*next)()) {
  // The first check comes after one interval, even if the atlases are ready already. The poll has
  // no limit of its own and goes on until they are loaded or reset() stops it.
  atlasPoll_ = setInterval(this, kAtlasPollInterval, [this, next] {
    if (!FarmAssetsManager::resLoadComplete) return;
    // Cleared before the next stage runs, so that stage is started only once.
    clearTimer(atlasPoll_);
    (this->*next)();
  });
}

// ---- The network flow.

void StartupGameWorker::start() {
  FarmWorker::start();
  // A second login comes through here as well, and must not leave the flows of the first one
  // running.
  reset();
  mark(EventRecorder::LOGIN_FLOW_GMAE_WORK_STARTUP);
  // The order matters: the last step reads the login info that the first one sets.
  run(networkFlow_,
      {{make<LoginControlWorker>(app()), "正在登录,请稍候......"},
       {app().deviceInfo(), "正在登录,请稍候......"},
       {make<LoadEmberVarsWorker>(app()), "正在获取关键配置,请稍候......"},
       {make<LoadGameConfigWorker>(app()), "正在读取配置文件,请稍候....."},
       {make<VersionControlWorker>(app()), "正在检查最新版本....."},
       {make<LoadGameMainDataWorker>(app()), "正在进入游戏....."}},
      &Chain::onNetworkComplete, &Chain::onNetworkFailed);
}

void StartupGameWorker::onStepComplete(WorkFlowEvent& event) {
  // Every flow reports its steps here, but only a completed login passes. After a relogin the
  // device is not reported again.
  if (!event.work.as<LoginControlWorker>() || app().appData().isReLogin) return;
  mark(EventRecorder::LOGIN_FLOW_GMAE_WORK_REPORT);
  reportDevice(app());
}

void StartupGameWorker::onNetworkComplete() {
  mark(EventRecorder::LOGIN_FLOW_GMAE_WORK_NET_COMPLETE);
  showProgress(kNetworkDone);
  // Started before the next flow, so the friends can load meanwhile; startGameBranch() uses the
  // list if it has come by then.
  if (!GuestModeManager::gi().guestMode()) startPreload();
  destroy(networkFlow_);
  app().dispatch(Consts::GET_CONFIG);
  startInitFlow();
}

// A failed registration has cleared the cached login, and its own message is to stay.
void StartupGameWorker::onNetworkFailed(WorkFlowEvent& event) {
  mark(EventRecorder::LOGIN_FLOW_GMAE_WORK_QUEUE_FAILED);
  destroy(networkFlow_);
  app().hideLoading("all");
  if (event.work.as<LoadGameMainDataWorker>() && !LoginStore::cached()) return;
  app().dispatch(Consts::LOGIN_FAIL, kLoginFailed);
}

void StartupGameWorker::startPreload() {
  // reset() leaves a running preload alone, so a restart may find one here and keeps it.
  if (preload_) return;
  preload_ = make<PreloadDataWorker>(app());
  for (auto [outcome, milestone] : {std::pair(Event::COMPLETE, EventRecorder::LOGIN_FLOW_GMAE_WORK_PRELOAD_COMPLETE),
                                    std::pair(Event::ERROR, EventRecorder::LOGIN_FLOW_GMAE_WORK_PRELOAD_FAILED)}) {
    // The milestone is copied into the listener, because the loop variable is gone when the event
    // comes. Either outcome drops the preload, so a later start can make a new one.
    preload_->addEventListener(outcome, this, [this, milestone = milestone] {
      mark(milestone);
      dropPreload();
    });
  }
  preload_->start();
}

void StartupGameWorker::dropPreload() {
  if (preload_) std::exchange(preload_, nullptr)->dispose();
}

// ---- The initialise flow.

void StartupGameWorker::startInitFlow() {
  // The flag is shared and outlives this start, so the loaders run only until they have succeeded
  // once. Later starts go straight to the branch.
  if (FarmAssetsManager::systemLoaderComplete) return startBranch();
  mark(EventRecorder::LOGIN_FLOW_GMAE_WORK_STARTUP_RESLOAD);
  // Stored as well as shown, so that a guest's ticker counts on from 40 instead of falling back to
  // 1.
  showProgress(guestProgress_ = kInitBegun);
  announce("加载资源材质...");
  run(initFlow_, {{app().rsLoader(), "启动资源加载器..."}, {app().textureLoader(), "材质加载器..."}},
      &Chain::onInitComplete, &Chain::onInitFailed);
}

void StartupGameWorker::onInitComplete() {
  mark(EventRecorder::LOGIN_FLOW_GMAE_WORK_INT_COMPLETE);
  // Set on success only; after a failure the next start runs the loaders again.
  FarmAssetsManager::systemLoaderComplete = true;
  destroy(initFlow_);
  startBranch();
}

void StartupGameWorker::onInitFailed(WorkFlowEvent&) {
  announce("加载资源材质失败...");
  giveUp("加载底层工作流失败!");
}

// Guest mode is read only here, as both ways share the initialise flow.
void StartupGameWorker::startBranch() { GuestModeManager::gi().guestMode() ? startGuestBranch() : startGameBranch(); }

// ---- The final flow and the game's start.

void StartupGameWorker::startGameBranch() {
  showProgress(kInitDone);
  // Nothing waits for this answer. With an empty list, as when the preload has not finished, the
  // request is left out. The flag is set only by an answer with friends in it, so after a failure
  // a later start asks again.
  if (!GameData::friendstatusLoaded && !GameData::friends.empty()) {
    app().getFriendsStatus([](const std::vector<Ref<PlayerData>>* friends) {
      if (friends && !friends->empty()) GameData::friendstatusLoaded = true;
    });
  }
  afterAtlases(&Chain::startFinalFlow);
}

void StartupGameWorker::startFinalFlow() {
  mark(EventRecorder::LOGIN_FLOW_GMAE_WORK_LOAD_ASSETS_COMPLETE);
  app().dispatch(Consts::REMOVE_GRIL_LOADING);
  // The first two steps may fail without ending the start. Only a failure of the main scene's step
  // leads to onFinalFailed().
  run(finalFlow_,
      {{make<InitScriptsWorker>(app()), "加载动态脚本", true},
       {make<SkyWheelControlWorker>(app()), "玩转摩天轮", true},
       {make<InitModulesWorker>(app()), "初始化模块"}},
      &Chain::onFinalComplete, &Chain::onFinalFailed);
}

void StartupGameWorker::onFinalComplete() {
  mark(EventRecorder::LOGIN_FLOW_GMAE_WORK_LOAD_ASSETS_COMPLETE);
  showProgress(kDone);
  destroy(finalFlow_);
  // The delay is a timer of this worker, so a reset() in the meantime keeps the game from
  // starting.
  setTimeout(this, kEnterDelay, &Chain::startGame);
}

void StartupGameWorker::onFinalFailed(WorkFlowEvent&) {
  app().hideLoading("all");
  reset();
  app().showTopTip("游戏登录失败，请重试！");
}

void StartupGameWorker::startGame() {
  // Nothing depends on the preload, so one that is still under way is given up.
  dropPreload();
  LocalCache::initLocalCache(app());
  if (!app().appData().isReLogin) logStartup(app());
  // Written only if nothing is stored, so a choice the player has made is kept.
  if (Cookies::getObject("pushOnOff").isNone()) Cookies::setObject("pushOnOff", true);
  app().setMainloop(true);

  app().loadModule(Consts::MODULE_INITIALZE);
  loadModule(app(), Consts::MODULE_PERSONINFO, EventRecorder::LOAD_MD_PRESON);
  loadModule(app(), Consts::MODULE_CONFIGURABLE_ACTIVITY, EventRecorder::LOAD_MD_ACTIVITY);
  app().showActivityEnter(false);
  loadModule(app(), Consts::MODULE_FRIENDSLIST, EventRecorder::LOAD_MD_FRIENDS);
  loadModule(app(), Consts::MODULE_UITOOLS, EventRecorder::LOAD_MD_UITOOLS);
  loadModule(app(), Consts::MODULE_WAREHOURSE, EventRecorder::LOAD_MD_WAREHOUSE);
  loadModule(app(), Consts::MODULE_SHOP, EventRecorder::LOAD_MD_SHOP);
  app().loadModule(Consts::MODULE_COUPON_SHOP);
  app().loadModule(Consts::MODULE_WNDMAIN);

  Cookies::setObject("seaSortData", nullptr);
  // Comes last, because the modules loaded above must be there when the events go out.
  openGame();
}

// Every module fills itself from these events.
void StartupGameWorker::openGame() {
  app().hideLoading("all");
  app().removeDialog();
  LumoPayManager::getInstance().regPay();
  EnterGameVexoRecorder::gameEntered();
  app().dispatch(Consts::EVENT_GET_STARTUPDATA, app().startupData());
  app().dispatch(Consts::LOADING_COMPLETE);
}

// Back to the login screen, where the player may also choose an account instead.
void StartupGameWorker::giveUp(std::string_view message) {
  reset();
  // Left on, guest mode would send the next login into the guest branch.
  GuestModeManager::gi().setGuestMode(false);
  app().dispatch(Consts::LOGIN_FAIL, message);
}

// ---- A guest's way.

void StartupGameWorker::guestStart() {
  // Enters behind the network flow, so no login or version check takes place. Guest mode must be
  // on by now, or startBranch() takes the player's way.
  showProgress(0);
  startInitFlow();
}

// The guest flow outlives the start: its last step handles the guest's logout.
void StartupGameWorker::startGuestBranch() {
  // The bar follows the clock and not the loading: from 40 it reaches 100 after 60 ticks and then
  // stands still until the ticker is cleared.
  guestTicker_ = setInterval(this, kGuestTickInterval, [this] {
    if (guestProgress_ < kDone) showProgress(++guestProgress_);
  });
  run(guestFlow_,
      {{make<LoadGameConfigWorker>(app()), "加载游戏配置..."}, {make<GuestLoadWorker>(app()), "加载游戏资源..."}},
      &Chain::onGuestLoaded, &Chain::onGuestFailed);
}

void StartupGameWorker::onGuestLoaded() {
  app().dispatch(Consts::GET_CONFIG);
  afterAtlases(&Chain::startGuestScene);
}

// Serves the guest flow and the guest's final flow alike.
void StartupGameWorker::onGuestFailed(WorkFlowEvent&) { giveUp(kLoginFailed); }

void StartupGameWorker::startGuestScene() {
  // Uses the same member as a player's final flow, so reset() covers it too. Scripts and the wheel
  // are left out.
  run(finalFlow_, {{make<InitModulesWorker>(app()), "初始化模块"}}, &Chain::onGuestSceneReady, &Chain::onGuestFailed);
}

void StartupGameWorker::onGuestSceneReady() {
  destroy(finalFlow_);
  setTimeout(this, kEnterDelay, &Chain::enterGuestGame);
}

void StartupGameWorker::enterGuestGame() {
  logStartup(app());
  // Stopped first, or a tick could replace the 100 below with a lower value: a count of 72 would
  // show 73.
  clearTimer(guestTicker_);
  showProgress(kDone);

  loadModule(app(), Consts::MODULE_PERSONINFO, EventRecorder::LOAD_MD_PRESON);
  loadModule(app(), Consts::MODULE_WAREHOURSE, EventRecorder::LOAD_MD_WAREHOUSE);
  loadModule(app(), Consts::MODULE_SHOP, EventRecorder::LOAD_MD_SHOP);
  loadModule(app(), Consts::MODULE_UITOOLS, EventRecorder::LOAD_MD_UITOOLS);

  // A login later in this run then counts as a repeated one, without a second device report or
  // start-up log.
  app().appData().isReLogin = true;
  app().setMainloop(true);
  if (Cookies::getObject("musicOn").truthy()) app().setMusic(true, Consts::MUSIC_MAIN);
  openGame();
  // The login module goes only after openGame() has sent its events.
  app().unloadModule(Consts::MODULE_LOGIN);
  EventRecorder::recordLoginFlowEvent(EventRecorder::LOGIN_GUEST_ENTER_GAME, EventRecorder::SUCCESS);
}

}  // namespace tillora
