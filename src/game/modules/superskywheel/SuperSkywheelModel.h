// The lottery wheel's state for one opening, and all its requests: reading the wheel, rolling, buying rolls and the
// handbook's counts. It also reads the wheel's sections of the add-on file. The controller makes a new one at every
// opening; the view and the panels share it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Callback.h"
#include "runtime/core/Object.h"

namespace tillora {

class IFarmApplication;
class RequestErrorEvent;
class RequestResultEvent;
class Value;

// One prize, on a ring, in a roll's result or in the handbook.
struct SuperSkywheelGiftVO final : Object {
  int day = 0;
  int id = -1;  // 0 is gold coins.
  int type = 0;
  int num = 0;   // Won, or in the handbook harvested.
  int from = 0;  // 1 the inner ring, 2 the outer.
  int lv = 0;
  std::string text;
  std::string sharePic;
  std::string shareTxt;
};

class SuperSkywheelModel final : public Object {
 public:
  using Gifts = std::vector<Ref<SuperSkywheelGiftVO>>;
  struct Pack {
    int num = 0;
    int cost = 0;
  };

  static constexpr int GOLD_FINGER_TYPE = 100;
  static constexpr int SMALL_WHEEL_SLOTS = 8;  // The last is the gold finger's.
  static constexpr int BIG_WHEEL_SLOTS = 12;
  static constexpr int GOLD_FINGER_SLOT = SMALL_WHEEL_SLOTS - 1;
  // What the share card has saved in this run: 1 for an inner prize, 2 for an outer one, each time.
  static int SW_Share_Time;

  explicit SuperSkywheelModel(IFarmApplication& app);

  void getSkywheelInfo(Callback<> success, Callback<> fault);
  void getRollResult(Callback<> success, Callback<> fault);
  void requestBuySkyWheelLotteryTimes(int count, Callback<> success, Callback<> fault);
  void requestSkyWheelHandbook(Callback<> success, Callback<> fault);

  // The slot of a prize on ring 1 or 2, or -1. A gold finger finds the ring's first, else slot 7.
  int findAwardIndex(int ring, int id, int type) const;
  // Empty outside the list.
  std::optional<Pack> getLotteryWheelShopInfo(int index) const;

  const Gifts& getHandBookList() const { return handbook_; }
  bool isInitHandBookList() const { return handbookLoaded_; }
  int getGoldFinger() const { return gold_; }
  bool isGoldFingerChanged() const { return goldChanged_; }
  void setGoldFingerChanged(bool value) { goldChanged_ = value; }
  int loginDays() const { return loginDays_; }
  const Gifts& smallWheelGifts() const { return small_; }
  const Gifts& bigWheelGifts() const { return big_; }
  const Gifts& currAwardList() const { return awards_; }
  int freeLotteryTimes() const { return free_; }
  int remainLotteryTimes() const { return free_ + paid_; }
  bool hasRemainLotteryTimes() const { return free_ > 0 || paid_ > 0 || gold_ > 0; }
  int getSmallWheelGiftsMax() const { return SMALL_WHEEL_SLOTS; }
  int getBigWheelGiftsMax() const { return BIG_WHEEL_SLOTS; }
  const std::vector<Pack>& packs() const { return packs_; }
  const std::string& inTeamName() const { return inTeamName_; }
  const std::string& outTeamName() const { return outTeamName_; }
  IFarmApplication& app() const { return app_; }

  // The roll-armed flag: the wheel takes a swipe only while it is set.
  bool bLottery = false;

 private:
  void readConfig();
  void readCounts(const Value& answer);
  void credit(const SuperSkywheelGiftVO& gift);
  void onHandbookFailed();

  IFarmApplication& app_;
  int loginDays_ = 0;
  int free_ = 0;
  int paid_ = 0;
  int gold_ = 0;
  bool goldChanged_ = false;
  Gifts small_;
  Gifts big_;
  Gifts awards_;
  Gifts handbook_;
  bool handbookLoaded_ = false;
  Callback<> handbookSuccess_;
  Callback<> handbookFault_;
  std::vector<Pack> packs_;
  std::string inTeamName_;
  std::string outTeamName_;
};

}  // namespace tillora
