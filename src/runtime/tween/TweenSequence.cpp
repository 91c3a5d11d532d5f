/*
 * Plays tweens in order as one animation, passing the time that one step leaves over to the next
 * within the same call. append() takes each new step off the Animator, so time reaches it through
 * the sequence. A restart rewinds the steps, and current_ marks the one being played.
 */
#include "runtime/core/Run.h"
#include "runtime/tween/Animator.h"
#include "runtime/tween/Tween.h"

namespace tillora {

Ref<TweenSequence> TweenSequence::endless() { return make<TweenSequence>(-1); }

TweenSequence::TweenSequence(int repeat) : repeat_(repeat) {}

// The sequence, not the step, plays it and holds its target.
Tween& TweenSequence::append(Ref<Object> target, double seconds) {
  Tween& step = *steps_.emplace_back(make<Tween>(target, seconds));
  perRun<Animator>().remove(step);
  step.heldTargets_.clear();
  addTarget(std::move(target));
  return step;
}

void TweenSequence::onComplete(Callback<> callback) { onComplete_ = std::move(callback); }

double TweenSequence::play(double seconds) {
  // notify() may kill, complete or restart the sequence. A changed generation means that current_
  // no longer belongs to this run, so the loop must stop.
  const int playing = generation();
  // How much time was left when the sequence last began anew.
  std::optional<double> atLastRepeat;
  while (true) {
    if (current_ == steps_.size()) {
      // With repeat_ at 2 the steps play three times, and what time remains goes back to the
      // caller.
      if (!isEndless() && repeated_ >= repeat_) return seconds;
      if (atLastRepeat == seconds) return kStillPlaying;  // Its steps take no time.
      atLastRepeat = seconds;
      repeated_ += !isEndless();
      rewindSteps();
      if (seconds == 0) return kStillPlaying;
      continue;
    }
    const Ref<Tween> step = steps_[current_];
    if (!step->finished()) seconds = step->play(seconds);
    if (seconds == kStillPlaying || playing != generation()) return kStillPlaying;
    // Moving on before the callback lets a sequence paused by it resume at the next step.
    ++current_;
    notify(step->onComplete_);
    if (paused() || playing != generation()) return kStillPlaying;
  }
}

void TweenSequence::rewind() {
  repeated_ = 0;
  rewindSteps();
}

void TweenSequence::jumpToEnd() {
  const int playing = generation();
  while (current_ < steps_.size() && playing == generation()) {
    const Ref<Tween> step = steps_[current_++];
    if (step->finished()) continue;
    step->jumpToEnd();
    notify(step->onComplete_);
  }
}

void TweenSequence::dropCallbacks() {
  Animation::dropCallbacks();
  for (const auto& step : steps_) step->dropCallbacks();
}

void TweenSequence::rewindSteps() {
  current_ = 0;
  for (const auto& step : steps_) step->rewind();
}

}  // namespace tillora
