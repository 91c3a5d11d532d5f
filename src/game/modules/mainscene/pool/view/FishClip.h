// One fish of the pond. It loads its two swim animations, and swims from one random point of the pond's two swim areas
// to the next, over a ripple and under its bubble. It is named "fish" and its id.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/gpu/EffectiveClickRender.h"

namespace tillora {

class BubbleView;
class FarmTextureLoader;
class TextureBase;
class TextureClip;
class TextureLoadEvent;

class FishClip final : public EffectiveClickRender {
 public:
  enum class Direction { UpRight, UpLeft, DownLeft, DownRight };

  // Shared by all fish. A speed of 0 makes them stand still; the rate is the most steps in a second.
  static double MOVING_SPEED;
  static double MOVEING_RATE;
  static Rect swimArea1;
  static Rect swimArea2;
  static Point BirthPos;
  static void resetConst();

  // "FS_07_2_0". `state` is 'S' for swimming or 'J' for jumping; `directionArt` is 0 for up and 2 for down.
  static std::string formatFishName(char state, int fishType, int level, int directionArt);
  static Direction directionOf(Point heading);

  FishClip(Ref<FarmTextureLoader> textureLoader, int id, int fishType, int fishLevel);

  int id() const { return id_; }
  // Works once. Without a position the fish starts anywhere in the pond.
  void startLoad(std::optional<Point> position = {}, Callback<bool> callback = {});
  // One chance to take a step; called at every frame.
  void move();

  // A selected fish pulses, and all fish stand still.
  void selected(bool value);
  // An empty type takes the bubble or the spinner away.
  void setBubbleType(std::string_view type);
  void playAnim(std::string_view type);
  void setBubbleVisible(bool value);
  bool opreImg() const;

  // Both are empty until the animations have come. The snapshot of the present frame outlasts the fish.
  const Ref<TextureClip>& renderImage() const { return current_; }
  Ref<DisplayObject> snapshot() const;

  void dispose() override;

 private:
  enum class State { Init, Loading, Playing, Disposed };

  struct Swim {
    std::string name;
    Ref<TextureBase> texture;
    Ref<TextureClip> clip;
  };

  void init() override;
  void requestTexture(const std::string& name);
  void onTextureLoaded(TextureLoadEvent& event);
  void startSwimming();
  void show(const Swim& swim);
  void chooseTarget();
  Point randomPointInBounds();

  Ref<FarmTextureLoader> loader_;
  int id_;
  int fishType_;
  double stepInterval_;
  State state_ = State::Init;
  Callback<bool> onLoaded_;
  std::array<Swim, 2> swims_;  // Heading up, and heading down.
  Ref<TextureClip> current_;
  Ref<gpu::Sprite> waveLayer_;
  Ref<gpu::Sprite> fishLayer_;
  Ref<BubbleView> bubble_;
  const Rect* area_ = nullptr;
  std::optional<Point> target_;
  double lastStepTime_ = 0;
  bool selected_ = false;
};

}  // namespace tillora
