/*
 * Turns the server's answer into a hive record and works out from it what a feeding costs.
 */
#include "game/modules/mainscene/farmland/hive/HiveVO.h"

namespace tillora {
namespace {

constexpr double kGoldPerPollen = 20000;

// On top of the one pollen that every bee eats.
uint32_t extraPollen(double beeLevel) { return beeLevel > 25 ? 10 : beeLevel > 10 ? 5 : 0; }

}  // namespace

HiveVO HiveVO::parse(const Value& answer) {
  HiveVO record;
  record.level = answer["level"].toUint();
  record.honey = answer["honey"].toUint();
  record.status = answer["status"].toUint();
  record.stamp = answer["stamp"].toUint();
  record.step = answer["step"].toUint();
  record.payCD = answer["payCD"].toUint();
  record.freeCD = answer["freeCD"].toUint();
  record.useMoney = answer["useMoney"].toUint();
  record.helperType = answer["helperType"].toUint();
  record.helperVaildTime = answer["helperVaildTime"].toUint();
  record.helperWorktime = answer["helperWorktime"].toUint();
  for (const Value& bee : answer["beelevel"].values()) record.beelevel.push_back(bee["lv"].toNumber());
  return record;
}

int32_t HiveVO::getFeedsHfNeed() const {
  // The level stands for the number of bees at one pollen each. At level 3 with bees of level 10,
  // 25 and 30 this comes to 3 + 0 + 5 + 10 = 18 pollen, or 360,000 gold.
  uint32_t need = level;
  for (const double beeLevel : beelevel) need += extraPollen(beeLevel);
  return static_cast<int32_t>(need);
}

double HiveVO::getFeedsMoneyNeed() const { return getFeedsHfNeed() * kGoldPerPollen; }

}  // namespace tillora
