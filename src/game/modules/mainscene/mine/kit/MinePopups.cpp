/*
 * Opens a window that removes itself on its close event, and shifts overlays back onto the screen.
 */
#include "game/modules/mainscene/mine/kit/MinePopups.h"

#include "game/mobile/StageInstance.h"
#include "game/modules/mainscene/mine/base/MineViewBase.h"
#include "game/utils/Utils.h"
#include "runtime/display/DisplayObject.h"

namespace tillora {

void showMinePopup(IFarmApplication& app, const Ref<DisplayObject>& panel, Callback<> onClosed,
                   const ModalFactory& modal) {
  // Held as a plain pointer, so the application has to outlive the panel.
  IFarmApplication* const host = &app;
  panel->addEventListener(MineViewBase::CLOSE_PANEL, panel.get(), [host, onClosed](Event& closing) {
    // Taken from the event, since a listener holding a Ref to its own panel would form a cycle.
    const Ref<DisplayObject> shown = closing.currentTarget().as<DisplayObject>();
    // Removed first, so a second close event cannot run `onClosed` again.
    shown->removeEventListeners(MineViewBase::CLOSE_PANEL, shown.get());
    host->removePopUpWin(shown);
    notify(onClosed);
  });
  app.popUpWin(panel, modal ? modal : ModalFactory(Utils::createNatModal));
}

void placeOnScreen(DisplayObject& overlay, Point at) {
  overlay.setPosition(at);
  const DisplayObject* parent = overlay.parent();
  if (!parent) return;
  const Rect box = overlay.getBounds(nullptr);
  // Into the screen on the right and at the bottom, and then so that its top left shows in any case.
  const auto shift = [](double low, double high, double end) {
    // With an end of 800, a span of 750 to 850 moves by -50. One of 100 to 1000 would need -200,
    // but moves by -100 so that it starts at 0.
    const double back = high > end ? end - high : 0;
    return low + back < 0 ? -low : back;
  };
  const Point to{box.x + shift(box.x, box.right(), StageInstance::width),
                 box.y + shift(box.y, box.bottom(), StageInstance::height)};
  if (to.x == box.x && to.y == box.y) return;
  // The shift is measured on the screen; converting both corners turns it into the parent's units.
  const Point from = parent->globalToLocal({box.x, box.y});
  const Point moved = parent->globalToLocal(to);
  overlay.setPosition(at.x + moved.x - from.x, at.y + moved.y - from.y);
}

}  // namespace tillora
