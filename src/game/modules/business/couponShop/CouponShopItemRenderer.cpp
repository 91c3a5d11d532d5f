/*
 * Fills a goods card with a name, a level, an icon and three lines of figures, worded for seeds or
 * for fry. init() creates the lines once and setData() rewrites them for each item. The mask is
 * decided last, from the player in ShopModel::hostPlayer; without a player no card is masked.
 */
#include "game/modules/business/couponShop/CouponShopItemRenderer.h"

#include "game/model/PlayerData.h"
#include "game/modules/business/BusinessLayout.h"
#include "game/modules/business/DetailsItem.h"
#include "game/modules/business/couponShop/CouponGoods.h"
#include "game/modules/business/shop/ShopLimitLevel.h"
#include "game/modules/business/shop/ShopModel.h"

namespace tillora {
namespace {

// The three lines start at heights of 170, 207 and 244 design units.
constexpr Point kFirstLine(38, 170);
constexpr double kLineStep = 37;

}  // namespace

void CouponShopItemRenderer::init() {
  ScrollerItemRenderer::init();
  Point at = kFirstLine;
  for (auto& line : lines_) {
    line = layer_->addChild(make<DetailsItem>("CouponIcon", 0.5, true));
    line->setIconAlignRight();
    line->setPosition(business::scaled(at));
    at.y += kLineStep;
  }
}

void CouponShopItemRenderer::setData(const Value& item) {
  ScrollerItemRenderer::setData(item);
  const auto goods = CouponGoods::of(item);
  if (!goods) return;
  showName(goods->name);
  levelTF_->setText(business::levelText(goods->level));
  showIcon({goods->id, goods->type});

  const bool seed = goods->type == Consts::ITEM_TYPE_SEED;
  lines_[0]->setText((seed ? "种子售价：" : "鱼苗售价：") + std::to_string(goods->price));
  lines_[1]->setText((seed ? "果实售价：" : "成鱼售价：") + std::to_string(goods->sale));
  // Widened before multiplying, so that a large price times a large output does not overflow an
  // int. A sale price of 30 with an output of 20 shows 600.
  lines_[2]->setText("预计收入：" + std::to_string(int64_t{goods->sale} * goods->output));
  showLimit(*goods);
}

void CouponShopItemRenderer::showLimit(const CouponGoods& goods) {
  const Ref<PlayerData>& host = ShopModel::hostPlayer;
  const bool levelTooLow = host && host->lv() < goods.level;
  const bool outOfReach = levelTooLow || (host && !goods.pondSuffices(*host));
  // The mask is created when first needed and afterwards only shown or hidden, as a reused card
  // may go from a locked item to an open one.
  if (outOfReach && !limit_) limit_ = addChild(make<ShopLimitLevel>());
  if (limit_) limit_->setVisible(outOfReach);
  if (!outOfReach) return;

  // When both the level and the pond fall short, the level is the one shown.
  if (levelTooLow) return limit_->setLevel(goods.level);
  const std::string pond = goods.pondName();
  limit_->setTxt(pond.empty() ? "鱼塘等级." + std::to_string(goods.pondLevel) : "开启" + pond);
}

}  // namespace tillora
