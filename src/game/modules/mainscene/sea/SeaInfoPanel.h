// The hub's top bar: stamina with its countdown to the next point, shells and star diamonds. Its owner listens for
// touches on the whole bar: the stamina widget buys stamina, the shell widget opens the shell shop.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/gpu/Sprite.h"

namespace tillora {

class GlintImageTextField;
class GlintProgressBar;
class GPUBtachTextField;
class SeaModel;
class Timer;
namespace gpu {
class Image;
}

// A value on a bar, with an icon at its left end and an optional plus at its right.
class SeaInfoBar : public gpu::Sprite {
 public:
  SeaInfoBar(std::string iconTextureName, double size = 64, double w = 200, double h = 30, double scale = 1,
             bool showAddIcon = true);
  // Centred within 188 units, whatever the bar's width.
  void setText(std::string_view text);
  void dispose() override;

  Ref<GlintImageTextField> label;

 protected:
  Ref<GlintProgressBar> _progressBar;
  Ref<gpu::Image> _icon;
  Ref<gpu::Image> _addIcon;
};

class SeaHPBar final : public SeaInfoBar {
 public:
  SeaHPBar(std::string iconTextureName, double size = 64, double w = 200, double h = 30, double scale = 1);
  // "cur/total", and the fill at that share, full at most.
  void setHp(uint32_t cur, uint32_t total);
};

class SeaInfoPanel final : public gpu::Sprite {
 public:
  explicit SeaInfoPanel(const Ref<SeaModel>& model);

  // `value` is the seconds that have passed since the last stamina point.
  void setResetTime(int64_t value);
  void stopTime();
  // The countdown's text, as MM:SS.
  static std::string clockText(int seconds);
  int count() const { return count_; }
  void dispose() override;

  Ref<SeaHPBar> hpBar;
  Ref<SeaInfoBar> shellBar;
  Ref<SeaInfoBar> cashBar;
  Ref<GPUBtachTextField> hpCountdown;

 private:
  void onTick();

  Weak<SeaModel> model_;
  Ref<Timer> countTimer_;
  int countTotal_ = 0;
  int count_ = 0;
};

}  // namespace tillora
