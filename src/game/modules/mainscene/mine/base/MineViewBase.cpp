/*
 * Gives native windows their scale, button handling and stage hooks. initBtn() remembers each
 * button weakly and routes its mouse events to the two touch handlers, which share _isBtnDown;
 * wiredButton() later searches the same list. Entering the stage leads to onInitToStage() and
 * leaving it to destory().
 */
#include "game/modules/mainscene/mine/base/MineViewBase.h"

#include <algorithm>

#include "game/app/Consts.h"
#include "game/mobile/MobileSystemUtil.h"
#include "runtime/display/InputEvents.h"

namespace tillora {
namespace {

constexpr double kLargeSceneScale = 0.9;
constexpr double kPressedScale = 0.9;

}  // namespace

MineViewBase::MineViewBase() {
  // A screen scale of 2 becomes 1.8 on a large scene.
  _scale = Consts::GLINT_SCREEN_SCALE * (MobileSystemUtil::isLargeScene() ? kLargeSceneScale : 1);
  setScale(_scale);
}

void MineViewBase::init() {
  Sprite::init();
  addEventListener(Event::ADDED_TO_STAGE, this, &MineViewBase::onAddedToStage);
  addEventListener(Event::REMOVED_FROM_STAGE, this, &MineViewBase::onRemovedFromStage);
}

void MineViewBase::closePanel() { dispatch(CLOSE_PANEL); }

void MineViewBase::initBtn(const Ref<DisplayObject>& button) {
  if (!button) return;
  // Entries of destroyed buttons are dropped first, then the button is added unless it is already
  // listed.
  std::erase_if(buttons_, [](const Weak<DisplayObject>& each) { return !each; });
  if (std::ranges::none_of(buttons_, [&](const Weak<DisplayObject>& each) { return each.get() == button.get(); })) {
    buttons_.emplace_back(button);
  }
  button->addEventListener(MouseEvent::MOUSE_DOWN, this, &MineViewBase::touchBeginHandler);
  button->addEventListener(MouseEvent::MOUSE_UP, this, &MineViewBase::touchEndHandler);
  button->addEventListener(MouseEvent::MOUSE_OUT, this, &MineViewBase::touchEndHandler);
}

void MineViewBase::touchBeginHandler(MouseEvent& press) {
  press.currentTarget().as<DisplayObject>()->setScale(kPressedScale);
  _isBtnDown = true;
}

void MineViewBase::touchEndHandler(MouseEvent& release) {
  if (!_isBtnDown) return;
  const Ref<DisplayObject> button = release.currentTarget().as<DisplayObject>();
  // The scale goes back to 1, not to an earlier value, so a wired button has to rest at scale 1.
  button->setScale(1);
  if (button->name() == "closeBtn") {
    closePanel();
  } else {
    const Ref<DisplayObject> touched = release.targetObject();
    onTouchEnd(touched ? touched : button);
  }
  _isBtnDown = false;
}

Ref<DisplayObject> MineViewBase::wiredButton(const Ref<DisplayObject>& touched) const {
  // Climbs from the touched object through its parents and stops at this window, so the innermost
  // wired button wins.
  for (DisplayObject* object = touched.get(); object && object != this; object = object->parent()) {
    if (std::ranges::any_of(buttons_, [&](const Weak<DisplayObject>& each) { return each.get() == object; })) {
      return Ref<DisplayObject>(object);
    }
  }
  return touched;
}

void MineViewBase::onAddedToStage() {
  // The listener goes after its first use, so a window put on the stage again is not initialised
  // twice.
  removeEventListener(Event::ADDED_TO_STAGE, this, &MineViewBase::onAddedToStage);
  onInitToStage();
}

void MineViewBase::onRemovedFromStage() {
  removeEventListener(Event::REMOVED_FROM_STAGE, this, &MineViewBase::onRemovedFromStage);
  destory();
}

}  // namespace tillora
