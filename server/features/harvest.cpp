// Harvesting one's own crops and stealing a friend's.
#include <algorithm>

#include "server/Dog.h"
#include "server/Feature.h"
#include "server/Mailbox.h"
#include "server/PlotBatch.h"

namespace tillora::server {
namespace {

constexpr int kMostStolen = 3;
constexpr int kBiteFine = 20;
constexpr int kBitePopUp = 3;

// Changes nothing. It has the same shape as harvestPlot and stealFromPlot so that forEachPlace can
// run it too.
Value tellYield(Call&, Farm& farm, Plot& plot) { return ok({{"status", farm.status(plot)}}); }

void endSeason(Farm& farm, Plot& plot) {
  // Fields not named here fall back to their defaults, so the list of thieves and the fertiliser
  // mark do not carry over into the next season.
  plot = {.place = plot.place,
          .land = plot.land,
          .cropId = plot.cropId,
          .plantTime = plot.plantTime,
          .harvests = plot.harvests + 1};
  // With two seasons, the first harvest makes harvests 1 and the crop regrows; the second makes it
  // 2 and the plant withers.
  plot.withered = plot.harvests >= farm.crop(plot).seasons;
  if (!plot.withered) farm.beginPhase(plot, kRegrowingPhase);
}

Value harvestPlot(Call& call, Farm& farm, Plot& plot) {
  if (farm.phase(plot) != kRipePhase) throw Refusal("这块地没东西可收获！");
  const int amount = plot.left;
  const int exp = farm.withBonus(plot, "exp", farm.crop(plot).exp);
  call.player().add(Shelf::Crops, plot.cropId, amount);
  call.player().earn(Currency::Experience, exp);
  call.player().earn(Currency::LandExperience, exp);
  // Comes after the amount, the experience and the crop id have been used, because it rebuilds the
  // plot.
  endSeason(farm, plot);
  return ok({{"harvest", amount}, {"exp", exp}, {"money", 0}, {"status", farm.status(plot)}});
}

// A dog watches every third plot, and other ones each day.
bool isWatched(const Farm& farm, const Plot& plot) {
  // Adding the day shifts the pattern. On day 100 places 2, 5 and 8 are watched, on day 101 places
  // 1, 4 and 7.
  return isDogAwake(farm.owner()) && (plot.place + farm.owner().world().today()) % 3 == 0;
}

Value stealFromPlot(Call& call, Farm& farm, Plot& plot) {
  const Player& thief = call.player();
  const std::string thiefId = std::to_string(thief.uId());
  if (thief == farm.owner() || farm.phase(plot) != kRipePhase) throw Refusal("这块地没东西可偷！");
  // Being in the map bars a thief from this plot until endSeason resets it. The value tells why: 1
  // for a theft, 0 for a bite.
  if (plot.thieves.has(thiefId)) {
    throw Refusal(plot.thieves[thiefId].truthy() ? "做人不能贪得无厌！" : "狗盯上了您，别做坏事了。");
  }
  if (!farm.offers(plot, thief)) throw Refusal("行行好吧，我所剩无几了！");

  if (isWatched(farm, plot)) {
    // A thief with 12 gold pays 12, not 20, so the fine never exceeds the balance.
    const int64_t fine = std::min<int64_t>(kBiteFine, thief.balance(Currency::Gold));
    thief.spend(Currency::Gold, fine);
    plot.thieves.set(thiefId, 0);
    return ok({{"harvest", 0}, {"exp", 0}, {"money", -fine}, {"poptype", kBitePopUp}, {"status", farm.status(plot)}});
  }
  // The floor limits the roll: with 10 left and a floor of 9, a roll of 3 still yields 1.
  const int amount = std::min(call.world.roll(1, kMostStolen), plot.left - plot.stealFloor());
  thief.add(Shelf::Crops, plot.cropId, amount);
  plot.left -= amount;
  plot.thieves.set(thiefId, 1);
  noteVisit(farm.owner(), thief, "来农场摘了些" + farm.crop(plot).name + "。");
  return ok({{"harvest", amount}, {"exp", 0}, {"money", 0}, {"status", farm.status(plot)}});
}

// Asking and stealing work on the farm being visited, while harvesting goes through playerAtHome.
Value yield(Call& call) { return forEachPlace(call, call.owner(), tellYield); }
Value harvest(Call& call) { return forEachPlace(call, call.playerAtHome(), harvestPlot); }
Value steal(Call& call) { return forEachPlace(call, call.owner(), stealFromPlot); }

const Feature kFeature({
    .name = "harvest",
    .routes =
        {
            {"/cgi-bin/cgi_farm_plant?act=getOutput", yield},
            {"/cgi-bin/cgi_farm_plant?act=harvest", harvest},
            {"/cgi-bin/cgi_farm_steal_v2?act=scrounge", steal},
        },
});

}  // namespace
}  // namespace tillora::server
