// The status and the end report of a team in a remote mine.
#include "game/app/IFarmApplication.h"
#include "game/modules/mainscene/mine/MineAPI.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/modules/mainscene/mine/remote/RemoteWorkingPanels.h"
#include "game/modules/mainscene/mine/scrolls/MineScrollItemRenderer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "tests/game/modules/mainscene/mine/MineTest.h"

namespace tillora {
namespace {

// Checks the loot and time arithmetic of a remote team directly on static functions, then opens
// the status panel and the end report as popups. The popup tests share expedition(), which sets
// its times relative to the server clock, so the expected hours follow from the end passed in.
// play() waits for messages and taps buttons, while single texts are read from the panels' own
// views.
TEST(RemoteLootTest, TheMinedMineralJoinsTheFirstEntryOfItsKindOnly) {
  const Value robbed = Value::list(
      {Value::map({{"id", 4}, {"num", 2}}), Value::map({{"id", 10}, {"num", 5}}), Value::map({{"id", 4}, {"num", 1}})});
  // The mined 7 goes to the first entry of id 4, making 2 + 7 = 9, and the later entry of that id
  // keeps its 1. The sum must be made on a copy, as the list passed in still has to read 2.
  const Value loot = RemoteWorkingPanel::lootSoFar(Value::map({{"rob_list", robbed}, {"mineId", 4}, {"mineNum", 7}}));
  ASSERT_EQ(loot.size(), 3u);
  EXPECT_EQ(loot[0]["num"].toInt(), 9);
  EXPECT_EQ(loot[2]["num"].toInt(), 1);
  EXPECT_EQ(robbed[0]["num"].toInt(), 2) << "the answer itself stays";
  // Another mineral is appended; without one nothing is added; without a list only the mineral is there.
  EXPECT_EQ(RemoteWorkingPanel::lootSoFar(Value::map({{"rob_list", robbed}, {"mineId", 3}, {"mineNum", 7}})).size(),
            4u);
  EXPECT_EQ(RemoteWorkingPanel::lootSoFar(Value::map({{"rob_list", robbed}})).size(), 3u);
  // An amount of 0 still gives an entry: the mineId decides, not mineNum.
  const Value alone = RemoteWorkingPanel::lootSoFar(Value::map({{"mineId", 3}, {"mineNum", 0}}));
  ASSERT_EQ(alone.size(), 1u);
  EXPECT_EQ(alone[0]["id"].toInt(), 3);
}

// Unlike lootSoFar, mergeLoot folds duplicates: both entries of id 3 become one of 2 + 4 = 6 at
// the place of the first, and the input keeps its own 2.
TEST(RemoteLootTest, MergesByIdInOrderOfFirstComing) {
  const Value entries = Value::list(
      {Value::map({{"id", 3}, {"num", 2}}), Value::map({{"id", 10}, {"num", 5}}), Value::map({{"id", 3}, {"num", 4}})});
  const Value merged = RemoteWorkingEndPanel::mergeLoot(entries);
  ASSERT_EQ(merged.size(), 2u);
  EXPECT_EQ(merged[0]["num"].toInt(), 6);
  EXPECT_EQ(merged[1]["id"].toInt(), 10);
  EXPECT_EQ(entries[0]["num"].toInt(), 2);
  // Seconds are dropped, not rounded: 14399 s give 3:59. A negative time gives 0:0.
  EXPECT_EQ(RemoteWorkingPanel::hoursMinutes(3 * 3600 + 59 * 60 + 59), (std::array<int64_t, 2>{3, 59}));
  EXPECT_EQ(RemoteWorkingPanel::hoursMinutes(-5), (std::array<int64_t, 2>{0, 0}));
}

class MineRemoteTeamTest : public MineTest {
 protected:
  // The stay began two hours ago and is over at end; the mine itself lasts 600 s longer. An end
  // before now makes a finished stay, one after now a running one.
  Value expedition(int minerId, double end) {
    return Value::map({{"minerList", Value::list({Value::map({{"mineId", minerId}})})},
                       {"mineId", 1301},
                       {"destUin", 20003},
                       {"enterTime", app().serverTime() - 7200},
                       {"overTime", end},
                       {"mineOverTime", end + 600},
                       {"h_eff", 120}});
  }
};

TEST_F(MineRemoteTeamTest, AFiredMinerIsCollectedAtOnceOnlyWhenCollecting) {
  enterMine(1000);
  const double now = app().serverTime();
  // Opened for its details, the team of a fired miner shows nothing and says nothing.
  auto details = make<RemoteWorkingPanel>(nullptr, nullptr, app(), model_, Value::map(), expedition(77, now + 60),
                                          false, RemoteWorkingPanel::CollectFunction{});
  showMinePopup(app(), details);
  play(R"(
    until RemoteWorkingPanel
    absent "直接帮您收取"
    absent RemoteWorkingPanel/gotoVisit
  )");
  details->closePanel();
  play("absent RemoteWorkingPanel");
  int collected = 0;
  Callback<> close;
  // The panel hands its collect function a callback for when the collecting is done. The test
  // keeps it instead of running it at once, so that the message can be seen first; calling it
  // later closes the panel without a button being tapped.
  auto collecting = make<RemoteWorkingPanel>(nullptr, nullptr, app(), model_, Value::map(), expedition(77, now - 60),
                                             true, [&](Callback<> done) {
                                               ++collected;
                                               close = std::move(done);
                                             });
  showMinePopup(app(), collecting);
  play(R"(until "检测到您有已解雇的矿工，直接帮您收取！")");
  EXPECT_EQ(collected, 1);
  close();
  play("absent RemoteWorkingPanel");
}

TEST_F(MineRemoteTeamTest, AnEndedStayRunsToItsEndAndLeavesNothing) {
  enterMine(1000);
  const double now = app().serverTime();
  auto ended = make<RemoteWorkingPanel>(nullptr, nullptr, app(), model_, Value::map(), expedition(7, now - 1800), true,
                                        [](Callback<>) {});
  showMinePopup(app(), ended);
  play("until RemoteWorkingPanel/getBtn");
  const auto text = [&](const char* name) { return ended->view()->text(name).text(); };
  // Two hours in, it ended half an hour ago: 1 hour 30 mined, nothing left, and ten minutes of the mine.
  EXPECT_EQ(text("hour1") + ":" + text("minute1"), "1:30");
  // overTime lies 1800 s back and mineOverTime 1200 s back, so both have run out and the pairs
  // stop at 0:0 instead of going negative. The first pair came from 7200 - 1800 = 5400 s.
  EXPECT_EQ(text("hour2") + ":" + text("minute2"), "0:0");
  EXPECT_EQ(text("hour3") + ":" + text("minute3"), "0:0");
  EXPECT_EQ(text("reward"), "");
  EXPECT_FALSE(ended->view()->child("gotoVisit").visible());
}

TEST_F(MineRemoteTeamTest, ARobbedTeamsReportNamesTheRobberAndAMysteryItem) {
  enterMine(1000);
  Value record = expedition(7, app().serverTime() - 60);
  record.set("fishStatus", 2).set("robName", "桃花阿婆");
  auto report = make<RemoteWorkingEndPanel>(nullptr, app(), model_,
                                            Value::map({{"tips", "化石蛋"}, {"reward_list", Value::list()}}), record);
  showMinePopup(app(), report);
  play(R"(
    until "获得神秘道具：化石蛋"
    until "被掠夺"
    until "桃花阿婆"
    tap pkResultPanel/closeBtn
    absent pkResultPanel
  )");
  // The popup is already closed, but report still holds the panel, so its view can be read. With
  // an empty reward list the text says 无, none.
  EXPECT_EQ(report->view()->currentFrame(), 2);
  EXPECT_EQ(report->view()->text("rob").text(), "无");
  EXPECT_EQ(report->view()->text("txt2").text(), "无");
  // A reason it does not know leaves the report empty.
  record.set("fishStatus", 7);
  // Not shown as a popup, since the view can be read as soon as the panel is made. The record is
  // changed only after the first report has been checked, because both are built from it.
  auto unknown = make<RemoteWorkingEndPanel>(nullptr, app(), model_, Value::map(), record);
  EXPECT_EQ(unknown->view()->text("txt1").text(), "");
}

}  // namespace
}  // namespace tillora
