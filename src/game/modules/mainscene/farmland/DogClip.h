// The watch dog: awake or asleep, now and then showing its mood, and on request how much food it has left.
#pragma once

#include "runtime/gpu/Sprite.h"

namespace tillora {

class Dog;
class TextureClip;
class Timer;

class DogClip final : public gpu::Sprite {
 public:
  // Bubbles up from the food bubble's buy icon.
  static constexpr EventType OPEN_FOOD_PANEL = "openDogFoodBuyPanel";

  explicit DogClip(Ref<Dog> dog);

  static int moodFrame(int hours);

  void updateAnimation();
  // The food bubble.
  void showBubble();
  // A mood bubble; -1 chooses the frame by the food that is left.
  void showPhiz(int index);
  void disposeBubble();
  void dispose() override;

 private:
  gpu::Sprite& newBubble(std::string_view name);
  void keepClearOfHud(gpu::Sprite& bubble) const;
  void addFoodTexts(gpu::Sprite& bubble, double width) const;
  double animationHeight() const;

  Ref<Dog> dog_;
  Ref<TextureClip> animation_;
  Ref<Timer> moodTimer_;
  Ref<gpu::Sprite> bubble_;
  bool showingFood_ = false;
};

}  // namespace tillora
