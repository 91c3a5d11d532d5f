// The studio's logo, which fades in and out on a white screen once the view is on the stage. It plays no video.
#pragma once

#include "runtime/display/Sprite.h"

namespace tillora {

class Bitmap;

class VideoMovie final : public Sprite {
 public:
  // Raised as it starts, and when the logo has faded or could not be loaded.
  static constexpr EventType NOT_SUPPORTED = "Video.Not.Support";
  static constexpr EventType STOP = "Video.Stop";
  // Raised when its video stream cannot be found. This view plays none, so it never raises it itself.
  static constexpr EventType ERROR = "Video.Error";

  bool bComplete() const { return complete_; }
  bool bSupport() const { return false; }
  void destory();

 private:
  void init() override;
  void begin();
  void show(const Ref<BitmapData>& picture);
  void finish();

  Ref<Bitmap> logo_;
  bool complete_ = false;
};

}  // namespace tillora
