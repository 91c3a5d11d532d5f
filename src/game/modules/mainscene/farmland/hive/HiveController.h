// The root of the bee hive, which lives as long as the farm scene. It owns the model, the layer for what stands on the
// farm, and one sub-controller for that and for each of the hive's windows.
#pragma once

#include <vector>

#include "runtime/core/Object.h"

namespace tillora {

class HiveMainViewController;
class HiveModel;
class HiveSceneController;
class HiveSubController;
class IFarmApplication;

namespace gpu {
class Sprite;
}

class HiveController final : public Object {
 public:
  explicit HiveController(IFarmApplication& app);

  // Holds nothing until initialize().
  const Ref<gpu::Sprite>& view() const { return view_; }
  const Ref<HiveModel>& model() const { return model_; }

  // Puts the hive on the farm and asks for its record. Until then the other operations do nothing.
  void initialize();
  void destroy();

  void showMainView();
  void playSecenEffect();
  void stopSecenEffect();

 private:
  IFarmApplication& app_;
  Ref<HiveModel> model_;
  Ref<gpu::Sprite> view_;
  Ref<HiveSceneController> sceneCtrl_;
  Ref<HiveMainViewController> mainViewCtrl_;
  std::vector<Ref<HiveSubController>> subControllers_;
};

}  // namespace tillora
