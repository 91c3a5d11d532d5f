/*
 * Shows the dog's clip and above it at most one bubble, of mood or of food. newBubble() is the
 * single way to put one up: it removes the previous bubble and starts the timer that ends the new
 * one. A repeating timer offers mood bubbles, which showingFood_ holds back while the food bubble
 * is up. Bubbles are placed by the height of the current clip, so updateAnimation() has to run
 * before them.
 */
#include "game/modules/mainscene/farmland/DogClip.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/app/api/IModuleUITools.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/gpu/TextureClip.h"
#include "game/mobile/StageInstance.h"
#include "game/model/Dog.h"
#include "game/modules/common/Widgets.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/services/texture/TextureConsts.h"
#include "game/utils/EmbedFont.h"
#include "game/utils/StringUtil.h"
#include "game/utils/TimeUtils.h"
#include "runtime/core/Timer.h"
#include "runtime/display/InputEvents.h"
#include "runtime/gpu/TextBox.h"

namespace tillora {
namespace {

constexpr int kFps = 12;
constexpr int kMoodFps = 5;
constexpr double kMoodInterval = 30000;
constexpr double kBubbleTime = 3000;
constexpr double kHudGap = 6;

// The food bubble, in design units.
constexpr double kCardWidth = 160;
constexpr double kIconGap = 4;
constexpr Point kNameAt(10, 0), kLabelAt(14, 28), kTimeAt(14, 50);
constexpr double kNameHeight = 30, kLabelHeight = 24;
constexpr double kNameSize = 20, kTextSize = 18;
constexpr uint32_t kTimeColor = 0xFF6600;

}  // namespace

DogClip::DogClip(Ref<Dog> dog) : dog_(std::move(dog)) { setName("dog"); }

// Frame numbers do not follow the order of the hours: 7 gives frame 1, 5 gives 2, 2 gives 4, and 0
// or less gives 3.
int DogClip::moodFrame(int hours) {
  if (hours > 6) return 1;
  if (hours > 3) return 2;
  return hours > 0 ? 4 : 3;
}

void DogClip::updateAnimation() {
  // May be called again whenever the dog's state changes: the old clip is replaced.
  removeChild(animation_, true);
  const char* frames = dog_->isHungry == 0 ? TextureConsts::ACTIVEDOGUI : TextureConsts::SLEEPDOGUI;
  animation_ = addChild(make<TextureClip>(FarmAssetsManager::getBatchTextures(frames), kFps));
  // Created once, so repeated updates do not pile up intervals.
  if (!moodTimer_) moodTimer_ = setInterval(this, kMoodInterval, [this] { showPhiz(-1); });
}

void DogClip::showPhiz(int index) {
  // Without this, a tick of the mood timer would replace the food bubble while the player is using
  // it.
  if (showingFood_) return;
  gpu::Sprite& bubble = newBubble("moodBubble");
  // The bubble's own scale brings the face to screen size; frames at screen scale would be scaled twice, and grow
  // past the dog on a big screen.
  const auto frames = FarmAssetsManager::getBatchTextures(TextureConsts::DOG_PHIZ_STATUS, TextureScale::One);
  const auto face = make<TextureClip>(frames, kMoodFps);
  bubble.addChild(face)->seekAndStop(index == -1 ? moodFrame(dog_->hours) : index);
  bubble.setScale(Consts::GLINT_SCREEN_SCALE);
  bubble.setY(-animationHeight());
}

void DogClip::showBubble() {
  const double s = Consts::GLINT_SCREEN_SCALE;
  gpu::Sprite& bubble = newBubble("foodBubble");
  // Has to follow newBubble(), which clears the flag through disposeBubble().
  showingFood_ = true;

  const auto icon = GlintFactory::newImage(FarmAssetsManager::getBatchTexture(TextureConsts::BUYDOGFOODICON));
  // Added first, so it lies under the icon and the texts, and made as tall as the icon. It takes
  // no touches; the buy icon does.
  bubble.addChild(widgets::nineSlice(TextureConsts::BAG_ITEMTAB, kCardWidth * s, icon->height()))->setTouchable(false);
  bubble.addChild(icon)->setX((kCardWidth + kIconGap) * s);
  icon->addEventListener(TouchEvent::TOUCH, this, [this](TouchEvent& touch) {
    if (touch.ended()) dispatch(OPEN_FOOD_PANEL, {}, true);
  });
  addFoodTexts(bubble, kCardWidth * s);
  // Centred on the dog's x, with its bottom edge at the top of the clip: a bubble of 200 by 60
  // over a clip 80 high goes to (-100, -140).
  bubble.setPosition(-bubble.width() / 2, -(animationHeight() + bubble.height()));
  keepClearOfHud(bubble);
  // The HUD's left column may still be coming, as when the farm comes back: the bubble then moves when it does.
  bubble.addEventListener(Event::ENTER_FRAME, this, [this] {
    if (bubble_ && showingFood_) keepClearOfHud(*bubble_);
  });
}

// Centred over the dog, the bubble can reach under the HUD's left column; it then moves right until it clears it.
void DogClip::keepClearOfHud(gpu::Sprite& bubble) const {
  const auto* hud = StageInstance::app ? StageInstance::app->moduleAs<IModuleUITools>(Consts::MODULE_UITOOLS) : nullptr;
  // A right edge of zero or less means that there is no column to avoid.
  if (!hud || hud->leftColumnRight() <= 0) return;
  const double clear = hud->leftColumnRight() + kHudGap * Consts::GLINT_SCREEN_SCALE;
  const double left = bubble.getBounds(nullptr).x;
  // Both edges are in global coordinates, while x is local. Converting the two and subtracting
  // gives the distance in local units: from 90 to 106 on a dog drawn at double size is a move of
  // 8. Afterwards the left edge is at the limit, so the check on the next frame moves nothing.
  if (left < clear) bubble.setX(bubble.x() + globalToLocal({clear, 0}).x - globalToLocal({left, 0}).x);
}

void DogClip::addFoodTexts(gpu::Sprite& bubble, double width) const {
  const double s = Consts::GLINT_SCREEN_SCALE;
  const auto addLine = [&](const std::string& text, Point at, double height, double size) {
    // The height, text size and position are scaled here, but the width comes in scaled already.
    const auto line = bubble.addChild(make<gpu::TextBox>(width, height * s, text, size * s, EmbedFont::normalColor));
    line->setAlign(TextAlign::Left);
    line->setVerticalAlign(VerticalAlign::Top);
    line->setPosition(at * s);
    line->setTouchable(false);
  };
  addLine(StringUtil::formatName(dog_->hostPlayerName) + "的狗", kNameAt, kNameHeight, kNameSize);
  addLine("狗粮剩余时间", kLabelAt, kLabelHeight, kTextSize);

  const GlowFilter outline{.color = EmbedFont::normalColor, .blurX = 3, .blurY = 3, .strength = 10};
  // This helper is given the scale as an argument, so position and size go in unscaled.
  bubble.addChild(EmbedFont::createGlintImageTF(kTimeAt.x, kTimeAt.y, s, kTextSize, kTimeColor, {outline}))
      ->setText(TimeUtils::formatDayByHour(std::max(0, dog_->hours)));
}

// Whichever bubble shows when this one's time is up is removed.
gpu::Sprite& DogClip::newBubble(std::string_view name) {
  // The old bubble has to go before bubble_ is overwritten, or nothing would refer to it for
  // removal.
  disposeBubble();
  bubble_ = addChild(make<gpu::Sprite>());
  bubble_->setName(name);
  setTimeout(this, kBubbleTime, &DogClip::disposeBubble);
  return *bubble_;
}

void DogClip::disposeBubble() {
  removeChild(std::exchange(bubble_, nullptr), true);
  // Lets mood bubbles appear again.
  showingFood_ = false;
}

// Zero until updateAnimation() has made a clip.
double DogClip::animationHeight() const { return animation_ ? animation_->height() : 0; }

void DogClip::dispose() {
  // Stops the mood interval and any bubble timeout, which would otherwise call into a disposed
  // sprite.
  stopTimers(this);
  gpu::Sprite::dispose();
}

}  // namespace tillora
