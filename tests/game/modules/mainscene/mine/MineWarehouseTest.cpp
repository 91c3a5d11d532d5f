// The mine's warehouse: the native window's pages, tabs and composing, the sale window, and the GPU list that no tap
// of the game opens.
#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/modules/mainscene/mine/MineAPI.h"
#include "game/modules/mainscene/mine/MineCommonButton.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/scrolls/MineScrolls.h"
#include "game/modules/mainscene/mine/warehouse/WarehousePanels.h"
#include "game/utils/Utils.h"
#include "runtime/core/Run.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/ui/List.h"
#include "runtime/ui/ListCollection.h"
#include "server/Player.h"
#include "tests/game/modules/mainscene/mine/MineTest.h"

namespace tillora {
namespace {

// Checks the warehouse from its counting rules up to its windows. The rule tests pass hand-made
// `rep` lists to the free functions, while the screen tests write stock into the server's player
// record, enter the mine and compare what the windows show with the model. Both windows and the
// sale and upgrade windows they open work on that one model, so a sale or an upgrade must show up
// in the rows, in the capacity text and in getItemNum alike.
TEST(WarehouseRulesTest, CountsRoomFiltersByCategoryAndPricesFragments) {
  const Value rep = Value::list({Value::map({{"id", 1}, {"num", 8}}), Value::map({{"id", 12}, {"num", 0}}),
                                 Value::map({{"id", 101}, {"num", 4}}), Value::map({{"id", 1005}, {"num", 3}}),
                                 Value::map({{"id", 12000}, {"num", 2}})});
  // Every entry takes room, in a category or not.
  EXPECT_EQ(warehouse::usedRoom(rep), 17);
  // The trailing space is part of the text; the window tests below look for it too, as in "76/180
  // ".
  EXPECT_EQ(warehouse::capacityText(Value::list(), 60), "0/60 ");
  EXPECT_EQ(warehouse::entriesOf(rep, 1, false).size(), 3u);  // Not the empty one, not 12000.
  // A category without entries gives an empty list, not an error.
  EXPECT_EQ(warehouse::entriesOf(rep, 3, false).size(), 0u);
  EXPECT_EQ(warehouse::entriesOf(rep, 4, false)[0]["id"].toInt(), 101);
  EXPECT_EQ(warehouse::entriesOf(rep, 5, false)[0]["id"].toInt(), 1005);
  // Indexed by star count: one to four stars cost 10, 20, 25 and 30 fragments, and a count outside
  // that range costs 0.
  const int prices[] = {0, 10, 20, 25, 30, 0};
  for (int star = 0; star <= 5; ++star) EXPECT_EQ(warehouse::composePrice(star), prices[star]) << star;
}

// The window lists only kinds with an item row, whose ids compare as numbers, in `rep` order; a kind held in two
// entries shows twice.
TEST(WarehouseRulesTest, TheWindowListsConfiguredKindsOnly) {
  const tillora::Run run;
  // The id "101.0" must match the entry 101, which a comparison of strings would miss; kind 2 has
  // no row and drops out.
  Addon::setXml(Xml::parse(R"(<addon><mineCfg><items><item id="1"/><item id="101.0"/></items></mineCfg></addon>)"));
  const Value rep = Value::list({Value::map({{"id", 1}, {"num", 8}}), Value::map({{"id", 2}, {"num", 3}}),
                                 Value::map({{"id", 101}, {"num", 4}}), Value::map({{"id", 1}, {"num", 2}})});
  std::vector<int> ids;
  for (const Value& entry : warehouse::entriesOf(rep, 1, true)) ids.push_back(entry["id"].toInt());
  EXPECT_EQ(ids, (std::vector<int>{1, 101, 1}));
  // Both entries of kind 1 fall in category 2, and kind 101 does not.
  EXPECT_EQ(warehouse::entriesOf(rep, 2, true).size(), 2u);
}

// Works on a stocked mine. The stock goes into the player's record before the mine is entered, so
// the client loads it like any other holding, and model_ and scene_ are taken once the view is up.
class MineWarehouseTest : public MineScreenTest {
 protected:
  // The seeded mine, with fragments of a one-, a two- and a three-star miner and a map fragment besides.
  // Items of `held` are held in those counts, beside the seeded stock or in place of it.
  void enterMine(const std::vector<std::pair<int, int>>& held = {}) {
    play("include common/farm.journey");
    // Edits a copy of the "mine" record and puts it back with setRecord at the end; the sequence
    // matters, as the journey that makes the farm runs before and the tap on the mine comes after.
    withPlayer([&held](const server::Player& player) {
      Value mine = player.record("mine");
      for (const auto& [id, count] : {std::pair{1003, 12}, {1005, 3}, {1008, 30}, {1300, 2}}) {
        mine["rep"].push(Value::map({{"id", id}, {"num", count}}));
      }
      // A kind already in stock has its count overwritten instead of added to, so {101, 35} means
      // 35 in total. Kinds not found get an entry of their own at the end, which also sets their
      // place in the list.
      for (const auto& [id, count] : held) {
        bool found = false;
        for (const Value& entry : mine["rep"].values()) {
          if (entry["id"].toInt() != id) continue;
          entry.set("num", count);
          found = true;
        }
        if (!found) mine["rep"].push(Value::map({{"id", id}, {"num", count}}));
      }
      player.setRecord("mine", mine);
    });
    play(R"(
      until mine_entrance
      tap mineEntrance
      until mineView 30000
      wait 1000
    )");
    model_ = app().getMineAPI()->getMineModel();
    scene_ = app().getMineAPI()->getMineView();
    ASSERT_TRUE(model_ && scene_);
  }

  // Goes through the view's own method, as the game does, and waits for the window to settle
  // before handing it out.
  Ref<NewWareHousePanel> openNative() {
    scene_->showWarehousePanel();
    play("until NewWareHousePanel/closeBtn\nwait 600");
    return find("NewWareHousePanel").as<NewWareHousePanel>();
  }
};

// Walks through the pages and tabs, then composes from the fragment tab, where the row order
// follows the order in which enterMine pushed the fragments.
TEST_P(MineWarehouseTest, PagesByEightAndComposesTheFragmentsUnderTheLimit) {
  enterMine();
  const Ref<NewWareHousePanel> panel = openNative();
  ASSERT_TRUE(panel);
  // Thirteen entries have an item row: 1, 2, 3, 101, 201, 110, 13, 14, 203 and the four fragments.
  EXPECT_EQ(panel->pageCount(), 2);
  // The arrows are disabled at the ends: the left one on page 1, the right one on page 2. Thirteen
  // entries leave five for the second page, so item5 shows and item6 does not.
  EXPECT_FALSE(panel->skin()->child("leftBtn").mouseEnabled());
  EXPECT_TRUE(panel->skin()->child("rightBtn").mouseEnabled());
  play("tap NewWareHousePanel/rightBtn");
  EXPECT_EQ(panel->page(), 2);
  EXPECT_TRUE(panel->skin()->child("item5").visible());
  EXPECT_FALSE(panel->skin()->child("item6").visible());
  EXPECT_FALSE(panel->skin()->child("rightBtn").mouseEnabled());

  // The rare ores have a tab of their own.
  play("tap NewWareHousePanel/tab3\nuntil \"蓝宝石原石\"\nuntil \"钻石原石\"");
  EXPECT_TRUE(panel->skin()->child("item2").visible());
  EXPECT_FALSE(panel->skin()->child("item3").visible());
  play("tap NewWareHousePanel/tab2\nabsent \"钻石原石\"");
  play("tap NewWareHousePanel/tab5");
  EXPECT_EQ(panel->tab(), 5);
  // Pages count from 1, and the change of tab starts at the first one.
  EXPECT_EQ(panel->page(), 1);
  // The skin's frame follows the tab number.
  EXPECT_EQ(panel->skin()->currentFrame(), 5);
  // The limit is two stars: the one- and the two-star fragment compose, the three-star and the map fragment do not.
  const bool composes[] = {true, true, false, false};
  for (int row = 1; row <= 4; ++row) {
    EXPECT_EQ(panel->skin()->child("item" + std::to_string(row) + "/composeBtn").visible(), composes[row - 1]);
  }
  // Row 2 is fragment 1005, sent as miner id 5. Three are held against a price of 20, and the
  // request still goes out, so the shortage is told after the confirmation and not before it.
  play(R"(
    shot fragments
    tap NewWareHousePanel/item2/composeBtn
    until "您确认要消耗20个碎片来兑换矿工吗?"
    tap btnOK
    sent cgi_ios_mine act=debrisExchange id=5
    until "碎片不足"
  )");
  // Counted after the refused exchange, so the check below measures just the one that succeeds.
  const size_t miners = model_->_homeData.miner().size();
  // Row 1 is fragment 1003, a one-star miner: 12 held less the price of 10 leaves the 2 that both
  // the row and the model show.
  play(R"(
    tap NewWareHousePanel/item1/composeBtn
    until "您确认要消耗10个碎片来兑换矿工吗?"
    tap btnOK
    sent cgi_ios_mine act=debrisExchange id=3
    until "合成成功"
    until "x2"
  )");
  EXPECT_EQ(model_->_homeData.miner().size(), miners + 1);
  EXPECT_EQ(model_->getItemNum(1003), 2);
}

TEST_P(MineWarehouseTest, TheRowsShowWhatTheUpgradeWindowSpentOnceItCloses) {
  // The seeded mine holds 76 with its fragments, 4 of them kind 101. Raising that kind to 35 and
  // adding 21 and 28 of the others makes 76 - 4 + 84 = 156.
  enterMine({{101, 35}, {102, 21}, {103, 28}});
  const Ref<NewWareHousePanel> panel = openNative();
  ASSERT_TRUE(panel);
  // The native window stays open below the upgrade window. Its three material rows have to vanish
  // without a change of tab, because their counts fall to zero.
  play(R"(
    tap NewWareHousePanel/tab4
    until "木料"
    until "铁钉"
    until "石料"
    tap NewWareHousePanel/upgradeBtn
    until upgradeWarehousePanel/upgradeBtn
    tap upgradeWarehousePanel/upgradeBtn
    sent cgi_ios_mine?act=repup
    until "升级成功"
    absent upgradeWarehousePanel/upgradeBtn
    absent "木料"
    absent "铁钉"
    absent "石料"
  )");
  // The limit has also grown, from 180 to 210, so the text proves that both numbers were redrawn.
  EXPECT_EQ(panel->skin()->text("capacityT").text(), "72/210 ") << "156 held, 84 of them spent";
  EXPECT_EQ(model_->getItemNum(101), 0);
}

// Row 4 is the map fragment, 1300, whose sale goes to cgi_distant_mine and pays in treasure coins
// instead of gems.
TEST_P(MineWarehouseTest, SellsTreasureFragmentsThroughTheSecondSaleAndStaysOpenOnARefusal) {
  enterMine();
  openNative();
  // The sale window starts with the 2 held. The prepared refusal serves the first press, which
  // leaves the window open; leftBtn then lowers the count to 1 and the second press reaches the
  // server.
  play(R"(
    tap NewWareHousePanel/tab5
    tap NewWareHousePanel/item4/sellBtn
    until SalePanel/saleBtn
    until SalePanel/=2
    answer cgi_distant_mine?act=sale json {"ecode":-1,"direction":"不行"}
    tap SalePanel/saleBtn
    until "网络错误"
    until SalePanel/saleBtn
    tap SalePanel/leftBtn
    tap SalePanel/saleBtn
    sent cgi_distant_mine?act=sale id=1300 num=1
    until "出售成功，获得1个财宝币"
    absent SalePanel/saleBtn
    until "x1"
  )");
  EXPECT_EQ(model_->getItemNum(1300), 1);
  // The refused and the accepted sale alike must have stayed away from the address that ores are
  // sold through.
  EXPECT_EQ(requests("cgi_ios_mine?act=sale").size(), 0u);
}

// Builds the panel by hand and pops it up itself, then follows one sale from the shelf to the gem
// counter and the capacity text.
TEST_P(MineWarehouseTest, TheGpuListSwitchesCategoriesSellsAndUpgrades) {
  enterMine();
  auto panel = make<WarehousePanel>(Weak<MineView>(scene_), app(), model_);
  // Counts the close events of this panel alone, so closing the upgrade window on the way must not
  // add to it.
  int closed = 0;
  panel->addEventListener(GlintMainViewBase::CLOSE_PANEL, panel.get(), [&closed] { ++closed; });
  app().popUpWin(panel, Utils::createGltModal);
  play("wait 800");
  EXPECT_EQ(panel->selectedTab(), 1);
  // The selected tab's button is not touchable, so a second tap cannot choose it again; the others
  // stay open to touch.
  EXPECT_FALSE(find("WarehousePanel/labelBtn1")->touchable());
  EXPECT_TRUE(find("WarehousePanel/labelBtn2")->touchable());
  // Thirteen entries in rows of four, the map fragment included.
  EXPECT_EQ(panel->list()->list()->dataProvider()->length(), 4);
  play(R"(
    until "容量："
    until "76/180 "
    shot gpu-warehouse
    tap WarehousePanel/labelBtn2
  )");
  EXPECT_EQ(panel->selectedTab(), 2);
  EXPECT_EQ(panel->list()->list()->dataProvider()->length(), 1) << "stone, iron and copper";
  EXPECT_FALSE(find("WarehousePanel/labelBtn2")->touchable());
  // The first item on the first shelf is stone. The sale offers the 8 held, which brings 800 gems
  // to 808 and the used room from 76 to 68.
  play(R"(
    tap shelf1/saleBtn0
    until SalePanel/saleBtn
    tap SalePanel/saleBtn
    sent cgi_ios_mine?act=sale id=1 num=8
    until "出售成功，获得8个宝石"
    until gemVisual/=808
    until "68/180 "
    tap WarehousePanel/upgradeBtn
    until upgradeWarehousePanel/upgradeBtn
    tap upgradeWarehousePanel/closeBtn
    absent upgradeWarehousePanel/upgradeBtn
    tap WarehousePanel/closeBtn
  )");
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(panel->list()->list()->dataProvider()->length(), 1);  // The ore left: iron and copper.
}

INSTANTIATE_MINE_SCREENS(MineWarehouseTest);

}  // namespace
}  // namespace tillora
