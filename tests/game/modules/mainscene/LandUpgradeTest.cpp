/*
 * Checks the land upgrade at two levels. Two tests hand answers directly to a LandUpgradeData and
 * read back the condition it keeps for a kind of land. The others run the game by journey scripts:
 * upgradeLand queries the terms, the window opens once they are in, and confirming sends a request
 * on the same path as the queries. A scripted answer must therefore be set just before the request
 * it is meant for.
 */
#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/LandTypeEnum.h"
#include "game/control/VRToolProxy.h"
#include "game/model/LoginData.h"
#include "game/model/PlayerData.h"
#include "game/modules/mainscene/ModuleMainScene.h"
#include "game/modules/mainscene/farmland/FarmLand.h"
#include "game/modules/mainscene/upgrade/LandUpgradeCondition.h"
#include "runtime/core/Json.h"
#include "runtime/display/Stage.h"
#include "server/Farm.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

using server::Currency;
using server::Land;
using Kind = LandTypeEnum;

using UpgradeTermsTest = RuntimeTest;

// Either currency is enough: at 99 gold, red land passes with 10 diamonds and fails with 9. A code
// can mean different things by kind: -101 leaves purple land to the check of funds but is an unmet
// condition for blue land. The unlisted -303999 leaves the land upgradable even without funds.
TEST_F(UpgradeTermsTest, TheCodeAndTheHostsFundsGiveStatusAndText) {
  const struct {
    int kind, ecode;
    double funds;  // Of gold and of coupons; the price is 100.
    double cash;   // The price is 10.
    const char *status, *text;
  } cases[] = {
      {Kind::RED, 0, 100, 0, "canBeUpgraded", "hello"},
      {Kind::RED, 0, 99, 10, "canBeUpgraded", "hello"},
      {Kind::RED, 0, 99, 9, "moneyLimit", "金币或星钻不足"},
      {Kind::BLACK, -30343, 0, 10, "canBeUpgraded", "hello"},
      {Kind::PURPLE, -101, 100, -1, "canBeUpgraded", "hello"},
      {Kind::PURPLE, -101, 99, -1, "moneyLimit", "点券或星钻不足"},  // Without an add-on file its diamond price is 0.
      {Kind::BLUE, -101, 100, 10, "moneyLimit", "条件不足"},
      {Kind::BLUE, -10, 100, 10, "preTypeNotFound", "需要可升级的紫晶土地"},
      {Kind::GOLDEN, -30347, 100, 10, "preTypeNotFound", "需要可升级的黑土地"},
      {Kind::NEWBLACK, -11, 100, 10, "land_15_Complete", "目前最多只能升级6块蓝晶土地"},
      {Kind::RED, -11, 100, 10, "moneyLimit", "升级条件不足"},
      {Kind::RED, -30121, 100, 10, "notEnough18", "需要开垦够18块土地"},
      {Kind::BLACK, -30126, 100, 10, "allLandsComplete", "所有土地已升级完"},
      {Kind::BLACK, -30344, 100, 10, "lvLimit", "等级不足"},
      {Kind::RED, -303999, 0, 0, "canBeUpgraded", "hello"},
  };
  for (const auto& [kind, ecode, funds, cash, status, text] : cases) {
    // The gold price is text and the coupon price a number, so both forms have to be read. The 6
    // is the count quoted in new black land's text for -11.
    const Value answer = Value::map(
        {{"ecode", ecode}, {"money", "100"}, {"coupon", 100}, {"qd", 10}, {"place", 6}, {"direction", "hello"}});
    auto data = make<LandUpgradeData>();
    data->setLandCondition(funds, funds, cash, kind, answer, {});
    EXPECT_EQ(data->condition(kind)->typeStatus, status) << kind << " " << ecode;
    EXPECT_EQ(data->condition(kind)->text, text) << kind << " " << ecode;
  }
}

// The -201 arrives in red land's answer, yet new black land loses its condition. That one is set
// first, so that there is something to withdraw.
TEST_F(UpgradeTermsTest, AnyKindsAnswerCanWithdrawNewBlackLand) {
  auto data = make<LandUpgradeData>();
  data->setLandCondition(0, 0, 0, Kind::NEWBLACK, Value::map(), {});
  data->setLandCondition(0, 0, 0, Kind::RED, Value::map({{"ecode", -201}}), {});
  EXPECT_FALSE(data->condition(Kind::NEWBLACK));
  EXPECT_TRUE(data->condition(Kind::RED));
}

class LandUpgradeTest : public GameTest {
 protected:
  void open() {
    app().upgradeLand();
    play("until upgradeWindow\nwait 500");
  }

  int kindOfPlot(size_t place) {
    return app().moduleAs<ModuleMainScene>(Consts::MODULE_MAIN_SCENE)->getAllLands()->at(place)->bitmap;
  }

  // The account must be the one signed in, since the client's figures are those of its host.
  void expectBalancesAgree(const std::string& account = "farmer") {
    withPlayer(
        [&](const server::Player& player) {
          EXPECT_EQ(app().hostPlayerMoney(), player.balance(Currency::Gold));
          EXPECT_EQ(app().hostCoupon(), player.balance(Currency::Coupons));
          EXPECT_EQ(app().hostPlayerCash(), player.balance(Currency::Diamonds));
        },
        account);
  }
};

TEST_F(LandUpgradeTest, APlotClimbsTheWholeLadderAndBothSidesKeepTheSameAccounts) {
  withPlayer(
      [](const server::Player& player) {
        server::Farm farm(player);
        // Done before the sign-in, so that the client loads a farm on which the first rung is
        // still open.
        for (auto& plot : farm.plots()) plot.land = Land::Normal;
        farm.save();
      },
      "veteran");
  play("account veteran\ninclude common/farm.journey");

  // The order matters, as one kind of land is the ground for the next. An empty script means that
  // nothing is tapped before the upgrade button.
  const std::pair<int, const char*> steps[] = {
      {Kind::RED, "tap info1/p1"},    {Kind::BLACK, ""}, {Kind::GOLDEN, "tap info3/p1"},
      {Kind::PURPLE, "tap info8/p1"}, {Kind::BLUE, ""},  {Kind::NEWBLACK, "tap rightBtn"},
  };
  for (const auto& [kind, first] : steps) {
    SCOPED_TRACE(kind);
    open();
    play(first);
    play("shot choose" + toText(kind) + "\ntap lvUpBtn" + toText(kind) + "\nshot confirm" + toText(kind));
    play("tap confirmBtn\nuntil UpgredeSucceedView\nwait 500\ntap 640,360\nabsent UpgredeSucceedView");
    EXPECT_EQ(kindOfPlot(0), kind);
    expectBalancesAgree("veteran");
  }
  EXPECT_EQ(requests("cgi_farm_ios_mature").size(), 2u);
}

// The second upgradeLand comes while the first is still waiting, so the pair sends six queries and
// not twelve. Six more in the next round show that a failure leaves the way open for another try.
TEST_F(LandUpgradeTest, OneFailedOrRefusedQueryOpensNoWindowAndBlocksNothing) {
  play("include common/farm.journey");
  for (const char* outcome :
       {"status 500", R"(json {"ecode":-10000})", R"(json {"ecode":-20004})", R"(json {"ecode":-10004})"}) {
    SCOPED_TRACE(outcome);
    const size_t before = requests("cgi_farm_upgrade").size();
    play(std::string("answer cgi_farm_upgrade_zi ") + outcome);
    app().upgradeLand();
    app().upgradeLand();
    play("until \"获取升级信息失败，请稍候再试试\"\nabsent upgradeWindow");
    EXPECT_EQ(requests("cgi_farm_upgrade").size(), before + 6);
    play("wait 4000");
  }
}

TEST_F(LandUpgradeTest, ARefusedUpgradeChangesNothing) {
  play("include common/farm.journey");
  const std::pair<const char*, const char*> refusals[] = {
      {R"(json {"code":-30341,"direction":"no"})", "不是空地，无法升级为黑土地"},
      {R"(json {"code":0,"ecode":0,"direction":"今天不行"})", "今天不行"},
      {"drop", "无法连接服务器"},
  };
  for (const auto& [outcome, toast] : refusals) {
    // This answer serves the query and offers the upgrade. The next one is set when the window has
    // already used this one, so it meets the purchase.
    play(R"(answer cgi_farm_upgrade_black json {"ecode":0,"money":5,"place":0})");
    open();
    play("tap lvUpBtn2\nanswer cgi_farm_upgrade_black " + std::string(outcome));
    play("tap confirmBtn\nuntil \"" + std::string(toast) + "\"\nabsent upgradeWindow");
  }
  EXPECT_EQ(kindOfPlot(0), Kind::NORMAL);
  expectBalancesAgree();
}

TEST_F(LandUpgradeTest, TheDoubledPriceIsExplainedOnlyToThoseWhoPayGold) {
  play("include common/farm.journey");
  // The end of the doubled price is a moment in server time. With 9 h 5 min 30 s left the text
  // says 09:05, and the spare 30 seconds keep the minute from turning while the script runs.
  const auto openDoubledFor = [&](double seconds) {
    const Value terms = Value::map({{"money", 10}, {"qd", 3}, {"cd", app().serverTime() + seconds}});
    play("answer cgi_farm_upgrade_black json " + toJson(terms));
  };
  openDoubledFor(9 * 3600 + 5 * 60 + 30);
  open();
  play("tap lvUpBtn2\nuntil \"09:05后恢复原价\"\nshot doubled");

  // Paging away and back undoes the choice of the other way to pay, so the countdown shows again.
  // Without the paging, in the last round, the choice stands and the countdown is absent.
  openDoubledFor(40);
  play("tap cancelBtn\ntap info2/p1\ntap rightBtn\ntap leftBtn\ntap lvUpBtn2\nuntil \"一分钟内后恢复原价\"");

  openDoubledFor(40);
  play("tap cancelBtn\ntap info2/p1\ntap lvUpBtn2\nuntil confirmBtn\nabsent cdTxt");
}

TEST_F(LandUpgradeTest, WhatThePlayerLacksIsToldBeforeAnythingIsSent) {
  play(R"(include common/farm.journey
          answer cgi_farm_upgrade_lan json {"coupon":1,"red":900,"huang":0}
          answer cgi_farm_upgrade_newblack json {"place":12,"level":12,"red":900})");
  open();
  play(R"(until "/？"
          tap lvUpBtn16
          until "您的营养液不足。"
          tap rightBtn
          absent vt1575Txt
          tap lvUpBtn32
          until "您的晶石不足。"
          tap leftBtn
          tap lvUpBtn3
          tap lvUpBtn1)");
  // The confirm panel is already open, so the terms were met when it was reached; confirming has
  // to look at the balance afresh.
  app().setHostPlayerMoney(0);
  play("tap confirmBtn\nuntil \"您的金币不足。\"\nabsent upgradeWindow\nunsent cgi_farm_upgrade");
}

TEST_F(LandUpgradeTest, AnUpgradeIsBoughtOnceAndItsLateAnswerLeavesAFriendsPlotAlone) {
  play("include common/farm.journey");
  open();
  play("tap lvUpBtn1\nuntil confirmBtn\nwait 300");
  // Taken beforehand, because the second tap must land on the same spot whatever the first one
  // does to the button.
  const Point button = find("confirmBtn")->getBounds(nullptr).center();
  const size_t queries = requests("cgi_farm_upgrade").size();
  stage().tap(button);
  stage().tap(button);
  app().setCurrentPlayer(app().nextPlayer());
  play("until UpgredeSucceedView");
  EXPECT_EQ(requests("cgi_farm_upgrade").size(), queries + 1);
  EXPECT_EQ(kindOfPlot(0), Kind::NORMAL);
  expectBalancesAgree();
}

TEST_F(LandUpgradeTest, TheNextAccountDoesNotPayForAnUpgrade) {
  play("include common/farm.journey");
  open();
  play("tap lvUpBtn1\nuntil confirmBtn\nwait 300");
  const double gold = app().hostPlayerMoney();
  stage().tap(find("confirmBtn")->getBounds(nullptr).center());
  // The login changes while the purchase is under way. The script then makes sure that the request
  // did go out, so the unchanged gold is due to the answer being ignored.
  app().setLoginInfo(make<LoginData>());
  play("sent cgi_farm_upgrade confirm=1\nabsent UpgredeSucceedView");
  EXPECT_EQ(app().hostPlayerMoney(), gold);
}

}  // namespace
}  // namespace tillora
