/*
 * Builds the mission table from the add-on's rows. Reward rows are kept raw and are parsed anew
 * for each mission that names them, so two missions with the same reward own separate objects. A
 * combined reward finds its parts through the map of raw rows, one level deep.
 */
#include "game/modules/yiJiModule/YiJiMissions.h"

namespace tillora {
namespace {

// The kind of reward whose `itemlist` names other rewards.
constexpr int kCombined = 1;

Xml rewardRow(const Value& rewardData, const Value& id) {
  const Xml* row = rewardData[yiji::keyOf("r", id.toInt())].unbox<Xml>();
  return row ? *row : Xml();
}

}  // namespace

void YiJiRewardData::readData(const Xml& element) {
  id = element.value("id").toInt();
  rewardtype = element.value("rewardtype").toInt();
  des = element.attribute("des");
  // Looks at `rewardtype`, so that field has to be read before the first call.
  const auto read = [&](std::string_view name) {
    if (rewardtype != kCombined) return yiji::listOf(element.attribute(name));
    const Value lists = Value::list();
    // The outer order is that of the row's `itemlist`: "3,5" gives, for each attribute, the list
    // of reward 3 and then that of reward 5. Their own attributes are split as plain texts,
    // whatever type those rewards have.
    for (const Value& other : yiji::listOf(element.attribute("itemlist")).values()) {
      lists.push(yiji::listOf(rewardRow(rewardData_, other).attribute(name)));
    }
    return lists;
  };
  itemlist = read("itemlist");
  itemnum = read("itemnum");
  droprate = read("droprate");
}

YiJiMissionConfig::YiJiMissionConfig() {
  // Rewards go first, since readMission() looks them up in `rewardData` and would otherwise find
  // that map empty.
  for (const Xml& row : newrewardlist.children("newreward")) rewardData.set(yiji::keyOf("r", row), Value::box(row));
  for (const Xml& row : adventure_Configlist.children("Adventure"))
    missionData.set(yiji::keyOf("m", row), readMission(row));
  readSettings(adventure_Configlist.child("Adventure_Config"));
}

Ref<YiJiMissionData> YiJiMissionConfig::readMission(const Xml& row) const {
  const auto mission = make<YiJiMissionData>();
  mission->id = row.value("id").toInt();
  mission->AName = row.attribute("AName");
  mission->bossName = row.attribute("bossName");
  mission->LockLv = row.value("LockLv").toInt();
  mission->NeedPower = row.value("NeedPower").toInt();
  mission->FirstRewardid = readReward(row.value("FirstRewardid"));
  mission->hangreward = readReward(row.value("hangreward"));
  // With an empty separator the text is cut between characters, so "abc" gives three entries.
  mission->monsterlist = yiji::listOf(row.attribute("monsterlist"), "");
  mission->specialhero = row.value("specialhero").toInt();
  return mission;
}

Ref<YiJiRewardData> YiJiMissionConfig::readReward(const Value& id) const {
  const auto reward = make<YiJiRewardData>(rewardData);
  reward->readData(rewardRow(rewardData, id));
  return reward;
}

void YiJiMissionConfig::readSettings(const Xml& settings) {
  mintime = settings.value("mintime").toInt();
  maxtime = settings.value("maxtime").toInt();
  powerbalance = settings.attribute("powerbalance");
  balanceweight = settings.attribute("balanceweight");
  powerlost = settings.attribute("powerlost");
  rewarddecline = settings.attribute("rewarddecline");
  specialherobuff = settings.value("specialherobuff").toInt();
  rechallengeitem = settings.value("rechallengeitem").toInt();
}

}  // namespace tillora
