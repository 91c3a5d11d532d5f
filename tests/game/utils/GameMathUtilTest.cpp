/*
 * Pins down the game's arithmetic and naming rules with fixed tables and expected values. Prices
 * and item names are read from static configuration, so those tests install their own XML before
 * asking for them.
 */
#include "game/configs/Addon.h"
#include "game/configs/CashConfig.h"
#include "game/configs/DataZH.h"
#include "game/utils/GameMathUtil.h"
#include "runtime/core/Json.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {
namespace {

using GameMathUtilTest = RuntimeTest;

TEST_F(GameMathUtilTest, Levels) {
  // Level n begins at 100 * n * (n + 1) points: 200, 600 and, for 50, 255000. Negative points
  // count as level 0.
  for (const auto& [exp, level] : {std::pair(0, 0), {199, 0}, {200, 1}, {599, 1}, {600, 2}, {255000, 50}, {-500, 0}}) {
    EXPECT_EQ(GameMathUtil::expToLevel(exp), level) << exp;
  }
  // 250 is 50 past the start of level 1, and level 2 is 600 - 200 = 400 further on, so progress is
  // 50 / 400.
  const LevelInfo info = GameMathUtil::getLevelInfo(250);
  EXPECT_EQ(std::tie(info.level, info.progress, info.desc), std::tuple(1, 0.125, "50/400"));
}

TEST_F(GameMathUtilTest, SpeedUpPricesFollowTheTableAndKeepItsRounding) {
  // Without a price table the answer is 0.
  EXPECT_EQ(GameMathUtil::calcTimeToGems(60, "crop"), 0);
  Addon::setXml(Xml::parse(R"(<addon><cashConfigNew><cropCost and_times="60,3600,36000" and_values="1,10,50"/>
      <fishCost and_times="60,120" and_values="1,30"/></cashConfigNew></addon>)"));
  CashConfig::initCashIsOpen();
  // Between entries the price is interpolated: 600 seconds give 1 + 9 * 540 / 3540 = 2.37, so 2.
  // Past the last entry its slope goes on: 50 + 40 * 36000 / 32400 = 94.4, so 94.
  for (const auto& [seconds, price] :
       {std::pair(0, 0), {30, 1}, {60, 1}, {600, 2}, {3600, 10}, {36000, 50}, {72000, 94}}) {
    EXPECT_EQ(GameMathUtil::calcTimeToGems(seconds, "crop"), price) << seconds;
  }
  EXPECT_EQ(GameMathUtil::calcTimeToGems(120, "fish"), 29);
  // Digits are cut, not rounded. 0.29 * 100 is slightly below 29 in floating point, which leaves
  // 28; negative numbers are cut towards zero.
  EXPECT_EQ(GameMathUtil::formatFloatLength(0.29, 2), 0.28);
  EXPECT_EQ(GameMathUtil::formatFloatLength(-12.3456, 2), -12.34);
}

TEST_F(GameMathUtilTest, NamesOfItemsAndSeaAttributes) {
  DataZH::setXml(Xml::parse(R"(<data><crops>{"crops":[{"id":1,"name":"白萝卜"}]}</crops></data>)"));
  EXPECT_EQ(GameMathUtil::getItemName(1, 1), "白萝卜");
  EXPECT_EQ(GameMathUtil::getItemName(90, 2000), "贝壳");
  // Crop 7 is not in the table, and the other types have no name for id 7 either, so the general
  // word for an item is returned.
  for (const int type : {1, 5, 23, 37, 90}) EXPECT_EQ(GameMathUtil::getItemName(type, 7), "物品") << type;

  EXPECT_EQ(GameMathUtil::getGunPropteryStrByType("exp", 2.5), "获得经验 +2.5%");
  EXPECT_EQ(GameMathUtil::getGunPropteryStrByType("attack", 12), "攻击力 +12");
  EXPECT_EQ(GameMathUtil::getGemPropteryStrByType(3), "攻击力");
  // A value of 0 is still appended, unlike a value that is left out.
  EXPECT_EQ(GameMathUtil::getGemPropteryStrByType(14, 0), "暴击概率0");
  EXPECT_EQ(GameMathUtil::getGemPropteryStrByType(15, 25), "没有任何加成属性");
}

TEST_F(GameMathUtilTest, GunsAndTheSeaRanking) {
  const Value gun =
      *parseJson(R"({"maxLevel":6,"levelup":[{"beginLevel":1,"endLevel":3},{"beginLevel":4,"endLevel":6}]})");
  // Both ends of a level range belong to it: 2 lies in 1 to 3, and 6 closes 4 to 6.
  EXPECT_EQ(GameMathUtil::getGunLevelupData(gun, 2), gun["levelup"][0]);
  EXPECT_EQ(GameMathUtil::getGunLevelupData(gun, 6), gun["levelup"][1]);
  EXPECT_EQ(GameMathUtil::getPreGunIndex(gun), 0);

  const auto entry = [](int score, const char* uin) { return Value::map({{"score", score}, {"uin", uin}}); };
  // Higher scores come first. With equal scores the account decides, tested with a number too
  // large for a signed 32-bit integer.
  EXPECT_LT(GameMathUtil::sortSeaList(entry(9, "2"), entry(5, "1")), 0);
  EXPECT_LT(GameMathUtil::sortSeaList(entry(5, "3000000000"), entry(5, "100000")), 0);
}

}  // namespace

}  // namespace tillora
