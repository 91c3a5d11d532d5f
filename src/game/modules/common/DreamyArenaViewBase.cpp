#include "game/modules/common/DreamyArenaViewBase.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/mobile/MobileSystemUtil.h"
#include "game/utils/StyleUtil.h"
#include "game/utils/Utils.h"
#include "runtime/display/MovieClip.h"

namespace tillora {
namespace {

constexpr double kLargeSceneScale = 0.9;

}  // namespace

void DreamyArenaViewBase::initPanel(Ref<MovieClip> panel) {
  scale_ = Consts::GLINT_SCREEN_SCALE * (MobileSystemUtil::isLargeScene() ? kLargeSceneScale : 1);
  view_ = std::move(panel);
  view_->setScale(view_->scaleX() * scale_, view_->scaleY() * scale_);
  view_->addEventListener(Event::ADDED_TO_STAGE, this, &DreamyArenaViewBase::onAddedToStage);
  view_->addEventListener(Event::REMOVED_FROM_STAGE, this, &DreamyArenaViewBase::onRemovedFromStage);
  view_->addEventListener(MouseEvent::CLICK, this, &DreamyArenaViewBase::onClick);
}

void DreamyArenaViewBase::show() { app_.popUpWin(view_, Utils::createNatModal); }

void DreamyArenaViewBase::closeView() { app_.removePopUpWin(view_); }

void DreamyArenaViewBase::onClick(MouseEvent& click) {
  if (click.targetName() == "closeBtn") closeView();
}

void DreamyArenaViewBase::onNetFail(const Value& data) {
  isRequest_ = false;
  app_.showAlert(data["direction"].textOr("系统繁忙，请稍后重试！"));
}

void DreamyArenaViewBase::clampPage(int& page, int last) {
  const Ref<DisplayObject> left = &view_->child("leftBtn");
  const Ref<DisplayObject> right = &view_->child("rightBtn");
  if (page <= 1) {
    page = 1;
    StyleUtil::disable(left);
  } else {
    StyleUtil::enabled(left);
  }
  if (page >= last) {
    page = last;
    StyleUtil::disable(right);
  } else {
    StyleUtil::enabled(right);
  }
}

void DreamyArenaViewBase::onAddedToStage() {
  view_->removeEventListener(Event::ADDED_TO_STAGE, this, &DreamyArenaViewBase::onAddedToStage);
  onInitToStage();
}

void DreamyArenaViewBase::onRemovedFromStage(Event& leaving) {
  leaving.currentTarget()->removeEventListeners(this);
  if (leaving.currentTarget() == view_) view_ = nullptr;
}

}  // namespace tillora
