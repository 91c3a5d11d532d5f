// Sends one idle miner to a pit: pit 1 of the own mine, a free pit of a visited mine, or, in duel mode, an occupied pit
// of a visited mine, where the chosen miner goes to the duel instead. A visited pit may be guarded by a safe card.
// Three cards a page; a dispatch costs a heart unless the miner is of type 40.
#pragma once

#include <vector>

#include "game/modules/mainscene/mine/MineHomeData.h"
#include "game/modules/mainscene/mine/base/MineViewBase.h"

namespace tillora {

class IFarmApplication;
class MineModel;
class MineView;
class MovieClip;

class SelectMinerPanel final : public MineViewBase {
 public:
  static constexpr char TIP_GROUP[] = "Mine.SelectMinerPanel";
  static constexpr int CARDS = 3;

  SelectMinerPanel(Weak<MineView> mineView, int index, IFarmApplication& app, Ref<MineModel> mineModel, bool isPk);

  // Card slot 1 to 3 of the page; the selected slot again clears the selection.
  void selectWorkerIndex(int slot);
  void sendWorker();

  int page() const { return page_; }
  int selectedSlot() const { return selected_; }
  const std::vector<MinerRecord>& idleMiners() const { return idle_; }

 private:
  void init() override;
  void destory() override;
  void onTouchEnd(const Ref<DisplayObject>& button) override;
  void drawPage();
  int lastPage() const;
  void toggleSafeCard();
  void onSent(int minerId);

  Weak<MineView> mineView_;
  int index_;
  IFarmApplication& app_;
  Ref<MineModel> mineModel_;
  bool isPk_;
  Ref<MovieClip> skin_;
  int page_ = 1;
  int selected_ = 0;
  bool safe_ = false;
  std::vector<MinerRecord> idle_;
};

}  // namespace tillora
