// The relic expedition's missions and their rewards.
#pragma once

#include <string>

#include "game/modules/yiJiModule/YiJiTable.h"

namespace tillora {

class YiJiRewardData final : public Object {
 public:
  // `rewardData` is the mission table's, in which a reward that is made of others finds them.
  explicit YiJiRewardData(Value rewardData = {}) : rewardData_(std::move(rewardData)) {}

  void readData(const Xml& element);

  int id = 0;
  int rewardtype = 0;
  // Lists of texts; for a reward that is made of others, a list of each one's.
  Value itemlist = Value::list();
  Value itemnum = Value::list();
  Value droprate = Value::list();
  std::string des;

 private:
  Value rewardData_;
};

struct YiJiMissionData final : Object {
  int id = 0;
  int NeedPower = 0;
  int LockLv = 0;
  Ref<YiJiRewardData> FirstRewardid;  // A reward that the table lacks reads as an empty row.
  Ref<YiJiRewardData> hangreward;
  int specialhero = 0;
  std::string AName;
  std::string bossName;
  Value monsterlist = Value::list();  // One character each.
};

class YiJiMissionConfig final : public YiJiTable<YiJiMissionConfig> {
 public:
  YiJiMissionConfig();

  int missionLength() const { return static_cast<int>(adventure_Configlist.children("Adventure").size()); }

  Xml newrewardlist = yiji::section("newrewardlist");
  Xml adventure_Configlist = yiji::section("Adventure_Configlist");
  Value rewardData = Value::map();   // The rows themselves, under "r" + id.
  Value missionData = Value::map();  // Under "m" + id.

  int mintime = 0;
  int maxtime = 0;
  std::string powerbalance;
  std::string balanceweight;
  std::string powerlost;
  std::string rewarddecline;
  int specialherobuff = 0;
  int rechallengeitem = 0;

 private:
  Ref<YiJiMissionData> readMission(const Xml& row) const;
  Ref<YiJiRewardData> readReward(const Value& id) const;
  void readSettings(const Xml& settings);
};

}  // namespace tillora
