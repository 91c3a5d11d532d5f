/*
 * Puts the helper together from a body, a head and a staff, and switches them between poses.
 * HiveGirl decides on the state and passes it to the parts, which translate it into clip frames.
 * In the window, updateStatus() changes the pose directly. In scene mode it only sets a flag,
 * which lets a frame counter run that starts the staff's action from time to time; a timer ends
 * the action and resets the counter.
 */
#include "game/modules/mainscene/farmland/hive/viewParts/HiveGirl.h"

#include "game/app/Consts.h"
#include "game/modules/common/Widgets.h"
#include "game/modules/mainscene/effects/SceneParticleSystemEffect.h"
#include "game/modules/mainscene/farmland/hive/viewParts/HiveWidgets.h"
#include "game/services/texture/TextureConsts.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Timer.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

constexpr int kEyesFps = 3;
constexpr int kEyesShut = 3;
constexpr int kSecondsToBlink = 3;
constexpr double kNeckInset = 10;
constexpr double kSwayDegrees = -3;
constexpr double kSwaySeconds = 0.75;

constexpr int kSecondsToAction = 6;
constexpr double kActionTime = 3000;
constexpr double kShadowScale = 1.5;
constexpr Point kFeet(0, 140);
constexpr Point kGrip(66, 62);

}  // namespace

void HiveGirlBody::init() {
  hand_ = addChild(hive::clip(TextureConsts::HIVE_GIRL_HAND));
  body_ = addChild(hive::clip(TextureConsts::HIVE_GIRL_BODY));
}

// The hand is hidden in sleep and has a second frame for the action alone; the body has a second
// frame for sleep alone.
void HiveGirlBody::setNode(Pose pose) {
  body_->seekAndStop(pose == Pose::Sleep ? 2 : 1);
  hand_->seekAndStop(pose == Pose::Action ? 2 : 1);
  hand_->setVisible(pose != Pose::Sleep);
}

void HiveGirlHead::init() {
  const auto head = addChild(hive::image(TextureConsts::HIVE_GIRL_HEAD));
  // The pivot lies 10 above the head's lower edge, so the sway turns the head about the neck.
  setPivot(widgets::wholeHalf(head->width()), head->height() - kNeckInset);
  eyes_ = addChild(hive::clip(TextureConsts::HIVE_GIRL_EYES, kEyesFps));
  eyes_->setPosition(pivotX(), 0.68 * head->height());
  mouth_ = addChild(hive::clip(TextureConsts::HIVE_GIRL_MOUTH));
  mouth_->setPosition(pivotX(), 0.82 * head->height());
}

void HiveGirlHead::setNode(Node node) {
  if (std::exchange(node_, node) == node) return;
  eyes_->seekAndStop(node == Node::Sleep ? kEyesShut : 1);
  mouth_->seekAndStop(node == Node::Sleep ? 2 : 1);
}

void HiveGirlHead::play() {
  // The node has to be set to Idle before this call, as working() does; on a sleeping head it
  // would have no effect.
  if (node_ != Node::Idle) return;
  addEventListener(Event::ENTER_FRAME, this, &HiveGirlHead::blink);
  // stop() ends just the blinking, so the flag keeps a later play() from adding a second endless
  // sway.
  if (std::exchange(swaying_, true)) return;
  const auto sway = TweenSequence::endless();
  sway->append(this, kSwaySeconds).rotationDegrees(kSwayDegrees);
  sway->append(this, kSwaySeconds).rotation(0);
}

void HiveGirlHead::stop() { removeEventListener(Event::ENTER_FRAME, this, &HiveGirlHead::blink); }

void HiveGirlHead::blink() {
  // Counts frames, not time: at a frame rate of 30, a blink starts every 90 frames. The eyes then
  // play until they reach the shut frame, and the check below sends them back to frame 1.
  if (++blinkFrames_ >= Consts::FRAME_RATE * kSecondsToBlink) {
    blinkFrames_ = 0;
    eyes_->play();
  }
  if (eyes_->currentframe() == kEyesShut) eyes_->seekAndStop(1);
}

void HiveGirl::init() {
  setName("hiveGirl");
  if (sceneMode_) {
    const auto shadow = addChild(hive::image(TextureConsts::HIVE_GIRL_SHADOW));
    shadow->setScale(shadow->scaleX() * kShadowScale);
    shadow->setPosition(kFeet);
  }
  body_ = addChild(make<HiveGirlBody>());
  head_ = addChild(make<HiveGirlHead>());
  staff_ = addChild(hive::image(TextureConsts::HIVE_GIRL_STAFFS));
  staff_->setPosition(kGrip);
  if (sceneMode_) {
    // Measures the staff, head and body, so it has to follow their creation.
    stars_ = addChild(make<HiveStarEffect>(Point(staff_->x() + head_->width() / 2, -body_->height() / 2)));
    stars_->show();
    addEventListener(Event::ENTER_FRAME, this, &HiveGirl::onFrame);
  }
  // She starts awake in both modes; the window relies on updateStatus(false) to put her to sleep.
  working();
}

void HiveGirl::updateStatus(bool isWorking) {
  working_ = isWorking;
  // On the farm the pose stays as it is, and the flag merely halts the counting in onFrame().
  if (!sceneMode_) isWorking ? working() : sleep();
}

void HiveGirl::working() {
  working_ = true;
  staff_->setVisible(true);
  head_->setNode(HiveGirlHead::Node::Idle);
  head_->play();
  body_->setNode(HiveGirlBody::Pose::Idle);
}

void HiveGirl::sleep() {
  working_ = false;
  staff_->setVisible(false);
  head_->setNode(HiveGirlHead::Node::Sleep);
  // Needed because blink() takes the shut frame for the end of a blink and would open her eyes
  // again.
  head_->stop();
  body_->setNode(HiveGirlBody::Pose::Sleep);
}

void HiveGirl::onFrame() {
  // The test is for equality on purpose: the counter runs on during the action, and with >= each
  // further frame would start the action anew and put off its end. Only endAction() sets it back
  // to 0.
  if (working_ && ++actionFrames_ == Consts::FRAME_RATE * kSecondsToAction) action();
}

void HiveGirl::action() {
  // The stars exist in scene mode only, so this check also guards their use below and in
  // endAction().
  if (!sceneMode_) return;
  staff_->setVisible(false);
  body_->setNode(HiveGirlBody::Pose::Action);
  stars_->play();
  // A repeated call restarts the wait, so just one end is pending at a time.
  clearTimer(actionEnd_);
  actionEnd_ = setTimeout(this, kActionTime, &HiveGirl::endAction);
}

void HiveGirl::endAction() {
  actionFrames_ = 0;
  stars_->stop();
  body_->setNode(HiveGirlBody::Pose::Idle);
  staff_->setVisible(true);
}

void HiveGirl::playSecenEffect() {
  if (stars_) stars_->show();
}

void HiveGirl::stopSecenEffect() {
  if (stars_) stars_->startdown();
}

void HiveGirl::dispose() {
  // The timer goes first, so that endAction() cannot run on a helper already taken down.
  clearTimer(actionEnd_);
  if (stars_) stars_->startdown(true);
  gpu::Sprite::dispose();
}

}  // namespace tillora
