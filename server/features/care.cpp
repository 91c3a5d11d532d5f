// Water, weeds and pests: help on any farm, and pranks on a friend's.
#include "server/Feature.h"
#include "server/Mailbox.h"
#include "server/PlotBatch.h"

namespace tillora::server {
namespace {

constexpr int kHelpExperience = 2;
constexpr int kHelpExperiencePerDay = 300;
constexpr int kHelpGold = 1;
constexpr int kPranksPerDay = 50;
constexpr int kMostNuisances = 3;

int pranksLeft(const Player& player) { return kPranksPerDay - player.countToday("pranks"); }

// The day's counter takes what still fits under 300 and answers what it took, so 150 helps at 2
// fill the day. A help after that still succeeds and leaves its note, but brings neither
// experience nor gold.
Value rewardHelp(const Player& helper) {
  const int exp = helper.addToday("helpExperience", kHelpExperience, kHelpExperiencePerDay);
  const int gold = exp > 0 ? kHelpGold : 0;
  helper.earn(Currency::Experience, exp);
  helper.earn(Currency::Gold, gold);
  return ok({{"exp", exp}, {"money", gold}});
}

Value water(Call& call, Farm& farm, Plot& plot) {
  if (!plot.dry) throw Refusal("这块地不需要浇水啦！");
  plot.dry = false;
  noteVisit(farm.owner(), call.player(), "来农场帮忙浇水。");
  return rewardHelp(call.player());
}

// `nuisances` must be this plot's own `weeds` or `pests`: it is set to 0 through the reference
// before both counts are tested. One field names the last prankster for both kinds, so it is kept
// until neither is left.
Value clearAway(Call& call, Plot& plot, int& nuisances, const char* whenNone, const char* deed) {
  if (nuisances == 0) throw Refusal(whenNone);
  if (plot.prankster == call.player().uin()) throw Refusal("证据是不能毁灭的！");
  nuisances = 0;
  if (plot.weeds == 0 && plot.pests == 0) plot.prankster = 0;
  noteVisit(call.owner(), call.player(), deed);
  return rewardHelp(call.player());
}

Value clearWeeds(Call& call, Farm&, Plot& plot) {
  return clearAway(call, plot, plot.weeds, "这块地不需要除草啦！", "来农场帮忙除草。");
}
Value clearPests(Call& call, Farm&, Plot& plot) {
  return clearAway(call, plot, plot.pests, "这块地不需要除虫啦！", "来农场帮忙除虫。");
}

// The day's count is raised last, after the refusals that cost no prank. A plot takes three of
// each kind, and the latest prankster replaces the one before.
Value playPrank(Call& call, Farm& farm, Plot& plot, int& nuisances, const char* whenFull) {
  const Player& prankster = call.player();
  if (prankster == farm.owner()) throw Refusal("不能在自己的农场使坏哦。");
  if (nuisances >= kMostNuisances) throw Refusal(whenFull);
  // The text repeats the limit, so it has to change with kPranksPerDay.
  if (prankster.addToday("pranks", 1, kPranksPerDay) == 0) throw Refusal("每天最多使坏50次哦。");
  ++nuisances;
  plot.prankster = prankster.uin();
  noteVisit(farm.owner(), prankster, "来农场使坏了！");
  // No `exp`: the game takes one of 0 for the day's limit on helping.
  return ok({{"canbad", pranksLeft(prankster)}});
}

Value placeWeed(Call& call, Farm& farm, Plot& plot) {
  if (!farm.isGrowing(plot)) throw Refusal("作物这个阶段不会长草！");
  return playPrank(call, farm, plot, plot.weeds, "这块地无法种草啦！");
}

Value placePest(Call& call, Farm& farm, Plot& plot) {
  if (!farm.attractsPests(plot)) throw Refusal("作物这个阶段不会生虫！");
  return playPrank(call, farm, plot, plot.pests, "这块地无法放虫啦！");
}

// Wraps an operation on one plot as a route's handler, on the owner's farm.
template <PlotOperation operation>
Value onPlots(Call& call) {
  return forEachPlace(call, call.owner(), operation);
}

// The count is the caller's, also when the home shown is a friend's.
void addPranksLeft(Call& call, const Player&, const Value& home) {
  home["user"].set("canbad", pranksLeft(call.player()));
}

const Feature kFeature({
    .name = "care",
    .routes =
        {
            {"/cgi-bin/cgi_farm_opt?act=water", onPlots<water>},
            {"/cgi-bin/cgi_farm_opt?act=clearWeed", onPlots<clearWeeds>},
            {"/cgi-bin/cgi_farm_opt?act=spraying", onPlots<clearPests>},
            {"/cgi-bin/cgi_farm_opt?act=scatterSeed", onPlots<placeWeed>},
            {"/cgi-bin/cgi_farm_opt?act=pest", onPlots<placePest>},
        },
    .homeData = addPranksLeft,
});

}  // namespace
}  // namespace tillora::server
