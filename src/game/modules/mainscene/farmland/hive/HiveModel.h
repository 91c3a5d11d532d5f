// The host's hive: its record, its offers from the add-on file, the timing of its phases, and its requests.
//
// A request tells the player how it went, changes the record and the account, and then calls back with its success.
// Those after which the record must be fetched again raise "updateHive" on the application first.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "game/control/http/RequestEvent.h"
#include "game/modules/mainscene/farmland/hive/HiveVO.h"
#include "runtime/core/Geometry.h"

namespace tillora {

class IFarmApplication;

// A pack of pollen, or some months of the helper. Prices are in star diamonds.
struct HiveOffer {
  std::string title;
  int oldPrice = 0;  // Shown crossed out.
  int newPrice = 0;
  int num = 0;
  std::string tag;
};

class HiveModel final : public Object {
 public:
  using Done = Callback<bool>;
  using Offers = std::map<int, HiveOffer>;

  static constexpr int kMostBees = 8;
  // What requestBuy() buys.
  static constexpr int kPollen = 1;
  static constexpr int kHelperMonths = 2;

  explicit HiveModel(IFarmApplication& app);

  // Sets `waitTime` to the length of the present phase, and says whether that is over. Says nothing when the record
  // has no phase, or its level is not configured.
  std::optional<bool> evaluatePhase();
  bool isPhaseOver() const { return costTime() > waitTime; }
  // Seconds since the phase began, and until it ends.
  uint32_t costTime() const;
  uint32_t remainTime() const;
  std::string remainTimeStr() const;
  // The share that has passed; above 1 once the phase is over.
  double remainProgress() const;
  bool helperWorking() const { return hiveVO.helperVaildTime != 0 && hiveVO.helperWorktime != 0; }

  void requestIndex(Done callback = {});
  void requestToWork(Done callback);
  void requestHarvest(Done callback);
  void requestFeed(Done callback, bool useMoney);
  // `coupon` is added to the balance, so it is minus the price. A refusal that the server explains does not call back.
  void requestUpgrade(Done callback, double coupon = 0);
  // `status` is 1 to switch the helper on and 0 to switch her off.
  void requestSet(Done callback, int status, int type);
  void requestBuy(Done callback, int type, int num, int price = 0);
  void requestSell(Done callback, uint32_t num);

  HiveVO hiveVO;
  uint32_t waitTime = 0;
  uint32_t beeTotal = 0;  // That the window shows.
  std::array<Point, kMostBees> beePos;
  Offers pollenCfg;
  Offers helperCfg;
  int32_t honeySellPrice = 0;  // In coupons.

 private:
  void send(int requestId, const RequestParams& form, const std::string& failureText, Done callback,
            Callback<const Value&> onSuccess);
  void changePhase(uint32_t from, uint32_t to, const Value& answer);
  void extendRental(int months);
  uint32_t restReduction() const;

  IFarmApplication& app_;
};

}  // namespace tillora
