// The farmland model's water, weeds and pests: help on any farm, and pranks on a friend's.
#include "game/app/IFarmApplication.h"
#include "game/model/LoginData.h"
#include "game/model/PlayerData.h"
#include "game/modules/mainscene/farmland/FarmLandModel.h"
#include "game/services/server/RequestRefs.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/core/Timer.h"

namespace tillora {
namespace {

// Weeds and pests are counted apart, so a plot with 3 weeds takes no more weeds but may still take
// a pest.
constexpr int kMostNuisances = 3;
constexpr int kEndOfBatchPopType = 3;
// Far shorter than the step of a walk, so plots cleared by a walk normally go out one at a time,
// while plots queued together share an order.
constexpr double kBatchDelay = 10;
constexpr double kWalkStepDelay = 100;

// What a plot's action log calls the request.
int actionId(int requestId) {
  // Of the orders that reach this through completeCare(), only the clearing of weeds falls to the
  // default. A further kind of care needs its own case, or it would be logged as 6.
  switch (requestId) {
    case RequestRefs::CMD_OPERATE_ADDBUG: return 1;
    case RequestRefs::CMD_OPERATE_ADDWEED: return 2;
    case RequestRefs::CMD_OPERATE_WATER: return 4;
    case RequestRefs::CMD_OPERATE_CLEARBUG: return 5;
    default: return 6;
  }
}

// A missing key leaves the field alone, while a 0 that was sent is taken over.
void takeIfPresent(int& field, const Value& value) {
  if (!value.isNone()) field = value.toInt();
}

}  // namespace

void FarmLandModel::operate_water(int index) {
  lastPlot_ = index;
  if (!canHandler(index)) return;
  if (lands_[index]->humidity == 1) return refuseSoon(index, "这块地不需要浇水啦！");
  setLandLoading(true, index, LandAnimEnum::WATER);
  // Watering skips the queue that pranks and clearing use: each plot has its own order, and the
  // answer is read as one record.
  send(plotOrder(RequestRefs::CMD_OPERATE_WATER, {index}), &FarmLandModel::onWatered);
  FarmAssetsManager::playSound(Consts::SOUND_WATER);
}

void FarmLandModel::onWatered(const Order& order, const Value& answer) {
  if (answer.isNone()) return;
  const int index = shownIndex(order);
  const auto land = getLandDataAt(index);
  // Taken before the verdict is looked at, so a refusal that tells the humidity corrects the
  // record too.
  if (land) takeIfPresent(land->humidity, answer["humidity"]);
  if (isAccepted(answer)) {
    completeCare(order, index, answer);
  } else {
    refuseSoon(index, reasonOf(answer));
  }
  if (land) landChanged(index);
}

void FarmLandModel::completeCare(const Order& order, int index, const Value& answer) {
  if (const auto land = getLandDataAt(index)) land->logAction(app_.serverTime(), actionId(order.requestId));
  credit(index, answer);
  // Only an `exp` that is there and not above 0 raises the notice. With 2, or with no `exp` at
  // all, nothing is said.
  if (!answer["exp"].isNone() && answer["exp"].toInt() <= 0) dispatch(EVENT_MAX_HELP_EXP, nullptr);
}

// ---- Pranks.

std::string_view FarmLandModel::whyNoWeed(const FarmLand& land) const {
  // An empty answer means the prank is allowed. The plot's own reasons come before the player's
  // allowance: 3 weeds on a ripe crop give this message, whatever `canbad` is. The views point to
  // literals, so they stay valid after the call.
  if (land.weed >= kMostNuisances) return "这块地无法种草啦！";
  return land.step >= FarmLand::STEP_RIPE ? "作物这个阶段不会长草！" : whyNoPrank();
}

std::string_view FarmLandModel::whyNoPest(const FarmLand& land) const {
  if (land.pest >= kMostNuisances) return "这块地无法放虫啦！";
  // Pests need step 3 or 4, a narrower span than weeds, which take any step below ripe.
  return land.attractsPests() ? whyNoPrank() : "作物这个阶段不会生虫！";
}

std::string_view FarmLandModel::whyNoPrank() const {
  // Without a host player there is no allowance to read, which counts as none left.
  return app_.hostPlayer() && app_.hostPlayer()->canbad > 0 ? "" : "每天最多使坏50次哦。";
}

std::vector<int> FarmLandModel::getCanAddWeedIndexes() const { return plotsOpenTo(&FarmLandModel::whyNoWeed); }

std::vector<int> FarmLandModel::getCanAddBugIndexes() const { return plotsOpenTo(&FarmLandModel::whyNoPest); }

std::vector<int> FarmLandModel::plotsOpenTo(PrankRule rule) const {
  std::vector<int> places;
  for (int index = 0; index < std::ssize(lands_); ++index) {
    if (canHandler(index) && (this->*rule)(*lands_[index]).empty()) places.push_back(index);
  }
  return places;
}

void FarmLandModel::operate_addWeed(int index) {
  playPrank(index, &FarmLandModel::whyNoWeed, RequestRefs::CMD_OPERATE_ADDWEED, LandAnimEnum::ADD_WEED);
}

void FarmLandModel::operate_addBug(int index) {
  playPrank(index, &FarmLandModel::whyNoPest, RequestRefs::CMD_OPERATE_ADDBUG, LandAnimEnum::ADD_PEST);
}

void FarmLandModel::playPrank(int index, PrankRule rule, int requestId, std::string_view animation) {
  lastPlot_ = index;
  if (!canHandler(index)) return;
  // The same rule that plotsOpenTo() lists by is asked again, since a plot can also be named
  // directly. `canbad` isn't counted down here; it changes when an answer brings a new value.
  if (const auto reason = (this->*rule)(*lands_[index]); !reason.empty()) return refuse(index, reason);
  enqueue(requestId, index, animation);
}

// ---- Clearing.

void FarmLandModel::operate_clearWeed(int index) {
  clearAway(index, &FarmLand::weed, RequestRefs::CMD_OPERATE_CLEARWEED, Consts::SOUND_CLEAR_WEED,
            "这块地不需要除草啦！");
}

void FarmLandModel::operate_clearBug(int index) {
  clearAway(index, &FarmLand::pest, RequestRefs::CMD_OPERATE_CLEARBUG, Consts::SOUND_CLEAR_PEST,
            "这块地不需要除虫啦！");
}

void FarmLandModel::clearAway(int index, int FarmLand::*count, int requestId, const char* sound, const char* whenNone) {
  lastPlot_ = index;
  if (!canHandler(index)) return;
  // `count` points to the weed or the pest field, so both kinds of clearing share this path. The
  // record keeps its count until the server answers.
  if ((*lands_[index]).*count <= 0) return refuse(index, whenNone);
  enqueue(requestId, index, LandAnimEnum::CLEAR_LAND);
  FarmAssetsManager::playSound(sound);
}

void FarmLandModel::opeate_waterAll() {
  walk([](const FarmLand& land) { return land.humidity == 0; }, &FarmLandModel::operate_water);
}

void FarmLandModel::operate_clearWeedAll() {
  walk([](const FarmLand& land) { return land.hasWeed(); }, &FarmLandModel::operate_clearWeed);
}

void FarmLandModel::operate_clearBugAll() {
  walk([](const FarmLand& land) { return land.hasPest(); }, &FarmLandModel::operate_clearBug);
}

void FarmLandModel::walk(bool (*needsCare)(const FarmLand&), void (FarmLandModel::*operate)(int), int index) {
  setTimeout(this, kWalkStepDelay, [=, this] {
    // Each plot is looked at when its turn comes, so one that was cared for in the meantime is
    // passed over. The first index without a record ends the walk: with six plots, that is index
    // 6.
    const auto land = getLandDataAt(index);
    if (!land) return;
    if (needsCare(*land)) (this->*operate)(index);
    walk(needsCare, operate, index + 1);
  });
}

// ---- Batches.

void FarmLandModel::enqueue(int requestId, int index, std::string_view animation) {
  setLandLoading(true, index, animation);
  // Places are gathered by request: weeds for plots 2 and 5 and a pest for plot 2 within one delay
  // make two orders, {2, 5} and {2}.
  queues_[requestId].push_back(index);
  if (!batchTimer_) batchTimer_ = setTimeout(this, kBatchDelay, &FarmLandModel::delayRequest);
}

void FarmLandModel::delayRequest() {
  // Cleared first, so that a plot queued from here on starts a new timer. The queue is emptied
  // before sending for the same reason: later entries go to the next batch and don't disturb this
  // loop.
  batchTimer_ = nullptr;
  for (const auto& [requestId, places] : std::exchange(queues_, {})) {
    send(plotOrder(requestId, places), &FarmLandModel::onOperateResponse);
  }
}

void FarmLandModel::onOperateResponse(const Order& order, const Value& answer) {
  if (answer.isNone()) return;
  if (!isAccepted(answer)) return onBatchRefused(order, answer);

  // One plot may be answered by a bare record, which is wrapped so that both forms take the same
  // path.
  for (const Value& each : answer.isList() ? answer.values() : Value::List{answer}) {
    if (app_.hostPlayer()) takeIfPresent(app_.hostPlayer()->canbad, each["canbad"]);
    const int index = shownIndex(order, each["farmlandIndex"].toInt());
    // The counts are taken from refused entries as well, before the refusal is handled.
    takeNuisances(index, each);
    if (isRefusedPlot(each)) {
      // This ends the reading of the whole batch without a message, whereas other refusals are
      // reported and the next entry follows.
      if (each["poptype"].toInt() == kEndOfBatchPopType) return;
      refuse(index, reasonOf(each));
      continue;
    }
    if (getLandDataAt(index)) {
      updateFriendData();
      landChanged(index);
    }
    completeCare(order, index, each);
  }
}

bool FarmLandModel::isRefusedPlot(const Value& each) {
  // When there is a `code`, only 0 refuses the plot; without one, the general test for answers
  // decides.
  return each["code"].isNone() ? !isAccepted(each) : each["code"].toInt() == 0;
}

void FarmLandModel::onBatchRefused(const Order& order, const Value& answer) {
  const int index = shownIndex(order, answer["farmlandIndex"].toInt());
  const std::string reason = reasonOf(answer).textOr();
  // The server's wording picks the case, so these texts must match it exactly. The other text
  // compared below is passed over in silence.
  if (reason == "证据是不能毁灭的！") {
    app_.showAlert("您自己放的虫或草是不能消灭的。");
    reportError(index, reason);
  } else if (reason != "获取农田信息失败") {
    app_.showAlert(reason);
  }
  takeNuisances(index, answer);
  // By now the player may be on another farm, whose data this answer doesn't concern.
  if (isShown(order)) updateFriendData();
}

void FarmLandModel::takeNuisances(int index, const Value& answer) {
  if (const auto land = getLandDataAt(index)) {
    takeIfPresent(land->weed, answer["weed"]);
    takeIfPresent(land->pest, answer["pest"]);
  }
}

}  // namespace tillora
