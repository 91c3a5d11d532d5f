#include "game/modules/mainscene/mine/views/scrolls/MineScrolls.h"

#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/views/scrolls/ProgressNewPanelScrollItemRenderer.h"
#include "game/modules/mainscene/mine/views/scrolls/ProgressPanelScrollItemRenderer.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

MineScroll::MineScroll(MineRowContext context, Value data, double listWidth, double listHeight, double listX,
                       double listY)
    : MobileScroller(std::move(data), listWidth, listHeight, listX, listY, false), context_(std::move(context)) {}

// An empty thumb: the list shows no scroll position.
Ref<DisplayObject> MineScroll::setBtnSkin() { return make<gpu::Sprite>(); }

ProgressPanelScroll::ProgressPanelScroll(const Ref<DisplayObject>& parentPanel, const Ref<MineView>& mineView,
                                         IFarmApplication& app, const Ref<MineModel>& mineModel, Value data,
                                         double listWidth, double listHeight, double listX, double listY)
    : MineScroll({parentPanel, mineView, &app, mineModel}, std::move(data), listWidth, listHeight, listX, listY) {}

Ref<ui::ItemRenderer> ProgressPanelScroll::listItemRendererFactory() {
  return make<ProgressPanelScrollItemRenderer>(context_.panel, context_.mineView, *context_.app, context_.mineModel);
}

ProgressNewPanelScroll::ProgressNewPanelScroll(const Ref<DisplayObject>& parentPanel, const Ref<MineView>& mineView,
                                               IFarmApplication& app, const Ref<MineModel>& mineModel, Value data,
                                               double listWidth, double listHeight, double listX, double listY)
    : MineScroll({parentPanel, mineView, &app, mineModel}, std::move(data), listWidth, listHeight, listX, listY) {}

Ref<ui::ItemRenderer> ProgressNewPanelScroll::listItemRendererFactory() {
  return make<ProgressNewPanelScrollItemRenderer>(context_.panel, context_.mineView, *context_.app, context_.mineModel);
}

}  // namespace tillora
