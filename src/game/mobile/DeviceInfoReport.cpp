/*
 * Builds a line from `uin` and the device data, compresses it and posts it with the caller's
 * parameters in the query. The version of the last report, kept in a SharedObject, decides the
 * action id. report() replaces that version in memory before sending, and onAnswer() flushes it
 * once the server has answered well; after a failed request there is a log line and no flush.
 */
#include "game/mobile/DeviceInfoReport.h"

#include "game/debug/Debugger.h"
#include "game/mobile/DeviceInfo.h"
#include "game/mobile/MobileSystemUtil.h"
#include "runtime/core/Codecs.h"
#include "runtime/core/Run.h"
#include "runtime/core/Text.h"
#include "runtime/device/Device.h"
#include "runtime/device/Settings.h"
#include "runtime/net/Http.h"
#include "runtime/storage/SharedObject.h"

namespace tillora {
namespace {

constexpr std::string_view kLastVersionKey = "currentVer";
constexpr std::string_view kFirstReport = "1";
constexpr std::string_view kSameVersion = "3";
constexpr std::string_view kNewVersion = "11";

struct Endpoint {
  std::string url = "https://" + setting("hosts.main") + "/cgi-bin/cgi_app_report";
};

Ref<SharedObject> flags() { return SharedObject::getLocal(DeviceInfoReport::SO_KEY); }

// With "1.2" stored, version "1.2" gives 3 and "1.3" gives 11; with nothing stored the answer is
// 1.
std::string_view actionId(const Value& lastVersion, const std::string& version) {
  if (lastVersion.isNone()) return kFirstReport;
  return lastVersion.toText() == version ? kSameVersion : kNewVersion;
}

// iOS gives three fields. Other systems give four, the last listing the active networks, as in
// "uin|maker,model|14|wlan0,rmnet0".
std::string deviceLine(const std::string& uin, const DeviceInfo& deviceInfo) {
  if (MobileSystemUtil::isIOS()) return join({uin, deviceInfo.deviceName(), deviceInfo.os()}, "|");
  std::vector<std::string> networks;
  for (const NetworkInterface& network : device().networkInterfaces()) {
    if (network.active) networks.push_back(network.name);
  }
  const Capabilities& build = device().capabilities;
  return join({uin, build.manufacturer + "," + build.model, build.osVersion, join(networks, ",")}, "|");
}

}  // namespace

// Returned by reference and read anew for each request, so assigning to it redirects later
// reports.
std::string& DeviceInfoReport::CGI() { return perRun<Endpoint>().url; }

void DeviceInfoReport::report(const std::string& uin, const DeviceInfo& deviceInfo, const Value& params) {
  version_ = params["version"].textOr();
  const Value stored = flags()->data();
  // Must come before the next line, which overwrites the stored version that is compared here.
  params.set("actid", actionId(stored[kLastVersionKey], version_));
  stored.set(kLastVersionKey, version_);
  send(deviceLine(uin, deviceInfo), params);
}

void DeviceInfoReport::send(const std::string& line, const Value& params) {
  HttpRequest request{.method = "POST", .body = compress(line), .contentType = "application/x-gzip"};
  // size1 is the length before compression and size2 the length after it.
  request.url = fmt::format("{}?size1={}&size2={}", CGI(), line.size(), request.body.size());
  for (const auto& [key, value] : params.entries()) request.url += "&" + key + "=" + value.toText();
  fetch(std::move(request), {.onDone = strong(this, &DeviceInfoReport::onAnswer)});
}

void DeviceInfoReport::onAnswer(const HttpResponse& response) {
  if (!response.ok()) return Debugger::log("[DeviceInfoReport].report fail.", LogType::NETWORK);
  Debugger::log("[DeviceInfoReport].report success.", LogType::NETWORK);
  flags()->data().set(version_, "true");
  try {
    flags()->flush();
  } catch (const std::runtime_error& failure) {
    Debugger::log(failure.what(), LogType::ERROR);
  }
}

}  // namespace tillora
