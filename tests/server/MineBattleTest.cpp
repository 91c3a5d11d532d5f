#include <algorithm>

#include "runtime/core/Json.h"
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

}  // namespace
}  // namespace tillora::server
