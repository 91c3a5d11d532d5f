// Finding friends and their requests.
#include <fmt/format.h>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "runtime/core/Text.h"
#include "runtime/display/Stage.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

// Opens the friend list before each test, as the windows for messages and for finding friends are
// reached from it.
class FriendWindowsTest : public GameTest {
 protected:
  void SetUp() override { play("include common/farm.journey \n tap friendListCalloutIcon \n wait 1000"); }

  // Each message is its sender's number, its owner and its status, oldest first.
  void openMessages(const std::vector<std::array<int, 3>>& messages) {
    std::vector<std::string> rows;
    for (const auto& [uin, owner, status] : messages) {
      // The time is "10" followed by the row's place, read before the row is added: the first gets
      // 100, the second 101. The tests look for these times in the requests.
      rows.push_back(fmt::format(R"({{"uin":{},"owner":{},"status":{},"t":"10{}"}})", uin, owner, status, rows.size()));
    }
    play(fmt::format(R"(answer act=invitlist json {{"ecode":0,"list":[{}]}}
                        tap "消息"
                        wait 1000)",
                     join(rows, ",")));
  }
};

TEST_F(FriendWindowsTest, RequestsArePagedNewestFirstAndAnsweredOnEveryPage) {
  // Seven messages at three a page make three pages. The first holds both messages of 30006 and
  // that of 30005, so two players are looked up, not three. Only owner 2 with status 0 can be
  // answered, which is 30002 on page two and 30001 on page three.
  openMessages(
      {{30001, 2, 0}, {30002, 2, 0}, {30003, 2, 1}, {30004, 2, 2}, {30005, 1, 0}, {30006, 1, 1}, {30006, 1, 7}});
  play(R"(sent getFriendList uinlist=30006,30005
          until "1/3"
          until "该玩家拒绝了你的好友请求."
          until "该玩家通过了你的好友请求."
          until "你向该玩家发送了好友请求."
          absent agreeBt)");
  // There is no page before the first, which the button shows by a filter.
  EXPECT_FALSE(find("upBt")->filters().empty());
  // Agreeing to all on page two must also settle 30001 on page three, so rejecting all afterwards
  // finds nothing open and sends nothing. Going back up asks for no players again, as their
  // records are already known. Once the list has been removed, a second removal sends nothing
  // either.
  play(R"(tap downBt
          until "你拒绝了该玩家的好友请求."
          until agreeBt
          shot messages
          tap agreeAllBt
          sent act=acceptonekey id=1 uinY=10001
          until "好友请求已全部通过."
          absent agreeBt
          tap downBt
          until "3/3"
          until "远山"
          until "你通过了该玩家的好友请求."
          tap upBt
          unsent getFriendList
          tap rejectAllBt
          until "没有可操作性的消息."
          unsent acceptonekey
          tap removeListBt
          sent act=acceptonekey id=3
          until "1/1"
          absent ui.FriendList.MsgUnity
          tap removeListBt
          unsent acceptonekey)");
}

TEST_F(FriendWindowsTest, ANameIsNeverReadAsMarkupAndARowWithoutARecordCanBeAnswered) {
  // The second record is null, so 9 has a message but no player data; its row must still take an
  // answer.
  play(R"(answer getFriendList json [{"uin":8,"userName":"<b>x</b>","exp":600},null])");
  openMessages({{8, 2, 0}, {9, 2, 0}});
  // The name must appear with its tags as plain text. Only the first request is given a good
  // answer here; the second is told that it was settled before, and its button stays.
  play(R"(until "Lv 2"
          answer act=accept json {"ecode":0}
          tap agreeBt
          sent act=accept id=1 fuin=8 t=100
          until "你通过了[<b>x</b>]的好友请求"
          tap refuseBt
          sent act=accept id=2 fuin=9 t=101
          until "这条好友请求已经处理过了。"
          until refuseBt)");
}

TEST_F(FriendWindowsTest, AnInvitedPlayersCardMakesRoomAndOddAnswersAreSkipped) {
  // The hobby 9 in the answer and the mixed list of numbers are the odd values; the search must go
  // on and show the players that it can.
  play(R"(answer act=set json {"ecode":0,"hobby":9}
          tap "添加好友"
          tap sel_0/selBt
          tap sel_0/lab0
          tap sel_0/selBt
          tap sel_0/lab0
          until sel_0/lab5
          tap sel_0/selBt
          tap setBt
          sent act=set type=1 id=0
          answer act=s json {"ecode":0,"list":[30001,30002,30003,10003,30005,30006]}
          tap searchBt_1
          until "雨后春笋"
          wait 3000
          shot found)");
  // Kept from before the invitation, because this card then disappears and the next one has to
  // take exactly its place.
  const Rect first = find("playerContainer/=远山")->getBounds(nullptr);
  EXPECT_EQ(find("playerContainer/=老把式")->getBounds(nullptr).x, first.x);
  // The button is reached through the name's own parent, so it is the one on this player's card
  // and not the first on the page.
  stage().tap(find("playerContainer/=远山")->parent()->child("addBt").getBounds(nullptr).center());
  play("sent act=invit fuin=30001 \n absent =远山");
  EXPECT_EQ(find("playerContainer/=柳叶儿")->getBounds(nullptr), first);

  // A refused lookup shows the server's own text and leaves no cards, and a lost answer shows the
  // general one. The last search and the tap on the head leave two windows open for the unloading
  // below.
  play(R"(answer getFriendList json {"ecode":-1,"direction":"查不了"}
          tap searchBt_1
          until "查不了"
          absent ui.FriendList.PlayerUnity
          answer act=s drop
          tap searchBt_1
          until "系统繁忙，请稍后重试！"
          tap searchBt_1
          tap headTouch)");
  // Unloading the module must take the player's panel with it as well as the window for adding
  // friends.
  app().unloadModule(Consts::MODULE_FRIENDSLIST);
  play("absent ui.PlayerInfo.InfoPanel \n absent ui.FriendList.AddFriendView");
}

}  // namespace
}  // namespace tillora
