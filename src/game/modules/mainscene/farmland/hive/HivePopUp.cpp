/*
 * Puts a window up through the application and takes it down again, either with a closing phase
 * during which view_ is still held, or at once.
 */
#include "game/modules/mainscene/farmland/hive/HivePopUp.h"

#include "game/app/Consts.h"
#include "game/mobile/StageInstance.h"
#include "game/utils/EffHelper.h"
#include "game/utils/Utils.h"

namespace tillora {

void HivePopUp::show(Ref<DisplayObject> view) {
  const ModalFactory sheet = view->tree() == Tree::Gpu ? Utils::createGltModal : Utils::createNatModal;
  show(std::move(view), Consts::GLINT_SCREEN_SCALE, sheet);
}

void HivePopUp::show(Ref<DisplayObject> view, double scale, const ModalFactory& sheet, Callback<> onShown) {
  view_ = std::move(view);
  view_->setScale(scale);
  StageInstance::app->popUpWin(view_, sheet, std::move(onShown));
}

void HivePopUp::close(Callback<> onClosed) {
  if (!isOpen()) return;
  // This makes isOpen() false, so a second close() returns early while the window still has its
  // parent.
  view_->setTouchable(false);
  StageInstance::app->removePopUpWin(view_, std::move(onClosed));
}

void HivePopUp::closeAtOnce() {
  // A window already closing fails isOpen() and is not removed twice, but its zoom is still
  // finished below.
  if (isOpen()) StageInstance::app->removePopUpWin(view_, {}, false);
  if (view_) EffHelper::finishZoom(std::exchange(view_, nullptr));
}

}  // namespace tillora
