/*
 * Turns game events into report records and sends each as the query of one web request whose
 * answer is not looked at. The public methods fill a record, with a time from the caller or from a
 * per-run table of start times, and hand it to send(), which drops it while DISABLED is set;
 * recordVexo() alone goes around that switch. Sampled reports must pass a random draw first. Apart
 * from this, the start-up milestone and the texture level are kept in a local store and flushed
 * when they change.
 */
#include "game/utils/EventRecorder.h"

#include <cmath>
#include <map>

#include "game/debug/Debugger.h"
#include "game/mobile/MobileSystemUtil.h"
#include "game/services/server/PlatformRefs.h"
#include "game/services/server/RequestRefs.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Random.h"
#include "runtime/core/Run.h"
#include "runtime/device/Settings.h"
#include "runtime/net/Http.h"
#include "runtime/storage/SharedObject.h"

namespace tillora {
namespace {

constexpr double kIdleTimeout = 30000;

// The requests that are not reported under their own id.
constexpr std::pair<int, int> REQUEST_REPORTID_MAP[] = {
    {RequestRefs::CMD_OPERATE_FERTILIZE, 161152}, {RequestRefs::GIFT_SEND, 160977},
    {RequestRefs::GET_BAG_DATA, 160664},          {RequestRefs::GET_WAREHOUSE_CROPS, 160666},
    {RequestRefs::CMD_OPERATE_ADDWEED, 160672},   {RequestRefs::CMD_OPERATE_ADDBUG, 160672},
};

struct RecorderState {
  std::map<int, double> startTimes;
  bool isTempLog = true;
};

// One report before encoding. The defaults describe an unsampled success; an unset code or time
// and an empty extra are left out of the query.
struct Report {
  int id;
  int flag = EventRecorder::SUCCESS;
  Value code;
  int denominator = 1;
  Value time;
  std::string_view extra;
};

std::map<int, double>& startTimes() { return perRun<RecorderState>().startTimes; }

// A given time wins and is rounded down: 12.7 becomes 12. For 0 or NaN the result is the time
// since the stored start of that id, or NaN if no start is stored.
double timeValue(int pid, double given) {
  if (given != 0 && !std::isnan(given)) return std::floor(given);
  const auto started = startTimes().find(pid);
  return started == startTimes().end() ? kNaN : std::floor(loop().now() - started->second);
}

// For reports whose time counts from the first of their kind.
double timeSinceFirst(int pid, double given) {
  // An existing start is kept, so the first report of an id starts its clock and one made 2500 ms
  // later carries 2500. This must come before the lookup, which would otherwise find no start for
  // the first report.
  startTimes().try_emplace(pid, loop().now());
  return timeValue(pid, given);
}

// With a denominator of 5, a draw of 0.19 gives 0.95, is cut to 0 and passes, while 0.2 gives 1
// and fails. A denominator of 1 lets every draw below 1 pass.
bool isSampled(int denominator) { return toInt(randomNumber() * denominator) == 0; }

// Any platform but iOS counts as Android here, whereas the login flow's report id treats any
// platform but Android as iOS.
int platformCode() { return MobileSystemUtil::isIOS() ? PlatformRefs::IOS : PlatformRefs::ANDROID; }

void transmit(const Report& report) {
  const Value query = Value::map({{"flag1", report.id}, {"flag2", report.flag}});
  if (!report.code.isNone()) query.set("flag3", report.code);
  query.set("1", report.denominator);
  if (!report.time.isNone()) query.set("2", report.time);
  if (!report.extra.empty()) query.set("flag5", report.extra);
  fetch({.url = EventRecorder::recordUrl() + "?" + encodeForm(query), .idleTimeout = kIdleTimeout});
}

void send(const Report& report) {
  if (!EventRecorder::DISABLED) transmit(report);
}

void sendSampled(Report report) {
  report.denominator = EventRecorder::successRecordProbability;
  if (isSampled(report.denominator)) send(report);
}

Ref<SharedObject> openStore() {
  auto store = SharedObject::getLocal("reportFlag");
  if (!store) Debugger::log("Report SO is error .....");
  return store;
}

// What is stored here must survive a run that dies in the very next step.
void writeThrough(std::string_view field, const Value& value) {
  const auto store = openStore();
  // An unchanged value skips the disk write, so setting the same milestone twice in a row costs
  // one flush.
  if (!store || store->data()[field] == value) return;
  store->data().set(field, value);
  try {
    store->flush();
  } catch (const std::runtime_error& error) {
    Debugger::log("Report SO is error .....", error.what(), LogType::ERROR);
  }
}

}  // namespace

bool EventRecorder::DISABLED = false;
int EventRecorder::successRecordProbability = 5;
int EventRecorder::errorRecordProbability = 1;

const ResetEachRun kReset(EventRecorder::DISABLED, EventRecorder::successRecordProbability,
                          EventRecorder::errorRecordProbability);

std::string EventRecorder::recordUrl() { return "https://" + setting("hosts.report") + "/cgi-bin/v.cgi"; }

void EventRecorder::startARequest(int pid) { startTimes()[pid] = loop().now(); }

void EventRecorder::recordSueecssEvent(int pid, double time, std::string_view extra) {
  sendSampled({.id = pid, .time = timeValue(pid, time), .extra = extra});
}

void EventRecorder::recordMultiValueInCode(int pid, int value) { sendSampled({.id = pid, .code = value}); }

void EventRecorder::recordVexo(int flag1, int flag2, int probability, double delay, int flag3, std::string_view extra) {
  // Draws by the caller's own probability and does not use timeValue(), so a delay of 0 is sent as
  // 0 and no stored start is looked up.
  if (!isSampled(probability)) return;
  transmit({.id = flag1, .flag = flag2, .code = flag3, .denominator = probability, .time = delay, .extra = extra});
}

void EventRecorder::recordErrorEvent(int pid, double time, int errorType, std::string_view extra, bool isFull) {
  send({.id = pid,
        .flag = FAILURE,
        .code = errorType,
        .denominator = isFull ? 1 : errorRecordProbability,
        .time = timeValue(pid, time),
        .extra = extra});
}

void EventRecorder::recordUIWinOpenEvent(int pid, int code, double time, std::string_view extra) {
  send({.id = pid, .code = code, .time = timeValue(pid, time), .extra = extra});
}

void EventRecorder::recordActivityEvent(int flag, double time, std::string_view extra) {
  send({.id = ACTIVIEY, .flag = flag, .code = platformCode(), .time = timeSinceFirst(ACTIVIEY, time), .extra = extra});
}

void EventRecorder::recordSkyWheelEvent(int flag, int code, double time, std::string_view extra) {
  // Joined as text, not added: code 12 with a platform code of 1 would give 121.
  const std::string platformAndCode = toText(code) + toText(platformCode());
  send({.id = SKYWHEEL, .flag = flag, .code = platformAndCode, .time = timeSinceFirst(SKYWHEEL, time), .extra = extra});
}

void EventRecorder::recordLoginFlowEvent(int code, int flag, double time, std::string_view extra) {
  const int pid = MobileSystemUtil::isAndroid() ? AND_LOGIN_FLOW : IOS_LOGIN_FLOW;
  send({.id = pid, .flag = flag, .code = code, .time = timeSinceFirst(pid, time), .extra = extra});
}

void EventRecorder::recordTextureLevelEvent(int code, int flag, std::string_view extra) {
  // Code 3 becomes 1403 on Android and 1303 elsewhere; the two ranges stay apart as long as codes
  // run from 0 to 99.
  const double base = MobileSystemUtil::isAndroid() ? 1400 : 1300;
  send({.id = TEXTURE_CRASH, .flag = flag, .code = base + code, .time = 0, .extra = extra});
}

void EventRecorder::recordPayEvent(int pid, int code, double time, std::string_view extra) {
  send({.id = pid, .code = code, .time = timeValue(pid, time), .extra = extra});
}

void EventRecorder::recordPayErrorEvent(int pid, int errorType, double time, std::string_view extra) {
  recordErrorEvent(pid, time, errorType, extra);
}

void EventRecorder::recordParloShareEvent(int pid, int code, double time, std::string_view extra) {
  send({.id = pid, .code = code, .time = timeValue(pid, time), .extra = extra});
}

void EventRecorder::reportCGI(int requestId, bool success, double time, int resultCode, std::string_view extra) {
  // Requests that are not in the table keep their own id. With a time of 0 the start is looked up
  // under the mapped id, so startARequest() must have been given that one.
  int pid = requestId;
  for (const auto& [request, report] : REQUEST_REPORTID_MAP) {
    if (request == requestId) pid = report;
  }
  success ? recordSueecssEvent(pid, time, extra) : recordErrorEvent(pid, time, resultCode, extra);
}

int EventRecorder::reportFlag() {
  const auto store = openStore();
  return store ? store->data()["reportFlag"].toInt() : LOGIN_FLOW_CREATE_SO_FAILED;
}

void EventRecorder::setReportFlag(int milestone) { writeThrough("reportFlag", milestone); }

std::string EventRecorder::textureLevel() {
  const auto store = openStore();
  return store ? store->data()["textureLevel"].textOr() : "";
}

void EventRecorder::setTextureLevel(std::string_view level) { writeThrough("textureLevel", level); }

// Only 1 switches it on; 0, 2 or -1 switch it off.
void EventRecorder::setIsTempLog(int value) { perRun<RecorderState>().isTempLog = value == 1; }

bool EventRecorder::isTempLog() { return perRun<RecorderState>().isTempLog; }

}  // namespace tillora
