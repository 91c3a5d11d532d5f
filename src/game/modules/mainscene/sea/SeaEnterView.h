// The fish house at the pond, which leads to the sea hub. Its picture grows with the sea level of the farm on screen:
// on the player's own farm a bubble bobs over it and a tap raises "enterSea"; on a friend's farm it shows the level.
#pragma once

#include <cstdint>

#include "runtime/gpu/Sprite.h"

namespace tillora {

class GlintImageTextField;
class IFarmApplication;
class TweenSequence;
namespace gpu {
class Image;
class Quad;
}  // namespace gpu

// The picture of a sea level's tier. Only a square around its middle takes touches.
class FishHouse final : public gpu::Sprite {
 public:
  // `isNull` is the form inside a window, whose owner scales it.
  explicit FishHouse(uint32_t level, bool isNull = false);

  void setTexture(uint32_t level, bool isNull = false);
  // 1 below level 4, 2 up to 6, then 3.
  static int tierOf(uint32_t level);
  void dispose() override;

  Ref<gpu::Image> house;

 private:
  Ref<gpu::Quad> _clickArea;
  int _houseID = -1;
};

// The fish house on the hub's own background, as the hub window shows the level.
class SeaHouseLevel final : public gpu::Sprite {
 public:
  explicit SeaHouseLevel(uint32_t level);
  void dispose() override;

  Ref<DisplayObject> background;
  Ref<FishHouse> house;
};

class SeaEnterView final : public gpu::Sprite {
 public:
  static constexpr EventType ENTER_SEA = "enterSea";

  explicit SeaEnterView(IFarmApplication& app);

  // For the farm on screen.
  void update();
  void dispose() override;

  Ref<FishHouse> fishHouse() const { return _fishHouse; }

 private:
  void onClickFishRender(TouchEvent& event);
  std::string levelText(uint32_t level, bool friends) const;

  IFarmApplication& app_;
  double _scale;
  Ref<gpu::Sprite> shadows_;
  Ref<FishHouse> _fishHouse;
  Ref<GlintImageTextField> _levelLabel;
  Ref<gpu::Image> _bubble;
  Ref<TweenSequence> _efftl;
};

}  // namespace tillora
