/*
 * Keeps the plots and the dog of the farm in view, and sends the orders that all farm operations
 * share. An order remembers the login, the farm's owner and the plots it was made for; its answer
 * comes back through deliver or query, which drop it when the login or the farm no longer fits.
 * Changes to a plot are written into its FarmLand first and then announced through landChanged, so
 * listeners read finished data. A plot stays marked as busy from setLandLoading until
 * releasePlots, onNetError or new home data clears it.
 */
#include "game/modules/mainscene/farmland/FarmLandModel.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "game/app/IFarmApplication.h"
#include "game/guest/GuestModeManager.h"
#include "game/model/Dog.h"
#include "game/model/LoginData.h"
#include "game/model/PlayerData.h"
#include "game/model/StartupData.h"
#include "game/services/server/RequestRefs.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/core/Timer.h"

namespace tillora {
namespace {

constexpr char kNetworkErrorText[] = "网络通讯异常,请稍候再试!";
// Milliseconds; just long enough for a refusal to arrive after the events of the call that caused
// it.
constexpr double kLateRefusalDelay = 10;
// What is left to take on a guest's ripe plot, as no server is asked for it.
constexpr int kGuestYield = 10;
constexpr int kDogFoodPurchase = 3;

// The type that goes with a network error, so listeners can tell fertilising and speeding up
// apart. Other requests have none.
Value typeOfRequest(int requestId) {
  if (requestId == RequestRefs::CMD_OPERATE_FERTILIZE) return FarmLandModel::TYPE_FERTILIZE;
  if (requestId == RequestRefs::CMD_OPERATE_MATRUE) return FarmLandModel::TYPE_SPEED;
  return {};
}

// Used by send: for these requests a refusal by the server counts as an answer.
bool isHarvest(int requestId) {
  return requestId == RequestRefs::CMD_OPERATE_HARVEST || requestId == RequestRefs::CMD_OPERATE_STEAL;
}

}  // namespace

FarmLandModel::FarmLandModel(IFarmApplication& app) : app_(app) {}

void FarmLandModel::dispose() {
  // Answers may still arrive after this. The flag makes isShown and onNetError turn them away once
  // the plots are gone.
  disposed_ = true;
  stopTimers(this);
  lands_.clear();
}

// ---- The plots.

void FarmLandModel::setUserFarmData(const Ref<StartupData>& startupData) {
  // New home data ends all waiting, whichever orders are still open.
  busy_.fill(false);
  // The plots are rebuilt only for a different data object. Handing in the same one again keeps
  // the records with the changes made to them since.
  if (std::exchange(home_, startupData).get() != startupData.get()) {
    lands_.clear();
    for (const Value& entry : startupData->farmlandStatus.values()) {
      // An entry may already be a FarmLand, which is then shared, or a plain record from which one
      // is made.
      const auto land = entry.as<FarmLand>();
      lands_.push_back(land ? land : make<FarmLand>(entry));
    }
  }
  for (int index = 0; index < std::ssize(lands_); ++index) {
    // A ripe crop with no output has no yield figures yet, so they are asked for.
    if (lands_[index]->isRipe() && lands_[index]->output == 0) requestOutput(index);
  }
  landChanged(kAllPlots);
  app_.dispatch(Consts::EVENT_LAND_CHENGED, nullptr);
  updateFriendData();

  dog_ = startupData->dog;
  if (dog_ && app_.currentPlayer()) dog_->hostPlayerName = app_.currentPlayer()->userName;
  dispatch(EVENT_DOG_CHANGED, dog_);
  // The dog's food is looked up on the host's own farm only.
  if (app_.isHostPlayer()) getDogFoodStatusRequest();
}

// Null for an index outside the farm, negative ones included. Much of the model relies on this to
// ignore plots that are not in view.
Ref<FarmLand> FarmLandModel::getLandDataAt(int index) const {
  return index >= 0 && index < std::ssize(lands_) ? lands_[index] : nullptr;
}

// Compares references and not contents, so a record that replaceLands has exchanged is no longer
// found and gives -1.
int FarmLandModel::getIndexByLand(const Ref<FarmLand>& target) const {
  const auto found = std::find(lands_.begin(), lands_.end(), target);
  return found == lands_.end() ? -1 : int(found - lands_.begin());
}

// Searches forward from the plot after start and wraps round, trying start itself last. From 4 it
// tries 5, 6 and so on, and after the wrap 0 to 4. The result is -1 when no plot is free.
int FarmLandModel::getNextCanPlantLand(int start) const {
  for (int ahead = 1; ahead <= Consts::LAND_NUM; ++ahead) {
    const int index = (start + ahead) % Consts::LAND_NUM;
    if (const auto land = getLandDataAt(index); land && land->cId == 0) return index;
  }
  return -1;
}

bool FarmLandModel::hasLandToScarify() const {
  return app_.isHostPlayer() && std::ranges::any_of(lands_, [](const auto& land) { return land->isOver(); });
}

bool FarmLandModel::hasLandToWater() const {
  return std::ranges::any_of(lands_, [](const auto& land) { return land->humidity != 1; });
}

bool FarmLandModel::hasBlackLand() const {
  return std::ranges::any_of(lands_, [](const auto& land) { return land->bitmap == LandTypeEnum::BLACK; });
}

// Moves the crops on as time passes: currentStep gives the step due now, and a plot is touched
// only when that differs from its stored step. The loop ends at the first index without a plot.
void FarmLandModel::checkCropGrowState() {
  for (int index = 0; const auto land = getLandDataAt(index); ++index) {
    const int step = land->currentStep();
    if (step == land->step) continue;
    if (step == FarmLand::STEP_RIPE) requestOutput(index);
    land->step = step;
    // The flag holds for one growth step, so the crop can be fertilised again in the new one.
    land->fertilize = false;
    landChanged(index);
  }
}

void FarmLandModel::updateLandData(int index, int output, int left, int min, int landType) {
  const auto land = getLandDataAt(index);
  if (!land) return;
  // Black land with neither output nor anything left is taken as not yet known. The figures are
  // requested and the record stays as it is until they come.
  if (landType == LandTypeEnum::BLACK && output == 0 && left == 0) return requestOutput(index);
  land->output = output;
  land->left = left;
  land->min = min;
  land->bitmap = landType;
  landChanged(index);
}

// A host's figures arrive later in onOutput. A guest's plot is filled in at once, with 10 left and
// no thieves.
void FarmLandModel::requestOutput(int index) {
  if (!isGuest()) return query(plotOrder(RequestRefs::CMD_GET_OUTPUT, {index}), &FarmLandModel::onOutput);
  if (const auto land = getLandDataAt(index)) {
    land->left = kGuestYield;
    land->thief = Value::map();
    landChanged(index);
  }
}

void FarmLandModel::onOutput(const Order&, const Value& answer) {
  // Without a plot named in the answer there is nothing to apply it to.
  if (answer["farmlandIndex"].isNone()) return;
  const int index = answer["farmlandIndex"].toInt();
  if (const auto land = getLandDataAt(index)) {
    land->copyFrom(answer["status"]);
    landChanged(index);
  }
}

// Fetches the shown farm again, then replaces either the plot idx or, for kAllPlots, all plots
// that the answer covers.
void FarmLandModel::reloadAllLands(int idx) {
  // This order names no places, so a failure plays the sound in onNetError but raises no alert.
  const Order order =
      newOrder(RequestRefs::ENTER, Value::map({{"ownerId", shownOwnerId()}, {"v_client", 1}, {"flag", "1"}}));
  // Without new records the plots are drawn again as they were, so that the bubbles taken away by the operation
  // come back.
  const auto onAnswer = [this, order, idx](const RequestResultEvent& answer) {
    if (!isShown(order)) return;
    const auto home = answer.data.as<StartupData>();
    if (home && home->farmlandStatus.isList()) return replaceLands(home->farmlandStatus, idx);
    landChanged(idx);
  };
  const auto onFailure = [this, order, idx] {
    onNetError(order);
    if (isShown(order)) landChanged(idx);
  };
  app_.request(order.requestId, {}, order.form, strong(this, onAnswer), strong(this, onFailure));
}

void FarmLandModel::replaceLands(const Value& entries, int idx) {
  for (int index = 0; index < std::ssize(lands_); ++index) {
    // For kAllPlots, plots beyond the end of the new list keep their records. For an idx of 3
    // everything but plot 3 is skipped.
    if (idx == kAllPlots ? index >= int(entries.size()) : index != idx) continue;
    lands_[index] = make<FarmLand>(entries[index]);
    landChanged(index, "animation", false);
  }
}

// Sums up the plots as three marks on the shown owner's record: something to take, weeds and
// pests. It has to run again after a change that could affect them.
void FarmLandModel::updateFriendData() {
  const Ref<PlayerData> owner = app_.currentPlayer();
  if (!owner) return;
  owner->status[PlayerData::STATUS_HARVEST] = !getHarvestPlaces().empty();
  owner->status[PlayerData::STATUS_WEEDS] = std::ranges::any_of(lands_, [](auto& land) { return land->hasWeed(); });
  owner->status[PlayerData::STATUS_PESTS] = std::ranges::any_of(lands_, [](auto& land) { return land->hasPest(); });
  app_.updateFriendData(owner);
}

// ---- Expansion and the dog.

void FarmLandModel::nextReclaimCondition() {
  // While an expansion request is open a further call does nothing. The flag is cleared on an
  // answer as well as on a failure.
  if (std::exchange(expansionInFlight_, true)) return;
  const auto onAnswer = [this](const RequestResultEvent& answer) {
    // Cleared before the event goes out, so a listener may start the next request straight away.
    resetLoadingFlags();
    dispatch(EVENT_RECLAIM_CONDITION, answer.data);
  };
  app_.request(RequestRefs::CMD_RECLAIM_CONDITION, {}, {}, strong(this, onAnswer),
               strong(this, &FarmLandModel::resetLoadingFlags));
}

void FarmLandModel::reclaimNewLand(bool isZuan) {
  expansionInFlight_ = true;
  const Order order = newOrder(RequestRefs::CMD_RECLAIM_PAY, isZuan ? Value::map({{"zuan", 1}}) : Value::map());
  const auto onAnswer = [this, order](const RequestResultEvent& answer) {
    // Comes before deliver, which drops the answer after a change of login and would otherwise
    // leave the flag set.
    resetLoadingFlags();
    deliver(order, &FarmLandModel::onReclaimed, answer.data);
  };
  const auto onFailure = [this, order] {
    resetLoadingFlags();
    onNetError(order);
    // Listeners hear of a result even when the request failed, here one without data.
    dispatch(EVENT_RECLAIM_RESULT);
  };
  app_.request(order.requestId, {}, order.form, strong(this, onAnswer), strong(this, onFailure));
}

void FarmLandModel::onReclaimed(const Order& order, const Value& answer) {
  // Home data that came in the meantime has the plot already.
  const bool isKnown = answer.has("place") && answer["place"].toInt() <= std::ssize(lands_);
  // Places count from 1. With 6 plots, place 7 is new and a plot is added; if reloaded data has
  // already brought 7 plots, it is known and nothing is added.
  if (answer["code"].toInt() == 1 && isShown(order) && !isKnown) lands_.push_back(make<FarmLand>());
  // The account is updated whichever farm is in view.
  app_.updateHostAccount(answer["money"].toNumber(), answer["exp"].toNumber(), answer["zuan"].toNumber());
  dispatch(EVENT_RECLAIM_RESULT, answer);
}

void FarmLandModel::getDogFoodStatusRequest() {
  if (isGuest()) return;
  query(newOrder(RequestRefs::CMD_GET_DOG_FOOD_STATUS), &FarmLandModel::onDogFoodStatus,
        {{"mod", "dog"}, {"act", "feedMoney"}});
}

void FarmLandModel::onDogFoodStatus(const Order& order, const Value& answer) {
  if (!dog_ || !order.ownFarm) return;
  const int hours = answer["hours"].toInt();
  // The event carries the bare hours when nothing has changed and the dog otherwise, so its
  // listeners must cope with both.
  if (hours == dog_->hours) return dispatch(EVENT_DOG_CHANGED, hours);
  dog_->hours = hours;
  if (hours > 0) dog_->isHungry = 0;
  dispatch(EVENT_DOG_CHANGED, dog_);
}

void FarmLandModel::sendDogFood(uint32_t p_days, Callback<const Value&> callback) {
  // Holds the application and the login but not the model, so the callback still runs if the model
  // has been disposed of. After a change of login it is not called.
  const auto finish = [&app = app_, login = app_.loginInfo(), callback](const Value& outcome) {
    if (login == app.loginInfo()) notify(callback, outcome);
  };
  const auto onAnswer = [finish](const RequestResultEvent& answer) {
    finish(Value::map({{"data", answer.data}, {"success", answer["ecode"].looseEquals(0)}}));
  };
  // The request is the one that speeds up crops; the type makes it a purchase of dog food. A
  // failed request reaches the callback as null.
  app_.request(RequestRefs::CMD_OPERATE_MATRUE, {}, {{"type", kDogFoodPurchase}, {"days", p_days}, {"v_client", 1}},
               onAnswer, [finish](const RequestErrorEvent&) { finish(nullptr); });
}

// ---- What all operations share.

bool FarmLandModel::isGuest() { return GuestModeManager::gi().guestMode(); }

bool FarmLandModel::isAccepted(const Value& answer) {
  // The "code" decides when there is one, and 1 means success. Without it an "ecode" of 0 does:
  // {"code": 0} is a refusal and {"ecode": 0} is accepted.
  return answer["code"].isNone() ? answer["ecode"].toInt() == 0 : answer["code"].toInt() == 1;
}

Value FarmLandModel::reasonOf(const Value& answer) {
  // The player's text in "direction" goes before "errorContent".
  return answer["direction"].isNone() ? answer["errorContent"] : answer["direction"];
}

std::string FarmLandModel::hostId() const { return app_.hostPlayer() ? app_.hostPlayer()->uId : ""; }

std::string FarmLandModel::shownOwnerId() const { return app_.currentPlayer() ? app_.currentPlayer()->uId : ""; }

// True promises that the plot exists, is not waiting for an answer and has a crop on it. Callers
// read the plot afterwards without testing it again.
bool FarmLandModel::canHandler(int index) const {
  const auto land = getLandDataAt(index);
  return !app_.isSwitchingScene() && land && !isBusy(index) && land->cId != 0;
}

void FarmLandModel::setLandLoading(bool busy, int index, std::string_view type) {
  // An index outside the farm is ignored, as the plot of an order may no longer be in view.
  if (index < 0 || index >= Consts::LAND_NUM) return;
  busy_[index] = busy;
  // A type in the event starts the animation; an event with the index alone stops it.
  dispatch(EVENT_PLAY_ANIM, busy ? Value::map({{"index", index}, {"type", type}}) : Value::map({{"index", index}}));
}

Value FarmLandModel::buildCommonPostParams(const std::string& index) const {
  const Ref<PlayerData>& owner = app_.currentPlayer();
  if (!owner) return Value::map();
  const Value form = Value::map({{"ownerId", owner->uId},
                                 {"v_client", 1},
                                 {"place", index},
                                 {"tName", owner->userName},
                                 {"fName", app_.hostPlayer() ? app_.hostPlayer()->userName : ""}});
  // The key was stored by creditHarvest from an earlier answer for this owner.
  if (const auto key = farmKeys_.find(owner->uId); key != farmKeys_.end()) form.set("fkey", key->second);
  return form;
}

// Records the owner, the login and whose farm it is at the time of asking. The answer is judged by
// these and not by what is in view when it arrives.
FarmLandModel::Order FarmLandModel::newOrder(int requestId, Value form) const {
  return {.requestId = requestId,
          .form = std::move(form),
          .ownerId = shownOwnerId(),
          .ownFarm = app_.isHostPlayer(),
          .login = app_.loginInfo()};
}

FarmLandModel::Order FarmLandModel::plotOrder(int requestId, std::vector<int> places) const {
  // The places are joined before they are moved into the order below. Plots 3 and 5 become "3,5".
  Order order = newOrder(requestId, buildCommonPostParams(fmt::to_string(fmt::join(places, ","))));
  order.places = std::move(places);
  return order;
}

void FarmLandModel::send(const Order& order, AnswerHandler onAnswer) {
  const auto onResult = [this, order, onAnswer](const RequestResultEvent& answer) {
    deliver(order, onAnswer, answer.data);
  };
  const auto onFailure = [this, order, onAnswer](const RequestErrorEvent& error) {
    const auto& refusal = error.serverLogicErrorVO;
    // A refused harvest carries data that its handler needs, such as the reason and the plot.
    // Other failures are treated as network errors.
    if (isHarvest(order.requestId) && refusal) return deliver(order, onAnswer, refusal->responseData);
    // onNetError clears the mark of a single plot, so the marks of all the order's plots are
    // cleared first.
    releasePlots(order);
    onNetError(order);
  };
  app_.request(order.requestId, {}, order.form, strong(this, onResult), strong(this, onFailure));
}

// For questions asked in the background: no plot is marked as busy, a failure is not reported, and
// the answer is dropped if the farm is no longer in view.
void FarmLandModel::query(const Order& order, AnswerHandler onAnswer, const RequestParams& getParams) {
  app_.request(order.requestId, getParams, order.form,
               strong(this, [this, order, onAnswer](const RequestResultEvent& answer) {
                 if (isShown(order)) (this->*onAnswer)(order, answer.data);
               }));
}

void FarmLandModel::askGuestManager(const Order& order, AnswerHandler onAnswer) {
  // The handler refers to this call's own arguments, so the guest manager has to answer before
  // localRequest returns.
  const auto onResult = [&](const RequestResultEvent& answer) { deliver(order, onAnswer, answer.data); };
  // The order must name at least one plot, and that plot must be on the farm.
  GuestModeManager::gi().localRequest(order.requestId, onResult, order.form, *getLandDataAt(order.places.front()));
}

// What was asked under an earlier login is not the present host's business.
void FarmLandModel::deliver(const Order& order, AnswerHandler onAnswer, const Value& answer) {
  if (order.login != app_.loginInfo()) return;
  // The marks go before the handler runs, so that anything it starts finds the plots free.
  releasePlots(order);
  (this->*onAnswer)(order, answer);
}

void FarmLandModel::releasePlots(const Order& order) {
  for (int index : order.places) setLandLoading(false, shownIndex(order, index));
}

void FarmLandModel::onNetError(const Order& order) {
  if (disposed_) return;
  setLandLoading(false, shownIndex(order, lastPlot_));
  FarmAssetsManager::playSound(Consts::SOUND_NOT_DO);
  if (order.places.empty()) return;
  // A harvest-all is kept out even when it covers one plot, since its message is the alert below.
  if (order.places.size() == 1 && !order.form.has("shake")) {
    return reportError(shownIndex(order), kNetworkErrorText, typeOfRequest(order.requestId));
  }
  // These events carry no text; they end the wait on each plot, and one alert speaks for them all.
  for (int index : order.places) reportError(shownIndex(order, index));
  app_.showAlert(kNetworkErrorText);
}

// Compares owners and not data objects, so an order stays valid when the same farm is loaded
// again.
bool FarmLandModel::isShown(const Order& order) const { return !disposed_ && order.ownerId == shownOwnerId(); }

void FarmLandModel::landChanged(int index, std::string_view flag, bool value) {
  const Value data = Value::map({{"index", index}});
  if (!flag.empty()) data.set(flag, value);
  dispatch(EVENT_LAND_CHANGED, data);
}

void FarmLandModel::refuse(int index, const Value& msg, const Value& type) {
  dispatch(EVENT_OPERATE_FAILED, Value::map({{"index", index}, {"msg", msg}, {"type", type}}));
}

// The delay lets the caller finish its own events before the refusal is heard.
void FarmLandModel::refuseSoon(int index, const Value& msg) {
  setTimeout(this, kLateRefusalDelay, [this, index, msg] { refuse(index, msg); });
}

void FarmLandModel::reportError(int index, const Value& msg, const Value& type) {
  dispatch(EVNET_OP_NET_ERROR, Value::map({{"index", index}, {"msg", msg}, {"type", type}}));
}

void FarmLandModel::reportComplete(int index, std::string_view type) {
  app_.dispatch(Consts::EVENT_OPREATE_COMPLETE, Value::map({{"index", index}, {"type", type}}));
}

// The account is credited in any case. The event, which has no crop or count, goes out only when
// the plot is in view.
void FarmLandModel::credit(int index, const Value& answer) {
  const double money = answer["money"].numberOr(0), exp = answer["exp"].numberOr(0);
  app_.updateHostAccount(money, exp);
  if (index >= 0) dispatch(EVENT_DID_HARVEST, Value::map({{"idx", index}, {"money", money}, {"exp", exp}}));
}

}  // namespace tillora
