// The friend bar's row of cards, which turns page by page; its scroll bar runs across the cards' feet. Its lengths
// are design units.
#pragma once

#include "game/widgets/MobileScroller.h"

namespace tillora {

class FriendListScroller final : public MobileScroller {
 public:
  using MobileScroller::MobileScroller;

 private:
  Ref<ui::ItemRenderer> listItemRendererFactory() override;
  Ref<DisplayObject> setBtnSkin() override;
};

}  // namespace tillora
