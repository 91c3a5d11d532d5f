/*
 * Assembles an offer's card from layers, back to front: background, band, icon holder, ribbon,
 * title and count. The constructor fixes this order, so the icon, which arrives later through
 * setItemIcon(), still lands beneath the ribbon and the texts. The setters only fill in or
 * position these parts, and the button hangs below the card's own area.
 */
#include "game/modules/mainscene/farmland/hive/viewParts/HiveDialogItemRenderer.h"

#include "game/modules/common/Widgets.h"
#include "game/modules/mainscene/farmland/hive/viewParts/HiveWidgets.h"
#include "game/services/texture/TextureConsts.h"
#include "runtime/core/Numbers.h"

namespace tillora {
namespace {

constexpr double kBandScale = 2;
constexpr double kTitleHeight = 46;
constexpr double kCountHeight = 52;
constexpr double kCountInset = 6;
constexpr double kIconDrop = 10;
constexpr double kButtonGap = 10;

constexpr Rect kRibbon(0, 0, 80, 30);
constexpr Point kRibbonMiddle(28, 34);
constexpr double kRibbonDegrees = -46;

}  // namespace

HiveHotLabel::HiveHotLabel(std::string_view text) {
  const auto ribbon = addChild(make<gpu::Sprite>());
  ribbon->addChild(
      widgets::nineSlice(TextureConsts::HIVE_ITEMRENDER_HOT, kRibbon.width, kRibbon.height, TextureScale::One));
  ribbon->addChild(hive::label(text, 16, kRibbon))->setTextColor(hive::kWhite);
  // The pivot is moved to the centre before placing and turning, so the ribbon rotates about its
  // own middle and that middle lies on kRibbonMiddle.
  ribbon->centerPivot();
  ribbon->setPosition(kRibbonMiddle);
  ribbon->setRotationDegrees(kRibbonDegrees);
}

HiveDialogItemRenderer::HiveDialogItemRenderer(double itemWidth, double itemHeight, double num,
                                               std::string_view hotText)
    : size_(itemWidth, itemHeight) {
  addChild(widgets::nineSlice(TextureConsts::HIVE_DIALOGITEM_BG, itemWidth, itemHeight, TextureScale::One));
  const auto band = addChild(hive::picture("HiveItemBgClass"));
  band->setScale(kBandScale);
  // Pushes the band 1 beyond the card's left and bottom edges.
  band->setPosition(-1, itemHeight + 1 - band->height());
  iconHolder_ = addChild(make<gpu::Sprite>());
  if (!hotText.empty()) addChild(make<HiveHotLabel>(hotText))->setY(band->y());
  title_ = addChild(hive::outlinedLabel("标题", 28, {0, 0, itemWidth, kTitleHeight}));
  // The box overhangs the card's bottom by 6 and stops 6 short of its right edge: on a card of 200
  // by 240 it covers 188 to 246 in height...
  count_ = addChild(
      hive::outlinedLabel("", 32, {0, itemHeight + kCountInset - kCountHeight, itemWidth - kCountInset, kCountHeight}));
  count_->setAlign(TextAlign::Right);
  setNum(num);
}

void HiveDialogItemRenderer::setTitle(std::string_view title) { title_->setText(title); }

void HiveDialogItemRenderer::setNum(double num) { count_->setText(num > 0 ? "x" + toText(num) : ""); }

void HiveDialogItemRenderer::setButton(Ref<DisplayObject> button) {
  button_ = addChild(std::move(button));
  // Leaves kButtonGap between card and button: below a card 240 high, a button 64 high gets its
  // centre at 282 and its top edge at 250.
  button_->setPosition(size_.x / 2, size_.y + button_->height() / 2 + kButtonGap);
}

void HiveDialogItemRenderer::setItemIcon(const Ref<DisplayObject>& icon) {
  iconHolder_->addChild(icon);
  // Moves the holder so that the centre of its content, wherever the icon's own origin is, comes
  // to lie 10 below the card's middle. On a card of 200 by 240 that is (100, 130); content centred
  // on (40, 30) puts the holder at (60, 100).
  iconHolder_->setPosition(size_ * 0.5 + Point(0, kIconDrop) - iconHolder_->localBounds().center());
}

}  // namespace tillora
