// The warehouse and the bag: what a player has in stock.
#include <span>

#include "server/Feature.h"

namespace tillora::server {
namespace {

struct Gift {
  Shelf shelf;
  int id;
  int amount;
};

constexpr Gift kNewcomerStock[] = {
    {Shelf::Seeds, 1, 6}, {Shelf::Seeds, 2, 6}, {Shelf::Fertilisers, 1, 3}, {Shelf::Fry, 1, 2}};
constexpr Gift kFarmerStock[] = {
    {Shelf::Seeds, 1, 12},      {Shelf::Seeds, 2, 8},       {Shelf::Seeds, 3, 6},        {Shelf::Seeds, 11, 4},
    {Shelf::Seeds, 65, 2},      {Shelf::Crops, 1, 48},      {Shelf::Crops, 6, 35},       {Shelf::Crops, 10, 20},
    {Shelf::Fertilisers, 1, 5}, {Shelf::Fertilisers, 2, 2}, {Shelf::Fertilisers, 30, 3}, {Shelf::Fry, 1, 4},
    {Shelf::Fry, 2, 2},         {Shelf::Fish, 1, 10},       {Shelf::FishFood, 1, 3},     {Shelf::VirtualItems, 274, 1},
};
constexpr int kVeteranAmount = 50;

// A seed sells for half its price, in the currency that it was bought with.
int seedSalePrice(const Crop& crop) { return (crop.couponPrice > 0 ? crop.couponPrice : crop.price) / 2; }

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

Value cropProducts(Call& call) {
  const Value rows = Value::list();
  for (const Stock& stock : call.player().stock(Shelf::Crops)) {
    const Crop& crop = call.world.catalog.crop(stock.id);
    rows.push(Value::list(
        {crop.id, crop.name, stock.amount, crop.sale, 0, crop.level, "", int(stock.locked), item_type::kSeed}));
  }
  return ok({{"crop", rows}});
}

Value fishProducts(Call& call) {
  const Value list = Value::list();
  for (const Stock& stock : call.player().stock(Shelf::Fish)) {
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

// TODO(warehouse): selling and locking.
const Feature kFeature({
    .name = "warehouse",
    .routes =
        {
            {"/cgi-bin/cgi_farm_seed_list", seeds},
            {"/cgi-bin/cgi_farm_getuserseed", bag},
            {"/cgi-bin/cgi_farm_getusercrop", cropProducts},
            {"/cgi-bin/cgi_fish_user_rep", fishProducts},
            {"/cgi-bin/cgi_farm_get_virtualtools", virtualItems},
        },
    .seed = seed,
});

}  // namespace
}  // namespace tillora::server
