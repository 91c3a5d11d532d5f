/*
 * Builds the panels of the hive's window and redraws them from values that the view passes in.
 * Each panel makes its children once in init() or its constructor, and later calls only change
 * texts, frames, visibility or scale, apart from the honey, which comes and goes with the amount.
 * The operation button also asks the model whether the helper is working.
 */
#include "game/modules/mainscene/farmland/hive/main/HiveControls.h"

#include <algorithm>

#include "game/configs/HiveConfig.h"
#include "game/modules/common/Widgets.h"
#include "game/modules/mainscene/farmland/hive/HiveConsts.h"
#include "game/modules/mainscene/farmland/hive/HiveModel.h"
#include "game/modules/mainscene/farmland/hive/viewParts/HiveWidgets.h"
#include "game/services/texture/TextureConsts.h"
#include "game/utils/StyleUtil.h"
#include "runtime/core/Numbers.h"

namespace tillora {
namespace {

constexpr double kCounterPitch = 200;
constexpr double kPollenButtonX = kCounterPitch + 300;
constexpr int kHoneyFps = 4;
constexpr Rect kProgressArea(0, 0, 200, 40);

}  // namespace

void HiveTitle::init() {
  const double width = addChild(hive::picture("HiveTitleBG"))->width();
  level_ = addChild(hive::outlinedLabel("", 20, {0, 8, width, 36}));
  const auto icon = addChild(hive::image(TextureConsts::HIVEICON));
  // The icon ends at the panel's middle and the count begins there, so the two read as a pair.
  icon->setPosition(width / 2 - icon->width(), 56);
  count_ = addChild(hive::outlinedLabel("", 20, {width / 2, icon->y(), 56, icon->height()}));
  button_ = addChild(hive::greenButton("升级", 134, 56));
  button_->setPosition(width / 2, 140);
  hive::report(*this, *button_, "clickUpgradeBtn");
}

void HiveTitle::initialize() {
  level_->setText("");
  count_->setText("");
  StyleUtil::disable(button_);
}

void HiveTitle::setInfo(uint32_t level) {
  level_->setText(toText(level) + "级蜂巢");
  count_->setText("x" + toText(level));
  if (std::exchange(hasLevel_, true)) return;
  StyleUtil::enabled(button_);
  // Only the grey filter is put on, so that a tap still gets through and the controller can answer
  // it with an alert.
  if (std::cmp_greater_equal(level, HiveConfig::maxLevel)) button_->setFilters({StyleUtil::getDisableFilterGlt()});
}

void HivePollen::init() {
  free_ = addCounter(0, "freePollen");
  bought_ = addCounter(kCounterPitch, "boughtPollen");
  const auto diamond = addChild(hive::image(TextureConsts::DIAMONDICON));
  // Halved before it is placed, because the position is worked out from the scaled size. The
  // diamond marks the bought counter, with its lower edge level with the counter's.
  diamond->setScale(diamond->scaleX() / 2);
  diamond->setPosition(bought_->x() - 0.85 * diamond->width(), bought_->height() - diamond->height());

  const auto buy = addChild(hive::greenButton("购买", 154, 64));
  buy->setPosition(kPollenButtonX, bought_->height() / 2);
  hive::report(*this, *buy, "buyPollen");
}

Ref<gpu::TextBox> HivePollen::addCounter(double x, std::string_view name) {
  // Added before the icon so that it lies behind it. Its place depends on the icon, so it is
  // positioned afterwards: its left edge is at the icon's centre, and the number gets the room
  // from the icon's right edge to 8 units before the strip's end.
  const auto strip = addChild(widgets::nineSlice(TextureConsts::HIVE_PROGRESS_BG, 150, 52, TextureScale::One));
  const auto icon = addChild(hive::image(TextureConsts::FLOWERICON));
  icon->setX(x);
  strip->setPosition(icon->bounds().center() - Point(0, strip->height() / 2));
  const double left = icon->bounds().right();
  auto counter = addChild(
      hive::outlinedLabel("0", 40, {left, 0, strip->bounds().right() - left - 8, icon->height()}, hive::kGold));
  counter->setName(name);
  return counter;
}

void HivePollen::setVO(const HiveVO& record) {
  free_->setText(toText(record.freeCD));
  bought_->setText(toText(record.payCD));
}

void HiveBottle::init() {
  setName("hiveBottle");
  jar_ = addChild(hive::clip(TextureConsts::HIVE_BOTTLE));
  text_ = addChild(hive::label("", 20, {0, 0.42 * jar_->height(), jar_->width(), 0.5 * jar_->height()}));
  text_->setOutline(2, 0xffeea0);
  setAmount(0);
}

void HiveBottle::setAmount(uint32_t amount) {
  text_->setText("蜂蜜量: " + toText(amount));
  // Frame 1 is the jar with honey and frame 2 the empty one.
  jar_->seekAndStop(amount > 0 ? 1 : 2);
  // Clearing honey_ as it is removed lets a later amount above zero make a new clip. While there
  // is honey the running clip is kept, so a new amount doesn't restart it.
  if (amount == 0) return removeChild(std::exchange(honey_, nullptr), true);
  if (honey_) return;
  // Index 1 lies between the jar at 0 and the text, which stays readable above the honey.
  honey_ = addChildAt(hive::clip(TextureConsts::HIVE_BOTTLE_WATER, kHoneyFps), 1);
  honey_->play();
}

// The three buttons share one spot and start hidden; setNode() shows one at most.
void HiveOpButton::init() {
  work_ = addButton("放蜂", "goWork");
  harvest_ = addButton("收取", "harvest");
  feed_ = addButton("喂食", "feedBee");
}

Ref<DisplayObject> HiveOpButton::addButton(std::string text, const std::string& event) {
  auto button = addChild(hive::greenButton(std::move(text), 190, 80, 42));
  button->setName(event);
  button->setVisible(false);
  hive::report(*this, *button, event);
  return button;
}

// Also for the state that it has already, since the helper may have been switched meanwhile.
void HiveOpButton::setNode(int node) {
  node_ = node;
  work_->setVisible(node == HiveConsts::CAN_WORK);
  // While the bees are still out the button is already shown, but blocked until the state is
  // CAN_HARVEST.
  harvest_->setVisible(node == HiveConsts::WAIT_HARVEST || node == HiveConsts::CAN_HARVEST);
  feed_->setVisible(node == HiveConsts::FEED_BEE);
  // With the helper at work the bees can't be sent out by hand.
  StyleUtil::setEnabled(work_, !model_->helperWorking());
  StyleUtil::setEnabled(harvest_, node == HiveConsts::CAN_HARVEST);
}

HiveProgress::HiveProgress(double p, std::string_view desc) {
  setName("hiveProgress");
  addChild(widgets::nineSlice(TextureConsts::HIVE_PROGRESS_BG, kProgressArea.width, kProgressArea.height,
                              TextureScale::One));
  bar_ = addChild(widgets::nineSlice(TextureConsts::HIVE_PROGRESS_BAR, 198, 37, TextureScale::One));
  // At full scale the 198 units of the bar start at 2 and end at 200, the frame's right edge; at p
  // = 0.5 it is 99 wide.
  bar_->setPosition(2, 2);
  text_ = addChild(hive::outlinedLabel("", 26, kProgressArea));
  setInfo(p, desc);
}

void HiveProgress::setInfo(double p, std::string_view desc) {
  // The cap keeps the bar inside its frame when the time has run over, and lets p() reach exactly
  // 1 as the sign of the end.
  p_ = std::min(p, 1.0);
  bar_->setScaleX(p_);
  text_->setText(desc);
}

}  // namespace tillora
