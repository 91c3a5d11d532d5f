// The tub beside the pond. A fish leaps out of it now and then, and it tips over for every fry that is stocked.
// It is also the target for which the bag offers fry.
#pragma once

#include "game/gpu/EffectiveClickRender.h"

namespace tillora {

class TextureClip;
class Timer;

class FishTankRender final : public EffectiveClickRender {
 public:
  // Tips it once more, after the passes that are still to come.
  void playTank();
  void showFishJump(bool value);
  // Only the resting tub takes touches: the room around it, which the tipping tub and the leaping fish swing through,
  // lies over the plots beside the pond, and leaves their taps to them.
  DisplayObject* hitTest(Point point) override;
  void dispose() override;

 private:
  void init() override;
  void restJump();
  void onFillPassed();

  Ref<TextureClip> tank_;
  Ref<TextureClip> jump_;
  Ref<Timer> rest_;
  int fills_ = 0;
};

}  // namespace tillora
