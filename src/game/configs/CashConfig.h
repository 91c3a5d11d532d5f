// Buying star diamonds, and what speeding up growth costs in them, from the add-on file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/configs/CashInfo.h"

namespace tillora {

class CashConfig {
 public:
  // Reads the switches and the price tables. Without their section nothing changes.
  static void initCashIsOpen();

  // The price in yuan of an amount of star diamonds; 1 for one that is not listed.
  static int isInRechargeValue(int p_value);
  // This platform's recharge packages.
  static std::vector<Ref<CashInfo>> getCashConfig();
  // For "crop" or "fish": the remaining seconds at which the price steps, and the price at each.
  static std::optional<std::vector<std::string>> getCashTimes(std::string_view type);
  static std::optional<std::vector<std::string>> getCashValues(std::string_view type);

  static bool cash_ios_open;
  static bool cash_and_open;
  static bool cash_and_fix_coin;
  static int cash_and_style;
  static int cash_ios_style;
  static std::string cash_ios_desc;
  static std::string cash_and_desc;
};

}  // namespace tillora
