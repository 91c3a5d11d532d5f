// Which kind of phone this is: its platform, and whether its screen is unusually wide.
#pragma once

#include <string>
#include <string_view>

namespace tillora {

class MobileSystemUtil {
 public:
  static constexpr std::string_view ANDROID = "AND";
  static constexpr std::string_view IOS = "IOS";
  static constexpr std::string_view WINDOWS = "WIN";
  static constexpr std::string_view MAC = "OSX";
  static constexpr std::string_view PLAYBOOK = "QNX";
  static constexpr std::string_view UNIX = "QNX";
  static constexpr std::string_view IP4 = "IP4";
  static constexpr std::string_view IPAD = "IPAD";

  // One of the platform codes above.
  static std::string os();
  // Device models are not told apart here; see DeviceInfo.
  static std::string device() { return {}; }

  static bool isAndroid() { return os() == ANDROID; }
  static bool isIOS() { return os() == IOS; }
  static bool isMobile() { return isAndroid() || isIOS(); }
  // Wider than 2.1 to 1.
  static bool isIphoneX();
  // At least 1.9 to 1.
  static bool isLargeScene();
};

}  // namespace tillora
