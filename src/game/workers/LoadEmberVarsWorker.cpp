/*
 * Requests the launch variables and stores them in the application's data. An answer that there is
 * no farm leads to a registration and, after a short delay, the same request again. The other
 * failures end the step with an error, except a login that has run out, which is handed to the
 * login module.
 */
#include "game/workers/LoadEmberVarsWorker.h"

#include <cmath>

#include "game/app/FarmVars.h"
#include "game/debug/Debugger.h"
#include "game/mobile/MobileSystemUtil.h"
#include "game/model/LoginStore.h"
#include "game/services/server/RequestRefs.h"
#include "game/utils/EnterGameVexoRecorder.h"
#include "game/utils/EventRecorder.h"
#include "runtime/core/Date.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Timer.h"

namespace tillora {
namespace {

constexpr int kTimeout = 2000;
constexpr int kNoFarm = -29996;
constexpr int kMaxRegistrations = 2;
constexpr double kRetryDelay = 100;
// Both hours belong to the day: 17:59 is still day, while 18:00 and 6:59 are night.
constexpr int kFirstDayHour = 7, kLastDayHour = 17;
// Added to transport errors to set them apart in the reports: a status of 404 is reported as
// 3000404.
constexpr int kTransportCodes = 3'000'000;

}  // namespace

void LoadEmberVarsWorker::start() {
  FarmWorker::start();
  announce("读取关键配置......");
  // Reset here and not in sendLaunchRequest(), which also runs after a registration and must keep
  // the count.
  registrations_ = 0;
  sendLaunchRequest();
}

void LoadEmberVarsWorker::sendLaunchRequest() {
  app().request(RequestRefs::LOAD_EMBERVARS,
                {{"appid", Consts::APP_ID}, {"ver", Consts::VERSION}, {"os", MobileSystemUtil::os()}}, {},
                weak(this, &LoadEmberVarsWorker::onAnswer), weak(this, &LoadEmberVarsWorker::onFailure),
                {.timeout = kTimeout});
}

void LoadEmberVarsWorker::onAnswer(const RequestResultEvent& answer) {
  if (answer.ok()) return store(answer["EMBER_VAR"]);
  if (answer.ecode() == kNoFarm) return registerFarm();
  if (answer.ecode() == kLoginInvalid) {
    Debugger::log("[登录态失效]", LogType::SYSTEM);
    // Cleared before the new login is asked for, so that the stale one is no longer in the cache.
    LoginStore::clearCached();
    return askForRelogin();
  }
  const std::string msg = answer["msg"].textOr();
  EventRecorder::recordErrorEvent(RequestRefs::LOAD_EMBERVARS, 0, answer.ecode());
  // The server's own message is preferred; without one the tip shows the code.
  fail(msg.empty() ? "获取关键配置失败,ecode=" + answer["ecode"].toText() : "获取关键配置失败:" + msg,
       EventRecorder::LOGIN_EMBERVAR_THOER_FAIL);
}

void LoadEmberVarsWorker::onFailure(const RequestErrorEvent& error) {
  EventRecorder::setReportFlag(EventRecorder::LOGIN_FLOW_LOAD_EMBERVAR_FAILED);
  // A time-out is told apart; otherwise the code is the number that the context begins with, as an HTTP status does,
  // and a context without one (a dropped connection, an unreadable body) says nothing worth reporting.
  if (error.errorType == RequestError::HTTP_ERR_TIMEOUT) {
    EventRecorder::recordErrorEvent(EventRecorder::REQUEST_ERR, 0, kTransportCodes + error.errorType);
  } else if (const double code = parseInt(error.errorContext); !std::isnan(code)) {
    EventRecorder::recordErrorEvent(EventRecorder::REQUEST_ERR, 0, kTransportCodes + toInt(code));
  }
  // Ends the step without the tip that fail() would show.
  workError();
}

// Without variables the configuration files have no address, and their step tells the player.
void LoadEmberVarsWorker::store(const Value& variables) {
  app().appData().emberVars = variables.isMap() ? variables : Value::map();
  // Without the key the recorder keeps the limit it has.
  if (variables.has("enter_timeout")) EnterGameVexoRecorder::TIME_OUT_LIMIT = variables["enter_timeout"].toInt();
  // The presence of the key alone leaves the night setting untouched; its value is not read.
  if (!variables.has("closeNight")) {
    const int hour = Date::now().hours;
    app().appData().night = hour < kFirstDayHour || hour > kLastDayHour;
  }
  workComplete();
}

void LoadEmberVarsWorker::registerFarm() {
  // Counted before the test, so the first two answers without a farm register one and the third
  // gives up.
  if (++registrations_ > kMaxRegistrations) {
    return fail("sorry, 此帐号未注册农场游戏！", EventRecorder::LOGIN_EMBERVAR_UNREGISTER);
  }
  FarmRegistration::send(app(), weak(this, &LoadEmberVarsWorker::onRegistration));
}

void LoadEmberVarsWorker::onRegistration(FarmRegistration::Outcome outcome) {
  if (outcome == FarmRegistration::Outcome::Registered) {
    // The new request may again find no farm, which leads back to registerFarm() and uses up
    // another try.
    setTimeout(kRetryDelay, weak(this, &LoadEmberVarsWorker::sendLaunchRequest));
    return;
  }
  if (outcome == FarmRegistration::Outcome::Unreachable)
    EventRecorder::recordErrorEvent(RequestRefs::LOAD_EMBERVARS, 0, 1);
  fail("登录失败,请重试!", EventRecorder::LOGIN_EMBERVAR_HELP_REGISTER_FAIL);
}

void LoadEmberVarsWorker::fail(const std::string& tip, int milestone) {
  app().showTopTip(tip);
  app().hideLoading("all");
  EventRecorder::setReportFlag(milestone);
  workError();
}

}  // namespace tillora
