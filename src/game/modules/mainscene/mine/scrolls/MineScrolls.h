// The mine's lists. Each is a vertical, page-snapped list of one row class: it keeps what its rows need and hands it
// to every row it makes. The panel that owns a list fills it (empty its data collection and push entries one by one),
// calls createList() and adds it to its view. The list box is given already multiplied by the screen scale.
//
//   classic_ = addChild(make<ProgressPanelScroll>(self, mineView, app, model, rows, 500 * s, 294 * s, 46 * s, 110 *
//   s)); classic_->createList();
#pragma once

#include <tuple>

#include "game/widgets/MobileScroller.h"

namespace tillora {

class IFarmApplication;
class MineModel;
class MineView;

class CourseGuideScrollItemRenderer;
class CoursePanelScrollItemRenderer;
class HandbookPanelScrollItemRenderer;
class LeaderboardScrollItemRenderer;
class ProgressNewPanelScrollItemRenderer;
class ProgressPanelScrollItemRenderer;
class RemoteMinesFragmentScrollItemRenderer;
class RemoteMinesPanelScrollItemRenderer;
class WarehousePanelScrollItemRenderer;
class WoodenBoxScrollItemRenderer;

// A vertical list: no thumb unless a subclass gives one.
class MineScroll : public MobileScroller {
 protected:
  MineScroll(Value data, double listWidth, double listHeight, double listX, double listY);
  Ref<DisplayObject> setBtnSkin() override;
};

// A list of one row class. It keeps the context objects that it is made with, which come before the entries and the
// list box, and makes every row with them. The mine scene is absent when the tutorial shows the list's panel.
template <class Row, class... Context>
class MineRowScroll : public MineScroll {
 public:
  MineRowScroll(Context... context, Value data, double listWidth, double listHeight, double listX = 0, double listY = 0)
      : MineScroll(std::move(data), listWidth, listHeight, listX, listY), context_(std::forward<Context>(context)...) {}

 protected:
  Ref<ui::ItemRenderer> listItemRendererFactory() override;

 private:
  std::tuple<Context...> context_;
};

// The lists of the work-progress panel and the remote-mine hub, whose rows are made with their panel, the mine scene,
// the application and the mine model.
template <class Row>
class MinePanelScroll final
    : public MineRowScroll<Row, Weak<DisplayObject>, Weak<MineView>, IFarmApplication&, Ref<MineModel>> {
 public:
  using MinePanelScroll::MineRowScroll::MineRowScroll;
};
// The lists whose rows are made with their panel, the application and the mine model.
template <class Row>
using MineHostRowScroll = MineRowScroll<Row, Weak<DisplayObject>, IFarmApplication&, Ref<MineModel>>;

extern template class MineRowScroll<ProgressPanelScrollItemRenderer, Weak<DisplayObject>, Weak<MineView>,
                                    IFarmApplication&, Ref<MineModel>>;
extern template class MineRowScroll<ProgressNewPanelScrollItemRenderer, Weak<DisplayObject>, Weak<MineView>,
                                    IFarmApplication&, Ref<MineModel>>;
extern template class MineRowScroll<RemoteMinesPanelScrollItemRenderer, Weak<DisplayObject>, Weak<MineView>,
                                    IFarmApplication&, Ref<MineModel>>;
extern template class MineRowScroll<RemoteMinesFragmentScrollItemRenderer, Weak<DisplayObject>, Weak<MineView>,
                                    IFarmApplication&, Ref<MineModel>>;
extern template class MineRowScroll<LeaderboardScrollItemRenderer, Weak<MineView>, IFarmApplication&, Ref<MineModel>>;
extern template class MineRowScroll<WoodenBoxScrollItemRenderer>;
extern template class MineRowScroll<WarehousePanelScrollItemRenderer, Weak<DisplayObject>, IFarmApplication&,
                                    Ref<MineModel>>;
extern template class MineRowScroll<HandbookPanelScrollItemRenderer, Weak<DisplayObject>, IFarmApplication&,
                                    Ref<MineModel>>;
extern template class MineRowScroll<CoursePanelScrollItemRenderer, Weak<MineView>, int, IFarmApplication&,
                                    Ref<MineModel>>;
extern template class MineRowScroll<CourseGuideScrollItemRenderer, IFarmApplication&>;

// The work-progress panel's miners out working: {"miner": a record, "index": from 1}.
using ProgressPanelScroll = MinePanelScroll<ProgressPanelScrollItemRenderer>;
// The work-progress panel's remote expeditions: {"miner": an element of "progress", "index": from 1}.
using ProgressNewPanelScroll = MinePanelScroll<ProgressNewPanelScrollItemRenderer>;
// The remote-mine hub's mines: one {`uin`, `mineId`, `cpTime`} a row.
using RemoteMinesPanelScroll = MinePanelScroll<RemoteMinesPanelScrollItemRenderer>;
// The remote-mine hub's map pieces, two warehouse entries {`id`, `num`} a row.
using RemoteMinesFragmentScroll = MinePanelScroll<RemoteMinesFragmentScrollItemRenderer>;

// The weekly leaderboard: one rank entry {`uin`, `name`, `score`, `rank`} a line.
class LeaderboardScroll final
    : public MineRowScroll<LeaderboardScrollItemRenderer, Weak<MineView>, IFarmApplication&, Ref<MineModel>> {
 public:
  using MineRowScroll::MineRowScroll;
};

// The mine car's fee log: one fee record {`id`, `num`, `t`, `userName`, `i`} a line. It alone shows its position,
// with a thumb over a track along its right edge.
class WoodenBoxScroll final : public MineRowScroll<WoodenBoxScrollItemRenderer> {
 public:
  WoodenBoxScroll(Value data, double listWidth, double listHeight, double listX = 0, double listY = 0);

 protected:
  void init() override;
  Ref<DisplayObject> setBtnSkin() override;

 private:
  Rect box_;
};

// The older warehouse grid: shelves of up to four warehouse entries {`id`, `num`}.
class WarehousePanelScroll final : public MineHostRowScroll<WarehousePanelScrollItemRenderer> {
 public:
  using MineRowScroll::MineRowScroll;
};

// The mineral handbook: one line {`cfg`, `has1`, `has2`, `has3`, `hasGet`} a row.
class HandbookPanelScroll final : public MineHostRowScroll<HandbookPanelScrollItemRenderer> {
 public:
  using MineRowScroll::MineRowScroll;
};

// The course grid of one miner, made with the mine scene and the miner's id: up to four course configurations a row.
class CoursePanelScroll final
    : public MineRowScroll<CoursePanelScrollItemRenderer, Weak<MineView>, int, IFarmApplication&, Ref<MineModel>> {
 public:
  using MineRowScroll::MineRowScroll;
};

// The course-card guide: {`cfg`, `got`} for one course a line.
class CourseGuideScroll final : public MineRowScroll<CourseGuideScrollItemRenderer, IFarmApplication&> {
 public:
  using MineRowScroll::MineRowScroll;
};

}  // namespace tillora
