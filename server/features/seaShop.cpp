// What the sea sells: shell packs and stamina for star diamonds, the luck cards after a round, and the exchange with
// its daily offers and paid refreshes.
#include <algorithm>

#include "server/Catalog.h"
#include "server/Refusal.h"
#include "server/Sea.h"

namespace tillora::server {
namespace {

using namespace Farm_DataIFC;

// The type that sends an item to the sea's own state in credit; every other type goes to the
// player's grant.
constexpr int kSeaItem = 90;
constexpr int kStaminaId = 1000;
// Stamina and shells share their type with the gems, so credit tells them apart by these two ids
// and takes any other id for a gem.
constexpr int kShellId = 2000;
constexpr int kBoughtStamina = 60;
constexpr int kAllCardsPrice = 40;
constexpr int kCards = 5;
// The nth refresh of a day costs n times this: 20, then 40, then 60.
constexpr int kRefreshStep = 20;
constexpr int kOffers = 8;

// Throws before anything is taken, so callers pay first and change the state only on the lines
// after it.
void spendDiamonds(SeaCall& call, int64_t amount) {
  if (call.player.balance(Currency::Diamonds) < amount)
    throw Refusal("您的星钻不足,快去商店充值吧!", ecode::kCannotAfford);
  call.player.spend(Currency::Diamonds, amount);
}

// Credits an item as the game does: the farm's currencies, the sea's stamina and shells, a level-1 gem, or goods.
void credit(SeaCall& call, int type, int id, int num) {
  if (type == kSeaItem) {
    // An empty name means that the id is neither stamina nor shells, and the item falls through to
    // the gems.
    const std::string counter = id == kStaminaId ? "health" : id == kShellId ? "beike" : "";
    if (!counter.empty()) return call.state.set(counter, call.state[counter].toInt64() + num), void();
    if (!call.state["stones"].isMap()) call.state.set("stones", Value::map());
    // Gems are counted under a key made of id and level, and the added 1 is the level. Any code
    // that reads a gem back has to build its key in the same way.
    const std::string key = std::to_string(id * sea::kStoneKey + 1);
    call.state["stones"].set(key, call.state["stones"][key].toInt() + num);
    return;
  }
  call.player.grant(type, id, num);
}

Bytes buyShells(SeaCall& call) {
  // The packs are numbered from one in the request, so pack 1 is row 0 of the configured list.
  const int64_t pack = call.request<ReqComm>().reserve;
  const Value entry = sea::tuning(call.world)["buyBeike"][pack - 1];
  if (pack < 1 || entry.isNone()) throw Refusal("没有这种贝壳包。");
  spendDiamonds(call, entry["star"].toInt64());
  call.state.set("beike", call.state["beike"].toInt64() + entry["num"].toInt64());
  return RspComm{}.encode();
}

Bytes buyStamina(SeaCall& call) {
  std::vector<Value> prices = sea::tuning(call.world)["buyHealth"].values();
  // Must come before the price is picked: with an empty list, size() - 1 would wrap round to a
  // huge index.
  if (prices.empty()) throw Refusal("体力暂不出售。");
  // After sorting, only a row's position counts, not its `times` value; rows with equal `times`
  // keep their configured order.
  std::ranges::stable_sort(prices, {}, [](const Value& entry) { return entry["times"].toNumber(); });
  const Value day = call.state["day"];
  const int bought = day["buyHealth"].toInt();
  // Each purchase of the day moves one row on, and the last row serves for all later ones. With
  // three rows, the first purchase takes row 0, the third row 2, and the sixth min(5, 2), row 2
  // again.
  spendDiamonds(call, prices[std::min<size_t>(bought, prices.size() - 1)]["star"].toInt64());
  day.set("buyHealth", bought + 1);
  call.state.set("health", call.state["health"].toInt64() + kBoughtStamina);
  return RspComm{}.encode();
}

// A luck card's prize.
RspItem drawPrize(SeaCall& call) {
  // Both bounds can come up, so 5 is the default case. The multiplied rolls give fixed steps, for
  // instance 50, 100 or 150 shells.
  switch (call.world.roll(0, 5)) {
    case 0: return {.id = kStaminaId, .type = kSeaItem, .num = 5};
    case 1: return {.id = kShellId, .type = kSeaItem, .num = 50 * call.world.roll(1, 3)};
    case 2: return {.id = 0, .type = item_type::kGold, .num = 500 * call.world.roll(1, 4)};
    case 3: return {.id = 0, .type = item_type::kCoupons, .num = call.world.roll(1, 3)};
    // A gem of one of thirteen ids, all far below the stamina and shell ids, so credit files it
    // under `stones`.
    case 4: return {.id = call.world.roll(1, 13), .type = kSeaItem, .num = 1};
    default: return {.id = 0, .type = item_type::kDiamonds, .num = call.world.roll(1, 2)};
  }
}

// A `reserve` of 0 turns the one free card and 1 buys the rest. The free card may come before the
// paid ones but not after them, since `all` closes the round's cards for both kinds.
Bytes turnCards(SeaCall& call) {
  const int64_t kind = call.request<ReqComm>().reserve;
  const Value round = call.state["round"];
  // A round whose report was refused has ended without a reward, and without cards.
  if (round.has("refusal")) throw Refusal("这一局没有奖励，也没有幸运牌。");
  // The answer is stored by the round's report, so its presence shows that the round was paid. The
  // marks for turned cards live in the round too, and beginning another round replaces them.
  if (!round.has("answer")) throw Refusal("本局还没有结束。");
  if (!round["cards"].isMap()) round.set("cards", Value::map());
  const Value cards = round["cards"];
  if (cards["all"].truthy()) throw Refusal("您已经抽取过了!");
  std::vector<RspItem> items;
  if (kind == 0) {
    if (cards["free"].truthy()) throw Refusal("您已经抽取过了!");
    cards.set("free", true);
    items.push_back(drawPrize(call));
  } else if (kind == 1) {
    // The price is flat: 40 diamonds whether five cards are left or four.
    spendDiamonds(call, kAllCardsPrice);
    cards.set("all", true);
    // The cards still face down: all five, or four after the free one.
    for (int i = cards["free"].truthy() ? 1 : 0; i < kCards; ++i) items.push_back(drawPrize(call));
  } else {
    throw Refusal("请求失败,请重试!", ecode::kMalformed);
  }
  for (const RspItem& item : items) credit(call, item.type, item.id, item.num);
  return RspFanPai{.vItem = items}.encode();
}

// The day's offers, drawn afresh from the configuration's list.
Value drawOffers(SeaCall& call) {
  // A working list of the candidates, from which each drawn one is removed. No entry is drawn
  // twice, and a configuration with only three entries gives three offers instead of eight.
  std::vector<Value> pool = sea::config(call.world)["seaExchange"].values();
  const Value offers = Value::list();
  for (int i = 0; i < kOffers && !pool.empty(); ++i) {
    const size_t at = call.world.roll(0, static_cast<int>(pool.size()) - 1);
    // A clone, so that the purchase mark set here, and later by exchange, stays off the
    // configuration's own entry.
    const Value offer = pool[at].clone();
    offer.set("buylimit", 0);
    offers.push(offer);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return offers;
}

// Draws only when the day holds no list yet. Later calls get the same offers in the same order,
// which keeps the numbers that the player sees valid for exchange.
Value offersOf(SeaCall& call) {
  const Value day = call.state["day"];
  if (!day["offers"].isList()) day.set("offers", drawOffers(call));
  return day["offers"];
}

// Items keep the order of the stored list, because exchange finds an offer by its place in it.
// Even a plain look can write to the state, through the first draw.
RspExchangeIndex exchangeReply(SeaCall& call) {
  std::vector<ExchangeItem> items;
  for (const Value& offer : offersOf(call).values()) {
    items.push_back({.itemid = offer["itemid"].toInt(),
                     .itemtype = offer["itemtype"].toInt(),
                     .itemnum = offer["itemnum"].toInt(),
                     .extype = offer["extype"].toInt(),
                     .exnum = offer["exnum"].toInt(),
                     .buylimit = offer["buylimit"].toInt()});
  }
  return {.vExchange = std::move(items),
          .exRefreshStamp = call.state["day"]["stamp"].toInt64(),
          .exRefreshTimes = call.state["day"]["refreshTimes"].toInt()};
}

Bytes exchangeIndex(SeaCall& call) { return exchangeReply(call).encode(); }

Bytes refreshOffers(SeaCall& call) {
  const Value day = call.state["day"];
  const int times = day["refreshTimes"].toInt() + 1;
  spendDiamonds(call, int64_t{kRefreshStep} * times);
  day.set("refreshTimes", times);
  // The whole list is replaced, bought offers included, so the new ones can all be exchanged
  // again.
  day.set("offers", drawOffers(call));
  return exchangeReply(call).encode();
}

Bytes exchange(SeaCall& call) {
  const int64_t number = call.request<ReqComm>().reserve;
  // Offers are numbered from one, so number 3 is index 2. If the day has no offers yet, they are
  // drawn here.
  const Value offer = offersOf(call)[number - 1];
  if (number < 1 || !offer.isMap()) throw Refusal("没有这件物品。");
  if (offer["buylimit"].toInt() == 1) throw Refusal("今天已经兑换过了。");
  const int64_t price = offer["exnum"].toInt64();
  // Any price type other than diamonds is taken in shells.
  if (offer["extype"].toInt() == item_type::kDiamonds) {
    spendDiamonds(call, price);
  } else {
    if (call.state["beike"].toInt64() < price) throw Refusal("您的贝壳不足,快去贝壳商店购买吧!", ecode::kCannotAfford);
    call.state.set("beike", call.state["beike"].toInt64() - price);
  }
  credit(call, offer["itemtype"].toInt(), offer["itemid"].toInt(), offer["itemnum"].toInt());
  // Marks the stored offer itself, so a second exchange of it is refused until a refresh or a new
  // draw replaces the list.
  offer.set("buylimit", 1);
  const ExchangeItem item{.itemid = offer["itemid"].toInt(),
                          .itemtype = offer["itemtype"].toInt(),
                          .itemnum = offer["itemnum"].toInt(),
                          .extype = offer["extype"].toInt(),
                          .exnum = offer["exnum"].toInt(),
                          .buylimit = 1};
  return RspExchangeItem{.item = item, .id = static_cast<int32_t>(number)}.encode();
}

// All six commands take the same request type, and what `reserve` means depends on the command: a
// pack, a kind of card draw or an offer number. The other handlers ignore it.
const SeaCommands kCommands({
    {CMD_BUY_BEIKE, buyShells, describe<ReqComm>(), describeReply<RspComm>()},
    {CMD_BUY_TILI, buyStamina, describe<ReqComm>(), describeReply<RspComm>()},
    {CMD_FAN_PAI, turnCards, describe<ReqComm>(), describeReply<RspFanPai>()},
    {CMD_EXCHANGE_INDEX, exchangeIndex, describe<ReqComm>(), describeReply<RspExchangeIndex>()},
    {CMD_EXCHANGE_REFRESH, refreshOffers, describe<ReqComm>(), describeReply<RspExchangeIndex>()},
    {CMD_EXCHANGE_ITEM, exchange, describe<ReqComm>(), describeReply<RspExchangeItem>()},
});

}  // namespace
}  // namespace tillora::server
