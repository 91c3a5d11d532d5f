// The carousel of missions: five clips above one another, the current mission in the middle. After each move the clips
// jump back to their own places, and `updateFun` shows in them the missions that getFloorArr() names.
#pragma once

#include <vector>

#include "runtime/core/Callback.h"

namespace tillora {

class DisplayObject;

class YiJiMissionAction final : public Object {
 public:
  // Throws std::invalid_argument unless there are five clips.
  YiJiMissionAction(std::vector<Ref<DisplayObject>> mcArr, int missionLength, Callback<> updateFun);

  // Ignored during a move, and at the ends.
  void nextMission() { move(1); }
  void lastMission() { move(-1); }
  void showMission(int mission);
  int getCurrMission() const { return currMission; }
  std::vector<int64_t> getFloorArr() const;
  // Puts each clip in its place, and hides those beyond the ends.
  void resetAll();

  const std::vector<Ref<DisplayObject>> mcArr;
  int missionLength;
  int currMission = 0;

 private:
  void move(int step);
  void stop();

  Callback<> updateFun_;
  bool moving_ = false;
};

}  // namespace tillora
