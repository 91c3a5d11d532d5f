// The plots in home data, and what each farm starts with.
#include <algorithm>

#include "server/Farm.h"
#include "server/Feature.h"

namespace tillora::server {
namespace {

// After so long away, a player finds that the growing crops need care.
constexpr int64_t kLongAbsence = 2 * kHour;
constexpr int kVeteranLandExperience = 270'000;

struct Sowing {
  int cropId = 0;
  int phase = 0;
  int weeds = 0;
  int pests = 0;
  bool dry = false;
};

// docs/service.md lists these for the writers of journeys.
constexpr Sowing kFarmerPlots[] = {
    {6, kRipePhase},
    {10, kRipePhase},
    {11, kRipePhase},
    {},
    {},
    {3, kWitheredPhase},
    {9, 0},
    {12, 1},
    {8, 2},
    {14, 3},
    {16, 4},
    {2, 3},
    {.cropId = 13, .phase = 2, .weeds = 1},
    {.cropId = 15, .phase = 3, .pests = 1},
    {.cropId = 7, .phase = 1, .dry = true},
    {.cropId = 17, .phase = 1, .weeds = 2},
    {65, kRipePhase},
    {},
};
// The tutorial points at the third plot's bubble.
constexpr Sowing kNewcomerPlots[] = {{1, kRipePhase}, {2, kRipePhase}, {1, kRipePhase}, {}, {}, {1, 3}};
// Repeats over the plots of a farm that the service plays, and of the veteran's.
constexpr Sowing kPattern[] = {
    {.phase = kRipePhase},    {.phase = kRipePhase},     {.phase = kRipePhase}, {.phase = 2, .weeds = 1},
    {.phase = 3, .pests = 1}, {.phase = 1, .dry = true}, {.phase = 4},          {.phase = 3}};

void sow(Farm& farm, Land land, const Sowing& sowing) {
  Plot& plot = farm.addPlot();
  plot.land = land;
  if (sowing.cropId == 0) return;
  plot.cropId = sowing.cropId;
  plot.weeds = sowing.weeds;
  plot.pests = sowing.pests;
  plot.dry = sowing.dry;
  plot.withered = sowing.phase == kWitheredPhase;
  plot.harvests = plot.withered ? farm.crop(plot).seasons : 0;
  farm.beginPhase(plot, std::min(sowing.phase, kRipePhase));
}

// The slowest crops that the owner could plant anywhere, so that phases last.
std::vector<int> favouriteCrops(const Player& owner) {
  constexpr size_t kFavourites = 7;
  const int level = owner.level();
  std::vector<const Crop*> crops;
  for (const auto& [id, crop] : owner.world().catalog.crops()) {
    if (crop.landClass == 0 && crop.level <= level) crops.push_back(&crop);
  }
  std::ranges::stable_sort(crops, std::greater(), [](const Crop* crop) { return crop->stageEnds[4]; });
  std::vector<int> ids;
  for (size_t i = 0; i < std::min(crops.size(), kFavourites); ++i) ids.push_back(crops[i]->id);
  return ids;
}

void sowPattern(Farm& farm) {
  const Player& owner = farm.owner();
  const bool isVeteran = owner.role() == Role::Veteran;
  const int level = owner.level();
  const int plots = isVeteran ? kMostPlots : std::clamp(kFirstPlots + (level - 3) / 2, kFirstPlots, 24);
  const std::vector<int> crops = favouriteCrops(owner);
  // Every fourth neighbour has just been round the farm: nothing to steal there and nothing to do.
  const bool isTidy = owner.role() == Role::Neighbour && owner.uin() % 4 == 0;
  for (int place = 0; place < plots; ++place) {
    Sowing sowing = isTidy ? Sowing{.phase = place % 3} : kPattern[place % std::size(kPattern)];
    sowing.cropId = crops[(owner.uin() + place) % crops.size()];
    const int grade = isVeteran ? int(Land::NewBlack) - place / 4 : (level - 15 - place) / 12;
    sow(farm, Land(std::max(grade, 0)), sowing);
  }
}

void seed(const Player& player) {
  Farm farm(player);
  if (player.role() == Role::Farmer) {
    for (const Sowing& sowing : kFarmerPlots) sow(farm, Land::Normal, sowing);
  } else if (player.role() == Role::Newcomer) {
    for (const Sowing& sowing : kNewcomerPlots) sow(farm, Land::Normal, sowing);
  } else {
    sowPattern(farm);
  }
  if (player.role() == Role::Veteran) player.earn(Currency::LandExperience, kVeteranLandExperience);
  farm.save();
}

void neglect(Farm& farm) {
  for (Plot& plot : farm.plots()) {
    if (!farm.isGrowing(plot)) continue;
    const int luck = farm.owner().world().roll(1, 6);
    if (luck == 1) plot.weeds = std::max(plot.weeds, 1);
    if (luck == 2 && farm.attractsPests(plot)) plot.pests = std::max(plot.pests, 1);
    if (luck == 3) plot.dry = true;
  }
  farm.save();
}

void addPlots(Call& call, const Player& owner, const Value& home) {
  Farm farm(owner);
  if (owner == call.player()) {
    const Value lastVisit = owner.record("lastVisit");
    if (lastVisit.isNumber() && call.world.now - lastVisit.toInt64() >= kLongAbsence) neglect(farm);
    owner.setRecord("lastVisit", call.world.now);
  }
  const Value plots = Value::list();
  for (const Plot& plot : farm.plots()) plots.push(farm.homeEntry(plot));
  home.set("farmlandStatus", plots);
}

const Feature kFeature({.name = "plots", .tables = Farm::kTables, .seed = seed, .homeData = addPlots});

}  // namespace
}  // namespace tillora::server
