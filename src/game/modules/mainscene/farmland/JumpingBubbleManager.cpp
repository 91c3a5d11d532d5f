/*
 * Moves many objects with one tween of a shared displacement. registerObject() hands an object to
 * join() at once or when its pop-in ends; join() builds the group and the endless timeline on
 * first use and resumes it. The timeline writes the group's y, and moveTo() passes each change on
 * to the members. remove() pauses the timeline when the last member goes.
 */
#include "game/modules/mainscene/farmland/JumpingBubbleManager.h"

#include <algorithm>

#include "game/services/texture/FarmTextureConfig.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

constexpr double kPopInSeconds = 1;
constexpr double kHalfBobSeconds = 0.75;
constexpr double kBobHeight = 30;

}  // namespace

void DisplayObjectCombination::add(const Ref<DisplayObject>& object) {
  if (!contains(object)) members_.push_back(object);
}

void DisplayObjectCombination::remove(const Ref<DisplayObject>& object) { std::erase(members_, object); }

bool DisplayObjectCombination::contains(const Ref<DisplayObject>& object) const {
  return std::find(members_.begin(), members_.end(), object) != members_.end();
}

// Adds only the change since the last offset, so a member's own position is never stored: going
// from -10 to -12 shifts each member by -2.
void DisplayObjectCombination::moveTo(Point offset) {
  for (const auto& member : members_) member->setPosition(member->position() + (offset - offset_));
  offset_ = offset;
}

JumpingBubbleManager::~JumpingBubbleManager() {
  if (timeline_) timeline_->kill();
}

void JumpingBubbleManager::registerObject(const Ref<DisplayObject>& object, bool scale) {
  if (!object || contains(object)) return;
  if (!scale) return join(object);
  tween(object, kPopInSeconds).scale(0).from().ease(Ease::BounceOut).onComplete(weak(this, [this, object] {
    join(object);
  }));
}

void JumpingBubbleManager::remove(const Ref<DisplayObject>& object) {
  if (!object) return;
  // Comes before the group check because an object that is still popping in is in no group yet,
  // and its onComplete would add it later.
  killTweensOf(object);
  if (!group_) return;
  group_->remove(object);
  // timeline_ needs no check of its own, as startTimeline() sets it together with group_.
  if (group_->empty()) timeline_->pause();
}

bool JumpingBubbleManager::contains(const Ref<DisplayObject>& object) const {
  return group_ && group_->contains(object);
}

void JumpingBubbleManager::join(const Ref<DisplayObject>& object) {
  if (!group_) startTimeline();
  group_->add(object);
  timeline_->resume();
}

void JumpingBubbleManager::startTimeline() {
  group_ = make<DisplayObjectCombination>();
  timeline_ = TweenSequence::endless();
  const auto moveTo = [this, group = group_.get()](double y, Ease ease) {
    timeline_->append(group_, kHalfBobSeconds)
        .property(
            "y", [group] { return group->y(); }, [group](double value) { group->setY(value); }, y)
        .ease(ease);
  };
  moveTo(-kBobHeight * FarmTextureConfig::LAND_SCALE, Ease::QuadIn);
  // Ends at 0, where the next round begins, so the 1.5-second cycle repeats without a jump.
  moveTo(0, Ease::QuadOut);
}

}  // namespace tillora
