// The remote mines' battle: the two front fighters hit each other every round until one side has nobody left
// standing, and the miners' dream skills count.
#pragma once

#include <vector>

#include "runtime/core/Value.h"
#include "runtime/core/Xml.h"
#include "server/World.h"

namespace tillora::server {

// The dream skills, as the configuration numbers them.
enum DreamSkill { kGuardSkill = 1, kAttackSkill, kHealthSkill, kHealSkill, kHitSkill, kDodgeSkill };

// The configuration of a dream skill; null when there is none.
Xml dreamSkillCfg(World& world, int skillId);
// The value of a miner's dream skill at its level, 0 without it.
int skillValue(World& world, const Value& miner, int skillId);

// The most HP of a fighter: its own, and what 强健 (skill 3) adds to them.
struct MostHp {
  int own = 0;
  int lent = 0;
  int total() const { return own + lent; }
};
// A miner's most HP, as the game counts them: four for every point of its stamina, with the stamina and the share of
// it that its grid cells add, and 强健's share of that.
MostHp mostHpOf(World& world, const Value& miner);

// What a miner's grid cells and worn items add to its attributes 6 to 10, the figures of the equipment screen's totals
// beside its dream skills: critical hit, hit, dodge and toughness in per mille (the totals show a tenth of that, in per
// cent), healing in HP.
struct Prowess {
  int critPerMille = 0;
  int hitPerMille = 0;
  int dodgePerMille = 0;
  int toughnessPerMille = 0;
  int healing = 0;
};
// `mine` is the owner's mine record, which holds the items.
Prowess prowessOf(World& world, const Value& mine, const Value& miner);

struct Fighter {
  int id = 0;
  int hp = 0;
  int maxHp = 0;
  int homeHp = 0;  // What it went out with, before what it was lent.
  int pk = 0;
  Value skills = Value::list();  // As the report lists them.
  int guardPerMille = 0;         // Less damage taken.
  int attackPerMille = 0;
  int healing = 0;  // HP back after every round that the fighter stands in.
  int hitPerMille = 0;
  int dodgePerMille = 0;
  int critPerMille = 0;       // More chance of a critical hit.
  int toughnessPerMille = 0;  // Less chance of taking one.
};

// A fighter from a record with a `skill_list` as the miners have it, its HP and its most HP, and what its attributes
// add to its dream skills. It fights with no more than its most, and 强健 lends it what it lacks of that, up to the
// skill's share.
Fighter fighterOf(World& world, const Value& record, int hp, MostHp most, const Prowess& prowess = {});
// The HP that a fighter keeps after the battle: the lent ones were the first to go, and go with the battle's end, so
// it comes home with what it went out with unless it lost more than it was lent.
int hpAfter(const Fighter& fighter);
// The report's list of a side as it entered the battle.
Value originOf(const std::vector<Fighter>& side);

struct Battle {
  Value mine = Value::list();
  Value enemy = Value::list();
  bool won = false;
};

// Fights it out; the fighters' HP are what is left of them.
Battle fight(World& world, std::vector<Fighter>& mine, std::vector<Fighter>& enemy);

}  // namespace tillora::server
