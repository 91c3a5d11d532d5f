/*
 * Chooses a soil's picture from three stored values and limits taps to its diamond. Each setter
 * stores its value and calls draw(), which makes the name, looks up the texture and creates the
 * image or changes its texture. The picture's place and the tap test both use the box before the
 * soil's own scale.
 */
#include "game/modules/mainscene/farmland/SoilRender.h"

#include <fmt/core.h>

#include "game/app/Consts.h"
#include "game/configs/LandTypeEnum.h"
#include "game/gpu/GlintFactory.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/services/texture/TextureConsts.h"

namespace tillora {
namespace {

constexpr Point kBox(185, 100);
constexpr double kScale = 0.75;
// A little over 1, so that no tap falls into the furrow between two plots.
constexpr double kTapReach = 1.05;

// Kinds that are not listed get no suffix and so share the plain picture set.
std::string_view kindSuffix(int landType) {
  switch (landType) {
    case LandTypeEnum::RED: return ".red";
    case LandTypeEnum::BLACK: return ".black";
    case LandTypeEnum::GOLDEN: return ".gold";
    case LandTypeEnum::PURPLE: return ".purple";
    case LandTypeEnum::BLUE: return ".blue";
    case LandTypeEnum::NEWBLACK: return ".newblack";
    default: return "";
  }
}

}  // namespace

double SoilRender::soilTextureW() { return kBox.x * Consts::GLINT_SCREEN_SCALE; }

double SoilRender::soilTextureH() { return kBox.y * Consts::GLINT_SCREEN_SCALE; }

std::string SoilRender::pictureName(int landType, bool dry, bool fertilized) {
  if (landType == LandTypeEnum::WASTE) return TextureConsts::COM_NIMBRA_UI_WASTELAND;
  // Red land that is dry and fertilised takes ".red", "G" and "2"; wasteland has left above, as
  // its one picture ignores both flags.
  return fmt::format("com.nimbra.ui{}.Farmland{}{}", kindSuffix(landType), dry ? "G" : "S", fertilized ? "2" : "");
}

void SoilRender::init() {
  EffectiveClickRender::init();
  setScale(kScale);
  draw();
}

void SoilRender::setSoil(int landType) {
  landType_ = landType;
  draw();
}

void SoilRender::setSoilDry(bool dry) {
  dry_ = dry;
  draw();
}

void SoilRender::setSoilFertilized(bool fertilized) {
  fertilized_ = fertilized;
  draw();
}

void SoilRender::draw() {
  const auto texture = FarmAssetsManager::getBatchTexture(pictureName(landType_, dry_, fertilized_));
  // Without a texture the earlier picture stays, or none is made yet; the next setter tries again.
  if (!texture->texture()) return;
  if (picture_) {
    picture_->setTexture(texture->texture());
    // An image keeps its old size when its texture changes, so it is fitted to the new one here.
    picture_->readjustSize();
    picture_->setName(texture->name());
  } else {
    // Index 0 keeps the soil beneath any other child.
    picture_ = addChildAt(GlintFactory::newImage(texture), 0);
    picture_->setPosition((soilTextureW() - picture_->width()) / 2, (soilTextureH() - picture_->height()) / 2);
  }
}

DisplayObject* SoilRender::hitTest(Point point) {
  // Sums the distances from the centre, in half widths and half heights. With a screen scale of 1
  // the centre gives 0, the right tip (185, 50) gives 1 and counts, and the corner (0, 0) gives 2
  // and is left to the neighbour.
  const double reach = std::abs(2 * point.x / soilTextureW() - 1) + std::abs(2 * point.y / soilTextureH() - 1);
  return reach <= kTapReach ? EffectiveClickRender::hitTest(point) : nullptr;
}

}  // namespace tillora
