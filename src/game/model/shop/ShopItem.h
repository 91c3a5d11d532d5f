// What the seed shop and the fish shop offer.
#pragma once

#include "game/model/Item.h"

namespace tillora {

class ShopItem : public Item {
 public:
  int price = 0;
  int level = 0;  // That the player needs to buy it.
};

// The figures are those of one harvest.
class ShopSeed : public ShopItem {
 public:
  int sale = 0;  // The price of one product.
  int output = 0;
  int exp = 0;
};

class ShopCrop final : public ShopSeed {
 public:
  // A row is a list: id, name, type, maturingTime, growthCyde, expect, output, sale, high_sale, price, level, exp.
  // The crop's configuration, where there is one, gives the name, the category and the flags.
  static Ref<ShopCrop> parse(const Value& row);
  bool importObject(const Value& row) override;
  // The shop's list that it belongs in: "plume", "green", "normal", "red", "black" or "gloden"; nullptr for none.
  const char* shopList() const;

  int expect = 0;      // The expected income.
  int growthCyde = 0;  // The number of seasons.
  int high_sale = 0;
  int maturingTime = 0;
  int cropType = 0;  // The land it needs: 0 any, 1 red, 2 black, 3 gold.
  bool isVip = false;
  bool isYouji = false;  // Organic.
  bool isFood = false;
  bool isRestraunt = false;
  bool isActivty = false;
  bool isMill = false;
};

class ShopFish final : public ShopSeed {
 public:
  // Stops at the first missing key; the fields before it stay set.
  bool importObject(const Value& source) override;

  bool lock = false;  // True unless the answer's "lock" is 1.
};

}  // namespace tillora
