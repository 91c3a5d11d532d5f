// The plots of the farm that is shown. Each operation becomes one request; its answer is applied to the plots and to
// the host's account, and told by the events below. Operations return at once.
//
// An answer may come after the player has gone to another farm. It then still credits the host, but touches no plot,
// and a refusal names the plot -1.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "game/app/Consts.h"
#include "game/control/http/RequestEvent.h"
#include "game/modules/mainscene/farmland/FarmLand.h"
#include "game/modules/mainscene/farmland/LandEnums.h"

namespace tillora {

class Dog;
class IFarmApplication;
class StartupData;
class Timer;
struct LoginData;

class FarmLandModel final : public EventDispatcher {
 public:
  // The events, with the keys of their data.
  static constexpr EventType EVENT_LAND_CHANGED = "FarmLandChanged";  // index (-1: all), animation, fertilize, oneKey
  static constexpr EventType EVENT_LAND_PLANT = "landPlant";          // The index itself.
  static constexpr EventType EVENT_DOG_CHANGED = "eventDogChanged";   // The Dog, or its hours if they are unchanged.
  static constexpr EventType EVENT_DIG_OUT_ITEMS = "DigItems";        // cropID
  static constexpr EventType EVENT_DID_HARVEST = "收获成功";          // idx, money, exp; for crops cid, num, oneKeyId
  static constexpr EventType EVENT_MAX_PLATNT_EXP = "maxPlantExp";
  static constexpr EventType EVENT_MAX_HELP_EXP = "maxHelpExp";
  static constexpr EventType EVENT_DOG_BITED = "eventDogBited";                   // idx, times, money
  static constexpr EventType EVENT_RED_EVENT_2 = "eventRedEvent2";                // idx, tipType, text, money, cId
  static constexpr EventType EVENT_RECLAIM_CONDITION = "ReclaimCondition";        // The answer.
  static constexpr EventType EVENT_RECLAIM_RESULT = "ReclaimResult";              // The answer; nothing when none came.
  static constexpr EventType EVENT_OPERATE_FAILED = "eventOperateFail";           // index, msg, type
  static constexpr EventType EVNET_OP_NET_ERROR = "op_net_error";                 // index, msg, type
  static constexpr EventType EVENT_FORBID_STEALING_BY_CONFIG = "ForbitByConfig";  // The reason.
  static constexpr EventType EVENT_PLAY_ANIM = "play_anim";                       // index; type while it is busy

  // Raised on the application when a harvest has added to the host's `newexp`.
  static constexpr EventType EVENT_UPDATE_NEW_EXP = "UpdateNewExp";

  // The `type` of the operations that set a plot on fire while they are under way.
  static constexpr char TYPE_FERTILIZE[] = "fertilize";
  static constexpr char TYPE_SPEED[] = "speed";
  // Fertilisers from this id on can be given more than once in a phase.
  static constexpr int ORGANIC_FERTILIZER_BEGIN_ID = Consts::FIRST_YOUJI_TOOL_ID;

  explicit FarmLandModel(IFarmApplication& app);
  // From now on no farm is shown.
  void dispose();

  // After a failed visit the same home data comes again; the plots then stay as they have become since.
  void setUserFarmData(const Ref<StartupData>& startupData);
  Ref<FarmLand> getLandDataAt(int index) const;
  int getIndexByLand(const Ref<FarmLand>& target) const;
  const std::vector<Ref<FarmLand>>& getAllLandsData() const { return lands_; }
  // The first empty plot after `start`, going round; -1 when there is none.
  int getNextCanPlantLand(int start = -1) const;
  // Whether a request about the plot is under way.
  bool isBusy(int index) const { return index >= 0 && index < Consts::LAND_NUM && busy_[index]; }
  bool hasLandToScarify() const;
  bool hasLandToWater() const;
  bool hasBlackLand() const;
  const Ref<Dog>& getCrtSceneDog() const { return dog_; }

  // Brings every plot's phase up to the server's clock.
  void checkCropGrowState();
  void updateLandData(int index, int output, int left, int min, int landType);
  // Asks what a ripe plot yields.
  void requestOutput(int index);
  void reloadAllLands(int idx = -1);

  // ---- Growing (FarmLandGrowing.cpp).
  void operate_plant(int index, int cropID);
  void operate_scarify(int index);
  void operate_fertilize(int index, int tid);
  void operate_speedMatrue(int index);

  // ---- Harvesting, which on a friend's farm is stealing (FarmLandHarvest.cpp).
  void operate_harvest(int index);
  void operate_harvestAll();

  // ---- Water, weeds and pests (FarmLandCare.cpp). The last two go out in batches.
  void operate_water(int index);
  void operate_addWeed(int index);
  void operate_addBug(int index);
  void operate_clearWeed(int index);
  void operate_clearBug(int index);
  // These walk over the farm, ten plots to the second.
  void opeate_waterAll();
  void operate_clearWeedAll();
  void operate_clearBugAll();
  std::vector<int> getCanAddWeedIndexes() const;
  std::vector<int> getCanAddBugIndexes() const;

  // ---- Expansion and the dog.
  void nextReclaimCondition();
  void reclaimNewLand(bool isZuan = false);
  void resetLoadingFlags() { expansionInFlight_ = false; }
  void getDogFoodStatusRequest();
  // The callback gets a map of `data` and `success`, or null when the request failed; after a logout, nothing.
  void sendDogFood(uint32_t p_days, Callback<const Value&> callback);

 private:
  static constexpr int kAllPlots = -1;

  // What an answer must know of its request.
  struct Order {
    int requestId = 0;
    std::vector<int> places;
    Value form;
    std::string ownerId;  // Of the farm that was shown.
    bool ownFarm = false;
    Ref<LoginData> login;
  };
  using AnswerHandler = void (FarmLandModel::*)(const Order&, const Value& answer);
  using PrankRule = std::string_view (FarmLandModel::*)(const FarmLand&) const;

  static bool isGuest();
  // An answer without `code` counts as accepted, unless its `ecode` says otherwise.
  static bool isAccepted(const Value& answer);
  // One plot of a batch answer: refused by a code of 0, while any other code is a success.
  static bool isRefusedPlot(const Value& each);
  static Value reasonOf(const Value& answer);
  std::string hostId() const;
  std::string shownOwnerId() const;
  bool canHandler(int index) const;
  void setLandLoading(bool busy, int index, std::string_view type = LandAnimEnum::LOADING);

  Value buildCommonPostParams(const std::string& index) const;
  Order newOrder(int requestId, Value form = {}) const;
  Order plotOrder(int requestId, std::vector<int> places) const;
  // The plots stop being busy when the outcome comes. A failure goes to onNetError().
  void send(const Order& order, AnswerHandler onAnswer);
  // As send(), but nobody hears of a failure.
  void query(const Order& order, AnswerHandler onAnswer, const RequestParams& getParams = {});
  void askGuestManager(const Order& order, AnswerHandler onAnswer);
  void deliver(const Order& order, AnswerHandler onAnswer, const Value& answer);
  void releasePlots(const Order& order);
  void onNetError(const Order& order);
  bool isShown(const Order& order) const;
  // The index, or -1 once the order's farm is no longer shown.
  int shownIndex(const Order& order, int index) const { return isShown(order) ? index : -1; }
  int shownIndex(const Order& order) const { return shownIndex(order, order.places.front()); }

  void landChanged(int index, std::string_view flag = {}, bool value = true);
  void refuse(int index, const Value& msg, const Value& type = {});
  void refuseSoon(int index, const Value& msg);
  void reportError(int index, const Value& msg = {}, const Value& type = {});
  void reportComplete(int index, std::string_view type);
  void credit(int index, const Value& answer);
  void updateFriendData();

  void onOutput(const Order& order, const Value& answer);
  void replaceLands(const Value& entries, int idx);
  void onDogFoodStatus(const Order& order, const Value& answer);
  void onReclaimed(const Order& order, const Value& answer);

  void onPlanted(const Order& order, const Value& answer);
  void onPlantRefused(int index, Value msg);
  void onDug(const Order& order, const Value& answer);
  void emptyPlot(int index);
  void onFertilized(const Order& order, const Value& answer);
  void refuseFertilizer(int index, const Value& msg);
  void onSpedUp(const Order& order, const Value& answer);
  void applyBoost(int index, const Value& status);

  // These two give the reason against, if there is one.
  std::string_view canHavest(int index) const;
  std::optional<std::string> checkStealByConfig() const;
  bool forbidByConfig();
  std::vector<int> getHarvestPlaces() const;
  Order harvestOrder(std::vector<int> places) const;
  void onHarvested(const Order& order, const Value& answer);
  void onHarvestedAll(const Order& order, const Value& answer);
  void reportBites(const Order& order, int index, const Value::List& answers);
  void processHarvestData(const Order& order, const Value& answer, int oneKeyId = -1);
  void onHarvestRefused(const Order& order, const Value& answer);
  void collectCrops(int index, int cropId, const Value& answer, int oneKeyId);
  void creditHarvest(const Order& order, const Value& answer);
  void updateHarvestedPlot(const Order& order, int index, const Value& answer, bool oneKey);
  void dispatchAfterGuestDelay(double milliseconds, EventType type, const Value& data);

  void onWatered(const Order& order, const Value& answer);
  std::string_view whyNoWeed(const FarmLand& land) const;
  std::string_view whyNoPest(const FarmLand& land) const;
  std::string_view whyNoPrank() const;
  std::vector<int> plotsOpenTo(PrankRule rule) const;
  void playPrank(int index, PrankRule rule, int requestId, std::string_view animation);
  void clearAway(int index, int FarmLand::*count, int requestId, const char* sound, const char* whenNone);
  void enqueue(int requestId, int index, std::string_view animation);
  void delayRequest();
  void onOperateResponse(const Order& order, const Value& answer);
  void onBatchRefused(const Order& order, const Value& answer);
  void takeNuisances(int index, const Value& answer);
  void completeCare(const Order& order, int index, const Value& answer);
  void walk(bool (*needsCare)(const FarmLand&), void (FarmLandModel::*operate)(int), int index = 0);

  IFarmApplication& app_;
  Weak<StartupData> home_;
  std::vector<Ref<FarmLand>> lands_;
  Ref<Dog> dog_;
  std::array<bool, Consts::LAND_NUM> busy_{};
  int lastPlot_ = -1;
  std::map<std::string, Value> farmKeys_;   // By the owner's user id.
  std::map<int, std::vector<int>> queues_;  // By request id, which is also the order they are sent in.
  Ref<Timer> batchTimer_;
  bool plantExpLimitSeen_ = false;
  bool expansionInFlight_ = false;
  bool disposed_ = false;
};

}  // namespace tillora
