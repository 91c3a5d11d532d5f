/*
 * Asks the server for the player's home data and, once it is there, makes it the application's
 * state and fetches the cash balance. An answer without home data is sorted by its error code: a
 * missing farm leads to a registration and then back to start(), and the other codes end the step
 * with an error. The login info must be set before this runs.
 */
#include "game/workers/LoadGameMainDataWorker.h"

#include "game/app/FarmVars.h"
#include "game/debug/Debugger.h"
#include "game/mobile/Cookies.h"
#include "game/model/LoginData.h"
#include "game/model/LoginStore.h"
#include "game/model/PlayerData.h"
#include "game/model/StartupData.h"
#include "game/modules/business/shop/lumopay/LumoPayManager.h"
#include "game/services/server/RequestRefs.h"
#include "game/utils/EnterGameVexoRecorder.h"
#include "game/utils/EventRecorder.h"

namespace tillora {
namespace {

constexpr int kNoFarm = -20001;
constexpr int kServerBusy = -10000;
constexpr int kMaxRegistrations = 3;
constexpr char kLoadFailed[] = "拉取首页数据失败!";

}  // namespace

void LoadGameMainDataWorker::start() {
  FarmWorker::start();
  announce("加载农场数据......");
  app().request(RequestRefs::ENTER, {}, {{"v_client", 1}}, weak(this, &LoadGameMainDataWorker::onAnswer),
                weak(this, [this] { fail(kLoadFailed); }));
}

void LoadGameMainDataWorker::onAnswer(const RequestResultEvent& answer) {
  // Home data without a user is a failure and never reaches the error codes below.
  if (const auto home = answer.data.as<StartupData>()) return home->user ? takeHomeData(home) : fail(kLoadFailed);

  app().hideLoading("all");
  switch (answer.ecode()) {
    case kNoFarm: return registerFarm();
    case kLoginInvalid:
    case RequestResultEvent::ECODE_LOGIN_EXPIRED:
      Debugger::log("[登录态失效]", LogType::SYSTEM);
      askForRelogin();
      return fail();
    case kServerBusy: return fail("系统繁忙，请稍候重试! -10000");
    default: return fail(kLoadFailed + std::to_string(answer.ecode()));
  }
}

void LoadGameMainDataWorker::takeHomeData(const Ref<StartupData>& home) {
  // Name and uin come from the login, not from the answer. They are set before the record is
  // shared, and the cookie key below needs the uin.
  home->user->userName = app().loginInfo()->nickName;
  home->user->uin = app().loginInfo()->uin;
  app().setStartupData(home);
  app().setHostPlayer(home->user);
  app().setCurrentPlayer(home->user);
  app().setServerTime(home->serverTime);
  // New means that no cookie is stored under this uin, so each account on the device is judged by
  // itself.
  app().appData().isNewApp = Cookies::getObject("isNewApp_" + home->user->uin).isNone();

  announce("加载用户数据......");
  // One callback serves for both outcomes, so a balance that cannot be fetched does not hold up
  // the start.
  const auto finish = strong(this, [this] { workComplete(); });
  LumoPayManager::getInstance().requestLumoCashBalance(app(), finish, finish);
}

void LoadGameMainDataWorker::registerFarm() {
  Debugger::log("register farm, attempt", ++registrations_, LogType::NETWORK);
  // start() does not reset the count, which is what ends the circle of registering and asking
  // again. Attempts 1 to 3 are sent; the fourth call makes the count 4 and fails.
  if (registrations_ > kMaxRegistrations) return fail("登录农场失败，请使用有效帐号！");
  FarmRegistration::send(app(), weak(this, &LoadGameMainDataWorker::onRegistration));
}

void LoadGameMainDataWorker::onRegistration(FarmRegistration::Outcome outcome) {
  const bool registered = outcome == FarmRegistration::Outcome::Registered;
  app().recordVexo(registered, EnterGameVexoRecorder::REG_NEW_UESER);
  if (registered) return start();

  // Cleared first, or the failure display would sign straight in again with it.
  LoginStore::clearCached();
  fail("您尚未开通农场，请登录电脑端Tillora进行注册。");
}

// Without a tip nothing is shown, as when the player has just been asked to log in again.
void LoadGameMainDataWorker::fail(const std::string& tip) {
  if (!tip.empty()) app().showTopTip(tip);
  app().hideLoading("all");
  workError();
  EventRecorder::setReportFlag(EventRecorder::ENTER_GAME_ERROR);
}

}  // namespace tillora
