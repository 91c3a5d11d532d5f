// Runs the fish pond of the farm scene. It decides what a tap on a fish means, asks before star diamonds or a young
// fish are lost, and carries the model's news to the view, the warehouse and the player's account.
#pragma once

#include <string_view>

#include "game/modules/mainscene/pool/IPoolViewDelegate.h"
#include "runtime/core/Event.h"

namespace tillora {

class IFarmApplication;
class PoolModel;
class PoolView;

namespace gpu {
class Sprite;
}

class PoolController final : public Object, public IPoolViewDelegate {
 public:
  // Raised on the application whenever the pond's fish, or its level, may have changed.
  static constexpr EventType EVENT_FISH_CHANGED = "eventFishChanged";

  explicit PoolController(IFarmApplication& app) : app_(app) {}

  // Makes the model and the view. The fish come with the next home data.
  void initialize();
  void finalize();
  Ref<gpu::Sprite> view() const;
  const Ref<PoolModel>& model() const { return model_; }

  void onGameLoop(double elapsed);
  // Harvests every mature fish, or steals from each.
  void shakeDevice();
  void setBubbleVisible(bool value);
  void resetSelected();
  void removeStatusInfo();

  // Stocks a fry from the bag.
  void growFish(int fishType);
  // Shows a fish that the server has stocked already: a PoolFish, or the fish record of an answer.
  void growFishByData(const Value& data);
  void feedFish(const Ref<PoolFish>& fish, int fishFoodID);
  void speedMature(const Ref<PoolFish>& fish, int price);

  void scrapeFish(const Ref<PoolFish>& fish) override;
  void viewClickFishAt(const Ref<FishClip>& clip) override;
  void viewClickFishTank(const Ref<FishTankRender>& tank) override;

 private:
  static constexpr int kNoFish = -1;

  void onHomeData(Event& event);
  void onFishChanged(Event& event);
  void onDidHarvest(Event& event);
  void onDidGrowFish(Event& event);
  void onDidFeed(Event& event);
  void onPlayAnim(Event& event);
  void onSpeedUpChosen(Event& event);
  void onFeedChosen(Event& event);

  void showAllFishes();
  void showBubble(const Ref<PoolFish>& fish);
  void updateSizeBar();

  IFarmApplication& app_;
  Ref<PoolModel> model_;
  Ref<PoolView> view_;
  int selectedFishID_ = kNoFish;
  int frameCount_ = 0;
};

}  // namespace tillora
