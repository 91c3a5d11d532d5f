/*
 * Selects and sorts the goods sold for coupons, searches them by name, and sends purchases to the
 * server. A purchase shows the loading sign, and one of two callbacks hides it, updates the
 * player's data and reports the outcome. Both callbacks first compare the current player with the
 * one who bought.
 */
#include "game/modules/business/couponShop/CouponShopModel.h"

#include <fmt/core.h>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/DataZH.h"
#include "game/model/PlayerData.h"
#include "game/modules/business/couponShop/CouponGoods.h"
#include "game/modules/business/shop/Purchases.h"
#include "game/services/server/RequestRefs.h"
#include "runtime/core/Text.h"

namespace tillora {
namespace {

// Keeps the records whose show() is 1 and whose coupon price is above zero, ordered by the given
// key. The sort is not stable, so both callers end their key with the id to give equal prices a
// fixed order.
template <class Config, class SortKey>
Value onSale(const std::map<int, Ref<Config>>& table, SortKey key) {
  std::vector<Ref<Config>> goods;
  for (const auto& [id, config] : table) {
    if (config->show() == 1 && config->couponPrice() > 0) goods.push_back(config);
  }
  std::ranges::sort(goods, {}, key);
  return Value::list({goods.begin(), goods.end()});
}

}  // namespace

Value CouponShopModel::getCouponSeedsBuy() const {
  return onSale(DataZH::getCropConfig(),
                [](const Ref<CropConfig>& crop) { return std::tuple(crop->couponPrice(), crop->getCropId()); });
}

Value CouponShopModel::getCouponFishsBuy() const {
  return onSale(DataZH::getFishConfig(), [](const Ref<FishConfig>& fish) {
    // Tuples compare from left to right: the pond level counts only between equal prices, then the
    // fish's own level, then the id.
    return std::tuple(fish->couponPrice(), fish->getPoolLevel(), fish->getLevel(), fish->getId());
  });
}

Value CouponShopModel::searchShopData(std::string_view text) const {
  const Value found = Value::list();
  if (text.empty()) return found;
  for (const Value& list : {getCouponSeedsBuy(), getCouponFishsBuy()}) {
    for (const Value& record : list.values()) {
      // Both lists hold nothing but crop and fish records, so of() has a value for each.
      if (contains(CouponGoods::of(record)->name, text)) found.push(record);
    }
  }
  return found;
}

void CouponShopModel::buyItem(int id, int type, int quantity, Callback<> done) {
  const Ref<PlayerData> buyer = app_.hostPlayer();
  // Captures by value, because the answer arrives after buyItem() has returned.
  auto onAnswer = [=, this](const RequestResultEvent& answer) {
    // Comes before hideLoading(), so a late answer does not take away a loading sign that belongs
    // to the next player.
    if (buyer != app_.hostPlayer()) return;
    app_.hideLoading();
    if (!answer["ecode"].looseEquals(0)) {
      // A refusal without a message ends silently, with only the loading sign removed.
      if (answer["direction"].truthy()) app_.showAlert(answer["direction"].toText());
      return;
    }
    app_.updateHostAccount(0, 0, 0, answer["coupon"].toNumber());
    app_.updataWarehouse();
    // Only a fish purchase whose answer lists planted fish goes to the pond; other purchases get
    // the plain message.
    const bool stocked = type == Consts::ITEM_TYPE_FISH && answer["plantfish"].size() > 0;
    app_.showAlert(stocked ? receiveFry(id, quantity, answer["plantfish"]) : "购买成功。");
    notify(done);
  };
  auto onFailed = [this, buyer] {
    if (buyer != app_.hostPlayer()) return;
    app_.hideLoading();
    // The purchase may have gone through all the same.
    app_.updataWarehouse();
    app_.showAlert("系统繁忙,请稍后重试!");
  };
  app_.showLoading();
  app_.request(RequestRefs::BUY_TOOLS, {}, {{"tId", id}, {"number", quantity}, {"type", type}}, weak(this, onAnswer),
               weak(this, onFailed));
}

// Answers what to tell the player.
std::string CouponShopModel::receiveFry(int id, int quantity, const Value& plantfish) {
  const int stocked = purchases::stockPond(app_, plantfish);
  const auto config = DataZH::getFishConfigById(id);
  const std::string name = config ? config->getName() : "小鱼";
  // With 5 bought and 3 stocked, the second message names both numbers and says that the rest went
  // to the bag.
  if (stocked == quantity) return fmt::format("购买成功，{}已自动放入池塘。", name);
  return fmt::format("你购买了{}x{}个，{} 个 放入池塘, 其余放入背包。", name, quantity, stocked);
}

}  // namespace tillora
