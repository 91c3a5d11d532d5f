/*
 * Opens the beehive window in the running game and checks it against hive records made up for each
 * case. A typical case enters the farm, queues a record with answerIndex, opens the window by its
 * icon and then follows the texts, requests and balances. The order matters, because a queued
 * answer serves the next matching request and so has to stand before the tap that sends it. Rules
 * of time and price are checked on a HiveModel or a HiveVO directly, without the window.
 */
#include <fmt/core.h>

#include "game/model/StartupData.h"
#include "game/modules/mainscene/farmland/hive/HiveSubController.h"
#include "game/modules/mainscene/farmland/hive/viewParts/HiveEnter.h"
#include "runtime/core/Json.h"
#include "runtime/core/Numbers.h"
#include "tests/game/modules/mainscene/farmland/FarmlandTest.h"

namespace tillora {
namespace {

class HiveTest : public FarmlandTest {
 protected:
  int64_t now() { return toInt64(app().serverTime()); }

  // The next record is of a hive that has been in this phase for so long.
  void answerIndex(int level, int status, int seconds, const std::string& more = "") {
    // The stamp is set back from the server's time, so 1195 seconds mean a phase that began 1195
    // seconds ago. `more` lands right before the closing brace and must bring its own leading
    // comma. Doubled braces are fmt's way to write one.
    answer("cgi_farm_hive_index",
           fmt::format(R"({{"ecode":0,"level":{},"status":{},"stamp":{}{}}})", level, status, now() - seconds, more));
  }
  void open() { play("tap hiveEnterIcon\nwait 1000"); }
  void close() { play("tap hiveMainView/CloseBtn\nabsent hiveMainView"); }

  int bees() {
    const auto children = find("hiveMainView").as<Container>()->children();
    return static_cast<int>(std::ranges::count(children, "hiveBee", [](const auto& child) { return child->name(); }));
  }
};

TEST(HiveVOTest, OlderBeesEatMore) {
  // The figures fit a need of the level itself, plus 5 for a bee above level 10 and 10 for one
  // above 25: 12 + 10 + 5 = 27, and 3 + 5 + 0 + 10 + 5 = 23. The level "12" is text, so the parser
  // has to take both forms.
  const std::pair<const char*, int> kNeeds[] = {
      {R"({"level":5})", 5},
      {R"({"level":"12","beelevel":[{"lv":30},{"lv":15},{"lv":3}]})", 27},
      {R"({"level":3,"beelevel":[{"lv":25},{"lv":10},{"lv":26},{"lv":11}]})", 23},
  };
  for (const auto& [json, need] : kNeeds) {
    const HiveVO record = HiveVO::parse(*parseJson(json));
    EXPECT_EQ(record.getFeedsHfNeed(), need);
    EXPECT_EQ(record.getFeedsMoneyNeed(), need * 20000);
  }
}

TEST_F(HiveTest, APhaseIsOverOnlyAfterItsWait) {
  enter();
  const auto model = make<HiveModel>(app());
  const auto overAfter = [&](int status, int seconds, int level = 1) {
    model->hiveVO = {.level = uint32_t(level), .status = uint32_t(status), .stamp = uint32_t(now() - seconds)};
    return model->evaluatePhase();
  };
  // The wait here is 2400 seconds and its last second still belongs to it. A stamp 50 seconds
  // ahead counts as just begun, so the time left is the full 40 minutes and not 40:50. Status 0
  // and the unknown level 99 have no wait to judge, hence no answer at all.
  EXPECT_EQ(overAfter(1, 2400), false);
  EXPECT_EQ(overAfter(1, 2401), true);
  EXPECT_EQ(overAfter(1, -50), false);
  EXPECT_EQ(model->remainTimeStr(), "00:40:00");
  EXPECT_EQ(overAfter(0, 9999), std::nullopt);
  EXPECT_EQ(overAfter(1, 9999, 99), std::nullopt);

  EXPECT_EQ(overAfter(2, 301), false);
  // Membership shortens this wait: the same 301 seconds that were too few are now enough. The end
  // time has to lie ahead for the level to count.
  app().hostPlayer()->gamevipLv = 3;
  app().hostPlayer()->gamevip_endts = toInt(now() + 1000);
  EXPECT_EQ(overAfter(2, 301), true);
}

TEST_F(HiveTest, ARentalRunsOnFromItsEndOrFromNow) {
  constexpr int kMonth = 31 * 24 * 3600;
  enter();
  const auto model = make<HiveModel>(app());
  for (const int64_t end : {int64_t{0}, now() - 5000, now() + 5000}) {
    model->hiveVO.helperVaildTime = end;
    model->requestBuy({}, HiveModel::kHelperMonths, 1, 60);
    play("wait 100");
    // The one second of tolerance is for the clock, which is read again here after the purchase.
    // The first two ends are past, so those rentals start now; the third is added to the 5000
    // seconds still left.
    EXPECT_NEAR(model->hiveVO.helperVaildTime, std::max(end, now()) + kMonth, 1);
  }
  // Three purchases at 60 take 180.
  EXPECT_EQ(app().hostPlayerCash(), 20);
}

// The veteran is a member by the service's own record, and pays there what the game shows.
TEST_F(HiveTest, TheVeteranIsAMemberAndAGameVipAndRentsAsOne) {
  enter("veteran");
  ASSERT_EQ(app().hostPlayer()->m_vip_s, 1);
  EXPECT_TRUE(app().isHostGameYearVIP());
  const double cash = app().hostPlayerCash();
  open();
  play(
      "tap hiveMainView/hiveGirl\ntap HiveHelperSetting/buyBtn\nuntil \"x127\"\ntap rent2\ntap \"消耗\"\nuntil "
      "\"VIP成功购买3个月蜂巢助手!\"");
  EXPECT_EQ(app().hostPlayerCash(), cash - 127);
  withPlayer(
      [&](const server::Player& player) {
        // Compares with the service's own balance, so a discount known to only one side would fail
        // here.
        EXPECT_EQ(player.balance(server::Currency::Diamonds), app().hostPlayerCash());
      },
      "veteran");
}

TEST_F(HiveTest, AVipRentsForAFifthLess) {
  enter();
  app().hostPlayer()->m_vip_s = 1;
  // Exactly the reduced price, which must leave 0; a single diamond more on the price could not be
  // paid.
  app().setHostPlayerCash(127);
  open();
  play("tap hiveMainView/hiveGirl\nuntil \"x127\"\ntap rent2\ntap \"消耗\"\nuntil \"VIP成功购买3个月蜂巢助手!\"");
  EXPECT_EQ(app().hostPlayerCash(), 0);
}

TEST_F(HiveTest, ADoubleTapBuysOnce) {
  enter();
  open();
  play("tap \"购买\"\ntap buyPollen1\nwait 1000\nanswer cgi_ios_hive_pay stall");
  // The spot is taken while the button is there. Each drag starts and ends on it, which makes a
  // tap by coordinates, and the stalled answer keeps the first purchase open while the second tap
  // lands.
  const Point button = find("\"消耗\"")->getBounds(nullptr).center();
  play(fmt::format("drag {0},{1} {0},{1} 20\ndrag {0},{1} {0},{1} 20\nwait 1000", button.x, button.y));
  EXPECT_EQ(requests("cgi_ios_hive_pay").size(), 1u);
}

TEST_F(HiveTest, LoggingOutTakesEveryWindowAway) {
  enter("veteran");
  open();
  play("tap hiveMainView/hiveGirl\nuntil actBtn");
  app().loginOut();
  // The long wait lets timers that outlived the windows fire while the login screen is up.
  play("absent hiveMainView\nabsent actBtn\nuntil enterLumoBtn\nwait 10000");
}

TEST_F(HiveTest, SwitchingTheHelperOffFreesTheButton) {
  enter("veteran");
  answerIndex(21, 2, 99999, fmt::format(R"(,"helperVaildTime":{},"helperWorktime":1)", now() + 5000));
  open();
  EXPECT_EQ(bees(), 8);
  EXPECT_FALSE(find("goWork")->touchable());
  // The dropped request must leave the helper switched on and her button alive. The second tap
  // therefore asks for status=0 again, and once that is granted goWork takes taps.
  play("tap hiveMainView/hiveGirl\nanswer cgi_farm_hive_helper drop\ntap actBtn\nuntil \"操作失败，请重试!\"");
  play("tap actBtn\nsent cgi_farm_hive_helper status=0 type=1\ntap HiveHelperSetting/closeBtn");
  play("tap goWork\nsent cgi_farm_hive_work");
}

TEST_F(HiveTest, AnUpgradeAddsABeeAndAllFlyOffToWork) {
  enter();
  open();
  EXPECT_EQ(bees(), 3);
  play("tap \"升级\"\ntap okBtn\ntap \"确定升级\"\nuntil \"4级蜂巢\"");
  EXPECT_EQ(bees(), 4);

  const double gold = app().hostPlayerMoney();
  play("tap feedBee\ntap feedByMoney\nuntil goWork");
  // Four feeds at 20000 each, as the hive is at level 4 by now.
  EXPECT_EQ(app().hostPlayerMoney(), gold - 80000);
  play("until hiveBee 0\ntap goWork\nwait 5000\nabsent hiveBee");
}

TEST_F(HiveTest, AShopLeavesOutAnOfferThatIsNotConfigured) {
  enter();
  const auto model = make<HiveModel>(app());
  // The changed model has to be in place before the window opens and draws its offers.
  model->pollenCfg.erase(2);
  HiveSubController::setModel(model);
  open();
  play("tap \"购买\"\nuntil buyPollen3\nabsent buyPollen2\ntap buyPollen1\nuntil \"10个花粉\"");
}

TEST_F(HiveTest, TheHelperOnTheFarmRaisesHerStaffOnlyWhileSheWorks) {
  enter();
  app().startupData()->hiveHelperVaild = 1;
  app().dispatch(Consts::EVENT_UPDATE_HIVE_SCENE);
  play("wait 7000\nuntil hive.girl.Staffs 0");

  app().startupData()->hive_worktime = 1;
  app().dispatch(Consts::EVENT_UPDATE_HIVE_SCENE);
  // Two rounds show that the raising repeats: the staff is there, goes and comes back each time.
  for (int round = 0; round < 2; ++round) {
    play("wait 5500\nuntil hive.girl.Staffs 0\nabsent hive.girl.Staffs\nuntil hive.girl.Staffs 3100");
  }
}

TEST_F(HiveTest, TheCountdownLeadsToTheNextButton) {
  enter();
  // The phase is only seconds from its end, so the change from countdown to button falls within
  // the test.
  answerIndex(1, 2, 1195);
  open();
  play("until feedBee 100\nuntil hiveProgress 100\nuntil goWork 8000\nabsent hiveProgress");
}

TEST_F(HiveTest, BadRecordsAndRefusalsLeaveTheWindowUsable) {
  enter();
  play("answer cgi_farm_hive_index status 500");
  open();
  play("until \"蜂巢数据请求失败,请关闭窗口重试 !\"\nabsent hiveBottle");
  close();

  // Level 99 has no configuration: no bees are drawn, and the upgrade treats it as the top.
  answerIndex(99, 2, 0);
  open();
  EXPECT_EQ(bees(), 0);
  play("tap \"升级\"\nuntil \"您的蜂巢已经是顶级!\"");
  close();

  open();
  answer("cgi_farm_hive_work", R"({"ecode":-1})");
  play("tap goWork\nuntil \"放蜂失败，请重试!\"\ntap goWork\nuntil hiveProgress");
  play("tap \"升级\"\ntap okBtn\ntap \"确定升级\"\nuntil \"等它们休息时再升级吧\"");
  EXPECT_EQ(app().hostCoupon(), 300);
  // The bees are still out, yet the message is now about coupons, so the shortage is told before
  // the bees' work.
  app().setHostCoupon(149);
  play("tap \"确定升级\"\nuntil \"您的点券不足!\"");
}

TEST_F(HiveTest, ClosingTheWindowEndsTheBeesFlight) {
  enter();
  answerIndex(3, 1, 9999);
  open();
  answer("cgi_farm_hive_harvest", fmt::format(R"({{"ecode":0,"stamp":{}}})", now()));
  play("tap harvest\nuntil hive.water");
  // Counted before closing: a flight that ran on without its window would show as one more
  // request.
  const size_t asked = requests("cgi_farm_hive_index").size();
  close();
  play("wait 5000");
  EXPECT_EQ(requests("cgi_farm_hive_index").size(), asked);
}

TEST_F(HiveTest, ATypedAmountIsCutToTheHoneyHeld) {
  enter();
  open();
  play("tap hiveBottle\ntap numInput\ntype \"5x00\"\ntap sellBtn\nsent cgi_farm_hive_sale num=20\nwait 100");
  // The typed amount is cut to the 20 held, and 20 units at 2 coupons raise 300 to 340.
  EXPECT_EQ(app().hostCoupon(), 340);
}

TEST_F(HiveTest, TheHostsRecordNeverTakesAFriendsPhase) {
  enter();
  answer("cgi_farm_hive_index", R"({"ecode":0,"level":3})");
  open();
  close();
  withPlayer([&](const server::Player& host) {
    // Changes the record at the service only, after the window has closed, so the flight seen on
    // coming home must come from a fresh look at the host's hive.
    host.setRecord("hive", host.record("hive").set("status", 1).set("stamp", now()));
  });
  visit(kNeighbour);
  play("until \"蜂巢等级:8\"\nabsent HiveBeeFly");
  app().dispatch(Consts::EVENT_GOTO_FRIENDHOME, app().hostPlayer());
  play("until HiveBeeFly\nabsent BubbleTips\nabsent \"蜂巢等级\"");
}

TEST_F(HiveTest, TheEntranceGrowsEveryFiveLevels) {
  enter();
  // The pictures follow (level - 1) / 5 + 1 in whole numbers: 5 gives 1, 6 gives 2 and 21 gives 5.
  // Level 0 still gets the first, as -1 / 5 is 0.
  const std::pair<int, int> kPictures[] = {{0, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 3}, {16, 4}, {20, 4}, {21, 5}};
  for (const auto& [level, picture] : kPictures) {
    find("hiveEnterIcon").as<HiveEnter>()->setStyle(level);
    EXPECT_TRUE(find("HiveLevel_" + toText(picture))) << level;
  }
}

class TabletHiveTest : public GameTest {
 protected:
  TabletHiveTest() : GameTest({.width = 1024, .height = 768}) {}
};

TEST_F(TabletHiveTest, TheRightHandControlsStayOnTheScreen) {
  play("include common/farm.journey\ntap hiveEnterIcon\nwait 1000");
  // Bounds against nullptr are in screen coordinates, so the right edge can be held against the
  // width of 1024.
  EXPECT_LE(find("hiveBottle")->getBounds(nullptr).right(), 1024);
  play("tap hiveMainView/CloseBtn\nabsent hiveMainView");
}

}  // namespace
}  // namespace tillora
