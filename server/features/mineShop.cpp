// The mine shop: the three miner offers and their refresh, hiring from them for gems, star diamonds (partly paid in
// tokens) or recruit coupons, fragments and tools by the row of the add-on's shop, and star diamonds exchanged for
// tokens one for one. Every price is the configuration's, as the game charges it.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "runtime/core/Xml.h"
#include "server/Feature.h"
#include "server/features/mineShop.h"

namespace tillora::server {
namespace {

constexpr int64_t kFreeRefreshGap = 72 * kHour;
constexpr int kRefreshTokens = 10;
constexpr int kRefreshStarDiamonds = 10;
// The game counts the wait down on its own clock, which may run a few seconds apart from ours.
constexpr int64_t kRefreshClockAllowance = 10;
constexpr int kOffers = 3;
constexpr int kMostAtOnce = 999;
constexpr int kRedCoupon = 11111;
constexpr int kGreenCoupon = 22222;
// The ids under which the game sends the two coupons of the shop's tools.
constexpr int kRedCouponSent = 206;
constexpr int kGreenCouponSent = 207;

Xml addon(World& world) { return world.catalog.addon(); }

Xml minerType(World& world, int id) {
  return addon(world).child("mineCfg").child("minerlist").childWhere("miner", "id", std::to_string(id));
}

int64_t field(const Value& mine, std::string_view key) { return mine[key].toInt64(); }

void take(const Value& mine, std::string_view key, int64_t amount, const char* refusal) {
  if (field(mine, key) < amount) throw Refusal(refusal, ecode::kCannotAfford);
  mine.set(key, field(mine, key) - amount);
}

// A type may be offered when it has a price and is no volunteer or super miner.
bool hireable(const Xml& type) {
  if (type.value("superMiner").toInt() == 1) return false;
  for (const char* price : {"p_baoshi", "p_zuan", "p_a", "p_b"}) {
    if (type.value(price).toInt() > 0) return true;
  }
  return false;
}

// Three different types, each star drawn half as often as the one below it.
Value drawOffers(World& world) {
  std::vector<std::pair<int, int>> pool;  // Type and weight.
  for (const Xml& type : addon(world).child("mineCfg").child("minerlist").children("miner")) {
    if (!hireable(type)) continue;
    const int star = std::clamp(type.value("star").toInt(), 1, 6);
    pool.emplace_back(type.value("id").toInt(), 1 << (6 - star));
  }
  Value offers = Value::list();
  for (int n = 0; n < kOffers && !pool.empty(); ++n) {
    int total = 0;
    for (const auto& [id, weight] : pool) total += weight;
    int roll = world.roll(1, total);
    auto chosen = pool.begin();
    while ((roll -= chosen->second) > 0) ++chosen;
    offers.push(Value::map({{"id", chosen->first}}));
    pool.erase(chosen);
  }
  return offers;
}

// The course cards that a hire brings, as the game unlocks them: by the new miner's star, and by the roster's size.
void unlockHireCards(const Value& mine, int star) {
  const auto unlock = [&](int id) {
    if (const Value card = entryOf(mine["card"], "id", id); card.isMap()) card.set("s", 1);
  };
  static constexpr std::array<std::pair<int, int>, 3> kByStar{{{3, 11}, {4, 18}, {5, 23}}};
  static constexpr std::array<std::pair<int, int>, 3> kByCount{{{5, 7}, {12, 16}, {20, 25}}};
  for (const auto& [stars, card] : kByStar) {
    if (star == stars) unlock(card);
  }
  const size_t count = mine["miner"].size();
  for (const auto& [least, card] : kByCount) {
    if (count >= static_cast<size_t>(least)) unlock(card);
  }
}

// One of the offers, charged in the order gems, star diamonds (less the tokens put towards them), red coupons, green
// coupons: the first price the type has.
Value hire(Call& call) {
  const int id = call.integer("id", 1);
  const int tokens = call.has("coin") ? call.integer("coin", 0) : 0;
  const Player& player = call.player();
  const Value mine = mineOf(player);
  const Xml type = minerType(call.world, id);
  if (!type || !entryOf(mine["miner_list"], "id", id).isMap()) throw Refusal("没有这个矿工可以招聘");
  if (entryOf(mine["miner"], "id", id).isMap()) throw Refusal("你已经有这个矿工了");
  if (static_cast<int64_t>(mine["miner"].size()) + 1 > field(mine, "max_miner")) {
    throw Refusal("您的矿工编制已满，请扩充编制或解雇矿工");
  }
  const int gems = type.value("p_baoshi").toInt(), diamonds = type.value("p_zuan").toInt();
  const int red = type.value("p_a").toInt(), green = type.value("p_b").toInt();
  if (tokens > 0 && (gems > 0 || diamonds <= 0 || tokens > type.value("p_daibi").toInt() || tokens > diamonds)) {
    throw Refusal("这个矿工不能用这么多铂金招聘");
  }
  if (gems > 0) {
    take(mine, "baoshi", gems, "您的宝石不足");
  } else if (diamonds > 0) {
    take(mine, "daibi", tokens, "您的铂金不足");
    player.spend(Currency::Diamonds, diamonds - tokens);
  } else if (red > 0) {
    take(mine, "piece_a", red, "您的招聘券不足");
  } else if (green > 0) {
    take(mine, "piece_b", green, "您的招聘券不足");
  } else {
    throw Refusal("没有这个矿工可以招聘");
  }
  mine["miner"].push(newMiner(call.world, id));
  unlockHireCards(mine, type.value("star").toInt());
  player.setRecord("mine", mine);
  return ok();
}

// New offers. A refresh that says nothing is free once the wait of 72 hours is over (give or take the clocks'
// allowance), which starts it again; before that it is the shop's, for 10 tokens, and starts the wait again too. The
// recruitment window's paid refresh (`zuan` 1), which the player has agreed to, costs 10 star diamonds and leaves the
// wait running, as the window shows it.
Value refresh(Call& call) {
  const Value mine = mineOf(call.player());
  const bool inStarDiamonds = call.has("zuan") && call.integer("zuan", 0, 1) == 1;
  if (inStarDiamonds) {
    call.player().spend(Currency::Diamonds, kRefreshStarDiamonds);
  } else {
    const bool free = call.world.now + kRefreshClockAllowance >= field(mine, "miner_ref") + kFreeRefreshGap;
    if (!free) take(mine, "daibi", kRefreshTokens, "您的铂金不足");
    mine.set("miner_ref", call.world.now);
  }
  mine.set("miner_list", drawOffers(call.world));
  call.player().setRecord("mine", mine);
  return ok({{"miner_list", mine["miner_list"].clone()}});
}

// The shop row of an id: fragments under the stars of pg1, tools in pg2.
Xml shopRow(World& world, bool fragments, int id) {
  const Xml shop = addon(world).child("mineShop");
  if (!fragments) return shop.child("pg2").childWhere("item", "id", std::to_string(id));
  for (int star = 1; star <= 5; ++star) {
    if (const Xml row =
            shop.child("pg1").child("star" + std::to_string(star)).childWhere("item", "id", std::to_string(id))) {
      return row;
    }
  }
  return {};
}

// `num` of a row for its price in star diamonds or gems, of which `coin` tokens pay a part, up to the row's share.
Value buyRow(Call& call, bool fragments) {
  int id = call.integer("id", 1);
  const int count = call.integer("num", 1, kMostAtOnce);
  const int tokens = call.has("coin") ? call.integer("coin", 0) : 0;
  if (!fragments && id == kRedCouponSent) id = kRedCoupon;
  if (!fragments && id == kGreenCouponSent) id = kGreenCoupon;
  const Xml row = shopRow(call.world, fragments, id);
  if (!row) throw Refusal("商店里没有这件物品");
  const int64_t price = row.value("price").toInt64() * count;
  if (tokens > row.value("daibi").toInt64() * count || tokens > price) throw Refusal("不能用这么多铂金购买");
  const Player& player = call.player();
  const Value mine = mineOf(player);
  const bool coupon = id == kRedCoupon || id == kGreenCoupon;
  if (!coupon) {
    int used = 0;
    for (const Value& entry : mine["rep"].values()) used += entry["num"].toInt();
    if (used + count > field(mine, "max_rep")) throw Refusal("您的仓库容量不足，请升级仓库");
  }
  take(mine, "daibi", tokens, "您的铂金不足");
  if (row.value("moneyType").toInt() == 1) {
    player.spend(Currency::Diamonds, price - tokens);
  } else {
    take(mine, "baoshi", price - tokens, "您的宝石不足");
  }
  if (coupon) {
    const std::string held = id == kRedCoupon ? "piece_a" : "piece_b";
    // Coupons count against the day's cap of each colour, as those bought one by one do.
    const int cap = describePlayer(player)["m_vip_s"].toInt() == 1 ? 999 : 10;
    if (field(mine, held + "_count") + count > cap) throw Refusal("当前购买超过今日最大上限！", ecode::kCannotAfford);
    mine.set(held, field(mine, held) + count).set(held + "_count", field(mine, held + "_count") + count);
  } else {
    addItem(mine, id, count);
  }
  player.setRecord("mine", mine);
  return ok();
}

Value buyFragments(Call& call) { return buyRow(call, true); }
Value buyTools(Call& call) { return buyRow(call, false); }

// One token for each star diamond. The exchange window's maximum and a typed 0 ask for none.
Value exchangeTokens(Call& call) {
  const int count = call.integer("num", 0, 1'000'000);
  if (count == 0) {
    if (call.player().balance(Currency::Diamonds) == 0) throw Refusal("您的星钻不足。", ecode::kCannotAfford);
    throw Refusal("请输入要兑换的星钻数量。");
  }
  const Value mine = mineOf(call.player());
  call.player().spend(Currency::Diamonds, count);
  mine.set("daibi", field(mine, "daibi") + count);
  call.player().setRecord("mine", mine);
  return ok({{"daibi", mine["daibi"]}});
}

const Feature kFeature({
    .name = "mineShop",
    .routes = {{"/cgi-bin/cgi_ios_mine?act=hire", hire},
               {"/cgi-bin/cgi_ios_mine?act=ref", refresh},
               {"/cgi-bin/cgi_ios_mine?act=buyDebris", buyFragments},
               {"/cgi-bin/cgi_ios_mine?act=buyMineTool", buyTools},
               {"/cgi-bin/cgi_ios_mine?act=buyCoin", exchangeTokens}},
});

}  // namespace

Value firstMinerOffers() {
  return Value::list({Value::map({{"id", 3}}), Value::map({{"id", 9}}), Value::map({{"id", 12}})});
}

}  // namespace tillora::server
