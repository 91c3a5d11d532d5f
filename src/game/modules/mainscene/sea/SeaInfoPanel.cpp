/*
 * Draws the hub's stamina, shell and diamond bars and runs the countdown to the next stamina
 * point. The panel's owner feeds values in through setText(), setHp() and setResetTime(). From
 * setResetTime() on, a one-second timer calls onTick(), which at zero gives the model a point,
 * restarts its stamp and announces the change. The panel holds the model weakly, so without one
 * the countdown simply ends.
 */
#include "game/modules/mainscene/sea/SeaInfoPanel.h"

#include <cmath>

#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/modules/common/GPUBtachTextField.h"
#include "game/modules/common/GlintProgressBar.h"
#include "game/modules/mainscene/sea/SeaModel.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EmbedFont.h"
#include "runtime/core/Timer.h"

namespace tillora {
namespace {

constexpr double kLabelRoom = 188;
constexpr double kIconSize = 46;
constexpr double kBarWidth = 188;
constexpr double kBarHeight = 36;
constexpr double kGap = 52;  // Between two widgets, for the icons that overhang them.

Ref<gpu::Image> iconOf(std::string_view name, double height) {
  auto icon = GlintFactory::newImage(FarmAssetsManager::getBatchTexture(name, TextureScale::One));
  // One factor for both axes keeps the proportions: a picture 92 high shown at 46 is scaled by
  // 0.5. A missing picture comes back as null, and the bar then goes without its icon.
  if (icon && icon->height() > 0) icon->setScale(height / icon->height());
  if (icon) icon->setTouchable(false);
  return icon;
}

}  // namespace

SeaInfoBar::SeaInfoBar(std::string iconTextureName, double size, double w, double h, double scale, bool showAddIcon) {
  _progressBar = addChild(make<GlintProgressBar>("BarBG", "BarProgress", w * scale, h * scale));
  const GlowFilter glow{.color = EmbedFont::normalColor, .blurX = 3, .blurY = 3, .strength = 6};
  label = addChild(EmbedFont::createGlintImageTF(0, 0, 1, 22 * scale, 0xffffff, {glow}));
  label->setTouchable(false);
  // setText() measures both the bar and the label, so both must exist before this call.
  setText("  ");
  const double barHeight = _progressBar->height();
  if ((_icon = iconOf(iconTextureName, size * scale))) {
    // Half of the icon hangs over the left end of the bar, which is why the panel shifts its first
    // bar right by half an icon.
    addChild(_icon)->setPosition(-_icon->width() / 2, (barHeight - _icon->height()) / 2);
  }
  if (showAddIcon && (_addIcon = iconOf("AddBtnIcon", size * scale))) {
    addChild(_addIcon)->setPosition(_progressBar->width() - _addIcon->width() / 2,
                                    (barHeight - _addIcon->height()) / 2);
  }
}

void SeaInfoBar::setText(std::string_view text) {
  label->setText(text);
  // Centred within the room of the hub's widgets, whatever this bar's width.
  label->setPosition((kLabelRoom - label->width()) / 2, (_progressBar->height() - label->height()) / 2);
}

void SeaInfoBar::dispose() {
  if (label) label->destory();
  removeChildren(true);
  gpu::Sprite::dispose();
}

SeaHPBar::SeaHPBar(std::string iconTextureName, double size, double w, double h, double scale)
    : SeaInfoBar(std::move(iconTextureName), size, w, h, scale, true) {}

void SeaHPBar::setHp(uint32_t cur, uint32_t total) {
  setText(std::to_string(cur) + "/" + std::to_string(total));
  // A total of 0 counts as full and avoids the division. 7 of 42 gives 16, cut down from 16.67; 50
  // of 40 gives 125, which the next line limits to 100.
  const double share = total == 0 ? 100 : std::trunc(double(cur) / total * 100);
  _progressBar->setProgress(std::min(100.0, share));
}

SeaInfoPanel::SeaInfoPanel(const Ref<SeaModel>& model) : model_(model) {
  hpBar = addChild(make<SeaHPBar>("sea.HPIcon", kIconSize, kBarWidth, kBarHeight));
  hpBar->setName("hpBar");
  hpBar->setX(kIconSize / 2);
  shellBar = addChild(make<SeaInfoBar>("sea.ShellIcon", kIconSize, kBarWidth, kBarHeight));
  shellBar->setName("shellBar");
  shellBar->setX(hpBar->x() + kBarWidth + kGap);
  cashBar = addChild(make<SeaInfoBar>("DiamondIcon", kIconSize, kBarWidth, kBarHeight, 1, false));
  cashBar->setName("cashBar");
  cashBar->setX(shellBar->x() + kBarWidth + kGap);
  hpCountdown = addChild(make<GPUBtachTextField>(188, 30, 18, GPUBtachTextField::BROWN_FONT));
  hpCountdown->setName("hpCountdown");
  hpCountdown->setTouchable(false);
  hpCountdown->setPosition(hpBar->x() + kBarWidth / 2, kBarHeight + 14);
}

std::string SeaInfoPanel::clockText(int seconds) {
  const auto two = [](int value) { return (value < 10 ? "0" : "") + std::to_string(value); };
  // 125 seconds give 02:05. Minutes are not wrapped into hours.
  return two(seconds / 60) + ":" + two(seconds % 60);
}

void SeaInfoPanel::setResetTime(int64_t value) {
  const Ref<SeaModel> model = model_.lock();
  // The limit grows with the sea level: at level 5 it is 40 + 10 = 50. A lost model counts as
  // full, so no countdown starts.
  const bool full = !model || model->hostHp >= 40 + 2 * model->seaLevel;
  if (value > SeaModel::kHpPeriod || value < 0 || full) {
    stopTime();
    hpCountdown->setText("");
    return;
  }
  countTotal_ = SeaModel::kHpPeriod - static_cast<int>(value);
  count_ = countTotal_;
  // Without this, a second call would leave two timers counting the same seconds down. The text
  // changes only at the first tick, one second from now.
  clearTimer(countTimer_);
  countTimer_ = setInterval(this, 1000, &SeaInfoPanel::onTick);
}

void SeaInfoPanel::onTick() {
  --count_;
  hpCountdown->setText(clockText(std::max(0, count_)));
  if (count_ > 0) return;
  // Stopped before the model announces the point: a listener may answer with setResetTime(), and
  // stopping afterwards would end the new countdown.
  stopTime();
  if (const Ref<SeaModel> model = model_.lock()) {
    ++model->hostHp;
    // Comes before updateSeaHost(), so that listeners who ask for the elapsed time find the new
    // period just begun.
    model->restartHpStamp();
    hpCountdown->setText("");
    model->updateSeaHost();
  } else {
    hpCountdown->setText("");
  }
}

void SeaInfoPanel::stopTime() { clearTimer(countTimer_); }

void SeaInfoPanel::dispose() {
  // The timer must not tick once the text it writes to is gone.
  stopTime();
  if (hpCountdown) removeChild(hpCountdown, true);
  removeChildren(true);
  gpu::Sprite::dispose();
}

}  // namespace tillora
