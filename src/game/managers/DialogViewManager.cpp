#include "game/managers/DialogViewManager.h"

#include "game/mobile/StageInstance.h"
#include "game/utils/EffHelper.h"
#include "runtime/display/Stage.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

DialogViewManager::DialogViewManager(IApplication& app)
    : nativeLayer_(&app.appStage()->child<Container>("dialogLayer")),
      gpuLayer_(&StageInstance::glintRoot->child<Container>("dialogLayer")) {}

void DialogViewManager::popUpWin(const Ref<DisplayObject>& view, const ModalFactory& modalFactory,
                                 Callback<> onEffComplete, Callback<> modalClickCallback, bool playSound,
                                 double offsetX, double offsetY) {
  if (!view) return;
  place(view, modalFactory, std::move(modalClickCallback));
  EffHelper::DisplayZoomIn(view, std::move(onEffComplete), -1, -1, playSound, offsetX, offsetY);
}

void DialogViewManager::popUpWinAt(const Ref<DisplayObject>& view, const ModalFactory& modalFactory,
                                   Callback<> modalClickCallback, double x, double y) {
  if (!view) return;
  place(view, modalFactory, std::move(modalClickCallback));
  view->setPosition(x, y);
}

// A window on its way out keeps the taps that land on it, but its buttons take no more, so that nothing opens from it
// while it shrinks; it is given back as it was for another showing.
void DialogViewManager::removePopUpWin(const Ref<DisplayObject>& view, Callback<> onEffComplete, bool playSound) {
  if (!view) return;
  EffHelper::finishZoom(view);
  const Ref<Container> window = view.as<Container>();
  const bool buttons = window && window->mouseChildren();
  if (window) window->setMouseChildren(false);
  auto onShrunk = [this, view, onEffComplete, window, buttons] {
    takeAway(view);
    if (window) window->setMouseChildren(buttons);
    notify(onEffComplete);
  };
  EffHelper::DisplayZoomOut(view, strong(this, onShrunk), playSound);
}

// The sheets lock the GPU root, not the GPU stage, whose flag the loading indicators and other locks set and clear:
// giving the scene back here must not let it take taps while a locked indicator waits for its answer.
void DialogViewManager::setSceneLocked(bool locked) {
  if (StageInstance::glintRoot) StageInstance::glintRoot->setTouchable(!locked);
}

void DialogViewManager::clearModalCnt() {
  nativeModalCount_ = 0;
  setSceneLocked(false);
}

void DialogViewManager::place(const Ref<DisplayObject>& view, const ModalFactory& modalFactory,
                              Callback<> modalClickCallback) {
  // A removal that is still under way would take the view away again.
  EffHelper::finishZoom(view);
  forgetDisposed();

  const bool native = view->tree() == Tree::Native;
  const Ref<Container>& layer = native ? nativeLayer_ : gpuLayer_;
  Ref<DisplayObject>& sheet = sheets_[view];
  if (modalFactory && !sheet) {
    sheet = layer->addChild(modalFactory());
    guard(*sheet, view->tree(), std::move(modalClickCallback));
    if (native) {
      ++nativeModalCount_;
      setSceneLocked(true);
    }
  }
  layer->addChild(view);
}

// A view that was disposed without this manager, as when its whole layer is cleared, is let go with its sheet.
void DialogViewManager::forgetDisposed() {
  std::erase_if(sheets_, [this](const auto& shown) {
    const auto& [view, sheet] = shown;
    if (!view->disposed()) return false;
    if (sheet) {
      sheet->removeFromParent(true);
      if (view->tree() == Tree::Native && --nativeModalCount_ <= 0) clearModalCnt();
    }
    return true;
  });
}

void DialogViewManager::guard(DisplayObject& sheet, Tree tree, Callback<> onPress) {
  auto swallow = [onPress = std::move(onPress)](Event& press) {
    press.stopPropagation();
    notify(onPress);
  };
  if (tree == Tree::Native) return sheet.addEventListener(MouseEvent::MOUSE_DOWN, this, swallow);
  sheet.addEventListener(TouchEvent::TOUCH, this, [swallow](TouchEvent& touch) {
    if (touch.began()) swallow(touch);
  });
}

void DialogViewManager::takeAway(const Ref<DisplayObject>& view) {
  auto shown = sheets_.extract(view);
  if (!shown) return;
  const bool native = view->tree() == Tree::Native;
  view->removeFromParent(!native);

  const Ref<DisplayObject>& sheet = shown.mapped();
  if (!sheet) return;
  sheet->removeFromParent(true);
  if (native && --nativeModalCount_ <= 0) clearModalCnt();
}

}  // namespace tillora
