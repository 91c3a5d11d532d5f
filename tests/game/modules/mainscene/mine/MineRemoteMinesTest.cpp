// The remote-mine hub and one remote mine: labels and searches, holes and protection, the own team and its
// withdrawal, picking a team and what follows a dispatch.
#include "game/app/IFarmApplication.h"
#include "game/model/PlayerData.h"
#include "game/modules/mainscene/mine/MineAPI.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/modules/mainscene/mine/progress/ProgressPanel.h"
#include "game/modules/mainscene/mine/remote/RemoteMineOccupationPanel.h"
#include "game/modules/mainscene/mine/remote/RemoteMinesPanel.h"
#include "game/modules/mainscene/mine/scrolls/MineScrollItemRenderer.h"
#include "game/modules/mainscene/mine/scrolls/MineScrolls.h"
#include "game/utils/Utils.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/TextField.h"
#include "runtime/ui/List.h"
#include "runtime/ui/ListCollection.h"
#include "tests/game/modules/mainscene/mine/MineTest.h"

namespace tillora {
namespace {

using Panel = RemoteMineOccupationPanel;

// Builds a miner with only the fields that the picking order looks at. A b_t of 0 means idle.
MinerRecord miner(int id, int star, int limit) {
  return MinerRecord(Value::map({{"id", id}, {"star", star}, {"limit", limit}, {"b_t", 0}, {"output", 0}}));
}

// A position without a hole gives 0. With two holes the middle positions 2 and 3 carry holes 1 and
// 2, with three the fourth position stays empty, and with four each position has the hole of its
// own number.
TEST(RemoteMineRules, HolesMapOntoPositionsByTheirCount) {
  const int expected[3][4] = {{0, 1, 2, 0}, {1, 2, 3, 0}, {1, 2, 3, 4}};
  for (int holes = 2; holes <= 4; ++holes) {
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(Panel::holeAt(p, holes), expected[holes - 2][p - 1]) << holes << p;
  }
  // The type comes from the hole's rate, and the steps are not even: 125 is type 5 and 135 is type
  // 6.
  EXPECT_EQ(Panel::MinesType(100), 1);
  EXPECT_EQ(Panel::MinesType(125), 5);
  EXPECT_EQ(Panel::MinesType(135), 6);
}

// A stay from 100 to 1100 lasts 1000, so protection ends at 100 + 600. One second more makes
// 600.6, which is rounded up to 601.
TEST(RemoteMineRules, ProtectionLastsSixTenthsOfTheStayRoundedUp) {
  EXPECT_EQ(Panel::protectionEnd(100, 1100), 700);
  EXPECT_EQ(Panel::protectionEnd(100, 1101), 701);
}

// Miner 7 is at work and is left out. Miner 40 has five stars but has been out three times today,
// so it comes after miner 12 with three stars.
TEST(RemoteMineRules, PickingOrderPutsSpentMinersLast) {
  const MinerRecord busy = miner(7, 1, 0);
  busy.set("b_t", 5);
  const std::vector<MinerRecord> order = Panel::pickingOrder({miner(12, 3, 0), miner(40, 5, 3), miner(31, 5, 1), busy});
  // The size is asserted first, because the checks below read the elements by index.
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0].id(), 31);
  EXPECT_EQ(order[1].id(), 12);
  EXPECT_EQ(order[2].id(), 40);
}

class MineRemoteMinesTest : public MineTest {
 protected:
  // Gives the hub its record directly instead of waiting for an answer, so a test decides exactly
  // which counts and mines it starts from.
  Ref<RemoteMinesPanel> openHub(const Value& record) {
    hub_ = make<RemoteMinesPanel>(scene_, app(), model_);
    app().popUpWin(hub_, Utils::createGltModal);
    hub_->onDistantMineview(record);
    play("wait 800");
    return hub_;
  }

  // A mine of kind 1302 (four holes, rates 100, 110, 115, 125) owned by a neighbour.
  Ref<Panel> openMine(const Value& occupants, int64_t cpTime) {
    // The owner is 20003, so the player, who is 10001, is a visitor in this mine.
    const Value entry = Value::map({{"uin", 20003}, {"mineId", 1302}});
    const Value visit = Value::map({{"ecode", 0}, {"member_list", occupants}, {"cpTime", cpTime}});
    // The opener is handed over as a weak reference, which is empty when a test has not opened the
    // hub first. The panel has to work in both cases.
    mine_ = make<Panel>(scene_, hub_ ? Weak<DisplayObject>(hub_) : Weak<DisplayObject>(), app(), model_, entry, visit);
    showMinePopup(app(), mine_);
    play("wait 800");
    return mine_;
  }

  // enter and over bound the stay in seconds, and protection is worked out from them.
  Value occupant(int idx, int uin, int64_t enter, int64_t over, const std::string& name = "矿友") {
    return Value::map({{"idx", idx}, {"uin", uin}, {"playerName", name}, {"enterTime", enter}, {"overTime", over}});
  }

  int64_t now() { return toInt64(app().serverTime()); }

  Ref<RemoteMinesPanel> hub_;
  Ref<Panel> mine_;
};

TEST_F(MineRemoteMinesTest, WithdrawalTextMergesByIdInOrder) {
  enterMine(1000);
  // Item 10 appears twice, before and after 1301. The two are added to 3 + 2 = 5, and the sum
  // keeps the place of the first.
  const Value rewards = Value::list({Value::map({{"id", 10}, {"num", 3}}), Value::map({{"id", 1301}, {"num", 1}}),
                                     Value::map({{"id", 10}, {"num", 2}})});
  EXPECT_EQ(Panel::withdrawalText(rewards), "撤回成功\n恭喜获得,财宝币x5,浅层遗迹2级藏宝图碎片x1");
  EXPECT_EQ(Panel::withdrawalText(Value::list()), "撤回成功\n您的矿工还没来的急挖到矿物就回家了。");
}

// Option 2's free searches are everybody's: its line in the list shows them, not a price, for a player without VIP.
TEST_F(MineRemoteMinesTest, HubLabelsCountFreeSearchesForEveryone) {
  enterMine(1000);
  // Set before the hub opens, as the free searches and the number of teams both depend on the VIP
  // status.
  app().hostPlayer()->m_vip_s = 0;
  // Two of the three free searches of option 1 are used, which leaves one. Option 2 has its single
  // free search untouched.
  openHub(Value::map({{"common_list", Value::list()}, {"allMineSearch", 2}, {"up2lvSearch", 0}, {"dispatchNum", 2}}));
  EXPECT_EQ(hub_->optionLine(1), "搜索矿山免费:1次");
  EXPECT_EQ(hub_->optionLine(2), "搜索2级免费:1次");
  EXPECT_EQ(hub_->optionLine(3), "搜索3级以上20星钻");
  EXPECT_FALSE(hub_->isPaid(2));
  play(R"J(
    until "？？？"
    until "2/3"
  )J");
  // With the third search used, option 1 falls back to its price of 5. The option is chosen again
  // so that the screen shows the new state.
  model_->_remoteMinesList.set("allMineSearch", 3);
  hub_->chooseOption(1);
  play(R"(until "搜索1级以上5星钻")");
  EXPECT_TRUE(hub_->isPaid(1));

  // VIP raises the limits: option 1 has four free searches, so three used leave one again, option
  // 2 has two, and four teams may be out instead of three.
  app().hostPlayer()->m_vip_s = 1;
  model_->_remoteMinesList.set("cb_coin", 7);
  // The values were written straight into the model and the player, so the panel has to be told to
  // redraw.
  hub_->refresh();
  EXPECT_EQ(hub_->optionLine(1), "搜索矿山免费:1次");
  EXPECT_EQ(hub_->optionLine(2), "搜索2级免费:2次");
  play(R"J(
    until "2/4"
    until RemoteMinesPanel/=7
  )J");
}

TEST_F(MineRemoteMinesTest, HubListsOwnMineLastAndPiecesTwoToARow) {
  enterMine(1000);
  // Of the seven items 1301 is dropped because none is held, and 101 because it is not a piece.
  // The other five fill rows of two, two and one.
  for (const auto& [id, num] : {std::pair{1300, 5}, {1301, 0}, {1302, 3}, {1303, 1}, {1304, 2}, {1305, 9}, {101, 4}}) {
    model_->setItemNum(id, num);
  }
  const Value common = Value::list({Value::map({{"uin", 0}, {"mineId", 1301}})});
  // The player's own mine comes in fields of its own and not in common_list, so the hub has to
  // build its entry, with the player's uin, and put it at the end.
  openHub(Value::map({{"common_list", common}, {"self_mine", 1300}, {"self_cpTime", now() - 60}}));
  const Ref<ui::ListCollection>& mines = hub_->mineList()->list()->dataProvider();
  ASSERT_EQ(mines->length(), 2);
  EXPECT_EQ(mines->getItemAt(1)["mineId"].toInt(), 1300);
  EXPECT_EQ(mines->getItemAt(1)["uin"].toUint(), 10001u);
  const Ref<ui::ListCollection>& pieces = hub_->pieceList()->list()->dataProvider();
  ASSERT_EQ(pieces->length(), 3);
  EXPECT_EQ(pieces->getItemAt(0).size(), 2u);
  // The odd fifth piece stands alone in the last row, and it is 1305, so the order of the ids is
  // kept.
  EXPECT_EQ(pieces->getItemAt(2).size(), 1u);
  EXPECT_EQ(pieces->getItemAt(2)[0]["id"].toInt(), 1305);
  play(R"J(
    until remoteMinesFragment1/synthesisBtn1
    until remoteMine2/KsBtn
    shot hub
  )J");
}

// A paid search asks first, refuses below the price, and takes the price only for mines found.
TEST_F(MineRemoteMinesTest, PaidSearchesAskAndPayOnlyForMinesFound) {
  enterMine(1000);
  openHub(Value::map({{"common_list", Value::list()}, {"allMineSearch", 0}, {"up2lvSearch", 0}}));
  const double cash = app().hostPlayerCash();
  hub_->chooseOption(3);
  // The search succeeds but finds nothing. The player has confirmed the price, yet the balance
  // must stay as it was.
  play(R"J(
    answer cgi_distant_mine?act=search json {"ecode":0,"member_list":[]}
    tap yewlloBtn
    until "您确定要花费20星钻搜索吗？"
    tap btnOK
    sent cgi_distant_mine?act=search type=3
    until "没有搜索到任何矿山，本次操作不消耗星钻或免费次数！"
  )J");
  EXPECT_EQ(app().hostPlayerCash(), cash);
  // No answer is set this time, so the test's service replies with real mines and the 20 are
  // taken.
  play(R"J(
    tap yewlloBtn
    until "您确定要花费20星钻搜索吗？"
    tap btnOK
    sent cgi_distant_mine?act=search type=3
  )J");
  waitUntil([&] { return app().hostPlayerCash() == cash - 20; });
  EXPECT_GT(model_->_remoteMinesList.common_list().size(), 0u);
  // Takes off everything above 19, one short of the price, whatever the searches before have left.
  app().updateHostAccount(0, 0, -(app().hostPlayerCash() - 19));
  play(R"J(
    tap yewlloBtn
    until "星钻不足"
    unsent cgi_distant_mine?act=search
  )J");
}

TEST_F(MineRemoteMinesTest, HolesRefuseTheOwnersHoleAndGuardTheProtected) {
  enterMine(1000);
  // One reading of the clock serves the whole test, so the times of the occupants and of the mine
  // fit together.
  const int64_t t = now();
  // Hole 2 entered a minute ago for an hour: protected; hole 3 is past 60 %.
  openMine(Value::list({occupant(2, 20004, t - 60, t + 3540), occupant(3, 20005, t - 3000, t + 600, "一二三四五六")}),
           t - 600);
  // Both stays last an hour, which means 2160 seconds of protection. The occupant of hole 2 has
  // used 60 of them, the one in hole 3 entered 3000 seconds ago and can be attacked.
  EXPECT_EQ(mine_->holes(), 4);
  EXPECT_TRUE(mine_->isProtected(2));
  EXPECT_FALSE(mine_->isProtected(3));
  // Hole 1 is the owner's and is refused without a question to the service. The cpTime far ahead
  // in the answer keeps the mine from counting as gone, and the occupant's name is cut after five
  // characters here.
  play(R"J(
    tap MinesIcon1/img
    until "你不是这个矿洞的拥有者，无法进入。"
    tap MinesIcon2/img
    until "采矿进度小于60%，无法战斗。"
    tap FightProtectView/closeBtn
    absent FightProtectView
    answer cgi_distant_mine?act=queryHole json {"ecode":0,"miner_list":[{"cpTime":99999999999,"enterTime":1,"overTime":2}]}
    tap MinesIcon3/img
    sent cgi_distant_mine?act=queryHole fuin=20003 type=1302 idx=3 queryuin=20005
    until "一二三四五.."
    until battleBtn
    until reportBt
  )J");
  EXPECT_EQ(mine_->selected(), 3);
  // A vanished mine closes.
  play(R"J(
    answer cgi_distant_mine?act=queryHole json {"ecode":0,"miner_list":[{"cpTime":1,"enterTime":1,"overTime":2}]}
    tap MinesIcon3/img
    until "矿山已经消失。"
    absent RemoteMineOccupationPanel
  )J");
}

// The own team: the estimate by efficiency, skill 4 included, against half the load; a withdrawal credits the coins
// only to a hub record that has them.
TEST_F(MineRemoteMinesTest, OwnTeamShowsItsEstimateAndWithdraws) {
  enterMine(1000);
  // The figures are fixed so that the estimate can be checked. Loads of 40 and 35 make 75, and
  // half of that without the fraction is the 37 shown as the limit.
  model_->setMinerInfo(1, "v", 10);
  model_->setMinerInfo(1, "max_load", 40);
  model_->setMinerInfo(1, "skill_list", Value::list({Value::map({{"skillId", 4}, {"lv", 1}, {"isGenius", 0}})}));
  model_->setMinerInfo(2, "v", 14);
  model_->setMinerInfo(2, "max_load", 35);
  // This record has a count of teams but no cb_coin, which is the case the coin check at the end
  // needs.
  model_->_remoteMinesList = RemoteMineHub(Value::map({{"dispatchNum", 1}}));
  const int64_t t = now();
  openMine(Value::list({occupant(4, 10001, t - 5400, t + 3600)}), t - 600);
  // The panel finds the player's own team by the uin among the occupants.
  EXPECT_EQ(mine_->myHole(), 4);
  // The text is put together by hand because the times depend on the clock. They match those of
  // the occupant above.
  const std::string hole = R"({"ecode":0,"miner_list":[{"cpTime":99999999999,"enterTime":)" + toText(double(t - 5400)) +
                           R"(,"overTime":)" + toText(double(t + 3600)) +
                           R"(,"miner_info":[{"mineId":1,"blood":90},{"mineId":2,"blood":7}]}]})";
  // Tapping hole 2 afterwards must point to the team already here, as a player may have only one
  // in a mine.
  play("answer cgi_distant_mine?act=queryHole json " + hole + R"(
    tap MinesIcon4/img
    until "已经开采：82/37"
    until withdrawBtn
    absent battleBtn
    tap MinesIcon2/img
    until "您在该矿山中有队伍了。"
  )");
  EXPECT_EQ(mine_->squad(), (std::vector<int>{1, 2}));
  // The answer to queryHole also carries the health of the miners on site, and it is copied into
  // the model.
  EXPECT_EQ(model_->getMinerInfo(2).blood(), 7);
  play(R"J(
    answer cgi_distant_mine?act=cancelDispatch json {"ecode":0,"reward_list":[{"id":10,"num":4},{"id":3,"num":2}]}
    tap withdrawBtn
    tap btnOK
    sent cgi_distant_mine?act=cancelDispatch mineid=1302 idx=4 destuin=20003
    until "撤回成功"
    sent cgi_ios_mine?act=index
  )J");
  // Four coins were among the rewards, but the record did not hold a coin count, so none may be
  // created from the reward alone.
  EXPECT_FALSE(model_->_remoteMinesList.has("cb_coin"));
  // The withdrawal lowers the count of teams from 1 to 0 and clears the hole and the squad, so the
  // player could send a new team at once.
  EXPECT_EQ(model_->_remoteMinesList.dispatchNum(), 0);
  EXPECT_EQ(mine_->myHole(), 0);
  EXPECT_TRUE(mine_->squad().empty());
}

// Picking: daily caps, a full team, unpicking moves the rest up; the set-out checks run in their order.
TEST_F(MineRemoteMinesTest, PickingChecksCapsAndTeamSize) {
  enterMine(1000);
  // Three teams are the limit without VIP and four with it, so the same record is refused first
  // and allowed after the status changes.
  model_->_remoteMinesList = RemoteMineHub(Value::map({{"dispatchNum", 3}}));
  const int64_t t = now();
  openMine(Value::list(), t - 600);
  app().hostPlayer()->m_vip_s = 0;
  play(R"J(
    tap MinesIcon2/img
    tap battleBtn
    until "超出同时派遣队伍上限。"
  )J");
  EXPECT_FALSE(mine_->picking());
  app().hostPlayer()->m_vip_s = 1;
  play(R"J(
    tap battleBtn
    until MinesList
  )J");
  EXPECT_TRUE(mine_->picking());
  // The idle miners in order: 5 (two stars), 2 and 1, and 40 last once it has been out three times.
  model_->setMinerInfo(40, "limit", 3);
  model_->setMinerInfo(2, "blood", 0);
  // Health and trips were changed in the model behind the panel's back, so the page has to be
  // drawn again before the taps.
  mine_->drawPage();
  // The second row is miner 2, who has no health left and is refused. The first and the third are
  // miners 5 and 1, who join in the order of the taps.
  play(R"J(
    tap MinesList/panel2
    until "该矿工生命值为0，无法出发。"
    tap MinesList/panel1
    tap MinesList/panel3
  )J");
  EXPECT_EQ(mine_->squad(), (std::vector<int>{5, 1}));
  // Tapping a picked row takes that miner out again, and miner 1 moves up from the second slot to
  // the first.
  mine_->tapRow(1);
  EXPECT_EQ(mine_->squad(), (std::vector<int>{1}));
  // A page holds three rows, so the fourth miner, 40, is the first row of the next page. Three
  // trips today are the most allowed.
  play(R"J(
    tap rightBtn
    tap MinesList/panel1
    until "矿工达到每日派遣限制。"
  )J");
  // Four teams out are the limit for a VIP too. The team still has only one miner at this point,
  // so this check comes before the one for its size.
  model_->_remoteMinesList.set("dispatchNum", 4);
  play(R"J(
    tap setOutBtn
    until "派遣队伍满，无法排遣。"
  )J");
  model_->_remoteMinesList.set("dispatchNum", 0);
  // Setting out costs 4 hearts. With 3 the panel offers to buy more, and it does so before it
  // mentions the missing miners.
  model_->_homeData.set("love", 3);
  play(R"J(
    tap setOutBtn
    until "需要消耗4颗心，您的心不足，无法出战。是否购买？"
    tap btnCancel
  )J");
  // Now that teams and hearts are in order, only the question about the team of one is left.
  // Cancelling it keeps the player in the picking view.
  model_->_homeData.set("love", 8);
  play(R"J(
    tap setOutBtn
    until "队伍人数不满，是否仍然要出发？"
    tap btnCancel
  )J");
  // Closing while picking only leaves the picking view: the mine stays open and the squad is
  // emptied.
  play("tap closeBtn");
  EXPECT_FALSE(mine_->picking());
  EXPECT_TRUE(mine_->squad().empty());
}

// 100 pieces make the player's own mine, last in the hub; a team there counts as out at once, as no hub answer
// follows a dispatch to the own mine.
TEST_F(MineRemoteMinesTest, PiecesMakeTheOwnMineWhoseTeamsAreCounted) {
  // The record is changed on the service's side before the mine is entered, because the combining
  // and the dispatch below are answered by it and not by prepared replies.
  withPlayer([](const server::Player& player) {
    const Value mine = player.record("mine");
    mine.set("max_rep", 300);
    mine["rep"].push(Value::map({{"id", 1300}, {"num", 120}}));
    // The blaster's team of the seed is called home, so that the farmer starts without a team.
    mine.set("remoteTeams", Value::list());
    for (const Value& miner : mine["miner"].values()) miner.set("dispatch_t", 0);
    player.setRecord("mine", mine);
  });
  enterMine(1000);
  // Combining takes 100 of the 120 pieces and leaves 20. The mine of kind 1300 has two holes, so
  // position 1 is missing and a tap on position 2 has to send idx=1. After the dispatch the hub
  // must show 1/3 without a new index request.
  play(R"J(
    tap remoteminesBtn
    until RemoteMinesPanel
    wait 1000
    until "X120"
    tap remoteMinesFragment1/synthesisBtn0
    until "您是否要合成浅层遗迹1级？"
    tap btnOK
    sent cgi_distant_mine?act=compound type=1 id=1300
    until "合成成功。"
    until "X20"
    until "浅层遗迹1级(自己) (4:0后消失)"
    shot combined
    tap remoteMine4/KsBtn
    sent cgi_distant_mine?act=visit fuin=10001 mineid=1300
    until RemoteMineOccupationPanel
    wait 1000
    absent MinesIcon1
    tap MinesIcon2/img
    tap battleBtn
    tap MinesList/panel1
    tap setOutBtn
    tap btnOK
    sent cgi_distant_mine?act=dispatch mineid=1300 type=1 idx=1 destuin=10001
    until "派出成功"
    until "1/3"
    unsent cgi_distant_mine?act=index
  )J");
  EXPECT_EQ(model_->_remoteMinesList.dispatchNum(), 1);
}

// Opened from the work progress: the count of teams comes from a hub answer first, and a withdrawal drops the row of
// this owner and kind, whatever its place in the list.
TEST_F(MineRemoteMinesTest, FromTheProgressListTheHubIsAskedAndTheRowDropped) {
  enterMine(1000);
  auto progress = make<ProgressPanel>(scene_, app(), model_);
  app().popUpWin(progress, Utils::createGltModal);
  auto record = [](int uin, int kind) {
    return Value::map({{"destUin", uin}, {"mineId", kind}, {"minerList", Value::list()}});
  };
  // The first and second rows differ in owner and kind, the second and third only in kind. So a
  // removal that looked at one of the two alone would take too many rows.
  progress->onProgress(
      Value::map({{"progress", Value::list({record(20001, 1300), record(20003, 1302), record(20003, 1303)})}}));
  // Guards the premise of the test: the number of teams must still be unknown, or the request to
  // the hub expected below would have no reason to be sent.
  ASSERT_TRUE(model_->_remoteMinesList.raw().isUndefined() || !model_->_remoteMinesList.has("dispatchNum"));
  const int64_t t = now();
  const Value entry = Value::map({{"uin", 20003}, {"mineId", 1302}});
  // Opens the mine with the progress list as its opener. The closing true marks this way in, which
  // openMine leaves out.
  auto open = [&](const Value& occupants) {
    mine_ = make<Panel>(scene_, Weak<DisplayObject>(progress), app(), model_, entry,
                        Value::map({{"member_list", occupants}, {"cpTime", t - 600}}), true);
    showMinePopup(app(), mine_);
    play("wait 800");
  };
  open(Value::list());
  // The battle button cannot check the limit of teams yet, so it asks the hub first and shows the
  // list of miners only after the answer.
  play(R"J(
    tap MinesIcon2/img
    answer cgi_distant_mine?act=index json {"ecode":0,"common_list":[],"dispatchNum":2}
    tap battleBtn
    sent cgi_distant_mine?act=index
    until MinesList
  )J");
  EXPECT_EQ(model_->_remoteMinesList.dispatchNum(), 2);
  EXPECT_TRUE(mine_->picking());
  // The first close button leaves the picking view, the second closes the mine, which is then
  // opened again with a team of the player in it.
  play("tap closeBtn\ntap RemoteMineOccupationPanel/closeBtn\nabsent RemoteMineOccupationPanel");

  open(Value::list({occupant(4, 10001, t - 600, t + 3600)}));
  const std::string hole = R"({"ecode":0,"miner_list":[{"cpTime":99999999999,"enterTime":)" + toText(double(t - 600)) +
                           R"(,"overTime":)" + toText(double(t + 3600)) +
                           R"(,"miner_info":[{"mineId":1,"blood":90}]}]})";
  // The withdrawal brings nothing home and shows the text for an empty reward. Unlike a withdrawal
  // in a mine opened from the hub, it also closes the panel.
  play("answer cgi_distant_mine?act=queryHole json " + hole + R"(
    tap MinesIcon4/img
    until withdrawBtn
    answer cgi_distant_mine?act=cancelDispatch json {"ecode":0,"reward_list":[]}
    tap withdrawBtn
    tap btnOK
    until "您的矿工还没来的急挖到矿物就回家了。"
    absent RemoteMineOccupationPanel
  )");
  const Ref<ui::ListCollection>& rows = progress->remoteList()->list()->dataProvider();
  // The middle row is gone. 1303 has the same owner and stays because its kind is another.
  ASSERT_EQ(rows->length(), 2);
  EXPECT_EQ(rows->getItemAt(0)["miner"]["mineId"].toInt(), 1300);
  EXPECT_EQ(rows->getItemAt(1)["miner"]["mineId"].toInt(), 1303);
  EXPECT_EQ(model_->_remoteMinesList.dispatchNum(), 2) << "the hub answers for itself when it opens next";
}

// A fifth pick is refused; potions heal the picked miner, in the row and in its slot, and packs cost star diamonds.
TEST_F(MineRemoteMinesTest, FullTeamsAndPotions) {
  enterMine(1000);
  model_->_remoteMinesList = RemoteMineHub(Value::map({{"dispatchNum", 0}}));
  // A copy of miner 1 under a new id brings the number of idle miners to five, one more than a
  // team can take.
  Value extra = model_->getMinerInfo(1).raw().clone();
  extra.set("id", 3);
  model_->_homeData.miner().push(extra);
  openMine(Value::list(), now() - 600);
  // The first page gives three miners and the second page the fourth. The next tap finds the team
  // full and must leave the squad unchanged.
  play(R"J(
    tap MinesIcon4/img
    tap battleBtn
    tap MinesList/panel1
    tap MinesList/panel2
    tap MinesList/panel3
    tap rightBtn
    tap MinesList/panel1
    tap MinesList/panel2
    until "队伍已满。"
  )J");
  EXPECT_EQ(mine_->squad(), (std::vector<int>{5, 40, 3, 2}));
  const int id = mine_->squad()[3];
  // The health is lowered in the game first. The service keeps a record of its own, so it is
  // lowered there as well below.
  model_->setMinerInfo(id, "blood", 10);
  // The service fills no miner above its most, so the miner is low there too.
  withPlayer([&](const server::Player& player) {
    const Value mine = player.record("mine");
    for (const Value& miner : mine["miner"].values()) {
      if (miner["id"].toInt() == id) miner.set("blood", 10);
    }
    player.setRecord("mine", mine);
  });
  const int potions = model_->getItemNum(110);
  // The list is centred on the pointer, its bottom 40 below it, unless its top would leave the screen.
  const Point pointer = find("MinesList/panel1/addBlood")->getBounds(nullptr).center();
  play(R"J(
    tap MinesList/panel1/addBlood
    until BloodList
    until "x2"
  )J");
  const Ref<DisplayObject> list = find("BloodList");
  const Rect box = list->getBounds(nullptr);
  // The size of one list unit on the screen, needed because the offsets of 40 and 100 are given in
  // the list's own units.
  const double unit = box.width / list->localBounds().width;
  EXPECT_NEAR(box.center().x, pointer.x, 0.5);
  // The upper bound of the screen wins: if the list would start above 0, it is moved down to 0 and
  // no longer ends 40 below the pointer.
  EXPECT_NEAR(box.y, std::max(0.0, pointer.y + 40 * unit - box.height), 0.5);
  // From squad slot 4, 100 further left.
  const Point slot4 = find("MinerIcon4/addBlood")->getBounds(nullptr).center();
  // The open list is moved to the slot and not made anew, so the same reference is measured again.
  play("tap MinerIcon4/addBlood\nwait 300");
  const Rect fromSlot = list->getBounds(nullptr);
  EXPECT_NEAR(fromSlot.center().x, slot4.x - 100 * unit, 0.5);
  EXPECT_NEAR(fromSlot.y, std::max(0.0, slot4.y + 40 * unit - fromSlot.height), 0.5);
  play(R"J(
    shot potions
    tap BloodList/item1
    sent cgi_distant_mine?act=blood type=1
  )J");
  // One potion is used up, and it adds 50 to the health of 10. The number of potions falls only
  // after the answer, hence the wait.
  waitUntil([&] { return model_->getItemNum(110) == potions - 1; });
  EXPECT_EQ(model_->getMinerInfo(id).blood(), 60);
  play(R"(until "60/")");
  const Ref<DisplayObject> slot = find("MinerIcon4/bloodStick");
  ASSERT_TRUE(slot);
  EXPECT_TRUE(slot.as<TextField>()->text().starts_with("60/")) << "the slot of the healed miner follows";
  // Leaves 39, one below the price of a pack. The single star diamond added afterwards makes the
  // purchase possible and uses up the balance.
  app().updateHostAccount(0, 0, -(app().hostPlayerCash() - 39));
  play(R"J(
    tap BloodList/bloodBuy1
    until "星钻不足！"
  )J");
  app().updateHostAccount(0, 0, 1);
  play(R"J(
    tap BloodList/bloodBuy1
    until "您确定要花费40星钻购买吗？"
    tap btnOK
    sent cgi_distant_mine act=buyBlood type=1
    until "购买成功！"
  )J");
  EXPECT_EQ(app().hostPlayerCash(), 0);
  // One potion was drunk and a pack holds five.
  EXPECT_EQ(model_->getItemNum(110), potions - 1 + 5);
}

// An attack answered without rounds still counts: the hub is asked again, the mine reloads, the hearts fall.
TEST_F(MineRemoteMinesTest, AttackWithoutRoundsStillUpdatesHubAndHearts) {
  enterMine(1000);
  openHub(Value::map({{"common_list", Value::list()}, {"dispatchNum", 0}}));
  const int64_t t = now();
  // The occupant entered 3000 seconds ago for a stay of an hour, so the protection of 2160 seconds
  // is over and the hole can be attacked.
  openMine(Value::list({occupant(3, 20005, t - 3000, t + 600)}), t - 600);
  model_->_homeData.set("love", 10);
  model_->_homeData.set("pk_num", 5);
  // The combat lists are empty, so there is no fight to show, and the updates must not depend on
  // one. The mine's index answer is held back, so it cannot overwrite the hearts that are checked
  // next.
  play(R"J(
    answer cgi_distant_mine?act=queryHole json {"ecode":0,"miner_list":[{"cpTime":99999999999,"enterTime":1,"overTime":2}]}
    tap MinesIcon3/img
    until battleBtn
    tap battleBtn
    tap MinesList/panel1
    tap setOutBtn
    answer cgi_distant_mine?act=dispatch json {"ecode":0,"isMyWin":1,"myCombatData":[],"enemyCombatData":[]}
    answer cgi_ios_mine?act=index stall
    tap btnOK
    sent cgi_distant_mine?act=dispatch type=2 idx=3 destuin=20003
    until "派出成功"
    sent cgi_distant_mine?act=index
    sent cgi_ios_mine?act=index
  )J");
  // 10 hearts less the 4 of a dispatch, taken off by the game itself.
  EXPECT_EQ(model_->_homeData.love(), 6);
}

// After a changed hole (-110) the picks stay, and picking again shows them in the slots.
TEST_F(MineRemoteMinesTest, ChangedHoleKeepsThePicksInSight) {
  enterMine(1000);
  model_->_remoteMinesList = RemoteMineHub(Value::map({{"dispatchNum", 0}}));
  model_->_homeData.set("love", 10);
  const int64_t t = now();
  openMine(Value::list(), t - 600);
  // The refusal with -110 makes the panel ask for the mine again and leave the picking view. The
  // confirmation before it is the one for a team that is not full.
  play(R"J(
    tap MinesIcon4/img
    tap battleBtn
    tap MinesList/panel1
    tap MinesList/panel2
    tap setOutBtn
    answer cgi_distant_mine?act=dispatch json {"ecode":-110,"direction":"该矿洞已经有人了"}
    answer cgi_distant_mine?act=visit json {"ecode":0,"member_list":[],"cpTime":1}
    tap btnOK
    until "该矿洞已经有人了"
    sent cgi_distant_mine?act=visit fuin=20003 mineid=1302
    absent MinesList
  )J");
  // Unlike closing the picking view, which empties the squad, this way out keeps both miners.
  EXPECT_EQ(mine_->squad().size(), 2u);
  // The second slot must show its picture as soon as the list is open again, without a new pick.
  play(R"J(
    tap MinesIcon4/img
    tap battleBtn
    until MinesList
    until MinerIcon2/ImgIconPic
  )J");
  EXPECT_EQ(mine_->squad().size(), 2u);
}

}  // namespace
}  // namespace tillora
