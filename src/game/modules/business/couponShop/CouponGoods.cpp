/*
 * Flattens two kinds of configuration record into one struct, so that the cards, the search and
 * the purchase checks need not tell them apart. A fish also carries the pond it needs, which is
 * compared with the player's pond and put into words here.
 */
#include "game/modules/business/couponShop/CouponGoods.h"

#include "game/configs/Addon.h"
#include "game/configs/CropConfig.h"
#include "game/configs/FishConfig.h"
#include "game/model/PlayerData.h"

namespace tillora {

std::optional<CouponGoods> CouponGoods::of(const Value& record) {
  if (const auto crop = record.as<CropConfig>()) {
    return CouponGoods{.id = crop->getCropId(),
                       .type = CropConfig::type,
                       .name = crop->getName(),
                       .level = crop->getLevel(),
                       .price = crop->couponPrice(),
                       .sale = crop->salePrice(),
                       .output = crop->output()};
  }
  // A fish's pool level packs two numbers: 23 becomes pond level 2 with 3 stars.
  const auto fish = record.as<FishConfig>();
  if (!fish) return std::nullopt;
  return CouponGoods{.id = fish->getId(),
                     .type = FishConfig::type,
                     .name = fish->getName(),
                     .level = fish->getLevel(),
                     .price = fish->couponPrice(),
                     .sale = fish->getSale(),
                     .output = fish->getOutput(),
                     .pondLevel = fish->getPoolLevel() / 10,
                     .pondStars = fish->getPoolLevel() % 10};
}

bool CouponGoods::pondSuffices(const PlayerData& player) const {
  // Pairs compare by level first and by stars only on a tie: a pond of level 3 without stars
  // suffices for level 2 with 5 stars.
  return std::pair(player.poolLevel, player.poolStar) >= std::pair(pondLevel, pondStars);
}

std::string CouponGoods::pondName() const {
  const std::string pond = Addon::getPoolLevel(pondLevel).name;
  return pond.empty() || pondStars <= 1 ? pond : pond + std::to_string(pondStars) + "星";
}

}  // namespace tillora
