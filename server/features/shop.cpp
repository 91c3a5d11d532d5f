// The gold shop and the coupon shop: seeds and fry.
#include "server/Feature.h"
#include "server/Pond.h"

namespace tillora::server {
namespace {

// At one purchase.
constexpr int kMostForGold = 9999;
constexpr int kMostForCoupons = 999;

Value seedsOnSale(Call& call) {
  const Value rows = Value::list();
  for (const auto& [id, crop] : call.world.catalog.crops()) {
    // Goods with a coupon price are left out here, and charge refuses gold for them, so the list
    // and the till agree.
    if (crop.couponPrice > 0) continue;
    // What one seed brings over all its seasons: 2 seasons of 10 pieces sold at 5 each make 100.
    const int expectedIncome = crop.seasons * crop.output * crop.sale;
    // The fields have no names and are known by their place alone, so adding, dropping or moving
    // one shifts the meaning of those after it.
    rows.push(Value::list({id, crop.name, item_type::kSeed, crop.stageEnds[4], crop.seasons, expectedIncome,
                           crop.output, crop.sale, 0, crop.price, crop.level, crop.exp}));
  }
  return rows;
}

Value fishOnSale(Call& call) {
  const Value rows = Value::list();
  for (const auto& [id, fish] : call.world.catalog.fishes()) {
    if (fish.couponPrice > 0) continue;
    rows.push(Value::map({{"fid", id},
                          {"name", fish.name},
                          {"type", item_type::kFish},
                          {"level", fish.level},
                          {"lock", 1},
                          {"price", fish.price},
                          {"output", fish.output},
                          {"sale", fish.sale},
                          {"exp", fish.exp}}));
  }
  return rows;
}

// Takes the price of `count` pieces and answers it. What the request says about prices is never read.
int64_t charge(const Player& buyer, const Species& goods, int count, Currency currency) {
  const bool forCoupons = goods.couponPrice > 0;
  // Goods sell in exactly one currency: a coupon price above zero rules out gold, and none rules
  // out coupons. Without this check a coupon crop could be had for its gold price.
  if (forCoupons != (currency == Currency::Coupons)) throw Refusal("商店没有这件商品。");
  buyer.requireLevel(goods.level);
  // Widened before multiplying: 9999 pieces at 300000 each come to 2999700000, more than 32 bits
  // hold with a sign.
  const int64_t cost = int64_t{count} * (forCoupons ? goods.couponPrice : goods.price);
  buyer.spend(currency, cost);
  return cost;
}

// Hands the fry over, and adds those that went into the pond to the answer.
Value withFry(const Value& answer, const Player& buyer, const Fish& fish, int count) {
  if (pondLevel(buyer) < fish.poolLevel) throw Refusal("您的鱼塘等级不足");
  const Value stocked = deliverFry(buyer, fish, count);
  // The key is present only if some fry went into the pond; otherwise the answer goes back as it
  // came.
  return stocked.size() > 0 ? answer.set("plantfish", stocked) : answer;
}

Value buySeeds(Call& call) {
  const Crop& crop = call.world.catalog.crop(call.integer("cId"));
  const int count = call.integer("number", 1, kMostForGold);
  const int64_t cost = charge(call.player(), crop, count, Currency::Gold);
  call.player().add(Shelf::Seeds, crop.id, count);
  // The answer carries the change in the player's money, hence the minus: 10 seeds at 12 give
  // -120.
  return ok({{"cId", crop.id}, {"cName", crop.name}, {"num", count}, {"money", -cost}});
}

Value buyFry(Call& call) {
  const Fish& fish = call.world.catalog.fish(call.integer("fid"));
  const int count = call.integer("num", 1, kMostForGold);
  const int64_t cost = charge(call.player(), fish, count, Currency::Gold);
  // Built after the charge, as it reports the cost; withFry then delivers the fry and may add to
  // it.
  const Value answer = ok({{"code", 1}, {"cId", fish.id}, {"name", fish.name}, {"num", count}, {"money", -cost}});
  return withFry(answer, call.player(), fish, count);
}

Value buyForCoupons(Call& call) {
  const Player& buyer = call.player();
  const int id = call.integer("tId"), type = call.integer("type"), count = call.integer("number", 1, kMostForCoupons);
  // The type decides which catalog the id is looked up in, as crops and fish are kept apart.
  if (type == item_type::kFish) {
    const Fish& fish = call.world.catalog.fish(id);
    // The charge is part of an argument, so it has run before withFry begins.
    return withFry(ok({{"coupon", -charge(buyer, fish, count, Currency::Coupons)}}), buyer, fish, count);
  }
  // Only fish and seeds are sold for coupons, so any other type is refused before a crop is looked
  // up or paid for.
  if (type != item_type::kSeed) throw Refusal("参数错误：type", ecode::kMalformed);
  const int64_t cost = charge(buyer, call.world.catalog.crop(id), count, Currency::Coupons);
  buyer.add(Shelf::Seeds, id, count);
  return ok({{"coupon", -cost}});
}

// Gold purchases have a route for each kind of goods, while coupon purchases share one and tell
// the kinds apart by `type`.
const Feature kFeature({
    .name = "shop",
    .routes =
        {
            {"/cgi-bin/cgi_farm_getseedinfo", seedsOnSale},
            {"/cgi-bin/cgi_fish_list", fishOnSale},
            {"/cgi-bin/cgi_farm_buyseed", buySeeds},
            {"/cgi-bin/cgi_fish_buy", buyFry},
            {"/cgi-bin/cgi_farm_buy_tools", buyForCoupons},
        },
});

}  // namespace
}  // namespace tillora::server
