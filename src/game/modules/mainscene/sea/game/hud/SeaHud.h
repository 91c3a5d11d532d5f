// The sea game's HUD bars: the clock, the dial of a full-screen mode, the power gauge, the score bar and the card of
// the friend to beat next. The game builds, places and feeds them.
#pragma once

#include <string>

#include "game/modules/common/GlintProgressBar.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"
#include "runtime/gpu/Sprite.h"

namespace tillora {

class GPUBtachTextField;
class GlintImageTextField;
class ProgressStarEffect;
class SeaHeadElement;
class Timer;
namespace gpu {
class Image;
class Scale9Image;
}  // namespace gpu

// The game clock, MM:SS counting down once a second. The game scales it by the screen.
class SeaTimeBar final : public gpu::Sprite {
 public:
  // After every tick; and when the last second has ticked. Neither bubbles.
  static constexpr EventType TIME_COUNT = "timeCount";
  static constexpr EventType TIME_OUT = "timeOut";
  static constexpr double kBarLength = 300;

  // 01:30, 00:05; minutes of 100 and more show all their digits.
  static std::string clockText(uint32_t seconds);

  explicit SeaTimeBar(uint32_t total = 90);

  void startCountdown(uint32_t total);
  void addTime(uint32_t seconds);
  // The share of the bar that is filled; no clamp.
  void setProgress(double percent);
  void stopCountdown();
  void disposeTimer();
  void dispose() override;

  uint32_t remaining() const;
  uint32_t referenceTotal() const { return total_; }
  double fillWidth() const;
  std::string text() const;

  // The game stops and starts it to pause and resume the clock.
  Ref<Timer> timer;
  Ref<ProgressStarEffect> starEff;
  Ref<GPUBtachTextField> timeTextField;

 protected:
  void init() override;

 private:
  void onTick();
  void showRemaining();

  uint32_t total_;
  Ref<gpu::Image> icon_;
  Ref<gpu::Scale9Image> bg_;
  Ref<gpu::Scale9Image> fill_;
  double fillHeight_ = 0;
};

// The large seconds counter of a full-screen mode, with the mode's skill icon.
class CountdownClock final : public gpu::Sprite {
 public:
  explicit CountdownClock(int type);

  void countdown(int seconds, Callback<> onEnd);
  void pauseCount();
  void continueCount();
  int time() const { return time_; }
  void setTime(int value);
  void dispose() override;

  double textureWidth = 0;
  double textureHeight = 0;
  Ref<gpu::Image> baseImg;
  Ref<GlintImageTextField> label;
  Ref<gpu::Image> skillImg;

 protected:
  void init() override;

 private:
  void onTick();
  void stopTick();

  int type_;
  int time_ = 0;
  int count_ = 0;
  Callback<> onEnd_;
  Ref<Timer> tick_;
};

// The power gauge, 0 to 100, with the gun's level under it; a glow rides the end of the fill.
class SeaPowerBar final : public GlintProgressBar {
 public:
  SeaPowerBar(std::string background, std::string fill, double width, double height = 0, double gap = 2,
              std::string levelText = "Lv.0");

  void setProgress(double percent);
  void dispose() override;

  Ref<gpu::Image> light;
  Ref<GlintImageTextField> level;

 protected:
  void init() override;

 private:
  std::string levelText_;
};

class ScoreBar final : public gpu::Sprite {
 public:
  uint32_t score() const;
  void setScore(uint32_t value);
  void dispose() override;

  // The game aims the flying stars at its left edge, halfway down.
  Ref<GlintImageTextField> tf;

 protected:
  void init() override;

 private:
  Ref<gpu::Image> bg_;
  Rect field_;
};

// The friend ranked just above the player's score, or the player's own card marked as a new record.
class NextTarget final : public gpu::Sprite {
 public:
  // The answer of SeaModel::compareScore(); null empties the card and disposes it.
  void setData(const Value& record);
  void dispose() override;

  double textureWidth = 0;
  double textureHeight = 0;
  Ref<gpu::Image> bgImg;
  Ref<SeaHeadElement> headElement;
  Ref<GlintImageTextField> label;
  int avatarLoads() const { return avatarLoads_; }

 protected:
  void init() override;

 private:
  std::string uin_;
  std::string score_;
  int avatarLoads_ = 0;
};

}  // namespace tillora
