/*
 * A one-second timer counts up to the configured gap, and a play-time report goes out whenever it
 * is reached. The answer may carry instructions, of which the first is confirmed by a further
 * request.
 */
#include "game/utils/FcmController.h"

#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/debug/Debugger.h"
#include "game/mobile/MobileSystemUtil.h"
#include "game/services/server/RequestRefs.h"

namespace tillora {
namespace {

// What a report is about.
constexpr int kPlayTime = 2;
constexpr int kInstructionReceived = 3;

}  // namespace

FcmController::FcmController(IFarmApplication& app)
    : app_(app), GAP_T(toInt(parseInt(Addon::xml().child("fcm").attribute("gap_t"), 10))) {}

void FcmController::start() {
  seconds_ = 0;
  if (timer_) return;
  timer_ = setInterval(this, 1000, &FcmController::onSecond);
  report();
}

void FcmController::destory() { clearTimer(timer_); }

void FcmController::onSecond() {
  // The test for 0 comes first and keeps the remainder from dividing by zero. With a gap of 300,
  // the 300th tick reports and the count starts again.
  if (GAP_T == 0 || ++seconds_ % GAP_T != 0) return;
  seconds_ = 0;
  report();
}

void FcmController::report() { send({{"id", kPlayTime}}, strong(this, &FcmController::onRespSuccess)); }

void FcmController::onRespSuccess(const RequestResultEvent& answer) {
  if (!answer.ok()) return;
  const Value result = answer["result"];
  if (!result.isMap()) return Debugger::log("play-time answer without a result", LogType::ERROR);
  // An empty list yields no map here and ends the exchange. The confirmation below is sent without
  // a callback, so its answer cannot set off another one.
  const Value first = result["instructions"][0];
  if (!first.isMap()) return;
  send({{"id", kInstructionReceived}, {"ruleName", first["ruleName"]}, {"instrTraceId", result["traceId"]}});
}

void FcmController::send(const RequestParams& form, ResultCallback onComplete) {
  if (MobileSystemUtil::isMobile()) form.set("osSystem", MobileSystemUtil::isAndroid() ? "android" : "ios");
  app_.request(RequestRefs::CMD_FCM_REPORT, {}, form, std::move(onComplete));
}

}  // namespace tillora
