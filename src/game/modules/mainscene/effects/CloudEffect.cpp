/*
 * Places three pictures in show() and then moves them from the animation clock, which calls
 * advanceTime until dispose() takes the effect off it. The time that passes is gathered into steps
 * of a thirtieth of a second, and each step moves, layers and, where needed, re-enters the clouds.
 * The effect should be in the display tree before show(), since positions are converted from the
 * stage to its own coordinates.
 */
#include "game/modules/mainscene/effects/CloudEffect.h"

#include <algorithm>

#include "game/gpu/GlintFactory.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/core/Random.h"
#include "runtime/display/Stage.h"
#include "runtime/gpu/AnimationClock.h"

namespace tillora {
namespace {

constexpr int kCloudCount = 3;
constexpr double kStepSeconds = 1.0 / 30;
constexpr double kSpeed = -0.8;
// Makes the clouds drift apart: at scale 1 they move by -0.8, -0.7 and -0.6 a step.
constexpr double kSlowerPerCloud = 0.1;
constexpr double kGoneBeyond = -150;

constexpr int kGridSide = 5;
// Cells count row by row from 0. Clouds are born in columns 1 to 3 and rows 1 to 4, but come back
// only on the right or bottom edge.
constexpr auto kBirthCells = {6, 7, 8, 12, 13, 16, 17, 18, 21, 22, 23};
constexpr auto kReentryCells = {14, 19, 21, 22, 23, 24};

}  // namespace

CloudEffect::CloudEffect(std::string effectName, double screenScale)
    : effectName_(std::move(effectName)), screenScale_(screenScale) {
  setTouchable(false);  // What a cloud passes over can still be tapped.
}

void CloudEffect::show() {
  clouds_.clear();
  std::vector<int> cells = kBirthCells;
  for (int i = 0; i < kCloudCount; ++i) {
    auto picture = GlintFactory::newImage(FarmAssetsManager::getBatchTexture("sky.effect.Cloud3"));
    picture->setScale(1 / screenScale_);
    picture->setName("cloud" + std::to_string(i));
    placeOnOneOf(*picture, cells);
    clouds_.push_back({picture, (kSpeed + i * kSlowerPerCloud) * screenScale_});
  }
  gpu::animationClock().add(this);
}

// Cell 7 is column 2, row 1, which lies at half the width and a quarter of the height. The picked
// cell leaves the list, so clouds born together get different places. The list must not be empty.
void CloudEffect::placeOnOneOf(DisplayObject& cloud, std::vector<int>& cells) const {
  const auto picked = cells.begin() + randomInt(0, static_cast<int>(cells.size()) - 1);
  const int column = *picked % kGridSide, row = *picked / kGridSide;
  cells.erase(picked);
  const Point onStage(column * stage().stageWidth() / (kGridSide - 1), row * stage().stageHeight() / (kGridSide - 1));
  cloud.setPosition(globalToLocal(onStage));
}

void CloudEffect::advanceTime(double seconds) {
  sinceLastStep_ += seconds;
  if (sinceLastStep_ < kStepSeconds) return;
  // Starts again from zero instead of keeping the rest, so a long pause yields one step and no
  // jump.
  sinceLastStep_ = 0;
  drift();
}

void CloudEffect::drift() {
  // Adding the pictures in order of y puts the lower clouds in front.
  std::ranges::stable_sort(clouds_, {},
                           [](const Cloud& cloud) { return std::pair(cloud.picture->y(), cloud.picture->height()); });
  for (const auto& [picture, step] : clouds_) {
    picture->setPosition(picture->position() + Point(step, step));
    addChild(picture);
    const Rect bounds = picture->bounds();
    // One edge is enough: at scale 1 a cloud whose right side is at -151 comes in again, however
    // low it still is.
    if (isOnStage() && std::min(bounds.right(), bounds.bottom()) < kGoneBeyond * screenScale_) {
      std::vector<int> cells = kReentryCells;
      placeOnOneOf(*picture, cells);
    }
  }
}

void CloudEffect::dispose() {
  removeFromParent();
  gpu::animationClock().remove(this);
  removeChildren();
  clouds_.clear();
  IDynamicEffect::dispose();
}

}  // namespace tillora
