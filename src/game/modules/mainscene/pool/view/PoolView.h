// The pond on the farm: the tub, the capacity bar and the swimming fish, with the panel beside a tapped fish and the
// floats of a harvest. It tells its delegate about taps. Whatever names a fish that has no clip does nothing.
#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "game/modules/mainscene/pool/IPoolViewDelegate.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

class IFarmApplication;
class PoolSizeBarView;
class StatusInfoBase;

class PoolView final : public gpu::Sprite {
 public:
  // From the owner's panel: with a boxed SpeedUp once the panel has gone, and with the PoolFish to be fed.
  static constexpr EventType EVENT_SPEED_MATURE = "speedMetrue";
  static constexpr EventType EVENT_FEED = "clickSpeedMetrueOtherBtn";

  struct SpeedUp {
    Ref<PoolFish> pf;
    int cashValue = 0;
  };

  // The delegate disposes the view before it goes.
  PoolView(IFarmApplication& app, IPoolViewDelegate& delegate) : app_(app), delegate_(delegate) {}

  // Replaces the fish's clip where it is, or adds one at a random place.
  void updateFish(const PoolFish& fish);
  // Lets a new fish out of the tub.
  void growFish(const PoolFish& fish);
  void removeFish(int fishID);
  void removeAll();

  // An empty type takes the bubble or the spinner away.
  void setBubbleAt(int fishID, std::string_view bubbleType);
  void playAnimAt(int fishID, std::string_view animType);
  void selectFish(int fishID);
  void setBubbleVisible(bool value);
  void playHarvestAnim(int fishID, int count, int exp);
  void setPoolSizeBar(bool visible, int value);

  // The owner's panel and the visitor's. One that is open is reused for the next fish.
  void setFishSpeedMature(const Ref<PoolFish>& fish, const Ref<FishClip>& clip);
  void playStatusBubble(const Ref<FishClip>& clip, const Ref<PoolFish>& fish);
  void updateStatus();
  void removeStatusInfo() { closePanel({}); }

  void advanceTime(double seconds);
  void dispose() override;

 private:
  void init() override;
  Ref<FishClip> clipOf(int fishID) const;
  Ref<FishClip> bringToTop(int fishID);
  void addFish(const PoolFish& fish, std::optional<Point> position);
  void sortFishes();

  void openOperatePanel();
  void showInPanel(const Ref<PoolFish>& fish, Point position);
  void closePanel(Callback<> onClosed);

  IFarmApplication& app_;
  IPoolViewDelegate& delegate_;
  Ref<FishTankRender> tank_;
  Ref<PoolSizeBarView> sizeBar_;
  Ref<gpu::Sprite> fishContainer_;
  std::map<int, Ref<FishClip>> clips_;
  std::vector<Ref<FishClip>> sorted_;
  Ref<StatusInfoBase> panel_;
  Ref<PoolFish> panelFish_;
};

}  // namespace tillora
