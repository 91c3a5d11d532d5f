// The frame loop, aiming by touch, the fire timer and the shot, the flight of bullets and their collisions, and the
// explosion that hands a hit to the gun's rule.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/app/Consts.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImage.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/mainscene/sea/SeaModel.h"
#include "game/modules/mainscene/sea/game/SeaFish.h"
#include "game/modules/mainscene/sea/game/SeaGame.h"
#include "game/modules/mainscene/sea/game/TouchPoint.h"
#include "game/modules/mainscene/sea/game/hud/SeaSkill.h"
#include "game/modules/mainscene/sea/gun/GunBullet.h"
#include "game/modules/mainscene/sea/gun/GunSpark.h"
#include "game/modules/mainscene/sea/gun/GunVO.h"
#include "game/modules/mainscene/sea/gun/SeaGun.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EffHelper.h"
#include "runtime/core/Timer.h"
#include "runtime/display/InputEvents.h"
#include "runtime/gpu/Sprite.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

// Runs the shooting once a frame from enterFrame while gaming_ holds. A touch fires nothing
// itself: onLayerTouch records firingPointer_ and either marks a fish or frees the path marker,
// and updateGun later turns that into fireTarget_ and a shot. Bullets stay in bullets_ until
// collisions takes them out, after an explosion or beyond the screen edge. Each explosion is keyed
// in bombs_ and passes its hits to hitTestGunSpark; the end of its spark frees the key and, for
// gun 6, starts the second wave.
constexpr double kLowestAngle = 0.02;
constexpr double kHighestAngle = 3.1;
constexpr double kSpread = std::numbers::pi / 12;  // 15 degrees.
// A gun-5 bullet goes off at an aim point this near, and a fish is hit this near at least, times the scale.
constexpr double kNear = 50;

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Where an explosion goes off, and what names it.
Point placeOf(const Ref<Object>& object) {
  if (const Ref<TouchPoint> point = object.as<TouchPoint>()) return point->point();
  if (const Ref<SeaFish> fish = object.as<SeaFish>()) return fish->position();
  return {};
}

int idOf(const Ref<Object>& object) {
  if (const Ref<TouchPoint> point = object.as<TouchPoint>()) return point->onlyID;
  if (const Ref<SeaFish> fish = object.as<SeaFish>()) return fish->onlyID;
  return 0;
}

// Guns 3 and 6 take the default. The result is multiplied by scale_ later, so gun 2 at a scale of
// 0.5 shows its spark at 0.65.
double sparkScale(int gun) {
  switch (gun) {
    case 1: return 1.1;
    case 2: return 1.3;
    case 4: return 1.15;
    case 5: return 1.3;
    default: return 1;
  }
}

}  // namespace

// The order matters: bullets move and hit before updateGun adds new ones, so a fresh bullet makes
// its first step in the next frame. Aim and hits both use the fish positions left by the previous
// frame, since the fish move after them.
void SeaGame::enterFrame() {
  if (!gaming_) return;
  collisions();
  updateGun();
  updateFish();
  updateGemEff();
}

// Aiming.

void SeaGame::createMarkers() {
  if (fishMarker_ || !effectLayer_ || !uiLayer_) return;
  const Ref<GlintImage> target = GlintFactory::newImage(FarmAssetsManager::getBatchTexture("sea.fish.target"));
  if (target) {
    const Rect local = target->localBounds();
    // With the pivot in the middle, setPosition on a fish's position centres the marker on that
    // fish.
    target->setPivot(local.x + local.width / 2, local.y + local.height / 2);
    target->setName("sea.fish.target");
    target->setTouchable(false);
    target->setVisible(false);
    fishMarker_ = effectLayer_->addChild(target);
  }
  pathMarker_ = make<gpu::Sprite>();
  pathMarker_->setName("sea.target.path");
  pathMarker_->setTouchable(false);
  if (const Ref<GlintImage> path =
          GlintFactory::newImage(FarmAssetsManager::getBatchTexture("sea.target.path", TextureScale::One))) {
    const Rect local = path->localBounds();
    // Here the picture is shifted inside the sprite instead, so the sprite's own origin is the
    // centre of the mark, for placing and for scaling alike.
    path->setPosition(-local.x - local.width / 2, -local.y - local.height / 2);
    pathMarker_->addChild(path);
  }
  pathMarker_->setScale(scale_);
  pathMarker_->setPosition(StageInstance::width / 2, StageInstance::height / 2);
  uiLayer_->addChild(pathMarker_);
  EffHelper::scaleBreath(pathMarker_);
  // Gives updateGun a pointer to work with before the first touch: the middle of the stage, where
  // the marker already stands.
  firingPointer_ = pathMarker_->position();
}

void SeaGame::onLayerTouch(TouchEvent& touch) {
  touch.stopPropagation();
  if (!gaming_) return;
  // Taken in every phase of the touch, so the path marker can follow a dragging finger; choosing a
  // fish waits for the end of the touch.
  firingPointer_ = touch.position;
  if (!touch.ended()) return;
  Ref<SeaFish> fish;
  // The touched object may be a part inside a fish, so the search climbs the parents until it
  // meets a SeaFish or runs out.
  for (Ref<DisplayObject> target = touch.targetObject(); target && !fish; target = target->parent()) {
    fish = target.as<SeaFish>();
  }
  if (fish && !fish->disposed()) {
    touchFish_ = fish;
    touchPath_ = false;
    markedFishId_ = fish->onlyID;
    if (fishMarker_) {
      fishMarker_->setPosition(fish->position());
      fishMarker_->setVisible(true);
    }
    if (pathMarker_) {
      pathMarker_->setVisible(false);
      EffHelper::clearTween(pathMarker_);
    }
    return;
  }
  touchPath_ = true;
  // A hidden path marker means a fish was marked until now. Its scale is set afresh because its
  // tween was cleared when the fish was chosen; its position follows in updateGun, as touchPath_
  // is now true. A marker already visible keeps its running tween.
  if (pathMarker_ && !pathMarker_->visible()) {
    pathMarker_->setScale(scale_);
    pathMarker_->setVisible(true);
    EffHelper::scaleBreath(pathMarker_);
    if (fishMarker_) fishMarker_->setVisible(false);
    touchFish_ = nullptr;
    markedFishId_ = 0;
  }
}

// The marked fish is gone: the aim stays on the spot where it was, until the next tap on the sea.
void SeaGame::onMarkedFishGone() {
  if (pathMarker_ && !pathMarker_->visible()) {
    if (fishMarker_) pathMarker_->setPosition(fishMarker_->position());
    pathMarker_->setScale(scale_);
    pathMarker_->setVisible(true);
    EffHelper::scaleBreath(pathMarker_);
    // With touchPath_ false, updateGun no longer moves the marker to firingPointer_, which still
    // holds the place of an older touch.
    touchPath_ = false;
  }
  if (fishMarker_) fishMarker_->setVisible(false);
  touchFish_ = nullptr;
  markedFishId_ = 0;
}

void SeaGame::updateGun() {
  const Ref<SeaFish> fish = touchFish_.lock();
  if (fish && fish->visible() && fishMarker_) fishMarker_->setPosition(fish->position());
  // The aim stops at 95 percent of the stage height: on a stage 600 high, a touch at 590 aims at
  // 570.
  const Point pointer{std::clamp(firingPointer_.x, 0.0, StageInstance::width),
                      std::clamp(firingPointer_.y, 0.0, 0.95 * StageInstance::height)};
  // The skill circle follows the pointer before the firing checks below, so it moves even while
  // the gun is not firing.
  if (skilling_ && skillMatrix_ && uiLayer_) skillMatrix_->setPosition(uiLayer_->globalToLocal(pointer));
  if (!firing_ || !gaming_ || !gun_ || !fireTarget_) return;
  const Ref<SeaModel> model = model_.lock();
  const int gunId = model && model->curGun ? model->curGun->id() : 1;
  // A visible fish marker wins over the path marker. If no fish is marked and a skill circle is
  // up, neither branch runs and fireTarget_ keeps its last place.
  if (fishMarker_ && fishMarker_->visible()) {
    fireTarget_->x = fishMarker_->x();
    fireTarget_->y = fishMarker_->y();
  } else if (!skillMatrix_ && pathMarker_) {
    if (pathMarker_->visible() && touchPath_) pathMarker_->setPosition(pointer);
    if (gunId == 5) {
      // aimPoints_ shares the object that was fired at. A new point each frame keeps the spot of a
      // gun-5 shot where it was, while changing the old one would drag that spot along with the
      // finger.
      fireTarget_ = make<TouchPoint>(pathMarker_->x(), pathMarker_->y());
    } else {
      fireTarget_->x = pathMarker_->x();
      fireTarget_->y = pathMarker_->y();
    }
  }
  // The difference is origin minus target, so 0 points left, a quarter turn (about 1.57) straight
  // up and pi right. The shot takes the clamped angle, while the gun turns only for an angle that
  // needed no clamping.
  const double angle = std::atan2(firingOrigin_.y - fireTarget_->y, firingOrigin_.x - fireTarget_->x);
  setFireToTarget(fireTarget_, std::clamp(angle, kLowestAngle, kHighestAngle));
  if (angle >= kLowestAngle && angle <= kHighestAngle) tween(gun_, 0.1).rotation(angle);
}

// Shots.

void SeaGame::onFireTimer() { canFire_ = true; }

void SeaGame::setFireToTarget(const Ref<TouchPoint>& target, double angle) {
  const Ref<SeaModel> model = model_.lock();
  if (!canFire_ || paused_ || !model || !target) return;
  // Each shot uses up canFire_, and onFireTimer gives it back, so there is at most one shot per
  // tick however many frames pass. A pause returns before this line and leaves the shot ready.
  canFire_ = false;
  const int count = fullScreenType_ == 1 ? 5 : 1;
  // Replaces the points of the shot before, so gun-5 bullets still in flight are from now on
  // tested against the new ones.
  aimPoints_ = {target};
  gun_->fire();
  fireBullet(angle);
  if (count == 5) {
    const double reach = distance(firingOrigin_, target->point());
    // In full-screen mode 1 four more bullets fan out at 15 and 30 degrees to either side: a shot
    // at 90 degrees adds 105, 75, 120 and 60. Each gets an aim point at the same distance as the
    // target, which gun 5 needs to go off there.
    for (const double turn : {kSpread, -kSpread, 2 * kSpread, -2 * kSpread}) {
      const double spread = angle + turn;
      aimPoints_.push_back(
          make<TouchPoint>(firingOrigin_.x - reach * std::cos(spread), firingOrigin_.y - reach * std::sin(spread)));
      fireBullet(spread);
    }
  }
  const int gunId = model->curGun ? model->curGun->id() : 1;
  FarmAssetsManager::playSeaSoundEff("gun_" + std::to_string(gunId) + "_setFire");
}

// Uses the model, gun and bullet layer without testing them; setFireToTarget has checked the model
// and updateGun the gun.
Ref<GunBullet> SeaGame::fireBullet(double angle) {
  const Ref<SeaModel> model = model_.lock();
  const int gunId = model->curGun ? model->curGun->id() : 1;
  const double range = model->curGun ? model->curGun->getAttackRange() : 1;
  auto bullet = make<GunBullet>(gunId, 24, angle, model->bulletSpeed() * scale_, range);
  bullet->setTouchable(false);
  bullet->setPosition(gun_->position());
  bullets_.push_back(bullet);
  // Index 0 puts the new bullet beneath the bullets and sparks already in the layer.
  bulletLayer_->addChildAt(bullet, 0);
  return bullet;
}

// The argument is a reference, so it must not be an element of bullets_ itself: the erase would
// change it before the next line uses it. collisions passes elements of its own copy.
void SeaGame::removeBullet(const Ref<GunBullet>& bullet) {
  std::erase(bullets_, bullet);
  bullet->removeFromParent(true);
}

// Collisions: what was in flight when the frame began, in firing order. Bullets and fish that leave meanwhile are
// passed over.

void SeaGame::collisions() {
  const Ref<SeaModel> model = model_.lock();
  if (!model) return;
  const int gunId = model->curGun ? model->curGun->id() : 1;
  const double width = StageInstance::width;
  const double height = StageInstance::height;
  const double near = kNear * scale_;
  for (const Ref<GunBullet>& bullet : std::vector(bullets_)) {
    if (std::ranges::find(bullets_, bullet) == bullets_.end()) continue;
    bullet->update();
    const double w = GunBullet::textureWidth();
    const double h = GunBullet::textureHeight();
    const double x = bullet->x();
    const double y = bullet->y();
    if (x < -w || x > width + w || y < -h || y > height + h) {
      // A gun-5 bullet that leaves by the sides or the top still explodes, at a point pulled back
      // by its texture size: with a width of 40, x = -45 becomes -5. Below the bottom it just
      // disappears.
      if (gunId == 5 && y <= height + h) {
        const Point edge = x < -w ? Point{x + w, y + h / 2} : x > width + w ? Point{x - w, y + h / 2} : Point{x, y + h};
        bulletBombByPoint(make<TouchPoint>(edge.x, edge.y), bullet);
      }
      removeBullet(bullet);
      continue;
    }
    // Gun 5 looks only at aim points, never at fish, so its bullets fly over fish on the way.
    if (gunId == 5) {
      for (const Ref<TouchPoint>& aim : std::vector(aimPoints_)) {
        if (distance(aim->point(), bullet->position()) > near) continue;
        bulletBombByPoint(aim, bullet);
        removeBullet(bullet);
        break;
      }
      continue;
    }
    for (const Ref<SeaFish>& fish : std::vector(fishs_)) {
      if (fish->isDie || fish->disposed()) continue;
      // The hit distance is 0.6 of the fish's shorter side, but not below near. At scale 1 a fish
      // of 200 by 120 is hit within 72, and one of 60 by 40 within 50 instead of 24.
      const double reach = std::max(0.6 * std::min(fish->textureWidth, fish->textureHeight), near);
      if (distance(fish->position(), bullet->position()) > reach) continue;
      // A gun-3 bullet is not used up: it flies on and can hit further fish.
      if (gunId == 3) {
        bulletBombByPoint(fish, bullet);
        continue;
      }
      bulletBombByPoint(make<TouchPoint>(x, y), bullet, fish);
      removeBullet(bullet);
      break;
    }
  }
}

void SeaGame::bulletBombByPoint(const Ref<Object>& object, const Ref<GunBullet>& bullet, const Ref<SeaFish>& mainFish) {
  const Ref<SeaModel> model = model_.lock();
  if (!model || !bulletLayer_) return;
  // Gun 3 can reach the same fish in frame after frame; the pair of fish and bullet lets it
  // explode there only once while the spark is playing.
  const std::string key = std::to_string(idOf(object)) + "_" + std::to_string(bullet->onlyID);
  if (bombs_.contains(key)) return;
  const int gunId = bullet->gunId();
  FarmAssetsManager::playSeaSoundEff("gun_" + std::to_string(gunId) + "_bomb");
  const double bigAttack = model->getBigAttack();
  const double killAttack = model->getKillAttack();
  const double range = (model->curGun ? model->curGun->getAttackRange() : 1) * scale_;
  const Point at = placeOf(object);
  auto spark = make<GunSpark>(gunId, 18,
                              GunSparkParams{.onEnd = weak(this, &SeaGame::bombPlayedCallback),
                                             .key = key,
                                             .range = range,
                                             .bigAttack = bigAttack,
                                             .killAttack = killAttack,
                                             .target = object,
                                             .point = at});
  spark->setTouchable(false);
  spark->setPosition(at);
  spark->setScale(sparkScale(gunId) * scale_);
  bulletLayer_->addChild(spark);
  bombs_[key] = spark;
  // Gun 3 names no main fish, so hitTestGunSpark takes the first one in reach.
  const Ref<Object> main = gunId == 5 ? object : gunId == 3 ? Ref<Object>() : Ref<Object>(mainFish);
  // The first wave of gun 6 covers 0.3 of the range and secondWave 0.7: for a range of 200, that
  // is 60 and then 140.
  hitTestGunSpark(spark, bigAttack, killAttack, main, gunId == 6 ? range * 0.3 : range);
}

void SeaGame::bombPlayedCallback(GunSpark& spark, const GunSparkParams& params) {
  // Holds the spark while the map and the layer let go of it, because gunId is still read
  // afterwards.
  const Ref<GunSpark> ended(&spark);
  bombs_.erase(params.key);
  ended->removeFromParent(true);
  if (ended->gunId() == 6) secondWave(params);
}

}  // namespace tillora
