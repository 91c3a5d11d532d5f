// Sends one compressed line about the player's device at each login, tagged with whether this device has reported
// before and whether the version has changed since. Nothing waits for it.
#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Value.h"

namespace tillora {

class DeviceInfo;
struct HttpResponse;

class DeviceInfoReport final : public Object {
 public:
  // The name of the SharedObject in which the versions are remembered.
  static constexpr std::string_view SO_KEY = "DeviceInfoReportFlag";

  // Where the report goes; at first on the game's CGI host.
  static std::string& CGI();

  // `params` is a map with at least "version". It gains "actid" and becomes the query.
  void report(const std::string& uin, const DeviceInfo& deviceInfo, const Value& params);

 private:
  void send(const std::string& line, const Value& params);
  void onAnswer(const HttpResponse& response);

  std::string version_;
};

}  // namespace tillora
