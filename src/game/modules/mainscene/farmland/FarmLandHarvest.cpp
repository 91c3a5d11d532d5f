// The farmland model's harvesting and stealing.
#include <algorithm>

#include "game/app/FarmVars.h"
#include "game/app/IFarmApplication.h"
#include "game/model/LoginData.h"
#include "game/model/PlayerData.h"
#include "game/modules/mainscene/farmland/FarmLandModel.h"
#include "game/services/server/RequestRefs.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/core/Timer.h"

namespace tillora {
namespace {

// The "poptype" by which reportBites knows an answer that tells of a dog's bite.
constexpr int kBitePopType = 3;
// The bites of a harvest-all show over a plot in the middle of the farm.
constexpr int kMiddlePlot = 8;
// Milliseconds between setting the clock and asking again for a harvest-all.
constexpr double kRetryDelay = 20;
// A guest's answer is there at once; these leave time for the crop's hop.
constexpr double kGuestRewardDelay = 500;
// Later than the reward by 100 milliseconds, so a guest's plot is redrawn after the harvest has
// been announced.
constexpr double kGuestRedrawDelay = 600;

// Whether the launch variables bar this user: "steal" lists ranges of the id's remainder by "steal_mod".
bool isBarred(const Value& vars, const std::string& uId) {
  // A modulus of 0 would make the division invalid, so the remainder is then 0 for every user.
  const int64_t modulus = vars["steal_mod"].toInt();
  const int64_t remainder = modulus == 0 ? 0 : toInt(parseNumber(uId)) % modulus;
  // With "steal_mod" 100 and "steal" "10-19,50-59", the user 12357 has the remainder 57, falls
  // into the second range and is barred.
  return std::ranges::any_of(split(vars["steal"].textOr(), ","), [&](const std::string& range) {
    const auto ends = split(range, "-");
    // Both ends belong to the range, and a piece without a dash is passed over.
    return ends.size() >= 2 && remainder >= toInt(parseNumber(ends[0])) && remainder <= toInt(parseNumber(ends[1]));
  });
}

}  // namespace

// Returns the reason for a refusal, or an empty text when the crop may be taken. The index must
// belong to a plot, which operate_harvest checks first through canHandler.
std::string_view FarmLandModel::canHavest(int index) const {
  const FarmLand& land = *lands_[index];
  if (app_.isHostPlayer()) return land.isRipe() ? "" : "这块地没东西可收获！";
  if (!land.isRipe()) return "这块地没东西可偷！";
  // The thief record is keyed by user id. An entry of 0 gives the text about the dog, any other
  // entry the one about greed.
  if (land.thief.has(hostId())) {
    return land.thief[hostId()].looseEquals(0) ? "狗盯上了您，别做坏事了。" : "做人不能贪得无厌！";
  }
  // With a minimum of 12, a plot with 12 left is refused and one with 13 is not. A count of 0 does
  // not lead to a refusal here.
  return land.left != 0 && land.left <= land.min ? "行行好吧，我所剩无几了！" : "";
}

// The indices come out in ascending order. Besides harvest-all, updateFriendData uses the list to
// tell whether the farm has anything to take.
std::vector<int> FarmLandModel::getHarvestPlaces() const {
  std::vector<int> places;
  for (int index = 0; index < std::ssize(lands_); ++index) {
    if (lands_[index]->offersCropTo(hostId(), app_.isHostPlayer())) places.push_back(index);
  }
  return places;
}

// Gives the text to show when harvesting is barred, or no value when it is allowed. The host's own
// id is tested before the owner's, so a player barred on both counts sees the text about himself.
std::optional<std::string> FarmLandModel::checkStealByConfig() const {
  if (isGuest()) return std::nullopt;
  const Value& vars = app_.appData().emberVars;
  if (isBarred(vars, hostId())) return vars["steal_tips"].textOr();
  if (isBarred(vars, shownOwnerId())) return vars["steal_tips_other"].textOr();
  // Looks at the hundreds digit: 1234 gives 2 and passes, 1034 gives 0 and is barred.
  if (vars["useflag"].toInt() / 100 % 10 == 0) return vars["steal_tips_2"].textOr();
  return std::nullopt;
}

// Tells listeners the reason itself, so a caller has only to stop when this returns true.
bool FarmLandModel::forbidByConfig() {
  const auto reason = checkStealByConfig();
  if (reason) dispatch(EVENT_FORBID_STEALING_BY_CONFIG, *reason);
  return reason.has_value();
}

// The same order means harvesting on the host's farm and stealing on any other.
FarmLandModel::Order FarmLandModel::harvestOrder(std::vector<int> places) const {
  return plotOrder(app_.isHostPlayer() ? RequestRefs::CMD_OPERATE_HARVEST : RequestRefs::CMD_OPERATE_STEAL,
                   std::move(places));
}

void FarmLandModel::operate_harvest(int index) {
  if (!canHandler(index)) return;
  // Has to follow canHandler, since canHavest reads the plot without a range check.
  if (const auto reason = canHavest(index); !reason.empty()) return refuse(index, reason);
  if (forbidByConfig()) return;

  setLandLoading(true, index, LandAnimEnum::HARVEST);
  FarmAssetsManager::playSound(Consts::SOUND_OPEN_MENU);
  Order order = harvestOrder({index});
  if (!isGuest()) return send(order, &FarmLandModel::onHarvested);
  // The guest manager gets a form of its own in place of the one for the server. The order's
  // places stay as they were, and askGuestManager finds the plot through them.
  order.form = Value::map({{"index", index}, {"plantTime", app_.serverTime()}, {"v_client", 1}});
  askGuestManager(order, &FarmLandModel::onHarvested);
}

void FarmLandModel::onHarvested(const Order& order, const Value& answer) {
  if (answer.isNone()) return onNetError(order);
  processHarvestData(order, answer);
  reportBites(order, answer["farmlandIndex"].toInt(), {answer});
}

void FarmLandModel::operate_harvestAll() {
  if (forbidByConfig()) return;
  const std::vector<int> places = getHarvestPlaces();
  if (places.empty()) return;
  // Each plot gets its own loading mark, and releasePlots later clears them from the order's list
  // of places.
  for (int index : places) setLandLoading(true, index, LandAnimEnum::HARVEST);
  const Order order = harvestOrder(places);
  // Also read by onNetError, which must tell a harvest-all of one single plot from an ordinary
  // harvest.
  order.form.set("shake", 1);
  send(order, &FarmLandModel::onHarvestedAll);
}

// Three kinds of answer arrive here: a complaint about the time, one single record for the whole
// order, or a list with one record per harvest.
void FarmLandModel::onHarvestedAll(const Order& order, const Value& answer) {
  if (answer.isNone()) return onNetError(order);
  // NaN stands for a time that was not sent, so the test for a finite number rejects it.
  if (const double time = answer["svrTime"].numberOr(kNaN);
      answer["errorType"] == Value("ErrFarmTime") && std::isfinite(time)) {
    // The clock is corrected first, because the new attempt works out afresh which plots offer a
    // crop.
    app_.setServerTime(time);
    setTimeout(this, kRetryDelay, [this, order] {
      // The player may have gone to another farm in the meantime, and that one must not be
      // harvested in its place.
      if (isShown(order)) operate_harvestAll();
    });
    return;
  }
  if (!answer.isList()) {
    processHarvestData(order, answer);
    if (!answer["code"].looseEquals(0)) reportBites(order, kMiddlePlot, {answer});
    return;
  }

  FarmAssetsManager::playSound(Consts::SOUND_BUSINESS);
  const Value::List answers = answer.values();
  int oneKeyId = 0;
  // The answers are worked through from last to first and numbered from 1. Of three answers the
  // third gets 1 and the first gets 3.
  for (auto each = answers.rbegin(); each != answers.rend(); ++each) processHarvestData(order, *each, ++oneKeyId);
  reportBites(order, kMiddlePlot, answers);
}

// Adds all bites up into one event: two bites with 10 and 5 of money are reported as 2 times and
// 15.
void FarmLandModel::reportBites(const Order& order, int index, const Value::List& answers) {
  int times = 0;
  double money = 0;
  for (const Value& answer : answers) {
    if (answer["poptype"].toInt() != kBitePopType) continue;
    ++times;
    money += answer["money"].toInt();
  }
  if (times == 0 || !isShown(order)) return;
  dispatch(EVENT_DOG_BITED, Value::map({{"idx", index}, {"times", times}, {"money", money}}));
}

void FarmLandModel::processHarvestData(const Order& order, const Value& answer, int oneKeyId) {
  // The plot is named by the answer, since a harvest-all order covers several.
  const int index = shownIndex(order, answer["farmlandIndex"].toInt());
  const auto land = getLandDataAt(index);
  // An unknown plot on the farm in view makes the answer useless. If the player has left that
  // farm, work goes on without a plot so that crops and money are still booked.
  if (!land && isShown(order)) return;
  if (answer["code"].toInt() != 1) return onHarvestRefused(order, answer);

  // Read before updateHarvestedPlot, which may write the new status over the crop still recorded
  // on the plot.
  const int cropId = answer["status"]["cId"].isNone() && land ? land->cId : answer["status"]["cId"].toInt();
  const bool gotCrops = answer["harvest"].toInt() > 0;
  if (gotCrops) collectCrops(index, cropId, answer, oneKeyId);
  creditHarvest(order, answer);
  if (!land) return;

  // Red land events need both a "plus" entry and some money. The sign picks the tip: 30 leads to
  // RedEventTipB and -30 to RedEventTipA.
  if (const int money = answer["money"].toInt(); !answer["plus"].isNone() && money != 0) {
    dispatch(EVENT_RED_EVENT_2, Value::map({{"idx", index},
                                            {"tipType", money > 0 ? "RedEventTipB" : "RedEventTipA"},
                                            {"text", answer["plus"]},
                                            {"money", money},
                                            {"cId", cropId}}));
  }
  // The record changes only after the harvest has been passed on, so for a host the listeners of
  // that event still find the old crop on the plot.
  updateHarvestedPlot(order, index, answer, oneKeyId >= 0);
  if (!isGuest()) updateFriendData();
}

// A refusal that names no plot is about all that were asked for.
void FarmLandModel::onHarvestRefused(const Order& order, const Value& answer) {
  const std::string reason = answer["direction"].textOr();
  app_.showAlert(reason.empty() ? "收获失败啦!" : reason);
  FarmAssetsManager::playSound(Consts::SOUND_NOT_DO);
  if (!isShown(order)) return;
  if (!answer["farmlandIndex"].isNone()) return reloadAllLands(answer["farmlandIndex"].toInt());
  // An order for one plot reloads that plot; an order for several reloads the farm.
  reloadAllLands(order.places.size() == 1 ? order.places.front() : kAllPlots);
}

// Whoever hears of the harvest stores the crops. Where it is not announced, they are stored here.
void FarmLandModel::collectCrops(int index, int cropId, const Value& answer, int oneKeyId) {
  const int count = answer["harvest"].toInt();
  // A harvest-all has a number of 0 or more and plays this sound once for the whole list, in
  // onHarvestedAll.
  if (oneKeyId < 0) FarmAssetsManager::playSound(Consts::SOUND_BUSINESS);
  if (index < 0 || !answer["plus"].isNone()) {
    return app_.addItemToWarehouse(Consts::WAREHUSE_CROP_PRODUCT, cropId, count);
  }
  dispatchAfterGuestDelay(kGuestRewardDelay, EVENT_DID_HARVEST,
                          Value::map({{"idx", index},
                                      {"cid", cropId},
                                      {"num", count},
                                      {"exp", answer["exp"]},
                                      {"money", answer["money"]},
                                      {"oneKeyId", oneKeyId}}));
}

// Books what belongs to the player and not to a plot, so it also runs when the farm is no longer
// shown.
void FarmLandModel::creditHarvest(const Order& order, const Value& answer) {
  const double exp = answer["exp"].numberOr(0);
  app_.updateHostAccount(answer["money"].numberOr(0), exp);
  if (order.ownFarm && app_.hostPlayer()) {
    app_.hostPlayer()->newexp += exp;
    app_.dispatch(EVENT_UPDATE_NEW_EXP);
  }
  // Stored under the owner named in the order, not the farm in view. buildCommonPostParams sends
  // the key along with later requests for that owner.
  if (!answer["fkey"].isNone()) farmKeys_[order.ownerId] = answer["fkey"];
  if (!answer["health"].isNone()) app_.setHealthyMode(answer["health"].toInt() == 1);
  for (const char* list : {"item", "vipItem"}) {
    for (const Value& gift : answer["gift"][list].values()) {
      // Gifts that are not seeds are not stored here.
      if (gift["eType"].toInt() != Consts::ITEM_TYPE_SEED) continue;
      app_.addItemToWarehouse(Consts::WAREHUSE_CROP_SEED, gift["eParam"].toInt(), gift["eNum"].toInt());
    }
  }
}

void FarmLandModel::updateHarvestedPlot(const Order& order, int index, const Value& answer, bool oneKey) {
  // The caller has made sure that the plot exists on the farm in view.
  FarmLand& land = *lands_[index];
  if (answer["health"].isNone()) land.markThief(hostId());
  const Value change = Value::map({{"index", index}});
  if (!answer["status"].isNone()) {
    land.copyFrom(answer["status"]);
    change.set("oneKey", oneKey);
  } else if (!order.ownFarm) {
    land.markThief(hostId());
  } else {
    // Own farm and no new status: nothing on the plot has changed, so there is nothing to redraw.
    return;
  }
  dispatchAfterGuestDelay(kGuestRedrawDelay, EVENT_LAND_CHANGED, change);
}

void FarmLandModel::dispatchAfterGuestDelay(double milliseconds, EventType type, const Value& data) {
  if (!isGuest()) return dispatch(type, data);
  // The timer belongs to this model, so dispose stops it together with the others.
  setTimeout(this, milliseconds, [this, type, data] { dispatch(type, data); });
}

}  // namespace tillora
