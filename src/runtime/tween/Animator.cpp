/*
 * Keeps one list of running animations and advances them at each frame event. `listed_` tells
 * whether an animation is in the list. During a frame entries are emptied or appended, never
 * erased; the sweep after the walk closes the gaps.
 */
#include "runtime/tween/Animator.h"

#include "runtime/core/Diagnostics.h"
#include "runtime/core/Loop.h"

namespace tillora {

Animator::~Animator() {
  for (const auto& animation : animations_) {
    if (animation) animation->kill();
  }
}

void Animator::init() { loop().addEventListener(Loop::ANIMATE, this, &Animator::onFrame); }

void Animator::add(Animation& animation) {
  // Adding twice, as a restart may do, keeps the one entry.
  if (!std::exchange(animation.listed_, true)) animations_.push_back(&animation);
}

// Its place is only emptied, because a frame may be walking the list.
void Animator::remove(Animation& animation) {
  animation.listed_ = false;
  for (size_t i = animations_.size(); i-- > 0;) {
    if (animations_[i].get() != &animation) continue;
    animations_[i] = nullptr;
    return;
  }
}

std::vector<Ref<Animation>> Animator::animationsOf(const Object* target, bool endlessOnly) const {
  std::vector<Ref<Animation>> found;
  for (const auto& animation : animations_) {
    if (!animation || animation->finished() || !animation->hasTarget(target)) continue;
    if (!endlessOnly || animation->isEndless()) found.push_back(animation);
  }
  return found;
}

void Animator::onFrame(Event& frame) {
  const double seconds = frame.data.toNumber();
  // What a callback adds begins at the next frame.
  for (size_t i = 0, count = animations_.size(); i < count; ++i) {
    // The copied Ref keeps the animation alive while its callbacks empty its place or grow the
    // list.
    if (const Ref<Animation> animation = animations_[i]) guarded("tween", [&] { animation->advance(seconds); });
  }
  std::erase_if(animations_, [](const Ref<Animation>& animation) {
    // Cleared so that a later restart can add it again.
    if (animation && animation->finished()) animation->listed_ = false;
    return !animation || !animation->listed_;
  });
}

}  // namespace tillora
