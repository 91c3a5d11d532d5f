/*
 * Connects each of the mine's lists to its row class. A constructor packs the panel, scene,
 * application and model into one context and passes the data and box on to the scroller; the
 * factory method later unpacks what its row class takes. Lists whose rows need less leave the
 * other context fields empty, so a factory may only use what its own constructor filled in. The
 * fee log differs most: it needs no context and draws its own track and thumb.
 */
#include "game/modules/mainscene/mine/views/scrolls/MineScrolls.h"

#include "game/gpu/GlintFactory.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/views/scrolls/CourseRows.h"
#include "game/modules/mainscene/mine/views/scrolls/HandbookRows.h"
#include "game/modules/mainscene/mine/views/scrolls/MineRecordRows.h"
#include "game/modules/mainscene/mine/views/scrolls/ProgressNewPanelScrollItemRenderer.h"
#include "game/modules/mainscene/mine/views/scrolls/ProgressPanelScrollItemRenderer.h"
#include "game/modules/mainscene/mine/views/scrolls/RemoteMinesRows.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/gpu/Image.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

// The context is set after the scroller base is constructed, so rows can be made only once
// construction is over.
MineScroll::MineScroll(MineRowContext context, Value data, double listWidth, double listHeight, double listX,
                       double listY)
    : MobileScroller(std::move(data), listWidth, listHeight, listX, listY, false), context_(std::move(context)) {}

// An empty thumb: the list shows no scroll position.
Ref<DisplayObject> MineScroll::setBtnSkin() { return make<gpu::Sprite>(); }

// The braces fill MineRowContext by position: panel, scene, application, model. A change to the
// order of its fields affects every constructor here that passes values this way. The panel and
// scene become weak references, so the list does not keep its owner alive.
ProgressPanelScroll::ProgressPanelScroll(const Ref<DisplayObject>& parentPanel, const Ref<MineView>& mineView,
                                         IFarmApplication& app, const Ref<MineModel>& mineModel, Value data,
                                         double listWidth, double listHeight, double listX, double listY)
    : MineScroll({parentPanel, mineView, &app, mineModel}, std::move(data), listWidth, listHeight, listX, listY) {}

// Dereferencing the application pointer is allowed because the constructor took it as a reference
// and stored its address. The same holds for the other factories that do so.
Ref<ui::ItemRenderer> ProgressPanelScroll::listItemRendererFactory() {
  return make<ProgressPanelScrollItemRenderer>(context_.panel, context_.mineView, *context_.app, context_.mineModel);
}

ProgressNewPanelScroll::ProgressNewPanelScroll(const Ref<DisplayObject>& parentPanel, const Ref<MineView>& mineView,
                                               IFarmApplication& app, const Ref<MineModel>& mineModel, Value data,
                                               double listWidth, double listHeight, double listX, double listY)
    : MineScroll({parentPanel, mineView, &app, mineModel}, std::move(data), listWidth, listHeight, listX, listY) {}

// The context matches that of ProgressPanelScroll; only the row class differs, because the entries
// describe expeditions.
Ref<ui::ItemRenderer> ProgressNewPanelScroll::listItemRendererFactory() {
  return make<ProgressNewPanelScrollItemRenderer>(context_.panel, context_.mineView, *context_.app, context_.mineModel);
}

RemoteMinesPanelScroll::RemoteMinesPanelScroll(const Ref<DisplayObject>& parentPanel, const Ref<MineView>& mineView,
                                               IFarmApplication& app, const Ref<MineModel>& mineModel, Value data,
                                               double listWidth, double listHeight, double listX, double listY)
    : MineScroll({parentPanel, mineView, &app, mineModel}, std::move(data), listWidth, listHeight, listX, listY) {}

// Rows receive the weak panel and scene as they are, so each row has to allow for either being
// gone.
Ref<ui::ItemRenderer> RemoteMinesPanelScroll::listItemRendererFactory() {
  return make<RemoteMinesPanelScrollItemRenderer>(context_.panel, context_.mineView, *context_.app, context_.mineModel);
}

RemoteMinesFragmentScroll::RemoteMinesFragmentScroll(const Ref<DisplayObject>& parentPanel,
                                                     const Ref<MineView>& mineView, IFarmApplication& app,
                                                     const Ref<MineModel>& mineModel, Value data, double listWidth,
                                                     double listHeight, double listX, double listY)
    : MineScroll({parentPanel, mineView, &app, mineModel}, std::move(data), listWidth, listHeight, listX, listY) {}

Ref<ui::ItemRenderer> RemoteMinesFragmentScroll::listItemRendererFactory() {
  return make<RemoteMinesFragmentScrollItemRenderer>(context_.panel, context_.mineView, *context_.app,
                                                     context_.mineModel);
}

// The panel slot is null because these rows take no panel, and the factory below leaves it out. A
// row that needed its panel would require a new constructor parameter.
LeaderboardScroll::LeaderboardScroll(const Ref<MineView>& mineView, IFarmApplication& app,
                                     const Ref<MineModel>& mineModel, Value data, double listWidth, double listHeight,
                                     double listX, double listY)
    : MineScroll({nullptr, mineView, &app, mineModel}, std::move(data), listWidth, listHeight, listX, listY) {}

Ref<ui::ItemRenderer> LeaderboardScroll::listItemRendererFactory() {
  return make<LeaderboardScrollItemRenderer>(context_.mineView, *context_.app, context_.mineModel);
}

// The context stays empty, so its application pointer is null and must not be dereferenced in this
// class. The box is kept for init() to place the track. Its order is x, y, width, height, unlike
// the constructor's parameters, which give the size first.
WoodenBoxScroll::WoodenBoxScroll(Value data, double listWidth, double listHeight, double listX, double listY)
    : MineScroll({}, std::move(data), listWidth, listHeight, listX, listY), box_(listX, listY, listWidth, listHeight) {}

void WoodenBoxScroll::init() {
  MineScroll::init();
  auto track = GlintFactory::newScale9Image(
      FarmAssetsManager::getBatchTexture("mine.mineView.scrollLine", TextureScale::ScreenVertical));
  // A missing track texture leaves a working list without the line.
  if (!track) return;
  track->setName("scrollLine");
  track->setHeight(box_.height);
  // The track starts 1 unit inside the right edge: with x = 10 and a width of 200 it stands at
  // 209. It is as tall as the list box.
  track->setPosition(box_.x + box_.width - 1, box_.y);
  addChild(track);
}

Ref<ui::ItemRenderer> WoodenBoxScroll::listItemRendererFactory() { return make<WoodenBoxScrollItemRenderer>(); }

// Falls back to the empty thumb of the base class when the image cannot be made, so the scroller
// still gets an object.
Ref<DisplayObject> WoodenBoxScroll::setBtnSkin() {
  if (auto thumb = GlintFactory::newImage(FarmAssetsManager::getBatchTexture("mine.mineView.scrollBtn"))) return thumb;
  return MineScroll::setBtnSkin();
}

// The scene slot is null here, and the factory accordingly passes only the panel, application and
// model.
WarehousePanelScroll::WarehousePanelScroll(const Ref<DisplayObject>& panel, IFarmApplication& app,
                                           const Ref<MineModel>& mineModel, Value data, double listWidth,
                                           double listHeight, double listX, double listY)
    : MineScroll({panel, nullptr, &app, mineModel}, std::move(data), listWidth, listHeight, listX, listY) {}

Ref<ui::ItemRenderer> WarehousePanelScroll::listItemRendererFactory() {
  return make<WarehousePanelScrollItemRenderer>(context_.panel, *context_.app, context_.mineModel);
}

// Filled like the warehouse list, without a scene; a handbook row that needed the scene would find
// an empty reference.
HandbookPanelScroll::HandbookPanelScroll(const Ref<DisplayObject>& panel, IFarmApplication& app,
                                         const Ref<MineModel>& mineModel, Value data, double listWidth,
                                         double listHeight, double listX, double listY)
    : MineScroll({panel, nullptr, &app, mineModel}, std::move(data), listWidth, listHeight, listX, listY) {}

Ref<ui::ItemRenderer> HandbookPanelScroll::listItemRendererFactory() {
  return make<HandbookPanelScrollItemRenderer>(context_.panel, *context_.app, context_.mineModel);
}

// The one list that sets the fifth context field. The miner's id belongs to the whole grid, not to
// an entry, so it travels in the context and reaches every row alike. The other lists leave it at
// 0.
CoursePanelScroll::CoursePanelScroll(const Ref<MineView>& mineView, int minerID, IFarmApplication& app,
                                     const Ref<MineModel>& mineModel, Value data, double listWidth, double listHeight,
                                     double listX, double listY)
    : MineScroll({nullptr, mineView, &app, mineModel, minerID}, std::move(data), listWidth, listHeight, listX, listY) {}

Ref<ui::ItemRenderer> CoursePanelScroll::listItemRendererFactory() {
  return make<CoursePanelScrollItemRenderer>(context_.mineView, context_.minerID, *context_.app, context_.mineModel);
}

// Only the application is set. Panel, scene and model are empty, so these rows have to work from
// their entry and the application alone.
CourseGuideScroll::CourseGuideScroll(IFarmApplication& app, Value data, double listWidth, double listHeight,
                                     double listX, double listY)
    : MineScroll({nullptr, nullptr, &app, nullptr}, std::move(data), listWidth, listHeight, listX, listY) {}

Ref<ui::ItemRenderer> CourseGuideScroll::listItemRendererFactory() {
  return make<CourseGuideScrollItemRenderer>(*context_.app);
}

}  // namespace tillora
