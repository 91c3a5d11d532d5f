// The co-op team's records as the service sends them. Each wraps its answer's object, so that a window that patches
// a field patches the record that the mine model keeps.
#pragma once

#include <string>

#include "game/modules/mainscene/mine/MineHomeData.h"

namespace tillora {

// One team as outsiders see it: in the recommended list, the ranking and a search.
class TeamSummary : public MineRecord {
 public:
  using MineRecord::MineRecord;

  int serialId() const { return num("serialId"); }
  std::string teamName() const { return text("teamName"); }
  std::string leaderName() const { return text("leaderName"); }
  uint32_t leaderUin() const { return uinOf("leaderUin"); }
  int teamLv() const { return num("teamLv"); }
  bool hasMemberCount() const { return has("memberCount"); }
  int memberCount() const { return num("memberCount"); }
  std::string announcement() const { return text("announcement"); }
  // The name, or the president's number for a team without one.
  std::string shownName() const { return teamName().empty() ? text("leaderUin") : teamName(); }
};

// The answer of the co-op index.
class TeamIndex : public MineRecord {
 public:
  using MineRecord::MineRecord;

  // Only a present 0 means no team.
  bool isMember() const { return !has("isJoin") || raw_["isJoin"].toNumber() != 0; }
  // An answer that carries the count at all stands for an empty list.
  Value recommendData() const { return has("recommendNum") ? Value::list() : list("recommendData"); }
  bool hasRecommendNum() const { return has("recommendNum"); }
  // Absent is not 0.
  bool foundedBefore() const { return !has("createCooperationCount") || num("createCooperationCount") != 0; }
};

class TeamBaseInfo : public MineRecord {
 public:
  using MineRecord::MineRecord;

  std::string teamName() const { return text("teamName"); }
  uint32_t leaderUin() const { return uinOf("leaderUin"); }
  std::string leaderName() const { return text("leaderName"); }
  int serialId() const { return num("serialId"); }
  int teamLv() const { return num("teamLv"); }
  int memberCount() const { return num("memberCount"); }
  int maxTeamMember() const { return num("maxTeamMember"); }
  std::string announcement() const { return text("announcement"); }
  std::string lumoGroup() const { return text("lumoGroup"); }
  int contribution() const { return num("contribution"); }
  int refreshCoastContribute() const { return num("refreshCoastContribute"); }
  int dessolveTime() const { return num("dessolveTime"); }
  int dessolveTotalTime() const { return num("dessolveTotalTime"); }
};

class TeamMember : public MineRecord {
 public:
  using MineRecord::MineRecord;

  uint32_t uin() const { return uinOf("uin"); }
  int position() const { return num("position"); }
  int mineLv() const { return num("mineLv"); }
  int thisWeekContribution() const { return num("thisWeekContribution"); }
  int historyContribution() const { return num("historyContribution"); }
  std::string nickName() const { return text("nickName"); }
};

class TeamApplication : public MineRecord {
 public:
  using MineRecord::MineRecord;

  uint32_t uin() const { return uinOf("uin"); }
  std::string name() const { return text("name"); }
  int mineLv() const { return num("mineLv"); }
  double date() const { return raw_["date"].toNumber(); }
};

class TeamShopOffer : public MineRecord {
 public:
  using MineRecord::MineRecord;

  int itemId() const { return num("itemId"); }
  int type() const { return num("type"); }
  std::string desc() const { return text("desc"); }
  int coastNum() const { return num("coastNum"); }
  int isBuy() const { return num("isBuy"); }
};

class TeamShop : public MineRecord {
 public:
  using MineRecord::MineRecord;

  Value shop_list() const { return list("shop_list"); }
  int daily_shop_draw() const { return num("daily_shop_draw"); }
  // The offer in slot 1 to 8, or an empty record.
  TeamShopOffer offer(int slot) const {
    const Value offers = shop_list();
    return slot >= 1 && static_cast<size_t>(slot) <= offers.size() ? TeamShopOffer(offers[slot - 1]) : TeamShopOffer();
  }
};

class TeamWarehouseItem : public MineRecord {
 public:
  using MineRecord::MineRecord;
  using MineRecord::num;

  int id() const { return num("id"); }
  int num() const { return num("num"); }
  int type() const { return num("type"); }
  std::string desc() const { return text("desc"); }
};

class TeamWarehouse : public MineRecord {
 public:
  using MineRecord::MineRecord;

  Value item_list() const { return list("item_list"); }
};

class TeamEquipmentSlot : public MineRecord {
 public:
  using MineRecord::MineRecord;

  int equipmentLv() const { return num("equipmentLv"); }
  int intensifyLv() const { return num("intensifyLv"); }
  double equipmentLvAttr() const { return real("equipmentLvAttr"); }
  double intensifyLvAttr() const { return real("intensifyLvAttr"); }
};

class TeamEquipment : public MineRecord {
 public:
  using MineRecord::MineRecord;

  // The tool of slot 1 to 3, or an empty record.
  TeamEquipmentSlot slot(int n) const {
    const Value tools = list("shop_list");
    return n >= 1 && static_cast<size_t>(n) <= tools.size() ? TeamEquipmentSlot(tools[n - 1]) : TeamEquipmentSlot();
  }
};

class TeamMineMiner : public MineRecord {
 public:
  using MineRecord::MineRecord;

  int mineId() const { return num("mineId"); }
  uint32_t uin() const { return uinOf("uin"); }
  std::string nickName() const { return text("nickName"); }
  int pk() const { return num("pk"); }
  int rate() const { return num("rate"); }
  int power() const { return num("power"); }
  int v() const { return num("v"); }
  int max_load() const { return num("max_load"); }
  int64_t mineDepth() const { return num64("mineDepth"); }
};

class TeamMineData : public MineRecord {
 public:
  using MineRecord::MineRecord;

  int maxDepth() const { return num("maxDepth"); }
  Value member_list() const { return list("member_list"); }
  Value miner_list() const { return list("miner_list"); }
  int64_t departureTime() const { return num64("departureTime"); }
  int64_t needMineTime() const { return num64("needMineTime"); }
  int position() const { return num("position"); }
  Value reward_list() const { return list("reward_list"); }
  // The crew's digging strength: the sum of its miners' depths.
  int64_t strength() const {
    int64_t sum = 0;
    for (const Value& miner : miner_list().values()) sum += TeamMineMiner(miner).mineDepth();
    return sum;
  }
};

}  // namespace tillora
