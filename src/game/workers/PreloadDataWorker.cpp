/*
 * Fetches the friend list, trying again when it fails, and then requests the seeds and completes.
 * The friends decide the outcome; the seeds are stored whenever their answer comes. Both are kept
 * in GameData, so what is there already is not fetched again.
 */
#include "game/workers/PreloadDataWorker.h"

#include <algorithm>

#include "game/model/GameData.h"
#include "game/model/shop/ShopItem.h"
#include "game/services/server/RequestRefs.h"
#include "game/utils/EventRecorder.h"

namespace tillora {
namespace {

using Seeds = std::vector<Ref<ShopCrop>>;

constexpr int kMaxTries = 3;
// The names are compared with shopList() exactly as spelled here.
constexpr std::pair<std::string_view, Seeds*> kLists[] = {{"normal", &GameData::normal}, {"red", &GameData::red},
                                                          {"black", &GameData::black},   {"gloden", &GameData::gloden},
                                                          {"green", &GameData::green},   {"plume", &GameData::plume}};

void storeSeeds(const RequestResultEvent& answer) {
  if (!answer.data.isList()) return;
  Seeds seeds = answer.records<ShopCrop>();
  // By level, then id: level 2 with id 9 comes before level 3 with id 1. The lists below inherit
  // this order.
  std::stable_sort(seeds.begin(), seeds.end(), [](const auto& a, const auto& b) {
    return std::pair(a->level, a->id) < std::pair(b->level, b->id);
  });

  for (const auto& [name, list] : kLists) {
    // A new answer replaces the old seeds; a list that gets none ends up empty.
    list->clear();
    for (const auto& seed : seeds) {
      if (seed->shopList() && seed->shopList() == name) list->push_back(seed);
    }
  }
}

}  // namespace

void PreloadDataWorker::start() {
  SimpleWork::start();
  tryFriends();
}

void PreloadDataWorker::tryFriends() {
  // Tries 1 to 3 send a request. When the third fails the count is 3, and this ends the work.
  if (tries_ >= kMaxTries) {
    EventRecorder::setReportFlag(EventRecorder::LOAD_FRIENDS_PRE_ERROR);
    farmApp_.showAlert("好友数据读取失败!");
    return workError();
  }
  if (!GameData::friends.empty()) return preloadSeeds();

  ++tries_;
  farmApp_.getFriendsData(weak(this, [this](const std::vector<Ref<PlayerData>>* friends) {
    // Null and an empty list both count as a failed try.
    friends && !friends->empty() ? preloadSeeds() : tryFriends();
  }));
}

void PreloadDataWorker::preloadSeeds() {
  // The green list alone tells whether the seeds are there, though one answer fills all the lists.
  if (GameData::green.empty()) {
    farmApp_.request(RequestRefs::GET_SHOP_SEED, {}, {{"content", "green"}, {"hideErrorAlert", true}}, storeSeeds);
  }
  workComplete();
}

}  // namespace tillora
