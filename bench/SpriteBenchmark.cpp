// The stage should draw the sprite scene in one call, without allocating, in at most 1.10 times the time of a bare
// OpenGL loop and no more than that of SDL's renderer. The three take turns, so that a busy machine slows them alike.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "bench/Allocations.h"
#include "bench/Clocks.h"
#include "bench/Figures.h"
#include "bench/SpriteScene.h"
#include "runtime/core/Run.h"
#include "runtime/render/Renderer.h"

namespace tillora::bench {
namespace {

constexpr int kTurns = 40, kFramesPerTurn = 4;

class Contender {
 public:
  explicit Contender(std::unique_ptr<SpriteDrawer> drawer) : drawer_(std::move(drawer)) {}

  // The first frame after a change of context is not measured.
  void takeTurn() {
    drawer_->activate();
    drawFrame();
    for (int i = 0; i < kFramesPerTurn; ++i) {
      const size_t allocationsBefore = allocationCount();
      const double milliseconds = drawFrame();
      allocations_ += allocationCount() - allocationsBefore;
      frameTimes_.push_back(milliseconds);
    }
    drawer_->deactivate();
  }

  double medianMilliseconds() const { return median(frameTimes_); }
  double allocationsPerFrame() const { return static_cast<double>(allocations_) / frameTimes_.size(); }

 private:
  double drawFrame() {
    const double start = wallClock();
    drawer_->draw(frame_++);
    glFinish();
    return wallClock() - start;
  }

  std::unique_ptr<SpriteDrawer> drawer_;
  std::vector<double> frameTimes_;
  size_t allocations_ = 0;
  int frame_ = 0;
};

void sprites(benchmark::State& state) {
  const Run run({.virtualTime = 0});
  Contender sdl(makeSdlDrawer()), bare(makeBareDrawer()), stage(makeStageDrawer());
  for (auto _ : state) {
    for (Contender* contender : {&stage, &bare, &sdl}) contender->takeTurn();
    state.SetIterationTime(stage.medianMilliseconds() / 1000);
  }
  reportAtMost("5,000 sprites: draw calls", lastRenderStats().drawCalls, 1);
  reportAtMost("5,000 sprites: allocations a frame", stage.allocationsPerFrame(), 0);
  report("5,000 sprites: frame, ms", stage.medianMilliseconds());
  reportAtMost("5,000 sprites: frame / bare OpenGL loop", stage.medianMilliseconds() / bare.medianMilliseconds(), 1.1);
  reportAtMost("5,000 sprites: frame / SDL_Renderer", stage.medianMilliseconds() / sdl.medianMilliseconds(), 1);
}

BENCHMARK(sprites)->Iterations(kTurns)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tillora::bench
