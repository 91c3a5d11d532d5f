/*
 * Runs the life cycle that animations share, from joining the run's Animator to finishing, being
 * killed or starting again. Setters and callbacks may end or restart the very animation that runs
 * them, so each such change raises `generation_`, and code that called out compares it before
 * going on. Targets are held strongly only until the end, and weakly after it.
 */
#include <algorithm>

#include "runtime/core/Diagnostics.h"
#include "runtime/core/Run.h"
#include "runtime/tween/Animator.h"
#include "runtime/tween/Tween.h"

namespace tillora {

Animation::Animation() = default;

void Animation::init() { perRun<Animator>().add(*this); }

void Animation::pause() { paused_ = true; }
void Animation::resume() { paused_ = false; }
bool Animation::paused() const { return paused_; }
bool Animation::finished() const { return finished_; }
// Negative factors become 0, which stands still.
void Animation::setTimeScale(double factor) { timeScale_ = std::max(0.0, factor); }

// Ends without the completion callback. The Animator drops it from its list at the next sweep.
void Animation::kill() {
  ++generation_;
  finished_ = true;
  heldTargets_.clear();
  dropCallbacks();
}

void Animation::complete() {
  if (finished_) return;
  // Also tells an `advance` further up the stack that it must not finish this again.
  const int generation = ++generation_;
  jumpToEnd();
  if (generation == generation_) finish();
}

void Animation::restart() {
  // Does nothing if a target has gone, since the setters may still refer to it.
  if (!std::ranges::all_of(targets_, [](const Weak<Object>& target) { return target.get() != nullptr; })) return;
  heldTargets_.clear();
  for (const Weak<Object>& target : targets_) heldTargets_.push_back(target.lock());
  ++generation_;
  finished_ = paused_ = false;
  rewind();
  perRun<Animator>().add(*this);
}

void Animation::addTarget(Ref<Object> target) {
  if (!target || hasTarget(target.get())) return;
  targets_.emplace_back(target);
  if (!finished_) heldTargets_.push_back(std::move(target));
}

bool Animation::hasTarget(const Object* target) const {
  // The null check matters: a target that has gone also reads as null and would match.
  return target && std::ranges::any_of(targets_, [&](const Weak<Object>& own) { return own.get() == target; });
}

void Animation::advance(double seconds) {
  if (finished_ || paused_) return;
  const int generation = generation_;
  if (play(seconds * timeScale_) != kStillPlaying && generation == generation_) finish();
}

void Animation::finish() {
  // Set before the callback, so that a restart from within it shows as false below.
  finished_ = true;
  guarded("end of a tween", [this] { notify(onComplete_); });
  if (finished_) kill();  // Unless the callback restarted it.
}

void killTweensOf(const Ref<Object>& target, bool complete) {
  for (const auto& animation : perRun<Animator>().animationsOf(target.get())) {
    complete ? animation->complete() : animation->kill();
  }
}

void killEndlessTweensOf(const Object* target) {
  for (const auto& animation : perRun<Animator>().animationsOf(target, true)) animation->kill();
}

bool isTweening(const Ref<Object>& target) { return !perRun<Animator>().animationsOf(target.get()).empty(); }

}  // namespace tillora
