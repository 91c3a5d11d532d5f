// The lottery wheel: two rings of prizes that grow with the player's days in a row. Each day brings one free roll; more
// are bought in packs, and the gold finger on the inner ring lights every prize and gives one more roll. The prizes are
// the add-on file's `skywheelGifts`, the packs its `skywheelshop`.
#include <random>

#include "server/Feature.h"

namespace tillora::server {
namespace {

constexpr char kStateKey[] = "skywheel";
constexpr char kWonKey[] = "skywheel.won";  // By ring and item id, what the wheel has given.
constexpr int kInnerSlots = 8;              // The last is the gold finger's.
constexpr int kOuterSlots = 12;
constexpr int kInnerPrizes = kInnerSlots - 1;
constexpr int kGoldFingerType = 100;
constexpr int kGoldFingerSlot = kInnerSlots - 1;
constexpr int kSeedsPerPrize = 5;
constexpr int kFryPerPrize = 2;
constexpr int kLargestPack = 1000;

struct Prize {
  int id = 0;
  int type = 0;
  int num = 0;
};

// What the player holds. `freeDay` is the day of the last free roll, `lastDay` that of the last look at the wheel.
struct WheelState {
  int64_t days = 0;
  int64_t lastDay = 0;
  int64_t freeDay = 0;
  int64_t paid = 0;
  int64_t gold = 0;
  int64_t rolls = 0;  // Ever, for the dice.
  bool lit = false;   // A gold finger lights every prize until its roll is used.

  static WheelState of(const Player& player) {
    const Value record = player.record(kStateKey);
    WheelState state;
    if (!record.isMap()) return state;
    state.days = record["days"].toInt64();
    state.lastDay = record["lastDay"].toInt64();
    state.freeDay = record["freeDay"].toInt64();
    state.paid = record["paid"].toInt64();
    state.gold = record["gold"].toInt64();
    state.rolls = record["rolls"].toInt64();
    state.lit = record["lit"].truthy();
    return state;
  }

  void store(const Player& player) const {
    player.setRecord(kStateKey, Value::map({{"days", days},
                                            {"lastDay", lastDay},
                                            {"freeDay", freeDay},
                                            {"paid", paid},
                                            {"gold", gold},
                                            {"rolls", rolls},
                                            {"lit", lit}}));
  }

  int freeRolls(int64_t today) const { return freeDay == today ? 0 : 1; }

  // A login on the next day adds one to the days in a row; a gap starts them again.
  void count(int64_t today) {
    if (lastDay == today) return;
    days = lastDay == today - 1 ? days + 1 : 1;
    lastDay = today;
  }
};

// A farm's first day has its free roll behind it, so that the wheel first opens at the sign-in of the day after.
void seed(const Player& player) {
  WheelState state;
  const int64_t today = player.world().today();
  state.days = player.role() == Role::Veteran ? 30 : player.role() == Role::Farmer ? 5 : 1;
  state.lastDay = state.freeDay = today;
  state.store(player);
}

std::vector<Prize> prizes(const Call& call, const char* tag, int type, int num) {
  std::vector<Prize> list;
  for (const Xml& gift : call.world.catalog.addon().child("skywheelGifts").children(tag)) {
    list.push_back({.id = gift.value("id").toInt(),
                    .type = gift.hasAttribute("type") ? gift.value("type").toInt() : type,
                    .num = num});
  }
  return list;
}

// An inner prize a day up to the seventh; an outer one every second day up to the twelfth, round the fish again.
std::vector<Prize> innerRing(const Call& call, const WheelState& state) {
  std::vector<Prize> all = prizes(call, "gift", item_type::kSeed, kSeedsPerPrize);
  const size_t shown = state.lit ? kInnerPrizes : std::min<int64_t>(state.days, kInnerPrizes);
  all.resize(std::min(all.size(), shown));
  return all;
}

std::vector<Prize> outerRing(const Call& call, const WheelState& state) {
  const std::vector<Prize> fish = prizes(call, "outgift", item_type::kFish, kFryPerPrize);
  std::vector<Prize> ring;
  const int64_t shown = state.lit ? kOuterSlots : std::min<int64_t>(state.days / 2, kOuterSlots);
  for (int64_t slot = 0; slot < shown && !fish.empty(); ++slot) {
    Prize prize = fish[slot % fish.size()];
    prize.num *= 1 + int(slot / fish.size());
    ring.push_back(prize);
  }
  return ring;
}

Value listOf(const std::vector<Prize>& ring) {
  Value list = Value::list();
  for (const Prize& prize : ring) list.push(Value::map({{"id", prize.id}, {"num", prize.num}, {"type", prize.type}}));
  return list;
}

Value counts(const WheelState& state, int64_t today) {
  return ok(
      {{"days", state.days}, {"free_num", state.freeRolls(today)}, {"pay_num", state.paid}, {"gold", state.gold}});
}

Value index(Call& call) {
  const Player& player = call.player();
  const int64_t today = call.world.today();
  WheelState state = WheelState::of(player);
  state.count(today);
  state.store(player);
  return counts(state, today)
      .set("list_1", listOf(innerRing(call, state)))
      .set("list_2", listOf(outerRing(call, state)));
}

// The dice of a roll follow from the player, the day and the roll, so that no other rule's chance moves them.
int slotOf(const Player& player, const WheelState& state, int64_t today, int ring, int slots) {
  std::seed_seq seed{uint32_t(player.uin()), uint32_t(today), uint32_t(state.rolls), uint32_t(ring)};
  std::mt19937 dice(seed);
  return int(dice() % unsigned(slots));
}

// Free rolls go first, then the gold finger's, then the bought ones.
void useRoll(WheelState& state, int64_t today) {
  if (state.freeRolls(today) > 0) {
    state.freeDay = today;
  } else if (state.gold > 0) {
    --state.gold;
    state.lit = false;
  } else if (state.paid > 0) {
    --state.paid;
  } else {
    throw Refusal("您的抽奖机会已经用完了。");
  }
}

void noteWin(const Player& player, int ring, const Prize& prize) {
  Value won = player.record(kWonKey);
  if (!won.isMap()) won = Value::map();
  Value onRing = won[std::to_string(ring)];
  if (!onRing.isMap()) won.set(std::to_string(ring), onRing = Value::map());
  const std::string id = std::to_string(prize.id);
  onRing.set(id, onRing[id].toInt() + prize.num);
  player.setRecord(kWonKey, won);
}

Value roll(Call& call) {
  const Player& player = call.player();
  const int64_t today = call.world.today();
  WheelState state = WheelState::of(player);
  state.count(today);
  const std::vector<Prize> inner = innerRing(call, state);
  const std::vector<Prize> outer = outerRing(call, state);
  int innerSlot = slotOf(player, state, today, 1, kInnerSlots);
  const int outerSlot = slotOf(player, state, today, 2, kOuterSlots);
  // A roll that would stop both rings on empty chairs wins one of the inner ring's prizes instead, so that every roll
  // turns the wheel; the gold finger keeps its one slot in eight.
  const bool innerWins = innerSlot < int(inner.size()) || innerSlot == kGoldFingerSlot;
  if (!innerWins && outerSlot >= int(outer.size())) {
    innerSlot = inner.empty() ? kGoldFingerSlot : slotOf(player, state, today, 3, int(inner.size()));
  }
  useRoll(state, today);
  ++state.rolls;

  Value gifts = Value::list();
  auto win = [&](const Prize& prize, int from) {
    gifts.push(Value::map({{"id", prize.id}, {"num", prize.num}, {"type", prize.type}, {"from", from}}));
  };
  if (innerSlot < int(inner.size())) {
    const Prize& prize = inner[innerSlot];
    player.add(Shelf::Seeds, prize.id, prize.num);
    noteWin(player, 1, prize);
    win(prize, 1);
  } else if (innerSlot == kGoldFingerSlot) {
    ++state.gold;
    state.lit = true;
    win({.id = 0, .type = kGoldFingerType, .num = 1}, 1);
  }
  if (outerSlot < int(outer.size())) {
    const Prize& prize = outer[outerSlot];
    player.add(Shelf::Fry, prize.id, prize.num);
    noteWin(player, 2, prize);
    win(prize, 2);
  }
  state.store(player);
  return counts(state, today).set("gift", gifts);
}

Value buy(Call& call) {
  const int rolls = call.integer("num", 1, kLargestPack);
  const Xml* pack = nullptr;
  const std::vector<Xml> packs = call.world.catalog.addon().child("skywheelshop").children("node");
  for (const Xml& node : packs) {
    if (node.value("num").toInt() == rolls) pack = &node;
  }
  if (pack == nullptr) throw Refusal("没有这样的礼包。", ecode::kMalformed);
  call.player().spend(Currency::Diamonds, pack->value("cost").toInt());
  WheelState state = WheelState::of(call.player());
  state.paid += rolls;
  state.store(call.player());
  return counts(state, call.world.today());
}

// The handbook's counts: how much of each prize the wheel has given the player.
Value wonOn(const Call& call, int ring) { return call.player().record(kWonKey)[std::to_string(ring)]; }

Value cropCounts(Call& call) {
  Value list = Value::list();
  const Value won = wonOn(call, 1);
  for (const std::string& id : won.keys()) list.push(Value::map({{"cId", id}, {"harvestNumber", won[id]}}));
  return ok({{"repertory", list}});
}

Value fishCounts(Call& call) {
  Value list = Value::list();
  const Value won = wonOn(call, 2);
  for (const std::string& id : won.keys()) list.push(Value::map({{"cid", id}, {"hn", won[id]}}));
  return ok({{"repertory", list}});
}

const Feature kFeature({
    .name = "skywheel",
    .routes = {{"/cgi-bin/cgi_farm_ios_zhuanpan_index", index},
               {"/cgi-bin/cgi_farm_ios_zhuanpan_gift", roll},
               {"/cgi-bin/cgi_farm_zhuanpan_pay", buy},
               {"/cgi-bin/cgi_farm_getallinfo?act=getAllInfo", cropCounts},
               {"/cgi-bin/cgi_fish_getall?act=getAllInfo", fishCounts}},
    .seed = seed,
});

}  // namespace
}  // namespace tillora::server
