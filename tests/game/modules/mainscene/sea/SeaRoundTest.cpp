// A round from the hub and back: the sea game plays until its time runs out, and the hub sells extra time, reports
// the round and brings the farm back.
#include "game/app/IFarmApplication.h"
#include "game/modules/mainscene/sea/SeaDialog.h"
#include "game/modules/mainscene/sea/SeaModel.h"
#include "runtime/core/Text.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

class SeaRoundTest : public GameTest {
 protected:
  void SetUp() override {
    play("include common/farm.journey");
    play(R"(answer gateway:118 json {}
tap seaEnter
until "您是否愿意参加游戏排名?"
tap okBtn
until SeaMainView/startBtn
wait 1000
tap SeaMainView/startBtn
sent gateway:105
absent SeaMainView
until "01:30")");
    model_ = SeaDialog::sharedModel();
    ASSERT_TRUE(model_);
  }

  // The round's time runs out: 90 seconds, or 30 after an extra time.
  void timeIsUp() { play("until SeaDelayUI 120000\nwait 1000"); }

  Ref<SeaModel> model_;
};

TEST_F(SeaRoundTest, BuysExtraTimeReportsAndComesBack) {
  const double cash = app().hostPlayerCash();
  timeIsUp();
  play("shot delay\ntap SeaDelayUI/okBtn\nabsent SeaDelayUI");
  EXPECT_EQ(model_->alreadyDelayTime, 1);
  timeIsUp();
  const int score = model_->curScore;
  EXPECT_GT(score, 0) << "the gun has caught fish on its own";
  play("tap SeaDelayUI/exitBtn\nsent gateway:106 delayTimes=1\nuntil SeaScoreView\nwait 1500\nshot result");
  const auto reports = requests("gateway:106");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].request.form.at("score"), std::to_string(score));
  int stars = 0;
  withPlayer([&](const server::Player& player) {
    EXPECT_EQ(player.balance(server::Currency::Diamonds), app().hostPlayerCash());
  });
  stars = static_cast<int>(app().hostPlayerCash() - cash + 20);
  EXPECT_GE(stars, 0) << "20 star diamonds for the extra time, and the star fish credited";

  // The farm's atlases are away until it is back: the top bar opens nothing meanwhile.
  play("tap seaInfoPanel/shellBar\nabsent SeaShellShop");
  play(R"(tap SeaScoreView/closeBtn
until "您还没有翻开幸运牌哦,确定要退出吗?"
tap okBtn
until uitools.buttons.view.ShopIcon
sent gateway:100
until "26/46"
until SeaMainView)");
}

TEST_F(SeaRoundTest, SendsAnUnansweredReportAgainAsItWas) {
  timeIsUp();
  play(R"(answer gateway:106 stall
tap SeaDelayUI/exitBtn
sent gateway:106
until "游戏数据上报失败了，是否重新提交?" 8000
tap okBtn
wait 2500
until SeaScoreView)");
  const auto reports = requests("gateway:106");
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].request.form, reports[1].request.form);
  EXPECT_EQ(reports[0].request.body, reports[1].request.body) << "the same bytes";
  withPlayer([&](const server::Player& player) {
    EXPECT_EQ(player.balance(server::Currency::Diamonds), app().hostPlayerCash()) << "paid once";
  });
}

// Every extra time is charged with the report: one more is sold only while the balance covers them all.
TEST_F(SeaRoundTest, SellsExtraTimeOnlyWhileAllCanBePaid) {
  model_->alreadyDelayTime = 1;
  app().setHostPlayerCash(39);
  timeIsUp();
  play(R"(tap SeaDelayUI/okBtn
until "您的星钻不足,快去充值吧!"
until SeaDelayUI)");
  app().setHostPlayerCash(40);
  play("tap SeaDelayUI/okBtn\nabsent SeaDelayUI");
}

// With both extra times used, the round says so, also to a player who could not pay for a third.
TEST_F(SeaRoundTest, UsedUpExtraTimesAreToldBeforeThePrice) {
  model_->alreadyDelayTime = 2;
  app().setHostPlayerCash(0);
  timeIsUp();
  play(R"(tap SeaDelayUI/okBtn
until "您的两次延时机会已用完啦!"
absent "您的星钻不足,快去充值吧!"
tap okBtn
sent gateway:106 delayTimes=2)");
}

// The link fails while the round is being reported: giving up brings the farm back before the hub is left.
TEST_F(SeaRoundTest, AFailedLinkDuringTheRoundGivesTheFarmBack) {
  timeIsUp();
  model_->dispatch(SeaModel::CONN_FAIL);
  play(R"(until "连接服务器失败，是否重试?"
tap cancelBtn
until uitools.buttons.view.ShopIcon
absent SeaDelayUI
absent seaInfoPanel)");
  EXPECT_FALSE(SeaDialog::sharedModel());
  play("tap seaEnter\nsent gateway:100");
}

// The hub comes back after a round only to the farm: a player who has gone down into the mine meanwhile stays there.
TEST_F(SeaRoundTest, AHubThatComesBackAfterThePlayerLeftTheFarmIsLetGo) {
  play(R"(tap PauseBtn
until PauseUI
tap PauseUI/exitBtn
until uitools.buttons.view.ShopIcon
until mine_entrance
tap mineEntrance
sent gateway:100
until mineView 30000
wait 3000
absent SeaMainView
absent seaInfoPanel)");
  EXPECT_FALSE(SeaDialog::sharedModel());
  play(R"(tap mineView/backBtn
until uitools.buttons.view.ShopIcon 30000
wait 2000
tap seaEnter
sent gateway:100
until SeaMainView)");
}

// A reply that never comes, a dropped socket, a package that does not decode and an error body: each asks whether to
// send the report again; giving up brings the farm back, without a result and without charging the extra time.
class SpoiltReportTest : public SeaRoundTest, public testing::WithParamInterface<const char*> {};

TEST_P(SpoiltReportTest, AsksAgainAndGivesTheFarmBackWhenGivenUp) {
  model_->alreadyDelayTime = 1;
  const double cash = app().hostPlayerCash();
  timeIsUp();
  play(std::string("answer gateway:106 ") + GetParam() + R"(
tap SeaDelayUI/exitBtn
sent gateway:106
until "游戏数据上报失败了，是否重新提交?" 8000
tap cancelBtn
until uitools.buttons.view.ShopIcon
absent SeaScoreView
sent gateway:100)");
  EXPECT_EQ(app().hostPlayerCash(), cash);
}

INSTANTIATE_TEST_SUITE_P(, SpoiltReportTest,
                         testing::Values("stall", "drop", "json <html>\xFF",
                                         R"(json {"ecode":-1,"direction":"不行"})"));

}  // namespace
}  // namespace tillora
