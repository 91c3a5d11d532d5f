/*
 * Keeps the list of fish for the shown pond and turns each player action into a request, then its
 * answer into changed fish, account updates and events. Every request made through send() carries
 * a snapshot of the load number and the fish, and handlers compare that number with load_ before
 * they touch what is on display. In this code the host player is the one who plays, and the
 * current player is the one whose pond is shown. Batch requests are also guarded by a flag, which
 * both the answer and the failure must clear.
 */
#include "game/modules/mainscene/pool/PoolModel.h"

#include <algorithm>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/guest/GuestModeManager.h"
#include "game/model/PlayerData.h"
#include "game/services/server/RequestRefs.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/core/Diagnostics.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"

namespace tillora {
namespace {

constexpr int kStarsPerLevel = 10;
constexpr int kFlagImmature = 1;
constexpr int kFlagHarvestAll = 2;
constexpr int kFlagStealAll = 1;
constexpr int kSpeedUpFish = 2;

void play(std::string_view sound) { FarmAssetsManager::playSound(sound); }

bool isError(const Value& answer) { return answer["ecode"].toInt() != 0; }

// For the requests whose answers may leave `code` out.
bool isAccepted(const Value& answer) {
  return !isError(answer) && (answer["code"].isNone() || answer["code"].toInt() == 1);
}

void showDirection(IFarmApplication& app, const Value& refusal) {
  if (const std::string text = refusal["direction"].textOr(); !text.empty()) app.showAlert(text);
}

// The comma-separated text of the list is what the request carries, and reportFailure() splits it
// again to free the same fish.
std::string joined(const std::vector<int>& ids) { return Value::list({ids.begin(), ids.end()}).toText(); }

Ref<PoolFish> withId(const std::vector<Ref<PoolFish>>& fishes, int id) {
  const auto found = std::ranges::find_if(fishes, [id](const auto& fish) { return fish->id == id; });
  return found == fishes.end() ? nullptr : *found;
}

// Leaves out the rules for thieves, so stealAll() can tell a pond with nothing ripe from one where
// this visitor may take nothing.
bool hasProducts(const Ref<PoolFish>& fish) { return fish->canHarvest() && fish->left > 0; }

bool isListedKind(const PoolFish& fish) {
  if (!fish.config()) trace("pond: skipped a fish of the unknown kind " + toText(fish.type));
  return static_cast<bool>(fish.config());
}

}  // namespace

// Searches the snapshot and not fishes_, so an answer can still be matched to its fish, and its
// kind read, after the pond has changed or the fish has been removed.
Ref<PoolFish> PoolModel::Asked::find(int id) const {
  auto fish = withId(fishes, id);
  if (!fish) trace("pond: skipped an answer about the unknown fish " + toText(id));
  return fish;
}

Ref<PoolFish> PoolModel::findFishByID(int id) const { return withId(fishes_, id); }

int PoolModel::usedPoolSpace() const {
  int used = 0;
  for (const auto& fish : fishes_) used += fish->poolSize;
  return used;
}

bool PoolModel::checkSize() const { return usedPoolSpace() < Consts::FISH_MAX_SIZE; }

bool PoolModel::canTake(const PoolFish& fish) const {
  if (!fish.canHarvest() || fish.left <= 0 || !app_.hostPlayer()) return false;
  // The owner may take whatever is left. A visitor may steal once from a fish, and only above the
  // owner's share: with an output of 10, min() is 6, so a `left` of 7 allows a theft and a `left`
  // of 6 does not.
  return app_.isHostPlayer() || (!fish.hasThief(app_.hostPlayer()->uId) && fish.left > fish.min());
}

bool PoolModel::canHarvestOrSteal() const { return !takeableIds().empty(); }

std::vector<int> PoolModel::takeableIds() const {
  std::vector<int> ids;
  for (const auto& fish : fishes_) {
    if (canTake(*fish)) ids.push_back(fish->id);
  }
  return ids;
}

// ---- Sending.

void PoolModel::send(int requestId, const RequestParams& form, AnswerHandler onAnswer, Callback<> onFailure) {
  // Both callbacks copy this snapshot. Its references keep the fish alive until the answer comes,
  // even if loadFishes() empties the list first.
  const Asked asked{load_, fishes_};
  auto answered = [asked, onAnswer](const RequestResultEvent& answer) { onAnswer(answer.data, asked); };
  auto failed = [this, asked, form, onFailure] {
    // The caller's own clean-up runs first, so batch flags are down before the error events and
    // the alert go out.
    notify(onFailure);
    reportFailure(form, asked);
  };
  app_.request(requestId, {}, form, strong(this, answered), strong(this, failed));
}

void PoolModel::reportFailure(const Value& form, const Asked& asked) {
  reportError();
  // `index` holds one id or several, such as "3,7", and each of those fish gets its spinner
  // removed. After a change of pond the ids could belong to other fish, so they are left alone.
  // The `showLoading` entry marks a form whose sender has put up the loading display.
  if (form.has("index") && isShown(asked)) {
    for (const std::string& id : split(form["index"].toText(), ",")) setBusy({toInt(parseNumber(id))}, false);
  } else if (form.has("showLoading")) {
    app_.hideLoading();
  }
  app_.showAlert("网络通讯异常,请重试!");
}

void PoolModel::reportError() {
  play(Consts::SOUND_NOT_DO);
  app_.dispatch(Consts::EVENT_OPREATE_ERROR, Value::map({{"type", "netError"}}));
}

void PoolModel::setBusy(const std::vector<int>& ids, bool busy) {
  for (const int id : ids) dispatch(EVENT_PLAY_ANIM, Value::box(Anim{id, busy ? "loading" : ""}));
}

void PoolModel::announce(const Ref<PoolFish>& fish, const Asked& asked) {
  // Compares the object and not just the id, because a fish that was harvested, or replaced when
  // the index arrived, must not be announced.
  if (isShown(asked) && findFishByID(fish->id) == fish) dispatch(EVENT_FISH_CHANGED, fish);
}

// ---- Loading.

void PoolModel::loadFishes() {
  // Raised before anything else, so answers still under way for the former pond count as stale,
  // even when the checks below send no new request.
  ++load_;
  fishes_.clear();
  const Ref<PlayerData> owner = app_.currentPlayer();
  if (!owner || GuestModeManager::gi().guestMode()) return;
  send(RequestRefs::CMD_GET_FISHES, {{"ownerId", owner->uId}}, [this, owner](const Value& answer, const Asked& asked) {
    if (isShown(asked)) onIndex(answer, *owner);
  });
}

void PoolModel::onIndex(const Value& answer, PlayerData& owner) {
  if (isError(answer)) return trace("pond: the index was refused with " + answer["ecode"].toText());
  owner.seaLevel = answer["seaLv"].toInt();
  // `lv` holds level and stars in one number: 37 gives level 3 and 7 stars.
  owner.poolLevel = answer["lv"].toInt() / kStarsPerLevel;
  owner.poolStar = answer["lv"].toInt() % kStarsPerLevel;

  int capacity = answer["maxSize"].toInt();
  // Without a size in the answer the table for the pond's level decides. If that gives nothing
  // either, the former maximum stays in force.
  if (capacity == 0) capacity = Addon::getPoolLevel(owner.poolLevel).maxsize;
  if (capacity > 0) Consts::FISH_MAX_SIZE = capacity;

  if (answer["open"].looseEquals(0) || !answer["fish"].isList()) {
    // Only the player's own pond is opened, and not again once a registration has been answered.
    // Without that flag, a pond that still reports itself closed would make openPond() and
    // loadFishes() call each other without end.
    if (app_.hostPlayer() && app_.isHostPlayer() && !registrationAnswered_) openPond();
    return;
  }
  // Fish may have been stocked since loadFishes() emptied the list. The index replaces them, as
  // adding to them could list a fish twice.
  fishes_.clear();
  for (const Value& record : answer["fish"].values()) {
    if (auto fish = make<PoolFish>(record); isListedKind(*fish)) fishes_.push_back(fish);
  }
  dispatch(EVENT_FISH_CHANGED, nullptr);
}

void PoolModel::openPond() {
  // The load number is copied here, so the fish are fetched again only if no other load has begun
  // in the meantime.
  auto opened = [this, load = load_] {
    registrationAnswered_ = true;
    if (load == load_) loadFishes();
  };
  app_.request(RequestRefs::CMD_WATER_OPEN, {}, {{"plume", app_.hostPlayer()->plumestatus}}, strong(this, opened),
               strong(this, [this] { registrationAnswered_ = true; }));
}

// ---- Stocking.

void PoolModel::grow(int fishType) {
  if (!app_.isHostPlayer()) return;
  app_.showLoading();
  send(RequestRefs::CMD_GROW_FISH, {{"fid", fishType}, {"showLoading", true}},
       [this, fishType](const Value& answer, const Asked& asked) { onStocked(answer, asked, fishType); });
}

void PoolModel::onStocked(const Value& answer, const Asked& asked, int fishType) {
  app_.hideLoading();
  if (!isAccepted(answer)) {
    showDirection(app_, answer);
    return reportError();
  }
  play(Consts::SOUND_PUT_FISH);
  app_.removeItemFromWarehouse(Consts::WAREHUSE_FISH_SEED, fishType, 1);
  // growByData() books the experience itself. The line after this one books it only when the pond
  // is gone, so it is never counted twice. The seed has left the warehouse in both cases.
  if (isShown(asked)) return growByData(answer);
  app_.updateHostAccount(0, answer["exp"].toInt());
}

void PoolModel::growByData(const Value& data) {
  Ref<PoolFish> fish = data.as<PoolFish>();
  if (!fish) fish = make<PoolFish>(data);
  // Booked before the check on whose pond is shown, since the experience belongs to the player
  // even when the fish can't be displayed.
  if (const int exp = data["exp"].toInt(); exp > 0) app_.updateHostAccount(0, exp);
  // Fry bought during a visit have gone into the pond at home.
  if (!app_.isHostPlayer() || !isListedKind(*fish)) return;
  // A PoolFish that was handed in ready-made may have been built a while ago, so its next step is
  // worked out afresh.
  fish->calcNextStepTime();
  fishes_.push_back(fish);
  dispatch(EVENT_DID_GROW_FISH, fish);
  app_.dispatch(Consts::EVENT_OPREATE_COMPLETE, Value::map({{"index", fish->id}, {"type", "grow"}}));
}

// ---- Harvesting.

void PoolModel::harvestOne(int fishID, bool matureFlg) {
  if (!app_.isHostPlayer()) return;
  const RequestParams form{{"index", fishID}};
  if (!matureFlg) form.set("flag", kFlagImmature);
  // The spinner starts before the request leaves. The answer removes it below, and a failure
  // removes it through the `index` entry of the form.
  setBusy({fishID}, true);
  send(RequestRefs::CMD_HARVEST_FISH, form, [this, fishID](const Value& answer, const Asked& asked) {
    if (isShown(asked)) setBusy({fishID}, false);
    applyHarvest(answer, asked, true);
    play(Consts::SOUND_GET_FISH);
  });
}

int PoolModel::harvestAll() {
  // A second batch would name the same fish while the first is still unanswered, so it is turned
  // away until the flag is cleared.
  if (!app_.isHostPlayer() || harvestingAll_) return kNotNow;
  const std::vector<int> ids = takeableIds();
  if (ids.empty()) return kNothingMature;

  auto answered = [this, ids](const Value& answer, const Asked& asked) {
    harvestingAll_ = false;
    // Each entry is judged on its own, so one refusal doesn't stop the rest. Only the first may
    // play the business sound. An answer that is not a list changes no fish, but still releases
    // the flag and the spinners.
    for (size_t i = 0; answer.isList() && i < answer.size(); ++i) applyHarvest(answer[i], asked, i == 0);
    if (isShown(asked)) setBusy(ids, false);
  };
  setBusy(ids, true);
  play(Consts::SOUND_GET_FISH);
  harvestingAll_ = true;
  send(RequestRefs::CMD_HARVEST_FISH, {{"index", joined(ids)}, {"flag", kFlagHarvestAll}}, answered,
       [this] { harvestingAll_ = false; });
  return kSent;
}

void PoolModel::applyHarvest(const Value& answer, const Asked& asked, bool withSound) {
  if (answer["code"].toInt() != 1) return app_.showAlert("收获鱼苗失败 !");
  // For a stale answer the fish comes from the snapshot, so the erase finds nothing to remove in
  // the new pond. The event still carries count, kind and experience, with -1 in place of the id.
  const Ref<PoolFish> fish = asked.find(answer["i"].toInt());
  if (!fish) return;
  std::erase(fishes_, fish);
  if (withSound) play(Consts::SOUND_BUSINESS);
  dispatch(EVENT_DID_HARVEST, Value::box(Harvest{.count = answer["o"].toInt(),
                                                 .fishID = isShown(asked) ? fish->id : -1,
                                                 .fishType = fish->type,
                                                 .exp = answer["exp"].toInt(),
                                                 .remove = true}));
}

// ---- Stealing.

void PoolModel::steal(int fishID) {
  if (app_.isHostPlayer()) return;
  setBusy({fishID}, true);
  send(RequestRefs::CMD_STEAL_FISH, {{"index", fishID}, {"ownerId", app_.currentPlayer()->uId}},
       [this, fishID](const Value& answer, const Asked& asked) {
         if (isShown(asked)) setBusy({fishID}, false);
         applySteal(answer, asked, fishID, true);
         play(Consts::SOUND_GET_FISH);
       });
}

int PoolModel::stealAll() {
  if (app_.isHostPlayer() || stealingAll_) return kNotNow;
  const std::vector<int> ids = takeableIds();
  // A ripe fish with products that this visitor may not touch gives kNothingToSpare, for instance
  // one with 6 left of 10, or one already stolen from.
  if (ids.empty()) return std::ranges::any_of(fishes_, hasProducts) ? kNothingToSpare : kNothingMature;

  auto answered = [this, ids](const Value& answer, const Asked& asked) {
    stealingAll_ = false;
    for (size_t i = 0; answer.isList() && i < answer.size(); ++i) {
      // Entries of a batch name their fish inside `status`. A missing id becomes -1, so that it
      // isn't mistaken for fish 0.
      applySteal(answer[i], asked, toInt(answer[i]["status"]["i"].numberOr(-1)), i == 0);
    }
    if (isShown(asked)) setBusy(ids, false);
  };
  setBusy(ids, true);
  play(Consts::SOUND_GET_FISH);
  stealingAll_ = true;
  send(RequestRefs::CMD_STEAL_FISH,
       {{"index", joined(ids)}, {"flag", kFlagStealAll}, {"ownerId", app_.currentPlayer()->uId}}, answered,
       [this] { stealingAll_ = false; });
  return kSent;
}

void PoolModel::applySteal(const Value& answer, const Asked& asked, int fishID, bool withSound) {
  if (!isAccepted(answer)) {
    showDirection(app_, answer);
    return play(Consts::SOUND_NOT_DO);
  }
  const Ref<PoolFish> fish = asked.find(fishID);
  if (!fish || !app_.hostPlayer()) return;
  const int count = answer["harvest"].toInt();
  // Noted locally at once, so canTake() refuses a second theft without waiting for a reload. A
  // theft that brought nothing leaves no mark.
  if (const std::string& uId = app_.hostPlayer()->uId; count > 0 && !fish->hasThief(uId)) fish->thief.push_back(uId);
  if (const Value status = answer["status"]; status.isMap()) {
    fish->left = status["l"].toInt();
    fish->output = status["o"].toInt();
    fish->plantTime = static_cast<double>(status["p"].toInt64());
  }
  if (withSound) play(Consts::SOUND_BUSINESS);
  // `remove` and `exp` keep their defaults: the fish stays in the pond and a theft reports no
  // experience.
  dispatch(EVENT_DID_HARVEST,
           Value::box(Harvest{.count = count, .fishID = isShown(asked) ? fishID : -1, .fishType = fish->type}));
}

// ---- Growing.

void PoolModel::feed(int fishID, int foodID) {
  send(RequestRefs::CMD_FEED_FISH, {{"index", fishID}, {"tid", foodID}},
       [this, fishID, foodID](const Value& answer, const Asked& asked) { onFed(answer, asked, fishID, foodID); });
}

void PoolModel::onFed(const Value& answer, const Asked& asked, int fishID, int foodID) {
  if (isShown(asked)) setBusy({fishID}, false);
  const Ref<PoolFish> fish = answer.has("i") ? asked.find(answer["i"].toInt()) : nullptr;
  if (fish) {
    // The growth is refreshed before any event goes out, so listeners read the new stage and not
    // the one before feeding.
    if (!isError(answer)) fish->refreshStatus(answer);
    announce(fish, asked);
  }
  if (answer["code"].toInt() == 1) {
    if (fish) dispatch(EVENT_DID_FEED, Value::box(Feeding{fish, foodID}));
    play(Consts::SOUND_FEED_FISH);
  } else {
    showDirection(app_, answer);
    play(Consts::SOUND_NOT_DO);
  }
  // Sent after a refusal too, so a listener must not take it as proof that the fish was fed.
  app_.dispatch(Consts::EVENT_OPREATE_COMPLETE, Value::map({{"index", answer["fid"]}, {"type", "feedFish"}}));
}

void PoolModel::operate_speedMatrue(int fishID, int price) {
  if (!app_.isHostPlayer()) return;
  const RequestParams form{{"ownerId", app_.currentPlayer()->uId},
                           {"place", fishID},
                           {"tName", app_.currentPlayer()->userName},
                           {"fName", app_.hostPlayer()->userName},
                           {"pay", price},
                           {"type", kSpeedUpFish},
                           {"v_client", 1}};
  // The paying player is held from the moment of the request, so the price is taken from that
  // account even if another pond is shown when the answer comes.
  auto answered = [this, fishID, price, host = app_.hostPlayer()](const Value& answer, const Asked& asked) {
    app_.hideLoading("all");
    // Stricter than isAccepted(): here an answer without `ecode` counts as a failure, and nothing
    // is charged.
    if (answer["ecode"].isNone() || isError(answer)) return play(Consts::SOUND_NOT_DO);
    if (const Ref<PoolFish> fish = asked.find(fishID)) {
      fish->refreshStatus(answer);
      announce(fish, asked);
    }
    host->lumocash -= price;
    app_.dispatch(Consts::EVENT_CHANGE_HOSTPLAYER);
    play(Consts::SOUND_BUSINESS);
  };
  app_.showLoading();
  // This form has neither `index` nor `showLoading`, so reportFailure() would leave the loading
  // display up. The failure callback takes it down.
  send(RequestRefs::CMD_OPERATE_MATRUE, form, answered, [this] { app_.hideLoading("all"); });
}

void PoolModel::checkCropGrowState() {
  // getAllFishes() returns a copy, so a listener that changes the list during an event can't upset
  // this loop.
  for (const auto& fish : getAllFishes()) {
    if (app_.serverTime() >= fish->nextStepTime) {
      fish->calcNextStepTime();
      dispatch(EVENT_FISH_CHANGED, fish);
    }
    // Infinity marks a mature fish. The question is repeated at each call until a yield above 0 is
    // known, so the caller's pace sets the number of requests.
    if (fish->nextStepTime == kInfinity && fish->output <= 0 && app_.currentPlayer()) askOutput(fish->id);
  }
}

void PoolModel::askOutput(int fishID) {
  send(RequestRefs::CMD_FISH_OUTPUT, {{"index", fishID}, {"ownerId", app_.currentPlayer()->uId}},
       [this](const Value& answer, const Asked& asked) {
         const Ref<PoolFish> fish = asked.find(answer["i"].toInt());
         if (!fish) return;
         fish->left = answer["l"].toInt();
         fish->output = answer["o"].toInt();
         announce(fish, asked);
       });
}

}  // namespace tillora
