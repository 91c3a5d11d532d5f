// The miner house: the stored miners ten to a page, each with the time it must still wait (a day from being stored),
// and a button to take it back once the wait is over. It ticks once a second while it is open.
#pragma once

#include "game/modules/common/DreamyArenaViewBase.h"
#include "runtime/core/Value.h"

namespace tillora {

class MyWorkerPanel;
class Timer;

class MineMinerHouseView final : public DreamyArenaViewBase {
 public:
  static constexpr int ROWS = 10;
  static constexpr int WAIT_SECONDS = 86400;

  explicit MineMinerHouseView(IFarmApplication& app) : DreamyArenaViewBase(app) {}

  Weak<MyWorkerPanel> _myWorkerPanel;
  Value _severData;

  void closeView() override;
  int page() const { return page_; }
  int totalPages() const { return total_; }

 private:
  void init() override;
  void onInitToStage() override;
  void onClick(MouseEvent& click) override;
  Value houseList() const;
  void countPages();
  void drawArrows();
  void drawRows();
  void onTick();
  void takeOut(int row);
  void stopTimer();

  int page_ = 1;
  int total_ = 0;
  int taking_ = -1;
  Ref<Timer> timer_;
};

}  // namespace tillora
