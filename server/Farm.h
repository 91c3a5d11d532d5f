// A player's plots and how crops grow on them. A crop's phase follows from its planting time; nothing ticks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/Value.h"
#include "server/Player.h"

namespace tillora::server {

// From the poorest to the best. The numbers are stored.
enum class Land { Normal, Red, Black, Gold, Purple, Blue, NewBlack };

// The kind's number in answers, and its name in the configuration.
int landCode(Land land);
const char* landName(Land land);

inline constexpr int kFirstPlots = 6;
inline constexpr int kMostPlots = 30;

// Phases 0 to 4 are growth.
inline constexpr int kRegrowingPhase = 3;
inline constexpr int kRipePhase = 5;
inline constexpr int kWitheredPhase = 7;

struct Plot {
  int place = 0;
  Land land = Land::Normal;
  int cropId = 0;  // 0: empty.
  int64_t plantTime = 0;
  int harvests = 0;
  bool withered = false;
  int weeds = 0;
  int pests = 0;
  bool dry = false;
  int fertilisedIn = 0;  // The phase counted from 1, or 0.
  int output = 0;        // 0 until the crop is ripe.
  int left = 0;
  int64_t prankster = 0;  // The account that last put weeds or pests here.
  // From a visitor's uId to 1 when they have stolen this season, or 0 when the dog caught them.
  Value thieves = Value::map();

  // What thieves must leave.
  int stealFloor() const { return output * 3 / 5; }
  // Leaves nothing but the land.
  void clear() { *this = {.place = place, .land = land}; }
};

class Farm {
 public:
  static const char* const kTables;

  // Loads the plots and brings them up to the present. Changes are kept by save().
  explicit Farm(Player owner);
  void save() const;

  const Player& owner() const { return owner_; }
  std::vector<Plot>& plots() { return plots_; }
  const std::vector<Plot>& plots() const { return plots_; }
  // Refuses the request when there is no such plot.
  Plot& plot(int64_t place);
  Plot& addPlot();

  const Crop& crop(const Plot& plot) const;
  int phase(const Plot& plot) const;
  bool isGrowing(const Plot& plot) const { return plot.cropId != 0 && phase(plot) < kRipePhase; }
  bool hasWeeds(const Plot& plot) const { return plot.weeds > 0 && isGrowing(plot); }
  bool hasPests(const Plot& plot) const { return plot.pests > 0 && attractsPests(plot); }
  bool attractsPests(const Plot& plot) const { return isGrowing(plot) && phase(plot) >= kRegrowingPhase; }
  // Whether there is something for this player to harvest or steal.
  bool offers(const Plot& plot, const Player& player) const;
  // The amount with the land's bonus; `bonus` is "out" or "exp".
  int withBonus(const Plot& plot, const char* bonus, int amount) const;

  // Seconds from planting to the start of a phase, 1 to 5, on this plot's land.
  int64_t phaseStart(const Plot& plot, int phase) const;
  // Moves the planting time so that the phase has just begun.
  void beginPhase(Plot& plot, int phase) const;
  // Fixes the yield of a crop that has become ripe.
  void ripen(Plot& plot) const;

  // The plot as home data carries it, and as answers do.
  Value homeEntry(const Plot& plot) const;
  Value status(const Plot& plot) const;

 private:
  int64_t now() const { return owner_.world().now; }
  int landBonus(const Plot& plot, const char* bonus) const;
  int cropStatus(const Plot& plot) const;
  void replant(Plot& plot) const;

  Player owner_;
  std::vector<Plot> plots_;
};

}  // namespace tillora::server
