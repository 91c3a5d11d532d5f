// The miners' dream skills, learnt from skill fragments and raised with miner fragments; and the farmer's first team in
// a remote mine, in the form that the remote mines keep their teams (the mine record's `remoteTeams`).
#include <algorithm>
#include <cmath>

#include "server/Feature.h"
#include "server/features/mineRecords.h"

namespace tillora::server {
namespace {

constexpr int kNoMine = -101;
constexpr int kLearnCost = 10;
constexpr int kTopLevel = 5;
constexpr int kRemoveReturn = 2;  // Miner fragments given back for a skill of level 1.

int count(const Value& mine, int id) { return entryOf(mine["rep"], "id", id)["num"].toInt(); }

void addItem(const Value& mine, int id, int amount) {
  if (amount == 0) return;
  if (const Value row = entryOf(mine["rep"], "id", id); row.isMap()) {
    if (row["num"].toInt() + amount < 0) throw Refusal("碎片不足", -105);
    row.set("num", row["num"].toInt() + amount);
  } else {
    if (amount < 0) throw Refusal("碎片不足", -105);
    mine["rep"].push(Value::map({{"id", id}, {"num", amount}}));
  }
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
  const Value miner = entryOf(mine["miner"], "id", minerId);
  if (!miner.isMap()) throw Refusal("没有这个矿工", -103);
  const Xml cfg = skillCfg(call.world, skillId);
  if (!cfg) throw Refusal("没有这个技能", -104);
  if (!miner["skill_list"].isList()) miner.set("skill_list", Value::list());
  const Value skills = miner["skill_list"];
  const Value learnt = entryOf(skills, "skillId", skillId);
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

// The farmer's blaster, miner 7, is away with a team in a neighbour's remote mine, which has won coins, copper, skill
// fragments and its own fragments there. It knows one dream skill, which fills its one slot.
constexpr int kExplorer = 7;

// The rate of a remote mine's hole (counted from 1), as its configuration gives it.
int holeRate(World& world, int kind, size_t hole) {
  const std::vector<Xml> rates = world.catalog.cooperative()
                                     .child("distant_mine_configlist")
                                     .childWhere("distant_mine_config", "toolId", std::to_string(kind))
                                     .children("holeEff");
  if (hole < 1 || hole > rates.size()) throw std::logic_error("no hole " + std::to_string(hole));
  return rates[hole - 1].value("rate").toInt();
}

void seed(const Player& player) {
  if (player.role() != Role::Farmer) return;
  const Value mine = player.record("mine");
  if (!mine.isMap() || !mine["miner"].isList() || mine["miner"].size() == 0) return;
  if (entryOf(mine["miner"], "id", kExplorer).isMap()) return;
  World& world = player.world();
  const Xml type =
      world.catalog.addon().child("mineCfg").child("minerlist").childWhere("miner", "id", std::to_string(kExplorer));
  Value explorer = mine["miner"][0].clone();
  explorer.set("id", kExplorer).set("star", type.value("star").toInt()).set("pk", type.value("pk_min").toInt() + 20);
  explorer.set("rate", type.value("rate_min").toInt()).set("power", type.value("pow_min").toInt());
  explorer.set("v", type.value("v_min").toInt() + 6).set("max_load", type.value("load_min").toInt() + 15);
  // Its dispatch of an hour ago is one of the day's.
  explorer.set("blood", type.value("pow_min").toInt() * 4).set("dispatch_t", world.now - kHour).set("limit", 1);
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
       {"h_eff", holeRate(world, 1301, 2)},
       {"fishStatus", 0},
       {"robbed",
        Value::list({Value::map({{"id", 10}, {"num", 30}}), Value::map({{"id", 3}, {"num", 2}}),
                     Value::map({{"id", 1405}, {"num", 25}}), Value::map({{"id", 1402}, {"num", 25}}),
                     Value::map({{"id", 1000 + kExplorer}, {"num", 30}}), Value::map({{"id", 3}, {"num", 1}})})}});
  mine.set("remoteTeams", Value::list({team}));
  player.setRecord("mine", mine);
  // The mine it is in, as the remote mines keep it: opened two hours ago by 青禾, the team in its hole 2.
  if (player.record("remote").isMap()) return;
  const Value hole = Value::map({{"idx", 2},
                                 {"uin", player.uin()},
                                 {"playerName", player.name()},
                                 {"enterTime", world.now - kHour},
                                 {"overTime", world.now + 3 * kHour}});
  const Value found =
      Value::map({{"uin", 20003}, {"mineId", 1301}, {"cpTime", world.now - 2 * kHour}, {"holes", Value::list({hole})}});
  player.setRecord("remote", Value::map({{"offered", Value::list()}, {"mines", Value::map({{"20003:1301", found}})}}));
}

const Feature kFeature({
    .name = "mineRemoteTeam",
    .routes = {{"/cgi-bin/cgi_distant_mine?act=skill", skill}},
    .seed = seed,
});

}  // namespace
}  // namespace tillora::server
