/*
 * Chooses the screen points for a step of the fight from the skill's target shape and the first
 * defender's seat and camp. Seats become rows and columns, which pick a point from fixed tables.
 */
#include "game/modules/yiJiModule/YiJiFight.h"

#include "runtime/display/MovieClip.h"

namespace tillora {
namespace {

// By row.
constexpr Point kAttackPoints[] = {{515, 327}, {515, 459}, {515, 591}};
// By row or column, then by side.
constexpr Point kRowEffects[][2] = {
    {{666.9, 326.1}, {362.95, 326.1}}, {{710.15, 458.1}, {318.1, 458.1}}, {{753.85, 591}, {272.6, 591}}};
constexpr Point kColumnEffects[][2] = {{{710.15, 458.1}, {318.1, 458.1}}, {{873.45, 458.1}, {154.8, 458.1}}};
constexpr int kMiddleRow = 1;

bool isSeat(int seat) { return seat >= 1 && seat <= 6; }
// Seat 5 gives row (5 - 1) / 2 = 2 and column 0. Test isSeat first, or the index can leave the
// tables.
int rowOf(int seat) { return (seat - 1) / 2; }
int columnOf(int seat) { return (seat - 1) % 2; }

}  // namespace

Point YiJiFightRoundData::getAtkTargetPoint() const {
  const std::string shape = atkSkillData->targetShape();
  // These shapes go to the middle row whatever the seat, so no defender is read.
  if (shape == "lie" || shape == "all") return kAttackPoints[kMiddleRow];
  const int seat = deferArr[0].as<YiJiDeferData>()->defIdx;
  return !shape.empty() && isSeat(seat) ? kAttackPoints[rowOf(seat)] : Point();
}

std::optional<Point> YiJiFightRoundData::getEffectPoint() const {
  const std::string shape = atkSkillData->targetShape();
  const auto first = deferArr[0].as<YiJiDeferData>();
  // Follows the defender's own position, so neither camp nor seat is needed.
  if (shape == "single") return first->defer->actionRc->position();
  if (first->defCamp != 1 && first->defCamp != 2) return std::nullopt;
  const int side = first->defCamp - 1;
  if (shape == "all") return kRowEffects[kMiddleRow][side];
  if (shape.empty() || !isSeat(first->defIdx)) return std::nullopt;
  // Shapes other than "lie" go by row here. Seat 4 of camp 2 under "lie" is column 1, side 1:
  // (154.8, 458.1).
  return shape == "lie" ? kColumnEffects[columnOf(first->defIdx)][side] : kRowEffects[rowOf(first->defIdx)][side];
}

}  // namespace tillora
