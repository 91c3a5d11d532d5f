/*
 * Turns touches and pinches into positions of one container, scene_. A touch drags it, and the
 * release either slides it a full width away to a friend's farm or settles it back within the
 * bounds; a pinch changes its scale between minScale_ and kMaxScale. The bounds are worked out
 * from the current scale at each call, so the scale has to be set before a position is derived
 * from it. Sideways moves are followed by alignBackgroundCopy(), because the copy has to change
 * sides when x passes 0.
 */
#include "game/modules/mainscene/SceneScroller.h"

#include <algorithm>
#include <cmath>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/model/PlayerData.h"
#include "game/modules/mainscene/BackgroundController.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Text.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

constexpr double kMaxScale = 1.2;
constexpr double kLargestIgnoredStep = 4;  // In pixels.
constexpr double kQuickTouchMs = 300;
constexpr double kHideBubblesMs = 8000;
constexpr double kMoveSeconds = 0.2;
constexpr double kZoomBackSeconds = 0.5;

// In design units.
constexpr double kSwipeDistance = 100;
constexpr double kBeyondRightEdge = 200;
constexpr double kPondMargin = 100;

double screenRatio() { return Consts::GLINT_SCREEN_SCALE_V / Consts::GLINT_SCREEN_SCALE; }

// At a screen scale of 1.5 a swipe has to cover more than 150 pixels.
double swipeDist() { return std::trunc(kSwipeDistance * Consts::GLINT_SCREEN_SCALE); }

}  // namespace

SceneScroller::SceneScroller(IFarmApplication& app, Ref<Container> scene, Ref<DisplayObject> backgroundCopy,
                             Point viewPort)
    : app_(app),
      scene_(std::move(scene)),
      backgroundCopy_(std::move(backgroundCopy)),
      viewPort_(viewPort),
      sceneSize_(backgroundCopy_->width(), backgroundCopy_->height()) {}

void SceneScroller::init() {
  // The cap keeps minScale_ from exceeding kMaxScale, which std::clamp() in zoomHandler()
  // requires. A stage 900 high and a scene 1000 high give 0.9.
  minScale_ = std::min(stage().stageHeight() / sceneSize_.y, kMaxScale);
  scene_->setScale(kMaxScale * screenRatio());
  scene_->setPosition(homePosition());
  alignBackgroundCopy();
  scene_->addEventListener(TouchEvent::TOUCH, this, &SceneScroller::onTouchMainScene);
  stage().addEventListener(ZoomEvent::ZOOM, this, &SceneScroller::zoomStage);
}

void SceneScroller::dispose() {
  scene_->removeEventListeners(this);
  stage().removeEventListeners(this);
  killTweensOf(scene_);
  clearTimer(hideBubbleTimeId_);
}

double SceneScroller::scale() const { return scene_->scaleX(); }

double SceneScroller::scaledWidth() const { return sceneSize_.x * scale(); }

// Held at horMax or below, so that the range stays valid for std::clamp() when the scene is
// narrower than the stage: on a stage 1000 wide, a width of 1200 gives -200 and a width of 900
// gives 0.
double SceneScroller::horMin() const { return std::min(stage().stageWidth() - scaledWidth(), horMax); }

double SceneScroller::verticalMin() const {
  return std::min(stage().stageHeight() - sceneSize_.y * scale(), verticalMax);
}

Point SceneScroller::homePosition() const {
  // max() keeps the right edge from coming inside the stage. With scale 1.2, viewPort_.x 400, a
  // stage 800 wide and a scene 1000 wide, -480 is held at -400.
  const double viewPortX = std::max(-viewPort_.x * scale(), stage().stageWidth() - scaledWidth());
  const double viewPortY = std::max(-viewPort_.y * scale(), stage().stageHeight() - sceneSize_.y * scale());
  return {viewPortX * screenRatio(), viewPortY};
}

void SceneScroller::setYWithinBounds(double y) { scene_->setY(std::clamp(y, verticalMin(), verticalMax)); }

void SceneScroller::alignBackgroundCopy() {
  const bool gapAtLeft = scene_->x() > 0;
  // The copy is a child of the scene, so its x is in unscaled scene units and stays right at any
  // zoom.
  const double x = gapAtLeft ? -sceneSize_.x : sceneSize_.x;
  if (backgroundCopy_->x() == x) return;
  backgroundCopy_->setX(x);
  scene_->setChildIndex(backgroundCopy_, gapAtLeft ? 0 : 1);
}

void SceneScroller::onTouchMainScene(TouchEvent& touch) {
  startupHideBubble();
  if (touch.began()) {
    draging_ = true;
    start_ = touch.position;
    startTime_ = loop().now();
    killTweensOf(scene_);
  } else if (draging_ && touch.moved()) {
    drag(touch.position - touch.previous);
  } else if (draging_) {
    release(touch);
  }
}

// Runs for moves as well as for the start and end of a touch, so the 8 seconds count from the last
// event.
void SceneScroller::startupHideBubble() {
  notify(onBubblesVisible, true);
  clearTimer(hideBubbleTimeId_);
  hideBubbleTimeId_ = setTimeout(this, kHideBubblesMs, [this] { notify(onBubblesVisible, false); });
}

// Each axis is judged on its own: a step of (10, 3) moves x by 10 and leaves y. Only y is held
// within bounds; x may run past them, which is what release() measures.
void SceneScroller::drag(Point step) {
  if (std::abs(step.x) > kLargestIgnoredStep) scene_->setX(scene_->x() + step.x);
  if (std::abs(step.y) > kLargestIgnoredStep) setYWithinBounds(scene_->y() + step.y);
  alignBackgroundCopy();
}

void SceneScroller::release(const TouchEvent& touch) {
  alignBackgroundCopy();
  draging_ = false;

  if (loop().now() - startTime_ < kQuickTouchMs) {
    const Point way = touch.position - start_;
    // A swipe must be more horizontal than vertical as well as long enough. Any other quick touch
    // on the background picture is reported as a tap, and then settles like a slow drag.
    if (std::abs(way.x) > std::max(std::abs(way.y), swipeDist())) {
      return horScroll(way.x > 0 ? Slide::Right : Slide::Left);
    }
    if (touch.targetName() == BackgroundController::PICTURE_NAME) {
      app_.dispatch(Consts::TOUCH_GLINT_SCENE, touch.targetObject());
    }
  }

  // A slow drag leaves the farm once an edge has reached the middle. On a stage 1000 wide, x = 520
  // goes right; x = -750 with a scaled width of 1200 puts the right edge at 450 and goes left.
  const double middle = stage().stageWidth() / 2;
  if (scene_->x() + scaledWidth() <= middle) return horScroll(Slide::Left);
  horScroll(scene_->x() >= middle ? Slide::Right : Slide::None);
}

// Slides out towards a friend, or, when there is none that way, back within the bounds.
void SceneScroller::horScroll(Slide direction) {
  // Reading the flag also clears it, so one alignAt() suppresses one release at most.
  if (std::exchange(ignoreEndTouch_, false)) return;

  Ref<PlayerData> player;
  if (direction != Slide::None) player = direction == Slide::Right ? app_.nextPlayer() : app_.lastPlayer();

  const Point target = player
                           ? homePosition() + Point(scaledWidth() * static_cast<int>(direction), 0)
                           : Point(scale() <= minScale_ ? 0 : std::clamp(scene_->x(), horMin(), horMax), scene_->y());
  if (!player && target == scene_->position()) return;

  // The duration grows with the distance: a full scene width takes one second, a quarter of it
  // 0.25 seconds.
  Tween& slide = tween(scene_, std::abs(scene_->x() - target.x) / scaledWidth());
  slide.position(target).onUpdate(weak(this, &SceneScroller::alignBackgroundCopy));
  if (player) slide.onComplete(weak(this, [this, player] { visit(player); }));
}

void SceneScroller::visit(const Ref<PlayerData>& player) {
  // Brings the scene back from its place off to the side, so that the friend's farm appears at the
  // home position.
  scene_->setPosition(homePosition());
  alignBackgroundCopy();
  notify(onLeavingFarm);
  app_.dispatch(Consts::EVENT_GOTO_FRIENDHOME, player);
}

void SceneScroller::zoomStage(ZoomEvent& pinch) {
  if (!allowScaleStage_) return;
  switch (pinch.phase) {
    // Keeps the fingers of a pinch from dragging the scene as well; endZoom() makes it touchable
    // again.
    case TouchPhase::Began: return scene_->setTouchable(false);
    case TouchPhase::Moved: return zoomHandler(pinch.position, pinch.scale);
    case TouchPhase::Ended: return endZoom();
  }
}

void SceneScroller::zoomHandler(Point center, double factor) {
  // Taken before the scale changes, so that the same point can be put back under the fingers. With
  // x = -100, scale 1 and a centre at 200 the point is 300; at scale 1.1, x becomes 200 - 330 =
  // -130.
  const Point underFingers = scene_->globalToLocal(center);
  scene_->setScale(std::clamp(scale() * factor, minScale_, kMaxScale));
  scene_->setX(center.x - underFingers.x * scale());
  setYWithinBounds(scene_->y());
  alignBackgroundCopy();
}

// The farm stays where the pinch left it.
void SceneScroller::endZoom() {
  scene_->setTouchable(true);
  ignoreEndTouch_ = false;
  killTweensOf(scene_);
  if (scale() > minScale_) return;
  tween(scene_, kZoomBackSeconds).scale(minScale_);
  // At the least scale the scene is no taller than the stage, so this comes to 0.
  scene_->setY(verticalMin());
}

void SceneScroller::alignAt(std::string_view align) {
  Point target = scene_->position();
  // The vertical and horizontal names are looked for separately, so one string can hold both.
  // MAIN_ALIGN_FISHPOOL has to match the whole string, and sets both axes.
  if (contains(align, Consts::MAIN_ALIGN_TOP)) {
    target.y = verticalMax;
  } else if (contains(align, Consts::MAIN_ALIGN_BUTTOM)) {
    target.y = verticalMin();
  }
  // Tested ahead of MAIN_ALIGN_RIGHT, so a string that contains both gets the position further
  // out.
  if (contains(align, Consts::MAIN_ALIGN_RIGHT_EX)) {
    target.x = horMin() - kBeyondRightEdge * Consts::GLINT_SCREEN_SCALE;
  } else if (contains(align, Consts::MAIN_ALIGN_LEFT)) {
    target.x = horMax;
  } else if (contains(align, Consts::MAIN_ALIGN_RIGHT)) {
    target.x = horMin();
  } else if (align == Consts::MAIN_ALIGN_FISHPOOL) {
    target = {horMax - kPondMargin * Consts::GLINT_SCREEN_SCALE, verticalMin()};
  }

  killTweensOf(scene_, true);
  ignoreEndTouch_ = true;
  tween(scene_, (target - scene_->position()).length() / scaledWidth())
      .position(target)
      .onComplete(weak(this, &SceneScroller::alignBackgroundCopy));
}

// From y = -50 with a verticalMin() of -120, a `dy` of -100 stops at -120.
void SceneScroller::moveBy(double dy) { tween(scene_, kMoveSeconds).y(std::max(scene_->y() + dy, verticalMin())); }

}  // namespace tillora
