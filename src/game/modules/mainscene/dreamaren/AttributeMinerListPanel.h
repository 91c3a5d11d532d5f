// The player's miners of three stars and more, those in the miner house included, ten to a page. A miner's select
// button opens its attribute grid above the list.
#pragma once

#include <vector>

#include "game/modules/common/DreamyArenaViewBase.h"
#include "game/modules/mainscene/mine/MineHomeData.h"

namespace tillora {

class DreamyArenaMinerAttributeUnLockView;
class MineModel;

class AttributeMinerListPanel final : public DreamyArenaViewBase {
 public:
  static constexpr int ROWS = 10;

  AttributeMinerListPanel(IFarmApplication& app, Ref<MineModel> mineModel);

  // Asks for the miner house first, and shows the list when it answers.
  void show() override;
  void showDreamyArenaMinerAttributeUnLockView(const MinerRecord& miner);
  const std::vector<MinerRecord>& miners() const { return miners_; }
  const Ref<DreamyArenaMinerAttributeUnLockView>& grid() const { return grid_; }
  int page() const { return page_; }
  int pageCount() const { return pageCount_; }

 private:
  void init() override;
  void onInitToStage() override;
  void onClick(MouseEvent& click) override;
  void onHouseData(const Value& answer);
  void drawPage(int page);
  void countPages();

  Ref<MineModel> mineModel_;
  std::vector<MinerRecord> miners_;
  Value houseList_;
  Ref<DreamyArenaMinerAttributeUnLockView> grid_;  // Kept while it shows.
  int page_ = 0;
  int pageCount_ = 0;
};

}  // namespace tillora
