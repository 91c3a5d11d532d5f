/*
 * Works on the game's list of friends through a pointer, so records renamed or removed here change
 * for the whole game. After destroy the pointer leads to an empty list, and the same searches and
 * loops then find nothing.
 */
#include "game/modules/friendsList/FriendListModel.h"

#include <algorithm>

#include "game/app/IFarmApplication.h"
#include "game/model/PlayerData.h"

namespace tillora {
namespace {

// With 250 friends, the first 200 are asked about and the others keep their names.
constexpr size_t kMostNicknamesAsked = 200;

}  // namespace

int FriendListModel::indexOf(const Ref<PlayerData>& player) const {
  const auto found = std::find(friends_->begin(), friends_->end(), player);
  return found == friends_->end() ? -1 : static_cast<int>(found - friends_->begin());
}

int FriendListModel::hostPlayerIndex() const {
  if (friends_ != &none_) lastHostIndex_ = indexOf(app_.hostPlayer());
  return lastHostIndex_;
}

const Ref<PlayerData>& FriendListModel::currentPlayer() const { return app_.currentPlayer(); }

void FriendListModel::loadFriendStatus(Callback<bool> onComplete) {
  app_.getFriendsStatus([onComplete = std::move(onComplete)](const std::vector<Ref<PlayerData>>* friends) {
    // No list and an empty list both count as failure. The records themselves are not passed on.
    notify(onComplete, friends && !friends->empty());
  });
}

void FriendListModel::loadNicknames() {
  std::vector<std::string> uins;
  for (size_t i = 0; i < std::min(friends_->size(), kMostNicknamesAsked); ++i) uins.push_back((*friends_)[i]->uin);
  app_.getFriendNick(strong(this, &FriendListModel::applyNicknames), uins);
}

void FriendListModel::applyNicknames(const Value& nicknames) {
  // An answer that comes after destroy meets the empty list and changes nothing.
  for (const auto& player : *friends_) {
    // A player with a missing or empty nickname keeps the present name.
    if (const Value nickname = nicknames[player->uin]; nickname.truthy()) player->userName = nickname.toText();
  }
}

// Compares records, not numbers; if the current player is not listed, nothing is removed.
void FriendListModel::deleteFriend() { std::erase(*friends_, currentPlayer()); }

void FriendListModel::deleteFriendByUin(const std::string& uin) {
  // Matching by number needs no record at hand, and an unknown number leaves the list as it is.
  const auto found = std::ranges::find_if(*friends_, [&](const auto& player) { return player->uin == uin; });
  if (found != friends_->end()) friends_->erase(found);
}

}  // namespace tillora
