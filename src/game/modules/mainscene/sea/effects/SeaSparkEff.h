// Frame animations laid over fish: the spark of a skill (dot, slow, freeze), which loops a stretch of its frames until
// told to finish, the spark of an instant kill, which plays once, and the burst of a dying fish.
#pragma once

#include <string>

#include "runtime/core/Callback.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

class TextureClip;

class SeaSparkEff final : public gpu::Sprite {
 public:
  using Done = Callback<const Ref<SeaSparkEff>&>;

  static constexpr char LOOP_ERROR[] = "Textclip循环结束帧ID必须大于开始帧ID~~!";

  // 6 dot, 7 slow, 8 freeze, 13 kill; any other type is empty. A loop value of 0 means the first frame for the start
  // and the last for the end, a negative one counts from the end. Throws std::invalid_argument when the start does not
  // come before the end.
  SeaSparkEff(int type, int loopStart = 0, int loopEnd = 0, Done onComplete = {});

  // Plays on from the frame after the loop and ends at the last frame; at once when there is none between.
  void playEnd();
  // Ends at once: the clip goes and the callback comes, with the effect.
  void reomveEff();
  void dispose() override;

  int type() const { return type_; }
  const Ref<TextureClip>& textClip() const { return textClip_; }
  int loopStart() const { return loopStart_; }
  int loopEnd() const { return loopEnd_; }

 protected:
  void init() override;

 private:
  int type_;
  int loopStart_;
  int loopEnd_;
  Done onComplete_;
  Ref<TextureClip> textClip_;
};

class FishDieEffect final : public gpu::Sprite {
 public:
  using Done = Callback<const Ref<FishDieEffect>&, const Callback<>&>;

  // Empty when there are no frames to play; the fish then goes straight on to `value`.
  static Ref<FishDieEffect> create(Done onComplete, Callback<> value);

  FishDieEffect(Done onComplete, Callback<> value);
  void dispose() override;

  double textureWidth() const { return textureWidth_; }
  double textureHeight() const { return textureHeight_; }
  const Ref<TextureClip>& clip() const { return clip_; }

 protected:
  void init() override;

 private:
  void finish();

  Done onComplete_;
  Callback<> value_;
  Ref<TextureClip> clip_;
  double textureWidth_ = 0;
  double textureHeight_ = 0;
};

}  // namespace tillora
