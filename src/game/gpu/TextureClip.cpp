/*
 * Steps an image through its textures as the animation clock ticks. Time builds up in
 * advanceTime() until one frame's worth has passed; the clip then moves one step, and showFrame()
 * sets the texture, restarts the count and runs the frame's script. Seeking takes the same path,
 * so it runs scripts too. Callers count frames from 1, while index_ and the script slots count
 * from 0.
 */
#include "game/gpu/TextureClip.h"

#include "game/gpu/GlintFactory.h"
#include "runtime/gpu/AnimationClock.h"

namespace tillora {
namespace {

std::string_view withoutFrameNumber(std::string_view name) {
  if (name.ends_with("_0")) name.remove_suffix(2);
  return name;
}

}  // namespace

TextureClip::TextureClip(Frames frames, int fps) : textures_(std::move(frames)), scripts_(textures_.size()), fps_(fps) {
  if (textures_.empty()) throw std::invalid_argument("a TextureClip needs at least one frame");
  if (textures_.front()) setName(withoutFrameNumber(textures_.front()->name()));
}

void TextureClip::init() {
  Image::init();
  seekAndPlay(1);
}

void TextureClip::play() {
  if (!textures_.empty()) gpu::animationClock().add(this);
}

void TextureClip::stop() { gpu::animationClock().remove(this); }

void TextureClip::seekAndPlay(int frame) {
  seek(frame);
  play();
}

void TextureClip::seekAndStop(int frame) {
  seek(frame);
  stop();
}

void TextureClip::seek(int frame) {
  if (textures_.empty()) return;
  index_ = std::clamp(frame, 1, totalframes()) - 1;
  showFrame();
}

void TextureClip::addFrameScript(int frame, Callback<const Value&> script, Value params) {
  Script& slot = scripts_.at(frame - 1);
  slot.run = std::move(script);
  if (!params.isNone()) slot.params = std::move(params);
}

void TextureClip::advanceTime(double seconds) {
  elapsed_ += seconds;
  // At 24 fps a step waits for about 0.042 s; at 0 fps the clip stands still.
  if (textures_.empty() || fps_ == 0 || elapsed_ < 1.0 / fps_) return;

  const int last = totalframes() - 1;
  if (index_ == (reverse_ ? 0 : last)) {
    const int first = reverse_ ? last : 0;
    // Stopping before the event lets a listener's play() stand.
    if (!loop_) stop();
    dispatch(Event::COMPLETE);
    index_ = first;
  } else {
    index_ += reverse_ ? -1 : 1;
  }
  if (isOnStage()) showFrame();
}

void TextureClip::showFrame() {
  if (textures_.empty()) return;
  elapsed_ = 0;
  const Ref<SingleTexture>& frame = textures_[index_];
  if (!frame || !frame->texture()) return;
  GlintFactory::setTexture(this, frame);
  // The script gets its own copy of the parameters, because it may dispose the clip and so clear
  // scripts_.
  notify(scripts_[index_].run, Value(scripts_[index_].params));
}

void TextureClip::dispose() {
  stop();
  textures_.clear();
  scripts_.clear();
  Image::dispose();
}

}  // namespace tillora
