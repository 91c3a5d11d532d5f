/*
 * Plays a scene pass by pass and reports its draw calls and, unless only counting, its times. Each
 * pass runs between, plays the lines with timing, reads the render statistics, then records one
 * more frame and times its replay. The medians and the worst come from all passes together, so a
 * timed run needs at least one.
 */
#include "bench/Frames.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "bench/Clocks.h"
#include "bench/Figures.h"
#include "bench/GlTap.h"
#include "runtime/render/Renderer.h"

namespace tillora::bench {
namespace {

double timeReplay(const RecordedFrame& frame) {
  const double start = wallClock();
  frame.replay();
  // Without this wait the clock would stop while the driver still had drawing to do.
  finishFrame();
  return wallClock() - start;
}

}  // namespace

double measureFrames(BenchGame& game, const std::string& name, int frames, const FrameTargets& targets,
                     const std::string& lines, const std::function<void()>& between) {
  const bool timed = !countingOnly();
  std::vector<FrameTime> times;
  std::vector<double> replays;
  RenderStats most;
  // Each frame is followed by its replay, so that a busy machine slows the two alike.
  for (int frame = 0; frame < frames; ++frame) {
    if (between) between();
    const std::vector<FrameTime> played = game.time(lines);
    times.insert(times.end(), played.begin(), played.end());
    // Read before the extra frame for the replay is played. Lines that draw several frames count
    // with their last.
    most = {std::max(most.drawCalls, lastRenderStats().drawCalls), std::max(most.quads, lastRenderStats().quads)};
    const auto playReplayedFrame = [&] { game.time("wait 16.66667"); };
    // Counting alone, the game plays the same frames.
    if (timed) {
      // The recording is complete before timeReplay starts its clock.
      replays.push_back(timeReplay(RecordedFrame(playReplayedFrame)));
    } else {
      playReplayedFrame();
    }
  }
  const std::string drawCalls = name + ": draw calls, most in a frame";
  if (std::isfinite(targets.drawCalls)) {
    requireAtMost(drawCalls, most.drawCalls, targets.drawCalls);
  } else {
    report(drawCalls, most.drawCalls);
  }
  if (!timed) return 0;
  const std::vector<double> own = column(times, &FrameTime::ownCpu);
  const double whole = median(column(times, &FrameTime::wall));
  report(name + ": quads, most in a frame", most.quads);
  reportAtMost(name + ": update and submission, ms of CPU, median", median(own), targets.cpu);
  report(name + ": update and submission, ms of CPU, worst", std::ranges::max(own));
  report(name + ": whole frame, ms", whole);
  // 10 ms against 8 ms gives 1.25.
  reportAtMost(name + ": whole frame / bare replay of its draws", whole / median(replays), targets.replay);
  return median(own);
}

}  // namespace tillora::bench
