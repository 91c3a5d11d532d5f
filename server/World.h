// Everything that a rule works on: the stored state, the configuration, the time and the dice.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "server/Catalog.h"
#include "server/Database.h"

namespace tillora::server {

inline constexpr int64_t kMinute = 60;
inline constexpr int64_t kHour = 60 * kMinute;
inline constexpr int64_t kDay = 24 * kHour;

// The service answers for every host directly under this name.
inline constexpr const char* kDomain = "tillora.test";
inline constexpr const char* kAssetHost = "assets.tillora.test";

// The number of the calendar week of a day as `World::today` numbers it. Weeks start on Mondays: day 0 was a Thursday.
inline int64_t weekOf(int64_t day) { return (day + 3) / 7; }

struct World {
  // Holds the configuration documents, served/ and assets/.
  std::string applicationFolder;
  Catalog catalog;
  Database database;
  std::mt19937 dice;
  // Seconds since 1970. It stands still during a request.
  int64_t now = 0;
  // What a sea round's report is signed with, besides the player's login and the round.
  int64_t seaReportAddend = 0;
  std::string seaReportText;

  // From `low` to `high`, both included.
  int roll(int low, int high) { return low + static_cast<int>(dice() % static_cast<unsigned>(high - low + 1)); }
  // The number of the local calendar day.
  int64_t today() const;
};

}  // namespace tillora::server
