// The friend bar's row of cards, which turns page by page. Its lengths are design units.
#pragma once

#include "game/widgets/MobileScroller.h"

namespace tillora {

class FriendListScroller final : public MobileScroller {
 public:
  // The room that the scroll bar takes under the cards, with its margin.
  static constexpr double kThumbHeight = 8;
  static constexpr double kBarMargin = 16;

  using MobileScroller::MobileScroller;

 private:
  Ref<ui::ItemRenderer> listItemRendererFactory() override;
  Ref<DisplayObject> setBtnSkin() override;
};

}  // namespace tillora
