// The player's friends: the list, what there is to do on each farm, and the ring through which swiping walks. The
// application owns one and forwards to it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/model/GameData.h"
#include "game/workers/FarmWorker.h"

namespace tillora {

class LoadFriendsDataWorker final : public FarmWorker {
 public:
  using FarmWorker::FarmWorker;

  // By experience, the host included. A list that is loaded already is handed over at once.
  void getFriendsData(FriendsCallback callback);
  // Refreshes the flags and rebuilds the ring. Fails at once without a list, or while another load is under way.
  void loadFriendsStatus(FriendsCallback callback);
  // Adds to the nicknames of the home data that is shown, and hands those over; null on failure.
  void loadFriendsNameData(Callback<const Value&> callback, const std::vector<std::string>& uins);

  // That player's farm has just been shown, and the record's flags are up to date.
  void updateFriendData(const Ref<PlayerData>& player);

  // One step through the ring; empty without one. Whichever is called first on a new ring is the way forward.
  Ref<PlayerData> nextFriend() { return swipe(rswipe_, lswipe_); }
  Ref<PlayerData> lastFriend() { return swipe(lswipe_, rswipe_); }

  // Forgets everything, and the answers that are still to come.
  void dispose() override;

 private:
  using Players = std::vector<Ref<PlayerData>>;

  void load(int requestId, const RequestParams& form, bool (LoadFriendsDataWorker::*take)(const Value&),
            FriendsCallback callback);
  bool takeList(const Value& answer);
  bool takeStatus(const Value& answer);
  void onHomeData();
  void createFriendsStatus();
  void noteVisit(const Ref<PlayerData>& player);
  void setRing(Players ring);
  void dropGroups();
  Ref<PlayerData> swipe(int& direction, int opposite);

  int login_ = 0;  // Counts the logouts.
  bool friendLoading_ = false;
  int sortId_ = 0;  // The rank counter: the rank that the last friend in experience order was given.
  Players& friends_ = GameData::friends;  // The game's one list, so a deleted friend is gone here too.

  Players friendsOpraData_;  // The ring.
  int opLen_ = -1;           // Its last index; -1 without a ring.
  int index_ = -1;           // The index of the last step; -1 without a ring.
  int rswipe_ = 0;           // The step that each kind of swipe takes: 1, -1, or 0 until it is used.
  int lswipe_ = 0;

  // What a ring grouped by what there is to do has not yet shown: crops to take, weeds or pests, nothing to do.
  std::optional<Players> tdo_, odo_, unknow_;
  Players realtdo_;  // Visited, with crops left to take.
  Players realodo_;  // Visited, with weeds or pests left.
};

}  // namespace tillora
