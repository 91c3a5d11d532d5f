// Drives the farm's plots: decides which bubble each shows and what a tap does, and turns the model's events into
// pictures, sounds and messages. The flows that go through a dialog are in FarmLandDialogs.cpp.
#pragma once

#include <vector>

#include "game/modules/mainscene/farmland/IFarmlandViewDelegate.h"
#include "runtime/core/Event.h"

namespace tillora {

class BuyDogFoodView;
class DisplayObject;
class FarmLandModel;
class FarmLandView;
class IFarmApplication;
class IFarmModuleAPI;
class ReclaimWindow;

class FarmLandController final : public Object, public IFarmlandViewDelegate {
 public:
  explicit FarmLandController(const IFarmModuleAPI& module);

  void initialize();
  void destroy();
  // Both are empty before initialize() and after destroy().
  const Ref<FarmLandView>& view() const { return view_; }
  const Ref<FarmLandModel>& model() const { return model_; }
  std::vector<Ref<FarmLand>> getAllLands() const;

  void onGameLoop(int elapsed);
  // Shows wasteland while the next farm loads.
  void switchHome();
  void setBubbleVisible(bool visible);
  void resetSelected();
  void removeStatusInfo();

  // These three ignore a record that is no longer one of the farm's.
  void plant(const Ref<FarmLand>& land, int cropID);
  void fertilizeAt(const Ref<FarmLand>& land, int fertilizerID);
  void digAt(const Ref<FarmLand>& land);
  void speedMature(const Ref<FarmLand>& land, uint32_t cashValue) override;
  // Puts a weed or a pest on some plot of a friend's farm.
  bool canDoBad() const;
  void doBad();
  // Takes every ripe crop.
  void shakeDevice();
  // A plot, the `place` of `status`, has been upgraded.
  void updateFarmlandAt(const Value& status, int landType);

  // An index of -1 means every plot. `oneKey` marks a plot of a harvest-all.
  void refreshLandViewAt(int index, bool oneKey = false);
  void setSingleLand(int index, const Ref<FarmLand>& land, bool update = false);
  // Moves the planting hint to the first empty plot.
  void togglePlantBubbleTips();

  void viewClickLandAt(int index, int stageX, int stageY) override;
  void showView() override;
  void viewClickReclaim() override;
  void viewClickDog() override;
  void clearCrop(int index) override;
  bool getBagShowFlag() const override;

 private:
  void listenToApplication();
  void listenToModel();

  std::string_view bubbleOf(const Ref<FarmLand>& land) const;
  void showBubble(int index, bool update);
  void showQueuedBubble(int index, bool update);
  void cancelQueuedBubbles();
  void redrawFarm();
  void redrawPlot(int index, bool oneKey);
  void saveGuestPlots(const Value& index = {});

  void selectPlantedPlot(int index, const Ref<FarmLand>& land);
  void selectEmptyPlot(int index, const Ref<FarmLand>& land, int stageY);
  void closeBag();

  void onHomeData(Event& event);
  void onLeavingFarm();
  void onOperationComplete(Event& event);
  void onLandChanged(Event& event);
  void onPlanted(Event& event);
  void onDogChanged(Event& event);
  void onReward(Event& event);
  void onRefused(Event& event);
  void onRequestFailed(Event& event);

  // FarmLandDialogs.cpp
  void onSeedFound(Event& event);
  void onReclaimCondition(Event& event);
  void onReclaimConfirmed();
  void onReclaimResult(Event& event);
  void closeReclaimWindow();
  void showCashBuyPanel(uint32_t needValue);
  void openDogFoodPanel();
  void onDogFoodDaysChanged(Event& event);
  void onDogFoodConfirmed();
  void onDogFoodAnswer(uint32_t days, const Value& outcome);
  void closeDogFoodPanel();
  void closeWindow(const Ref<DisplayObject>& window);

  IFarmApplication& app_;
  Ref<FarmLandModel> model_;
  Ref<FarmLandView> view_;
  Ref<ReclaimWindow> reclaimWindow_;
  Ref<BuyDogFoodView> dogFoodPanel_;
  int plantHintPlot_ = -1;
  double lastPrankTime_ = -1;
  int framesSinceGrowthCheck_ = 0;
  bool expanding_ = false;
  bool awaitingFarm_ = false;  // Touches are off until the next farm shows.
};

}  // namespace tillora
