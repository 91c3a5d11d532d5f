// The mine's week. Its figures are kept in the mine records (`sum_harvest`, and `week`, the week they belong to);
// which week the service's mines were last caught up in is kept apart, so that a request finds at once whether a week
// has ended. A week ends at midnight between Sunday and Monday, and is settled when a mine is next read: by then
// nobody can add to it. A clock that skips several weeks settles the last one that anyone mined in, once.
#include "server/features/mineWeek.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "runtime/core/Numbers.h"
#include "runtime/core/Xml.h"
#include "server/Feature.h"

namespace tillora::server {
namespace {

constexpr char kTables[] =
    "CREATE TABLE IF NOT EXISTS mine_weeks (id INTEGER PRIMARY KEY CHECK (id = 1), week INTEGER)";

Xml mineCfg(World& world) { return world.catalog.addon().child("mineCfg"); }

bool isOre(int id) { return (id >= kFirstOre && id <= kLastOre) || (id >= kFirstRareOre && id <= kLastRareOre); }

// A record kept from before it knew its week has its figure from the week of the last day it was read.
int64_t weekOfRecord(const Value& mine) {
  return mine.has("week") ? mine["week"].toInt64() : weekOf(mine["day"].toInt64());
}

void pay(const Player& player, const Xml& row) {
  for (int k = 1; k <= 5; ++k) {
    const std::string place = std::to_string(k);
    if (row.attribute("type" + place).empty()) continue;
    const int amount = row.value("num" + place).toInt();
    if (amount > 0) player.grant(row.value("type" + place).toInt(), row.value("id" + place).toInt(), amount);
  }
}

}  // namespace

Xml leaderboardPrize(World& world, int place) {
  for (const Xml& row : mineCfg(world).child("leaderboard").children("leaderboard")) {
    const std::string range = row.attribute("rankRange");
    const size_t dash = range.find('-');
    const double low = parseNumber(range.substr(0, dash));
    const double high = dash == std::string::npos ? low : parseNumber(range.substr(dash + 1));
    if (std::isnan(low) || std::isnan(high)) continue;
    if (place >= low && place <= high) return row;
  }
  return {};
}

void countMined(World& world, const Value& mine, int id, int amount) {
  if (amount <= 0 || !isOre(id)) return;
  const Xml item = mineCfg(world).child("items").childWhere("item", "id", std::to_string(id));
  const int64_t gems = int64_t{amount} * item.value("price").toInt();
  mine.set("sum_harvest", mine["sum_harvest"].toInt64() + gems);
}

std::vector<BoardLine> boardOf(const Player& player,
                               const std::function<std::optional<int64_t>(const Player&)>& valueOf) {
  std::vector<Player> players = player.friends();
  players.push_back(player);
  std::vector<BoardLine> board;
  for (const Player& one : players) {
    // Who mined nothing is not ranked.
    if (const std::optional<int64_t> value = valueOf(one); value && *value > 0) board.push_back({one, *value});
  }
  std::ranges::stable_sort(board, std::greater{}, &BoardLine::value);
  return board;
}

void catchUpMiningWeek(World& world) {
  const int64_t week = weekOf(world.today());
  if (world.database.number("SELECT week FROM mine_weeks WHERE id = 1") == week) return;
  world.database.run("REPLACE INTO mine_weeks VALUES (1, ?)", {week});

  // The players' figures as the weeks left them. The service's players mine as much every week and take no prize.
  struct Kept {
    Player player;
    Value mine;
    int64_t week;
  };
  std::map<int64_t, Kept> kept;
  for (const Player& one : Player::withFarms(world)) {
    if (one.isPlayedByService()) continue;
    if (const Value mine = one.record("mine"); mine.isMap())
      kept.emplace(one.uin(), Kept{one, mine, weekOfRecord(mine)});
  }
  std::vector<std::pair<Player, Xml>> prizes;
  for (const auto& [uin, own] : kept) {
    if (own.week >= week || own.mine["sum_harvest"].toInt64() <= 0) continue;
    const auto valueThen = [&](const Player& one) -> std::optional<int64_t> {
      if (one.isPlayedByService()) return botWeekValue(one.uin());
      const auto found = kept.find(one.uin());
      if (found == kept.end()) return std::nullopt;
      return found->second.week == own.week ? found->second.mine["sum_harvest"].toInt64() : 0;
    };
    const std::vector<BoardLine> board = boardOf(own.player, valueThen);
    const auto line = std::ranges::find(board, own.player, &BoardLine::player);
    if (const Xml row = leaderboardPrize(world, static_cast<int>(line - board.begin()) + 1))
      prizes.emplace_back(own.player, row);
  }
  for (const auto& [uin, own] : kept) {
    if (own.week >= week) continue;
    own.mine.set("week", week).set("sum_harvest", 0);
    own.player.setRecord("mine", own.mine);
  }
  // Into the records just written.
  for (const auto& [player, row] : prizes) pay(player, row);
}

namespace {

const Feature kFeature({.name = "mineWeek", .tables = kTables});

}  // namespace
}  // namespace tillora::server
