// The co-op team's windows over the farmer's mine, with answers of the test's own where a case needs them.
#include "game/app/IFarmApplication.h"
#include "game/model/PlayerData.h"
#include "game/modules/mainscene/mine/MineAPI.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/cooperative/CooperativeKit.h"
#include "game/modules/mainscene/mine/cooperative/CooperativeMainPanels.h"
#include "game/modules/mainscene/mine/cooperative/CooperativePanel.h"
#include "game/modules/mainscene/mine/cooperative/CooperativeTeamPanels.h"
#include "game/modules/mainscene/mine/cooperative/WndNeedApprovePanel.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/utils/Utils.h"
#include "runtime/core/Json.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "tests/game/modules/mainscene/mine/MineTest.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

TEST(MineCoopKit, NamesTimesBonusesAndDepthsReadAsTheirWindowsShowThem) {
  // Seven characters stay and eight are cut to six and dots. A name with masked characters stays
  // whole, though the one here has ten.
  EXPECT_EQ(coop::shortName("一二三四五六七"), "一二三四五六七");
  EXPECT_EQ(coop::shortName("一二三四五六七八"), "一二三四五六...");
  EXPECT_EQ(coop::shortName("一二****五六七八"), "一二****五六七八");
  EXPECT_EQ(coop::clockText(86400 - 10), "23:59:50");
  // Hours run on past 24 instead of turning into days: 360000 / 3600 = 100. In the same way 3725
  // is 3600 + 2 × 60 + 5.
  EXPECT_EQ(coop::clockText(360000), "100:00:00");
  EXPECT_EQ(coop::clockText(3725), "01:02:05");
  // From 10000 on only whole thousands are shown and the rest is dropped, while 9999 stays as it
  // is.
  EXPECT_EQ(CooperativePanel::bonusText(12345), "12k");
  EXPECT_EQ(CooperativePanel::bonusText(10000), "10k");
  EXPECT_EQ(CooperativePanel::bonusText(9999), "9999");
  EXPECT_EQ(CooperativeTeamPanel::depthAt(30 * 60, 10), 60);
  EXPECT_EQ(coop::numberAfter("btntzCooperationTab2", "btntzCooperationTab"), 2);
  EXPECT_EQ(coop::numberAfter("needApproveCell7", "needApproveCell"), 7);
  const Value ranking =
      *parseJson(R"([{"serialId":30,"teamLv":5},{"serialId":12,"teamLv":7},{"serialId":9,"teamLv":"7"}])");
  // Sorts in place: higher levels first, and the lower serial first among equals. The level "7"
  // given as text must equal the number 7, so 9 comes before 12, and 30 with its level 5 is last.
  coop::sortRanking(ranking);
  EXPECT_EQ(ranking[0]["serialId"].toInt(), 9);
  EXPECT_EQ(ranking[1]["serialId"].toInt(), 12);
  EXPECT_EQ(ranking[2]["serialId"].toInt(), 30);
}

class MineCoopTest : public MineTest {
 protected:
  // This hides the base's version, so the call has to name MineTest; without that it would not
  // compile.
  void enterMine() { MineTest::enterMine(1000); }

  // Puts a panel over the mine as the game does and gives it time to settle before the test looks
  // or taps. The panel is handed back so that a test can hold on to it and call it directly.
  template <class Panel>
  Ref<Panel> show(Ref<Panel> panel) {
    showMinePopup(app(), panel);
    play("wait 800");
    return panel;
  }

  std::string text(const std::string& path) {
    const Ref<TextField> field = find(path).template as<TextField>();
    // A missing field is a failure in itself. Without this, a check for an empty text would pass
    // on a path that leads nowhere.
    EXPECT_TRUE(field) << path;
    return field ? field->text() : "";
  }
  bool takesTaps(const std::string& path) {
    const Ref<DisplayObject> shown = find(path);
    // Likewise, a missing button fails here, so expecting it to be greyed cannot pass just because
    // it is absent.
    EXPECT_TRUE(shown) << path;
    return shown && shown->mouseEnabled();
  }
  // Builds the window straight from an index answer, with no request sent, so each case decides
  // what the service is taken to have said.
  Ref<CooperativeMainOfNotInPanel> browser(const std::string& index) {
    return show(make<CooperativeMainOfNotInPanel>(Weak<MineView>(scene_), app(), model_, *parseJson(index)));
  }
  static std::string teams(int count) {
    std::string list;
    for (int i = 1; i <= count; ++i) {
      // Serials start at 101. The president's number is "2000" with the index written behind it,
      // so it keeps five digits only up to nine teams.
      list += (i > 1 ? "," : "") + std::string(R"({"serialId":)") + std::to_string(100 + i) + R"(,"teamName":"队)" +
              std::to_string(i) + R"(","leaderName":"社长","leaderUin":2000)" + std::to_string(i) +
              R"(,"teamLv":1,"memberCount":1})";
    }
    return "[" + list + "]";
  }
};

// Goes from empty lists to a list of two pages and on to the search tab. The final search for "0"
// must send nothing, and it leaves the search tab in view for the redraw at the end.
TEST_F(MineCoopTest, TheBrowserPagesItsListsAndNeverOffersAPageThatIsNotThere) {
  enterMine();
  // An empty list reads "1/1", not "1/0", and Next stays greyed.
  browser(R"({"ecode":0,"isJoin":0,"recommendData":[]})");
  EXPECT_EQ(text("cooperativeNotInMainView/pageT"), "1/1");
  EXPECT_FALSE(takesTaps("cooperativeNotInMainView/btntzNext"));
  EXPECT_FALSE(takesTaps("cooperativeNotInMainView/btntzLess"));
  EXPECT_FALSE(find("cooperativeNotInMainView/btntzApply1"));
  play("tap cooperativeNotInMainView/closeBtn\nabsent cooperativeNotInMainView/closeBtn");

  // A count in the answer stands for an empty list, whatever the list holds.
  browser(R"({"ecode":0,"isJoin":0,"recommendNum":3,"recommendData":)" + teams(3) + "}");
  EXPECT_EQ(text("cooperativeNotInMainView/pageT"), "1/1");
  EXPECT_FALSE(find("cooperativeNotInMainView/rankT1"));
  play("tap cooperativeNotInMainView/closeBtn\nabsent cooperativeNotInMainView/closeBtn");

  // Six rows make a page, so seven teams need two, and serial 107 stands alone on the second.
  const auto panel = browser(R"({"ecode":0,"isJoin":0,"recommendData":)" + teams(7) + "}");
  EXPECT_EQ(text("cooperativeNotInMainView/pageT"), "1/2");
  EXPECT_TRUE(find("cooperativeNotInMainView/btntzApply6"));
  play("tap cooperativeNotInMainView/btntzNext\nuntil \"2/2\"");
  EXPECT_EQ(text("cooperativeNotInMainView/rankT1"), "107");
  EXPECT_FALSE(find("cooperativeNotInMainView/rankT2"));
  EXPECT_FALSE(takesTaps("cooperativeNotInMainView/btntzNext"));
  // The search tab reads "1/1" for its one team, and applying there names that team's president.
  play(R"(
    tap searchT
    type "1003"
    tap btnSearchCooperation
    sent cgi_mine_cooperation act=search id=1003
    until "深山探宝"
    until "1/1"
    answer cgi_mine_cooperation json {"ecode":0}
    tap btntzApply1
    sent cgi_mine_cooperation act=Join joinUin=20008
    until "申请发送成功！"
    tap btnSearchCooperation
    tap searchT
    key backspace
    key backspace
    key backspace
    key backspace
    type "0"
    tap btnSearchCooperation
    unsent cgi_mine_cooperation
  )");
  // A redraw shows the kept recommended page again, also while the search tab is in view.
  ASSERT_EQ(panel->tab(), 3);
  // The search has shown another team in the same rows meanwhile. The redraw must bring back both
  // the recommended list and its page 2, not start again at page 1.
  panel->refresh();
  EXPECT_EQ(text("cooperativeNotInMainView/pageT"), "2/2");
  EXPECT_EQ(text("cooperativeNotInMainView/rankT1"), "107");
  EXPECT_FALSE(find("cooperativeNotInMainView/rankT2"));
}

// The service keeps a team's name and notice escaped; the browser's row and card show them as typed.
TEST_F(MineCoopTest, TheBrowserShowsATeamsNameAndNoticeAsTyped) {
  enterMine();
  // The name would read the same if it were unescaped twice. Only the notice, whose ampersand is
  // escaped two times over, tells one pass from two.
  browser(R"({"ecode":0,"isJoin":0,"recommendData":[{"serialId":1009,"teamName":"矿&lt;家","leaderName":"社长",
    "leaderUin":20001,"teamLv":1,"memberCount":1,"announcement":"天天挖矿&lt;b&gt;&amp;amp;"}]})");
  EXPECT_EQ(text("cooperativeNotInMainView/nameT1"), "矿<家");
  play("tap cooperativeNotInMainView/btntzset1\nuntil cooperativeDetailPanel/idT/=1009");
  EXPECT_EQ(text("cooperativeDetailPanel/nameT"), "矿<家");
  EXPECT_EQ(text("cooperativeDetailPanel/announcementT"), "天天挖矿<b>&amp;") << "one escaping is undone, once";
}

TEST_F(MineCoopTest, FoundingIsPricedByTheMineLevelAndTheTeamsFoundedBefore) {
  enterMine();
  // Sets the mine level before the browser opens, then fills in the founding form but leaves the
  // pressing of the button to the case. `count` is pasted behind the list, so it is either empty
  // or starts with a comma.
  const auto found = [&](int level, const std::string& count, const std::string& name) {
    model_->_homeData.set("lv", level);
    browser(R"({"ecode":0,"isJoin":0,"recommendData":[])" + count + "}");
    play("tap btnOpenCreatePanle\ntap cooperativeCreatPanel/nameT\ntype \"" + name +
         "\"\ntap cooperativeCreatPanel/descT\ntype \"一起挖矿\"");
  };
  app().hostPlayer()->lumocash = 1000;
  const double cash = 1000;
  // Level 66, a second team: no question, and 300 star diamonds.
  found(66, R"(,"createCooperationCount":1)", "新社团");
  play(R"(
    answer cgi_mine_cooperation json {"ecode":0}
    tap btnCreateCooperation
    sent cgi_mine_cooperation act=create name=新社团
    until "合作社创建成功！"
    until cooperativeMainView/goHallBtn
    absent cooperativeNotInMainView/closeBtn
    tap cooperativeMainView/closeBtn
  )");
  // The client takes the price itself: the answer holds nothing but its code.
  EXPECT_EQ(app().hostPlayer()->lumocash, cash - 300);
  // Level 66, the first team: free.
  found(66, R"(,"createCooperationCount":0)", "新社团");
  play(R"(
    answer cgi_mine_cooperation json {"ecode":0}
    tap btnCreateCooperation
    until "合作社创建成功！"
    tap cooperativeMainView/closeBtn
  )");
  // Still 700, so the first team cost nothing at this level.
  EXPECT_EQ(app().hostPlayer()->lumocash, cash - 300);
  // Six characters with "<" are nine once escaped.
  found(66, "", "一二<四五六");
  play("tap btnCreateCooperation\nuntil \"合作社名字不能大于6个字。\"\nunsent cgi_mine_cooperation");
  // The refused name leaves both windows open, and they have to go before the next case opens its
  // own.
  play("tap closeCreatPanel\ntap cooperativeNotInMainView/closeBtn");
  // Level 65 with 299 star diamonds: asked, then refused without sending.
  app().hostPlayer()->lumocash = 299;
  // Level 65 is not yet above the limit of 65, so the price of 300 applies, and 299 is one short
  // of it.
  found(65, "", "新社团");
  play(R"(
    tap btnCreateCooperation
    until "由于您矿山等级未大于65级，是否花费300星钻创建合作社？"
    tap btnOK
    until "星钻不够"
    unsent cgi_mine_cooperation
  )");
}

// The host, 10001, is president of a top-level team without a name. Two of the seven members hold
// position 2, which fills that rank, and seven are enough for a second page in the hall. The
// contribution of 50 is what the shop and sale cases reckon with.
constexpr char kOverview[] =
    R"({"ecode":0,"coin":100,"baseInfo":{"teamName":"","leaderUin":10001,"leaderName":"麦田守望","serialId":9,"teamLv":5,"memberCount":7,"maxTeamMember":35,"contribution":50,"refreshCoastContribute":20,"dessolveTime":0,"dessolveTotalTime":86400},"member_list":[{"uin":10001,"position":1},{"uin":20001,"position":2},{"uin":20002,"position":3},{"uin":40001,"position":3},{"uin":20003,"position":3},{"uin":20004,"position":3},{"uin":20005,"position":2}]})";

TEST_F(MineCoopTest, HandingOverThePresidencyNamesTheNewPresident) {
  enterMine();
  // The hall asks for its team when it opens, so the answer must be queued before the panel is
  // made.
  play(std::string("answer act=selfTeam json ") + kOverview);
  auto hall = show(make<CooperativePanel>(app(), model_));
  play("until \"1/2\"");
  // A team without a name shows its president's number; at the top level it cannot rise.
  EXPECT_EQ(text("CooperativePanel/Name"), "10001");
  EXPECT_EQ(text("CooperativePanel/lvT1"), "0") << "no mine level counts as 0";
  play("tap CooperativeUpgradeBtn\nuntil \"该社团已达到最高等级！\"");
  // The second member already holds position 2 and is offered dismissal. The third does not, and
  // sees the rank as full with 2 of 2.
  play("tap btnOperatingT2\nuntil \"解雇副社长\"");
  play("tap btnOperatingT3\nuntil \"提升为副社长(2/2)\"\nuntil btnSetMaster");
  // 40001 has no nickname: the record names the new president by number.
  play(R"(
    tap bgBtn
    tap btnOperatingT4
    until btnSetMaster
    tap btnSetMaster
    until "您确定要让出会长位置吗?"
    answer act=modifyLeader json {"ecode":0}
    tap btnOK
    sent act=modifyLeader uin=40001
    absent modifyNameBtn
  )");
  // The answer brought only its code, so the new number and name were written into the model by
  // the client, without asking for the team again.
  const Value base = model_->_cooperativeList.baseInfo();
  EXPECT_EQ(base["leaderUin"].toInt(), 40001);
  EXPECT_EQ(base["leaderName"].textOr(), "40001");
  EXPECT_EQ(text("CooperativePanel/PresidentName"), "40001");
  // The host has just given the post away, so the same button that opened the menu before is now
  // refused.
  play("tap btnOperatingT3\nuntil \"您的职位没有操作权限！\"");
  // And a dissolution is then addressed to the new president.
  play(R"(
    tap btnOpenUpdate
    until WndNeedApprove/DropOutBtn
    tap DropOutBtn
    tap btnOK
    sent act=dissolve type=2 uin=40001
  )");
  (void)hall;
}

TEST_F(MineCoopTest, APurchaseCreditsItsRewardsAndOnlyAMineItemLandsInTheMine) {
  enterMine();
  play(std::string("answer act=selfTeam json ") + kOverview);
  show(make<CooperativePanel>(app(), model_));
  // The balances and item counts are noted first, so that the checks below measure only what the
  // purchases change.
  const double gold = app().hostPlayer()->money;
  const double coupons = app().hostPlayer()->coupon;
  const int ore = model_->getItemNum(12);
  const int gems = model_->getItemNum(6);
  // The prices come out of the contribution of 50: 10 and then 40 leave 0. The first answer names
  // its reward, which is credited from there. The second names none, so the offer itself has to
  // say what was bought: one piece of item 12, with the offer's text in the message.
  play(R"(
    until "1/2"
    answer act=shop json {"ecode":0,"daily_shop_draw":0,"shop_list":[{"itemId":6,"type":6,"desc":"2000金币","coastNum":10,"isBuy":0},{"itemId":12,"type":99,"desc":"红宝石原石","coastNum":40,"isBuy":0},{"itemId":39,"type":39,"desc":"100点券","coastNum":60,"isBuy":0}]}
    tap tab2
    until "0/7"
    answer act=buy json {"ecode":0,"daily_shop_draw":1,"pkg":[{"id":1,"type":6,"num":2000}]}
    tap shopIcon1/btnShopBuy
    until "兑换成功，你获得了2000金币。"
    answer act=buy json {"ecode":0,"daily_shop_draw":2,"pkg":[]}
    tap shopIcon2/btnShopBuy
    until "兑换成功，你获得了红宝石原石。"
    until "2/7"
  )");
  EXPECT_EQ(app().hostPlayer()->money, gold + 2000);
  // The reward's type is 6, and so is the number of a mine item. Crediting by number alone would
  // raise that item's count too.
  EXPECT_EQ(model_->getItemNum(6), gems) << "gold is no mine item";
  EXPECT_EQ(model_->getItemNum(12), ore + 1);
  // 60 points cost more than the 0 left: the third offer is greyed; the bought ones too.
  EXPECT_FALSE(takesTaps("shopIcon3/btnShopBuy"));
  EXPECT_FALSE(takesTaps("shopIcon1/btnShopBuy"));
  // The list has three offers only, so the fourth place shows a lock and no button.
  EXPECT_TRUE(find("shopIcon4/goodsItem/lockIcon"));
  EXPECT_FALSE(find("shopIcon4/btnShopBuy"));
  // The offer of coupons was listed but not bought.
  EXPECT_EQ(app().hostPlayer()->coupon, coupons);
  EXPECT_EQ(text("CooperativePanel/numT1"), "0");
}

TEST_F(MineCoopTest, ApplicationsPageBySevenAndTheDissolutionCountsDown) {
  enterMine();
  play(std::string("answer act=selfTeam json ") + kOverview);
  auto hall = show(make<CooperativePanel>(app(), model_));
  play("until \"1/2\"");
  std::string list;
  // Eight applicants are one more than a page holds. Each one's mine level equals the place in the
  // list, so a row's level tells later which applicant has moved into it. The first three names
  // are the ones shortName has to keep, cut and keep.
  for (int i = 1; i <= 8; ++i) {
    const std::string name = i == 1   ? "一二三四五六七"
                             : i == 2 ? "一二三四五六七八"
                             : i == 3 ? "一二****五六七八"
                                      : "申请人";
    list += (i > 1 ? "," : "") + std::string(R"({"uin":)") + std::to_string(30000 + i) + R"(,"name":")" + name +
            R"(","mineLv":)" + std::to_string(i) + R"(,"date":1781524800})";
  }
  // The president of a team whose dissolution began ten seconds ago, of a day's time.
  model_->_cooperativeList.baseInfo().set("dessolveTime", app().serverTime() - 10);
  // The start is set in the model's own field as well as in the team's record. Of 86400 seconds,
  // 86390 are then left, which reads 23:59:50.
  model_->disbandTime = static_cast<int>(app().serverTime()) - 10;
  play("answer act=applyList json {\"ecode\":0,\"member_list\":[" + list + "]}\ntap btnOpenUpdate");
  play("until WndNeedApprove/ChanelDisbandBtn\nuntil \"1/2\"\nuntil \"23:59:5\"");
  EXPECT_EQ(text("needApproveCell1/nameT"), "一二三四五六七");
  EXPECT_EQ(text("needApproveCell2/nameT"), "一二三四五六...");
  EXPECT_EQ(text("needApproveCell3/nameT"), "一二****五六七八");
  EXPECT_EQ(text("needApproveCell1/timeT"), "2026.6.15");
  // While a dissolution runs, cancelling it is the only way offered; leaving and dissolving are
  // both gone.
  EXPECT_FALSE(find("WndNeedApprove/DropOutBtn"));
  EXPECT_FALSE(find("WndNeedApprove/CooperativeDisbandBtn"));
  // Accepting the first draws page 1 again, the eighth moved up and the list on one page.
  play(R"(
    answer act=approve json {"ecode":0}
    tap needApproveCell1/btnAcceptApply
    sent act=approve uin=30001 type=2
    until "1/1"
  )");
  // Seven are left and fit one page, and the last row now holds the eighth applicant, known by
  // level 8.
  EXPECT_EQ(text("needApproveCell7/lvT"), "8");
  // The seven members of the overview and the one just accepted.
  EXPECT_EQ(model_->_cooperativeList.member_list().size(), 8u);
  // An applicant that joined another team meanwhile is taken off the list, and nobody comes in.
  play(R"(
    answer act=approve json {"ecode":0,"joinOtherTeam":1}
    tap needApproveCell1/btnAcceptApply
    until "该玩家已加入别的社团!"
  )");
  EXPECT_EQ(model_->_cooperativeList.member_list().size(), 8u);
  // The first was accepted and the second taken off, so the third is now at the top.
  EXPECT_EQ(text("needApproveCell1/lvT"), "3");
  play(R"(
    answer act=dissolve json {"ecode":0}
    tap ChanelDisbandBtn
    sent act=dissolve type=3 uin=10001
    until WndNeedApprove/CooperativeDisbandBtn
  )");
  // Cancelling puts the start back to 0, which stands for no dissolution and blanks the countdown.
  EXPECT_EQ(model_->disbandTime, 0);
  EXPECT_EQ(text("WndNeedApprove/deleteT"), "");
  // Dissolving for 360,000 seconds reads 100 hours, and a dissolution that has run out is told and closes both.
  model_->_cooperativeList.baseInfo().set("dessolveTotalTime", 360000);
  play(R"(
    answer act=dissolve json {"ecode":0}
    tap CooperativeDisbandBtn
    until "100:00:00"
    tap WndNeedApprove/closeBtn
    absent WndNeedApprove/closeBtn
  )");
  // One second more than the 360000 the dissolution lasts, so it is already over when the window
  // opens.
  model_->disbandTime = static_cast<int>(app().serverTime()) - 360001;
  play("answer act=applyList json {\"ecode\":0,\"member_list\":[]}\ntap btnOpenUpdate\nuntil \"家族已解散。\"");
  play("absent WndNeedApprove/closeBtn\nabsent CooperativePanel/closeBtn");
  (void)hall;
}

TEST_F(MineCoopTest, TheTeamMineStartsForOfficersOnlyAndShowsAFinishedTripAtOnce) {
  enterMine();
  const int64_t now = static_cast<int64_t>(app().serverTime());
  const auto open = [&](const std::string& data) {
    return show(make<CooperativeTeamPanel>(app(), model_, *parseJson(data)));
  };
  // The three depths add up to 2 + 3 + 5 = 10, the strength used below. The third miner belongs to
  // 10001, the host, and the others to friends.
  const std::string crew =
      R"("miner_list":[{"mineId":4,"uin":20001,"mineDepth":2},{"mineId":9,"uin":20003,"mineDepth":3},{"mineId":1,"uin":10001,"mineDepth":5}])";
  open(R"({"ecode":0,"maxDepth":0,"member_list":[],"departureTime":0,"needMineTime":7200,"position":3,)" + crew + "}");
  // Position 3 is an ordinary member, so the start button is there but greyed. With a departure
  // time of 0 no trip is under way, and there is nothing to harvest.
  EXPECT_FALSE(takesTaps("cooperativeTeamPanel/beginBtn"));
  EXPECT_FALSE(find("cooperativeTeamPanel/harvestBtn"));
  play("tap cooperativeTeamPanel/closeBtn\nabsent cooperativeTeamPanel/closeBtn");

  // Thirty minutes into a trip of strength 10: 60 metres, the second stage.
  auto digging = open(R"({"ecode":0,"maxDepth":60,"member_list":[{"type":99,"id":1,"num":3}],"departureTime":)" +
                      std::to_string(now - 1800) + R"(,"needMineTime":5525,"position":2,)" + crew + "}");
  // depthAt gives 60 for 1800 seconds at strength 10. The time left is 5525 - 1800 = 3725 seconds.
  EXPECT_EQ(find("cooperativeTeamPanel/teamBg").as<MovieClip>()->currentFrame(), 2);
  // One hour, two minutes and five seconds were left when it opened, a moment ago.
  EXPECT_TRUE(text("cooperativeTeamPanel/lastTime").starts_with("01:02:0")) << text("cooperativeTeamPanel/lastTime");
  EXPECT_FALSE(takesTaps("cooperativeTeamPanel/harvestBtn"));
  // The fourth place is empty, but nobody can join once the team has left, not even at an
  // officer's tap.
  play("tap addImg4\nuntil \"团队已出发，下次早点来哦！\"");
  play("tap cooperativeTeamPanel/closeBtn\nabsent cooperativeTeamPanel/closeBtn");
  (void)digging;

  // The trip needed 7200 seconds and began 8000 ago, so it was over before the window opened. The
  // finished state must be drawn at once, without a countdown having to reach zero first.
  open(R"({"ecode":0,"maxDepth":144,"member_list":[],"departureTime":)" + std::to_string(now - 8000) +
       R"(,"needMineTime":7200,"position":3,)" + crew + "}");
  EXPECT_EQ(text("cooperativeTeamPanel/lastTime"), "开采已完成");
  EXPECT_TRUE(takesTaps("cooperativeTeamPanel/harvestBtn"));
  EXPECT_FALSE(find("cooperativeTeamPanel/teamBg/chutou"));
  // Only the player's own miner can be taken back.
  play("tap headImg1\nuntil cooperativeMinerInfoPanel/closeBtn");
  // The first place is held by the miner of 20001. The third, tapped next, holds the host's own
  // and does offer the button.
  EXPECT_FALSE(find("cooperativeMinerInfoPanel/cancelBtn"));
  play("tap cooperativeMinerInfoPanel/closeBtn\ntap headImg3\nuntil cooperativeMinerInfoPanel/cancelBtn");
}

// A choice made on the first page stays a place and not a miner. Turning the page with the third
// place chosen therefore points at nothing, and confirming must close the picker without a
// request.
TEST_F(MineCoopTest, ThePickerSendsNothingForAnEmptyPlaceOfItsLastPage) {
  enterMine();
  // Without the blaster, who is away in a remote mine.
  auto& miners = model_->_homeData["miner"].items();
  // Removes the miner from the model's own list, and does so before the picker is opened from it.
  std::erase_if(miners, [](const Value& miner) { return miner["id"].toInt() == 7; });
  auto team = show(make<CooperativeTeamPanel>(
      app(), model_, *parseJson(R"({"ecode":0,"departureTime":0,"position":2,"miner_list":[],"member_list":[]})")));
  // Five miners: the second page holds two, so its third place is empty.
  play(R"(
    tap addImg1
    until cooperativeSelectMinerPanel/confirmBtn
    tap panel3
    tap cooperativeSelectMinerPanel/rightBtn
    until "淘金客阿珍"
    tap cooperativeSelectMinerPanel/confirmBtn
    absent cooperativeSelectMinerPanel/confirmBtn
    unsent cgi_mine_cooperation
  )");
  (void)team;
}

TEST_F(MineCoopTest, TheRankingGivesMedalsToThreeAndOneCardAtATime) {
  enterMine();
  play(std::string("answer act=selfTeam json ") + kOverview);
  show(make<CooperativePanel>(app(), model_));
  play("until \"1/2\"");
  // The first team lacks a name, a member count and a notice, to show what the ranking puts in
  // their stead. The seven after it are complete, and their notices carry their numbers so that a
  // card can be told from the others.
  std::string list = R"({"serialId":1,"teamName":"","leaderUin":20001,"leaderName":"一二三四五六七八","teamLv":9})";
  for (int i = 2; i <= 8; ++i) {
    list += R"(,{"serialId":)" + std::to_string(i) + R"(,"teamName":"队)" + std::to_string(i) +
            R"(","leaderName":"社长","leaderUin":1,"teamLv":1,"memberCount":3,"announcement":"公告)" +
            std::to_string(i) + "\"}";
  }
  play("answer act=rank json {\"ecode\":0,\"rank_list\":[" + list + "]}\ntap CooperativeRanKBtn\nuntil \"1/2\"");
  // A team without a name is listed by its president's number, as in the hall.
  EXPECT_EQ(text("CooperativeRankPanel/nameT1"), "20001");
  EXPECT_EQ(text("CooperativeRankPanel/masterT1"), "一二三四五六...");
  EXPECT_EQ(text("CooperativeRankPanel/numT1"), "") << "a team without a count shows none";
  EXPECT_EQ(text("CooperativeRankPanel/numT2"), "3/35");
  // The leading ranks have a frame of their own each; here the second rank is on frame 2.
  EXPECT_EQ(find("CooperativeRankPanel/rankT2").as<MovieClip>()->currentFrame(), 2);
  play("tap CooperativeRankPanel/btnTzLook1\nuntil cooperativeDetailPanel/reportBt");
  // The card has room for the president's full name, which the row had cut.
  EXPECT_EQ(text("cooperativeDetailPanel/masterT"), "一二三四五六七八");
  // The card lies over the rows, so no other look button takes a tap while it is open.
  play("tap closeDetailPanel\nabsent cooperativeDetailPanel\ntap CooperativeRankPanel/btnTzLook2");
  play(
      "until cooperativeDetailPanel/idT\nuntil \"公告2\"\ntap closeDetailPanel\ntap "
      "CooperativeRankPanel/btntzNext\nuntil \"2/2\"");
  // Rank 8 is the first row of page 2. It takes the plain frame 4, which spells the rank out as a
  // number. A medal here would mean that the row's place was used instead of the rank.
  EXPECT_EQ(find("CooperativeRankPanel/rankT1").as<MovieClip>()->currentFrame(), 4);
  EXPECT_EQ(text("CooperativeRankPanel/rankT1/rankNum"), "8");
  // Eight teams at seven a page leave one row, so no second look button may remain from page 1.
  EXPECT_FALSE(find("CooperativeRankPanel/btnTzLook2"));
}

TEST_F(MineCoopTest, TheSaleChoosesWithinTheCountAndPatchesTheWarehouse) {
  enterMine();
  play(std::string("answer act=selfTeam json ") + kOverview);
  show(make<CooperativePanel>(app(), model_));
  play(R"(
    until "1/2"
    answer act=warehouse json {"ecode":0,"item_list":[{"id":2,"num":12,"type":99,"desc":"铁矿"},{"id":14,"num":1,"type":99,"desc":"钻石原石"}]}
    tap tab3
    until "x12"
    tap warehouseItem2/suleBtn
    until CooperativeSalePanel/saleBtn
  )");
  // With a single piece held, 1 is both the least and the most that can be sold, so neither arrow
  // has anywhere to go.
  EXPECT_FALSE(takesTaps("CooperativeSalePanel/leftBtn"));
  EXPECT_FALSE(takesTaps("CooperativeSalePanel/rightBtn"));
  play("tap CooperativeSalePanel/closeBtn\nabsent CooperativeSalePanel/closeBtn\ntap warehouseItem1/suleBtn");
  // The typed 999 is cut to the 12 held when enter is pressed, and the points follow the corrected
  // number: 12 × 2 = 24.
  play("tap CooperativeSalePanel/num\nkey backspace\nkey backspace\ntype \"999\"\nkey enter\nuntil \"个人贡献:24\"");
  EXPECT_EQ(text("CooperativeSalePanel/num"), "12");
  play(R"(
    tap CooperativeSalePanel/leftBtn
    until "个人贡献:22"
    answer act=selfSale json {"ecode":0}
    tap CooperativeSalePanel/saleBtn
    sent act=selfSale id=2 num=11
    until "出售成功，获得22点个人贡献"
    absent CooperativeSalePanel/saleBtn
    until "x1"
  )");
  // The 50 of the overview and 11 × 2 = 22 for the sale.
  EXPECT_EQ(model_->_cooperativeList.baseInfo()["contribution"].toInt(), 72);
  // The answer held only its code, so the client itself took 11 from the 12 in its copy of the
  // warehouse.
  EXPECT_EQ(model_->_cooperativeWarehouseList["item_list"][0]["num"].toInt(), 1);
}

TEST_F(MineCoopTest, TheHubsDoorsLeadToTheHallTheTeamMineAndTheInstitute) {
  enterMine();
  // An index without `isJoin` is a member's.
  scene_->CooperativeCB(*parseJson(R"({"ecode":0})"));
  play("until cooperativeMainView/goInstituteBtn\nwait 600");
  const Ref<CooperativeMainPanel> hub = find("CooperativeMainPanel").as<CooperativeMainPanel>();
  // The lines below use the hub directly, so the test has to stop here if it is not there.
  ASSERT_TRUE(hub);
  int institute = 0;
  // Only counts the event; the hub is the listener's owner as well as its source.
  hub->addEventListener(CooperativeMainPanel::OPEN_INSTITUTE, hub.get(), [&institute](Event&) { ++institute; });
  play("tap goInstituteBtn\nwait 300");
  EXPECT_EQ(institute, 1);
  // Unlike the two other doors, the one to the institute leaves the hub open.
  EXPECT_TRUE(find("cooperativeMainView/goHallBtn"));
  // The hub is gone before the team's mine answers, which opens all the same.
  play(R"(
    answer cgi_mine_cooperation stall
    tap goHoleBtn
    absent cooperativeMainView/goHoleBtn
    absent cooperativeTeamPanel/beginBtn
  )");
  // The stalled request above never opened its window, so the hub is shown once more, now with
  // `isJoin` given. No answer is queued this time, and the team's mine must open although its hub
  // has closed.
  scene_->CooperativeCB(*parseJson(R"({"ecode":0,"isJoin":1})"));
  play(R"(
    tap goHoleBtn
    until cooperativeTeamPanel/beginBtn
    tap cooperativeTeamPanel/btnRule
    until "每位成员可以派遣一名矿工加入社团矿洞"
  )");
}

}  // namespace
}  // namespace tillora
