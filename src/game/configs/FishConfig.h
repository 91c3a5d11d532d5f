// One kind of pond fish: its record in the main data file, and how it grows. Times are seconds of the server's clock.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Value.h"

namespace tillora {

class IFarmApplication;

// What growth needs to know of a fish in the pond.
struct StockedFish {
  int type = 0;  // The id of its kind.
  double plantTime = 0;
};

// What bubbles and panels show about a fish.
struct FishStatusInfo {
  std::string name;
  std::string desc;      // "( 鱼苗期 )  "
  std::string timeText;  // "( 鱼苗期 )  01:30"
  // Of this stage, from 0 to 1. Can be not-a-number at the end for a kind with fewer than three stages.
  double percent = 0;
  double leftAllTime = 0;
};

class FishConfig final : public Object {
 public:
  struct LevelTime {
    double left = 0;
    double total = 0;
  };

  static constexpr int type = 23;  // The item type of a fish.
  // Gives the server's time.
  static IFarmApplication* app;

  explicit FishConfig(Value record) : record_(std::move(record)) {}

  // Nothing for a kind that is not listed.
  static std::optional<FishStatusInfo> getFishStatusInfo(const StockedFish& fish);

  // The number of stages that have ended.
  int calcFishLevel(double plantTime) const;
  // Counts from 30 seconds before the stocking, so the countdown ends a little ahead of the level.
  LevelTime remainTimeThisLevel(double plantTime) const;

  // Empty when there is no such picture.
  std::string getSeedURL() const;
  std::string getFishURL() const;

  int id() const { return number("id"); }
  int getId() const { return id(); }
  std::string getName() const { return record_["crop_name"].textOr(); }
  int getLevel() const { return number("lock_level"); }
  int getPoolLevel() const { return number("pool_lv"); }  // The pond's level times 10, plus its stars.
  int getPoolSize() const { return number("pool_size"); }
  int couponPrice() const { return number("coupon_price"); }
  int show() const { return number("show"); }  // 1 when the coupon shop lists it.
  int getSale() const { return number("sale"); }
  int getOutput() const { return number("output"); }
  // In hours, which may be a fraction; 0 when missing or no number.
  double getMature() const;
  // The stage ends, counted from the stocking.
  std::vector<int> getCycles() const;
  int getGrowAllTime() const;

  const Value& record() const { return record_; }

 private:
  int number(std::string_view key) const { return record_[key].toInt(); }

  Value record_;
};

}  // namespace tillora
