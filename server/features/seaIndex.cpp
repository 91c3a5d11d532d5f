// The sea's index: the player's whole sea state, as the hub opens and after each round.
#include "server/Sea.h"

namespace tillora::server {
namespace {

using namespace Farm_DataIFC;

// The count comes from the caller, because a slot's record holds only the id and level of its gem.
Stone stoneOf(const Value& record, int num) {
  return {.stoneId = record["stoneId"].toInt(), .level = record["level"].toInt(), .num = num};
}

// Goes through the guns the player owns, but takes each gun's list of properties from its config
// and only their levels from the record.
std::map<int32_t, WeaponData> weaponsOf(SeaCall& call) {
  std::map<int32_t, WeaponData> weapons;
  for (const auto& [key, record] : call.state["weapons"].entries()) {
    const int id = Value(key).toInt();
    WeaponData weapon{.weaponId = id, .unlocktime = record["unlocktime"].toInt64(), .level = record["level"].toInt()};
    std::map<int32_t, WeaponAttr> attrs;
    // Every property that the gun has, also those still at level 0.
    for (const Value& attr : sea::gunConfig(call.world, id)["canLevelUpAttr"].values()) {
      const int type = attr["type"].toInt();
      attrs[type] = {.attrid = type, .attrlevel = record["attrs"][attr["type"].toText()].toInt64()};
    }
    weapon.mWpattr = std::move(attrs);
    weapons[id] = std::move(weapon);
  }
  return weapons;
}

// Copies the state into the reply and sets nothing in it, so asking for the index again is
// harmless to the player's progress.
Bytes index(SeaCall& call) {
  const Value& state = call.state;
  RspIndex reply;
  reply.userBase = UserBaseData{.level = state["level"].toInt(),
                                .dayStamp = call.world.today(),
                                .health = state["health"].toInt(),
                                .health_stamp = state["healthStamp"].toInt(),
                                .beike = state["beike"].toInt(),
                                .exp = state["exp"].toInt()};
  std::map<int32_t, Stone> stones;
  for (const auto& [key, num] : state["stones"].entries()) {
    const int number = Value(key).toInt();
    // Spending the last gem of a stack leaves its key with a count of 0, and the game should not
    // be shown such a stack.
    if (num.toInt() > 0) {
      stones[number] = {.stoneId = number / sea::kStoneKey, .level = number % sea::kStoneKey, .num = num.toInt()};
    }
  }
  reply.mStone = std::move(stones);
  std::vector<Slot> slots;
  // Empty slots are sent as well, with num 0, so that the list keeps one entry for each opened
  // slot, in order.
  for (const Value& slot : state["slots"].values())
    slots.push_back({.stone = stoneOf(slot, slot["stoneId"].toInt() ? 1 : 0)});
  reply.stGameData = {.gameBeginTime = state["round"]["stamp"].toInt64(),
                      .weaponId = state["weaponId"].toInt64(),
                      .vSlot = std::move(slots)};
  reply.mWeapon = weaponsOf(call);
  reply.history = HistoryData{.historyHighScore = state["highScore"].toInt64()};
  std::vector<PresentData> gifts;
  // The state keeps only who sent a gift, not when, so each one is dated with the time of this
  // reply.
  for (const Value& uin : state["gifts"].values()) gifts.push_back({.date = call.world.now, .uin = uin.toInt64()});
  reply.vBePresent = std::move(gifts);
  const Value day = state["day"];
  std::vector<PresentData> presented;
  // These are the friends the player has given stamina to today, again stored as bare numbers and
  // dated now.
  for (const Value& uin : day["presented"].values())
    presented.push_back({.date = call.world.now, .uin = uin.toInt64()});
  reply.stdayClear = DayClearStruct{.vTodayPresent = std::move(presented),
                                    .todayHarvestPresentTimes = day["harvested"].toInt(),
                                    .todayStar = day["star"].toInt(),
                                    .dayStamp = call.world.today(),
                                    .buyHealthTimes = day["buyHealth"].toInt()};
  // Both values are fixed and do not depend on the player's state.
  reply.canUse = 0;
  reply.text = "";
  return reply.encode();
}

// index reads nothing from the request body: the reply follows from the player's state, the gun
// configs and the world's clock.
const SeaCommands kCommands({{CMD_INDEX, index, describe<ReqComm>(), describeReply<RspIndex>()}});

}  // namespace
}  // namespace tillora::server
