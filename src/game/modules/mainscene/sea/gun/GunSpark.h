// The explosion where a shot of the sea game ends. It plays once and then hands its parameters to their end handler;
// gun 6 shows its opening frames four times before it plays on.
#pragma once

#include <string>

#include "runtime/core/Callback.h"
#include "runtime/core/Geometry.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

class GunSpark;
class TextureClip;

// What an explosion carries to its end: its key in the game's table, its reach, its two rolls, what it went off on
// (a TouchPoint or a SeaFish) and where that was.
struct GunSparkParams {
  Callback<GunSpark&, const GunSparkParams&> onEnd;
  std::string key;
  double range = 0;
  double bigAttack = 0;
  double killAttack = 0;
  Ref<Object> target;
  Point point;
};

class GunSpark final : public gpu::Sprite {
 public:
  GunSpark(int id, int fps = 24, GunSparkParams params = {});

  const GunSparkParams& params() const { return params_; }
  int gunId() const { return id_; }
  int playTimes() const { return _playTimes; }
  void dispose() override;

 protected:
  void init() override;

 private:
  void onReplayFrame();
  void onLastFrame();

  int id_;
  int fps_;
  GunSparkParams params_;
  int _playTimes = 0;
  bool ended_ = false;
  Ref<TextureClip> clip_;
};

}  // namespace tillora
