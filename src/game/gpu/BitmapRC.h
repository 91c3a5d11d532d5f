// Shows a clip as bitmaps, which it draws one to a timer tick from the first seek on, so that making it costs nothing.
// Frames count from 1. It takes the source's name and its place, times the scale.
#pragma once

#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"

namespace tillora {

class MovieClip;
class Timer;

class BitmapRC : public Sprite {
 public:
  explicit BitmapRC(Ref<MovieClip> source, double scale = 1);

  // Shows the frame as soon as all are drawn. A frame that the source lacks is ignored.
  void seekAndStop(int frame);
  // Steps through the frames drawn so far, one to a display frame.
  void play(bool loop = true);
  // Goes back to frame 1.
  void stop();
  // 0 until a frame has been shown; while playing, the next one to show.
  int currentFrame() const { return currentFrame_; }
  // Counts from 0. Empty for a frame that has not been drawn.
  Ref<BitmapData> getBmd(int index) const;

  void destory();
  void dispose() override;

  // The source's size at construction, not the picture's, which bounds() gives.
  double width() const { return sourceSize_.x; }
  double height() const { return sourceSize_.y; }

 private:
  bool ready() const;
  void renderNextFrame();
  void playNextFrame();

  Ref<MovieClip> source_;
  Ref<Bitmap> bitmap_;
  std::vector<Ref<BitmapData>> frames_;
  Ref<Timer> rendering_;
  Point sourceSize_;
  double scale_;
  int currentFrame_ = 0;
  int requestedFrame_ = 0;
  bool loop_ = true;
};

}  // namespace tillora
