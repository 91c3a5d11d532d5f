// A hit does a third of the striker's rank and up to 10 more; 100 in 1000 are dodged and 150 in 1000 are critical,
// half as much again. The fighters' dream skills (their configured values, per mille where the skill shows a share)
// add to that: 1 that share less of every hit taken; 2 that share more damage; 3 that share more most HP, of which a
// battle lends the fighter what it lacks, and those are the first to go and go with the battle's end; 4 that many HP
// back at the end of each round the fighter stands in; 5 that share less chance for the other to dodge; 6 that share
// more chance to dodge. Beside them count the attributes 6 to 10 that the miner's grid cells and worn items give, as
// the equipment screen's totals show them: critical hit raises the chance of its own critical hits, hit (with skill 5)
// lowers the other's chance to dodge, dodge (with skill 6) raises its own, toughness lowers the chance of the critical
// hits it takes, and healing adds to skill 4's HP. Each round says what showed: 10 a critical hit, 11 a dodge, 14 the
// guard of skill 1 with its share in per cent (`hudun`), which never wears out, 102 a heal of `zhiliao`.
#include "server/features/mineBattle.h"

#include <algorithm>
#include <map>
#include <string>

#include "server/features/mineRecords.h"

namespace tillora::server {
namespace {

constexpr int kCriticalHit = 10;
constexpr int kDodged = 11;
constexpr int kGuarded = 14;
constexpr int kHealed = 102;
constexpr int kDodgePerMille = 100;
constexpr int kCriticalPerMille = 150;
constexpr int kMaxRounds = 40;

}  // namespace

Xml dreamSkillCfg(World& world, int skillId) {
  return world.catalog.cooperative()
      .child("distant_skilllist")
      .childWhere("distant_skill", "specSkillId", std::to_string(skillId));
}

int skillValue(World& world, const Value& miner, int skillId) {
  const Value skill = entryOf(miner["skill_list"], "skillId", skillId);
  if (!skill.isMap()) return 0;
  const Xml config = dreamSkillCfg(world, skillId);
  return config.childWhere("skillNumList", "skillLv", std::to_string(skill["lv"].toInt())).value("skillValue").toInt();
}

namespace {

// The sums of the grid cells that a miner has unlocked, by attribute.
std::map<int, int64_t> gridSums(World& world, const Value& miner) {
  static constexpr const char* kGrids[] = {"threeStar", "fourStar", "fiveStar"};
  std::map<int, int64_t> sums;
  const int star = miner["star"].toInt();
  if (star < 3 || star > 5) return sums;
  for (const Value& unlocked : miner["attrData"].values()) {
    for (const Xml& config : world.catalog.cooperative().child("miner_attribute_configlist").children()) {
      const Xml cell = config.childWhere(kGrids[star - 3], "gridIdx", std::to_string(unlocked["gridId"].toInt()));
      if (cell) sums[cell.value("attrId").toInt()] += cell.value("attrValue").toInt64();
    }
  }
  return sums;
}

int clampedInt(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, -1'000'000, 1'000'000)); }

}  // namespace

MostHp mostHpOf(World& world, const Value& miner) {
  std::map<int, int64_t> grid = gridSums(world, miner);
  const int64_t stamina = (miner["power"].toInt64() + grid[2]) * (1000 + grid[4]) / 1000;
  const int64_t strong = stamina * skillValue(world, miner, kHealthSkill) / 1000;
  return {.own = static_cast<int>(std::max<int64_t>(0, stamina) * 4),
          .lent = static_cast<int>(std::max<int64_t>(0, strong) * 4)};
}

Prowess prowessOf(World& world, const Value& mine, const Value& miner) {
  std::map<int, int64_t> grid = gridSums(world, miner);
  const std::array<int64_t, 5> worn = wornBattleBonus(world, mine, miner);
  const auto total = [&](int attribute) { return clampedInt(grid[attribute] + worn[attribute - 6]); };
  return {.critPerMille = total(6),
          .hitPerMille = total(7),
          .dodgePerMille = total(8),
          .toughnessPerMille = total(9),
          .healing = std::max(0, total(10))};
}

Fighter fighterOf(World& world, const Value& record, int hp, MostHp most, const Prowess& prowess) {
  Fighter f{.id = record[record.has("selfid") ? "selfid" : "id"].toInt(),
            .maxHp = most.total(),
            .homeHp = std::clamp(hp, 0, most.total()),
            .pk = record["pk"].toInt()};
  for (const Value& skill : record["skill_list"].values()) {
    const int id = skill["skillId"].toInt();
    if (!dreamSkillCfg(world, id)) continue;
    f.skills.push(Value::map({{"skill_Id", id}, {"skill_Lv", skill["lv"].toInt()}}));
  }
  f.hp = f.homeHp > 0 ? std::min(f.homeHp + most.lent, f.maxHp) : 0;
  f.guardPerMille = std::min(1000, skillValue(world, record, kGuardSkill));
  f.attackPerMille = skillValue(world, record, kAttackSkill);
  f.healing = skillValue(world, record, kHealSkill) + prowess.healing;
  f.hitPerMille = skillValue(world, record, kHitSkill) + prowess.hitPerMille;
  f.dodgePerMille = skillValue(world, record, kDodgeSkill) + prowess.dodgePerMille;
  f.critPerMille = prowess.critPerMille;
  f.toughnessPerMille = prowess.toughnessPerMille;
  return f;
}

// What was lent goes first, and heals bring back no more than the fighter went out with; one that stood keeps at
// least 1 HP.
int hpAfter(const Fighter& fighter) {
  if (fighter.hp <= 0) return 0;
  return std::max(1, std::min(fighter.hp, fighter.homeHp));
}

Value originOf(const std::vector<Fighter>& side) {
  Value list = Value::list();
  for (const Fighter& f : side) {
    list.push(Value::map({{"selfid", f.id}, {"blood", f.hp}, {"max_blood", f.maxHp}, {"skill_List", f.skills}}));
  }
  return list;
}

Battle fight(World& world, std::vector<Fighter>& mine, std::vector<Fighter>& enemy) {
  Battle battle;
  size_t a = 0;
  size_t b = 0;
  auto next = [](const std::vector<Fighter>& side, size_t from) {
    while (from < side.size() && side[from].hp <= 0) ++from;
    return from;
  };
  a = next(mine, a);
  b = next(enemy, b);
  for (int round = 0; a < mine.size() && b < enemy.size(); ++round) {
    Fighter& x = mine[a];
    Fighter& y = enemy[b];
    Value skillsX = Value::list();
    Value skillsY = Value::list();
    auto mark = [](Value& skills, int id) { skills.push(Value::map({{"id", id}})); };
    // The damage that reaches `to`.
    auto strike = [&](const Fighter& from, const Fighter& to, Value& fromSkills, Value& toSkills) {
      const int dodge = kDodgePerMille + to.dodgePerMille - from.hitPerMille;
      if (world.roll(1, 1000) <= dodge) {
        mark(toSkills, kDodged);
        return 0;
      }
      int damage = std::max(1, from.pk / 3 + world.roll(0, 10));
      damage += damage * from.attackPerMille / 1000;
      if (world.roll(1, 1000) <= kCriticalPerMille + from.critPerMille - to.toughnessPerMille) {
        mark(fromSkills, kCriticalHit);
        damage = damage * 3 / 2;
      }
      return damage - damage * to.guardPerMille / 1000;
    };
    int toY = strike(x, y, skillsX, skillsY);
    int toX = strike(y, x, skillsY, skillsX);
    // From the last round allowed on, each round ends with a fall, so that a battle of fighters who heal what they
    // lose still comes to its end.
    // The falling fighter loses what it had left, and the round shows that as the hit that felled it.
    if (round + 1 >= kMaxRounds) {
      const bool xFalls = x.hp - toX <= y.hp - toY;
      (xFalls ? toX : toY) = xFalls ? x.hp : y.hp;
      Value& fallen = xFalls ? skillsX : skillsY;
      Value standing = Value::list();
      for (const Value& skill : fallen.values()) {
        if (skill["id"].toInt() != kDodged) standing.push(skill);
      }
      fallen = standing;
    }
    x.hp = std::max(0, x.hp - toX);
    y.hp = std::max(0, y.hp - toY);
    auto record = [&](Fighter& f, Value& skills, int dealt) {
      Value entry = Value::map({{"selfid", f.id}, {"attact", dealt}});
      if (f.guardPerMille > 0) {
        mark(skills, kGuarded);
        entry.set("hudun", std::max(1, f.guardPerMille / 10));
      }
      if (const int healed = std::min(f.healing, f.maxHp - f.hp); f.hp > 0 && healed > 0) {
        f.hp += healed;
        mark(skills, kHealed);
        entry.set("zhiliao", healed);
      }
      return entry.set("blood", f.hp).set("useSkill", skills);
    };
    battle.mine.push(record(x, skillsX, toY));
    battle.enemy.push(record(y, skillsY, toX));
    a = next(mine, a);
    b = next(enemy, b);
  }
  battle.won = b >= enemy.size() && a < mine.size();
  return battle;
}

}  // namespace tillora::server
