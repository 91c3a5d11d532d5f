/*
 * Draws every frame of a clip into frames_ along with its offset, and notes where each label
 * starts. seekAndStop() is the one place that changes the shown picture; play() has onTick() call
 * it once per ENTER_FRAME until the end frame is reached. The drawn frames can also be written to
 * bytes and read back, or handed out as BitmapFrames.
 */
#include "game/gpu/BmpRC.h"

#include "game/gpu/BlobCodec.h"
#include "game/gpu/Rasterize.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/MovieClip.h"

namespace tillora {
namespace {

// Frames count from 1, so currentFrame_ never equals this and onTick() goes round without end.
constexpr int kEndless = -1;

}  // namespace

BmpRC::BmpRC(Ref<MovieClip> source, double scaleX, std::optional<double> scaleY)
    : source_(std::move(source)), drawScale_(scaleX, scaleY.value_or(scaleX)) {
  bitmap_ = addChild(make<Bitmap>());
  recache();
}

void BmpRC::recache() {
  if (!source_) return;
  releaseFrames();
  labels_.clear();
  for (int frame = 1; frame <= source_->totalFrames(); ++frame) {
    source_->gotoAndStop(frame);
    const Rect bounds = source_->localBounds();
    // A frame under one unit on either side still gets a 1 by 1 picture, so that frame n stays at
    // index n - 1.
    const bool blank = bounds.width < 1 || bounds.height < 1;
    frames_.push_back(
        {blank ? make<BitmapData>(1, 1) : rasterize(*source_, drawScale_.x, drawScale_.y, false), bounds.topLeft()});
    // try_emplace() keeps the first frame of a label: one that is current on frames 3 to 6 maps to
    // 3.
    if (std::string label = source_->currentLabel(); !label.empty()) labels_.try_emplace(std::move(label), frame);
  }
  seekAndStop(currentFrame_);
}

std::optional<int> BmpRC::frameNumber(const Frame& frame) const {
  if (const int* number = std::get_if<int>(&frame)) return *number;
  const auto labelled = labels_.find(std::get<std::string>(frame));
  if (labelled == labels_.end()) return std::nullopt;
  return labelled->second;
}

void BmpRC::seekAndStop(const Frame& frame, bool clearPlayEnd) {
  const std::optional<int> number = frameNumber(frame);
  // The empty check must precede the clamp, whose upper bound would otherwise be 0, below its
  // lower bound of 1.
  if (frames_.empty() || !number) return;
  currentFrame_ = std::clamp(*number, 1, getTotalFrames());
  const Drawn& drawn = frames_[currentFrame_ - 1];
  bitmap_->setBitmapData(drawn.picture);
  // Positions are held unscaled: -10 at a draw scale of 2 places the bitmap at -20.
  bitmap_->setPosition(drawn.position.x * drawScale_.x, drawn.position.y * drawScale_.y);
  if (clearPlayEnd) playEndCallback_ = nullptr;
}

void BmpRC::seekAndPlay(const Frame& frame, const Frame& endFrame, EndCallback playEndCallback) {
  stop();
  // An unknown start label leaves the clip stopped where it was, since stop() has already run.
  if (!frameNumber(frame)) return;
  seekAndStop(frame);
  play(endFrame, std::move(playEndCallback));
}

void BmpRC::play(const Frame& endFrame, EndCallback playEndCallback) {
  // With 10 frames, an end frame of 15 becomes 10, while an unknown label turns into kEndless.
  endFrame_ = std::min(frameNumber(endFrame).value_or(kEndless), getTotalFrames());
  playEndCallback_ = std::move(playEndCallback);
  playing_ = true;
  addEventListener(Event::ENTER_FRAME, this, &BmpRC::onTick);
}

void BmpRC::stop() {
  endFrame_ = kEndless;
  playing_ = false;
  removeEventListener(Event::ENTER_FRAME, this, &BmpRC::onTick);
}

void BmpRC::onTick() {
  // The end frame is tested before stepping, so it stays up until the tick after it was shown.
  // With 8 frames and no end, frame 8 is followed by 1.
  if (currentFrame_ != endFrame_) return seekAndStop(currentFrame_ < getTotalFrames() ? currentFrame_ + 1 : 1);
  stop();
  // Stopping and emptying the member come before the call, so a callback may start a new play with
  // a callback of its own and neither is undone afterwards.
  notify(std::exchange(playEndCallback_, nullptr), *this);
}

std::optional<std::string> BmpRC::getCrtLabel() const {
  std::optional<std::string> latest;
  int latestFrame = 0;
  for (const auto& [label, frame] : labels_) {
    // The map is sorted by label and not by frame, so all of it is searched. With labels at 1, 5
    // and 9 and frame 7 showing, the one at 5 is returned.
    if (frame <= latestFrame || frame > currentFrame_) continue;
    latest = label;
    latestFrame = frame;
  }
  return latest;
}

void BmpRC::releaseFrames() {
  for (const Drawn& drawn : std::exchange(frames_, {})) drawn.picture->dispose();
}

void BmpRC::destroy() {
  stop();
  playEndCallback_ = nullptr;
  releaseFrames();
}

std::vector<BitmapFrame> BmpRC::toBitmapFrames() const {
  std::vector<BitmapFrame> frames;
  // The sign flips: a position of -10 is passed on as 10.
  for (const auto& [picture, position] : frames_) frames.emplace_back(picture, -position.x, -position.y);
  return frames;
}

Bytes BmpRC::serialize() const {
  ByteArray out;
  out.writeFloat(VERSION);
  blob::writePoint(out, drawScale_);
  out.writeInt32(getTotalFrames());
  for (const Drawn& drawn : frames_) {
    const Bytes pixels = drawn.picture->getPixels(drawn.picture->rect());
    out.writeInt32(std::ssize(pixels));
    // The size goes out as two floats, hence the toInt() calls in deserialize().
    blob::writePoint(out, Point(drawn.picture->width(), drawn.picture->height()));
    out.writeBytes(pixels);
  }
  out.writeInt32(getTotalFrames());
  for (const Drawn& drawn : frames_) blob::writePoint(out, drawn.position);
  out.writeInt32(std::ssize(labels_));
  for (const auto& [label, frame] : labels_) {
    out.writeUtf(label);
    out.writeInt32(frame);
  }
  return out.bytes();
}

bool BmpRC::deserialize(std::string_view bytes, Ref<MovieClip> source) {
  source_ = std::move(source);
  ByteArray in{Bytes(bytes)};
  if (in.readFloat() != VERSION) return false;
  const Point scale = blob::readPoint(in);

  std::vector<Drawn> frames;
  for (uint32_t count = in.readUint32(); count > 0; --count) {
    const uint32_t length = in.readUint32();
    const Point size = blob::readPoint(in);
    frames.push_back({blob::readPixels(in, toInt(size.x), toInt(size.y), length), {}});
  }
  // The second count repeats the number of frames; a different one means damaged bytes, as each
  // frame needs its position.
  if (in.readUint32() != frames.size()) throw FormatError(blob::kDecodeError);
  for (Drawn& drawn : frames) drawn.position = blob::readPoint(in);
  decltype(labels_) labels;
  for (uint32_t count = in.readUint32(); count > 0; --count) {
    const std::string label = in.readUtf();
    labels[label] = in.readInt32();
  }

  // All reading into locals is done by here, so an error while parsing cannot leave old and new
  // frames mixed.
  releaseFrames();
  drawScale_ = scale;
  frames_ = std::move(frames);
  labels_ = std::move(labels);
  seekAndStop(currentFrame_);
  return true;
}

}  // namespace tillora
