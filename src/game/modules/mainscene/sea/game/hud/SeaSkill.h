// A skill button of the sea game (6 dot, 7 slow, 8 freeze) and the circle that aims it. The button is locked below its
// unlock level, ready (glowing) or cooling down behind a cover that withdraws upwards; the game routes the touches,
// makes the circle under the finger and applies the skill to the fish inside it.
#pragma once

#include <span>

#include "runtime/core/Callback.h"
#include "runtime/core/Geometry.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

class GlintImage;
class GlintImageTextField;
class Tween;
class TweenSequence;
namespace gpu {
class Image;
}

class SeaSkill final : public gpu::Sprite {
 public:
  static constexpr double kCooldownSeconds = 45;

  // The unlock sea level of a skill type; 0 for an unknown one.
  static int unlockLevel(int type);
  // "dot", "slow" or "freeze": the skill's sound, and the middle of its icon's name.
  static const char* skillWord(int type);

  SeaSkill(int type, uint32_t seaLevel);

  void countdown(double duration = kCooldownSeconds);
  void showLight();
  // Once the button stands in its place: brings the lock and the label of a locked button onto its icon where their
  // own places would cross the edge of `screen` or meet one of `others` (stage units both).
  void keepMarksWithin(const Rect& screen, std::span<const Rect> others = {});
  // The icon's place on the stage.
  Rect iconBounds() const;
  void dispose() override;

  int type() const { return type_; }
  bool complete() const { return complete_; }
  bool locked() const { return locked_; }
  double textureWidth = 0;
  double textureHeight = 0;
  // The running cooldown, which the game pauses and resumes with itself.
  Ref<Tween> tweener;

  // What tests look at.
  double coverHeight() const;
  double coverSize() const { return coverSize_; }
  const Ref<gpu::Image>& glow() const { return light_; }
  const Ref<GlintImageTextField>& unlockLabel() const { return unlockLabel_; }
  const Ref<gpu::Image>& lock() const { return lock_; }
  bool glowing() const { return static_cast<bool>(lightLine_); }

 protected:
  void init() override;

 private:
  void setCoverHeight(double height);
  void stopLight();
  void onCooled();

  int type_;
  int unlockLevel_;
  uint32_t seaLevel_;
  bool complete_ = false;
  bool locked_ = false;
  double coverSize_ = 0;
  Ref<GlintImage> icon_;
  Ref<gpu::Image> light_;
  Ref<gpu::Sprite> coverClip_;
  Ref<gpu::Image> cover_;
  Ref<GlintImageTextField> unlockLabel_;
  Ref<gpu::Image> lock_;
  Ref<TweenSequence> lightLine_;
};

class SkillMatrix final : public gpu::Sprite {
 public:
  explicit SkillMatrix(int type, uint32_t seaLevel = 1);

  // The burst, then the shake; `onComplete` comes once, 0.44 s later.
  void playBomb(Callback<> onComplete);
  void dispose() override;

  int type() const { return type_; }
  // The skill's radius in the circle's own units: the screen scale the game gives the circle is left out.
  double hitTestArea() const { return std::min(textureWidth, textureHeight) * 0.5; }
  double levelScale() const { return levelScale_; }
  bool bombing() const { return bombing_; }
  double textureWidth = 0;
  double textureHeight = 0;
  Ref<gpu::Image> smallImg;
  Ref<gpu::Image> bigImg;
  // The pulse, later the shake.
  Ref<TweenSequence> tweener;

 protected:
  void init() override;

 private:
  void shake(Callback<> onComplete);

  int type_;
  double levelScale_;
  bool bombing_ = false;
  Ref<Tween> burst_;
};

}  // namespace tillora
