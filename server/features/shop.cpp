// The seed and fish shop.
#include "server/Feature.h"

namespace tillora::server {
namespace {

Value seedsOnSale(Call& call) {
  const Value rows = Value::list();
  for (const auto& [id, crop] : call.world.catalog.crops()) {
    if (crop.couponPrice > 0) continue;
    const int expectedIncome = crop.seasons * crop.output * crop.sale;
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

// TODO(shop): buying seeds, fry and tools.
const Feature kFeature({
    .name = "shop",
    .routes =
        {
            {"/cgi-bin/cgi_farm_getseedinfo", seedsOnSale},
            {"/cgi-bin/cgi_fish_list", fishOnSale},
        },
});

}  // namespace
}  // namespace tillora::server
