/*
 * Moves clips between fixed slots and puts them back when the tweens end, so that a clip's index
 * stays equal to its slot at rest. The current mission changes as soon as a move begins, while the
 * update function is called at the end, after the reset. Further moves are refused in between.
 */
#include "game/modules/yiJiModule/YiJiMissionAction.h"

#include "runtime/display/DisplayObject.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

struct Slot {
  Point position;
  double scale;
};

constexpr int kSlotCount = 5;
constexpr Slot kSlots[kSlotCount] = {
    {{250, 0}, 0.5}, {{250, 135}, 0.8}, {{250, 250}, 1}, {{250, 390}, 0.8}, {{250, 500}, 0.5}};
constexpr int kCenter = 2;
constexpr double kMoveTime = 0.5;

}  // namespace

YiJiMissionAction::YiJiMissionAction(std::vector<Ref<DisplayObject>> clips, int missionLength, Callback<> updateFun)
    : mcArr(std::move(clips)), missionLength(missionLength), updateFun_(std::move(updateFun)) {
  if (mcArr.size() != kSlotCount || std::ranges::count(mcArr, nullptr, &Ref<DisplayObject>::get) > 0) {
    throw std::invalid_argument("the mission carousel needs five clips");
  }
  resetAll();
}

void YiJiMissionAction::showMission(int mission) {
  currMission = mission;
  stop();
}

std::vector<int64_t> YiJiMissionAction::getFloorArr() const {
  std::vector<int64_t> missions;
  // With mission 0 current this gives -2, -1, 0, 1, 2; resetAll() hides the clips of the negative
  // numbers.
  for (int slot = 0; slot < kSlotCount; ++slot) missions.push_back(int64_t{currMission} + slot - kCenter);
  return missions;
}

void YiJiMissionAction::resetAll() {
  const auto missions = getFloorArr();
  for (int slot = 0; slot < kSlotCount; ++slot) {
    killTweensOf(mcArr[slot]);  // A move that is ending in this very frame must not take the clip away again.
    mcArr[slot]->setPosition(kSlots[slot].position);
    mcArr[slot]->setScale(kSlots[slot].scale);
    mcArr[slot]->setVisible(missions[slot] >= 0 && missions[slot] < missionLength);
  }
  moving_ = false;
}

void YiJiMissionAction::move(int step) {
  if (moving_) return;
  const int64_t wanted = int64_t{currMission} + step;
  if (step > 0 ? wanted >= missionLength : wanted < 0) {
    // Forward, the clamp also brings back a number that showMission() set too high: of 10
    // missions, 12 becomes 9. With no missions it gives 0.
    currMission = step > 0 ? std::max(missionLength, 1) - 1 : 0;
    return;
  }
  currMission += step;
  moving_ = true;
  Tween* last = nullptr;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // Step 1 sends slot 4 to 3 and so on down to slot 1 to 0; the clip in slot 0 has no target and
    // stays.
    const int target = slot - step;
    if (target < 0 || target >= kSlotCount) continue;
    last = &tween(mcArr[slot], kMoveTime).position(kSlots[target].position).scale(kSlots[target].scale);
  }
  // The four tweens start together and last equally long, so one callback serves them all.
  last->onComplete(strong(this, &YiJiMissionAction::stop));
}

void YiJiMissionAction::stop() {
  // The reset comes first because it clears `moving_`; the callback may then start another move at
  // once.
  resetAll();
  notify(updateFun_);
}

}  // namespace tillora
