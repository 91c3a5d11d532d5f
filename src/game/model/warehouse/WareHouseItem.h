// One entry of the warehouse or the bag. The warehouse raises Event::CHANGE on it, with "lock", "unlock", "remove" or
// nothing as data, when its tile must redraw.
#pragma once

#include <string>

#include "game/model/Item.h"

namespace tillora {

class WareHouseItem final : public Item {
 public:
  static constexpr char FISH_SEED[] = "fish_seed";
  static constexpr char FISH_PRODUCT[] = "fish_product";
  static constexpr char CROP_SEED[] = "crop_seed";
  static constexpr char CROP_PRODUCT[] = "crop_product";
  static constexpr char TOOL[] = "tool";

  // The item as a row of the crop-products answer, the form in which the guest's warehouse is saved.
  static Value converItemVO(const WareHouseItem& item);

  int amount = 0;
  int sale = 0;          // The price of one.
  bool bCoupon = false;  // Coupon goods.
  int level = 0;
  int lifecycle = 0;
  std::string depict;
  int high_price = 0;
  int isLock = -1;      // 1: left out of "sell all"; 0: not locked; -1: cannot be locked.
  bool isSeed = false;  // Crop seeds and fish fry.
  int harvestNumber = 0;
};

}  // namespace tillora
