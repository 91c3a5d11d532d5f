#include "game/modules/mainscene/mine/kit/MinePopups.h"

#include "game/modules/mainscene/mine/base/MineViewBase.h"
#include "game/utils/Utils.h"
#include "runtime/display/DisplayObject.h"

namespace tillora {

void showMinePopup(IFarmApplication& app, const Ref<DisplayObject>& panel, Callback<> onClosed,
                   const ModalFactory& modal) {
  IFarmApplication* const host = &app;
  panel->addEventListener(MineViewBase::CLOSE_PANEL, panel.get(), [host, onClosed](Event& closing) {
    const Ref<DisplayObject> shown = closing.currentTarget().as<DisplayObject>();
    shown->removeEventListeners(MineViewBase::CLOSE_PANEL, shown.get());
    host->removePopUpWin(shown);
    notify(onClosed);
  });
  app.popUpWin(panel, modal ? modal : ModalFactory(Utils::createNatModal));
}

}  // namespace tillora
