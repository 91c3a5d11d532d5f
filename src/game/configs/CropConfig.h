// One kind of crop: its record in the main data file, and how it grows. Times are seconds of the server's clock. The
// stage ends count from planting; the last but one is maturity. Good land brings them forward.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Value.h"
#include "runtime/core/Xml.h"

namespace tillora {

class IFarmApplication;

// What growth needs to know of a plot.
struct PlantedCrop {
  int cId = 0;
  double plantTime = 0;
  int bitmap = 0;  // The kind of land.
  int cropStatus = 0;
  int harvestTimes = 0;
};

// What bubbles and panels show about a plot.
struct FarmStatusInfo {
  std::string name;
  std::string desc;      // "第1季"
  std::string timeText;  // "( 发芽期 )  01:30"
  std::string time;      // Only for a withered crop.
  Value harvest;         // " (第1/2季)"; for a withered crop the number of seasons.
  double percent = 0;    // From 0 to 1.
  double remainTime = 0;
  double leftAllTime = 0;  // Until it is ripe on ordinary land: what a speed-up is priced by.
};

class CropConfig final : public Object {
 public:
  struct StepTime {
    double remain = 0;
    std::string text;     // The stage's name.
    double progress = 0;  // Towards maturity on ordinary land.
  };

  static constexpr int type = 1;  // The item type of a seed.
  // Gives the server's time.
  static IFarmApplication* app;

  explicit CropConfig(Value record) : record_(std::move(record)) {}

  // Nothing for a crop that is not listed.
  static std::optional<FarmStatusInfo> getFarmStatusInfo(const PlantedCrop& farmland);
  // The step whose art is shown; -1 for the withered art.
  static int getAssetSetp(int cropStep) { return cropStep >= 6 ? -1 : cropStep; }

  // Counts from 30 seconds before the planting, so the countdown ends a little ahead of the step.
  StepTime remainTimeThisStep(double plantTime, int landType) const;
  // 0 is the seed, 5 ripe, 7 withered.
  int plantTimeToStep(double plantTime, int status, int landType, int harvestTimes) const;

  // Empty when there is no such picture.
  std::string getSeedURL() const;
  std::string getCropURL(int step) const;

  int id() const { return number("id"); }
  int getCropId() const { return id(); }
  std::string getName() const { return record_["name"].textOr(); }
  int getLevel() const { return number("lv"); }
  int getHarvestNum() const { return number("harvestNum"); }
  std::vector<std::string> getCropGrowTimes() const;
  int getCropGrowAllTime() const;
  std::vector<std::string> getStepNameArr() const;
  // The land it needs: 0 any, 1 red, 2 black, 3 gold. The second answers 0 for any other value.
  int getLandType() const { return number("isRed"); }
  int getCropType() const;

  bool isYouji() const { return flag("isYouji"); }  // Organic.
  bool isVIP() const { return flag("isVIP"); }
  bool isNew() const { return flag("isNew"); }
  bool isFood() const { return flag("isFood"); }
  bool isRestaurant() const { return flag("isRestaurant"); }
  bool isActivity() const { return flag("isActivity"); }
  bool isMill() const { return flag("isMill"); }
  bool isCouponSeed() const { return couponPrice() > 0; }

  int couponPrice() const { return number("coupon_price"); }
  int goldPrice() const { return number("gold_price"); }
  int salePrice() const { return number("sale"); }
  int output() const { return number("output"); }
  int show() const { return number("show"); }  // 1 when the coupon shop lists it.
  void setCouponPrice(int price) { record_.set("coupon_price", price); }
  void setGoldPrice(int price) { record_.set("gold_price", price); }
  void setSalePrice(int price) { record_.set("sale", price); }
  void setOutput(int output) { record_.set("output", output); }
  void setShow(int show) { record_.set("show", show); }

  const Value& record() const { return record_; }

  // For a guest: the crop's element of `cropsParames`, if it has one.
  Xml params;

 private:
  int number(std::string_view key) const { return record_[key].toInt(); }
  bool flag(std::string_view key) const { return record_[key].looseEquals("1"); }
  std::vector<double> stageEnds(int landType) const;

  Value record_;
};

}  // namespace tillora
