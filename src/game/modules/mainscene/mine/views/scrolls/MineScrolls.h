// The mine's lists. Each is a vertical, page-snapped list of one row class: it keeps what its rows need and hands it
// to every row it makes. The panel that owns a list fills it (empty its data collection and push entries one by one),
// calls createList() and adds it to its view. The list box is given already multiplied by the screen scale.
//
//   classic_ = addChild(make<ProgressPanelScroll>(self, mineView, app, model, rows, 500 * s, 294 * s, 46 * s, 110 *
//   s)); classic_->createList();
#pragma once

#include "game/widgets/MobileScroller.h"

namespace tillora {

class IFarmApplication;
class MineModel;
class MineView;

// The context that a list passes to its rows: the owning panel, the mine scene (absent when the tutorial shows the
// panel), the application and the mine model.
struct MineRowContext {
  Weak<DisplayObject> panel;
  Weak<MineView> mineView;
  IFarmApplication* app = nullptr;
  Ref<MineModel> mineModel;
  int minerID = 0;  // The course grid's miner.
};

// A vertical list of one row class: no thumb unless a subclass gives one.
class MineScroll : public MobileScroller {
 protected:
  MineScroll(MineRowContext context, Value data, double listWidth, double listHeight, double listX, double listY);
  Ref<DisplayObject> setBtnSkin() override;

  MineRowContext context_;
};

// The work-progress panel's miners out working: {"miner": a record, "index": from 1}.
class ProgressPanelScroll final : public MineScroll {
 public:
  ProgressPanelScroll(const Ref<DisplayObject>& parentPanel, const Ref<MineView>& mineView, IFarmApplication& app,
                      const Ref<MineModel>& mineModel, Value data, double listWidth, double listHeight,
                      double listX = 0, double listY = 0);

 protected:
  Ref<ui::ItemRenderer> listItemRendererFactory() override;
};

// The work-progress panel's remote expeditions: {"miner": an element of "progress", "index": from 1}.
class ProgressNewPanelScroll final : public MineScroll {
 public:
  ProgressNewPanelScroll(const Ref<DisplayObject>& parentPanel, const Ref<MineView>& mineView, IFarmApplication& app,
                         const Ref<MineModel>& mineModel, Value data, double listWidth, double listHeight,
                         double listX = 0, double listY = 0);

 protected:
  Ref<ui::ItemRenderer> listItemRendererFactory() override;
};

// The remote-mine hub's mines: one {`uin`, `mineId`, `cpTime`} a row.
class RemoteMinesPanelScroll final : public MineScroll {
 public:
  RemoteMinesPanelScroll(const Ref<DisplayObject>& parentPanel, const Ref<MineView>& mineView, IFarmApplication& app,
                         const Ref<MineModel>& mineModel, Value data, double listWidth, double listHeight,
                         double listX = 0, double listY = 0);

 protected:
  Ref<ui::ItemRenderer> listItemRendererFactory() override;
};

// The remote-mine hub's map pieces, two warehouse entries {`id`, `num`} a row.
class RemoteMinesFragmentScroll final : public MineScroll {
 public:
  RemoteMinesFragmentScroll(const Ref<DisplayObject>& parentPanel, const Ref<MineView>& mineView, IFarmApplication& app,
                            const Ref<MineModel>& mineModel, Value data, double listWidth, double listHeight,
                            double listX = 0, double listY = 0);

 protected:
  Ref<ui::ItemRenderer> listItemRendererFactory() override;
};

// The weekly leaderboard: one rank entry {`uin`, `name`, `score`, `rank`} a line.
class LeaderboardScroll final : public MineScroll {
 public:
  LeaderboardScroll(const Ref<MineView>& mineView, IFarmApplication& app, const Ref<MineModel>& mineModel, Value data,
                    double listWidth, double listHeight, double listX = 0, double listY = 0);

 protected:
  Ref<ui::ItemRenderer> listItemRendererFactory() override;
};

// The mine car's fee log: one fee record {`id`, `num`, `t`, `userName`, `i`} a line. It alone shows its position,
// with a thumb over a track along its right edge.
class WoodenBoxScroll final : public MineScroll {
 public:
  WoodenBoxScroll(Value data, double listWidth, double listHeight, double listX = 0, double listY = 0);

 protected:
  void init() override;
  Ref<ui::ItemRenderer> listItemRendererFactory() override;
  Ref<DisplayObject> setBtnSkin() override;

 private:
  Rect box_;
};

// The older warehouse grid: shelves of up to four warehouse entries {`id`, `num`}.
class WarehousePanelScroll final : public MineScroll {
 public:
  WarehousePanelScroll(const Ref<DisplayObject>& panel, IFarmApplication& app, const Ref<MineModel>& mineModel,
                       Value data, double listWidth, double listHeight, double listX = 0, double listY = 0);

 protected:
  Ref<ui::ItemRenderer> listItemRendererFactory() override;
};

// The mineral handbook: one line {`cfg`, `has1`, `has2`, `has3`, `hasGet`} a row.
class HandbookPanelScroll final : public MineScroll {
 public:
  HandbookPanelScroll(const Ref<DisplayObject>& panel, IFarmApplication& app, const Ref<MineModel>& mineModel,
                      Value data, double listWidth, double listHeight, double listX = 0, double listY = 0);

 protected:
  Ref<ui::ItemRenderer> listItemRendererFactory() override;
};

// The course grid of one miner: up to four course configurations a row.
class CoursePanelScroll final : public MineScroll {
 public:
  CoursePanelScroll(const Ref<MineView>& mineView, int minerID, IFarmApplication& app, const Ref<MineModel>& mineModel,
                    Value data, double listWidth, double listHeight, double listX = 0, double listY = 0);

 protected:
  Ref<ui::ItemRenderer> listItemRendererFactory() override;
};

// The course-card guide: {`cfg`, `got`} for one course a line.
class CourseGuideScroll final : public MineScroll {
 public:
  CourseGuideScroll(IFarmApplication& app, Value data, double listWidth, double listHeight, double listX = 0,
                    double listY = 0);

 protected:
  Ref<ui::ItemRenderer> listItemRendererFactory() override;
};

}  // namespace tillora
