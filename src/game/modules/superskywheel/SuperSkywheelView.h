// The wheel screen: the sky, the title and login-days panel, and the two rings of chairs. A swipe faster than 500
// pixels a second across the armed screen asks for a roll; the rings then turn so that the chairs of the prizes won
// stop at the pointer below the wheel.
#pragma once

#include <vector>

#include "runtime/gpu/Sprite.h"

namespace tillora {

class GlintImage;
class SkyBgSprite;
class SuperSkywheelAssets;
class SuperSkywheelChair;
class SuperSkywheelModel;
class SuperSkywheelUI;
class TouchEvent;
class Tween;
class WheelSprite;
struct SuperSkywheelGiftVO;

class SuperSkywheelView final : public gpu::Sprite {
 public:
  static constexpr EventType WHEEL_ANIM_START = "wheel_anim_start";
  static constexpr EventType WHEEL_ANIM_COMPLETE = "wheel_anim_complete";
  static constexpr EventType WHEEL_CLICK = "wheel_click";
  // A roll that failed, so that the wheel can be left.
  static constexpr EventType WHEEL_ROLL_FAILED = "wheel_roll_failed";

  SuperSkywheelView(Ref<SuperSkywheelAssets> assets, Ref<SuperSkywheelModel> model);

  void setSkyWheelLotteryItems(const std::vector<Ref<SuperSkywheelGiftVO>>& outer,
                               const std::vector<Ref<SuperSkywheelGiftVO>>& inner);
  void rollAndStopAt(int ring, int slot);
  void playHandMc();
  void resetTurningSign() { turning_ = false; }
  void dispose() override;

  bool isReady() const { return ready_; }
  const Ref<WheelSprite>& ring(int ring) const { return ring == 1 ? inner_ : outer_; }
  Ref<SuperSkywheelChair> chair(int ring, int slot) const;

 private:
  void init() override;
  Ref<WheelSprite> buildRing(const char* segment, bool outer, double radius, double chairScale);
  void startEntry();
  void onEntered();
  void onBackdropTouch(TouchEvent& event);
  void onRolled();
  void onRollFailed();
  void onRingStopped(int ring);
  void handPass();
  void onHandPassed();

  Ref<SuperSkywheelAssets> assets_;
  Ref<SuperSkywheelModel> model_;
  Ref<SkyBgSprite> backdrop_;
  Ref<SuperSkywheelUI> ui_;
  Ref<gpu::Sprite> wheel_;
  Ref<WheelSprite> outer_;
  Ref<WheelSprite> inner_;
  std::vector<Ref<SuperSkywheelChair>> outerChairs_;
  std::vector<Ref<SuperSkywheelChair>> innerChairs_;
  Ref<GlintImage> hub_;
  Ref<GlintImage> pointer_;
  Ref<GlintImage> hand_;
  Ref<Tween> innerSpin_;
  Ref<Tween> outerSpin_;
  Point centre_;
  std::optional<Point> touchStart_;
  double touchStartTime_ = 0;
  bool hintRunning_ = true;
  bool turning_ = false;
  bool ready_ = false;
};

}  // namespace tillora
