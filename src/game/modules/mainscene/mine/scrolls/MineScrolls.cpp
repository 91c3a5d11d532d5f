/*
 * Makes the rows of the mine's lists and gives one of the lists a visible scroll bar. A list keeps
 * its context objects in a tuple, and whenever the scroller asks for a row the factory unpacks
 * that tuple into the row's constructor. The base class supplies an empty thumb, which the fee log
 * overrides with a picture and completes with a track in init().
 */
#include "game/modules/mainscene/mine/scrolls/MineScrolls.h"

#include "game/gpu/GlintFactory.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/scrolls/CourseRows.h"
#include "game/modules/mainscene/mine/scrolls/HandbookRows.h"
#include "game/modules/mainscene/mine/scrolls/MineRecordRows.h"
#include "game/modules/mainscene/mine/scrolls/ProgressNewPanelScrollItemRenderer.h"
#include "game/modules/mainscene/mine/scrolls/ProgressPanelScrollItemRenderer.h"
#include "game/modules/mainscene/mine/scrolls/RemoteMinesRows.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/gpu/Image.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

MineScroll::MineScroll(Value data, double listWidth, double listHeight, double listX, double listY)
    : MobileScroller(std::move(data), listWidth, listHeight, listX, listY, false) {}

// An empty thumb: the list shows no scroll position.
Ref<DisplayObject> MineScroll::setBtnSkin() { return make<gpu::Sprite>(); }

template <class Row, class... Context>
Ref<ui::ItemRenderer> MineRowScroll<Row, Context...>::listItemRendererFactory() {
  // The tuple is unpacked as lvalues, so no handle is moved out and the same context serves the
  // next row as well. The order of the context types must match the order of the row's constructor
  // parameters.
  return std::apply([](auto&... context) { return make<Row>(context...); }, context_);
}

// The factory's body is visible in this file alone, and the header declares these instances
// extern. A new row class therefore needs its extern line there, its include above and its
// instance here, or the program does not link.
template class MineRowScroll<ProgressPanelScrollItemRenderer, Weak<DisplayObject>, Weak<MineView>, IFarmApplication&,
                             Ref<MineModel>>;
template class MineRowScroll<ProgressNewPanelScrollItemRenderer, Weak<DisplayObject>, Weak<MineView>, IFarmApplication&,
                             Ref<MineModel>>;
template class MineRowScroll<RemoteMinesPanelScrollItemRenderer, Weak<DisplayObject>, Weak<MineView>, IFarmApplication&,
                             Ref<MineModel>>;
template class MineRowScroll<RemoteMinesFragmentScrollItemRenderer, Weak<DisplayObject>, Weak<MineView>,
                             IFarmApplication&, Ref<MineModel>>;
template class MineRowScroll<LeaderboardScrollItemRenderer, Weak<MineView>, IFarmApplication&, Ref<MineModel>>;
template class MineRowScroll<WoodenBoxScrollItemRenderer>;
template class MineRowScroll<WarehousePanelScrollItemRenderer, Weak<DisplayObject>, IFarmApplication&, Ref<MineModel>>;
template class MineRowScroll<HandbookPanelScrollItemRenderer, Weak<DisplayObject>, IFarmApplication&, Ref<MineModel>>;
template class MineRowScroll<CoursePanelScrollItemRenderer, Weak<MineView>, int, IFarmApplication&, Ref<MineModel>>;
template class MineRowScroll<CourseGuideScrollItemRenderer, IFarmApplication&>;

// The box is kept because init() needs it again to place the track.
WoodenBoxScroll::WoodenBoxScroll(Value data, double listWidth, double listHeight, double listX, double listY)
    : MineRowScroll(std::move(data), listWidth, listHeight, listX, listY), box_(listX, listY, listWidth, listHeight) {}

void WoodenBoxScroll::init() {
  MineRowScroll::init();
  auto track = GlintFactory::newScale9Image(
      FarmAssetsManager::getBatchTexture("mine.mineView.scrollLine", TextureScale::ScreenVertical));
  // Without the track texture the list still works, just with no line along its edge.
  if (!track) return;
  track->setName("scrollLine");
  track->setHeight(box_.height);
  // The track starts one unit inside the right edge: a list at x 20 with a width of 300 puts it at
  // 319.
  track->setPosition(box_.x + box_.width - 1, box_.y);
  addChild(track);
}

// At design size: the list's scale, which the panel sets to the screen's, widens it.
Ref<DisplayObject> WoodenBoxScroll::setBtnSkin() {
  if (auto thumb =
          GlintFactory::newImage(FarmAssetsManager::getBatchTexture("mine.mineView.scrollBtn", TextureScale::One)))
    return thumb;
  // When the thumb picture is missing, the empty sprite of the base class stands in, so the
  // scroller still receives an object.
  return MineRowScroll::setBtnSkin();
}

}  // namespace tillora
