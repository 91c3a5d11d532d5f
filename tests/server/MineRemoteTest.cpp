#include <cmath>
#include <optional>

#include "runtime/core/Json.h"
#include "server/Refusal.h"
#include "tests/support/ServiceTest.h"

namespace tillora::server {
namespace {

// The farmer, with 40 ingots, 10 hearts and 5 duels; miners 1, 2, 5 and 40 are idle, 8 waits with its ore. Each test
// gives her 120 pieces of map 1300 and 4 of 1301, in a warehouse with room for them.
class MineRemoteRules : public ServiceTest {
 protected:
  MineRemoteRules() {
    withPlayer([](const Player& player) {
      const Value mine = player.record("mine");
      mine.set("max_rep", 400);
      mine["rep"].push(Value::map({{"id", 1300}, {"num", 120}}));
      mine["rep"].push(Value::map({{"id", 1301}, {"num", 4}}));
      // The blaster's team of the seed is called home, so that the farmer starts without a team.
      mine.set("remoteTeams", Value::list());
      for (const Value& miner : mine["miner"].values()) miner.set("dispatch_t", 0);
      player.setRecord("mine", mine);
    });
  }

  Value remote(const std::string& query) { return post("/cgi-bin/cgi_distant_mine?act=" + query); }
  Value index() { return post("/cgi-bin/cgi_ios_mine?act=index"); }
  static Value byKey(const Value& list, std::string_view key, int64_t id) {
    for (const Value& entry : list.values()) {
      if (entry[key].toInt64() == id) return entry;
    }
    return {};
  }
  int item(int id) { return byKey(index()["rep"], "id", id)["num"].toInt(); }
  Value miner(int id) { return byKey(index()["miner"], "id", id); }
  static std::string text(int64_t n) { return std::to_string(n); }

  Value dispatch(int kind, int type, int idx, int64_t owner, const std::string& miners) {
    return remote("dispatch&mineid=" + text(kind) + "&type=" + text(type) + "&idx=" + text(idx) +
                  "&destuin=" + text(owner) + "&mineList=" + miners + "&fetterId=0");
  }

  // A hole of an offered mine held by the service's team, past its protection or still within it.
  struct Held {
    int64_t owner = 0;
    int kind = 0;
    int idx = 0;
  };
  std::optional<Held> findHeld(bool open) {
    for (int search = 0; search < 6; ++search) {
      const Value hub = remote("index");
      for (const Value& entry : hub["common_list"].values()) {
        const Value visit = remote("visit&fuin=" + entry["uin"].textOr() + "&mineid=" + text(entry["mineId"].toInt()));
        for (const Value& hole : visit["member_list"].values()) {
          const int64_t enter = hole["enterTime"].toInt64();
          const int64_t end = enter + static_cast<int64_t>(std::ceil((hole["overTime"].toInt64() - enter) * 0.6));
          if ((end < now_) == open) return Held{entry["uin"].toInt64(), entry["mineId"].toInt(), hole["idx"].toInt()};
        }
      }
      remote("search&type=1");
    }
    return std::nullopt;
  }
};

TEST_F(MineRemoteRules, SearchesAreFreeThenPaidAndPiecesMakeOneMine) {
  const Value hub = remote("index");
  ASSERT_EQ(hub["ecode"], Value(0)) << hub["direction"].textOr();
  EXPECT_EQ(hub["common_list"].size(), 3u);
  EXPECT_EQ(hub["dispatchNum"], Value(0));
  EXPECT_EQ(hub["self_cpTime"], Value(0));
  const int64_t diamonds = balance(Currency::Diamonds);
  for (int n = 1; n <= 3; ++n) ASSERT_EQ(remote("search&type=1")["ecode"], Value(0));
  EXPECT_EQ(balance(Currency::Diamonds), diamonds) << "three free searches";
  EXPECT_EQ(remote("index")["allMineSearch"], Value(3));
  const Value paid = remote("search&type=1");
  ASSERT_EQ(paid["ecode"], Value(0));
  EXPECT_EQ(balance(Currency::Diamonds), diamonds - 5);
  const Value deep = remote("search&type=4");
  ASSERT_EQ(deep["ecode"], Value(0));
  EXPECT_EQ(balance(Currency::Diamonds), diamonds - 45);
  for (const Value& entry : deep["member_list"].values()) EXPECT_EQ((entry["mineId"].toInt() - 1300) % 4, 3);

  ASSERT_EQ(remote("compound&type=1&id=1300")["ecode"], Value(0));
  EXPECT_EQ(item(1300), 20);
  const Value own = remote("index");
  EXPECT_EQ(own["self_mine"], Value(1300));
  EXPECT_EQ(own["self_cpTime"].toInt64(), now_.load());
  EXPECT_EQ(remote("visit&fuin=10001&mineid=1300")["member_list"].size(), 0u);
  withPlayer([](const Player& player) {
    const Value mine = player.record("mine");
    byKey(mine["rep"], "id", 1300).set("num", 200);
    player.setRecord("mine", mine);
  });
  EXPECT_NE(remote("compound&type=1&id=1300")["ecode"], Value(0)) << "one own mine at a time";

  EXPECT_EQ(remote("compound&type=2&id=1301")["direction"].textOr(), "铁锭不足。");
  EXPECT_EQ(remote("compound&type=2&id=1303")["direction"].textOr(), "已经是最高级宝图了，无法合成。");
  EXPECT_EQ(remote("compound&type=2&id=1302")["direction"].textOr(), "碎片不足。");
  // Once the own mine has vanished, another may be made.
  now_ += 4 * 3600 + 1;
  EXPECT_EQ(remote("index")["self_cpTime"], Value(0));
  EXPECT_EQ(remote("compound&type=1&id=1300")["ecode"], Value(0));
}

TEST_F(MineRemoteRules, AHoleOfAVanishedMineAnswersThatTheMineIsGone) {
  const Value offered = remote("index")["common_list"][0];
  const std::string owner = offered["uin"].textOr(), kind = text(offered["mineId"].toInt());
  ASSERT_EQ(remote("visit&fuin=" + owner + "&mineid=" + kind)["ecode"], Value(0));
  now_ += kDay + kHour;  // Past its time, whatever its kind.
  const Value hole = remote("queryHole&fuin=" + owner + "&type=" + kind + "&idx=2&queryuin=20001");
  ASSERT_EQ(hole["ecode"], Value(0)) << hole["direction"].textOr();
  EXPECT_LE(hole["miner_list"][0]["cpTime"].toInt64(), now_.load()) << "the game's own path for a vanished mine";
  EXPECT_FALSE(hole["miner_list"][0].has("miner_info"));
  EXPECT_EQ(remote("visit&fuin=" + owner + "&mineid=" + kind)["ecode"], Value(-101));
  EXPECT_EQ(remote("queryHole&fuin=20001&type=1303&idx=2&queryuin=20001")["ecode"], Value(-101)) << "never known";
}

TEST_F(MineRemoteRules, DispatchesCheckHolesTeamsAndCosts) {
  ASSERT_EQ(remote("compound&type=1&id=1300")["ecode"], Value(0));
  EXPECT_EQ(dispatch(1300, 1, 1, 10001, "5,1,2,40,8")["ecode"], Value(-1)) << "five miners";
  EXPECT_EQ(dispatch(1300, 1, 1, 10001, "8")["direction"].textOr(), "矿工正忙");
  EXPECT_EQ(dispatch(1300, 2, 1, 10001, "5")["ecode"], Value(-110)) << "nobody to attack there";
  EXPECT_EQ(dispatch(1300, 1, 3, 10001, "5")["ecode"], Value(-1)) << "a two-hole mine";
  const Value sent = dispatch(1300, 1, 1, 10001, "5,1");
  ASSERT_EQ(sent["ecode"], Value(0)) << sent["direction"].textOr();
  EXPECT_EQ(index()["love"], Value(6));
  EXPECT_EQ(miner(5)["limit"], Value(1));
  EXPECT_NE(miner(5)["dispatch_t"], Value(0));
  EXPECT_EQ(remote("index")["dispatchNum"], Value(1));
  EXPECT_EQ(dispatch(1300, 1, 1, 10001, "2")["direction"].textOr(), "您在该矿山中有队伍了。");
  const Value holes = remote("visit&fuin=10001&mineid=1300")["member_list"];
  ASSERT_EQ(holes.size(), 1u);
  EXPECT_EQ(holes[0]["uin"], Value(10001));

  // Another's hole: taken is taken, protected is protected, and hearts run out.
  const std::optional<Held> held = findHeld(false);
  ASSERT_TRUE(held);
  EXPECT_EQ(dispatch(held->kind, 1, held->idx, held->owner, "2")["ecode"], Value(-110));
  EXPECT_EQ(dispatch(held->kind, 2, held->idx, held->owner, "2")["direction"].textOr(), "采矿进度小于60%，无法战斗。");
  withPlayer([](const Player& player) {
    const Value mine = player.record("mine");
    mine.set("love", 3);
    player.setRecord("mine", mine);
  });
  EXPECT_EQ(dispatch(held->kind, 2, held->idx, held->owner, "2")["ecode"], Value(ecode::kCannotAfford));
}

// The battle's two round lists run side by side and end with a fall; the winner holds the hole.
TEST_F(MineRemoteRules, AnAttackIsFoughtRoundByRound) {
  const std::optional<Held> held = findHeld(true);
  ASSERT_TRUE(held);
  const Value fight = dispatch(held->kind, 2, held->idx, held->owner, "5,1,2,40");
  ASSERT_EQ(fight["ecode"], Value(0)) << fight["direction"].textOr();
  const Value mine = fight["myCombatData"];
  const Value enemy = fight["enemyCombatData"];
  ASSERT_GT(mine.size(), 0u);
  ASSERT_EQ(mine.size(), enemy.size());
  const size_t last = mine.size() - 1;
  EXPECT_TRUE(mine[last]["blood"] == Value(0) || enemy[last]["blood"] == Value(0));
  EXPECT_EQ(fight["myOriginData"].size(), 4u);
  const bool won = fight["isMyWin"] == Value(1);
  const Value home = index();
  EXPECT_EQ(home["love"], Value(6));
  EXPECT_EQ(home["pk_num"], Value(3));
  const Value holes = remote("visit&fuin=" + text(held->owner) + "&mineid=" + text(held->kind))["member_list"];
  const Value hole = byKey(holes, "idx", held->idx);
  if (won) {
    EXPECT_EQ(hole["uin"], Value(10001));
    EXPECT_GT(fight["rob_List"].size(), 0u);
    EXPECT_EQ(remote("index")["dispatchNum"], Value(1));
  } else {
    EXPECT_NE(hole["uin"], Value(10001));
    EXPECT_EQ(miner(5)["dispatch_t"], Value(0));
    EXPECT_EQ(remote("index")["dispatchNum"], Value(0));
  }
}

// The fighters bring their dream skills: the report lists them, skill 3 raises the most HP for the battle only, the
// guard of skill 1 shows on every round of its fighter and never breaks, and a heal (skill 4) gives its HP back at the
// end of every round that its fighter stands in. Every round's HP follows from the one before, the damage that
// reached it and the heal.
TEST_F(MineRemoteRules, AnAttackIsFoughtWithTheMinersDreamSkills) {
  const auto skills = [](std::initializer_list<std::pair<int, int>> learnt) {
    Value list = Value::list();
    for (const auto& [id, lv] : learnt) list.push(Value::map({{"skillId", id}, {"lv", lv}, {"isGenius", 0}}));
    return list;
  };
  const int before = miner(1)["blood"].toInt();
  ASSERT_GT(before, 0);
  withPlayer([&](const Player& player) {
    const Value mine = player.record("mine");
    byKey(mine["miner"], "id", 5).set("skill_list", skills({{1, 5}, {4, 5}}));
    byKey(mine["miner"], "id", 1).set("skill_list", skills({{3, 5}, {2, 3}}));
    byKey(mine["miner"], "id", 2).set("skill_list", skills({{6, 5}, {99, 1}}));
    player.setRecord("mine", mine);
  });
  const std::optional<Held> held = findHeld(true);
  ASSERT_TRUE(held);
  const Value fight = dispatch(held->kind, 2, held->idx, held->owner, "5,1,2,40");
  ASSERT_EQ(fight["ecode"], Value(0)) << fight["direction"].textOr();

  const Value origin = fight["myOriginData"];
  EXPECT_EQ(toJson(origin[0]["skill_List"]), R"([{"skill_Id":1,"skill_Lv":5},{"skill_Id":4,"skill_Lv":5}])");
  EXPECT_EQ(toJson(origin[2]["skill_List"]), R"([{"skill_Id":6,"skill_Lv":5}])") << "an unknown skill is left out";
  EXPECT_EQ(origin[3]["skill_List"].size(), 0u);
  // Skill 3 at level 5 is worth a quarter more stamina, four HP a point; the battle lends what miner 1 lacks of that.
  const int power = miner(1)["power"].toInt();
  const int most = (power + power / 4) * 4;
  const int home = std::min(before, most);
  const int bonus = std::min(home + power / 4 * 4, most) - home;
  EXPECT_EQ(origin[1]["max_blood"].toInt(), most);
  EXPECT_EQ(origin[1]["blood"].toInt(), home + bonus);
  for (const Value& bot : fight["enemyOriginData"].values()) EXPECT_EQ(bot["skill_List"].size(), 1u);

  // Side by side, round by round.
  const auto starting = [](const Value& side, int id) { return byKey(side, "selfid", id); };
  // The level of a fighter's skill, 0 without it.
  const auto level = [](const Value& fighter, int skill) {
    return byKey(fighter["skill_List"], "skill_Id", skill)["skill_Lv"].toInt();
  };
  for (const char* sideName : {"myCombatData", "enemyCombatData"}) {
    const Value side = fight[sideName];
    const Value other = fight[std::string(sideName) == "myCombatData" ? "enemyCombatData" : "myCombatData"];
    const Value origins = fight[std::string(sideName) == "myCombatData" ? "myOriginData" : "enemyOriginData"];
    for (size_t i = 0; i < side.size(); ++i) {
      SCOPED_TRACE(std::string(sideName) + " round " + std::to_string(i));
      const Value round = side[i];
      const Value fighter = starting(origins, round["selfid"].toInt());
      const bool same = i > 0 && side[i - 1]["selfid"] == round["selfid"] && side[i - 1]["blood"].toInt() > 0;
      const int from = same ? side[i - 1]["blood"].toInt() : fighter["blood"].toInt();
      const Value used = round["useSkill"];
      const auto has = [&](int id) { return byKey(used, "id", id).isMap(); };
      const int left = std::max(0, from - other[i]["attact"].toInt());
      const int healed = has(102) ? round["zhiliao"].toInt() : 0;
      EXPECT_EQ(round["blood"].toInt(), left + healed);
      EXPECT_LE(round["blood"].toInt(), fighter["max_blood"].toInt());
      // The heal's HP, 20 a level, every round that its fighter stands in, up to the most HP.
      const int heal = left > 0 ? std::min(20 * level(fighter, 4), fighter["max_blood"].toInt() - left) : 0;
      EXPECT_EQ(healed, heal);
      EXPECT_EQ(has(102), heal > 0);
      // The guard's share, 5 % a level, on every round of its fighter.
      const int guard = 5 * level(fighter, 1);
      EXPECT_EQ(has(14), guard > 0);
      EXPECT_EQ(round["hudun"].toInt(), guard);
      EXPECT_EQ(round.has("hudun"), guard > 0);
    }
  }
  // Miner 5 fights first, behind its guard.
  EXPECT_TRUE(byKey(fight["myCombatData"][0]["useSkill"], "id", 14).isMap());
  // After the battle miner 1 has lost what skill 3 lent it first: it comes home with what it had left, but never with
  // more than it went out with.
  int after = home + bonus;
  for (const Value& round : fight["myCombatData"].values()) {
    if (round["selfid"].toInt() == 1) after = round["blood"].toInt();
  }
  EXPECT_EQ(miner(1)["blood"].toInt(), std::min(after, home));
}

// What a miner wears counts in the battle that the dispatch fights: miner 5 with a legendary amulet on (healing 25,
// and no dream skill) gets its HP back after every round that it stands in.
TEST_F(MineRemoteRules, AnAttackIsFoughtWithWhatTheMinersWear) {
  withPlayer([&](const Player& player) {
    const Value mine = player.record("mine");
    mine["equipList"].push(
        Value::map({{"idx", 40}, {"id", 21}, {"type", 6}, {"lv", 1}, {"star", 0}, {"useMiner", 0}, {"lockStatus", 0}}));
    player.setRecord("mine", mine);
  });
  ASSERT_EQ(post("/cgi-bin/cgi_equip_mine?act=dress&type=1&miner=5&idx=40&id=21&cellId=6")["ecode"], Value(0));
  const std::optional<Held> held = findHeld(true);
  ASSERT_TRUE(held);
  const Value fight = dispatch(held->kind, 2, held->idx, held->owner, "5,1,2,40");
  ASSERT_EQ(fight["ecode"], Value(0)) << fight["direction"].textOr();
  const int most = byKey(fight["myOriginData"], "selfid", 5)["max_blood"].toInt();
  int from = byKey(fight["myOriginData"], "selfid", 5)["blood"].toInt();
  int heals = 0;
  for (size_t i = 0; i < fight["myCombatData"].size(); ++i) {
    const Value round = fight["myCombatData"][i];
    if (round["selfid"].toInt() != 5) break;
    const int left = std::max(0, from - fight["enemyCombatData"][i]["attact"].toInt());
    const int healed = left > 0 ? std::min(25, most - left) : 0;
    EXPECT_EQ(round["zhiliao"].toInt(), healed) << "round " << i;
    EXPECT_EQ(round["blood"].toInt(), left + healed) << "round " << i;
    heals += healed > 0 ? 1 : 0;
    from = round["blood"].toInt();
  }
  EXPECT_GT(heals, 0);
  for (const Value& round : fight["myCombatData"].values()) {
    EXPECT_TRUE(round["selfid"].toInt() == 5 || !round.has("zhiliao")) << "the others wear nothing";
  }
}

TEST_F(MineRemoteRules, TeamsMineByEfficiencyAndComeHomeWithTheirOre) {
  ASSERT_EQ(remote("compound&type=1&id=1300")["ecode"], Value(0));
  // Dream skill 4 at level 1 adds 20 to the efficiency.
  withPlayer([](const Player& player) {
    const Value mine = player.record("mine");
    byKey(mine["miner"], "id", 5).set("skill_list", Value::list({Value::map({{"skillId", 4}, {"lv", 1}})}));
    player.setRecord("mine", mine);
  });
  const int efficiency = miner(5)["v"].toInt() + 20 + miner(1)["v"].toInt();
  const int load = miner(5)["max_load"].toInt() + miner(1)["max_load"].toInt();
  ASSERT_EQ(dispatch(1300, 1, 2, 10001, "5,1")["ecode"], Value(0));
  now_ += 3600;
  const Value hole = remote("queryHole&fuin=10001&type=1300&idx=2&queryuin=10001");
  ASSERT_EQ(hole["ecode"], Value(0)) << hole["direction"].textOr();
  EXPECT_EQ(hole["miner_list"][0]["miner_info"].size(), 2u);
  EXPECT_EQ(remote("queryHole&fuin=10001&type=1300&idx=2&queryuin=20001")["ecode"], Value(-102));
  const int mined = std::min(static_cast<int>(std::floor(efficiency * 1.05)), load / 2);
  const Value gathered = remote("queryReward&fuin=10001&mineid=1300");
  EXPECT_EQ(gathered["mineNum"], Value(mined));
  EXPECT_EQ(remote("reward&fuin=10001&mineid=1300")["ecode"], Value(-1)) << "still mining";
  const int ore = item(2);
  const Value back = remote("cancelDispatch&mineid=1300&idx=2&destuin=10001");
  ASSERT_EQ(back["ecode"], Value(0));
  EXPECT_EQ(item(2), ore + mined);
  EXPECT_EQ(miner(5)["dispatch_t"], Value(0));
  EXPECT_EQ(remote("index")["dispatchNum"], Value(0));

  // A stay that has ended is collected.
  ASSERT_EQ(dispatch(1300, 1, 2, 10001, "2")["ecode"], Value(0));
  now_ += 3 * 3600;
  const Value collected = remote("reward&fuin=10001&mineid=1300");
  ASSERT_EQ(collected["ecode"], Value(0)) << collected["direction"].textOr();
  EXPECT_GT(collected["reward_list"].size(), 0u);
  EXPECT_EQ(remote("index")["dispatchNum"], Value(0));
}

// A haul that the warehouse has no room for stays with the team, which waits, collectable, until there is room.
TEST_F(MineRemoteRules, AHaulThatDoesNotFitWaitsWithTheTeam) {
  ASSERT_EQ(remote("compound&type=1&id=1300")["ecode"], Value(0));
  ASSERT_EQ(dispatch(1300, 1, 2, 10001, "5,1")["ecode"], Value(0));
  now_ += 3 * 3600;
  const int haul = remote("queryReward&fuin=10001&mineid=1300")["mineNum"].toInt();
  ASSERT_GT(haul, 1);
  int used = 0;
  for (const Value& row : index()["rep"].values()) used += row["num"].toInt();
  const auto room = [&](int free) {
    withPlayer([&](const Player& player) {
      const Value mine = player.record("mine");
      player.setRecord("mine", mine.set("max_rep", used + free));
    });
  };
  const int ore = item(2);
  room(haul - 1);
  const Value refused = remote("reward&fuin=10001&mineid=1300");
  EXPECT_EQ(refused["ecode"], Value(-111));
  EXPECT_EQ(refused["direction"], Value("仓库放不下队伍带回的收获，请清理或升级仓库后再来收取"));
  EXPECT_EQ(item(2), ore);
  EXPECT_EQ(remote("index")["dispatchNum"], Value(1)) << "the team is still out";
  EXPECT_EQ(remote("queryReward&fuin=10001&mineid=1300")["mineNum"], Value(haul)) << "with all its haul";

  room(haul);
  const Value collected = remote("reward&fuin=10001&mineid=1300");
  ASSERT_EQ(collected["ecode"], Value(0)) << collected["direction"].textOr();
  EXPECT_EQ(item(2), ore + haul);
  EXPECT_EQ(remote("index")["dispatchNum"], Value(0));
}

// Calling a team home before its stay is over brings what it has mined so far, under the same rule of room.
TEST_F(MineRemoteRules, ATeamCalledHomeEarlyWaitsWhileItsHaulDoesNotFit) {
  ASSERT_EQ(remote("compound&type=1&id=1300")["ecode"], Value(0));
  ASSERT_EQ(dispatch(1300, 1, 2, 10001, "5,1")["ecode"], Value(0));
  now_ += 3600;
  const int haul = remote("queryReward&fuin=10001&mineid=1300")["mineNum"].toInt();
  ASSERT_GT(haul, 0);
  int used = 0;
  for (const Value& row : index()["rep"].values()) used += row["num"].toInt();
  withPlayer([&](const Player& player) {
    const Value mine = player.record("mine");
    player.setRecord("mine", mine.set("max_rep", used + haul - 1));
  });
  const int ore = item(2);
  const Value refused = remote("cancelDispatch&mineid=1300&idx=2&destuin=10001");
  EXPECT_EQ(refused["ecode"], Value(-111));
  EXPECT_EQ(item(2), ore);
  EXPECT_EQ(remote("index")["dispatchNum"], Value(1)) << "the team is still out";

  withPlayer([&](const Player& player) {
    const Value mine = player.record("mine");
    player.setRecord("mine", mine.set("max_rep", used + haul));
  });
  const Value back = remote("cancelDispatch&mineid=1300&idx=2&destuin=10001");
  ASSERT_EQ(back["ecode"], Value(0)) << back["direction"].textOr();
  EXPECT_EQ(item(2), ore + haul);
  EXPECT_EQ(remote("index")["dispatchNum"], Value(0));
}

}  // namespace
}  // namespace tillora::server
