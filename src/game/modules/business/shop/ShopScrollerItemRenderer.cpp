/*
 * Fills one card in two steps: the base class takes the item, then the item's runtime type picks
 * the goods or the package branch. Both branches write to the base class's labels and build what
 * else they need in details_, which setData() takes off before each fill so that parts do not pile
 * up. The level mask is kept instead: it is made for the first goods out of reach, and later goods
 * only show or hide it.
 */
#include "game/modules/business/shop/ShopScrollerItemRenderer.h"

#include "game/configs/CashInfo.h"
#include "game/model/PlayerData.h"
#include "game/model/shop/ShopItem.h"
#include "game/modules/business/BusinessLayout.h"
#include "game/modules/business/shop/CashBuyButton.h"
#include "game/modules/business/shop/ShopDetails.h"
#include "game/modules/business/shop/ShopLimitLevel.h"
#include "game/modules/business/shop/ShopModel.h"

namespace tillora {
namespace {

using business::scaled;

constexpr Point kDetails(20, 170);
constexpr double kPackagePictureMiddle = 152;
constexpr double kPackageButtonMiddle = 256;
constexpr int kLastPackagePicture = 4;

}  // namespace

void ShopScrollerItemRenderer::setData(const Value& item) {
  ScrollerItemRenderer::setData(item);
  layer_->removeChild(std::exchange(details_, nullptr), true);
  if (const auto package = item.as<CashInfo>()) return showPackage(*package);
  if (const auto goods = item.as<ShopItem>()) showGoods(*goods);
}

void ShopScrollerItemRenderer::showGoods(const ShopItem& goods) {
  showIcon({goods.id, goods.type});
  showName(goods.name);
  levelTF_->setText(business::levelText(goods.level));
  // Goods that are neither a crop nor a fish get no details; the card then has just the icon, name
  // and level.
  if (const auto* seed = dynamic_cast<const ShopCrop*>(&goods)) details_ = make<ShopCropDetails>(*seed);
  if (const auto* fry = dynamic_cast<const ShopFish*>(&goods)) details_ = make<ShopFishDetails>(*fry);
  if (details_) layer_->addChild(details_)->setPosition(scaled(kDetails));

  // The level must be strictly lower: goods of level 5 are masked for a player at 4 but not at 5.
  // With no host player set, nothing is masked.
  const bool outOfReach = ShopModel::hostPlayer && ShopModel::hostPlayer->lv() < goods.level;
  if (outOfReach && !limit_) limit_ = addChild(make<ShopLimitLevel>());
  if (outOfReach) limit_->setLevel(goods.level);
  if (limit_) limit_->setVisible(outOfReach);
}

void ShopScrollerItemRenderer::showPackage(CashInfo& package) {
  showName(package.name);
  levelTF_->setText("星钻" + std::to_string(package.star()));
  // Only a package without a picture gets one from its id, held within 0 to 4: id 2 gives
  // CashIcon2, id 9 gives CashIcon4. The choice is written back to the package, so later cards
  // find it set.
  if (package.icon_id.empty()) package.icon_id = std::to_string(std::clamp(package.id, 0, kLastPackagePicture));

  details_ = layer_->addChild(make<gpu::Sprite>());
  business::centerAt(*details_->addChild(business::embeddedImage("CashIcon" + package.icon_id)),
                     scaled(Point(ITEM_WIDTH / 2, kPackagePictureMiddle)));
  const auto button = details_->addChild(make<CashBuyButton>());
  button->setRmbValue(package.rmb());
  business::centerAt(*button, scaled(Point(ITEM_WIDTH / 2, kPackageButtonMiddle)));
}

}  // namespace tillora
