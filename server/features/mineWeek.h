// The mine's week: what each player has mined in it, the leaderboard that ranks them by it, and the prizes that its
// end pays. Weeks start on Mondays (`weekOf`).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "runtime/core/Value.h"
#include "runtime/core/Xml.h"
#include "server/Player.h"
#include "server/World.h"

namespace tillora::server {

// The ores: the common ones and the rare ones that a stint may find.
inline constexpr int kFirstOre = 1;
inline constexpr int kLastOre = 5;
inline constexpr int kFirstRareOre = 11;
inline constexpr int kLastRareOre = 14;

// Adds to this week's mining value of `mine`, the owner's mine record, what `amount` of item `id` sells for in gems,
// when it is an ore; other goods add nothing. For each ore that the player's pits and remote teams bring home.
void countMined(World& world, const Value& mine, int id, int amount);

// What one of the service's players mines in a week: its mine's first figure, again every week.
int64_t botWeekValue(int64_t uin);

// Ends the weeks that have ended since the mines were last caught up: each player who mined something in one is given
// once the prize row whose rank range holds the place that the player's own leaderboard showed, and the figures start
// again from 0. Whatever reads a mine record calls this first, so that it reads the current week.
void catchUpMiningWeek(World& world);

// The prize row of the leaderboard whose rank range, such as "1" or "4-10", holds the place; none when no row does.
Xml leaderboardPrize(World& world, int place);

struct BoardLine {
  Player player;
  int64_t value = 0;
};

// The leaderboard that `player` sees: the player and the friends who mined something, most first; of equal ones the
// friends come in the order of their numbers and the player after them. `valueOf` answers what one of them mined,
// or nothing for one without a mine.
std::vector<BoardLine> boardOf(const Player& player,
                               const std::function<std::optional<int64_t>(const Player&)>& valueOf);

}  // namespace tillora::server
