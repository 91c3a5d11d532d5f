/*
 * Stacks the login decorations in a backdrop sprite and later covers them with a plain plate.
 * build() fills the backdrop, play() and stop() pass on to every decoration, and a frame listener
 * turns the rays. On leaving, the order is fadeToPlate(), then removeBackdrop() once the plate
 * covers the screen, then fadeAway(). `rays_` doubles as the sign that a backdrop exists.
 */
#include "game/modules/login/LoginScene.h"

#include <algorithm>

#include "game/app/Consts.h"
#include "game/mobile/StageInstance.h"
#include "game/services/texture/LoginTextureConsts.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

// A full turn takes about 419 frames, so its speed follows the frame rate.
constexpr double kRayTurn = 0.015;  // Radians a frame.
constexpr double kFloorScale = 0.7;
constexpr double kCastScale = 0.75, kCastFeet = 112, kCastGap = 8;
constexpr double kPlateFadeIn = 0.5, kPlateHold = 0.5, kPlateFadeOut = 1;

// Expects a piece whose x is still 0, because the bounds already include its position.
void centre(DisplayObject& piece) { piece.setX(StageInstance::width / 2 - piece.bounds().center().x); }

}  // namespace

LoginScene::LoginScene() {
  setName("loginScene");
  setTouchable(false);
  plate_ = addChild(loginPicture(LoginTextureConsts::LOGIN_KIVRA_COLOR));
  plate_->setSize(StageInstance::width, StageInstance::height);
  plate_->setVisible(false);
  backdrop_ = addChild(make<gpu::Sprite>());
  backdrop_->setVisible(false);
}

// Registers the piece in `decorations_` as well as on the backdrop, so that play() and stop()
// reach it.
template <class Decoration>
Ref<Decoration> LoginScene::addDecoration(double scale) {
  auto decoration = backdrop_->addChild(make<Decoration>());
  decoration->setScale(scale);
  decorations_.push_back(decoration);
  return decoration;
}

// Pieces are added from back to front, so the order of these calls is the layering.
void LoginScene::build(double clearBelow) {
  const double width = StageInstance::width, height = StageInstance::height, scale = Consts::GLINT_SCREEN_SCALE_V;
  addDecoration<LoginBackGround>(1);
  backdrop_->addChild(loginPicture(LoginTextureConsts::LOGIN_FARMLOGO, scale))->setPosition(12 * scale, 8 * scale);

  rays_ = addDecoration<GlowLightView>(scale);
  rays_->setPosition(width / 2, height * 0.7);
  addDecoration<CirecleGlowView>(scale)->setPosition(width / 2 + 150 * scale, 300 * scale);

  auto sky = addDecoration<GroundCartoon>(scale);
  centre(*sky);
  sky->setPosition(sky->x() + 130 * scale, 0);

  auto floor = addDecoration<FloorGround>(scale / kFloorScale);
  centre(*floor);
  floor->setY(height - floor->height());

  // Small enough to stand clear beneath the login dialog, whose size follows the screen's width where the scene's
  // follows its height: the top of the cast, as it bobs, keeps a gap below the dialog's foot.
  const double feet = height - kCastFeet * scale;
  auto cast = addDecoration<Cartoon>(scale * kCastScale);
  const double room = feet - clearBelow - kCastGap * scale;
  // reach() is in the cast's own units, so room divided by it is the largest scale that fits. At
  // screen scale 1 with feet at 700 and `clearBelow` 400, the room is 292; a reach of 400 gives
  // 0.73, just under the usual 0.75. With no room left the scale is 0.
  cast->setScale(std::clamp(room / cast->reach(), 0.0, cast->scaleX()));
  // Centred only after the final scale, which changes the bounds.
  centre(*cast);
  cast->setY(feet);
}

void LoginScene::play() {
  // There is nothing to play before build() or after removeBackdrop().
  if (!rays_) return;
  backdrop_->setVisible(true);
  for (const auto& decoration : decorations_) decoration->play();
  addEventListener(Event::ENTER_FRAME, this, &LoginScene::turnRays);
}

void LoginScene::stop() {
  removeEventListener(Event::ENTER_FRAME, this, &LoginScene::turnRays);
  for (const auto& decoration : decorations_) decoration->stop();
}

void LoginScene::turnRays() { rays_->setRotation(rays_->rotation() + kRayTurn); }

void LoginScene::fadeToPlate(Callback<> onCovered) {
  // Adding the plate again lifts it above the backdrop, which was added after it.
  addChild(plate_)->setVisible(true);
  plate_->setAlpha(0);
  tween(plate_, kPlateFadeIn).alpha(1).onComplete(std::move(onCovered));
}

void LoginScene::removeBackdrop() {
  // Must come first: turnRays() uses `rays_`, and stop() still needs the decorations.
  stop();
  backdrop_->removeChildren(true);
  decorations_.clear();
  rays_ = nullptr;
}

void LoginScene::fadeAway(Callback<> onGone) {
  // With the hold, `onGone` comes 1.5 seconds after the call.
  tween(plate_, kPlateFadeOut).delay(kPlateHold).alpha(0).onComplete(std::move(onGone));
}

}  // namespace tillora
