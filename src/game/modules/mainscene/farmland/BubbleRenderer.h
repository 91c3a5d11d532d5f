// Keeps what floats over one plot in the farm's bubble layer: the bubble of what can be done there, the spinner of a
// slow request, and a status tip. It is never on the stage itself, but raises a tap when a touch ends on its bubble.
#pragma once

#include "game/gpu/EffectiveClickRender.h"

namespace tillora {

class MovieClip;
class SLoading_RC;
class SoilRender;
class Timer;
struct PlantedCrop;
struct StockedFish;

class BubbleRenderer final : public EffectiveClickRender {
 public:
  BubbleRenderer(Container& container, Ref<SoilRender> soil);

  // A kind of LandBubbleEnum. One without a picture takes the bubble away or, if there is none, the spinner.
  void setBubble(std::string_view kind);
  // A kind of LandAnimEnum. The spinner comes only after a second of being busy.
  void playAnim(std::string_view kind);
  // Shows for three seconds how something is growing.
  void playStatusBubble(const PlantedCrop& land);
  void playStatusBubble(const StockedFish& fish);
  // Takes everything away, if the last bubble was that of a harvest.
  void reset();
  void destory();

  const Ref<DisplayObject>& oprImg() const { return bubble_; }

  int index = 0;

 private:
  void placeBubble();
  void showSpinner();
  void showTip(const Ref<MovieClip>& clip);
  void removeBubble();
  void removeSpinner();
  void removeTip();

  Weak<Container> container_;
  Ref<SoilRender> soil_;
  Ref<DisplayObject> bubble_;
  Ref<DisplayObject> tip_;
  Ref<SLoading_RC> spinner_;
  Ref<Timer> spinnerTimer_;
  std::string lastKind_;
  bool spinnerWanted_ = false;
};

}  // namespace tillora
