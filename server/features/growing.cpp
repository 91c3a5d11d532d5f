// What owners do to their own plots: plant, dig, fertilise and speed up.
#include <algorithm>

#include "server/Farm.h"
#include "server/Feature.h"

namespace tillora::server {
namespace {

constexpr int kPlantExperience = 2;
// At 2 points each, 75 plantings reach this daily limit.
constexpr int kPlantExperiencePerDay = 150;
constexpr int kDigExperience = 3;
constexpr int kDigsPerFoundSeed = 8;
// Fertilisers with ids from here on escape the limit of one per phase in fertilise.
constexpr int kFirstOrganicFertiliser = 30;

Value plant(Call& call) {
  const Player& player = call.playerAtHome();
  Farm farm(player);
  // A reference into the farm, so changes to the plot last only if farm.save() follows.
  Plot& plot = farm.plot(call.number("place"));
  const Crop& crop = call.world.catalog.crop(call.integer("cId"));
  if (plot.cropId != 0) throw Refusal("不可以种在这里哦！");
  if (crop.landClass > int(plot.land)) throw Refusal("这种作物需要更好的土地。");
  player.requireLevel(crop.level);
  // The seed is taken after the other checks, so a planting refused by them costs nothing.
  player.take(Shelf::Seeds, crop.id, 1);

  plot.cropId = crop.id;
  farm.beginPhase(plot, 0);
  farm.save();
  const int exp = player.addToday("plantExperience", kPlantExperience, kPlantExperiencePerDay);
  player.earn(Currency::Experience, exp);
  return ok({{"farmlandIndex", plot.place}, {"cId", crop.id}, {"exp", exp}, {"money", 0}});
}

Value dig(Call& call) {
  const Player& player = call.playerAtHome();
  Farm farm(player);
  Plot& plot = farm.plot(call.number("place"));
  if (plot.cropId == 0) throw Refusal("已经锄过这块地了哟！");

  // Only a withered plant is worth experience. Digging up a living one is allowed but earns 0 and
  // can't turn up a seed.
  const int exp = plot.withered ? kDigExperience : 0;
  player.earn(Currency::Experience, exp);
  const Value answer = ok({{"farmlandIndex", plot.place}, {"exp", exp}, {"money", 0}});
  if (plot.withered && call.world.roll(1, kDigsPerFoundSeed) == 1) {
    player.add(Shelf::Seeds, plot.cropId, 1);
    answer.set("randsend", Value::map({{"id", plot.cropId}, {"num", 1}}));
  }
  // Has to stay below the code that reads withered and cropId, for the answer and the found seed
  // depend on them.
  plot.clear();
  farm.save();
  return answer;
}

// The result refers into the given farm, so the farm must outlive it.
Plot& growingPlot(Call& call, Farm& farm) {
  Plot& plot = farm.plot(call.number("place"));
  if (!farm.isGrowing(plot)) throw Refusal("这块地没有正在生长的作物。");
  return plot;
}

Value fertilise(Call& call) {
  Farm farm(call.playerAtHome());
  Plot& plot = growingPlot(call, farm);
  const Tool& tool = call.world.catalog.tool(item_type::kFertiliser, call.integer("tId"));
  // fertilisedIn holds the phase plus one, so that 0 matches no phase. After feeding in phase 2 it
  // is 3: another ordinary fertiliser is refused in phase 2, but allowed in phase 3, which
  // compares with 4.
  if (tool.id < kFirstOrganicFertiliser && plot.fertilisedIn == farm.phase(plot) + 1) {
    throw Refusal("谢谢主人,我已经很饱了");
  }
  call.player().take(Shelf::Fertilisers, tool.id, 1);

  // Moving the planting time back makes the crop older by that many seconds.
  plot.plantTime -= tool.seconds;
  // The phase is read again after the shift. If the fertiliser carries the crop from phase 1 into
  // phase 2, 3 is stored and phase 2 counts as fertilised.
  plot.fertilisedIn = farm.phase(plot) + 1;
  farm.ripen(plot);
  farm.save();
  return ok({{"farmlandIndex", plot.place}, {"status", farm.status(plot)}, {"exp", 0}, {"money", 0}});
}

Value speedUp(Call& call) {
  Farm farm(call.playerAtHome());
  Plot& plot = growingPlot(call, farm);
  // As in the game's quote, the land's shorter growing time does not lower the price.
  const int64_t remaining = farm.crop(plot).stageEnds[kRipePhase - 1] - (call.world.now - plot.plantTime);
  // A crop whose last stage before ripeness ends at 7200 seconds, planted 3000 seconds ago, is
  // priced for the remaining 4200.
  const int price = call.world.catalog.speedUpPrice("cropCost", remaining, call.isFromIos());
  call.player().spend(Currency::Diamonds, price);

  farm.beginPhase(plot, kRipePhase);
  farm.save();
  return ok({{"farmlandIndex", plot.place}, {"status", farm.status(plot)}, {"pay", price}});
}

const Feature kFeature({
    .name = "growing",
    .routes =
        {
            {"/cgi-bin/cgi_farm_plant?act=planting", plant},
            {"/cgi-bin/cgi_farm_plant?act=scarify", dig},
            {"/cgi-bin/cgi_farm_plant?act=fertilize", fertilise},
            {"/cgi-bin/cgi_farm_ios_mature?type=1", speedUp},
        },
});

}  // namespace
}  // namespace tillora::server
