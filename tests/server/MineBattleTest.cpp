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

// Fighters who heal more than they lose still come to an end: past the rounds allowed every round ends with a fall.
TEST_F(MineBattleRules, HealersThatCannotBeWornDownStillEndTheirBattle) {
  std::vector<Fighter> mine{fighter(1, 30, 500), fighter(2, 30, 500)};
  std::vector<Fighter> enemy{fighter(3, 30, 500), fighter(4, 30, 500)};
  for (Fighter* f : {&mine[0], &mine[1], &enemy[0], &enemy[1]}) f->healing = 1000;
  const Battle battle = fightOn(5, mine, enemy);
  EXPECT_LE(battle.mine.size(), 40u + 2u);
  const Value last = battle.mine[battle.mine.size() - 1];
  EXPECT_TRUE(last["blood"].toInt() == 0 || battle.enemy[battle.enemy.size() - 1]["blood"].toInt() == 0);
}

// The HP that skill 3 lends are the first to go, and go with the battle's end.
TEST_F(MineBattleRules, HpLentForTheBattleGoWithIt) {
  struct Case {
    int hpAtEnd;
    int expected;
  };
  // A miner with 100 of 200 HP and 50 lent: it fought at 150 of 250.
  for (const Case& c : {Case{150, 100}, Case{130, 80}, Case{90, 40}, Case{250, 200}, Case{20, 1}, Case{0, 0}}) {
    const Fighter f{.id = 1, .hp = c.hpAtEnd, .maxHp = 250, .bonusHp = 50};
    EXPECT_EQ(hpAfter(f), c.expected) << c.hpAtEnd;
  }
}

}  // namespace
}  // namespace tillora::server
