// Takes the player into the mine and back. The farm's main scene makes a new one, with a new model, each time it
// loads; it shows the mine's entrance on the farm. Entering unloads the farm's modules and art, so while the player is
// in the mine, or on the way, the controller keeps itself; leaving brings the farm back, whose new main scene makes
// the next controller.
#pragma once

#include "runtime/core/Event.h"

namespace tillora {

class IFarmApplication;
class MineEntranceController;
class MineGuideController;
class MineModel;
class MineResInit;
class MineView;

namespace gpu {
class Sprite;
}

class MineController final : public EventDispatcher {
 public:
  explicit MineController(IFarmApplication& app);

  void init(const Ref<gpu::Sprite>& farmLayer);
  const Ref<MineModel>& getMineModel() const { return model_; }
  // Empty outside the mine.
  const Ref<MineView>& mineView() const { return view_; }
  const Ref<MineEntranceController>& entrance() const { return entrance_; }
  void showMineEntranceView();

  void enterGame();
  void exitGame();

 private:
  void onResInitComplete();
  void onResDisposeComplete();

  IFarmApplication& app_;
  Ref<MineModel> model_;
  Ref<MineView> view_;
  Ref<MineResInit> swapper_;
  Ref<MineGuideController> guide_;
  Ref<MineEntranceController> entrance_;
};

}  // namespace tillora
