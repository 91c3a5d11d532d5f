// The cards of a miner type, read from its configuration alone: the shop's card, the recruitment's card, the super
// miners' introduction and the pages of all super miner types, those already owned greyed.
#pragma once

#include <string>
#include <vector>

#include "game/modules/mainscene/mine/base/MineViewBase.h"

namespace tillora {

class IFarmApplication;
class MineModel;
class MinerCfgVO;
class MovieClip;
class MouseEvent;

namespace minertype {
// "min/max (upgraded)" as the recruitment card reads.
std::string rangeText(int min, int max, int upgraded);
// What a type of this star digs, or nothing for a star beyond 5.
std::string starEffect(int star);
}  // namespace minertype

class MinerInfoPanel final : public MineViewBase {
 public:
  MinerInfoPanel(IFarmApplication& app, Ref<MineModel> mineModel, Ref<MinerCfgVO> type);

  const Ref<MovieClip>& skin() const { return skin_; }

 private:
  void init() override;
  void destory() override;
  void onClose(MouseEvent&);
  void onRule(MouseEvent&);

  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Ref<MinerCfgVO> type_;
  Ref<MovieClip> skin_;
};

class WorkerDetailPanel final : public MineViewBase {
 public:
  static constexpr char TIP_GROUP[] = "WorkerDetailPanel";

  WorkerDetailPanel(int typeId, IFarmApplication& app);

  const Ref<MovieClip>& skin() const { return skin_; }

 private:
  void init() override;
  void destory() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;

  int typeId_;
  IFarmApplication& app_;
  Ref<MinerCfgVO> type_;
  Ref<MovieClip> skin_;
};

class SuperMinerDetailPanel final : public MineViewBase {
 public:
  SuperMinerDetailPanel(IFarmApplication& app, Ref<MineModel> mineModel);

 private:
  void init() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;

  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Ref<MovieClip> skin_;
};

class SuperMinerListPanel final : public MineViewBase {
 public:
  static constexpr int PAGE_SIZE = 10;

  SuperMinerListPanel(IFarmApplication& app, Ref<MineModel> mineModel);

  int page() const { return page_; }
  int pageCount() const { return pageCount_; }
  const Ref<MovieClip>& skin() const { return skin_; }
  // The type that item 1 to 10 shows, or 0.
  int typeOf(int item) const;

 private:
  void init() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;
  void drawPage();

  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  Ref<MovieClip> skin_;
  std::vector<Ref<MinerCfgVO>> types_;
  std::vector<int> owned_;
  int page_ = 0;
  int pageCount_ = 1;
};

}  // namespace tillora
