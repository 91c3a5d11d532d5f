// The list of a business window: one row of cards, page by page. A subclass says what a card is.
#pragma once

#include "game/widgets/MobileScroller.h"

namespace tillora {

class GoodsScroller : public MobileScroller {
 public:
  // `area` is in the window's own space: inFrame(kList).
  GoodsScroller(Value data, const Rect& area)
      : MobileScroller(std::move(data), area.width, area.height, area.x, area.y) {}

 protected:
  Ref<DisplayObject> setBtnSkin() override;
};

}  // namespace tillora
