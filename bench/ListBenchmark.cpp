// A list must cost what its visible cards cost, however long it is. Each is timed while it is dragged to and fro, or
// paged forth and back where it has pages.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "bench/BenchGame.h"
#include "bench/Figures.h"
#include "runtime/core/Json.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Xml.h"
#include "server/Database.h"
#include "server/World.h"

namespace tillora::bench {
namespace {

constexpr int kFew = 20, kMany = 2000;
constexpr int kTurns = 3, kDragsPerTurn = 4;

// Reaches the farm, opens a list of that length, and answers the lines of one turn: a page there and back again.
using OpenList = std::string (*)(BenchGame& game, int length);

// A drag that moves the list by `by` and one that brings it back, each followed by its rest.
std::string toAndFro(Point at, Point by) {
  return fmt::format("drag {},{} {},{} 400\nwait 600\ndrag {},{} {},{} 400\nwait 600\n", at.x + by.x, at.y + by.y,
                     at.x - by.x, at.y - by.y, at.x - by.x, at.y - by.y, at.x + by.x, at.y + by.y);
}

// A paged window goes forward a page and back. It starts on the second page, whose way back is open.
std::string forthAndBack(BenchGame& game, const std::string& next, const std::string& previous) {
  game.play("tap " + next + "\nwait 1000");
  return game.tapAt(next) + "wait 600\n" + game.tapAt(previous) + "wait 600\n";
}

// The new friends have less experience than the old, so both lists begin with the same cards.
void addFriends(BenchGame& game, int length) {
  constexpr int64_t kFirstUin = 40'000, kFirstUId = 540'000;
  game.withVeteran([&](const server::Player& veteran) {
    server::World& world = veteran.world();
    for (int i = std::ssize(veteran.friends()); i < length; ++i) {
      world.database.run("INSERT INTO players VALUES (?, ?, ?, ?, ?, 1)",
                         {kFirstUin + i, kFirstUId + i, fmt::format("friend{}", i), fmt::format("农友{}", i),
                          int(server::Role::Neighbour)});
      veteran.setFriend(server::Player::byUin(world, kFirstUin + i).value(), true);
    }
  });
}

std::string openFriendBar(BenchGame& game, int length) {
  addFriends(game, length);
  game.reachFarm();
  game.play("include common/friend-bar.journey");
  return toAndFro(game.centerOf("friendCards"), {200, 0});
}

// The catalogue's crops come first; the kinds after them are invented.
std::string openWarehouse(BenchGame& game, int length) {
  constexpr int kFirstInventedId = 100'000, kInventedLevel = 200;
  const Value rows = Value::list();
  const auto add = [&](int id, const std::string& name, int level) {
    if (std::ssize(rows.values()) < length) rows.push(Value::list({id, name, 50, 10, 0, level, "", 0, 1}));
  };
  game.withVeteran([&](const server::Player& veteran) {
    for (const auto& [id, crop] : veteran.world().catalog.crops()) {
      if (crop.couponPrice == 0) add(id, crop.name, rows.values().size());
    }
  });
  for (int i = 0; i < length; ++i) add(kFirstInventedId + i, fmt::format("作物{}", i), kInventedLevel);

  // The game asks for the ordinary crops as it starts, and then for the coupon crops, which get none.
  game.play("answer cgi_farm_getusercrop json " + toJson(Value::map({{"ecode", 0}, {"crop", rows}})));
  game.play("answer cgi_farm_getusercrop json " + toJson(Value::map({{"ecode", 0}, {"crop", Value::list()}})));
  game.reachFarm();
  game.play(fmt::format("tap uitools.buttons.view.DepotIcon\nuntil \"出售总价： {}\"\nwait 2000", 500 * length));
  return toAndFro(game.centerOf("sellAllBtn") - Point(200, 250), {200, 0});
}

// The whole ranking is invented; the panel lists it as the service sends it.
std::string openMineLeaderboard(BenchGame& game, int length) {
  const Value rows = Value::list();
  for (int i = 0; i < length; ++i) {
    rows.push(Value::map({{"uin", 60'000 + i}, {"name", fmt::format("矿工{}", i)}, {"score", 100'000 - i}}));
  }
  game.busyMine();
  game.reachFarm();
  game.play("tap mineEntrance\nuntil mineView 30000\nwait 3000");
  game.play("answer cgi_ios_mine?act=rank json " + toJson(Value::map({{"ecode", 0}, {"rank", rows}})));
  game.play("tap leaderboardBtn\nuntil rankRow2/visitBtn\nwait 2000");
  return toAndFro(game.centerOf("LeaderboardPanel"), {0, 120});
}

// The configuration knows about a hundred kinds, so a longer warehouse holds them again in rows of their own.
std::string openMineWarehouse(BenchGame& game, int length) {
  game.busyMine();
  game.withVeteran([&](const server::Player& veteran) {
    const Xml items = veteran.world().catalog.addon().child("mineCfg").child("items");
    std::vector<int> kinds;
    for (const Xml& item : items.children("item")) kinds.push_back(item.value("id").toInt());
    const Value rep = Value::list();
    for (int i = 0; i < length; ++i) rep.push(Value::map({{"id", kinds[i % kinds.size()]}, {"num", 1 + i % 9}}));
    const Value mine = veteran.record("mine");
    mine.set("rep", rep);
    veteran.setRecord("mine", mine);
  });
  game.reachFarm();
  game.play(
      "tap mineEntrance\nuntil mineView 30000\nwait 3000\ntap warehouse\nuntil NewWareHousePanel/item8\nwait 2000");
  return forthAndBack(game, "NewWareHousePanel/rightBtn", "NewWareHousePanel/leftBtn");
}

// The seeded families lead the ranking, as the invented ones have the lowest level and no coin.
std::string openFamilyRanking(BenchGame& game, int length) {
  game.withVeteran([&](const server::Player& veteran) {
    server::Database& database = veteran.world().database;
    const int seeded = toInt(database.number("SELECT COUNT(*) FROM families"));
    const Value model = *parseJson((*database.row("SELECT data FROM families ORDER BY id LIMIT 1"))["data"].text());
    for (int i = seeded; i < length; ++i) {
      const Value invented = model.clone();
      invented.set("family_id", 50'000 + i).set("name", fmt::format("家族{}", i)).set("lv", 0).set("coin", 0);
      database.run("INSERT INTO families (id, data) VALUES (?, ?)", {50'000 + i, toJson(invented)});
    }
  });
  game.reachFarm();
  game.play("tap uitools.buttons.view.FamilyIcon\ntap btnOFamilyRank\nuntil btnFamilyRankLook6\nwait 2000");
  return forthAndBack(game, "btnFamilyRankNext", "btnFamilyRankLess");
}

// The friends of the sea's ranking are the veteran's friends. Which of them lead depends on their invented scores, so
// the list is held by its middle.
std::string openSeaRanking(BenchGame& game, int length) {
  constexpr Point kListMiddle(443, 341);
  addFriends(game, length);
  game.reachFarm();
  game.play("tap seaEnter\ntap okBtn\nuntil \"等级:1\"\nwait 2000");
  return toAndFro(kListMiddle, {0, 100});
}

struct Turn {
  double ownCpu;      // The mean of the game's own time, which counts the rare dear frame too.
  double allCpu;      // The median of the whole frame.
  double dearestOwn;  // The game's own time in its dearest frame, which for a paged list is a page turn.
};

Turn timeTurns(OpenList open, int length) {
  BenchGame game;
  const std::string turn = open(game, length);
  game.time(turn);
  std::string lines;
  for (int i = 0; i < kDragsPerTurn / 2; ++i) lines += turn;
  const std::vector<FrameTime> frames = game.time(lines);
  game.play("shot list");
  const std::vector<double> own = column(frames, &FrameTime::ownCpu);
  return {.ownCpu = std::accumulate(own.begin(), own.end(), 0.0) / own.size(),
          .allCpu = median(column(frames, &FrameTime::allCpu)),
          .dearestOwn = std::ranges::max(own)};
}

// The two lengths take turns, and the best turn of each counts, as the one that the machine disturbed least.
void list(benchmark::State& state, const std::string& name, OpenList open) {
  std::vector<Turn> few, many;
  for (auto _ : state) {
    few.push_back(timeTurns(open, kFew));
    many.push_back(timeTurns(open, kMany));
  }
  const auto best = [](const std::vector<Turn>& turns, double Turn::*time) {
    return std::ranges::min(turns, {}, time).*time;
  };
  reportAtMost(name + ": whole frame with 2,000 / with 20", best(many, &Turn::allCpu) / best(few, &Turn::allCpu), 1.1);
  report(name + ": the game's own ms of CPU a frame with 20", best(few, &Turn::ownCpu));
  report(name + ": the game's own ms of CPU a frame with 2,000", best(many, &Turn::ownCpu));
  report(name + ": the dearest frame's own ms of CPU with 20", best(few, &Turn::dearestOwn));
  report(name + ": the dearest frame's own ms of CPU with 2,000", best(many, &Turn::dearestOwn));
}
BENCHMARK_CAPTURE(list, friends, "friend bar", openFriendBar)->Iterations(kTurns)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(list, warehouse, "warehouse", openWarehouse)->Iterations(kTurns)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(list, mineLeaderboard, "mine's leaderboard", openMineLeaderboard)
    ->Iterations(kTurns)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(list, mineWarehouse, "mine's warehouse", openMineWarehouse)
    ->Iterations(kTurns)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(list, familyRanking, "family ranking", openFamilyRanking)
    ->Iterations(kTurns)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(list, seaRanking, "sea ranking", openSeaRanking)->Iterations(kTurns)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tillora::bench
