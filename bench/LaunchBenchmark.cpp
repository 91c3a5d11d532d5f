// Getting to the farm: in a journey, and in a real window under Xvfb, where memory and pace are measured too.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "bench/BenchGame.h"
#include "bench/Clocks.h"
#include "bench/Figures.h"
#include "runtime/core/Json.h"
#include "runtime/core/Text.h"
#include "server/World.h"

namespace tillora::bench {
namespace {

// FrameDrawer draws at multiples of this, so in practice no frame is drawn and the time is that of
// the journey alone.
constexpr int kNever = INT_MAX;

void signIn(benchmark::State& state) {
  std::vector<double> seconds;
  for (auto _ : state) {
    const double start = wallClock();
    // The temporary is built and destroyed within this statement, so the time takes in the rig's
    // set-up and clean-up as well as the journey.
    BenchGame().play("include common/farm.journey", kNever);
    seconds.push_back((wallClock() - start) / 1000);
  }
  reportAtMost("journey from a new install to the farm: seconds, worst of 3", std::ranges::max(seconds), 3);
}
// The label above says 3 too, so the two change together.
BENCHMARK(signIn)->Iterations(3)->Unit(benchmark::kMillisecond);

void relaunch(benchmark::State& state) {
  BenchGame game;
  game.reachFarm();
  // Its size marks where the second launch begins: with 40 exchanges so far, the later count
  // leaves out those 40.
  const std::vector<play::Exchange> first = game.rig().wiretap().exchanges();
  for (auto _ : state) game.play("restart\ninclude common/loaded.journey\nwait 5000");
  report("first launch: art and configuration downloads", std::ranges::count_if(first, isDownload));
  reportAtMost("second launch: art and configuration downloads",
               std::ranges::count_if(game.rig().wiretap().exchanges(first.size()), isDownload), 0);
}
BENCHMARK(relaunch)->Iterations(1)->Unit(benchmark::kMillisecond);

// Leaves a profile in which the veteran has played today, and answers its folder.
std::string playedProfile() {
  BenchGame game;
  // Moves the game's clock from its fixed start to the present, as the window runs later in a
  // process of its own. kStartTime is in milliseconds: a start 500 seconds ago gives "clock +500".
  // The clock is never asked to go back.
  game.play(fmt::format("clock +{}", std::max(0.0, std::time(nullptr) - play::Rig::kStartTime / 1000)));
  game.clearPlot(3);
  game.busyMine();
  // The day's free roll of the wheel is taken, which would otherwise stand in the way of the farm.
  game.withVeteran([](const server::Player& veteran) {
    const Value wheel = veteran.record("skywheel");
    if (wheel.isMap()) veteran.setRecord("skywheel", wheel.clone().set("freeDay", veteran.world().today()));
  });
  game.reachFarm();
  game.rig().restart(true);
  return game.rig().folder() + "/profile";
}

// Runs tillora-bench-window on a display of its own, and answers its figures.
Value runWindow(const std::string& profile) {
  // Passed through the environment, so that the shell does not split or interpret the paths. The
  // final 1 replaces what an earlier call left.
  setenv("PROGRAM", (desktop::applicationFolder() + "/bin/tillora-bench-window").c_str(), 1);
  setenv("PROFILE", profile.c_str(), 1);
  // With an empty PROFILE the command gets no argument at all. pclose waits for the child when
  // output goes out of scope, on a throw as well.
  const std::unique_ptr<FILE, int (*)(FILE*)> output(
      popen(R"(xvfb-run -a -s "-screen 0 1400x900x24" "$PROGRAM" ${PROFILE:+"$PROFILE"})", "r"), pclose);
  // The figures must fit on one line of at most 999 characters. The empty start gives the error
  // message something to print when nothing was read.
  char line[1000] = "";
  const auto figures = output && std::fgets(line, sizeof line, output.get()) ? parseJson(line) : std::nullopt;
  if (!figures) throw std::runtime_error(fmt::format("tillora-bench-window gave no figures. {}", line));
  return *figures;
}

void realWindow(benchmark::State& state) {
  const std::string profile = playedProfile();
  // Measured once, ahead of the loop, as the base for the memory figures: a peak of 210 MB less 80
  // here is 130, within the 150.
  const double emptyMegabytes = runWindow("")["peakMegabytes"].toNumber();
  Value figures;
  for (auto _ : state) figures = runWindow(profile);
  const auto figure = [&](const char* name) { return figures[name].toNumber(); };

  reportAtMost("second launch to the farm: seconds of CPU", figure("launchSeconds"), 1.5);
  for (const char* window : {"shop", "warehouse", "bag", "family home", "wheel", "sea hub", "mine's roster",
                             "mine's warehouse", "equipment screen"}) {
    reportAtMost(fmt::format("opening the {} in a window: worst frame, ms of CPU", window), figure(window), 33);
  }
  report("memory: peak of an empty window, MB", emptyMegabytes);
  reportAtMost("memory: peak on the farm above that, MB", figure("peakMegabytes") - emptyMegabytes, 150);
  reportAtMost("memory: peak on the farm with its windows above that, MB", figure("windowsMegabytes") - emptyMegabytes,
               150);
  reportAtMost("memory: peak in a sea round above that, MB", figure("seaMegabytes") - emptyMegabytes, 150);
  reportAtMost("memory: peak in the mine above that, MB", figure("mineMegabytes") - emptyMegabytes, 150);
  reportAtMost("memory: peak on the farm after the sea and the mine above that, MB",
               figure("laterMegabytes") - emptyMegabytes, 150);
  report("window: frames a second asked for", figure("frameRate"));
  // A shortfall, so that less is better: 60 asked for and 59.5 reached gives 0.5, and a faster
  // window goes below zero and still meets the target.
  reportAtMost("window: frames a second short of that", figure("frameRate") - figure("framesPerSecond"), 1);
  reportAtMost("window: a sea round's frames a second short of that",
               figure("frameRate") - figure("seaFramesPerSecond"), 1);
  reportAtMost("window: the game's own CPU, % of a core", figure("ownPercent"), 12);
  report("window: with the graphics driver, % of a core", figure("allPercent"));
  reportAtMost("window: minimised, % of a core", figure("minimisedPercent"), 1);
}
BENCHMARK(realWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tillora::bench
