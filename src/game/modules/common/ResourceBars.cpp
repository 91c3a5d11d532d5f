/*
 * Puts a text over the background of an icon bar, and for experience adds a level number and a
 * fill that grows with progress. Construction only stores the name, icon and sizes; the pieces are
 * made in init(), so nothing can be shown before that has run. Values then travel one way, from a
 * setter to the label, and setExp() also works out the fill's width.
 */
#include "game/modules/common/ResourceBars.h"

#include "game/app/Consts.h"
#include "game/modules/common/Widgets.h"
#include "game/utils/EmbedFont.h"
#include "game/utils/GameMathUtil.h"

namespace tillora {
namespace {

constexpr double kHeight = 32;
constexpr double kTextSize = 18;
constexpr double kPlusScale = 0.4;
constexpr double kFillInset = 2;
constexpr double kFillShortfall = 6;
constexpr uint32_t kWhite = 0xffffff;

double scaled(double units) { return units * Consts::GLINT_SCREEN_SCALE; }

// Within the bar whatever the ratio, which comes from the server's numbers.
double fillWidth(double barWidth, double ratio) {
  // A ratio that is not a number fails the comparison and counts as 0. At a screen scale of 1, a
  // bar 180 wide gets a fill of 174 at ratio 1 and 84 at 0.5; at 0.02 the sum is -2.4, which
  // becomes 0.
  const double shown = ratio > 0 ? std::min(ratio, 1.0) : 0;
  return std::max(0.0, barWidth * shown - scaled(kFillShortfall));
}

}  // namespace

// The icon's name is kept as a view, not a copy, so it must outlive the bar, as the subclasses'
// literals do.
ValueBar::ValueBar(std::string_view name, std::string_view icon, double iconScale, double width)
    : icon_(icon), iconScale_(iconScale), width_(width) {
  setName(name);
}

void ValueBar::init() {
  BarRenderer::init();
  value_ = addChild(widgets::outlinedLabel(" ", kTextSize, bg_->bounds(), kWhite, EmbedFont::normalColor));
}

Ref<gpu::Scale9Image> ValueBar::createBG() { return createScale9Img(width_, kHeight); }

Ref<gpu::Image> ValueBar::createLeftIcon() { return createImg(icon_, scaled(iconScale_)); }

void ValueBar::showValue(std::string_view text) { value_->setText(text); }

Ref<gpu::Image> CashBar::createRightIcon() { return createImg("AddBtnIcon", scaled(kPlusScale)); }

void CashBar::setIconVisible(std::string_view which, bool visible) {
  if (const auto& icon = which == "left" ? leftIcon_ : rightIcon_) icon->setVisible(visible);
}

void ExpBar::init() {
  ValueBar::init();
  levelText_ = addChild(widgets::outlinedLabel("0", kTextSize, leftIcon_->bounds(), EmbedFont::normalColor, kWhite, 6));
  // Starts with no width. Index 1 slips it beneath the texts, which were added before it.
  fill_ = addChildAt(widgets::nineSlice("BarProgress", 0, bg_->height() - scaled(2 * kFillInset)), 1);
  fill_->setPosition(bg_->x() + scaled(kFillInset), bg_->y() + scaled(kFillInset));
  showValue("0/0");
}

void ExpBar::setExp(double exp) {
  const LevelInfo info = GameMathUtil::getLevelInfo(exp);
  level_ = info.level;
  levelText_->setText(std::to_string(level_));
  showValue(info.desc);
  fill_->setWidth(fillWidth(bg_->width(), info.progress));
}

}  // namespace tillora
