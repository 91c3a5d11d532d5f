// A scene at rest, frame by frame, each frame followed by a bare replay of its draws.
#pragma once

#include <functional>
#include <string>

#include "bench/BenchGame.h"

namespace tillora::bench {

struct FrameTargets {
  double drawCalls;  // The most in a frame; a run fails beyond it. Infinity for none.
  double cpu;        // The median of the game's own update and draw submission, in ms.
  double replay;     // A whole frame's median against the bare replay's.
};

// Plays `frames` frames of `lines` (which name no targets) and reports them under `name`. `between`, untimed, runs
// before each playing of the lines. Answers the median of the game's own CPU, in ms, or 0 when only counting.
double measureFrames(BenchGame& game, const std::string& name, int frames, const FrameTargets& targets,
                     const std::string& lines = "wait 16.66667", const std::function<void()>& between = {});

}  // namespace tillora::bench
