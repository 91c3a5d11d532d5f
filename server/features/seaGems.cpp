// The sea's gems: putting one from the warehouse into a free slot or taking it back, composing five into one of the
// next level, and opening the next slot.
#include "server/Refusal.h"
#include "server/Sea.h"

namespace tillora::server {
namespace {

using namespace Farm_DataIFC;

// Level 4 is the last that can still be composed, since its result has this level.
constexpr int kTopGemLevel = 5;
constexpr int kMixCount = 5;

// The warehouse maps this key to a count, so one number in text form stands for a gem's kind and
// level. warehouseOf splits it again with / and %, which works only while the level stays below
// sea::kStoneKey.
std::string keyOf(int id, int level) { return std::to_string(id * sea::kStoneKey + level); }

// An empty slot is still sent, with id, level and num all 0, because equipStone finds the slot to
// clear by its position in the list.
std::vector<Slot> slotsOf(const Value& state) {
  std::vector<Slot> slots;
  for (const Value& slot : state["slots"].values()) {
    const int id = slot["stoneId"].toInt();
    slots.push_back({.stone = Stone{.stoneId = id, .level = id ? slot["level"].toInt() : 0, .num = id ? 1 : 0}});
  }
  return slots;
}

// A stack whose last gem was taken stays in the state with a count of 0, so such entries are
// skipped here.
std::map<int32_t, Stone> warehouseOf(const Value& state) {
  std::map<int32_t, Stone> stones;
  for (const auto& [key, num] : state["stones"].entries()) {
    const int number = Value(key).toInt();
    if (num.toInt() > 0)
      stones[number] = {.stoneId = number / sea::kStoneKey, .level = number % sea::kStoneKey, .num = num.toInt()};
  }
  return stones;
}

// A negative count takes gems away. The result is not checked against 0, so callers test the stack
// before they subtract.
void addStones(const Value& state, int id, int level, int count) {
  if (!state["stones"].isMap()) state.set("stones", Value::map());
  const std::string key = keyOf(id, level);
  state["stones"].set(key, state["stones"][key].toInt() + count);
}

Bytes equipStone(SeaCall& call) {
  const ReqEquipStone request = call.request<ReqEquipStone>();
  const Value slots = call.state["slots"];
  if (request.type == 1) {
    const Stone stone = request.stone.value_or(Stone{});
    if (call.state["stones"][keyOf(stone.stoneId, stone.level)].toInt() < 1) throw Refusal("您没有这颗宝石。");
    Value free;
    // The loop goes on after a free slot is found, because a gem of the same id in a later slot,
    // whatever its level, must still refuse the request.
    for (const Value& slot : slots.values()) {
      if (slot["stoneId"].toInt() == stone.stoneId) throw Refusal("您已装备了此种属性的宝石!");
      if (free.isNone() && slot["stoneId"].toInt() == 0) free = slot;
    }
    if (free.isNone()) throw Refusal("已经装满了!");
    addStones(call.state, stone.stoneId, stone.level, -1);
    free.set("stoneId", stone.stoneId);
    free.set("level", stone.level);
  } else if (request.type == 2) {
    const Value slot = slots[request.index - 1];
    if (request.index < 1 || !slot.isMap() || slot["stoneId"].toInt() == 0) throw Refusal("这个宝石栏是空的。");
    // The gem goes back to the warehouse first, since clearing the slot wipes the id and level
    // that are read here.
    addStones(call.state, slot["stoneId"].toInt(), slot["level"].toInt(), 1);
    slot.set("stoneId", 0);
    slot.set("level", 0);
  } else {
    throw Refusal("装备宝石失败!", ecode::kMalformed);
  }
  return RspEquipStone{.vSlot = slotsOf(call.state)}.encode();
}

// Composes five of a stack into one of the next level, paying the level's price.
void composeOnce(SeaCall& call, int id, int level) {
  // Prices are listed from level 1, so raising level 2 to 3 reads levelup[1]. A step may cost
  // shells and diamonds together.
  const Value price = sea::gemConfig(call.world, id)["levelup"][level - 1];
  const int64_t shells = price["shell"].toInt64(), stars = price["star"].toInt64();
  // Both balances are checked before either is charged, so a refusal here never leaves half of
  // this step's price paid.
  if (call.state["beike"].toInt64() < shells) throw Refusal("您的贝壳不足,快去购买吧!", ecode::kCannotAfford);
  if (call.player.balance(Currency::Diamonds) < stars) throw Refusal("您的星钻不足,快去充值吧!", ecode::kCannotAfford);
  call.state.set("beike", call.state["beike"].toInt64() - shells);
  if (stars > 0) call.player.spend(Currency::Diamonds, stars);
  addStones(call.state, id, level, -kMixCount);
  addStones(call.state, id, level + 1, 1);
}

Bytes mixStone(SeaCall& call) {
  const ReqMixStone request = call.request<ReqMixStone>();
  const Stone stone = request.stone.value_or(Stone{});
  if (sea::gemConfig(call.world, stone.stoneId).isNone()) throw Refusal("没有这种宝石。");
  if (request.onekey == 0) {
    if (stone.level < 1 || stone.level >= kTopGemLevel) throw Refusal("您的宝石已到最高级啦!");
    if (call.state["stones"][keyOf(stone.stoneId, stone.level)].toInt() < kMixCount) throw Refusal("您的宝石不足哦");
    composeOnce(call, stone.stoneId, stone.level);
  } else {
    // Everything of this kind that can be composed, from the lowest level up.
    for (int level = 1; level < kTopGemLevel; ++level) {
      // Going upward lets the gems made at one level feed the next: 25 at level 1 become 5 at
      // level 2, and those become 1 at level 3. Each pass takes five from the stack being tested,
      // so the loop ends.
      while (call.state["stones"][keyOf(stone.stoneId, level)].toInt() >= kMixCount)
        composeOnce(call, stone.stoneId, level);
    }
  }
  return RspMixStone{.mStone = warehouseOf(call.state),
                     .stone = Stone{.stoneId = stone.stoneId, .level = stone.level + 1, .num = 1}}
      .encode();
}

Bytes openSlot(SeaCall& call) {
  if (!call.state["slots"].isList()) call.state.set("slots", Value::list());
  const Value slots = call.state["slots"];
  // Slots open strictly in order, and the request names none. With two open, next is 3 and its
  // terms are entry 2 of the tuning list.
  const int next = static_cast<int>(slots.size()) + 1;
  if (next > sea::kSlots) throw Refusal("宝石栏已经全部开启了。");
  const Value entry = sea::tuning(call.world)["slot"][next - 1];
  if (call.state["level"].toNumber() < entry["openLevel"].toNumber())
    throw Refusal("鱼塘需要达到" + entry["openLevel"].toText() + "级才能开启!");
  // Diamonds are charged only when the slot has no shell price. With neither price, reaching the
  // level is enough.
  if (const int64_t shells = entry["beike"].toInt64(); shells > 0) {
    if (call.state["beike"].toInt64() < shells) throw Refusal("您的贝壳不足,快去购买吧!", ecode::kCannotAfford);
    call.state.set("beike", call.state["beike"].toInt64() - shells);
  } else if (const int64_t stars = entry["star"].toInt64(); stars > 0) {
    if (call.player.balance(Currency::Diamonds) < stars)
      throw Refusal("您的星钻不足,快去充值吧!", ecode::kCannotAfford);
    call.player.spend(Currency::Diamonds, stars);
  }
  slots.push(Value::map({{"stoneId", 0}, {"level", 0}}));
  return RspOpenSlot{.vSlot = slotsOf(call.state)}.encode();
}

const SeaCommands kCommands({
    {CMD_EQUIP_STONE, equipStone, describe<ReqEquipStone>(), describeReply<RspEquipStone>()},
    {CMD_MIX_STONE, mixStone, describe<ReqMixStone>(), describeReply<RspMixStone>()},
    {CMD_OPEN_SLOT, openSlot, describe<ReqComm>(), describeReply<RspOpenSlot>()},
});

}  // namespace
}  // namespace tillora::server
