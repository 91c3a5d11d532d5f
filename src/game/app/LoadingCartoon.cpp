/*
 * Puts a black quad of the stage's size on glintRoot during init, and showCartoon adds an animated
 * clip above it. Either of two application events runs destory, which takes both down together.
 */
#include "game/app/LoadingCartoon.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/common/GltBmdClip.h"
#include "game/modules/common/GltDarwUtil.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/gpu/Image.h"

namespace tillora {
namespace {

constexpr int kFramesPerSecond = 24;
constexpr double kMargin = 10;

}  // namespace

void LoadingCartoon::init() {
  gpu::Sprite::init();
  setName("loadingCartoon");
  app_.addEventListener(Consts::LOADING_COMPLETE, this, &LoadingCartoon::destory);
  app_.addEventListener(Consts::REMOVE_GRIL_LOADING, this, &LoadingCartoon::destory);
  addChild(make<gpu::Quad>(StageInstance::width, StageInstance::height, 0x000000));
  StageInstance::glintRoot->addChild(Ref(this));
}

void LoadingCartoon::showCartoon() {
  // One of the two events may have taken the cover down before this call comes.
  if (disposed()) return;
  const double scale = Consts::GLINT_SCREEN_SCALE;
  auto frames = GltDarwUtil::parseRC(art::clip("ReloginGrilClass"));
  auto cartoon = addChild(make<GltBmdClip>(std::move(frames), kFramesPerSecond, true, scale));
  cartoon->setPosition(StageInstance::width - cartoon->width() / 2 - kMargin * scale,
                       StageInstance::height - cartoon->height() / 2 - kMargin * scale);
  cartoon->play();
}

void LoadingCartoon::destory() {
  // The listeners go first, so that the other event cannot run destory again on an object already
  // taken down.
  app_.removeEventListeners(this);
  removeFromParent(true);
}

}  // namespace tillora
