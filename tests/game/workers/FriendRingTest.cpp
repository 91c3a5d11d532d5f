/*
 * Follows one LoadFriendsDataWorker from the friend list through the farm statuses to the ring
 * that nextFriend and lastFriend walk. SetUp signs in, clears the shared GameData and asks for a
 * prepared list, but does not wait for it. The list has to arrive before the statuses can be
 * loaded, and the statuses before the ring gives anyone. Callbacks made by keep write what they
 * receive into heard_.
 */
#include <gmock/gmock.h>

#include "game/model/GameData.h"
#include "game/model/PlayerData.h"
#include "game/model/StartupData.h"
#include "game/workers/LoadFriendsDataWorker.h"
#include "runtime/core/Loop.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

using Players = std::vector<Ref<PlayerData>>;

// The host, 10001, ranks between friends 2 and 3. Friend 4 has crops to take, and friend 3 weeds.
class FriendRingTest : public GameTest {
 protected:
  void SetUp() override {
    play("include common/farm.journey");
    GameData::dispose();
    // The list below gives the host an exp of 1, which would rank it last; third place shows that
    // the host's own 250 counts.
    app().hostPlayer()->exp = 250;
    loader_ = make<LoadFriendsDataWorker>(app());
    play(R"(answer cgi_farm_getFriendList json [{"uin":4,"uId":14,"exp":100},{"uin":10001,"uId":510001,"exp":1},)"
         R"({"uin":1,"uId":11,"exp":400},{"uin":2,"uId":12,"exp":300},{"uin":3,"uId":13,"exp":100}])");
    // Left under way on purpose: one test asks for statuses before the answer, and another
    // disposes of the loader first.
    loader_->getFriendsData(keep());
  }
  void TearDown() override { loader_ = nullptr; }

  FriendsCallback keep() {
    return [this](const Players* friends) {
      // Each call replaces the text, and a null list reads differently from a callback that was
      // never called.
      heard_ = friends ? "" : "null";
      for (const auto& player : friends ? *friends : Players()) heard_ += player->uin + " ";
    };
  }

  void loadStatus() {
    // The list must be in before the statuses are asked for, or the callback gets null.
    loop().settle();
    play(
        R"(answer cgi_farm_getstatus_filter json {"status":{"4":{"1":"1781524800"},"3":{"1":0,"2":1},"10001":{"1":1}}})");
    loader_->loadFriendsStatus(keep());
    loop().settle();
  }

  std::string walk(int steps) {
    std::string uins;
    while (steps--) uins += loader_->nextFriend()->uin + " ";
    return uins;
  }

  Ref<LoadFriendsDataWorker> loader_;
  std::string heard_;
};

TEST_F(FriendRingTest, TheListIsRankedAndLoadedOnce) {
  loader_->loadFriendsStatus(keep());
  EXPECT_EQ(heard_, "null");
  loop().settle();
  EXPECT_EQ(heard_, "1 2 10001 4 3 ");
  EXPECT_EQ(GameData::friends.at(2), app().hostPlayer());
  // sortId counts from 1, so index 2 in the list is 3.
  EXPECT_EQ(app().hostPlayer()->sortId, 3);
  EXPECT_FALSE(loader_->nextFriend());

  heard_.clear();
  loader_->getFriendsData(keep());
  // No turn of the loop is needed this time, since the loaded list is handed over at once.
  EXPECT_EQ(heard_, "1 2 10001 4 3 ");
}

TEST_F(FriendRingTest, TheRingGoesFromPlainToGroupedToWhatIsLeftToDo) {
  loadStatus();
  // The plain ring follows the ranking, starting after its first player and wrapping round to it.
  EXPECT_EQ(walk(5), "2 10001 4 3 1 ");

  loader_->updateFriendData(app().hostPlayer());
  EXPECT_EQ(loader_->lastFriend()->uin, "3");  // The first swipe is the way forward.
  // The host has dropped out, and 3 and 4, who have something to do, stand before 2 and 1.
  EXPECT_EQ(walk(4), "4 2 1 3 ");

  // Loops over a copy, so that a change to the shared list during an update cannot upset the
  // iteration.
  for (const auto& player : Players(GameData::friends)) {
    if (!player->me) loader_->updateFriendData(player);
  }
  EXPECT_EQ(walk(3), "3 4 10001 ");

  loader_->dispose();
  EXPECT_FALSE(loader_->nextFriend() || loader_->lastFriend());
}

TEST_F(FriendRingTest, AnAnswerAfterLogoutIsDropped) {
  loader_->dispose();
  loop().settle();
  EXPECT_EQ(heard_, "");
  EXPECT_TRUE(GameData::friends.empty());
}

TEST_F(FriendRingTest, NicknamesGatherInTheHomeData) {
  Value heard;
  const auto keepNames = [&](const Value& names) { heard = names; };
  loader_->loadFriendsNameData(keepNames, {"10001"});
  loop().settle();
  EXPECT_EQ(heard, app().startupData()->friendsNick);
  EXPECT_EQ(heard["10001"].toText(), "麦田守望");

  play(R"(answer act=2010029 json {"ecode":1,"name":[{"uin":5,"nick":"x"}]})");
  loader_->loadFriendsNameData(keepNames, {"5"});
  loop().settle();
  // The refusal carries a name, but ecode 1 means it is not stored, and the callback gets null in
  // place of the names gathered before.
  EXPECT_TRUE(heard.isNull());
  EXPECT_FALSE(app().startupData()->friendsNick.has("5"));
}

}  // namespace
}  // namespace tillora
