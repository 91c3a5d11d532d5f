// The hive's helper, whose origin is at her neck. In the hive's window she sleeps unless she is switched on; on the
// farm she is always awake, and while she works she now and then raises her staff in a burst of stars.
#pragma once

#include "runtime/gpu/Image.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

class HiveStarEffect;
class TextureClip;
class Timer;

class HiveGirlBody final : public gpu::Sprite {
 public:
  enum class Pose { Idle, Sleep, Action };

  void setNode(Pose pose);

 private:
  void init() override;

  Ref<TextureClip> hand_;
  Ref<TextureClip> body_;
};

// It turns about the neck.
class HiveGirlHead final : public gpu::Sprite {
 public:
  enum class Node { Idle, Sleep };

  void setNode(Node node);
  // While awake: begins to blink, and to sway for good.
  void play();
  void stop();

 private:
  void init() override;
  void blink();

  Ref<TextureClip> eyes_;
  Ref<TextureClip> mouth_;
  Node node_ = Node::Idle;
  int blinkFrames_ = 0;
  bool swaying_ = false;
};

class HiveGirl final : public gpu::Sprite {
 public:
  explicit HiveGirl(bool isSceneMode = false) : sceneMode_(isSceneMode) {}

  void updateStatus(bool isWorking);
  void working();
  void sleep();
  void action();
  // Sets the stars up again, and tears them down.
  void playSecenEffect();
  void stopSecenEffect();
  void dispose() override;

 private:
  void init() override;
  void onFrame();
  void endAction();

  bool sceneMode_;
  bool working_ = false;
  int actionFrames_ = 0;
  Ref<HiveGirlBody> body_;
  Ref<HiveGirlHead> head_;
  Ref<gpu::Image> staff_;
  Ref<HiveStarEffect> stars_;
  Ref<Timer> actionEnd_;
};

}  // namespace tillora
