#include "game/model/shop/ShopItem.h"

#include "game/configs/DataZH.h"

namespace tillora {

Ref<ShopCrop> ShopCrop::parse(const Value& row) {
  auto crop = make<ShopCrop>();
  return crop->importObject(row) ? crop : nullptr;
}

bool ShopCrop::importObject(const Value& row) {
  if (row.isNone()) return false;
  id = row[0].toInt();
  name = row[1].textOr();
  int column = 2;
  for (int* field : {&type, &maturingTime, &growthCyde, &expect, &output, &sale, &high_sale, &price, &level, &exp}) {
    *field = row[column++].toInt();
  }

  const auto config = DataZH::getCropConfigById(id);
  cropType = config ? config->getCropType() : 0;
  if (!config) return true;
  name = config->getName();
  isYouji = config->isYouji();
  isVip = config->isVIP();
  isFood = config->isFood();
  isRestraunt = config->isRestaurant();
  isMill = config->isMill();
  isActivty = config->isActivity();
  return true;
}

const char* ShopCrop::shopList() const {
  static constexpr const char* kByLand[] = {"normal", "red", "black", "gloden"};
  if (isVip) return "plume";
  if (isActivty || isMill) return nullptr;
  if (isYouji) return "green";
  return cropType >= 0 && cropType < std::ssize(kByLand) ? kByLand[cropType] : nullptr;
}

bool ShopFish::importObject(const Value& source) {
  const auto has = [&](std::string_view key) { return !source[key].isNone(); };
  const auto read = [&](std::string_view key, int& field) {
    if (has(key)) field = source[key].toInt();
    return has(key);
  };
  if (!(read("exp", exp) && read("fid", id) && read("level", level) && has("lock"))) return false;
  lock = !source["lock"].looseEquals(1);
  if (!has("name")) return false;
  name = source["name"].toText();
  return read("output", output) && read("price", price) && read("sale", sale) && read("type", type);
}

}  // namespace tillora
