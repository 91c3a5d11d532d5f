// The friend bar's access to the game's one list of friends: the host and the host's friends, by experience. A
// position is that of the very record, and -1 for one that is not listed.
#pragma once

#include <string>
#include <vector>

#include "game/model/GameData.h"
#include "runtime/core/Event.h"

namespace tillora {

class IFarmApplication;

class FriendListModel final : public EventDispatcher {
 public:
  explicit FriendListModel(IFarmApplication& app) : app_(app) {}

  const std::vector<Ref<PlayerData>>& friendsData() const { return *friends_; }
  int indexOf(const Ref<PlayerData>& player) const;
  // Once the list is forgotten, where the host was when last asked (0 before that).
  int hostPlayerIndex() const;
  const Ref<PlayerData>& currentPlayer() const;
  int currentPalyerIndex() const { return indexOf(currentPlayer()); }

  // Renews every record's `status`.
  void loadFriendStatus(Callback<bool> onComplete);
  // Renews the names. The question is about the first friends only.
  void loadNicknames();

  // Removes the player whose farm is shown.
  void deleteFriend();
  void deleteFriendByUin(const std::string& uin);

  // From then on its list is empty; the game's is left alone.
  void destroy() { friends_ = &none_; }

  bool hasStatusData = false;

 private:
  void applyNicknames(const Value& nicknames);

  IFarmApplication& app_;
  std::vector<Ref<PlayerData>>* friends_ = &GameData::friends;
  std::vector<Ref<PlayerData>> none_;
  mutable int lastHostIndex_ = 0;
};

}  // namespace tillora
