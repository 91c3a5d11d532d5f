/*
 * Loads the host's friends and their status, and keeps the ring of farms that swiping walks
 * through. The list comes first, since the status request is made from its ids; new flags then
 * rebuild the ring. Visits move friends out of the waiting groups and note what is left to do,
 * until all three groups are empty and the ring shrinks to the host and the farms with work.
 * Disposing raises the login count, which makes answers still on their way count as old.
 */
#include "game/workers/LoadFriendsDataWorker.h"

#include <algorithm>

#include "game/model/GameData.h"
#include "game/model/PlayerData.h"
#include "game/model/StartupData.h"
#include "game/services/server/RequestRefs.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"

namespace tillora {
namespace {

using Players = std::vector<Ref<PlayerData>>;

constexpr int kStatusFlags = 8;

// In the order in which a grouped ring visits them.
enum class Chore { Harvest, Care, None };

Chore choreOf(const Ref<PlayerData>& player) {
  // Harvest is tested first, so a farm with both ripe crops and weeds is in the harvest group
  // alone.
  if (player->status[PlayerData::STATUS_HARVEST]) return Chore::Harvest;
  const bool needsCare = player->status[PlayerData::STATUS_WEEDS] || player->status[PlayerData::STATUS_PESTS];
  return needsCare ? Chore::Care : Chore::None;
}

Players byExperience(Players players) {
  // Highest first; players with equal experience keep their order.
  std::stable_sort(players.begin(), players.end(), [](const auto& a, const auto& b) { return a->exp > b->exp; });
  return players;
}

Players withHost(Players players, const Ref<PlayerData>& host) {
  // The list may already hold a record of the host. Removing it by uin first leaves the host in
  // once, as the application's own record.
  std::erase_if(players, [&](const auto& player) { return player->uin == host->uin; });
  players.push_back(host);
  return byExperience(std::move(players));
}

// The friends other than the host that have this much to do, by experience.
Players withChore(const Players& players, Chore chore, const Ref<PlayerData>& host) {
  Players group;
  for (const auto& player : players) {
    if (player->uId != host->uId && choreOf(player) == chore) group.push_back(player);
  }
  return byExperience(std::move(group));
}

void addOnce(Players& players, const Ref<PlayerData>& player) {
  if (std::find(players.begin(), players.end(), player) == players.end()) players.push_back(player);
}

std::string joinedIds(const Players& players, std::string PlayerData::*id) {
  std::vector<std::string> ids;
  // The ids pass through a number, so the list holds plain unsigned integers. Both id lists follow
  // the order of the players, so their entries match by position.
  for (const auto& player : players) ids.push_back(toText(toUint(parseNumber((*player).*id))));
  return join(ids, ",");
}

}  // namespace

void LoadFriendsDataWorker::getFriendsData(FriendsCallback callback) {
  // A loaded list is handed out again without a request, until dispose() empties it.
  if (!friends_.empty()) {
    friendLoading_ = false;
    return notify(callback, &friends_);
  }
  const auto host = app().hostPlayer();
  if (!host) return notify(callback, nullptr);

  app().addEventListener(Consts::EVENT_GET_STARTUPDATA, this, &LoadFriendsDataWorker::onHomeData);
  load(RequestRefs::GET_FRIENDS_DATA, {{"mod", "friend"}, {"user", false}, {"uIdx", host->uId}},
       &LoadFriendsDataWorker::takeList, std::move(callback));
}

void LoadFriendsDataWorker::loadFriendsStatus(FriendsCallback callback) {
  const auto host = app().hostPlayer();
  // The callback gets null at once while a request is running, before the list has come, or
  // without a host.
  if (friendLoading_ || friends_.empty() || !host) return notify(callback, nullptr);

  load(RequestRefs::GET_FRIENDS_STATUS,
       {{"uIdx", host->uId},
        {"uinY", host->uin},
        {"cmd", 3},
        {"friend_uids", joinedIds(friends_, &PlayerData::uId)},
        {"friend_uins", joinedIds(friends_, &PlayerData::uin)}},
       &LoadFriendsDataWorker::takeStatus, std::move(callback));
}

// An answer to an earlier login is dropped: it is about somebody else's friends.
void LoadFriendsDataWorker::load(int requestId, const RequestParams& form,
                                 bool (LoadFriendsDataWorker::*take)(const Value&), FriendsCallback callback) {
  // The count is copied when the request starts. If dispose() has raised it since, the answer ends
  // here and the callback is not called. The strong handle keeps the worker there for the
  // comparison.
  auto finish = strong(this, [=, this, login = login_](const Value& answer) {
    if (login != login_) return;
    app().removeEventListeners(Consts::EVENT_GET_STARTUPDATA, this);
    // Cleared before the callback, so that the callback can call loadFriendsStatus() straight
    // away.
    friendLoading_ = false;
    notify(callback, (this->*take)(answer) ? &friends_ : nullptr);
  });
  friendLoading_ = true;
  app().request(
      requestId, {}, form, [finish](const RequestResultEvent& answer) mutable { finish(answer.data); },
      [finish](const RequestErrorEvent&) mutable { finish(Value()); });
}

bool LoadFriendsDataWorker::takeList(const Value& answer) {
  if (answer.isNone() || answer["ecode"].toInt() != 0) return false;

  Players players;
  for (const Value& row : answer.values()) {
    // The values may include the ecode as well as the players, so whatever is not a map is passed
    // over.
    if (row.isMap()) players.push_back(make<PlayerData>(row));
  }
  friends_ = withHost(std::move(players), app().hostPlayer());
  sortId_ = 0;
  // Numbered from 1 in order of experience, the host included: players with 50, 30 and 10 get 1, 2
  // and 3.
  for (const auto& player : friends_) player->sortId = ++sortId_;
  return true;
}

bool LoadFriendsDataWorker::takeStatus(const Value& answer) {
  if (!answer.has("status")) return false;

  for (const auto& player : friends_) {
    const Value flags = answer["status"][player->uin];
    // A friend the answer leaves out keeps the flags from before.
    if (flags.isNone()) continue;
    // The answer's flags are read by number from 1 to 8, and stored under the same number as text.
    for (int flag = 1; flag <= kStatusFlags; ++flag) player->status[toText(flag)] = flags[flag].truthy();
  }
  // The flags decide the groups, so the ring has to be built anew.
  createFriendsStatus();
  return true;
}

void LoadFriendsDataWorker::loadFriendsNameData(Callback<const Value&> callback, const std::vector<std::string>& uins) {
  const Value nicknames = app().startupData() ? app().startupData()->friendsNick : Value::map();
  auto onAnswer = [nicknames, callback](const RequestResultEvent& answer) {
    if (!answer["ecode"].looseEquals(0)) return notify(callback, nullptr);
    // The answer's names are laid over the known ones, so the callback gets both, and a new name
    // replaces the old one for the same uin.
    for (const Value& entry : answer["name"].values()) nicknames.set(entry["uin"].toText(), entry["nick"]);
    notify(callback, nicknames);
  };
  app().request(RequestRefs::UNPDATE_NAME, {}, {{"uinlist", join(uins, ",")}}, onAnswer,
                [callback](const RequestErrorEvent&) { notify(callback, nullptr); });
}

void LoadFriendsDataWorker::onHomeData() {
  // Visits raise home data too. Once the first ring is made, they must not rebuild it and send the
  // player back to its start.
  if (!GameData::friendstatusLoaded) createFriendsStatus();
}

// The first ring of a login is plain and holds the host; later ones lead to the farms with most to do first.
void LoadFriendsDataWorker::createFriendsStatus() {
  if (friends_.empty()) return;
  // Sets the flag and tests its former value in one step, so the first call takes the plain branch
  // and the next ones the grouped branch.
  if (std::exchange(GameData::friendstatusLoaded, true)) {
    const auto host = app().hostPlayer();
    tdo_ = withChore(friends_, Chore::Harvest, host);
    odo_ = withChore(friends_, Chore::Care, host);
    unknow_ = withChore(friends_, Chore::None, host);
    Players ring;
    for (const Players* group : {&*tdo_, &*odo_, &*unknow_}) ring.insert(ring.end(), group->begin(), group->end());
    setRing(std::move(ring));
  } else {
    setRing(withHost(friends_, app().hostPlayer()));
  }
  realtdo_.clear();
  realodo_.clear();
  rswipe_ = lswipe_ = 0;
}

void LoadFriendsDataWorker::updateFriendData(const Ref<PlayerData>& player) {
  const auto host = app().hostPlayer();
  if (!player || !host) return;
  // An update of the host's own farm starts the ring over instead of counting as a visit.
  if (player->uin == host->uin) return createFriendsStatus();
  if (std::none_of(friends_.begin(), friends_.end(), [&](const auto& known) { return known->uin == player->uin; }))
    return;

  app().dispatch(Consts::EVENT_CHANGE_OP_STATUS, player);
  noteVisit(player);
  // A group that was never made does not count as seen, so the plain first ring is not cut down.
  // With groups of 2, 1 and 3, the sixth friend visited empties the last one.
  const auto shown = [](const std::optional<Players>& group) { return group && group->empty(); };
  if (!shown(tdo_) || !shown(odo_) || !shown(unknow_)) return;

  // Everyone has been seen once; those with nothing to do leave the ring.
  Players ring{host};
  for (const Players& group : {byExperience(realtdo_), byExperience(realodo_)}) {
    ring.insert(ring.end(), group.begin(), group.end());
  }
  setRing(std::move(ring));
  // Without the groups, further visits leave this ring as it is until createFriendsStatus() makes
  // new ones.
  dropGroups();
}

void LoadFriendsDataWorker::noteVisit(const Ref<PlayerData>& player) {
  // The friend leaves whichever group it was waiting in, even if its chores have changed since,
  // and is then filed by what is left to do now.
  for (std::optional<Players>* group : {&tdo_, &odo_, &unknow_}) {
    if (*group) std::erase(**group, player);
  }

  const Chore chore = choreOf(player);
  if (chore == Chore::Harvest) return addOnce(realtdo_, player);
  std::erase(realtdo_, player);
  if (chore == Chore::Care) return addOnce(realodo_, player);
  std::erase(realodo_, player);
}

void LoadFriendsDataWorker::setRing(Players ring) {
  friendsOpraData_ = std::move(ring);
  // This is the last index, not the count: 5 players give 4, and an empty ring gives -1, which
  // swipe() turns away.
  opLen_ = static_cast<int>(friendsOpraData_.size()) - 1;
  index_ = 0;
}

void LoadFriendsDataWorker::dropGroups() {
  tdo_.reset();
  odo_.reset();
  unknow_.reset();
}

Ref<PlayerData> LoadFriendsDataWorker::swipe(int& direction, int opposite) {
  if (friendsOpraData_.empty() || opLen_ < 0) return nullptr;
  // A direction already taken by the opposite swipe settles this one as its reverse. Otherwise
  // this swipe keeps its own, and the first of all goes forward. The choice is written back
  // through the reference, so it holds for the next call.
  if (opposite != 0) direction = -opposite;
  if (direction == 0) direction = 1;
  if (direction > 0) {
    // The ring wraps at both ends: with 5 players, forward from 4 leads to 0, and back from 0
    // leads to 4.
    index_ = index_ >= opLen_ ? 0 : index_ + 1;
  } else {
    index_ = index_ <= 0 ? opLen_ : index_ - 1;
  }
  return friendsOpraData_[index_];
}

void LoadFriendsDataWorker::dispose() {
  app().removeEventListeners(this);
  ++login_;
  friendLoading_ = false;
  for (Players* players : {&friends_, &friendsOpraData_, &realtdo_, &realodo_}) players->clear();
  dropGroups();
  index_ = opLen_ = -1;
  FarmWorker::dispose();
}

}  // namespace tillora
