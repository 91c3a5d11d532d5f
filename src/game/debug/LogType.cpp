#include "game/debug/LogType.h"

#include <algorithm>

#include "runtime/core/Run.h"

namespace tillora {

std::vector<std::string> LogType::ALL_TYPES = {MISC,    WARNING,     ERROR,  ASSERT,      LOGIN,
                                               NETWORK, USER_ACTION, SYSTEM, TEST_DOMAIN, CLS};

const ResetEachRun kReset(LogType::ALL_TYPES);

bool LogType::isKnown(std::string_view type) { return std::ranges::find(ALL_TYPES, type) != ALL_TYPES.end(); }

bool LogType::registerNewType(std::string_view type) {
  if (type.empty() || isKnown(type)) return false;
  ALL_TYPES.emplace_back(type);
  return true;
}

}  // namespace tillora
