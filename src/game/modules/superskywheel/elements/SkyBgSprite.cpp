/*
 * Builds the sky by stretching a tiny gradient texture over the stage and sets a scaled floor
 * picture on the stage's bottom edge, then releases both once, on the first removal from the
 * stage. initSky must run before initFrontBg, or the sky, being the later child, covers the floor.
 */
#include "game/modules/superskywheel/elements/SkyBgSprite.h"

#include "game/app/Consts.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImage.h"
#include "game/gpu/SingleTexture.h"
#include "game/mobile/MobileSystemUtil.h"
#include "game/mobile/StageInstance.h"
#include "game/utils/Utils.h"
#include "runtime/display/Art.h"
#include "runtime/gpu/Image.h"
#include "runtime/gpu/Texture.h"
#include "runtime/graphics/BitmapData.h"

namespace tillora {
namespace {

constexpr uint32_t kSkyTop = 0x00FFFF;
constexpr uint32_t kSkyBottom = 0xCCFFFF;
constexpr double kSkySide = 4;
constexpr double kWideFloorScale = 2.2;
constexpr double kFloorScale = 2;

}  // namespace

void SkyBgSprite::init() {
  gpu::Sprite::init();
  addEventListener(Event::REMOVED_FROM_STAGE, this, &SkyBgSprite::onLeaving);
}

void SkyBgSprite::initSky() {
  const auto picture = Utils::drawGradient({kSkyBottom, kSkyTop}, {0, 0, kSkySide, kSkySide});
  sky_ = addChild(make<gpu::Image>(gpu::Texture::fromBitmapData(*picture)));
  sky_->setSize(StageInstance::width, StageInstance::height);
  sky_->setPosition(0, 0);
}

void SkyBgSprite::initFrontBg() {
  floor_ = GlintFactory::newDisplay(art::bitmapData("SkyGreenFloor"), "SkyGreenFloor");
  if (!floor_) return;
  floor_->setScale((MobileSystemUtil::isLargeScene() ? kWideFloorScale : kFloorScale) * Consts::GLINT_SCREEN_SCALE);
  // Worked out after the scaling, so that the size is the one shown: on a stage 800 wide, a floor
  // 1000 wide starts at -100 and overhangs both sides alike.
  floor_->setPosition((StageInstance::width - floor_->width()) / 2, StageInstance::height - floor_->height());
  addChild(floor_);
}

void SkyBgSprite::onLeaving() {
  if (std::exchange(cleaned_, true)) return;
  if (floor_) std::exchange(floor_, nullptr)->removeFromParent(true);
  if (sky_ && sky_->texture()) sky_->texture()->dispose();
}

}  // namespace tillora
