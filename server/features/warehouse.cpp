// The warehouse and the bag: what a player has in stock, and selling and locking it.
#include <algorithm>
#include <span>

#include "runtime/core/Text.h"
#include "server/Feature.h"

namespace tillora::server {
namespace {

struct Gift {
  Shelf shelf;
  int id;
  int amount;
};

// On ordinary land the bag opens on its organic tab while it holds organic seeds, so everyone starts with some
// (25 and 26).
constexpr Gift kNewcomerStock[] = {{Shelf::Seeds, 25, 12}, {Shelf::Seeds, 26, 3},      {Shelf::Seeds, 1, 6},
                                   {Shelf::Seeds, 2, 6},   {Shelf::Fertilisers, 1, 3}, {Shelf::Fry, 1, 2}};
constexpr Gift kFarmerStock[] = {
    {Shelf::Seeds, 1, 12},      {Shelf::Seeds, 2, 8},       {Shelf::Seeds, 3, 6},        {Shelf::Seeds, 11, 4},
    {Shelf::Seeds, 65, 2},      {Shelf::Crops, 1, 48},      {Shelf::Crops, 6, 35},       {Shelf::Crops, 10, 20},
    {Shelf::Fertilisers, 1, 5}, {Shelf::Fertilisers, 2, 2}, {Shelf::Fertilisers, 30, 3}, {Shelf::Fry, 1, 4},
    {Shelf::Fry, 2, 2},         {Shelf::Fish, 1, 10},       {Shelf::FishFood, 1, 3},     {Shelf::VirtualItems, 274, 1},
    {Shelf::Seeds, 25, 20},     {Shelf::Seeds, 26, 10},
};
constexpr int kVeteranAmount = 50;

// A seed sells for half its price, in the currency that it was bought with.
int seedSalePrice(const Species& crop) { return (crop.couponPrice > 0 ? crop.couponPrice : crop.price) / 2; }

Value seedEntry(const Crop& crop, const Stock& stock) {
  return Value::map({{"type", item_type::kSeed},
                     {"cId", crop.id},
                     {"cName", crop.name},
                     {"amount", stock.amount},
                     {"isLock", int(stock.locked)},
                     {"level", crop.level}});
}

int64_t growingHours(const Crop& crop) { return crop.stageEnds[4] / kHour; }

Value seeds(Call& call) {
  const Value list = Value::list();
  for (const Stock& stock : call.player().stock(Shelf::Seeds)) {
    const Crop& crop = call.world.catalog.crop(stock.id);
    list.push(seedEntry(crop, stock).set("lifecycle", growingHours(crop)).set("price", seedSalePrice(crop)));
  }
  return list;
}

void addTools(Call& call, Shelf shelf, int type, const char* idKey, const Value& list) {
  for (const Stock& stock : call.player().stock(shelf)) {
    const Tool& tool = call.world.catalog.tool(type, stock.id);
    list.push(Value::map(
        {{"type", type}, {idKey, tool.id}, {"tName", tool.name}, {"amount", stock.amount}, {"depict", tool.depict}}));
  }
}

Value bag(Call& call) {
  const Catalog& catalog = call.world.catalog;
  const Value list = Value::list();
  for (const Stock& stock : call.player().stock(Shelf::Seeds)) {
    const Crop& crop = catalog.crop(stock.id);
    list.push(seedEntry(crop, stock).set("lifecrycle", growingHours(crop)).set("harvestNumber", crop.seasons));
  }
  for (const Stock& stock : call.player().stock(Shelf::Fry)) {
    list.push(Value::map({{"type", item_type::kFish},
                          {"fId", stock.id},
                          {"tName", catalog.fish(stock.id).name},
                          {"amount", stock.amount}}));
  }
  addTools(call, Shelf::Fertilisers, item_type::kFertiliser, "tId", list);
  addTools(call, Shelf::FishFood, item_type::kFishFood, "fId", list);
  return list;
}

// Products of coupon-priced kinds are listed and paid for apart from the rest.
bool asksForCouponGoods(const Call& call) { return call.text("buyway", "") == "1"; }
bool isCouponGoods(const Species& kind) { return kind.couponPrice > 0; }

Value cropProducts(Call& call) {
  const Value rows = Value::list();
  for (const Stock& stock : call.player().stock(Shelf::Crops)) {
    const Crop& crop = call.world.catalog.crop(stock.id);
    if (isCouponGoods(crop) != asksForCouponGoods(call)) continue;
    rows.push(Value::list(
        {crop.id, crop.name, stock.amount, crop.sale, 0, crop.level, "", int(stock.locked), item_type::kSeed}));
  }
  return ok({{"crop", rows}});
}

Value fishProducts(Call& call) {
  const Value list = Value::list();
  for (const Stock& stock : call.player().stock(Shelf::Fish)) {
    if (isCouponGoods(call.world.catalog.fish(stock.id)) != asksForCouponGoods(call)) continue;
    list.push(Value::map(
        {{"fid", stock.id}, {"type", item_type::kFish}, {"num", stock.amount}, {"lock", int(stock.locked)}}));
  }
  return list;
}

Value virtualItems(Call& call) {
  const Value list = Value::list();
  for (const auto& [id, name] : call.world.catalog.virtualItemNames()) {
    list.push(Value::map({{"id", id}, {"num", call.player().count(Shelf::VirtualItems, id)}, {"name", name}}));
  }
  return ok({{"virtualtool", list}});
}

// Sells goods at the catalogue's prices, whatever the request says they are worth.
class Sale {
 public:
  Sale(const Player& seller, Shelf shelf) : seller_(seller), shelf_(shelf) {}

  void add(int id, int amount) {
    if (std::ranges::any_of(seller_.stock(shelf_), [id](const Stock& held) { return held.id == id && held.locked; })) {
      throw Refusal("物品已锁定，不能出售。");
    }
    if (amount == 0) throw Refusal("您没有这种物品。");
    seller_.take(shelf_, id, amount);
    const Catalog& catalog = seller_.world().catalog;
    const Species& kind = shelf_ == Shelf::Fish ? static_cast<const Species&>(catalog.fish(id)) : catalog.crop(id);
    const int64_t worth = int64_t{amount} * (shelf_ == Shelf::Seeds ? seedSalePrice(kind) : kind.sale);
    (isCouponGoods(kind) ? coupons_ : gold_) += worth;
  }

  // Pays the seller, and answers how much.
  Value settle() const {
    seller_.earn(Currency::Gold, gold_);
    seller_.earn(Currency::Coupons, coupons_);
    return ok({{"money", gold_}, {"coupon", coupons_}});
  }

 private:
  const Player& seller_;
  Shelf shelf_;
  int64_t gold_ = 0;
  int64_t coupons_ = 0;
};

Value sellSome(Call& call, Shelf shelf, const char* idField, const char* countField) {
  const int id = call.integer(idField), amount = call.integer(countField, 1);
  Sale sale(call.player(), shelf);
  sale.add(id, amount);
  return sale.settle().set("cId", id).set("num", amount).set("number", amount);
}

Value sellAll(Call& call, Shelf shelf, const char* idsField) {
  Sale sale(call.player(), shelf);
  for (const int64_t listed : call.numbers(idsField)) {
    const int id = static_cast<int>(std::clamp<int64_t>(listed, 0, INT32_MAX));
    sale.add(id, call.player().count(shelf, id));
  }
  return sale.settle();
}

Value sellCrops(Call& call) { return sellSome(call, Shelf::Crops, "cId", "number"); }
Value sellAllCrops(Call& call) { return sellAll(call, Shelf::Crops, "cIds"); }

Value sellSeeds(Call& call) {
  return call.has("cIds") ? sellAll(call, Shelf::Seeds, "cIds") : sellSome(call, Shelf::Seeds, "cId", "number");
}

Value sellFish(Call& call) {
  const bool oneKind = call.text("flag", "") == "single";
  return oneKind ? sellSome(call, Shelf::Fish, "fIds", "num") : sellAll(call, Shelf::Fish, "fIds");
}

// "crop" is "<id>:1" to lock and "<id>:2" to unlock.
Value lockCrop(Call& call) {
  const auto order = split(call.text("crop"), ":");
  if (order.size() != 2 || (order[1] != "1" && order[1] != "2")) throw Refusal("参数错误。");
  const int id = Value(order[0]).toInt();
  const bool locked = order[1] == "1";
  call.player().setLocked(call.text("locktype", "") == "1" ? Shelf::Seeds : Shelf::Crops, id, locked);
  return ok({{"crop", Value::list({Value::map({{"cId", id}, {"isLock", int(locked)}})})}});
}

Value lockFish(Call& call) {
  const int id = call.integer("fId");
  const bool locked = call.text("flag") == "lock";
  call.player().setLocked(Shelf::Fish, id, locked);
  return ok({{"fid", id}, {"lock", int(locked)}});
}

void give(const Player& player, std::span<const Gift> gifts) {
  for (const Gift& gift : gifts) player.add(gift.shelf, gift.id, gift.amount);
}

void seed(const Player& player) {
  if (player.isPlayedByService()) return;
  if (player.role() == Role::Newcomer) return give(player, kNewcomerStock);
  give(player, kFarmerStock);
  if (player.role() != Role::Veteran) return;
  const Catalog& catalog = player.world().catalog;
  for (const auto& [id, crop] : catalog.crops()) player.add(Shelf::Seeds, id, kVeteranAmount);
  for (const auto& [id, fish] : catalog.fishes()) player.add(Shelf::Fry, id, kVeteranAmount);
  for (const auto& [id, name] : catalog.virtualItemNames()) player.add(Shelf::VirtualItems, id, kVeteranAmount);
}

const Feature kFeature({
    .name = "warehouse",
    .routes =
        {
            {"/cgi-bin/cgi_farm_seed_list", seeds},
            {"/cgi-bin/cgi_farm_getuserseed", bag},
            {"/cgi-bin/cgi_farm_getusercrop", cropProducts},
            {"/cgi-bin/cgi_fish_user_rep", fishProducts},
            {"/cgi-bin/cgi_farm_get_virtualtools", virtualItems},
            {"/cgi-bin/cgi_farm_sale", sellCrops},
            {"/cgi-bin/cgi_farm_saleall", sellAllCrops},
            {"/cgi-bin/cgi_farm_seed_sell", sellSeeds},
            {"/cgi-bin/cgi_fish_sale", sellFish},
            {"/cgi-bin/cgi_farm_set_lock", lockCrop},
            {"/cgi-bin/cgi_fish_rep_lock", lockFish},
        },
    .seed = seed,
});

}  // namespace
}  // namespace tillora::server
