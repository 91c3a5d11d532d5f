/*
 * Reports a guest's play time and acts on the first instruction in each answer. An answer without
 * one, or a failed one, leads to startTimer(), which sets up a one-second timer on its first call
 * and afterwards only restarts the count. An answer with one shows its notice and is acknowledged
 * with a receipt.
 */
#include "game/guest/GuestPlayTime.h"

#include <fmt/core.h>

#include "game/app/IFarmApplication.h"
#include "game/guest/GuestDevice.h"
#include "game/mobile/MobileSystemUtil.h"
#include "game/modules/common/GuestDialogView.h"
#include "game/services/server/RequestRefs.h"
#include "game/utils/Utils.h"
#include "runtime/core/Date.h"
#include "runtime/core/Text.h"
#include "runtime/net/Http.h"

namespace tillora {
namespace {

constexpr int kReportInterval = 300;  // In seconds.
constexpr int kStartReport = 1, kPlayTimeReport = 2, kNoticeReport = 3;
constexpr int kNotice = 1, kForcedRest = 2;

Value reportForm(int kind) {
  const Value form = Value::map({{"type", 1}, {"id", kind}, {"userid", guestDeviceId()}});
  if (MobileSystemUtil::isMobile()) form.set("osSystem", MobileSystemUtil::isIOS() ? "ios" : "android");
  return form;
}

}  // namespace

void GuestPlayTime::reportStart() { report(kStartReport); }

void GuestPlayTime::report(int kind) {
  app_.request(RequestRefs::CMD_FCM_REPORT, {}, reportForm(kind), strong(this, &GuestPlayTime::onAnswer),
               strong(this, &GuestPlayTime::startTimer));
}

void GuestPlayTime::onAnswer(const RequestResultEvent& answer) {
  // Only the first instruction is looked at; an empty list leaves none.
  const Value instruction = answer["result"]["instructions"][0];
  if (!answer.ok() || instruction.isNone()) return startTimer();

  if (instruction["type"].toInt() == kNotice) app_.showDialog(instruction["msg"].textOr());
  if (instruction["type"].toInt() == kForcedRest) showForcedRest(instruction["url"].textOr());

  // The receipt goes out for any type of instruction, even one that showed nothing. It has no
  // callbacks, so its own answer cannot set off another notice.
  const Value receipt = reportForm(kNoticeReport);
  receipt.set("ruleName", instruction["ruleName"].textOr()).set("instrTraceId", answer["result"]["traceId"].textOr());
  app_.request(RequestRefs::CMD_FCM_REPORT, {}, receipt);
}

void GuestPlayTime::showForcedRest(const std::string& query) {
  auto notice = make<GuestFcmDialogView>(restEndText(query));
  notice->setScale(Consts::GLINT_SCREEN_SCALE);
  app_.popUpWin(notice, Utils::createNatModal);
}

std::string GuestPlayTime::restEndText(std::string_view query) {
  // Drops the query's first character before decoding, then turns seconds into milliseconds:
  // 1700000000 becomes 1700000000000.
  const Date end = Date::at(decodeForm(utf16Substr(query, 1))["action_expire_time"].toNumber() * 1000);
  return fmt::format("{}年{}月{}日{:02}时{:02}分", end.year, end.month, end.day, end.hours, end.minutes);
}

void GuestPlayTime::startTimer() {
  // Reset even when the timer already runs, so the next 300 seconds count from the latest answer
  // that had no instruction.
  seconds_ = 0;
  if (timer_) return;
  timer_ = setInterval(this, 1000, &GuestPlayTime::onSecond);
  report(kPlayTimeReport);
}

void GuestPlayTime::onSecond() {
  // The 300th tick since the last reset sends the report.
  if (++seconds_ < kReportInterval) return;
  seconds_ = 0;
  report(kPlayTimeReport);
}

}  // namespace tillora
