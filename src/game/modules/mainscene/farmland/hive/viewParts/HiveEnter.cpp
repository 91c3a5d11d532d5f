/*
 * Shows the hive on the farm as a picture with a level label, plus a light and a bee while work
 * goes on. setStyle() picks the picture and derives from its size the points at which showLight()
 * and showBee() later place their sprites. It therefore has to run before setWork(true). The light
 * and the bee exist only while they are shown, and their members double as the record of that.
 */
#include "game/modules/mainscene/farmland/hive/viewParts/HiveEnter.h"

#include <algorithm>

#include "game/app/IFarmApplication.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/modules/common/Widgets.h"
#include "game/modules/mainscene/farmland/hive/viewParts/HiveWidgets.h"
#include "game/services/texture/TextureConsts.h"
#include "game/utils/EmbedFont.h"
#include "runtime/core/Numbers.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

struct Look {
  uint32_t highestLevel;
  const char* picture;
  Point lightOffset;  // From the picture's middle.
};

// Sorted by level, since the first entry that reaches the level wins: 5 still gets the first
// picture, 6 the second. The last entry takes every higher level, so the search in setStyle()
// cannot come up empty.
constexpr Look kLooks[] = {
    {5, "HiveLevel_1", {-63, -110}},  {10, "HiveLevel_2", {-65, -97}},          {15, "HiveLevel_3", {-58, -110}},
    {20, "HiveLevel_4", {-65, -124}}, {UINT32_MAX, "HiveLevel_5", {-74, -134}},
};

// A loop to the left and a loop to the right.
constexpr Point kFlight[2][4] = {{{-10, -10}, {-17, -4}, {-8, -3}, {0, 0}}, {{8, -3}, {14, 3}, {10, -2}, {0, 0}}};
constexpr double kStepSeconds = 0.75;
constexpr int kBeeFps = 8;
constexpr double kLabelSize = 18;

}  // namespace

void HiveEnter::setStyle(uint32_t level) {
  const Look& look = *std::ranges::find_if(kLooks, [level](const Look& each) { return level <= each.highestLevel; });
  // The picture is replaced only when the look changes, so going from level 6 to 7 keeps it. Index
  // 0 keeps a new picture behind the label, the light and the bee.
  if (!picture_ || picture_->name() != look.picture) {
    removeChild(picture_, true);
    picture_ = addChildAt(hive::picture(look.picture), 0);
    // Puts the origin 5% above the picture's lower edge, which is why points higher up the hive
    // have a negative y.
    picture_->setPivotY(0.95 * picture_->height());
  }
  const Point size(picture_->width(), picture_->height());
  beePoint_ = {widgets::wholeHalf(size.x), -0.4 * size.y};
  lightPoint_ = size * 0.5 + look.lightOffset;

  if (!label_) {
    const GlowFilter outline{.color = hive::kBrown, .blurX = 6, .blurY = 6, .strength = 8};
    label_ = addChild(
        EmbedFont::createGlintImageTF(0, 0, scaleX(), kLabelSize, hive::kWhite, {outline}, picture_->bounds()));
    // Cancels the hive's own scale, so that the label keeps its size. Both this and the creation
    // use the scale found at the first call, so the hive has to be scaled before that.
    label_->setScale(1 / scaleX());
    label_->setAlign(TextAlign::Center);
    label_->setBold(true);
  }
  label_->setText(app_.isHostPlayer() ? "" : "蜂巢等级:" + toText(level));
  label_->setY(beePoint_.y - label_->height() / 2);
}

void HiveEnter::setWork(bool isWork) {
  if (isWork) {
    // Repeated calls with true leave a running blink or flight alone instead of adding a second
    // sprite.
    if (!light_) showLight();
    if (!bee_) showBee();
  } else {
    removeLight();
    removeBee();
  }
}

void HiveEnter::showLight() {
  light_ = addChild(hive::image(TextureConsts::HIVEBEELIGHT));
  light_->setPosition(lightPoint_);
  const auto blink = TweenSequence::endless();
  blink->append(light_, kStepSeconds).alpha(0).ease(Ease::QuadIn);
  blink->append(light_, kStepSeconds).alpha(1).ease(Ease::QuadOut);
}

void HiveEnter::showBee() {
  bee_ = addChild(make<gpu::Sprite>());
  bee_->addChild(hive::clip(TextureConsts::HIVEBEEFLY, kBeeFps))->play();
  bee_->setPosition(beePoint_);
  const auto flight = TweenSequence::endless();
  // Every offset counts from beePoint_, not from the previous leg, and each loop ends at (0, 0),
  // so the next one starts without a jump. Eight legs of 0.75 seconds make a round of 6 seconds.
  for (const auto& legs : kFlight) {
    Tween* lastLeg = nullptr;
    for (const Point offset : legs) lastLeg = &flight->append(bee_, kStepSeconds).position(beePoint_ + offset);
    // Mirrors the bee after each loop, so it faces the other way for the next.
    lastLeg->onComplete([bee = bee_.get()] { bee->setScaleX(-bee->scaleX()); });
  }
}

// Emptying the member lets the next setWork(true) build a new bee.
void HiveEnter::removeBee() { removeChild(std::exchange(bee_, nullptr), true); }

void HiveEnter::removeLight() { removeChild(std::exchange(light_, nullptr), true); }

}  // namespace tillora
