// Shows a clip as bitmaps, all drawn at construction, with the clip's frame labels. Frames count from 1.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/gpu/BitmapFrame.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"

namespace tillora {

class MovieClip;

class BmpRC : public Sprite {
 public:
  static constexpr float VERSION = 1.1f;
  // A number or a label.
  using Frame = std::variant<int, std::string>;
  using EndCallback = Callback<BmpRC&>;

  explicit BmpRC(Ref<MovieClip> source, double scaleX = 1, std::optional<double> scaleY = std::nullopt);

  // Numbers are clamped and unknown labels ignored. A running play goes on from there.
  void seekAndStop(const Frame& frame, bool clearPlayEnd = false);
  void seekAndPlay(const Frame& frame, const Frame& endFrame = -1, EndCallback playEndCallback = {});
  // One frame to a display frame, round and round. The callback comes one display frame after `endFrame` has shown.
  void play(const Frame& endFrame = -1, EndCallback playEndCallback = {});
  void stop();

  int getTotalFrames() const { return static_cast<int>(frames_.size()); }
  int getCrtFrame() const { return currentFrame_; }
  bool isPlaying() const { return playing_; }
  // The label of this frame, or the last one before it.
  std::optional<std::string> getCrtLabel() const;

  // Draws all frames again.
  void recache();
  virtual void destroy();

  // Big-endian: float32 version, scale x, y | int32 count, frames | uint32 count, positions | int32 count, labels.
  Bytes serialize() const;
  // False for another version; throws FormatError for damaged bytes. Either way the frames stay as they were.
  bool deserialize(std::string_view bytes, Ref<MovieClip> source);
  // They share the pictures, which destroy() and recache() free: upload a texture made of one before that.
  std::vector<BitmapFrame> toBitmapFrames() const;

 private:
  struct Drawn {
    Ref<BitmapData> picture;
    Point position;  // In the source's own units.
  };

  std::optional<int> frameNumber(const Frame& frame) const;
  void releaseFrames();
  void onTick();

  Ref<MovieClip> source_;
  Ref<Bitmap> bitmap_;
  Point drawScale_;
  std::vector<Drawn> frames_;
  std::map<std::string, int, std::less<>> labels_;
  int currentFrame_ = 1;
  int endFrame_ = -1;
  EndCallback playEndCallback_;
  bool playing_ = false;
};

}  // namespace tillora
