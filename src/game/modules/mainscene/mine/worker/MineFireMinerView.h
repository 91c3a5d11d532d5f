// The choice a roster card's fire button offers: fire the miner for good, after a second question, or keep it in the
// miner house. The roster does either; this view closes at once.
#pragma once

#include <string>

#include "game/modules/common/DreamyArenaViewBase.h"

namespace tillora {

class MyWorkerPanel;

class MineFireMinerView final : public DreamyArenaViewBase {
 public:
  explicit MineFireMinerView(IFarmApplication& app) : DreamyArenaViewBase(app) {}

  Weak<MyWorkerPanel> _myWorkerPanel;
  std::string _minerName;

 private:
  void init() override;
  void onInitToStage() override;
  void onClick(MouseEvent& click) override;
};

}  // namespace tillora
