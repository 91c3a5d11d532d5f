/*
 * Ties a skin clip to the application's pop-ups and to its own handlers. A subclass hands the clip
 * to initPanel() before show(), which pops up whatever `view` holds. Clicks are told apart by the
 * target's name, and leaving the stage drops the listeners and the clip.
 */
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
  _scale = Consts::GLINT_SCREEN_SCALE * (MobileSystemUtil::isLargeScene() ? kLargeSceneScale : 1);
  view = std::move(panel);
  // Multiplies the clip's own scale, so a skin drawn at another scale keeps its proportions.
  view->setScale(view->scaleX() * _scale, view->scaleY() * _scale);
  view->addEventListener(Event::ADDED_TO_STAGE, this, &DreamyArenaViewBase::onAddedToStage);
  view->addEventListener(Event::REMOVED_FROM_STAGE, this, &DreamyArenaViewBase::onRemovedFromStage);
  view->addEventListener(MouseEvent::CLICK, this, &DreamyArenaViewBase::onClick);
}

void DreamyArenaViewBase::show() { _app.popUpWin(view, Utils::createNatModal); }

void DreamyArenaViewBase::closeView() { _app.removePopUpWin(view); }

void DreamyArenaViewBase::onClick(MouseEvent& click) {
  if (click.targetName() == "closeBtn") closeView();
}

void DreamyArenaViewBase::onNetFail(const Value& data) {
  // Cleared before the alert, so a subclass that checks the flag can ask again after a failure.
  isRequest = false;
  _app.showAlert(data["direction"].textOr("系统繁忙，请稍后重试！"));
}

// With `last` 5, page 0 becomes 1 and greys the left button, and page 9 becomes 5 and greys the
// right one. With a single page both are grey. The skin must be set.
void DreamyArenaViewBase::clampPage(int& page, int last) {
  const Ref<DisplayObject> left = &view->child("leftBtn");
  const Ref<DisplayObject> right = &view->child("rightBtn");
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
  // Makes onInitToStage() run once for a skin, even if it is added again.
  view->removeEventListener(Event::ADDED_TO_STAGE, this, &DreamyArenaViewBase::onAddedToStage);
  onInitToStage();
}

void DreamyArenaViewBase::onRemovedFromStage(Event& leaving) {
  leaving.currentTarget()->removeEventListeners(this);
  // Compared first, since `view` may already hold another skin by the time this one leaves.
  if (leaving.currentTarget() == view) view = nullptr;
}

}  // namespace tillora
