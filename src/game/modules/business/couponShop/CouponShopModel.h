// The crops and fish of the main data file that are sold for coupons, and buying them.
#pragma once

#include "game/control/http/RequestEvent.h"

namespace tillora {

class IFarmApplication;

class CouponShopModel final : public Object {
 public:
  explicit CouponShopModel(IFarmApplication& app) : app_(app) {}

  // Lists of CropConfig and of FishConfig records, the cheapest first.
  Value getCouponSeedsBuy() const;
  Value getCouponFishsBuy() const;
  // The seeds and then the fish whose name contains the text.
  Value searchShopData(std::string_view text) const;

  // Applies the answer and tells the player; `done` runs after a success. An answer that comes after the buyer has
  // logged out is dropped: it is not the next player's.
  void buyItem(int id, int type, int quantity, Callback<> done = {});

 private:
  std::string receiveFry(int id, int quantity, const Value& plantfish);

  IFarmApplication& app_;
};

}  // namespace tillora
