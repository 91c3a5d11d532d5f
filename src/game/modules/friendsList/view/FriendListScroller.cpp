/*
 * Supplies what sets the friend bar apart from other scrollers: its cards, the look of its scroll
 * thumb and the space around the bar.
 */
#include "game/modules/friendsList/view/FriendListScroller.h"

#include "game/modules/common/Widgets.h"
#include "game/modules/friendsList/view/FriendListRender.h"
#include "game/services/texture/TextureConsts.h"

namespace tillora {
namespace {

constexpr double kShortestThumb = 48;
constexpr double kThumbHeight = 8;
constexpr double kBarInset = 48;
constexpr double kBarMargin = 16;  // Between the bar and the list's foot.

}  // namespace

// Dereferences app, so app must be set before the list is created.
Ref<ui::ItemRenderer> FriendListScroller::listItemRendererFactory() { return make<FriendListRender>(*app); }

Ref<DisplayObject> FriendListScroller::setBtnSkin() {
  // The padding is set along with the skin: the bar keeps 48 units from either side and 16 from
  // the foot.
  scrollBarPadding_ = {.right = kBarInset, .bottom = kBarMargin, .left = kBarInset};
  return widgets::nineSlice(TextureConsts::SCROLLERBAR, kShortestThumb, kThumbHeight, TextureScale::One);
}

}  // namespace tillora
