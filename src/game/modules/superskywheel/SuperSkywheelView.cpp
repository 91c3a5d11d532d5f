/*
 * Draws the wheel and turns a swipe into a roll. Two rings of chairs, a hub and a pointer sit in
 * one sprite that slides in shortly after init, and touches count only once it has arrived. A fast
 * enough swipe asks the model for a roll; the awards then choose a slot for each ring, and the
 * rings spin in opposite directions until those slots are at the pointer. The outer ring stops
 * last and announces the end, on which the controller shows the reward. `turning_` blocks a second
 * roll from the swipe onwards, and a failed or empty roll clears it.
 */
#include "game/modules/superskywheel/SuperSkywheelView.h"

#include <cmath>
#include <numbers>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/debug/Debugger.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImage.h"
#include "game/gpu/SingleTexture.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/superskywheel/SuperSkywheelAssets.h"
#include "game/modules/superskywheel/SuperSkywheelModel.h"
#include "game/modules/superskywheel/elements/SkyBgSprite.h"
#include "game/modules/superskywheel/elements/SuperSkywheelChair.h"
#include "game/modules/superskywheel/elements/SuperSkywheelUI.h"
#include "game/modules/superskywheel/elements/WheelSprite.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Random.h"
#include "runtime/core/Timer.h"
#include "runtime/display/InputEvents.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

// The radii, kPointerDrop and kWheelLift are multiplied by S() where they are used; kSwipeSpeed is
// compared unscaled.
constexpr double kOuterRadius = 203;
constexpr double kInnerRadius = 111;
constexpr double kInnerChairScale = 0.9;
constexpr double kHubScale = 0.8;
constexpr double kPointerDrop = 230;
constexpr double kWheelLift = 290;
constexpr double kStartScale = 0.5;
constexpr double kEnteredScale = 0.95;
// kEntryDelay, kSettleTime and kHintPause go to setTimeout in milliseconds, while the times given
// to tweens are in seconds.
constexpr double kEntryDelay = 200;
constexpr double kEntryTime = 0.5;
constexpr double kSwipeSpeed = 500;  // Stage pixels a second.
constexpr double kInnerSpin = 4;
// Must stay longer than kInnerSpin: the stop of the outer ring is taken as the end of the whole
// roll.
constexpr double kOuterSpin = 5;
constexpr double kSettleTime = 1000;
constexpr double kHintPause = 1000;
constexpr double kHintTime = 1;
constexpr char kRollFailed[] = "网络通信异常，请稍候再试。";

double S() { return Consts::GLINT_SCREEN_SCALE; }

}  // namespace

SuperSkywheelView::SuperSkywheelView(Ref<SuperSkywheelAssets> assets, Ref<SuperSkywheelModel> model)
    : assets_(std::move(assets)), model_(std::move(model)) {}

void SuperSkywheelView::init() {
  gpu::Sprite::init();
  const double W = StageInstance::width, H = StageInstance::height;
  centre_ = {W / 2, H / 2};

  backdrop_ = addChild(make<SkyBgSprite>());
  backdrop_->setName("skyBackdrop");
  backdrop_->initSky();
  backdrop_->initFrontBg();
  // The wheel and its parts take no touches, so a swipe across them is still heard here.
  backdrop_->addEventListener(TouchEvent::TOUCH, this, &SuperSkywheelView::onBackdropTouch);

  ui_ = addChild(make<SuperSkywheelUI>(assets_, model_));
  ui_->setLoginDays(model_->loginDays());

  // Building the rings fills the chair lists, so it has to come before setSkyWheelLotteryItems
  // below, which walks those lists.
  outer_ = buildRing("SW.Big.Arc", true, kOuterRadius, 1);
  inner_ = buildRing("SW.Small.Arc", false, kInnerRadius, kInnerChairScale);
  hub_ = GlintFactory::newImage(FarmAssetsManager::getBatchTexture("SW.Arc.Icon"));
  hub_->setScale(hub_->scaleX() * kHubScale);
  // With the pivot at the corner, the picture is centred by moving it back half its size. The
  // scale is set first, so that the reduced size is the one halved.
  hub_->setPivot(0, 0);
  hub_->setPosition(-hub_->width() / 2, -hub_->height() / 2);
  hub_->setTouchable(false);
  pointer_ = GlintFactory::newImage(FarmAssetsManager::getBatchTexture("SW.Arc.Arrow"));
  pointer_->setPivot(0, 0);
  pointer_->setPosition(-pointer_->width() / 2, kPointerDrop * S());
  pointer_->setTouchable(false);

  wheel_ = make<gpu::Sprite>();
  wheel_->setName("wheel");
  wheel_->setTouchable(false);
  // Added from back to front. The pointer belongs to the wheel and not to a ring, so it stays at
  // the bottom while the rings turn.
  for (const Ref<DisplayObject>& part : std::vector<Ref<DisplayObject>>{outer_, inner_, hub_, pointer_}) {
    wheel_->addChild(part);
  }
  wheel_->setScale(kStartScale);
  wheel_->setPosition(W / 2, H - kWheelLift * S());

  // Only made here; handPass puts it on the screen for each pass of the hint.
  hand_ = GlintFactory::newImage(FarmAssetsManager::getBatchTexture("SW.Hand"));
  hand_->setName("swipeHand");
  addChild(wheel_);

  setSkyWheelLotteryItems(model_->bigWheelGifts(), model_->smallWheelGifts());
  setTimeout(this, kEntryDelay, &SuperSkywheelView::startEntry);
}

Ref<WheelSprite> SuperSkywheelView::buildRing(const char* segment, bool outer, double radius, double chairScale) {
  auto ring = make<WheelSprite>();
  ring->setName(outer ? "bigWheel" : "smallWheel");
  ring->setAsset(assets_, segment, outer);
  auto& chairs = outer ? outerChairs_ : innerChairs_;
  const int n = outer ? model_->getBigWheelGiftsMax() : model_->getSmallWheelGiftsMax();
  const double r = std::trunc(radius * S());
  for (int i = 0; i < n; ++i) {
    // The added half turn puts slot 0 at the bottom, by the pointer, and later slots follow
    // clockwise. On the inner ring slot 1 has an angle of 225 degrees, which gives about (-0.71r,
    // 0.71r), the lower left. rollAndStopAt relies on this layout.
    const double a = i * 2 * std::numbers::pi / n + std::numbers::pi;
    auto chair = ring->addChild(make<SuperSkywheelChair>(assets_));
    chair->setName("chair" + std::to_string(i));
    chair->setScale(chairScale);
    chair->setPosition(r * std::sin(a), -r * std::cos(a));
    chairs.push_back(chair);
  }
  return ring;
}

Ref<SuperSkywheelChair> SuperSkywheelView::chair(int ring, int slot) const {
  // Any ring number but 1 means the outer ring; a slot outside the list gives null.
  const auto& chairs = ring == 1 ? innerChairs_ : outerChairs_;
  return slot >= 0 && slot < int(chairs.size()) ? chairs[slot] : nullptr;
}

void SuperSkywheelView::setSkyWheelLotteryItems(const std::vector<Ref<SuperSkywheelGiftVO>>& outer,
                                                const std::vector<Ref<SuperSkywheelGiftVO>>& inner) {
  // Prizes beyond a ring's last chair have no place; they are left off.
  for (size_t i = 0; i < outerChairs_.size(); ++i) {
    if (i < outer.size()) {
      outerChairs_[i]->setGift(outer[i]->id, outer[i]->type);
    } else {
      // Clearing matters on a reread, when a chair may still carry a prize that the new list no
      // longer has.
      outerChairs_[i]->disposeGift();
    }
  }
  const size_t goldSlot = SuperSkywheelModel::GOLD_FINGER_SLOT;
  for (size_t i = 0; i < innerChairs_.size(); ++i) {
    if (i < inner.size()) {
      innerChairs_[i]->setGift(inner[i]->id, inner[i]->type);
    } else if (i == goldSlot) {
      // Seven inner prizes fill slots 0 to 6, and slot 7 shows the gold finger although the list
      // does not name it. findAwardIndex falls back to the same slot.
      innerChairs_[i]->setGift(0, SuperSkywheelModel::GOLD_FINGER_TYPE);
    } else {
      innerChairs_[i]->disposeGift();
    }
  }
}

void SuperSkywheelView::startEntry() {
  if (!wheel_) return;  // Disposed before it came in.
  // The lift shrinks with the wheel. At a height of 640 and S() of 1, the wheel moves from y 350
  // to 364, the whole part of 364.5.
  const double y = std::trunc(StageInstance::height - kWheelLift * S() * kEnteredScale);
  tween(wheel_, kEntryTime)
      .scale(kEnteredScale)
      .y(y)
      .ease(Ease::BackOut)
      .onComplete(weak(this, &SuperSkywheelView::onEntered));
}

void SuperSkywheelView::onEntered() {
  ready_ = true;
  if (ui_) ui_->startAppearAnimation();
}

void SuperSkywheelView::onBackdropTouch(TouchEvent& event) {
  if (!ready_ || !model_ || !model_->bLottery) return;
  // With no roll left, a touch asks for the panel instead; the controller ignores the request
  // while a panel is showing.
  if (!model_->hasRemainLotteryTimes()) {
    if (!turning_) dispatch(WHEEL_CLICK);
    return;
  }
  if (event.began()) {
    // Stops the swipe hint from repeating; a pass already under way still runs to its end.
    hintRunning_ = false;
    touchStart_ = event.position;
    touchStartTime_ = loop().now();
    FarmAssetsManager::playSound("SE103");
    return;
  }
  // An end without a recorded start, as when the finger went down before the wheel was ready, is
  // no swipe.
  if (!event.ended() || !touchStart_) return;
  const Point end = event.position;
  const double seconds = (loop().now() - touchStartTime_) / 1000;
  // Only the straight distance from start to end counts, in any direction: 150 pixels in 0.25
  // seconds is 600 and rolls, while 100 pixels in the same time is 400 and does not.
  const double distance = std::hypot(end.x - touchStart_->x, end.y - touchStart_->y);
  // A swipe within one instant counts as fast.
  const double speed = seconds > 0 ? distance / seconds : (distance > 0 ? kInfinity : 0);
  if (speed <= kSwipeSpeed || turning_) return;
  // Set before the request goes out, so that another swipe while the answer is awaited does not
  // spend a second roll.
  turning_ = true;
  model_->getRollResult(weak(this, &SuperSkywheelView::onRolled), weak(this, &SuperSkywheelView::onRollFailed));
}

void SuperSkywheelView::onRolled() {
  if (!model_) return;
  const auto& awards = model_->currAwardList();
  if (awards.empty()) {
    // Nothing will spin, so no ring's stop would release the wheel; it is released here.
    turning_ = false;
    return;
  }
  Ref<SuperSkywheelGiftVO> innerPrize, outerPrize;
  // At most one prize can stop a ring: if several name the same ring, the last one decides.
  for (const auto& gift : awards) {
    if (gift->from == 1) innerPrize = gift;
    if (gift->from == 2) outerPrize = gift;
  }
  const int innerCount = int(model_->smallWheelGifts().size());
  const int outerCount = int(model_->bigWheelGifts().size());
  const int innerSlots = model_->getSmallWheelGiftsMax(), outerSlots = model_->getBigWheelGiftsMax();
  // Without an inner prize the ring stops on a chair with none. With 5 prizes listed, 5 +
  // randomNumber() * 2 gives slot 5 or 6, which leaves out the gold finger's slot 7.
  int innerSlot = innerPrize ? model_->findAwardIndex(1, innerPrize->id, innerPrize->type)
                             : toInt(innerCount + randomNumber() * (innerSlots - innerCount - 1));
  // A list longer than the ring can yield a slot that has no chair; the inner ring then stays
  // still.
  if (innerSlot >= innerSlots) innerSlot = -1;
  if (innerPrize && innerSlot < 0)
    Debugger::log("The inner ring has no chair for prize " + std::to_string(innerPrize->id));
  int outerSlot = outerPrize ? model_->findAwardIndex(2, outerPrize->id, outerPrize->type) : -1;
  // The outer ring ends every spin, so a prize that has no chair there stops it on an empty one.
  if (outerSlot < 0 || outerSlot >= outerSlots) {
    if (outerPrize) Debugger::log("The outer ring has no chair for prize " + std::to_string(outerPrize->id));
    // With 10 prizes on 12 chairs this gives slot 10 or 11; a full ring has no empty chair and
    // stops at slot 0.
    outerSlot = outerCount < outerSlots ? toInt(outerCount + randomNumber() * (outerSlots - outerCount)) : 0;
  }
  // Sent before the rings move, so that the controller hides the close and handbook buttons for
  // the spin.
  dispatch(WHEEL_ANIM_START);
  if (innerSlot >= 0) rollAndStopAt(1, innerSlot);
  rollAndStopAt(2, outerSlot);
}

void SuperSkywheelView::onRollFailed() {
  turning_ = false;
  if (model_) model_->app().showAlert(kRollFailed);
  // The controller answers by showing the close button, which it hides when free rolls are left.
  dispatch(WHEEL_ROLL_FAILED);
}

void SuperSkywheelView::rollAndStopAt(int ringNumber, int slot) {
  if (ringNumber != 1 && ringNumber != 2) return;
  const Ref<WheelSprite> ring = ringNumber == 1 ? inner_ : outer_;
  if (!ring) return;
  Ref<Tween>& spin = ringNumber == 1 ? innerSpin_ : outerSpin_;
  if (spin) std::exchange(spin, nullptr)->kill();
  const int n = ringNumber == 1 ? model_->getSmallWheelGiftsMax() : model_->getBigWheelGiftsMax();
  // Drops whole turns left from the last spin, without a visible jump. An outer ring that stopped
  // at 630 degrees restarts from 270, so going to slot 0 at 720 takes 450 degrees instead of 90.
  const double start = std::fmod(ring->rotationDegrees(), 360);
  ring->setRotationDegrees(start);
  const double step = 360.0 / n;
  // Turning back by the slot's own angle brings its chair to the bottom, and two full turns are
  // added, in opposite directions. Inner slot 2, at 45 degrees a slot, ends at -810; outer slot 3,
  // at 30, ends at 630.
  const double end = ringNumber == 1 ? -slot * step - 720 : -slot * step + 720;
  const double radiansPerDegree = std::numbers::pi / 180;
  spin = &tween(ring, ringNumber == 1 ? kInnerSpin : kOuterSpin)
              .rotation(end * radiansPerDegree)
              .onUpdate([this, ring] {
                for (const auto& chair : ring == inner_ ? innerChairs_ : outerChairs_) {
                  if (!chair) return;
                  // Turned against the ring by the same angle, so that the chairs hang upright as
                  // they go round.
                  chair->setRotation(-ring->rotation());
                }
              })
              .onComplete(strong(this, [this, ringNumber] { onRingStopped(ringNumber); }));
}

void SuperSkywheelView::onRingStopped(int ring) {
  // The inner ring's stop is passed over: it comes a second earlier, and reacting to it would show
  // the reward while the outer ring still turns.
  if (ring != 2) return;
  dispatch(WHEEL_ANIM_COMPLETE);
  setTimeout(this, kSettleTime, &SuperSkywheelView::resetTurningSign);
}

void SuperSkywheelView::playHandMc() {
  hintRunning_ = true;
  setTimeout(this, kHintPause, &SuperSkywheelView::handPass);
}

void SuperSkywheelView::handPass() {
  if (!hand_ || !wheel_ || !outer_) return;
  const double W = StageInstance::width, H = StageInstance::height;
  const double w = wheel_->width(), h = wheel_->height();
  const Rect ringBounds = outer_->getBounds(wheel_.get());
  // The hand starts near the wheel's right edge, above the middle of the screen, swings out to the
  // right and ends below the middle, tracing the swipe to make.
  const double startX = W / 2 + w / 2 - 50;
  hand_->setPosition(startX, H / 2 - h / 4);
  addChild(hand_);
  tween(hand_, kHintTime)
      .bezier({{startX + 100, H / 2 - ringBounds.height / 4},
               {W / 2 + ringBounds.width / 2, H / 2 + ringBounds.height / 4}})
      .onComplete(strong(this, &SuperSkywheelView::onHandPassed));
}

void SuperSkywheelView::onHandPassed() {
  if (!hand_) return;
  hand_->removeFromParent();
  // This closes the loop with handPass, which goes on until a touch clears hintRunning_.
  if (hintRunning_) setTimeout(this, kHintPause, &SuperSkywheelView::handPass);
}

void SuperSkywheelView::dispose() {
  // Each member is emptied before its object is taken down. Timers and tweens that end later, such
  // as startEntry and handPass, test these members and then do nothing.
  if (backdrop_) std::exchange(backdrop_, nullptr)->removeFromParent(true);
  if (ui_) std::exchange(ui_, nullptr)->removeFromParent(true);
  for (auto* chairs : {&outerChairs_, &innerChairs_}) {
    for (const auto& chair : *chairs) chair->removeFromParent(true);
    chairs->clear();
  }
  if (outer_) std::exchange(outer_, nullptr)->removeFromParent(true);
  if (inner_) std::exchange(inner_, nullptr)->removeFromParent(true);
  if (wheel_) std::exchange(wheel_, nullptr)->removeFromParent(true);
  if (hand_) std::exchange(hand_, nullptr)->removeFromParent(true);
  // The hub and the pointer are children of the wheel taken down above, so only the references are
  // let go here.
  hub_ = nullptr;
  pointer_ = nullptr;
  model_ = nullptr;
  assets_ = nullptr;
  gpu::Sprite::dispose();
}

}  // namespace tillora
