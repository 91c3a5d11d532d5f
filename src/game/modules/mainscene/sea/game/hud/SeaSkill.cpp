/*
 * Runs a skill button through its states and plays the aiming circle's pulse and burst. Tweens
 * drive both, and the members that hold them double as state: a set `tweener` on the button means
 * it is cooling down, a set lightLine_ that it glows. The button's path is countdown(), a
 * shrinking cover, onCooled() and the glow again. The circle pulses until playBomb() swaps the
 * pulse for the burst, whose end starts the shake. Tweens are killed before the pictures they move
 * are disposed.
 */
#include "game/modules/mainscene/sea/game/hud/SeaSkill.h"

#include <algorithm>

#include "game/app/Consts.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EmbedFont.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

constexpr double kShakeStep = 0.03;
constexpr double kBurstSeconds = 0.2;

Ref<gpu::Image> untouchable(Ref<gpu::Image> image) {
  if (image) image->setTouchable(false);
  return image;
}

// A picture that stands around its middle.
Ref<gpu::Image> centred(const Ref<SingleTexture>& texture) {
  auto image = untouchable(GlintFactory::newImage(texture));
  // The pivot is in unscaled units, hence the division by the scale: a picture 100 wide at scale 2
  // gets a pivot of 25.
  if (image) image->setPivot(image->width() / 2 / image->scaleX(), image->height() / 2 / image->scaleY());
  return image;
}

}  // namespace

// The 0 for an unknown type leaves its button unlocked at every sea level, as init() locks only
// below this number.
int SeaSkill::unlockLevel(int type) {
  switch (type) {
    case 6: return 7;
    case 7: return 1;
    case 8: return 4;
    default: return 0;
  }
}

const char* SeaSkill::skillWord(int type) {
  switch (type) {
    case 6: return "dot";
    case 7: return "slow";
    case 8: return "freeze";
    default: return "";
  }
}

SeaSkill::SeaSkill(int type, uint32_t seaLevel) : type_(type), unlockLevel_(unlockLevel(type)), seaLevel_(seaLevel) {}

void SeaSkill::init() {
  gpu::Sprite::init();
  icon_ = addChild(GlintFactory::newImage(
      FarmAssetsManager::getBatchTexture(std::string("sea.skill.") + skillWord(type_) + ".icon")));
  if (icon_) {
    textureWidth = icon_->width();
    textureHeight = icon_->height();
  }
  light_ = untouchable(GlintFactory::newImage(FarmAssetsManager::getBatchTexture("sea.skill.Light.Rad")));
  if (light_) {
    addChild(light_);
    light_->setPosition(-textureWidth / 2, -textureHeight / 2);
    light_->setAlpha(0);
  }

  // The cover lies over the icon, inside a container that shows only its upper part.
  cover_ = untouchable(GlintFactory::newImage(FarmAssetsManager::getBatchTexture("sea.skill.mask")));
  coverClip_ = addChild(make<gpu::Sprite>());
  coverClip_->setTouchable(false);
  if (cover_) {
    coverSize_ = cover_->height();
    coverClip_->addChild(cover_);
    coverClip_->setPosition((textureWidth - cover_->width()) / 2, (textureHeight - cover_->height()) / 2);
  }

  locked_ = seaLevel_ < static_cast<uint32_t>(unlockLevel_);
  complete_ = !locked_;
  setCoverHeight(locked_ ? coverSize_ : 0);
  // An unlocked button has neither lock_ nor unlockLabel_, so both must be tested before use.
  if (!locked_) return;

  // The label centred on the icon's bottom-right corner, the lock right of the icon.
  lock_ = untouchable(GlintFactory::newImage(FarmAssetsManager::getBatchTexture("sea.Lock")));
  if (lock_) {
    addChild(lock_);
    lock_->setPosition(textureWidth + 0.45 * lock_->width(), lock_->height());
  }
  const double scale = Consts::GLINT_SCREEN_SCALE;
  const GlowFilter glow{.color = EmbedFont::normalColor, .alpha = 1, .blurX = 4, .blurY = 4, .strength = 10};
  unlockLabel_ = addChild(EmbedFont::createGlintImageTF(0, 0, scale, 20, 0xffffff, {glow}));
  unlockLabel_->setTouchable(false);
  unlockLabel_->setMultiline(true);
  unlockLabel_->setWidth(textureWidth / scale);
  unlockLabel_->setLineAlign(TextAlign::Center);
  unlockLabel_->setText((Consts::COPYRIGHT_VERSION ? "鱼池\n等级:" : "鱼池\nLv.") + std::to_string(unlockLevel_));
  unlockLabel_->setPosition(textureWidth - unlockLabel_->width() / 2, textureHeight - unlockLabel_->height() / 2);
}

// A button near the screen's corner would show its lock or its label cut by the edge, or laid over the next button:
// there the lock moves into the icon's bottom-right corner and the label over the middle of the covered icon.
void SeaSkill::keepMarksWithin(const Rect& screen, std::span<const Rect> others) {
  // A mark keeps its place only if it lies wholly on the screen and meets none of the others. The
  // button's own icon must not be among `others`: the label is centred on that icon's corner, so
  // it would always count as a clash.
  const auto clear = [&](const DisplayObject& mark) {
    const Rect place = mark.getBounds(nullptr);
    return screen.contains(place) &&
           std::ranges::none_of(others, [&](const Rect& other) { return other.intersects(place); });
  };
  if (lock_ && !clear(*lock_)) {
    lock_->setPosition(textureWidth - 0.75 * lock_->width(), textureHeight - 0.8 * lock_->height());
  }
  if (unlockLabel_ && !clear(*unlockLabel_)) {
    unlockLabel_->setPosition((textureWidth - unlockLabel_->width()) / 2, (textureHeight - unlockLabel_->height()) / 2);
  }
}

// Measured from the icon's size and not from the sprite's bounds, which the glow, the lock and the
// label would widen.
Rect SeaSkill::iconBounds() const {
  const Point topLeft = localToGlobal({0, 0});
  const Point bottomRight = localToGlobal({textureWidth, textureHeight});
  return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

double SeaSkill::coverHeight() const {
  return coverClip_ && coverClip_->clipRect() ? coverClip_->clipRect()->height : 0;
}

// The clip is fixed at the top, so a falling height uncovers the icon from below. With a cover 80
// high and the 45 second cooldown, 40 are left after 22.5 seconds. The cover's height also serves
// as the clip's width.
void SeaSkill::setCoverHeight(double height) {
  if (coverClip_) coverClip_->setClipRect(Rect(0, 0, coverSize_, std::max(0.0, height)));
}

// Does nothing on a locked button or during a cooldown, so a second call does not start the time
// again. Touches stay off until onCooled().
void SeaSkill::countdown(double duration) {
  if (locked_ || tweener) return;
  stopLight();
  setTouchable(false);
  complete_ = false;
  setCoverHeight(coverSize_);
  tweener = Ref(&tween(Ref<Object>(this), duration)
                     .value(coverSize_, 0, weak(this, &SeaSkill::setCoverHeight))
                     .ease(Ease::Linear)
                     .onComplete(weak(this, &SeaSkill::onCooled)));
}

// `tweener` is emptied first, or the next countdown() would be refused. complete_ must be set
// before showLight(), which does nothing without it.
void SeaSkill::onCooled() {
  tweener = nullptr;
  complete_ = true;
  setTouchable(true);
  showLight();
}

// The test of lightLine_ keeps a second call from laying another loop over the first. One round
// takes 3.5 seconds and ends at alpha 0, where the first one began, so the repeat shows no jump.
void SeaSkill::showLight() {
  if (!complete_ || lightLine_ || !light_) return;
  lightLine_ = TweenSequence::endless();
  lightLine_->append(light_, 1).alpha(1);
  lightLine_->append(light_, 0.5).alpha(0.5);
  lightLine_->append(light_, 0.5).alpha(1);
  lightLine_->append(light_, 0.5).alpha(0.5);
  lightLine_->append(light_, 1).alpha(0);
}

void SeaSkill::stopLight() {
  if (lightLine_) std::exchange(lightLine_, nullptr)->kill();
  // A killed loop leaves the glow at whatever brightness it had reached.
  if (light_) light_->setAlpha(0);
}

void SeaSkill::dispose() {
  stopLight();
  if (tweener) std::exchange(tweener, nullptr)->kill();
  if (icon_) std::exchange(icon_, nullptr)->dispose();
  removeChildren(true);
  gpu::Sprite::dispose();
}

// Each sea level adds 15 percent to the size and so to the hit radius: level 4 gives 1.6.
SkillMatrix::SkillMatrix(int type, uint32_t seaLevel) : type_(type), levelScale_(1 + 0.15 * seaLevel) {}

void SkillMatrix::init() {
  gpu::Sprite::init();
  setTouchable(false);
  smallImg = centred(FarmAssetsManager::getBatchTexture("sea.skill.matrix", TextureScale::One));
  bigImg = centred(FarmAssetsManager::getBatchTexture("sea.skill.matrix", TextureScale::One));
  // Without the pictures the texture sizes stay 0, and so does hitTestArea().
  if (!smallImg || !bigImg) return;
  textureWidth = smallImg->width() * levelScale_;
  textureHeight = smallImg->height() * levelScale_;
  smallImg->setScale(levelScale_);
  addChild(smallImg);
  bigImg->setScale(10);
  bigImg->setVisible(false);
  addChild(bigImg);

  tweener = TweenSequence::endless();
  tweener->append(smallImg, 1).scale(0.9 * levelScale_).alpha(0.5);
  tweener->append(smallImg, 1).scale(levelScale_).alpha(1);
}

// Works once per circle; the callback of a second call is dropped. The burst shrinks the big
// picture from scale 10 onto the small one in 0.2 seconds, and the shake adds 2 times 4 steps of
// 0.03, which makes 0.44. Without pictures the callback comes at once.
void SkillMatrix::playBomb(Callback<> onComplete) {
  if (bombing_) return;
  bombing_ = true;
  if (tweener) std::exchange(tweener, nullptr)->kill();
  if (!smallImg || !bigImg) return notify(onComplete);
  killTweensOf(smallImg);
  // The pulse may have been stopped anywhere between 0.9 and 1 times the level's scale.
  smallImg->setScale(levelScale_);
  bigImg->setVisible(true);
  burst_ = Ref(&tween(bigImg, kBurstSeconds).scale(levelScale_).onComplete(weak(this, [this, onComplete] {
    burst_ = nullptr;
    if (bigImg) std::exchange(bigImg, nullptr)->removeFromParent(true);
    shake(onComplete);
  })));
}

// Four short steps, the third repeating the second, played twice.
void SkillMatrix::shake(Callback<> onComplete) {
  tweener = make<TweenSequence>(1);
  for (const Point step : {Point(-4, 4), Point(4, -4), Point(4, -4), Point(-4, -4)}) {
    // The steps are positions, not offsets that add up, so the repeated third step holds the
    // picture still for 0.03 seconds.
    tweener->append(smallImg, kShakeStep).position(step);
  }
  tweener->onComplete(weak(this, [this, onComplete] {
    tweener = nullptr;
    notify(onComplete);
  }));
}

void SkillMatrix::dispose() {
  if (tweener) std::exchange(tweener, nullptr)->kill();
  if (burst_) std::exchange(burst_, nullptr)->kill();
  if (smallImg) killTweensOf(smallImg);
  removeChildren(true);
  smallImg = bigImg = nullptr;
  gpu::Sprite::dispose();
}

}  // namespace tillora
