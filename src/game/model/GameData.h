// Lists that start-up loads ahead and that several modules share. An empty list has not been loaded.
#pragma once

#include <vector>

#include "runtime/core/Object.h"

namespace tillora {

class PlayerData;
class ShopCrop;
class ShopFish;
class WareHouseItem;

struct GameData {
  // Empties everything, at logout.
  static void dispose();

  // By experience, highest first, with the host's own record among them.
  static std::vector<Ref<PlayerData>> friends;
  static bool friendstatusLoaded;

  // The shop's seeds by the land they need; `green` holds the organic ones and `plume` those for VIPs.
  static std::vector<Ref<ShopCrop>> normal, red, black, gloden, green, plume;
  static std::vector<Ref<ShopFish>> fish;
  static std::vector<Ref<WareHouseItem>> crop_product, crop_seed, fish_product, fish_seed, tools;
};

}  // namespace tillora
