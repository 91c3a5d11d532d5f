// The records of a fight's replay, which the scripts fill in, and where on the screen its steps are shown. Each side
// has six seats in three rows, the odd ones nearer the middle; side 1 stands on the right.
#pragma once

#include <optional>

#include "game/modules/yiJiModule/YiJiSkills.h"
#include "game/utils/ActionHelper.h"
#include "runtime/core/Geometry.h"

namespace tillora {

// One of those who are hit.
struct YiJiDeferData final : Object {
  Ref<ActionHelper> defer;
  int defBlood = 0;
  int defCamp = 0;
  int defHero = 0;
  int defIdx = 0;  // The seat, from 1.
  int defNuqi = -1;
  int harm = 0;
  Value deferBuffList = Value::list();
};

// One attacker's action.
class YiJiFightRoundData final : public EventDispatcher {
 public:
  // Where the attacker moves to, and where the skill's effect shows. Both go by the skill and the first defender, and
  // throw without them.
  Point getAtkTargetPoint() const;
  std::optional<Point> getEffectPoint() const;

  Value roundData = nullptr;
  int round = 0;
  Ref<ActionHelper> atker;
  int atkBlood = 0;
  int atkCamp = 0;
  int atkHero = 0;
  int atkIdx = 0;
  int atkNuqi = 0;
  int atkSkill = 0;
  Ref<YiJiSkillData> atkSkillData;
  Value atkerBuffList = Value::list();
  Value deferArr = Value::list();
  Value atkerPoint = Value::box(Point());
};

class YiJiEvent final : public Event {
 public:
  explicit YiJiEvent(EventType type) : Event(type) {}

  Value obj = nullptr;
};

}  // namespace tillora
