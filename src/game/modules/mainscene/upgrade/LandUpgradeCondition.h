// What the next upgrade to each kind of land costs, and whether the player can have it, as the server tells it.
#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Callback.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Value.h"

namespace tillora {

enum class UpgradePayType {
  OwnCurrency = 1,  // Gold for red, black and gold land, coupons for the others.
  Diamonds = 2,
};

// Gets the kind of land, the way of paying and the plot.
using UpgradeCallback = Callback<int, UpgradePayType, int>;

struct LandUpgradeCondition final : Object {
  static constexpr std::string_view CAN_BE_UPGRADED = "canBeUpgraded";
  static constexpr std::string_view ALL_LANDS_COMPLETE = "allLandsComplete";
  static constexpr std::string_view PRE_TYPE_NOT_FOUND = "preTypeNotFound";  // No plot has the kind below this one.
  static constexpr std::string_view LAN_15_COMPLETE = "land_15_Complete";    // No more new black land is allowed.
  static constexpr std::string_view LV_LIMIT = "lvLimit";
  static constexpr std::string_view MONEY_LIMIT = "moneyLimit";
  static constexpr std::string_view NOT_ENOUGH_18 = "notEnough18";

  bool canBeUpgraded() const { return typeStatus == CAN_BE_UPGRADED; }
  // How many of a virtual item the upgrade takes.
  int needed(int itemId) const;

  std::string text;
  int money = 0;
  int zuan = 0;
  int coupon = 0;
  int level = 0;  // The player level that it takes. For new black land it also picks the crystals that are checked.
  int place = 0;
  std::string_view typeStatus;
  int vt274 = 0, vt275 = 0, vt276 = 0;                 // Nutrient solutions, for blue crystal.
  int vt2173 = 0, vt2174 = 0;                          // Essences
  int vt1575 = 0, vt1576 = 0, vt1577 = 0, vt1578 = 0;  // and crystals, for new black.
  double cd = kNaN;                                    // Until this server time the gold price is doubled.
  UpgradeCallback confirmCallback;
};

// The conditions of one round of queries. A kind without one is not offered.
class LandUpgradeData final : public Object {
 public:
  // Reads the answer `data` for the kind of land `type`, and judges it by what the host has.
  void setLandCondition(double hostMoney, double hostCoupon, double hostCash, int type, const Value& data,
                        UpgradeCallback confirmCallback);
  Ref<LandUpgradeCondition> condition(int type) const;

  Ref<LandUpgradeCondition> redCondition, blackCondition, goldCondition, zjCondition, blueCondition, newblackCondition;
};

// Red, black and gold land.
bool isPaidInGold(int landType);

}  // namespace tillora
