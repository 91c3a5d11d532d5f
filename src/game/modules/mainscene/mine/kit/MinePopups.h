// Showing the mine's windows over the others.
#pragma once

#include "game/app/IFarmApplication.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Geometry.h"

namespace tillora {

class DisplayObject;

// Pops `panel` up over a modal sheet, the native one unless `modal` makes another, and takes it away when it raises
// "closePanel"; then `onClosed` runs. The removal depends on nothing but the panel, so it works when whoever opened it
// has gone meanwhile; the panel still hears its own leaving of the stage.
void showMinePopup(IFarmApplication& app, const Ref<DisplayObject>& panel, Callback<> onClosed = {},
                   const ModalFactory& modal = {});

// Puts `overlay` (a tip or a menu inside a window) at `at`, a point of its parent's space, and moves it only as far as
// it would otherwise leave the screen.
void placeOnScreen(DisplayObject& overlay, Point at);

}  // namespace tillora
