// One bee of the hive's window. It faces right, bobs on the spot, and can carry a pail and pour it out.
#pragma once

#include "runtime/gpu/Sprite.h"

namespace tillora {

class TextureClip;
class Timer;
class TweenSequence;

class HiveBee final : public gpu::Sprite {
 public:
  // HiveConsts::BEE_IDLE; any other value gives it the pail.
  void setNode(int node);
  void showPail();
  // Pours for a second.
  void playPail(Callback<> done);
  void removePail();
  void removeWater();

  // Resumes and pauses the bobbing.
  void play();
  void stop();
  void dispose() override;

 private:
  void init() override;
  void keepToFrames();

  Ref<gpu::Sprite> figure_;  // What bobs, so that a flight can move the bee meanwhile.
  Ref<TextureClip> clip_;
  Ref<TextureClip> pail_;
  Ref<TextureClip> water_;
  Ref<TweenSequence> bob_;
  Ref<Timer> pouring_;
  int firstFrame_ = 1;
};

}  // namespace tillora
