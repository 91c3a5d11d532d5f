// Opening a farm's next plot.
#include <fmt/core.h>

#include "server/Farm.h"
#include "server/Feature.h"

namespace tillora::server {
namespace {

// Further plots need harvest experience in place of a level.
constexpr int kPlotsByLevel = 24;

// `place` counts from 0 and equals the number of plots open now, so the number in the
// configuration and in the answer of expand() is one higher.
struct Terms {
  int place;
  int needed;  // A level, or harvest experience.
  int gold;
  int diamonds;
};

Terms nextPlot(const Farm& farm) {
  const int place = int(farm.plots().size());
  if (place >= kMostPlots) throw Refusal("所有土地都已经开垦了。");
  const Xml& addon = farm.owner().world().catalog.addon();
  const Value rules = addon.child("landExpandRules").attributes();
  const Value newLand = addon.child("NewLandExpandCfg").child(fmt::format("land{}", place + 1)).attributes();
  const int opened = place - kFirstPlots;
  // The price rises by one step for each plot opened beyond the first ones.
  const int gold = rules["money"].toInt() + opened * rules["moneyStep"].toInt();
  // From the 25th plot on, `needed` is the sum of two values of that plot's row. The diamond price
  // rounds down, and the max keeps a rate of 0 from being a divisor.
  return {.place = place,
          .needed = place < kPlotsByLevel ? rules["level"].toInt() + opened * rules["levelStep"].toInt()
                                          : newLand["expMin"].toInt() + newLand["exp"].toInt(),
          .gold = gold,
          .diamonds = gold / std::max(1, rules["moneyPerZuan"].toInt())};
}

Value condition(Call& call) {
  const Terms terms = nextPlot(Farm(call.player()));
  return ok({{"level", std::to_string(terms.needed)},
             {"money", std::to_string(terms.gold)},
             {"placeid", std::to_string(terms.place)}});
}

Value expand(Call& call) {
  const Player& player = call.player();
  Farm farm(player);
  const Terms terms = nextPlot(farm);
  // The same test as in nextPlot() decides whether `needed` is a level or experience.
  if (terms.place < kPlotsByLevel) {
    player.requireLevel(terms.needed);
  } else if (player.balance(Currency::LandExperience) < terms.needed) {
    throw Refusal("对不起，您的经验不足。");
  }
  const int diamonds = call.text("zuan", "") == "1" ? terms.diamonds : 0;
  // A diamond price that rounds down to 0 falls back to the gold price.
  const int gold = diamonds > 0 ? 0 : terms.gold;
  player.spend(Currency::Diamonds, diamonds);
  player.spend(Currency::Gold, gold);
  farm.addPlot();
  farm.save();
  return ok(
      {{"place", terms.place + 1}, {"money", -gold}, {"zuan", -diamonds}, {"direction", "恭喜您，新的土地开垦好了！"}});
}

const Feature kFeature({
    .name = "expansion",
    .routes = {{"/cgi-bin/cgi_farm_reclaimpay", condition}, {"/cgi-bin/cgi_farm_reclaim", expand}},
});

}  // namespace
}  // namespace tillora::server
