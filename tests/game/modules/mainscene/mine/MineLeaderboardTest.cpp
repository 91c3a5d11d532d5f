// The weekly mining leaderboard: its settlement tip, the host's own line and the prize table.
#include "game/app/IFarmApplication.h"
#include "game/modules/mainscene/mine/MineAPI.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/leaderboard/LeaderboardPanels.h"
#include "game/modules/mainscene/mine/scrolls/MineScrolls.h"
#include "runtime/core/Date.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/ui/List.h"
#include "runtime/ui/ListCollection.h"
#include "tests/game/modules/mainscene/mine/MineTest.h"

namespace tillora {
namespace {

// Both functions are pure text builders, so no mine is entered here.
TEST(LeaderboardTextTest, CountsTheDaysToSundayAndCutsTheHostsName) {
  struct Case {
    int day;  // Of March 2026, which begins on a Sunday.
    const char* tip;
  };
  // Days are counted by calendar date, not by hours. At 23:30 on Wednesday the 4th, Sunday the 8th
  // begins in little more than three days, yet the tip says four. On the Sunday itself the count
  // is 0 and has its own wording.
  const Case cases[] = {{1, "(今日结算)"}, {2, "(6天后结算)"}, {4, "(4天后结算)"}, {7, "(1天后结算)"}};
  for (const Case& one : cases) {
    EXPECT_EQ(LeaderboardPanel::settlementTip(Date{2026, 3, one.day, 23, 30}.time() / 1000), one.tip) << one.day;
  }
  // Five characters fit whole and a sixth is cut off for two dots. The limit counts characters,
  // not bytes, since each of these takes three bytes in UTF-8.
  EXPECT_EQ(LeaderboardPanel::ownName("一二三四五"), "一二三四五");
  EXPECT_EQ(LeaderboardPanel::ownName("一二三四五六"), "一二三四五..");
}

class MineLeaderboardTest : public MineTest {
 protected:
  // The answer is queued before the tap, because opening the board is what asks for the ranking.
  // An empty string queues nothing and leaves the harness's default ranking in place.
  void openBoard(const std::string& answer) {
    enterMine();
    if (!answer.empty()) play("answer cgi_ios_mine?act=rank json " + answer);
    play(R"(
      tap leaderboardBtn
      until LeaderboardPanel/closeBtn
      wait 500
    )");
    panel_ = find("LeaderboardPanel").as<LeaderboardPanel>();
    ASSERT_TRUE(panel_);
  }

  // Counts the entries behind the list, not the rows drawn on screen.
  int rows() const { return panel_->list()->list()->dataProvider()->length(); }

  Ref<LeaderboardPanel> panel_;
};

// Each line's "进入" lies whole inside the list, clear of the buttons of the lines above and below.
TEST_F(MineLeaderboardTest, TheVisitButtonsStayInsideTheListAndApart) {
  openBoard("");
  play("until rankRow7/visitBtn");
  const Ref<ui::List>& list = panel_->list()->list();
  const Rect area = list->localBounds();
  std::optional<Rect> above;
  for (int k = 1; k <= 7; ++k) {
    // Measured in the list's own coordinates, the same space as area, so the two can be compared
    // directly.
    const Rect button = find("rankRow" + std::to_string(k) + "/visitBtn")->getBounds(list.get());
    EXPECT_GE(button.x, area.x) << k;
    EXPECT_LE(button.right(), area.right()) << k;
    if (above) {
      EXPECT_LT(above->bottom(), button.y) << k;
    }
    above = button;
  }
}

// The host, 10001, is listed twice, once as a string and once as a number. The first match decides
// its own line, so that line reads place 2 and 700, not 3 and 5. The host cannot visit itself, so
// its button takes no touch.
TEST_F(MineLeaderboardTest, MatchesTheHostAtItsFirstLineAndNumbersTheLines) {
  openBoard(R"({"ecode":0,"rank":[{"uin":20001,"name":"桃花阿婆","score":900},)"
            R"({"uin":"10001","name":"麦田守望","score":700},{"uin":10001,"name":"麦田守望","score":5}]})");
  EXPECT_EQ(rows(), 3);
  play(R"(
    until rankRow3/visitBtn
    until LeaderboardPanel/=2
    until LeaderboardPanel/=x700
  )");
  EXPECT_FALSE(find("rankRow2/visitBtn")->touchable());
}

TEST_F(MineLeaderboardTest, AnUnlistedHostReadsItsOwnHarvestAndARefusalLeavesTheListEmpty) {
  openBoard(R"({"ecode":0,"rank":[{"uin":20001,"name":"桃花阿婆","score":900}]})");
  // The 120 is not in the ranking's answer, so the host's own harvest comes from elsewhere. On the
  // second opening, the refusal brings up the general network message and not the server's own
  // text.
  play(R"(
    until "未上榜"
    until LeaderboardPanel/=x120
    tap LeaderboardPanel/closeBtn
    absent LeaderboardPanel/closeBtn
    answer cgi_ios_mine?act=rank json {"ecode":-1,"direction":"不行"}
    tap leaderboardBtn
    until "网络错误"
    until "未上榜"
  )");
  // The board was closed and opened again, so it is looked up anew.
  panel_ = find("LeaderboardPanel").as<LeaderboardPanel>();
  ASSERT_TRUE(panel_);
  EXPECT_EQ(rows(), 0);
}

TEST_F(MineLeaderboardTest, ThePrizeTableFillsItsSlotsFromTheLeft) {
  openBoard("");
  play(R"(
    tap bonusBtn
    until LeaderboardBonusPanel/closeBtn
  )");
  const Ref<LeaderboardBonusPanel> table = find("LeaderboardBonusPanel").as<LeaderboardBonusPanel>();
  ASSERT_TRUE(table);
  const auto& visual = static_cast<Container&>(table->skin()->child("visual"));
  EXPECT_EQ(visual.text("rank4").text(), "4-10");
  EXPECT_EQ(visual.text("num5_1").text(), "x50");
  // Row 5 has a single prize, so its second text is blank.
  EXPECT_EQ(visual.text("num5_2").text(), "");
  // Nine prizes beneath the texts, each put under those before it: the tenth child is a text, the sixth the
  // second prize of row 2.
  EXPECT_TRUE(visual.getChildAt(9).as<TextField>());
  EXPECT_FALSE(visual.getChildAt(8).as<TextField>());
  // Index 8 holds the first prize placed, so index 5 holds the fourth, which follows the two of
  // row 1.
  const Ref<DisplayObject> second = visual.getChildAt(5);
  EXPECT_DOUBLE_EQ(second->x(), LeaderboardBonusPanel::slotX(2));
  EXPECT_DOUBLE_EQ(second->y(), LeaderboardBonusPanel::slotY(2));
  play(R"(
    tap LeaderboardBonusPanel/closeBtn
    absent LeaderboardBonusPanel/closeBtn
    until LeaderboardPanel/closeBtn
  )");
}

}  // namespace
}  // namespace tillora
