// What the mine shop and the recruitment window share of hiring: the price that a type is charged, the bookkeeping
// of a hire that the server confirmed, and the countdown to the next free refresh of the offers.
#pragma once

#include <cstdint>
#include <string>

namespace tillora {

class IFarmApplication;
class MineModel;
class MinerCfgVO;

namespace minehire {

// The offers may be refreshed for free this long after the last refresh.
inline constexpr int64_t FREE_REFRESH_SECONDS = 259200;

// The currencies of a miner type's price, in the order they are charged.
enum class Currency { None, Gems, StarDiamonds, RedCoupons, GreenCoupons };
struct Price {
  Currency currency = Currency::None;
  int amount = 0;
};
// The first of the type's gems, star diamonds, red and green coupons that is above 0.
Price chargedPrice(const MinerCfgVO& type);

// Takes the price of a confirmed hire from the home data, `tokens` of a star-diamond price in tokens and the rest
// from the star diamonds; appends the new miner at the type's starting values and full HP, and unlocks the cards a
// hire brings.
void bookHire(IFarmApplication& app, MineModel& model, const MinerCfgVO& type, int tokens);
// The cards of a hire: 3, 4 and 5 stars open cards 11, 18 and 23; 5, 12 and 20 miners cards 7, 16 and 25.
void unlockHireCourses(MineModel& model, int star);

// "HH:MM:SS后免费", hours not wrapped at 24.
std::string countdownText(int64_t seconds);

}  // namespace minehire
}  // namespace tillora
