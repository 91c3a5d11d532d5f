/*
 * Shows the state of a round over the sea. init() builds a bar's children, and later calls change
 * their text, width or position. The two clocks are driven by ticks: a tick works out the time
 * again, updates the display and, at the end, stops the timer and reports it, by an event in the
 * game clock and by a callback in the dial. A texture may yield no picture, so code that depends
 * on one tests for it first.
 */
#include "game/modules/mainscene/sea/game/hud/SeaHud.h"

#include <fmt/format.h>

#include "game/app/Consts.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/modules/common/GPUBtachTextField.h"
#include "game/modules/mainscene/sea/effects/ProgressStarEffect.h"
#include "game/modules/mainscene/sea/main/SeaMainView.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EmbedFont.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Timer.h"
#include "runtime/gpu/Image.h"

namespace tillora {
namespace {

// The fill starts 2 units inside the 300 long background and ends 2 before its end, so a full bar
// is 296 long.
constexpr double kFillLength = SeaTimeBar::kBarLength - 4;
constexpr uint32_t kDialColor = 0xff8a00;
constexpr uint32_t kTargetColor = 0x6a2412;

Ref<gpu::Image> picture(std::string_view name, TextureScale scale = TextureScale::Screen) {
  auto image = GlintFactory::newImage(FarmAssetsManager::getBatchTexture(name, scale));
  if (image) image->setTouchable(false);
  return image;
}

Ref<gpu::Scale9Image> slice(std::string_view name) {
  auto image = GlintFactory::newScale9Image(FarmAssetsManager::getBatchTexture(name, TextureScale::One));
  if (image) image->setTouchable(false);
  return image;
}

// The cast comes before the division, since whole numbers would give 0 for every part below the
// whole. 45 of 90 gives 50.
int percentOf(uint32_t part, uint32_t whole) { return whole == 0 ? 0 : toInt(static_cast<double>(part) / whole * 100); }

}  // namespace

// ---- The clock.

std::string SeaTimeBar::clockText(uint32_t seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

SeaTimeBar::SeaTimeBar(uint32_t total) : total_(total) {}

void SeaTimeBar::init() {
  gpu::Sprite::init();
  icon_ = picture("sea.ClockIcon", TextureScale::One);
  const double iconW = icon_ ? icon_->width() : 0, iconH = icon_ ? icon_->height() : 0;
  if ((bg_ = slice("sea.TimeBarBg"))) {
    addChild(bg_);
    bg_->setWidth(kBarLength);
    bg_->setPosition(iconW / 2 + 22, (iconH - bg_->height()) / 2 + 3);
  }
  const Point corner = bg_ ? bg_->position() : Point();
  if ((fill_ = slice("sea.TimeBar"))) {
    addChild(fill_);
    fill_->setPosition(corner + Point(2, 3));
    fillHeight_ = fill_->height();
  }
  starEff = addChild(make<ProgressStarEffect>());
  starEff->setTouchable(false);
  starEff->setY(iconH / 2);
  timeTextField = addChild(make<GPUBtachTextField>(200, 30, 20, GPUBtachTextField::BROWN_FONT));
  timeTextField->setTouchable(false);
  if (bg_) timeTextField->setPosition(bg_->bounds().center());
  if (icon_) addChild(icon_);
  setProgress(100);
  starEff->show();
  timeTextField->setText(clockText(total_));
}

// A new timer ticks once a second, `total` times in all, so its repeat count is the round's length
// in seconds. remaining() and addTime() build on that.
void SeaTimeBar::startCountdown(uint32_t total) {
  total_ = total;
  if (!timer) {
    timer = make<Timer>(this, 1000, toInt(total));
    timer->addEventListener(Timer::TIMER, this, &SeaTimeBar::onTick);
  }
  timer->start();
}

// Goes by the timer's own counts: 90 repeats with 30 ticks done leave 60. The floor of 0 comes
// before the conversion, as an unsigned number cannot hold a negative rest.
uint32_t SeaTimeBar::remaining() const {
  if (!timer) return total_;
  return toUint(std::max(0, timer->repeatCount() - timer->currentCount()));
}

std::string SeaTimeBar::text() const { return timeTextField ? timeTextField->text() : ""; }

double SeaTimeBar::fillWidth() const { return fill_ ? fill_->width() : 0; }

void SeaTimeBar::showRemaining() {
  const uint32_t left = remaining();
  timeTextField->setText(clockText(left));
  setProgress(percentOf(left, total_));
}

// The display is updated before TIME_COUNT goes out, so a listener finds the new time on it. The
// timer is tested again afterwards because a listener may have called disposeTimer(). On the last
// tick TIME_OUT follows TIME_COUNT.
void SeaTimeBar::onTick() {
  showRemaining();
  dispatch(TIME_COUNT);
  if (timer && timer->currentCount() >= timer->repeatCount()) stopCountdown();
}

// Lengthens the timer instead of restarting it. total_, which stands for a full bar, grows only
// when more time is left than it holds. With 90 in total and 30 gone, 10 more leave 70 of 90; with
// 5 gone they leave 95, and total_ becomes 95, so that the fill does not pass 100 percent.
void SeaTimeBar::addTime(uint32_t seconds) {
  if (!timer) {
    timer = make<Timer>(this, 1000, toInt(total_));
    timer->addEventListener(Timer::TIMER, this, &SeaTimeBar::onTick);
  }
  timer->setRepeatCount(timer->repeatCount() + toInt(seconds));
  total_ = std::max(total_, remaining());
  showRemaining();
}

// 50 percent gives a width of 148, and the star moves to the end of the fill. Zero or less hides
// the fill and puts the star at its start.
void SeaTimeBar::setProgress(double percent) {
  if (!fill_) return;
  const double width = kFillLength * percent / 100;
  fill_->setVisible(width > 0);
  fill_->setWidth(std::max(width, 0.0));
  if (starEff) starEff->setX(fill_->x() + std::max(width, 0.0));
  (void)fillHeight_;
}

// TIME_OUT goes out on each call, even without a timer; disposeTimer() is the way to stop without
// the event.
void SeaTimeBar::stopCountdown() {
  if (timer) timer->stop();
  dispatch(TIME_OUT);
}

void SeaTimeBar::disposeTimer() {
  if (timer) std::exchange(timer, nullptr)->stop();
}

void SeaTimeBar::dispose() {
  disposeTimer();
  if (starEff) std::exchange(starEff, nullptr)->startdown(true);
  if (timeTextField) std::exchange(timeTextField, nullptr)->dispose();
  removeChildren(true);
  gpu::Sprite::dispose();
}

// ---- The mode's dial.

CountdownClock::CountdownClock(int type) : type_(type) {}

void CountdownClock::init() {
  gpu::Sprite::init();
  setTouchable(false);
  if ((baseImg = picture("sea.time.bg", TextureScale::One))) {
    addChild(baseImg);
    textureWidth = baseImg->width();
    textureHeight = baseImg->height();
  }
  const GlowFilter glow{.color = 0xffffff, .alpha = 1, .blurX = 4, .blurY = 4, .strength = 10};
  label =
      addChild(EmbedFont::createGlintImageTF(0, 0, 1, 60, kDialColor, {glow}, Rect(0, 0, textureWidth, textureHeight)));
  label->setTouchable(false);
  label->setBold(true);
  // The label needs a text before its height is read for the vertical centring. setTime() centres
  // it sideways itself, at each new number.
  setTime(5);
  label->setY((textureHeight - label->height()) / 2);
  if (type_ >= 6 && type_ <= 8) {
    static constexpr const char* kIcons[] = {"sea.skill.dot.icon", "sea.skill.slow.icon", "sea.skill.freeze.icon"};
    if ((skillImg = picture(kIcons[type_ - 6], TextureScale::One))) {
      skillImg->setScale(0.5);
      skillImg->setPosition(textureWidth - 1.5 * skillImg->width(), textureHeight - 1.5 * skillImg->height());
      addChild(skillImg);
    }
  }
}

void CountdownClock::setTime(int value) {
  time_ = value;
  label->setText(std::to_string(value));
  label->setX((textureWidth - label->width()) / 2);
}

// Replaces a running count, whose callback is dropped uncalled. A call with 3 shows 3, 2, 1, 0,
// and `onEnd` comes with the 0. With 0 or less the number is shown, but no tick starts and `onEnd`
// does not come.
void CountdownClock::countdown(int seconds, Callback<> onEnd) {
  setTime(seconds);
  count_ = seconds;
  onEnd_ = std::move(onEnd);
  stopTick();
  continueCount();
}

void CountdownClock::pauseCount() { stopTick(); }

// Stops a running tick first, so that two calls in a row do not count twice as fast. The interval
// starts anew: a second partly over at the pause is counted in full.
void CountdownClock::continueCount() {
  stopTick();
  if (count_ <= 0) return;
  tick_ = setInterval(this, 1000, &CountdownClock::onTick);
}

void CountdownClock::stopTick() { clearTimer(tick_); }

// The tick is stopped and onEnd_ emptied before the callback runs, so the callback can start a new
// countdown() on this dial without having it undone here.
void CountdownClock::onTick() {
  setTime(--count_);
  if (count_ > 0) return;
  stopTick();
  if (auto done = std::exchange(onEnd_, nullptr)) done();
}

void CountdownClock::dispose() {
  stopTick();
  onEnd_ = nullptr;
  removeChildren(true);
  gpu::Sprite::dispose();
}

// ---- The power gauge.

SeaPowerBar::SeaPowerBar(std::string background, std::string fill, double width, double height, double gap,
                         std::string levelText)
    : GlintProgressBar(std::move(background), std::move(fill), width, height, gap), levelText_(std::move(levelText)) {}

void SeaPowerBar::init() {
  GlintProgressBar::init();
  if ((light = picture("sea.PowerLight", TextureScale::One))) {
    addChild(light);
    light->setY(-2);
    light->setVisible(false);
  }
  const GlowFilter glow{.color = 0x0c4a12, .alpha = 1, .blurX = 5, .blurY = 5, .strength = 2};
  const double top = bg_ ? bg_->height() : 0;
  level = addChild(EmbedFont::createGlintImageTF(0, 0, 1, 16, 0xffffff, {glow}, Rect(2, top, 124, 18)));
  level->setTouchable(false);
  level->setAlign(TextAlign::Center);
  level->setText(levelText_);
  level->setY(top + 18 - level->height());
}

// The glow is shown from 3 to 99, so neither on a nearly empty gauge nor on a full one. It moves
// 1.24 units per percent: 50 puts it at 57.
void SeaPowerBar::setProgress(double percent) {
  GlintProgressBar::setProgress(percent);
  if (!light) return;
  const uint32_t shown = progress();
  light->setVisible(shown > 2 && shown < 100);
  light->setX(1.24 * shown - 5);
}

void SeaPowerBar::dispose() {
  if (level) std::exchange(level, nullptr)->dispose();
  GlintProgressBar::dispose();
}

// ---- The score.

void ScoreBar::init() {
  gpu::Sprite::init();
  const double s = Consts::GLINT_SCREEN_SCALE;
  if ((bg_ = picture("sea.ScoreUI"))) addChild(bg_);
  // The field: 140 wide and as high as the background, its text left-aligned and in the middle of its height.
  field_ = Rect(90 * s, 0, 140 * s, bg_ ? bg_->height() : 40 * s);
  tf = addChild(EmbedFont::createGlintImageTF(0, 0, 1, 25 * s, 0xffffff, {}, field_));
  tf->setTouchable(false);
  setScore(0);
}

uint32_t ScoreBar::score() const { return tf ? toUint(parseFloat(tf->text())) : 0; }

void ScoreBar::setScore(uint32_t value) {
  if (!tf) return;
  tf->setText(std::to_string(value));
  // The clip rectangle below is in the text's own coordinates, so it starts at -top to reach the
  // field's upper edge. A field 40 high with a text 30 high gives a top of 5 and a clip from -5 to
  // 35.
  const double top = (field_.height - tf->height()) / 2;
  tf->setPosition(field_.x, field_.y + top);
  // A longer number is cut at the field's right edge.
  tf->setClipRect(Rect(0, -top, field_.width, field_.height));
}

// With tf emptied, a later score() gives 0 and a later setScore() does nothing.
void ScoreBar::dispose() {
  tf = nullptr;
  removeChildren(true);
  gpu::Sprite::dispose();
}

// ---- The next target.

void NextTarget::init() {
  gpu::Sprite::init();
  const double s = Consts::GLINT_SCREEN_SCALE;
  if ((bgImg = picture("sea.nextTarget"))) {
    addChild(bgImg);
    textureWidth = bgImg->width();
    textureHeight = bgImg->height();
  }
  headElement = addChild(make<SeaHeadElement>(78, 78, s));
  headElement->setPosition(11 * s, 28 * s);
  headElement->setTouchable(false);
  const Rect area(0, textureHeight - 56 * s, textureWidth, 56 * s);
  label = addChild(EmbedFont::createGlintImageTF(0, 0, 1, 16 * s, kTargetColor, {}, area));
  label->setTouchable(false);
  label->setMultiline(true);
  label->setWidth(textureWidth);
  label->setLineAlign(TextAlign::Center);
  label->setText("捕鱼玩家\n0");
  label->setY(area.bottom() - label->height());
}

void NextTarget::setData(const Value& record) {
  // A ranking that arrives after the card has gone, during the round, brings it back no more.
  if (!label) return;
  if (record.isNull() || record.isUndefined()) {
    uin_.clear();
    score_.clear();
    removeFromParent(true);
    return;
  }
  const std::string uin = record["uin"].toText(), score = record["score"].toText();
  // The same player with the same score ends here, so the portrait is not loaded again for each
  // repeated answer.
  if (uin == uin_ && score == score_) return;
  uin_ = uin;
  score_ = score;
  label->setText(record["name"].toText() + "\n" + score);
  label->setY(textureHeight - label->height());
  ++avatarLoads_;
  headElement->loadHeadPic(uin);
}

void NextTarget::dispose() {
  label = nullptr;
  removeChildren(true);
  gpu::Sprite::dispose();
}

}  // namespace tillora
