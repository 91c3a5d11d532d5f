// Plays a list of pictures in the GPU tree, on a timer. It has a texture for each, so a playing clip allocates nothing.
// Frames count from 1. A playing clip lives until it is stopped or disposed.
#pragma once

#include <vector>

#include "game/modules/common/GltImage.h"
#include "runtime/gpu/Sprite.h"
#include "runtime/graphics/BitmapData.h"

namespace tillora {

class Timer;

class GltBmdClip : public gpu::Sprite {
 public:
  // Without `buildNow` it stays empty until createClip(), so that someone can listen for that first.
  explicit GltBmdClip(std::vector<Ref<BitmapData>> bitmaps, int fps = 24, bool centered = true, double scale = 1,
                      bool buildNow = true);

  // Uploads the frames, shows the first and raises Event::COMPLETE.
  void createClip();
  // Shows a frame; a playing clip goes on from there. The number is clamped.
  void seekAndStop(int frame);
  // A clip that has run to its end starts over.
  void play();
  void stop();
  void dispose() override;

  // Those of the frame on show, whatever size the clip has been given.
  double width() const { return shown_ ? shown_->width() : 0; }
  double height() const { return shown_ ? shown_->height() : 0; }

  int fps;
  int currentFrame = 1;  // While playing, the next one to show.
  int totalFrames;
  bool loop = true;

 private:
  void onTick();

  std::vector<Ref<BitmapData>> bitmaps_;
  std::vector<Ref<GltImage>> frames_;
  Ref<GltImage> shown_;
  Ref<Timer> timer_;
  double frameScale_;
  bool centered_;
};

}  // namespace tillora
