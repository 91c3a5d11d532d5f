/*
 * Shows and hides activity views in one container and looks after their tweens, dimming, touch
 * blocking and icons. A dimmed view has two parts, a sheet drawn inside the clip and a transparent
 * quad over the GPU scene, kept under the view's name. Hiding may wait for a float to end before
 * it takes the clip out and gives the GPU scene its touches back.
 */
#include "game/modules/configurableActivity/ConfigurableActivityRenderer.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/common/GltBmdClip.h"
#include "game/modules/common/GltDarwUtil.h"
#include "game/modules/configurableActivity/ConfigurableActivitySettings.h"
#include "game/modules/configurableActivity/consts/ConfigurableActivityTypes.h"
#include "game/modules/configurableActivity/entities/ConfigurableActivityView.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

constexpr char kSheetName[] = "dimmingSheet";
constexpr double kDimAlpha = 0.4;
constexpr double kFloatDistance = 50;
constexpr double kFloatInSeconds = 0.5;
constexpr double kFloatOutSeconds = 0.75;

}  // namespace

void ConfigurableActivityRenderer::showView(ConfigurableActivityView& record) {
  const Ref<MovieClip> clip = record.view;
  if (!clip) return;
  // The clip may still be floating away from an earlier hide, and the end of that tween would
  // remove it again.
  killTweensOf(clip);
  clip->setAlpha(record.restingAlpha);
  clip->setName(record.viewName);
  clip->setPosition(record.x, record.y);
  lastShown_ = clip;

  if (record.needMask) {
    dimBehind(record);
  } else if (std::exchange(record.masked, false)) {
    clip->removeChild(clip->getChildByName(kSheetName));
  }
  record.play ? clip->gotoAndPlay(record.initFrame) : clip->gotoAndStop(record.initFrame);
  // Comes after the frame jump, since the settings address children, and which children exist
  // depends on the frame.
  settings_->apply(clip, record.paramsSet);
  clip->setScale(record.vScale ? Consts::GLINT_SCREEN_SCALE_V : Consts::GLINT_SCREEN_SCALE);

  // Read after the settings and before the tween, which starts from 0. If the settings give 0.8
  // and a later hide is cut off at 0.3, the next show begins from 0.8 again.
  record.restingAlpha = clip->alpha();
  if (record.tweenType == ConfigurableActivityShowTweenType::FLOAT) {
    tween(clip, kFloatInSeconds).y(clip->y() + kFloatDistance).alpha(0).from();
  }
  container_->addChild(clip);
}

void ConfigurableActivityRenderer::dimBehind(ConfigurableActivityView& record) {
  Ref<DisplayObject>& blocker = blockers_[record.viewName];
  if (!blocker) {
    blocker = StageInstance::glintRoot->addChild(make<gpu::Quad>(StageInstance::width, StageInstance::height));
    blocker->setAlpha(0);
    blocker->setVisible(container_->visible());
  }
  // `masked` tells whether the clip already has its sheet, so a repeated show adds no second one.
  // Index 0 puts it behind the view's art.
  if (!std::exchange(record.masked, true)) record.view->addChildAt(make<Sprite>(), 0)->setName(kSheetName);

  // Divided by the scale that showView gives a vScale view afterwards: for a stage 960 wide and a
  // scale of 1.5, 640 units are drawn from -320 to 320 and fill 960 again.
  const double width = StageInstance::width / Consts::GLINT_SCREEN_SCALE_V;
  const double height = StageInstance::height / Consts::GLINT_SCREEN_SCALE_V;
  Graphics& sheet = record.view->child<Sprite>(kSheetName).graphics();
  // The sheet is used again, and a second translucent rectangle on top of the first would make it
  // darker.
  sheet.clear();
  sheet.beginFill(0x000000, kDimAlpha).drawRect(-width / 2, -height / 2, width, height).endFill();
  // A view that arrives while the layer is hidden, such as an answer that comes after a window has opened, dims the
  // scene only once the layer shows.
  if (container_->visible()) stage().gpuStage().setTouchable(false);
}

void ConfigurableActivityRenderer::hideView(const ConfigurableActivityView& record, std::string_view tweenType) {
  lastShown_ = nullptr;
  removeBlocker(record.viewName);
  const Ref<MovieClip> clip = record.view;
  if (!clip) return;

  settings_->stopCountdowns();
  if (tweenType != ConfigurableActivityHideTweenType::FLOAT) return removeView(clip);
  killTweensOf(clip);
  tween(clip, kFloatOutSeconds).y(clip->y() - kFloatDistance).alpha(0).onComplete(strong(this, [this, clip] {
    removeView(clip);
  }));
}

void ConfigurableActivityRenderer::removeBlocker(const std::string& name) {
  if (const auto blocker = blockers_.extract(name)) blocker.mapped()->removeFromParent(true);
}

void ConfigurableActivityRenderer::removeView(const Ref<DisplayObject>& clip) {
  killTweensOf(clip);
  if (!container_->contains(clip)) return;
  container_->removeChild(clip);
  stage().gpuStage().setTouchable(true);
}

void ConfigurableActivityRenderer::showIcon(ConfigurableActivityView& record) {
  if (!record.view) return;
  record.view->setPosition(record.x, record.y);
  const auto icon = make<GltBmdClip>(GltDarwUtil::parseRC(record.view), toInt(record.fps), /*centered=*/false);
  icon->setName(record.viewName);
  if (icon->totalFrames > 1) icon->play();

  // Takes away an older icon of the same name, which could no longer be found for removal once its
  // entry is overwritten.
  hideIcon(record.viewName);
  icons_[record.viewName] = icon;
  app_.addIconToLeftManuBar(icon, weak(&record, [&record] { record.clickView(record.viewName); }));
}

void ConfigurableActivityRenderer::hideIcon(const std::string& name) {
  const auto icon = icons_.extract(name);
  if (!icon) return;
  app_.removeIconFromLeftMenuBar(icon.mapped());
  icon.mapped()->dispose();
}

void ConfigurableActivityRenderer::setLayerVisible(bool visible) {
  // Without a blocker the touch state of the GPU scene is left as it is.
  if (blockers_.empty()) return;
  for (const auto& [name, blocker] : blockers_) blocker->setVisible(visible);
  stage().gpuStage().setTouchable(!visible);
}

void ConfigurableActivityRenderer::clear() {
  lastShown_ = nullptr;
  settings_->stopCountdowns();
  for (const auto& clip : container_->children()) removeView(clip);
  while (!blockers_.empty()) removeBlocker(blockers_.begin()->first);
  while (!icons_.empty()) hideIcon(icons_.begin()->first);
}

}  // namespace tillora
