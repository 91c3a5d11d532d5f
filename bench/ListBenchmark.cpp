// A list must cost what its visible cards cost, however long it is. Each is timed while it is dragged to and fro.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "bench/BenchGame.h"
#include "bench/Figures.h"
#include "runtime/core/Json.h"

namespace tillora::bench {
namespace {

constexpr int kFew = 20, kMany = 2000;
constexpr int kTurns = 3, kDragsPerTurn = 4;

// Reaches the farm, opens a list of that length, and answers a place on it.
using OpenList = Point (*)(BenchGame& game, int length);

// The new friends have less experience than the old, so both lists begin with the same cards.
Point openFriendBar(BenchGame& game, int length) {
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
  game.reachFarm();
  game.play("include common/friend-bar.journey");
  return game.centerOf("friendCards");
}

// The catalogue's crops come first; the kinds after them are invented.
Point openWarehouse(BenchGame& game, int length) {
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
  return game.centerOf("sellAllBtn") - Point(200, 250);
}

// The mean of the game's own time, which counts the rare dear frame too, and the median of the whole frame.
FrameTime timeDragging(OpenList open, int length) {
  BenchGame game;
  const Point at = open(game, length);
  const std::string toAndFro = fmt::format("drag {0},{2} {1},{2} 400\nwait 600\ndrag {1},{2} {0},{2} 400\nwait 600\n",
                                           at.x + 200, at.x - 200, at.y);
  game.time(toAndFro);
  std::string lines;
  for (int i = 0; i < kDragsPerTurn / 2; ++i) lines += toAndFro;
  const std::vector<FrameTime> frames = game.time(lines);
  game.play("shot list");
  const std::vector<double> own = column(frames, &FrameTime::ownCpu);
  return {.ownCpu = std::accumulate(own.begin(), own.end(), 0.0) / own.size(),
          .allCpu = median(column(frames, &FrameTime::allCpu))};
}

// The two lengths take turns, and the best turn of each counts, as the one that the machine disturbed least.
void list(benchmark::State& state, const std::string& name, OpenList open) {
  std::vector<FrameTime> few, many;
  for (auto _ : state) {
    few.push_back(timeDragging(open, kFew));
    many.push_back(timeDragging(open, kMany));
  }
  const auto best = [](const auto& turns, double FrameTime::*time) { return std::ranges::min(column(turns, time)); };
  reportAtMost(name + ": whole frame with 2,000 / with 20",
               best(many, &FrameTime::allCpu) / best(few, &FrameTime::allCpu), 1.1);
  report(name + ": the game's own ms of CPU a frame with 20", best(few, &FrameTime::ownCpu));
  report(name + ": the game's own ms of CPU a frame with 2,000", best(many, &FrameTime::ownCpu));
}
BENCHMARK_CAPTURE(list, friends, "friend bar", openFriendBar)->Iterations(kTurns)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(list, warehouse, "warehouse", openWarehouse)->Iterations(kTurns)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tillora::bench
