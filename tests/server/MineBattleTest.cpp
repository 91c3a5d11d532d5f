#include <algorithm>

#include "runtime/core/Json.h"
#include "server/Player.h"
#include "server/World.h"
#include "server/features/mineBattle.h"
#include "tests/support/ServiceTest.h"

namespace tillora::server {
namespace {

// The remote mines' battle on dice that the test seeds, with fighters as the dispatch makes them.
class MineBattleRules : public ServiceTest {
 protected:
  Battle fightOn(unsigned seed, std::vector<Fighter>& mine, std::vector<Fighter>& enemy) {
    Battle battle;
    service_->transact([&](World& world) {
      world.dice.seed(seed);
      battle = fight(world, mine, enemy);
    });
    return battle;
  }
  static Fighter fighter(int id, int pk, int hp) { return Fighter{.id = id, .hp = hp, .maxHp = hp, .pk = pk}; }
};

// The same dice bring the same hits: those that reach a guarded fighter are its share smaller, and its rounds show
// the guard standing.
TEST_F(MineBattleRules, AGuardTakesItsShareOffEveryHit) {
  for (const unsigned seed : {1u, 7u, 42u}) {
    SCOPED_TRACE(seed);
    std::vector<Fighter> plain{fighter(1, 60, 600)};
    std::vector<Fighter> guarded{fighter(1, 60, 600)};
    guarded[0].guardPerMille = 250;
    std::vector<Fighter> them{fighter(2, 90, 900)};
    std::vector<Fighter> themAgain = them;
    const Battle open = fightOn(seed, plain, them);
    const Battle behind = fightOn(seed, guarded, themAgain);
    int hits = 0;
    for (size_t i = 0; i < std::min(open.mine.size(), behind.mine.size()); ++i) {
      if (open.mine[i]["blood"].toInt() == 0 || behind.mine[i]["blood"].toInt() == 0) break;
      const int raw = open.enemy[i]["attact"].toInt();
      EXPECT_EQ(behind.enemy[i]["attact"].toInt(), raw - raw / 4) << "round " << i;
      EXPECT_EQ(behind.mine[i]["attact"], open.mine[i]["attact"]);
      EXPECT_EQ(behind.mine[i]["hudun"].toInt(), 25);
      EXPECT_TRUE(toJson(behind.mine[i]["useSkill"]).find("14") != std::string::npos);
      EXPECT_FALSE(open.mine[i].has("hudun"));
      hits += raw > 0 ? 1 : 0;
    }
    EXPECT_GT(hits, 3);
  }
}

// A heal gives its HP back after every round that its fighter stands in, up to its most HP, whatever it lost.
TEST_F(MineBattleRules, AHealGivesItsHpBackEveryRound) {
  std::vector<Fighter> mine{fighter(1, 60, 400)};
  mine[0].hp = 300;
  mine[0].healing = 40;
  std::vector<Fighter> enemy{fighter(2, 45, 500)};
  const Battle battle = fightOn(3, mine, enemy);
  int hp = 300;
  int healedRounds = 0;
  for (size_t i = 0; i < battle.mine.size(); ++i) {
    const Value round = battle.mine[i];
    const int left = std::max(0, hp - battle.enemy[i]["attact"].toInt());
    const int healed = left > 0 ? std::min(40, 400 - left) : 0;
    EXPECT_EQ(round["zhiliao"].toInt(), healed) << "round " << i;
    EXPECT_EQ(toJson(round["useSkill"]).find("102") != std::string::npos, healed > 0);
    EXPECT_EQ(round["blood"].toInt(), left + healed);
    hp = round["blood"].toInt();
    healedRounds += healed == 40 ? 1 : 0;
  }
  EXPECT_GT(healedRounds, 3) << "whole heals, more than half of what a round cost";
}

// Fighters who heal more than they lose still come to an end: past the rounds allowed every round ends with a fall, in
// which the falling fighter loses what it had left, and the round shows that as the hit that felled it.
TEST_F(MineBattleRules, HealersThatCannotBeWornDownStillEndTheirBattle) {
  std::vector<Fighter> mine{fighter(1, 30, 300), fighter(2, 30, 500)};
  std::vector<Fighter> enemy{fighter(3, 30, 500), fighter(4, 30, 400)};
  for (Fighter* f : {&mine[0], &mine[1], &enemy[0], &enemy[1]}) f->healing = 1000;
  const Battle battle = fightOn(5, mine, enemy);
  ASSERT_GE(battle.mine.size(), 40u);
  EXPECT_LE(battle.mine.size(), 40u + 2u);
  const Value last = battle.mine[battle.mine.size() - 1];
  EXPECT_TRUE(last["blood"].toInt() == 0 || battle.enemy[battle.enemy.size() - 1]["blood"].toInt() == 0);
  // Healed to their most after every round, each fighter goes into a round with its most; no ordinary hit of rank 30
  // can fell one, so every fall is the one that ends a round.
  const auto mostOf = [](int id) { return id == 1 ? 300 : id == 4 ? 400 : 500; };
  int falls = 0;
  for (size_t i = 0; i < battle.mine.size(); ++i) {
    for (const auto& [side, other] : {std::pair{battle.mine, battle.enemy}, std::pair{battle.enemy, battle.mine}}) {
      if (side[i]["blood"].toInt() != 0) continue;
      ++falls;
      EXPECT_GE(i, 39u);
      EXPECT_EQ(other[i]["attact"].toInt(), mostOf(side[i]["selfid"].toInt())) << "round " << i;
      EXPECT_EQ(toJson(side[i]["useSkill"]).find("11"), std::string::npos) << "the fall is no dodge";
    }
  }
  EXPECT_GE(falls, 2);
}

// A fighter fights with no more than its most: 强健 lends what it lacks of it, up to the skill's share. The lent HP
// are the first to go: one that lost no more than it was lent comes home with what it went out with, never with more,
// and one that lost more with what it has left.
TEST_F(MineBattleRules, HpLentForTheBattleAreTheFirstToGo) {
  const struct {
    int blood;  // At home.
    int hpAtEnd;
    int fought;  // The HP it went into the battle with.
    int expected;
  } cases[] = {
      // 280 of their own, and 70 lent: the fighter goes out at 350.
      {280, 350, 350, 280},
      {280, 275, 350, 275},
      {280, 290, 350, 280},
      {280, 210, 350, 210},
      {280, 20, 350, 20},
      {280, 0, 350, 0},
      // Below its own most it is lent the whole share; near the top only what it lacks, and above it nothing more.
      {100, 170, 170, 100},
      {100, 350, 170, 100},
      {320, 300, 350, 300},
      {2700, 350, 350, 350},
      {2700, 100, 350, 100},
  };
  for (const auto& c : cases) {
    Fighter f;
    service_->transact([&](World& world) {
      f = fighterOf(world, Value::map({{"id", 1}}), c.blood, MostHp{.own = 280, .lent = 70});
    });
    EXPECT_EQ(f.maxHp, 350);
    EXPECT_EQ(f.hp, c.fought) << c.blood;
    f.hp = c.hpAtEnd;
    EXPECT_EQ(hpAfter(f), c.expected) << c.blood << " then " << c.hpAtEnd;
  }
}

// What the totals show of attributes 6 to 10 sets the odds of every strike: a critical hit of 850 per mille makes every
// strike that lands critical and a toughness of 150 takes all of the usual 150 away; a hit of 900 leaves the other no
// dodge, and a dodge of 900 dodges everything until the last rounds' fall.
TEST_F(MineBattleRules, AttributesSetTheOddsOfEveryStrike) {
  struct Case {
    const char* name;
    Prowess mine;
    Prowess enemy;
  };
  const Case cases[] = {
      {"critical", {.critPerMille = 850}, {}},
      {"tough", {}, {.toughnessPerMille = 150}},
      {"hit", {.hitPerMille = 900}, {}},
      {"dodge", {.dodgePerMille = 900}, {}},
  };
  const auto has = [](const Value& round, int id) {
    for (const Value& skill : round["useSkill"].values()) {
      if (skill["id"].toInt() == id) return true;
    }
    return false;
  };
  for (const Case& c : cases) {
    for (const unsigned seed : {2u, 9u}) {
      SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
      std::vector<Fighter> mine, enemy;
      service_->transact([&](World& world) {
        mine.push_back(fighterOf(world, Value::map({{"id", 1}, {"pk", 60}}), 600, MostHp{.own = 600}, c.mine));
        enemy.push_back(fighterOf(world, Value::map({{"id", 2}, {"pk", 60}}), 600, MostHp{.own = 600}, c.enemy));
      });
      const Battle battle = fightOn(seed, mine, enemy);
      int landed = 0, critical = 0, dodged = 0;
      for (size_t i = 0; i < battle.mine.size(); ++i) {
        const Value ours = battle.mine[i];
        const Value theirs = battle.enemy[i];
        if (ours["blood"].toInt() == 0 || theirs["blood"].toInt() == 0) break;  // The fall of the last rounds.
        dodged += has(ours, 11) ? 1 : 0;
        if (has(theirs, 11)) continue;
        ++landed;
        critical += has(ours, 10) ? 1 : 0;
      }
      const std::string name = c.name;
      const int rounds = static_cast<int>(battle.mine.size()) - 1;
      EXPECT_TRUE(name != "critical" || critical == landed) << critical << " of " << landed;
      EXPECT_TRUE(name != "tough" || critical == 0) << critical;
      EXPECT_TRUE(name != "hit" || landed == rounds) << landed << " of " << rounds;
      EXPECT_TRUE(name != "dodge" || dodged == rounds) << dodged << " of " << rounds;
      EXPECT_GT(landed + dodged, 5);
    }
  }
}

// Attributes 7, 8 and 10 add to the dream skills of their kind: 洞察's hit, 灵巧's dodge and 急救's HP.
TEST_F(MineBattleRules, AttributesAddToTheDreamSkillsOfTheirKind) {
  const Value record = Value::map(
      {{"id", 1},
       {"skill_list", Value::list({Value::map({{"skillId", 4}, {"lv", 1}}), Value::map({{"skillId", 5}, {"lv", 1}}),
                                   Value::map({{"skillId", 6}, {"lv", 1}})})}});
  Fighter plain, armed;
  service_->transact([&](World& world) {
    plain = fighterOf(world, record, 100, MostHp{.own = 100});
    armed =
        fighterOf(world, record, 100, MostHp{.own = 100},
                  {.critPerMille = 15, .hitPerMille = 4, .dodgePerMille = 5, .toughnessPerMille = 7, .healing = 25});
  });
  EXPECT_EQ(plain.healing, 20);
  EXPECT_EQ(plain.hitPerMille, 50);
  EXPECT_EQ(plain.dodgePerMille, 50);
  EXPECT_EQ(armed.healing, 20 + 25);
  EXPECT_EQ(armed.hitPerMille, 50 + 4);
  EXPECT_EQ(armed.dodgePerMille, 50 + 5);
  EXPECT_EQ(armed.critPerMille, 15);
  EXPECT_EQ(armed.toughnessPerMille, 7);
}

// The farmer's miner 8 with the hat on (精良矿帽, critical hit 1.5 % as the totals show it, and 11.4 % once starred up
// five times and strengthened to level 10) against the same opponent on the same dice: the hat turns some of its
// strikes into critical hits, half as hard again, and changes nothing else.
TEST_F(MineBattleRules, AWornItemCountsInBattleOnTheSameDice) {
  const auto prowess = [&] {
    Prowess found;
    service_->transact([&](World& world) {
      const Value mine = Player::byUin(world, 10001)->record("mine");
      for (const Value& miner : mine["miner"].values()) {
        if (miner["id"].toInt() == 8) found = prowessOf(world, mine, miner);
      }
    });
    return found;
  };
  const Prowess bare = prowess();
  EXPECT_EQ(bare.critPerMille, 0);
  ASSERT_EQ(post("/cgi-bin/cgi_equip_mine?act=dress&type=1&miner=8&idx=0&id=2&cellId=0")["ecode"], Value(0));
  EXPECT_EQ(prowess().critPerMille, 15);
  ASSERT_EQ(post("/cgi-bin/cgi_equip_mine?act=dress&type=1&miner=8&idx=5&id=22&cellId=7")["ecode"], Value(0));
  const Prowess ringed = prowess();
  EXPECT_EQ(ringed.hitPerMille, 4);
  EXPECT_EQ(ringed.dodgePerMille, 5);
  ASSERT_EQ(post("/cgi-bin/cgi_equip_mine?act=dress&type=2&miner=8&idx=5&id=22&cellId=7")["ecode"], Value(0));
  withPlayer([](const Player& player) {
    const Value mine = player.record("mine");
    for (const Value& item : mine["equipList"].values()) {
      if (item["idx"].toInt() == 0) item.set("lv", 10).set("star", 5);
    }
    player.setRecord("mine", mine);
  });
  const Prowess hat = prowess();
  ASSERT_EQ(hat.critPerMille, 114);
  EXPECT_EQ(hat.hitPerMille, 0);

  int more = 0;
  for (const unsigned seed : {1u, 4u, 11u, 23u}) {
    SCOPED_TRACE(seed);
    std::vector<Fighter> without{fighter(8, 60, 900)};
    std::vector<Fighter> with{fighter(8, 60, 900)};
    with[0].critPerMille = hat.critPerMille;
    std::vector<Fighter> them{fighter(2, 60, 900)};
    std::vector<Fighter> themAgain = them;
    const Battle a = fightOn(seed, without, them);
    const Battle b = fightOn(seed, with, themAgain);
    const auto critical = [](const Value& round) { return toJson(round["useSkill"]).find("10") != std::string::npos; };
    for (size_t i = 0; i < std::min(a.mine.size(), b.mine.size()); ++i) {
      if (a.mine[i]["blood"].toInt() == 0 || a.enemy[i]["blood"].toInt() == 0 || b.enemy[i]["blood"].toInt() == 0) {
        break;
      }
      EXPECT_EQ(b.enemy[i]["attact"], a.enemy[i]["attact"]) << "round " << i;
      EXPECT_EQ(toJson(b.enemy[i]["useSkill"]), toJson(a.enemy[i]["useSkill"])) << "round " << i;
      EXPECT_TRUE(!critical(a.mine[i]) || critical(b.mine[i])) << "round " << i;
      if (critical(b.mine[i]) == critical(a.mine[i])) {
        EXPECT_EQ(b.mine[i]["attact"], a.mine[i]["attact"]) << "round " << i;
      } else {
        EXPECT_EQ(b.mine[i]["attact"].toInt(), a.mine[i]["attact"].toInt() * 3 / 2) << "round " << i;
        ++more;
      }
    }
  }
  EXPECT_GT(more, 0) << "the hat's critical hits show";
}

}  // namespace
}  // namespace tillora::server
