// The bubble over a fish that can be harvested, and the spinner that takes its place while a request is under way.
// Faded out with the farm's bubbles, it leaves the touches to the fish beneath.
#pragma once

#include <string>
#include <string_view>

#include "game/gpu/FadingBubbles.h"
#include "runtime/gpu/Image.h"

namespace tillora {

class SLoading_RC;

class BubbleView final : public FadingBubbles {
 public:
  explicit BubbleView(bool bobbing) : bobbing_(bobbing) {}

  // "harvest", "dig", "pest", "water", "weed" or "plant"; empty for none. Shown at the next frame.
  void setOprBubbleType(std::string_view type);
  // Any type shows the spinner; the empty one brings the bubble back.
  void playAnim(std::string_view type);
  const Ref<gpu::Image>& oprImg() const { return oprImg_; }

  void clear();
  void dispose() override;

 private:
  void rebuild();

  bool bobbing_;
  std::string bubbleType_;
  std::string animType_;
  Ref<gpu::Image> oprImg_;
  Ref<SLoading_RC> spinner_;
};

}  // namespace tillora
