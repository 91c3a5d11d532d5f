/*
 * Builds the fixed parts of a recharge card in init(), from design sizes that scaled() turns into
 * screen sizes, and keeps references only to the parts whose content varies. setData() then fills
 * those, so a card can take another package without being rebuilt.
 */
#include "game/modules/business/shop/CashItemRenderer.h"

#include "game/configs/CashInfo.h"
#include "game/modules/business/BusinessLayout.h"
#include "game/modules/business/shop/CashBuyButton.h"

namespace tillora {
namespace {

using business::scaled;

constexpr double kWidth = CashItemRenderer::ITEM_WIDTH;
constexpr Rect kCard(4, 0, 126, CashItemRenderer::ITEM_HEIGHT);
constexpr Rect kTextPanel(7, 152, 120, 76);
constexpr Rect kBase(0, 154, kWidth, 30);
constexpr Rect kBonus(0, 183, kWidth, 40);
constexpr Point kRebateBox(107, 24);
constexpr Point kRebateMiddle(31, 27);
// The card is 286 high, so the button starts at 286 - 53 = 233, below the bonus label, which ends
// at 183 + 40 = 223.
constexpr double kPriceTop = CashItemRenderer::ITEM_HEIGHT - 53;
constexpr uint32_t kWhite = 0xffffff;

}  // namespace

void CashItemRenderer::init() {
  ui::ItemRenderer::init();
  setSize(scaled(ITEM_WIDTH), scaled(ITEM_HEIGHT));
  addChild(business::nineSlice("ItemRendererBG", kCard));
  const auto picture = addChild(business::embeddedImage("CashIconBg"));
  picture->setPosition(scaled(kCard.topLeft()));
  business::centerAt(*addChild(business::image("DiamondIcon", 0.8)), picture->bounds().center());

  addChild(make<gpu::Quad>(scaled(kTextPanel.width), scaled(kTextPanel.height), 0xfdf0cf))
      ->setPosition(scaled(kTextPanel.topLeft()));
  base_ = addChild(business::outlinedLabel("", 20, kWhite, 0x123f73, kBase));
  bonus_ = addChild(business::outlinedLabel("", 28, 0xffee58, 0xb8410f, kBonus));

  rebate_ = addChild(make<gpu::TextBox>(scaled(kRebateBox.x), scaled(kRebateBox.y), "+0%", scaled(16), kWhite, true));
  // The pivot goes to the middle first, so that the position below means the middle of the box and
  // the turn leaves it in place.
  rebate_->centerPivot();
  rebate_->setPosition(scaled(kRebateMiddle));
  rebate_->setRotationDegrees(-45);

  price_ = addChild(make<CashBuyButton>(0, 0, true));
  // The button's own width is already in screen units, so only the card's width is scaled.
  price_->setPosition((scaled(kWidth) - price_->width()) / 2, scaled(kPriceTop));
}

void CashItemRenderer::setData(const Value& item) {
  const auto package = item.as<CashInfo>();
  if (!package) return;
  ui::ItemRenderer::setData(item);
  setName(package->name);
  // star() includes the bonus, which is taken off here: with star() 110 and addValue 10 the labels
  // show 100 and +10.
  base_->setText("星钻" + std::to_string(int64_t{package->star()} - package->addValue));
  bonus_->setText("+" + std::to_string(package->addValue));
  rebate_->setText(package->rebatesValue);
  price_->setRmbValue(package->rmb());
}

}  // namespace tillora
