// The mine's small shops and the fossil egg: hearts, duel counts for a day, small hammers (one free every twelve
// hours, single or in a bundle with a bonus item), and breaking an egg with a hammer for a prize of the service's
// choosing. All of them work on the player's mine record, which the mine index has already brought up to date.
#include <array>
#include <string>

#include "server/Feature.h"
#include "server/features/mineRecords.h"

namespace tillora::server {
namespace {

constexpr int kHammer = 108;
constexpr int kFossilEgg = 109;
constexpr int64_t kFreeHammerGap = 12 * kHour;
constexpr int kWarehouseFull = -111;

struct HeartPack {
  int price;
  int hearts;
};
constexpr std::array<HeartPack, 3> kHeartPacks{{{20, 3}, {40, 7}, {60, 12}}};
// Star diamonds for 1 to 6 duel counts.
constexpr std::array<int, 6> kDuelPrices{30, 58, 85, 110, 135, 159};

Value entry(const Value& mine, int id) {
  for (const Value& row : mine["rep"].values()) {
    if (row["id"].toInt() == id) return row;
  }
  return {};
}

int held(const Value& mine, int id) { return entry(mine, id)["num"].toInt(); }

void give(const Value& mine, int id, int amount) {
  if (const Value row = entry(mine, id); row.isMap()) {
    row.set("num", row["num"].toInt() + amount);
  } else {
    mine["rep"].push(Value::map({{"id", id}, {"num", amount}}));
  }
}

void requireRoom(const Value& mine, int more) {
  int total = 0;
  for (const Value& row : mine["rep"].values()) total += row["num"].toInt();
  if (total + more > mine["max_rep"].toInt()) throw Refusal("您的仓库容量不足，请升级仓库", kWarehouseFull);
}

void raise(const Value& mine, const char* field, int64_t amount) { mine.set(field, mine[field].toInt64() + amount); }

Value buyHearts(Call& call) {
  const HeartPack& pack = kHeartPacks[static_cast<size_t>(call.integer("type", 1, 3) - 1)];
  const Value mine = mineOf(call.player());
  call.player().spend(Currency::Diamonds, pack.price);
  raise(mine, "love", pack.hearts);
  call.player().setRecord("mine", mine);
  return ok({{"love", mine["love"]}});
}

// One purchase of duel counts a day.
Value buyDuels(Call& call) {
  const int count = call.integer("id", 1, 6);
  call.integer("type", 1, 1);
  const Value mine = mineOf(call.player());
  if (mine["pk_buy_limit"].toInt() != 0) throw Refusal("今天已经购买过赶走次数了", ecode::kCannotAfford);
  call.player().spend(Currency::Diamonds, kDuelPrices[static_cast<size_t>(count - 1)]);
  raise(mine, "pk_num", count);
  mine.set("pk_buy_limit", 1);
  call.player().setRecord("mine", mine);
  return ok({{"pk_num", mine["pk_num"]}});
}

// Type 1: the free hammer, once twelve hours have passed; 2: one for 20 star diamonds; 3: ten for 150, with a bonus
// construction item or courage bottle.
Value buyHammers(Call& call) {
  const int type = call.integer("type", 1, 3);
  const Value mine = mineOf(call.player());
  requireRoom(mine, type == 3 ? 11 : 1);
  Value answer = ok();
  if (type == 1) {
    if (call.world.now - mine["chui_t"].toInt64() < kFreeHammerGap) throw Refusal("还没到免费领取的时间");
    mine.set("chui_t", call.world.now);
    give(mine, kHammer, 1);
  } else if (type == 2) {
    call.player().spend(Currency::Diamonds, 20);
    give(mine, kHammer, 1);
  } else {
    call.player().spend(Currency::Diamonds, 150);
    give(mine, kHammer, 10);
    const int bonus = call.world.roll(101, 107);
    give(mine, bonus, 1);
    answer.set("pkg", Value::list({Value::map({{"id", bonus}, {"num", 1}})}));
  }
  call.player().setRecord("mine", mine);
  return answer;
}

// A prize of an egg: mine items, gems, alchemist stones, gold or coupons.
struct Prize {
  int type;
  int id;
  int low;
  int high;
  const char* name;
};
constexpr std::array<Prize, 8> kPrizes{{{101, 1, 20, 60, "宝石"},
                                        {102, 6, 5, 20, "炼金石"},
                                        {100, 106, 1, 1, "小勇气瓶"},
                                        {100, 107, 1, 1, "大勇气瓶"},
                                        {100, 101, 1, 3, "木材"},
                                        {100, 8, 1, 2, "蓝宝石"},
                                        {6, 1, 500, 2000, "金币"},
                                        {39, 1, 5, 20, "点券"}}};

Value breakEgg(Call& call) {
  const Value mine = mineOf(call.player());
  if (held(mine, kFossilEgg) < 1) throw Refusal("您没有足够的化石蛋", ecode::kCannotAfford);
  if (held(mine, kHammer) < 1) throw Refusal("您没有足够的小铁锤", ecode::kCannotAfford);
  const Prize& prize = kPrizes[static_cast<size_t>(call.world.roll(0, static_cast<int>(kPrizes.size()) - 1))];
  const int amount = call.world.roll(prize.low, prize.high);
  if (prize.type == 100) requireRoom(mine, amount - 2);
  give(mine, kFossilEgg, -1);
  give(mine, kHammer, -1);
  switch (prize.type) {
    case 100: give(mine, prize.id, amount); break;
    case 101: raise(mine, "baoshi", amount); break;
    case 102: raise(mine, "ljs", amount); break;
    case 6: call.player().earn(Currency::Gold, amount); break;
    default: call.player().earn(Currency::Coupons, amount); break;
  }
  call.player().setRecord("mine", mine);
  const std::string tip = std::string("恭喜你砸开化石蛋！\n获得") + prize.name + "x" + std::to_string(amount);
  return ok({{"itemTip", tip},
             {"pkg", Value::list({Value::map({{"type", prize.type}, {"id", prize.id}, {"num", amount}})})}});
}

const Feature kFeature({
    .name = "mineShops",
    .routes = {{"/cgi-bin/cgi_ios_mine?act=buylove", buyHearts},
               {"/cgi-bin/cgi_ios_mine?act=buypk", buyDuels},
               {"/cgi-bin/cgi_ios_mine?act=buychui", buyHammers},
               {"/cgi-bin/cgi_ios_mine?act=rgift", breakEgg}},
});

}  // namespace
}  // namespace tillora::server
