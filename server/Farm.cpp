/*
 * Works out the state of a farm from what each plot stores, above all its planting time, and the
 * world's clock. The constructor reads the owner's rows, resows the farms that the service plays
 * and fixes the yield of what has ripened; later changes stay in memory until save(). phase()
 * compares a crop's age with phaseStart(), and ripen(), offers() and both views for the game build
 * on it. A plot's place is also its index in plots_.
 */
#include "server/Farm.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Json.h"
#include "runtime/core/Numbers.h"
#include "server/Refusal.h"

namespace tillora::server {
namespace {

struct LandKind {
  int code;
  const char* name;
};
// Indexed by the number of a Land, so the order must follow the enum. The names are keys of
// landAddedValueConfig and must be spelled as they are there.
constexpr LandKind kLandKinds[] = {{0, "normal"}, {1, "red"},   {2, "black"},    {3, "gloden"},
                                   {8, "purple"}, {16, "blue"}, {32, "newblack"}};

// The game's idea of the time can run a little ahead, and what it shows as ripe must be ripe.
constexpr int64_t kClockAllowance = 3;
// A shortened time to ripeness is cut to a multiple of this.
constexpr int64_t kRipeningGrain = 600;
// How long the players of the service leave a ripe crop standing.
constexpr int64_t kLeftStanding = 2 * kHour;

}  // namespace

int landCode(Land land) { return kLandKinds[int(land)].code; }
const char* landName(Land land) { return kLandKinds[int(land)].name; }

// save() fills these columns by position, so both must keep the same order. An existing table is
// left as it is, whatever changes here.
const char* const Farm::kTables = R"(
  CREATE TABLE IF NOT EXISTS plots (
    uin INTEGER, place INTEGER, land INTEGER, crop INTEGER, plant_time INTEGER, harvests INTEGER, withered INTEGER,
    weeds INTEGER, pests INTEGER, dry INTEGER, fertilised_in INTEGER, output INTEGER, leavings INTEGER,
    prankster INTEGER, thieves TEXT, PRIMARY KEY (uin, place))
)";

Farm::Farm(Player owner) : owner_(std::move(owner)) {
  // The order by place is what makes plots_[place] the right plot.
  for (const Row& row :
       owner_.world().database.rows("SELECT * FROM plots WHERE uin = ? ORDER BY place", {owner_.uin()})) {
    plots_.push_back({.place = row["place"].integer(),
                      .land = Land(row["land"].integer()),
                      .cropId = row["crop"].integer(),
                      .plantTime = row["plant_time"].number(),
                      .harvests = row["harvests"].integer(),
                      .withered = row["withered"].number() != 0,
                      .weeds = row["weeds"].integer(),
                      .pests = row["pests"].integer(),
                      .dry = row["dry"].number() != 0,
                      .fertilisedIn = row["fertilised_in"].integer(),
                      .output = row["output"].integer(),
                      .left = row["leavings"].integer(),
                      .prankster = row["prankster"].number(),
                      .thieves = parseJson(row["thieves"].text()).value_or(Value::map())});
  }
  // Resowing goes first because it resets the yield to 0; ripen() then sets it again if the new
  // crop is ripe by now.
  for (Plot& plot : plots_) {
    if (owner_.isPlayedByService()) replant(plot);
    ripen(plot);
  }
}

// The key of owner and place makes each row replace its older one. No row is deleted here.
void Farm::save() const {
  for (const Plot& plot : plots_) {
    owner_.world().database.run("REPLACE INTO plots VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                {owner_.uin(), plot.place, int(plot.land), plot.cropId, plot.plantTime, plot.harvests,
                                 plot.withered, plot.weeds, plot.pests, plot.dry, plot.fertilisedIn, plot.output,
                                 plot.left, plot.prankster, toJson(plot.thieves)});
  }
}

Plot& Farm::plot(int64_t place) {
  if (place < 0 || place >= std::ssize(plots_)) throw Refusal("获取农田信息失败", ecode::kMalformed);
  return plots_[place];
}

// The next free index becomes the place. Growing the vector can move the plots, so references from
// plot() may not outlive this call.
Plot& Farm::addPlot() { return plots_.emplace_back(Plot{.place = int(plots_.size())}); }

const Crop& Farm::crop(const Plot& plot) const { return owner_.world().catalog.crop(plot.cropId); }

// A percentage, looked up by the land's name: 10 means a tenth more yield or a tenth less time.
int Farm::landBonus(const Plot& plot, const char* bonus) const {
  return owner_.world().catalog.addon().child("landAddedValueConfig").child(landName(plot.land)).value(bonus).toInt();
}

// Multiplies before dividing, and drops the fraction: 17 with a bonus of 10 is 1870 / 100, so 18.
int Farm::withBonus(const Plot& plot, const char* bonus, int amount) const {
  return amount * (100 + landBonus(plot, bonus)) / 100;
}

int64_t Farm::phaseStart(const Plot& plot, int phase) const {
  const Crop& grown = crop(plot);
  // stageEnds counts from 0: phase 1 starts where the first stage ends. Phase 0 has no entry, so
  // callers must not ask for it.
  const int64_t configured = grown.stageEnds.at(phase - 1);
  // Land hastens only the crops that would also grow on poorer land.
  if (plot.land <= Land::Red || grown.landClass >= int(plot.land)) return configured;
  const int64_t shortened = toInt64(std::floor(double(configured) * (1 - landBonus(plot, "time") / 100.0)));
  // Only ripeness is rounded, and always down: 10000 seconds with a bonus of 25 give 7500, then
  // 7200. Results under the grain stay whole, since they would be cut to 0.
  return phase == kRipePhase && shortened >= kRipeningGrain ? shortened - shortened % kRipeningGrain : shortened;
}

int Farm::phase(const Plot& plot) const {
  if (plot.withered) return kWitheredPhase;
  if (plot.cropId == 0) return 0;
  // Counts down from ripe to the latest phase whose start has been reached. A crop younger than
  // the start of phase 1 ends at 0.
  int phase = kRipePhase;
  while (phase > 0 && now() + kClockAllowance - plot.plantTime < phaseStart(plot, phase)) --phase;
  return phase;
}

void Farm::beginPhase(Plot& plot, int phase) const {
  // A game whose clock lags must see the phase too.
  plot.plantTime = phase == 0 ? now() : now() - kClockAllowance - phaseStart(plot, phase);
  // A crop moved straight to ripe needs its yield now. An output above 0 is kept, so a new season
  // must start with it at 0.
  ripen(plot);
}

void Farm::ripen(Plot& plot) const {
  // The yield is fixed once. Without the check on `output`, each load would refill `left` and undo
  // what thieves took.
  if (phase(plot) != kRipePhase || plot.output > 0) return;
  plot.output = plot.left = withBonus(plot, "out", crop(plot).output);
  plot.weeds = plot.pests = 0;
  plot.dry = false;
}

bool Farm::offers(const Plot& plot, const Player& player) const {
  if (phase(plot) != kRipePhase) return false;
  // The owner may harvest whatever is left. Any entry in `thieves` bars a visitor, even the 0 of
  // one whom the dog caught. With an output of 16 the floor is 9, so the last theft needs at least
  // 10 left.
  return player == owner_ || (plot.left > plot.stealFloor() && !plot.thieves.has(std::to_string(player.uId())));
}

// The same crop is sown again and again, each time with its own share of trouble.
void Farm::replant(Plot& plot) const {
  if (plot.cropId == 0) return;
  const int64_t cycle = phaseStart(plot, kRipePhase) + kLeftStanding;
  // Whole cycles only: with a cycle of 43200, a crop planted 100000 seconds ago moves on by 2
  // cycles and is now 13600 seconds old.
  const int64_t cycles = (now() - plot.plantTime) / cycle;
  if (cycles <= 0) return;
  const int64_t plantTime = plot.plantTime + cycles * cycle;
  // Derived from the sowing and the place rather than drawn at random, so every load finds the
  // same trouble until the next sowing. Odd values mean none.
  const int64_t luck = (plantTime / cycle + plot.place) % 6;
  // Fields not named here return to their defaults, which also forgets the old yield, thieves and
  // withering.
  plot = {.place = plot.place,
          .land = plot.land,
          .cropId = plot.cropId,
          .plantTime = plantTime,
          .weeds = luck == 0,
          .pests = luck == 2,
          .dry = luck == 4};
}

// Shifted by one so that 0 can mean empty: growth is 1 to 5, ripe is 6, and withered stays at 7.
int Farm::cropStatus(const Plot& plot) const {
  return plot.cropId == 0 ? 0 : std::min(phase(plot) + 1, kWitheredPhase);
}

// Land better than gold is sent as gold in `bitmap` with its own code in `bitmap2`: blue gives 3
// and 16.
Value Farm::homeEntry(const Plot& plot) const {
  const bool isCrystal = plot.land > Land::Gold;
  return Value::map({{"a", plot.cropId},
                     {"b", cropStatus(plot)},
                     {"f", plot.weeds},
                     {"g", plot.pests},
                     {"h", int(!plot.dry)},
                     {"i", 100},
                     {"j", plot.harvests},
                     {"k", plot.output},
                     {"l", plot.stealFloor()},
                     {"m", plot.left},
                     {"n", plot.thieves},
                     {"o", plot.fertilisedIn},
                     {"q", plot.plantTime},
                     {"r", now()},
                     {"bitmap", landCode(isCrystal ? Land::Gold : plot.land)},
                     {"bitmap2", isCrystal ? landCode(plot.land) : 0}});
}

// The same values under long names, but `bitmap` carries the land's own code, even above gold.
Value Farm::status(const Plot& plot) const {
  return Value::map({{"cId", plot.cropId},
                     {"cropStatus", cropStatus(plot)},
                     {"weed", plot.weeds},
                     {"pest", plot.pests},
                     {"humidity", int(!plot.dry)},
                     {"health", 100},
                     {"harvestTimes", plot.harvests},
                     {"output", plot.output},
                     {"min", plot.stealFloor()},
                     {"leavings", plot.left},
                     {"thief", plot.thieves},
                     {"fertilize", plot.fertilisedIn},
                     {"plantTime", plot.plantTime},
                     {"updateTime", now()},
                     {"bitmap", landCode(plot.land)}});
}

}  // namespace tillora::server
