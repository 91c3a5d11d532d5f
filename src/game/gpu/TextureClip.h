// A frame animation: one image that shows textures in turn, at most one step for each display frame. Frames count from
// 1. It plays from the start, and raises Event::COMPLETE whenever it passes the end of its frames.
// Every frame sets the clip's pivot and scale anew, so scale it through its parent. It does not own the textures.
#pragma once

#include <vector>

#include "game/gpu/SingleTexture.h"
#include "runtime/gpu/Image.h"

namespace tillora {

class TextureClip : public gpu::Image {
 public:
  using Frames = std::vector<Ref<SingleTexture>>;

  // Throws std::invalid_argument without frames. Over "dog_0", "dog_1" and so on it is named "dog".
  explicit TextureClip(Frames frames, int fps = 24);

  void play();
  void stop();
  // Frame numbers are clamped.
  void seekAndPlay(int frame);
  void seekAndStop(int frame);
  // Runs `script`, with `params`, whenever the frame is shown. Bind it with weak(); it may dispose the clip.
  // Without `params` the frame keeps those it had.
  void addFrameScript(int frame, Callback<const Value&> script, Value params = {});

  int currentframe() const { return index_ + 1; }
  int totalframes() const { return static_cast<int>(textures_.size()); }
  const Frames& textures() const { return textures_; }
  int fps() const { return fps_; }
  void setFps(int fps) { fps_ = fps; }
  // Without it the clip goes back to its first frame at the end, and stops there.
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  bool reverse() const { return reverse_; }
  void setReverse(bool reverse) { reverse_ = reverse; }

  void advanceTime(double seconds);
  void dispose() override;

 protected:
  void init() override;

 private:
  struct Script {
    Callback<const Value&> run;
    Value params;
  };

  void seek(int frame);
  void showFrame();

  Frames textures_;
  std::vector<Script> scripts_;
  int index_ = 0;
  int fps_;
  double elapsed_ = 0;
  bool loop_ = true;
  bool reverse_ = false;
};

}  // namespace tillora
