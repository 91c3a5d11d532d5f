// The own mine's windows, driven where a journey does not go: the level cost from level 111 on, the roster's sort,
// the dispatch whose selection went stale, the miner house's paging and wait, and the VIP price of construction items.
#include <algorithm>

#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/model/PlayerData.h"
#include "game/modules/mainscene/mine/MineAPI.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/modules/mainscene/mine/progress/ProgressPanel.h"
#include "game/modules/mainscene/mine/scrolls/MineScrolls.h"
#include "game/modules/mainscene/mine/upgrade/ConstructionPanel.h"
#include "game/modules/mainscene/mine/upgrade/UpgradeMinePanel.h"
#include "game/modules/mainscene/mine/worker/MineMinerHouseView.h"
#include "game/modules/mainscene/mine/worker/MyWorkerPanel.h"
#include "game/modules/mainscene/mine/worker/SelectMinerPanel.h"
#include "game/utils/Utils.h"
#include "runtime/core/Json.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/ui/List.h"
#include "runtime/ui/ListCollection.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

MovieClip& skinOf(const DisplayObject& panel) {
  auto& root = dynamic_cast<MovieClip&>(*dynamic_cast<const Container&>(panel).getChildAt(0));
  return root.getChildByName("ui") ? root.clip("ui") : root;
}

void press(DisplayObject& button) {
  button.dispatchEvent(MouseEvent(MouseEvent::MOUSE_DOWN, {0, 0}));
  button.dispatchEvent(MouseEvent(MouseEvent::MOUSE_UP, {0, 0}));
}

class MinePanelsTest : public GameTest {
 protected:
  void SetUp() override {
    play(R"(
      include common/farm.journey
      until mine_entrance
      tap mineEntrance
      until mineView 30000
      until gemVisual/=800
    )");
    model_ = app().getMineAPI()->getMineModel();
    ASSERT_TRUE(model_);
  }

  Ref<MineModel> model_;
};

// From level 111 on the upgrade checks and charges gems and treasure coins, and the panel shows those even when the
// row asks for no gems; the gold and coupons of the row are neither shown nor charged.
TEST_F(MinePanelsTest, TheCostFromLevel111IsShownAsItIsCharged) {
  Xml addon = Addon::xml();
  addon.child("mineUpgradeMax").setText("120");
  addon.child("mineUpgradeMaxLimit").setText("200");
  Xml rows = addon.child("mineCfg").child("mineUpgrade");
  rows.appendCopy(Xml::parse(R"(<upgrade level="110" name="钻石矿山" displayLevel="10" pencent="300" need="1" need2="1"
                                 need3="1" need4="1" ks1="20" ks2="20" ks3="20" ks4="20" ks5="20"/>)"));
  rows.appendCopy(Xml::parse(R"(<upgrade level="111" name="王者矿山" displayLevel="1" pencent="320" need="5" need2="30"
                                 need3="40" need4="0" ks1="20" ks2="20" ks3="20" ks4="20" ks5="20"/>)"));
  const MineHomeData& home = model_->_homeData;
  home.set("lv", 110);
  home.set("ljs", 10);
  home.set("cb_coin", 50);
  const double gold = app().hostPlayerMoney();
  const double coupons = app().hostCoupon();

  auto panel = make<UpgradeMinePanel>(nullptr, app(), model_);
  MovieClip& skin = skinOf(*panel);
  EXPECT_EQ(skin.clip("upIcon2").currentFrame(), 3);
  EXPECT_TRUE(skin.clip("upIcon3").visible());
  EXPECT_EQ(skin.clip("upIcon3").currentFrame(), 4);
  EXPECT_EQ(skin.text("cash").text(), "30");
  EXPECT_EQ(skin.text("ks5").text(), "20%");
  EXPECT_EQ(skin.text("rLabelT").text(), "矿石概率:");
  for (int k = 1; k <= 5; ++k) EXPECT_TRUE(skin.child("icon" + toText(k)).visible()) << k;

  home.set("cb_coin", 29);
  panel->upgrade();
  play(R"(until "您的财宝币不足。")");
  home.set("cb_coin", 50);
  play(R"(answer cgi_ios_mine?act=lvup json {"ecode":0})");
  panel->upgrade();
  play(R"(until "升级成功")");
  EXPECT_EQ(home.lv(), 111);
  EXPECT_EQ(home.ljs(), 5);
  EXPECT_EQ(home.cb_coin(), 20);
  EXPECT_EQ(home.baoshi(), 800);
  EXPECT_EQ(app().hostPlayerMoney(), gold);
  EXPECT_EQ(app().hostCoupon(), coupons);
  EXPECT_TRUE(model_->_homeData.card()[23]["s"].toInt() == 1);  // Course 24 opens from level 41.
}

TEST_F(MinePanelsTest, TheOreKindsOpenEveryTenLevels) {
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {10, 1}, {11, 2}, {40, 4}, {41, 5}, {200, 5}};
  for (const auto& [level, kinds] : cases) EXPECT_EQ(UpgradeMinePanel::oreKinds(level), kinds) << level;
}

// The roster sorts the home data's own list: busy miners (and those with three dispatches) last, then by star.
TEST_F(MinePanelsTest, TheRosterSortsTheHomeDataInPlace) {
  model_->getMinerInfo(5).set("limit", 3);
  auto roster = make<MyWorkerPanel>(nullptr, 1, app(), model_);
  auto order = [this] {
    std::vector<int> ids;
    for (const MinerRecord& miner : model_->_homeData.miners()) ids.push_back(miner.id());
    return ids;
  };
  const std::vector<int> busy = order();
  // Miner 8 has ore to collect, miner 7 is away in a remote mine and miner 5 has gone three times today.
  std::vector<int> last(busy.end() - 3, busy.end());
  std::ranges::sort(last);
  EXPECT_EQ(last, std::vector<int>({5, 7, 8}));
  EXPECT_EQ(roster->lastPage(), 2);
  MovieClip& skin = skinOf(*roster);
  EXPECT_EQ(skin.text("sortBtn/txt").text(), "按星级排");
  EXPECT_EQ(skin.text("limited").text(), "6/10");  // The explorer away in a remote mine counts too.
  press(skin.child("sortBtn"));
  EXPECT_DOUBLE_EQ(skin.child("sortBtn").scaleX(), 1) << "a button is drawn at its own size";
  EXPECT_EQ(skin.text("sortBtn/txt").text(), "按闲/忙排");
  const std::vector<int> byStar = order();
  for (size_t i = 1; i < byStar.size(); ++i) {
    EXPECT_GE(model_->getMinerInfo(byStar[i - 1]).star(), model_->getMinerInfo(byStar[i]).star());
  }
  press(skin.child("rightBtn"));
  EXPECT_EQ(roster->page(), 2);
  EXPECT_TRUE(skin.child("panel3").visible());
}

// A selection that a page turn left pointing at an empty card closes the dispatch without a request; without hearts
// only the free volunteer goes.
TEST_F(MinePanelsTest, AStaleSelectionClosesTheDispatchAndHeartsAreNeeded) {
  auto panel = make<SelectMinerPanel>(nullptr, 1, app(), model_, false);
  ASSERT_EQ(panel->idleMiners().size(), 4u);
  int closings = 0;
  panel->addEventListener(MineViewBase::CLOSE_PANEL, panel.get(), [&closings] { ++closings; });
  panel->sendWorker();
  play(R"(until "请选择工人")");
  panel->selectWorkerIndex(3);
  panel->selectWorkerIndex(3);
  EXPECT_EQ(panel->selectedSlot(), 0);
  panel->selectWorkerIndex(3);
  press(skinOf(*panel).child("rightBtn"));
  EXPECT_EQ(panel->page(), 2);
  EXPECT_EQ(panel->selectedSlot(), 3);
  panel->sendWorker();
  EXPECT_EQ(closings, 1);
  play("unsent act=work");

  auto again = make<SelectMinerPanel>(nullptr, 1, app(), model_, false);
  model_->_homeData.set("love", 0);
  const std::vector<MinerRecord> idle = again->idleMiners();
  const auto slotOf = [&idle](int id) {
    for (size_t i = 0; i < idle.size(); ++i) {
      if (idle[i].id() == id) return static_cast<int>(i);
    }
    return -1;
  };
  const int other = slotOf(1);
  ASSERT_GE(other, 0);
  ASSERT_LT(other, 3);
  again->selectWorkerIndex(other + 1);
  again->sendWorker();
  play(R"(until "爱心不足，无法派出")");
  play("unsent act=work");
  EXPECT_FALSE(skinOf(*again).child("card").visible()) << "no safe card in the own pit";
}

// Eleven stored miners make two pages; one stored 23 hours ago waits an hour more, and may go once it has passed.
TEST_F(MinePanelsTest, TheMinerHousePagesAndCountsTheWaitDown) {
  Value list = Value::list();
  const int64_t now = toInt64(app().serverTime());
  for (int i = 0; i < 11; ++i) {
    list.push(Value::map({{"id", i == 10 ? 2 : 1}, {"star", 1}, {"stamp", now - (i == 10 ? 23 * 3600 - 30 : 100)}}));
  }
  auto house = make<MineMinerHouseView>(app());
  house->_severData = Value::map({{"ecode", 0}, {"houseList", list}});
  house->show();
  play("wait 600");
  MovieClip& view = *house->view;
  EXPECT_EQ(view.text("pageText").text(), "1/2");
  // The head sits in its well, beside the countdown and not over it.
  const DisplayObject& row = view.child("item1");
  EXPECT_LE(view.child("item1/MinerHeadIcon").getBounds(&row).right(), view.child("item1/timer").getBounds(&row).x);
  view.child("btn_right").dispatchEvent(MouseEvent(MouseEvent::CLICK, {0, 0}));
  EXPECT_EQ(house->page(), 2);
  EXPECT_TRUE(view.child("item1").visible());
  EXPECT_FALSE(view.child("item2").visible());
  EXPECT_TRUE(view.text("item1/timer").text().starts_with("1:0:")) << view.text("item1/timer").text();
  EXPECT_FALSE(view.child("item1/btn_send").visible());
  play("clock +3630\nwait 1100");
  EXPECT_TRUE(view.child("item1/btn_send").visible());
  EXPECT_EQ(view.text("item1/timer").text(), "");
  house->closeView();
}

TEST_F(MinePanelsTest, AVipPaysFourFifthsOfTheMissingPieces) {
  model_->setItemNum(101, 4);
  model_->setItemNum(104, 6);
  auto panel = make<UnlockPosPanel>(app(), model_, nullptr, 4);
  EXPECT_EQ(panel->priceOf(0), 45);
  EXPECT_EQ(panel->priceOf(2), 60);
  app().hostPlayer()->m_vip_s = 1;
  EXPECT_EQ(panel->priceOf(0), 36);
  EXPECT_EQ(panel->priceOf(1), 84);
  EXPECT_EQ(panel->priceOf(2), 48);
  panel->act();
  play(R"(until "道具不足")");
  play("unsent act=pitup");
}

// A buy button greys once its item is held in full, and a tap where its price stood asks nothing: no part of a
// greyed button acts for it. The button of an item still missing asks as before.
TEST_F(MinePanelsTest, AGreyedBuyButtonTakesNoTapOnItsInnerText) {
  model_->setItemNum(101, 7);
  model_->setItemNum(102, 0);
  showMinePopup(app(), make<UnlockPosPanel>(app(), model_, nullptr, 4));
  play("wait 1000");
  const auto tapOn = [this](const std::string& path) {
    const Ref<DisplayObject> part = find(path);
    ASSERT_TRUE(part) << path;
    stage().tap(part->getBounds(nullptr).center());
  };
  tapOn("buyBtn_1/price");
  play(R"(absent "星钻购买么？")");
  tapOn("buyBtn_2/price");
  play(R"(until "您确定要花费105星钻购买么？")");
}

// In the dream view a miner below its most HP is healed with a potion, which is bought five at a time first.
TEST_F(MinePanelsTest, PotionsAreBoughtAndHealADreamCard) {
  auto roster = make<MyWorkerPanel>(nullptr, 1, app(), model_);
  app().popUpWin(roster, Utils::createNatModal);
  play("wait 600");
  MovieClip& skin = skinOf(*roster);
  press(skin.child("NewSortBtn"));
  ASSERT_TRUE(roster->dreamMode());
  EXPECT_EQ(skin.text("NewSortBtn/txt").text(), "经典矿山");
  EXPECT_TRUE(skin.child("panel4").visible());
  EXPECT_FALSE(skin.child("panel1").visible());
  const MinerRecord first = model_->_homeData.miners().front();
  press(skin.child("panel4/addBlood"));
  play(R"(until "生命值已满。")");
  EXPECT_FALSE(skin.child("BloodList").visible());

  first.set("blood", 10);
  // The service fills no miner above its most, so the miner is low there too.
  withPlayer([&](const server::Player& player) {
    const Value mine = player.record("mine");
    for (const Value& miner : mine["miner"].values()) {
      if (miner["id"].toInt() == first.id()) miner.set("blood", 10);
    }
    player.setRecord("mine", mine);
  });
  press(skin.child("panel4/addBlood"));
  ASSERT_TRUE(skin.child("BloodList").visible());
  const int held = model_->getItemNum(110);
  EXPECT_EQ(skin.text("BloodList/item1/Num").text(), "x" + toText(held));
  EXPECT_EQ(skin.text("BloodList/item2/Num").text(), "x0");
  press(skin.child("BloodList/item2"));
  play(R"(until "没有这种药水了。")");
  withPlayer([](const server::Player& player) { player.earn(server::Currency::Diamonds, 100); });
  app().hostPlayer()->lumocash += 100;
  const double cash = app().hostPlayerCash();
  press(skin.child("BloodList/bloodBuy1"));
  play(R"(
    until "您确定要花费40星钻购买吗？"
    tap btnOK
    sent cgi_distant_mine act=buyBlood type=1
    until "购买成功！"
  )");
  EXPECT_EQ(model_->getItemNum(110), held + 5);
  EXPECT_EQ(app().hostPlayerCash(), cash - 40);
  EXPECT_EQ(skin.text("BloodList/item1/Num").text(), "x" + toText(held + 5));
  press(skin.child("BloodList/item1"));
  play("sent cgi_distant_mine?act=blood type=1\nwait 300");
  EXPECT_EQ(model_->getMinerInfo(first.id()).blood(), 60);
  EXPECT_EQ(model_->getItemNum(110), held + 4);
  press(skin.child("sortBtn"));
  EXPECT_FALSE(skin.child("BloodList").visible()) << "another control closes the potion list";
  // So do the miner house, the attribute grid and a skill slot, whatever they open.
  for (const std::string other : {"btn_house", "panel4/unlockBtn", "panel4/skill1"}) {
    const MinerRecord shown = model_->_homeData.miners().front();
    shown.set("blood", 10);
    roster->setInfo(1);
    press(skin.child("panel4/addBlood"));
    ASSERT_TRUE(skin.child("BloodList").visible()) << other;
    DisplayObject& control = skin.child(other);
    press(control);
    control.dispatchEvent(MouseEvent(MouseEvent::CLICK, {0, 0}));
    EXPECT_FALSE(skin.child("BloodList").visible()) << other;
    play("wait 600");
  }
  // The attribute grid holds the roster until the roster leaves the stage.
  app().removePopUpWin(roster);
  play("wait 600");
}

// A dream card's skill picture is fitted into 36 by 36 and cut to its slot's icon.
TEST_F(MinePanelsTest, ADreamSkillPictureIsCutToItsSlot) {
  auto roster = make<MyWorkerPanel>(nullptr, 1, app(), model_);
  app().popUpWin(roster, Utils::createNatModal);
  play("wait 600");
  MovieClip& skin = skinOf(*roster);
  press(skin.child("NewSortBtn"));
  const MinerRecord first = model_->_homeData.miners().front();  // On the first card, now that they are sorted.
  first.set("skill_list", Value::list({Value::map({{"skillId", 2}, {"lv", 3}, {"isGenius", 0}})}));
  roster->setInfo(1);
  auto& slot = skin.child<Container>("panel4/skill1");
  EXPECT_EQ(slot.text("Name").text(), "强攻3级");
  const Ref<DisplayObject> picture = slot.getChildByName("skillPicture");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->mask().get(), &slot.child("Icon"));
  play("wait 1000\nshot dream-skill");
  const Rect drawn = picture->getBounds(&slot);
  EXPECT_LE(drawn.width, 36.5);
  if (drawn.width > 0) {
    EXPECT_NEAR(drawn.center().x, slot.child("Icon").bounds().center().x, 0.5);
    EXPECT_NEAR(drawn.center().y, slot.child("Icon").bounds().center().y, 0.5);
  }
  first.set("skill_list", Value::list());
  roster->setInfo(1);
  EXPECT_FALSE(slot.getChildByName("skillPicture"));
}

// A miner back from a friend's mine brings fossil eggs and a rare find that the farm keeps; the popup closes its rows
// up, names no ore for a skill kind outside 1 to 5, and the yield is booked in the warehouse.
TEST_F(MinePanelsTest, AHarvestBooksTheFindsAndShowsOnlyItsRows) {
  const MinerRecord chased = model_->getMinerInfo(8);
  chased.set("xiyou_output", 2174);
  chased.set("s_output", 3);
  const int ore = chased.out_id();
  const int before = model_->getItemNum(ore);
  const int stones = model_->_homeData.ljs();
  auto panel = make<ProgressPanel>(nullptr, app(), model_);
  app().popUpWin(panel, Utils::createGltModal);
  play(R"(answer cgi_ios_mine?act=harvest json {"ecode":0,"tips":"矿洞里很热","id":6,"num":2})");
  panel->harvest(8);
  play("until harvestPanel/txt1\nwait 500");
  const Ref<DisplayObject> popup = find("harvestPanel");
  ASSERT_TRUE(popup);
  auto& skin = dynamic_cast<MovieClip&>(*popup);
  EXPECT_FALSE(skin.child("txt2").visible()) << "item 2174 has no mine configuration";
  EXPECT_TRUE(skin.child("txt3").visible());
  EXPECT_EQ(skin.text("txt3").text(), "化石蛋x3");
  EXPECT_DOUBLE_EQ(skin.child("txt3").y(), 120);
  EXPECT_DOUBLE_EQ(skin.child("txt4").y(), 120 + 35 + 15);
  EXPECT_EQ(skin.text("txt4").text(), "矿洞里很热");
  EXPECT_EQ(skin.text("skillLaunchTf").text(), "技能发动额外获取x2个");
  EXPECT_EQ(model_->getItemNum(ore), before + 6);
  EXPECT_EQ(model_->getItemNum(109), 3);
  EXPECT_EQ(model_->getItemNum(2174), 1);
  EXPECT_EQ(model_->_homeData.ljs(), stones);
  EXPECT_EQ(model_->getMinerInfo(8).f_uin(), 0u);
  EXPECT_EQ(panel->classicList()->list()->dataProvider()->length(), 0);
}

}  // namespace
}  // namespace tillora
