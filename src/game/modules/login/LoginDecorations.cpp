/*
 * Assembles the layers of the login backdrop from atlas pictures, the moving ones from small
 * tables. Constructors only place the pictures; play() walks the same table again and hands each
 * entry's distance or angle and its time to EffHelper, and stop() removes or pauses those effects.
 * Pictures carry their region as their name, by which the sky and the cast find them again, while
 * the circles are found by index. A table, the children made from it and the later lookups must
 * therefore stay in step.
 */
#include "game/modules/login/LoginDecorations.h"

#include <algorithm>

#include "game/app/Consts.h"
#include "game/mobile/StageInstance.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/services/texture/LoginTextureConsts.h"
#include "game/utils/EffHelper.h"
#include "game/utils/Utils.h"
#include "runtime/core/Numbers.h"
#include "runtime/gpu/Texture.h"
#include "runtime/graphics/BitmapData.h"

namespace tillora {
namespace {

using Regions = LoginTextureConsts;

constexpr int kRays = 12;

// One circle of light: where it stands, how it looks, and the distance and time that play() passes
// to swapY().
struct CircleInfo {
  Point pt;
  double alpha = 1;
  double scale = 1;
  double moveDistance = 10;
  double moveTime = 1;
};

constexpr CircleInfo kCircles[] = {
    {{0, 0}, 0.4, 0.8, 30, 4},      {{15, -15}, 0.5, 1, 30, 4},  {{130, -30}, 0.7, 0.9, 10, 6},
    {{300, -90}, 0.4, 2.4, -20, 5}, {{-32, -42}, 0.2, 3, 30, 4},
};

// A picture that stands on its position, and swings or bobs by `amplitude` each way in `seconds`.
struct Figure {
  const char* region;
  Point position;
  // For kSky this goes to swapRation(), for kCast to swapY(), so its unit depends on the table.
  double amplitude;
  double seconds;
  double degrees = 0;
};

constexpr Figure kSky[] = {
    {Regions::LOGIN_CLOUD_1, {250, -60}, -8, 2, -30},
    {Regions::LOGIN_SUN, {720, 230}, -5, 4, 20},
    {Regions::LOGIN_CLOUD_2, {880, 320}, 8, 3, 20},
};

constexpr Figure kCast[] = {
    {Regions::LOGIN_SMALLCHECK, {0, 0}, 7, 1},      {Regions::LOGIN_GRIL, {460, -135}, 10, 1},
    {Regions::LOGIN_DOG, {240, -115}, 8, 1.1},      {Regions::LOGIN_BLUEBIRD, {210, -375}, 8, 0.8},
    {Regions::LOGIN_YELLOWBIRD, {110, -345}, 8, 1}, {Regions::LOGIN_OLDCHECK, {60, -75}, 6, 1.1},
};

// The pivot is the middle of the lower edge, so `position` names the feet and a tilt turns the
// picture about them. Cartoon::reach() relies on this.
Ref<gpu::Image> standing(const Figure& figure) {
  auto picture = loginPicture(figure.region);
  picture->setPivot(std::floor(picture->localBounds().width / 2), picture->localBounds().height);
  picture->setRotationDegrees(figure.degrees);
  picture->setPosition(figure.position);
  return picture;
}

// Drawn with no alpha, yet still counted in its parent's bounds.
Ref<gpu::Quad> marker(Point position) {
  auto quad = make<gpu::Quad>(1, 1);
  quad->setAlpha(0);
  quad->setPosition(position);
  return quad;
}

}  // namespace

Ref<gpu::Image> loginPicture(std::string_view region, double scale) {
  const Ref<gpu::Texture> texture = FarmAssetsManager::getTexture(region);
  auto picture = make<gpu::Image>(texture);
  picture->setName(region);
  // Divides out the scale at which the atlas holds the region: a frame scale of 0.5 at `scale` 1
  // gives a picture scale of 2. Without a texture or a frame the divisor is 1.
  picture->setScale(scale / (texture && texture->frame ? texture->frame->frameScaleX : 1));
  return picture;
}

void LoginDecoration::removeSwings() {
  for (const auto& picture : children()) EffHelper::removeEff(picture);
}

void LoginDecoration::dispose() {
  // The effects go first, because removeSwings() finds the pictures through children().
  removeSwings();
  removeChildren(true);
  gpu::Sprite::dispose();
}

LoginBackGround::LoginBackGround() {
  const double width = StageInstance::width, height = StageInstance::height;
  // A bitmap of 64 by 64 is enough for a gradient, since the image is stretched to the stage.
  const auto gradient = Utils::drawGradient({0xDFFDFF, 0x66CCFF}, {0, 0, 64, 64});
  addChild(make<gpu::Image>(gpu::Texture::fromBitmapData(*gradient)))->setSize(width, height);

  auto cloud = addChild(loginPicture(Regions::LOGIN_CLOUD, Consts::GLINT_SCREEN_SCALE_V / 0.4));
  cloud->setPosition(width - cloud->width(), height - cloud->height());
  auto glow = addChild(loginPicture(Regions::LOGIN_BGGLOW, Consts::GLINT_SCREEN_SCALE_V / 0.5));
  glow->setX(width - glow->width());
}

GlowLightView::GlowLightView() {
  for (int i = 0; i < kRays; ++i) {
    auto ray = addChild(loginPicture(Regions::LOGIN_LIGHT));
    ray->setAlpha(0.6);
    ray->setRotationDegrees(i * 360.0 / kRays);
  }
}

CirecleGlowView::CirecleGlowView() {
  for (const CircleInfo& info : kCircles) {
    auto circle = addChild(loginPicture(Regions::LOGIN_POINTLIGHT, info.scale));
    circle->setPosition(info.pt);
    circle->setAlpha(info.alpha);
  }
}

// Pairs child and table entry by index, which holds only while the constructor adds the circles in
// table order and nothing else.
void CirecleGlowView::play() {
  int index = 0;
  for (const CircleInfo& info : kCircles) EffHelper::swapY(getChildAt(index++), info.moveDistance, info.moveTime);
}

// The two markers fix the bounds by which the screen centres it.
GroundCartoon::GroundCartoon() {
  for (const Figure& figure : kSky) addChild(standing(figure));
  DisplayObject& first = child(Regions::LOGIN_CLOUD_1);
  // Lowers the cloud by its own height: one 100 high moves from -60 to 40.
  first.setY(first.y() + first.height());

  const DisplayObject& last = child(Regions::LOGIN_CLOUD_2);
  // The markers push the pictures two places up the child list. play() looks them up by name, so
  // it doesn't notice.
  addChildAt(marker({}), 0);
  addChildAt(marker({last.x() + last.width() / 2, last.y()}), 1);
}

void GroundCartoon::play() {
  for (const Figure& figure : kSky)
    EffHelper::swapRation(getChildByName(figure.region), figure.amplitude, figure.seconds);
}

// The halves overlap by a texel, so that no seam shows.
FloorGround::FloorGround() {
  auto left = addChild(loginPicture(Regions::LOGIN_FLOOR));
  auto right = addChild(loginPicture(Regions::LOGIN_FLOOR));
  // A negative scale flips the picture to the left of its own x. With a left half 200 wide at
  // scale 2, the right one sits at 398 and covers 198 to 398, one scaled texel over the left.
  right->setScaleX(-left->scaleX());
  right->setX(2 * left->width() - left->scaleX());
}

Cartoon::Cartoon() {
  for (const Figure& figure : kCast) addChild(standing(figure));
}

double Cartoon::reach() const {
  double reach = 0;
  // The feet stand at the figure's y, so the top of its bounds is normally negative: a top at -300
  // with an amplitude of 10 reaches 310.
  for (const Figure& figure : kCast) reach = std::max(reach, figure.amplitude - child(figure.region).bounds().y);
  return reach;
}

void Cartoon::play() {
  for (const Figure& figure : kCast) EffHelper::swapY(getChildByName(figure.region), figure.amplitude, figure.seconds);
}

void Cartoon::stop() {
  // The cast is paused, where the other moving layers drop their effects; dispose() still removes
  // them.
  for (const auto& figure : children()) EffHelper::pauseEff(figure);
}

}  // namespace tillora
