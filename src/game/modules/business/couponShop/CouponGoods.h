// What the coupon shop reads of a crop or a fish, whose configuration records are the items of its lists.
#pragma once

#include <optional>
#include <string>

#include "runtime/core/Value.h"

namespace tillora {

class PlayerData;

struct CouponGoods {
  // Nothing for what is neither a CropConfig nor a FishConfig.
  static std::optional<CouponGoods> of(const Value& record);

  bool pondSuffices(const PlayerData& player) const;
  // "荷花池2星", without the stars up to one; empty when that pond level has no name.
  std::string pondName() const;

  int id = 0;
  int type = 0;
  std::string name;
  int level = 0;
  int price = 0;
  int sale = 0;
  int output = 0;
  // Both are 0 for a crop.
  int pondLevel = 0;
  int pondStars = 0;
};

}  // namespace tillora
