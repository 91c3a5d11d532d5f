/*
 * Fetches one background texture and builds a picture from it for each container that asks.
 * initiatize has to come first, since createView uses the texture it fetched.
 */
#include "game/modules/mainscene/BackgroundController.h"

#include "game/app/Consts.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/gpu/Image.h"

namespace tillora {
namespace {

// The picture's pixels to the design unit.
double sizeFactor(std::string_view textureLevel) { return textureLevel == "LQ" ? 0.5 : textureLevel == "MQ" ? 0.8 : 1; }

}  // namespace

BackgroundController::BackgroundController() : view_(make<gpu::Sprite>()) { view_->setName("backgroundLayer"); }

void BackgroundController::initiatize() {
  texture_ = FarmAssetsManager::getTexture("mainscene_bg");
  createView(*view_);
}

void BackgroundController::createView(Container& container) const {
  auto picture = container.addChild(make<gpu::Image>(texture_));
  picture->setName(PICTURE_NAME);
  picture->setBlendMode(BlendMode::None);
  // Smaller textures are enlarged to cover the same area: an "LQ" picture gets twice the scale of
  // a full one, an "MQ" picture 1 / 0.8 = 1.25 times.
  picture->setScale(Consts::GLINT_SCREEN_SCALE / sizeFactor(Consts::TEXTURE_LEVEL));
  container.dispatch(VIEW_UPDATED);
}

void BackgroundController::destory() {
  view_->removeChildren(true);
  view_->removeFromParent(true);
}

}  // namespace tillora
