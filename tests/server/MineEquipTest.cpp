#include "runtime/core/Json.h"
#include "server/Refusal.h"
#include "tests/support/ServiceTest.h"

namespace tillora::server {
namespace {

// The farmer's free equipment: hats 0 (精良矿帽, level 1) and 1, goggles 2, a locked suit 3, gloves 4, and ring 5 for
// slot 7. Miner 8 of the farmer is 淘金客阿珍; the store holds ten of each crystal and two small potions.
class MineEquipRules : public ServiceTest {
 protected:
  Value equip(const std::string& query) { return post("/cgi-bin/cgi_equip_mine?" + query); }
  Value potion(const std::string& act, const std::string& query) {
    return post("/cgi-bin/cgi_distant_mine?act=" + act + "&" + query);
  }
  Value index() { return post("/cgi-bin/cgi_ios_mine?act=index"); }
  static Value byKey(const Value& list, std::string_view key, int id) {
    for (const Value& entry : list.values()) {
      if (entry[key].toInt() == id) return entry;
    }
    return {};
  }
  Value miner(int id) { return byKey(index()["miner"], "id", id); }
  Value item(int idx) { return byKey(index()["equipList"], "idx", idx); }
  int material(int id) { return byKey(index()["equipRep"], "id", id)["num"].toInt(); }
  static void expectTotals(const Value& answer, const Value& record) {
    EXPECT_EQ(answer["f_rate"], record["pk"]);
    for (const char* key : {"rate", "power", "v", "max_load"}) EXPECT_EQ(answer[key], record[key]) << key;
  }
};

TEST_F(MineEquipRules, WearingStrengtheningAndStarringUpMoveTheFiveAttributes) {
  const int pk = miner(8)["pk"].toInt();
  const Value on = equip("act=dress&type=1&miner=8&idx=0&id=2&cellId=0");
  ASSERT_EQ(on["ecode"], Value(0)) << on["direction"].textOr();
  EXPECT_EQ(on["f_rate"].toInt(), pk + 12) << "the hat's rank at level 1 and no star";
  expectTotals(on, miner(8));
  EXPECT_EQ(item(0)["useMiner"], Value(8));
  EXPECT_EQ(byKey(miner(8)["useEquip"], "key", 0)["value"], Value(1)) << "the item's idx + 1";

  const Value stronger = equip("act=up&type=1&idx=0&id=2&miner=8&idType=0");
  ASSERT_EQ(stronger["ecode"], Value(0)) << stronger["direction"].textOr();
  expectTotals(stronger, miner(8));
  EXPECT_EQ(item(0)["lv"], Value(2));
  EXPECT_EQ(material(1), 10 - 4) << "the shards of level 2";

  const Value starred = equip("act=up&type=2&idx=0&id=2&miner=8&idType=0");
  ASSERT_EQ(starred["ecode"], Value(0)) << starred["direction"].textOr();
  expectTotals(starred, miner(8));
  EXPECT_EQ(item(0)["star"], Value(1));

  const Value off = equip("act=dress&type=2&miner=8&idx=0&id=2&cellId=0");
  ASSERT_EQ(off["ecode"], Value(0));
  EXPECT_EQ(off["f_rate"].toInt(), pk) << "taking it off takes all of its rank away";
  EXPECT_EQ(item(0)["useMiner"], Value(0));
  EXPECT_EQ(miner(8)["useEquip"].size(), 0u);

  // All eight slots are open; the ring's hit and dodge are no flat attribute.
  const Value ring = equip("act=dress&type=1&miner=8&idx=5&id=22&cellId=7");
  ASSERT_EQ(ring["ecode"], Value(0)) << ring["direction"].textOr();
  EXPECT_EQ(ring["f_rate"].toInt(), pk);
  expectTotals(ring, miner(8));
  EXPECT_EQ(byKey(miner(8)["useEquip"], "key", 7)["value"], Value(6));
}

TEST_F(MineEquipRules, FiringAMinerTakesItsEquipmentOff) {
  const Value bare = miner(1);
  ASSERT_EQ(equip("act=dress&type=1&miner=1&idx=0&id=2&cellId=0")["ecode"], Value(0));
  ASSERT_EQ(post("/cgi-bin/cgi_ios_mine?act=fire&id=1&type=1")["ecode"], Value(0)) << "into the miner house";
  EXPECT_EQ(item(0)["useMiner"], Value(0));
  ASSERT_EQ(equip("act=dress&type=1&miner=2&idx=0&id=2&cellId=0")["ecode"], Value(0)) << "free to wear";
  ASSERT_EQ(post("/cgi-bin/cgi_ios_mine?act=releaseMine&id=1")["ecode"], Value(0));
  const Value back = miner(1);
  EXPECT_EQ(back["useEquip"].size(), 0u);
  EXPECT_EQ(back["pk"], bare["pk"]) << "the hat's rank went with the hat";
  EXPECT_NE(equip("act=dress&type=2&miner=1&idx=0&id=2&cellId=0")["ecode"], Value(0)) << "miner 2 wears it";
  EXPECT_NE(equip("act=up&type=1&idx=0&id=2&miner=1&idType=0")["ecode"], Value(0));
}

// An item bound to a miner that no longer wears it, as firing once left it, is free.
TEST_F(MineEquipRules, AnItemThatNobodyWearsIsFree) {
  withPlayer([](const Player& player) {
    const Value mine = player.record("mine");
    byKey(mine["equipList"], "idx", 0).set("useMiner", 33);
    player.setRecord("mine", mine);
  });
  EXPECT_EQ(equip("act=dress&type=1&miner=1&idx=0&id=2&cellId=0")["ecode"], Value(0));
  EXPECT_EQ(item(0)["useMiner"], Value(1));
}

TEST_F(MineEquipRules, WhatIsNotThePlayersOrNotAllowedIsRefused) {
  ASSERT_EQ(equip("act=dress&type=1&miner=8&idx=0&id=2&cellId=0")["ecode"], Value(0));
  const Value before = index();
  for (const char* refused : {
           "act=dress&type=1&miner=1&idx=0&id=2&cellId=0",   // worn by another miner
           "act=dress&type=1&miner=1&idx=1&id=1&cellId=1",   // not the item's slot
           "act=dress&type=1&miner=8&idx=1&id=1&cellId=0",   // the slot is taken
           "act=dress&type=1&miner=1&idx=9&id=2&cellId=0",   // no such item
           "act=dress&type=1&miner=1&idx=1&id=2&cellId=0",   // the item is of another kind
           "act=dress&type=1&miner=99&idx=1&id=1&cellId=0",  // no such miner
           "act=dress&type=2&miner=1&idx=0&id=2&cellId=0",   // not worn by this miner
           "act=up&type=1&idx=1&id=1&miner=1&idType=0",      // worn by nobody
       }) {
    EXPECT_NE(equip(refused)["ecode"], Value(0)) << refused;
  }
  EXPECT_EQ(toJson(index()["miner"]), toJson(before["miner"]));
  EXPECT_EQ(toJson(index()["equipList"]), toJson(before["equipList"]));

  // The shards run out before level 4: 4 and 6 of ten are spent.
  ASSERT_EQ(equip("act=up&type=1&idx=0&id=2&miner=8&idType=0")["ecode"], Value(0));
  ASSERT_EQ(equip("act=up&type=1&idx=0&id=2&miner=8&idType=0")["ecode"], Value(0));
  EXPECT_EQ(equip("act=up&type=1&idx=0&id=2&miner=8&idType=0")["ecode"], Value(ecode::kCannotAfford));
  EXPECT_EQ(item(0)["lv"], Value(3));
  EXPECT_EQ(material(1), 0);
}

// A potion fills no higher than the miner's most, as the game counts it: four HP a point of stamina, with what its grid
// cells add (cell 2 of a three-star miner, 7 stamina) and 强健's share (250 per mille at level 5). At its most a miner
// still drinks one, which the answer confirms, and stays at its most; one whose HP stand above its most is brought
// down to it.
TEST_F(MineEquipRules, PotionsFillNoHigherThanTheMost) {
  int power = 0;
  withPlayer([&](const Player& player) {
    const Value mine = player.record("mine");
    mine["rep"].push(Value::map({{"id", 111}, {"num", 5}}));
    const Value eight = byKey(mine["miner"], "id", 8);
    power = eight["power"].toInt();
    eight.set("blood", 10).set("star", 3).set("attrData", Value::list({Value::map({{"gridId", 2}})}));
    eight.set("skill_list", Value::list({Value::map({{"skillId", 3}, {"lv", 5}, {"isGenius", 0}})}));
    player.setRecord("mine", mine);
  });
  const int most = ((power + 7) + (power + 7) / 4) * 4;
  ASSERT_GT(most, 10 + 200);
  ASSERT_LT(most, 10 + 4 * 200);
  int potions = 5;
  while (miner(8)["blood"].toInt() < most) {
    ASSERT_GT(potions, 1) << "four potions of 200 are more than enough";
    const Value used = potion("blood", "type=2&id=8");
    ASSERT_EQ(used["ecode"], Value(0));
    EXPECT_EQ(used["blood"], miner(8)["blood"]);
    --potions;
  }
  EXPECT_EQ(miner(8)["blood"].toInt(), most);
  const Value full = potion("blood", "type=2&id=8");
  EXPECT_EQ(full["ecode"], Value(0)) << full["direction"].textOr();
  EXPECT_EQ(full["blood"].toInt(), most);
  EXPECT_EQ(miner(8)["blood"].toInt(), most);
  EXPECT_EQ(byKey(index()["rep"], "id", 111)["num"].toInt(), --potions) << "the potion is taken";

  withPlayer([&](const Player& player) {
    const Value mine = player.record("mine");
    byKey(mine["miner"], "id", 8).set("blood", 2700);
    player.setRecord("mine", mine);
  });
  EXPECT_EQ(potion("blood", "type=2&id=8")["ecode"], Value(0));
  EXPECT_EQ(miner(8)["blood"].toInt(), most);
  EXPECT_EQ(byKey(index()["rep"], "id", 111)["num"].toInt(), --potions);
  for (; potions > 0; --potions) ASSERT_EQ(potion("blood", "type=2&id=8")["ecode"], Value(0));
  EXPECT_EQ(potion("blood", "type=2&id=8")["direction"].textOr(), "没有这种药水了。") << "none left, full or not";
  EXPECT_EQ(miner(8)["blood"].toInt(), most);
}

TEST_F(MineEquipRules, PotionsRestoreHpAndComeInPacksOfFiveForStarDiamonds) {
  withPlayer([](const Player& player) {
    const Value mine = player.record("mine");
    byKey(mine["miner"], "id", 8).set("blood", 100);
    player.setRecord("mine", mine);
  });
  const int blood = miner(8)["blood"].toInt();
  ASSERT_EQ(potion("blood", "type=1&id=8")["ecode"], Value(0));
  EXPECT_EQ(miner(8)["blood"].toInt(), blood + 50);
  EXPECT_EQ(byKey(index()["rep"], "id", 110)["num"], Value(1));
  EXPECT_NE(potion("blood", "type=2&id=8")["ecode"], Value(0)) << "none of the middle potion";
  EXPECT_NE(potion("blood", "type=1&id=99")["ecode"], Value(0)) << "no such miner";

  const int64_t diamonds = balance(Currency::Diamonds);
  ASSERT_EQ(post("/cgi-bin/cgi_distant_mine", "act=buyBlood&type=3")["ecode"], Value(0));
  EXPECT_EQ(balance(Currency::Diamonds), diamonds - 200);
  EXPECT_EQ(byKey(index()["rep"], "id", 112)["num"], Value(5));
  withPlayer([](const Player& player) {
    player.earn(Currency::Diamonds, 39);
    player.spend(Currency::Diamonds, player.balance(Currency::Diamonds) - 39);
  });
  EXPECT_EQ(post("/cgi-bin/cgi_distant_mine", "act=buyBlood&type=1")["ecode"], Value(ecode::kCannotAfford));
  EXPECT_EQ(byKey(index()["rep"], "id", 110)["num"], Value(1));
}

}  // namespace
}  // namespace tillora::server
