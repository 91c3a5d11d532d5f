// The player's teams in remote mines, after they have set out: what a team has gathered so far, and collecting it once
// its stay is over. And the miners' dream skills, learnt from skill fragments and raised with miner fragments.
//
// A team is an entry of the mine record's `remoteTeams`, as the work progress lists it: {`minerList` [{`mineId`}],
// `mineId` (the map kind), `destUin`, `idx` (hole), `enterTime`, `overTime`, `mineOverTime`, `h_eff` (per cent),
// `fishStatus` (0 bags full, 1 mine dry, 2 robbed), `robName`, `robList`, `mineral` (the ore it mines) and `rob_list`
// (what it has won in attacks)}. Its miners carry a `dispatch_t` until they are home.
#include <algorithm>
#include <cmath>

#include "server/Feature.h"

namespace tillora::server {
namespace {

constexpr int kNoTeam = -101;
constexpr int kStillMining = -102;
constexpr int kTreasureCoin = 10;
constexpr int kMysteryItem = 109;
constexpr int kMysteryChance = 30;  // Per cent of collected teams that bring a fossil egg.
constexpr int kLearnCost = 10;
constexpr int kTopLevel = 5;
constexpr int kRemoveReturn = 2;  // Miner fragments given back for a skill of level 1.

Value find(const Value& list, std::string_view key, int64_t id) {
  for (const Value& entry : list.values()) {
    if (entry[key].toInt64() == id) return entry;
  }
  return {};
}

Value mineOf(const Player& player) {
  const Value mine = player.record("mine");
  if (!mine.isMap()) throw Refusal("矿山还没有修复", kNoTeam);
  return mine;
}

int count(const Value& mine, int id) { return find(mine["rep"], "id", id)["num"].toInt(); }

void addItem(const Value& mine, int id, int amount) {
  if (amount == 0) return;
  if (const Value row = find(mine["rep"], "id", id); row.isMap()) {
    if (row["num"].toInt() + amount < 0) throw Refusal("碎片不足", -105);
    row.set("num", row["num"].toInt() + amount);
  } else {
    if (amount < 0) throw Refusal("碎片不足", -105);
    mine["rep"].push(Value::map({{"id", id}, {"num", amount}}));
  }
}

Value teamOf(const Value& mine, int64_t owner, int kind) {
  for (const Value& team : mine["remoteTeams"].values()) {
    if (team["destUin"].toInt64() == owner && team["mineId"].toInt() == kind) return team;
  }
  throw Refusal("没有找到这支队伍", kNoTeam);
}

int64_t endOf(const Value& team) { return std::min(team["overTime"].toInt64(), team["mineOverTime"].toInt64()); }

// The ore mined until `now`: the team's efficiency an hour at the hole's rate, up to half of what its bags hold.
int mined(const Value& mine, const Value& team, int64_t now) {
  const int64_t seconds = std::clamp<int64_t>(std::min(now, endOf(team)) - team["enterTime"].toInt64(), 0, INT32_MAX);
  double efficiency = 0;
  double load = 0;
  for (const Value& member : team["minerList"].values()) {
    const Value miner = find(mine["miner"], "id", member["mineId"].toInt());
    efficiency += miner["v"].toNumber();
    load += miner["max_load"].toNumber();
  }
  const double estimate = std::floor(double(seconds) / 3600 * efficiency * team["h_eff"].numberOr(100) / 100);
  return static_cast<int>(std::min(estimate, std::floor(load / 2)));
}

Value queryReward(Call& call) {
  const Value mine = mineOf(call.player());
  const Value team = teamOf(mine, call.number("fuin"), call.integer("mineid"));
  const Value loot = team["rob_list"].isList() ? team["rob_list"].clone() : Value::list();
  return ok({{"rob_list", loot}, {"mineId", team["mineral"].toInt()}, {"mineNum", mined(mine, team, call.world.now)}});
}

Value collect(Call& call) {
  const Player& player = call.player();
  const Value mine = mineOf(player);
  const Value team = teamOf(mine, call.number("fuin"), call.integer("mineid"));
  const int64_t now = call.world.now;
  if (team["fishStatus"].toInt() != 2 && endOf(team) > now) throw Refusal("队伍还在开采中", kStillMining);
  Value rewards = Value::list();
  const int ore = team["fishStatus"].toInt() == 2 ? 0 : mined(mine, team, now);
  if (ore > 0) rewards.push(Value::map({{"id", team["mineral"].toInt()}, {"num", ore}}));
  for (const Value& won : team["rob_list"].values()) rewards.push(won.clone());
  Value answer = ok();
  if (call.world.roll(1, 100) <= kMysteryChance) {
    rewards.push(Value::map({{"id", kMysteryItem}, {"num", 1}}));
    answer.set("tips", "化石蛋");
  }
  for (const Value& reward : rewards.values()) {
    const int id = reward["id"].toInt();
    if (id == kTreasureCoin) {
      mine.set("cb_coin", mine["cb_coin"].toInt64() + reward["num"].toInt64());
    } else {
      addItem(mine, id, reward["num"].toInt());
    }
  }
  for (const Value& member : team["minerList"].values()) {
    if (const Value miner = find(mine["miner"], "id", member["mineId"].toInt()); miner.isMap()) {
      miner.set("dispatch_t", 0);
    }
  }
  auto& teams = mine["remoteTeams"].items();
  teams.erase(std::remove_if(teams.begin(), teams.end(), [&](const Value& kept) { return kept == team; }), teams.end());
  player.setRecord("mine", mine);
  return answer.set("reward_list", rewards);
}

// ---- Dream skills.

Xml skillCfg(World& world, int skillId) {
  return world.catalog.cooperative()
      .child("distant_skilllist")
      .childWhere("distant_skill", "specSkillId", std::to_string(skillId));
}

// The skill slots of a miner: by its star, and one more for an innate skill.
size_t slotsOf(const Value& miner) {
  const int star = miner["star"].toInt();
  size_t slots = star < 3 ? 1 : star < 5 ? 2 : 3;
  const Value skills = miner["skill_list"];
  if (skills.isList() && skills.size() > 0 && skills[0]["isGenius"].toInt() == 1) ++slots;
  return slots;
}

Value skill(Call& call) {
  const Player& player = call.player();
  const Value mine = mineOf(player);
  const int type = call.integer("type", 1, 3);
  const int minerId = call.integer("miner");
  const int skillId = call.integer("id");
  const Value miner = find(mine["miner"], "id", minerId);
  if (!miner.isMap()) throw Refusal("没有这个矿工", -103);
  const Xml cfg = skillCfg(call.world, skillId);
  if (!cfg) throw Refusal("没有这个技能", -104);
  if (!miner["skill_list"].isList()) miner.set("skill_list", Value::list());
  const Value skills = miner["skill_list"];
  const Value learnt = find(skills, "skillId", skillId);
  const int fragment = cfg.value("toolId").toInt();
  const int own = 1000 + minerId;
  Value answer = ok();
  if (type == 1) {
    if (learnt.isMap()) throw Refusal("已经学会了这个技能", -106);
    if (skills.size() >= slotsOf(miner)) throw Refusal("没有空余的技能栏", -107);
    if (count(mine, fragment) < kLearnCost) throw Refusal("技能碎片不足", -105);
    addItem(mine, fragment, -kLearnCost);
    skills.push(Value::map({{"skillId", skillId}, {"lv", 1}, {"isGenius", 0}}));
  } else if (type == 3) {
    if (!learnt.isMap()) throw Refusal("还没有学会这个技能", -108);
    const int level = learnt["lv"].toInt();
    if (level >= kTopLevel) throw Refusal("技能等级已满。", -109);
    const Xml skillRow = cfg.childWhere("coastList", "lv", std::to_string(level + 1));
    const Xml minerRow = cfg.childWhere("debrisList", "level", std::to_string(level));
    if (!minerRow || (learnt["isGenius"].toInt() != 1 && !skillRow)) throw Refusal("技能等级已满。", -109);
    if (learnt["isGenius"].toInt() != 1) addItem(mine, fragment, -skillRow.value("num").toInt());
    addItem(mine, own, -minerRow.value("nums").toInt());
    learnt.set("lv", level + 1);
  } else {
    if (!learnt.isMap()) throw Refusal("还没有学会这个技能", -108);
    if (learnt["isGenius"].toInt() == 1) throw Refusal("矿工天生技能无法删除。", -110);
    // Half of the miner fragments that its levels took come back, and a few for the skill itself.
    int spent = 0;
    for (int level = 1; level < learnt["lv"].toInt(); ++level) {
      spent += cfg.childWhere("debrisList", "level", std::to_string(level)).value("nums").toInt();
    }
    const int back = kRemoveReturn + spent / 2;
    auto& entries = skills.items();
    entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const Value& kept) { return kept == learnt; }),
                  entries.end());
    addItem(mine, own, back);
    answer.set("id", own).set("num", back);
  }
  player.setRecord("mine", mine);
  return answer;
}

// The farmer's blaster, miner 7, is away with a team in a neighbour's remote mine, which has won coins, silver, skill
// fragments and its own fragments there. It knows one dream skill, which fills its one slot.
constexpr int kExplorer = 7;

void seed(const Player& player) {
  if (player.role() != Role::Farmer) return;
  const Value mine = player.record("mine");
  if (!mine.isMap() || !mine["miner"].isList() || mine["miner"].size() == 0) return;
  if (find(mine["miner"], "id", kExplorer).isMap()) return;
  World& world = player.world();
  const Xml type =
      world.catalog.addon().child("mineCfg").child("minerlist").childWhere("miner", "id", std::to_string(kExplorer));
  Value explorer = mine["miner"][0].clone();
  explorer.set("id", kExplorer).set("star", type.value("star").toInt()).set("pk", type.value("pk_min").toInt() + 20);
  explorer.set("rate", type.value("rate_min").toInt()).set("power", type.value("pow_min").toInt());
  explorer.set("v", type.value("v_min").toInt() + 6).set("max_load", type.value("load_min").toInt() + 15);
  explorer.set("blood", type.value("pow_min").toInt() * 4).set("dispatch_t", world.now - kHour);
  explorer.set("skill_list", Value::list({Value::map({{"skillId", 5}, {"lv", 1}, {"isGenius", 0}})}));
  mine["miner"].push(explorer);
  const Value team = Value::map(
      {{"minerList", Value::list({Value::map({{"mineId", kExplorer}})})},
       {"mineId", 1301},
       {"destUin", 20003},
       {"idx", 2},
       {"enterTime", world.now - kHour},
       {"overTime", world.now + 3 * kHour},
       {"mineOverTime", world.now + 6 * kHour},
       {"h_eff", 120},
       {"fishStatus", 0},
       {"mineral", 4},
       {"rob_list",
        Value::list({Value::map({{"id", 10}, {"num", 30}}), Value::map({{"id", 4}, {"num", 2}}),
                     Value::map({{"id", 1405}, {"num", 25}}), Value::map({{"id", 1402}, {"num", 25}}),
                     Value::map({{"id", 1000 + kExplorer}, {"num", 30}}), Value::map({{"id", 4}, {"num", 1}})})}});
  mine.set("remoteTeams", Value::list({team}));
  player.setRecord("mine", mine);
}

const Feature kFeature({
    .name = "mineRemoteTeam",
    .routes = {{"/cgi-bin/cgi_distant_mine?act=queryReward", queryReward},
               {"/cgi-bin/cgi_distant_mine?act=reward", collect},
               {"/cgi-bin/cgi_distant_mine?act=skill", skill}},
    .seed = seed,
});

}  // namespace
}  // namespace tillora::server
