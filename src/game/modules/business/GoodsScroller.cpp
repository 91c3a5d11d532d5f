/*
 * Supplies the scroller's button skin and, in the same call, sets the scroll bar's top padding.
 */
#include "game/modules/business/GoodsScroller.h"

#include "game/modules/business/BusinessLayout.h"

namespace tillora {

Ref<DisplayObject> GoodsScroller::setBtnSkin() {
  scrollBarPadding_.top = business::scaled(10);
  return business::nineSlice("ScrollerBar", {0, 0, 48, 10});
}

}  // namespace tillora
