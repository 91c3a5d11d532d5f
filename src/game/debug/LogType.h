// The types of log entries.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tillora {

struct LogType {
  static constexpr char MISC[] = "misc";
  static constexpr char WARNING[] = "warning";
  static constexpr char ERROR[] = "error";
  static constexpr char ASSERT[] = "assert";
  static constexpr char LOGIN[] = "login";
  static constexpr char NETWORK[] = "network";
  static constexpr char USER_ACTION[] = "userAction";
  static constexpr char SYSTEM[] = "system";
  static constexpr char TEST_DOMAIN[] = "testDomain";
  static constexpr char CLS[] = "cls";

  // In the order of the console's tabs.
  static std::vector<std::string> ALL_TYPES;

  static bool isKnown(std::string_view type);
  // False for an empty type or a known one.
  static bool registerNewType(std::string_view type);
};

}  // namespace tillora
