/*
 * Opens the bag for plots, a fish and a fish tank and checks the tabs, cards, prices and events
 * that result. A target is either built in code and handed to showBag, or reached by tapping
 * through a script. Stock is changed on the service first, and updataWarehouse then makes the game
 * look at it afresh, so a test that skips the second step still sees the old amounts. The tests
 * near the end use the growth panel and the card's description text without the bag.
 */
#include "game/app/api/IWarehouseBagAPI.h"
#include "game/model/warehouse/WareHouseItem.h"
#include "game/modules/business/warehouse/bag/BagScrollerItemRender.h"
#include "game/modules/business/warehouse/bag/NewBagView.h"
#include "game/modules/business/warehouse/bag/OperatePanel.h"
#include "game/modules/mainscene/farmland/FarmLand.h"
#include "game/modules/mainscene/pool/PoolFish.h"
#include "game/modules/mainscene/pool/view/FishTankRender.h"
#include "runtime/core/Numbers.h"
#include "tests/game/modules/business/warehouse/StockTest.h"

namespace tillora {
namespace {

constexpr int kRadish = 1, kPea = 7, kPineapple = 18, kCoconut = 19, kSunflower = 65;

class Bag : public StockTest {
 protected:
  void SetUp() override { play("include common/farm.journey"); }

  // The plot is not added to the farm; it serves merely as the bag's target. With cropId 0 it is
  // empty and the bag offers seeds, with a crop it offers fertiliser. Planting at the present
  // server time leaves the whole growing time to be priced.
  Ref<FarmLand> plot(int landKind, int cropId = 0) {
    auto land = make<FarmLand>();
    land->bitmap = landKind;
    land->cId = cropId;
    land->plantTime = app().serverTime();
    return land;
  }

  Ref<PoolFish> fry() { return make<PoolFish>(Value::map({{"fid", 1}, {"p", app().serverTime()}})); }

  void open(const Ref<Object>& target) {
    app().showBag(target);
    play("wait 500");
  }

  void stockUp(Shelf shelf, int id) {
    give(shelf, id, 1);
    app().updataWarehouse();
  }

  // Needs the bag on the stage, since the result of find is dereferenced unchecked.
  NewBagView& bar() { return *find("bag").as<NewBagView>(); }
  // Turns false as soon as closing begins, while the view may still be on its way out; "absent
  // bag" is the check for the view itself.
  bool isOpen() { return app().moduleAs<IWarehouseBagAPI>(Consts::MODULE_WAREHOURSE)->bagShowFlag(); }
};

TEST_F(Bag, OpensOnThePlotsLandOrTheNearestTabWithSeeds) {
  // Gives the selected tab and the number of tabs, which grows with the land kind: 3 for kind 0, 4
  // for kind 1, 6 for kind 3, 7 for 16 and 32.
  const auto tabFor = [this](int landKind) {
    open(plot(landKind));
    return std::pair(bar().tabSelectedIndex(), bar().tabLength());
  };
  EXPECT_EQ(tabFor(0), std::pair(0, 3));
  play("until bag/黄瓜\nabsent bag/白萝卜");

  // Without the organic seeds that every bag starts with, the ordinary ones show: the bag is not empty.
  const auto takeSeeds = [this](std::initializer_list<int> ids) {
    for (const int id : ids) {
      // Takes the full count, so that no seed of this id is left however many the player began
      // with.
      withPlayer([id](const server::Player& player) { player.take(Shelf::Seeds, id, player.count(Shelf::Seeds, id)); });
    }
    app().updataWarehouse();
  };
  takeSeeds({25, 26});
  EXPECT_EQ(tabFor(0), std::pair(2, 3));
  play(R"(until bag/白萝卜
          absent "背包里没有种子啦")");
  // Kind 1 adds a fourth tab, but no seed for it is in stock yet, so the bag falls back to tab 2.
  // Once the pineapple is stocked below, the same plot opens on tab 3.
  EXPECT_EQ(tabFor(1), std::pair(2, 4));
  stockUp(Shelf::Seeds, kPea);
  EXPECT_EQ(tabFor(3), std::pair(0, 6));
  play("until bag/豌豆");
  stockUp(Shelf::Seeds, kPineapple);
  EXPECT_EQ(tabFor(1), std::pair(3, 4));
  play("until bag/菠萝\nabsent bag/白萝卜");
  EXPECT_EQ(tabFor(16), std::pair(0, 7));
  EXPECT_EQ(tabFor(32), std::pair(0, 7));

  // A tab that the player chose stays, even when it is empty.
  play("tap 紫土地\nshot tabs\ntap bag/shopIcon\nuntil \"紫晶土地即将开放\"");
  EXPECT_EQ(bar().tabSelectedIndex(), 6);

  // With no seeds at all the bag says so, on the tab of the plot's land kind.
  play("wait 3000");
  // Together with 25 and 26, taken above, these are all the seeds the player began with or was
  // given here.
  takeSeeds({1, 2, 3, 11, 65, kPea, kPineapple});
  EXPECT_EQ(tabFor(0), std::pair(0, 3));
  play(R"(until "背包里没有种子啦")");
}

TEST_F(Bag, VeilsSeedsAboveTheHostsLevelAndLetsThemBeTried) {
  stockUp(Shelf::Seeds, kCoconut);
  open(plot(2));
  // Going to a tab of unveiled seeds and back shows that the veil neither stays behind on other
  // cards nor gets lost.
  play(R"(tap 黑土地
          until bag/椰子/levelVeil/=等级.32
          shot veiled
          tap 黄土地
          until bag/白萝卜
          absent bag/levelVeil
          tap 黑土地
          until bag/椰子/levelVeil)");
  std::vector<std::string> chosen;
  bar().addEventListener(Event::CHANGE, &app(), [&](Event& event) {
    if (const auto item = event.data.as<WareHouseItem>()) chosen.push_back(item->name);
  });
  // The seed is still veiled, yet one tap must report it exactly once.
  play("tap bag/椰子");
  EXPECT_THAT(chosen, testing::ElementsAre("椰子"));
}

TEST_F(Bag, OffersWhatFitsTheTarget) {
  open(plot(0, kRadish));
  play("until bag/普通化肥\nuntil \"-2.5小时\"\nabsent bag/普通鱼食\nabsent bag/SearchBar\nuntil bag/speedUp");
  open(fry());
  play("until bag/普通鱼食\nabsent bag/普通化肥\nuntil \"鱼苗期\"\nshot feed");
  open(make<FishTankRender>());
  play("until bag/蓝鳍鱼\nuntil \"搜索鱼苗\"\nabsent bag/speedUp\nshot fry");
  play("tap bag/searchInput\ntype \"鲸\"\nuntil \"背包中没有您要搜索的鱼苗。\"\nabsent shopIcon\nuntil bag/SearchBar");
  // The key press is meant to take back the single typed character; with the focus gone too, the
  // fish must be listed again.
  stage().pressKey(8);
  stage().setFocus(nullptr);
  play("until bag/蓝鳍鱼");
}

TEST_F(Bag, TakesOnlyItsOwnCategoryAndFetchesADroppedOne) {
  play("tap plot3\ntap 黄土地\nuntil bag/白萝卜");
  // The bag is showing seeds while a crop changes. It must go on showing seeds: 玉米 stays, and 苹果,
  // of which the player has no seed, must not slip in.
  app().removeItemFromWarehouse(Consts::WAREHUSE_CROP_PRODUCT, 6, 35);  // Shows the crops that are left.
  play("absent bag/苹果\nuntil bag/玉米");

  // The new seed goes to the service and to the game's own list. Opening its tab must then send a
  // fresh request before 玫瑰 can be expected.
  give(Shelf::Seeds, 101, 1);
  app().addItemToWarehouse(Consts::WAREHUSE_CROP_SEED, 101, 1);
  play("tap 点券\nsent cgi_farm_getuserseed\nuntil bag/玫瑰\nuntil bag/向日葵\nabsent bag/白萝卜");
}

TEST_F(Bag, ACardIsUsedOnceUntilTheSceneHasAnswered) {
  play("tap plot3\ntap 点券\nwait 500\nanswer act=planting drop");
  const auto card = find("bag/向日葵");
  // The card is looked up once, beforehand, so that all three taps hit the same spot with nothing
  // run in between.
  for (int taps = 0; taps < 3; ++taps) tapAtOnce(card);
  play("until \"网络通讯异常\"");
  EXPECT_EQ(requests("act=planting").size(), 1u);
  // The lost planting has cost nothing: the card still shows 2. The tap below proves that the card
  // works again, and 2 - 1 = 1 must then hold on both sides.
  EXPECT_EQ(textIn("向日葵/amount"), "2");

  play("tap bag/向日葵\nwait 1500");
  EXPECT_EQ(textIn("向日葵/amount"), "1");
  EXPECT_EQ(inService(Shelf::Seeds, kSunflower), 1);
}

TEST_F(Bag, FertilisingLeavesFishFoodOfTheSameIdAlone) {
  app().updataWarehouse();
  // Both items have id 1 and differ by type. Using the fertiliser must take it from 5 to 4 and
  // leave the fish food at 3.
  play(R"(
    answer getUserSeed json [{"type":24,"fId":1,"tName":"鱼粮","amount":3},{"type":3,"tId":1,"tName":"肥料","amount":5}]
    tap plot7
    tap feed
    tap bag/肥料
    until bag/肥料/=4
  )");
  open(fry());
  play("until bag/鱼粮/=3");
}

TEST_F(Bag, TurnsRoundWhenOpenedOnItsWayOut) {
  int closings = 0;
  const auto listener = make<EventDispatcher>();
  app().addEventListener(Consts::EVENT_CLOSE_BAG, listener.get(), [&] { ++closings; });
  open(plot(0));
  app().closeBag();
  play("wait 50");
  EXPECT_FALSE(isOpen());
  // Opened again 50 into its closing, the bag must change to the new target and not report a
  // close.
  open(plot(0, kRadish));
  play("until bag/普通化肥");
  EXPECT_EQ(closings, 0);

  app().closeBag();
  // The second call must not add a second event. The one event comes when the bag has gone, not at
  // the call, hence 0 here and 1 after the wait.
  app().closeBag();
  EXPECT_EQ(closings, 0);
  play("wait 500\nabsent bag");
  EXPECT_EQ(closings, 1);
}

TEST_F(Bag, SpeedingUpWithoutEnoughDiamondsShowsTheShortfall) {
  app().setHostPlayerCash(0);
  open(plot(0, kPineapple));
  // Read before the tap, because the bag and its panel are gone afterwards. With no diamonds the
  // shortfall equals the full price.
  const std::string price = toText(find("bag/operatePanel").as<OperatePanel>()->cashValue());
  play("tap bag/speedUp\nabsent bag\nunsent mature\nwait 500\nshot shortfall");
  EXPECT_EQ(textIn("CashTipDialog/numTF"), price);
  play("tap btnOK\nuntil shop.CashTab");
}

TEST_F(Bag, ItsGrowthPanelKeepsUpWithTheClockAndItsStarRipensTheCrop) {
  play("tap plot7\ntap feed\nuntil bag/普通化肥");
  const auto price = [this] { return find("bag/operatePanel").as<OperatePanel>()->cashValue(); };
  const uint32_t before = price();
  // Nothing here calls the panel's update; the wait gives it time to follow the clock by itself.
  play("clock +7200\nwait 3200");
  const uint32_t after = price();
  EXPECT_LT(after, before);

  play("tap bag/speedUp\ntap btnOK\nsent mature\nuntil bubble7.harvest\nabsent bag");
  // The host began with 200 diamonds and must pay the price shown after the clock moved, not the
  // earlier one.
  EXPECT_EQ(app().hostPlayerCash(), 200 - after);
}

TEST_F(Bag, ComesBackToThePageOfTheSeedThatRanOut) {
  // Six more kinds push the tab beyond one page, and the drag below turns to the next. 苹果 has a
  // single seed, so planting it removes the card; the bag must stay on 草莓's page and not jump back
  // to 白萝卜's.
  for (const int id : {4, 5, 6, 8, 9, 10}) stockUp(Shelf::Seeds, id);
  play(R"(tap plot3
          tap 黄土地
          until bag/白萝卜
          drag 900,640 300,640
          tap bag/苹果
          sent act=planting cId=10
          absent bag/苹果
          wait 500
          until bag/草莓
          absent bag/白萝卜)");
}

TEST_F(Bag, PanelsPriceTheTimeLeftAndKeepTheirContentForAnUnknownKind) {
  const auto panel = stage().gpuStage().addChild(make<LandOpetatePanel>(1, true));
  panel->setPosition(640, 360);
  // Updating before any land is set must be harmless and leave the price at 0.
  panel->update();
  EXPECT_EQ(panel->cashValue(), 0u);

  const auto land = plot(0, kPineapple);
  panel->setData(land);
  const uint32_t price = panel->cashValue();
  EXPECT_GT(price, 1u);
  play("until \"菠萝 (第1/\"\nabsent operatePanel/feed\nclock +7200");
  app().setServerTime(land->plantTime + 7200);
  panel->update();
  EXPECT_LT(panel->cashValue(), price);

  // No crop has id 9999, so the panel keeps the pineapple's content and its price stays above 0.
  panel->setData(plot(0, 9999));
  EXPECT_GT(panel->cashValue(), 0u);
  land->cropStatus = FarmLand::STEP_WITHERED;
  panel->setData(land);
  EXPECT_EQ(panel->cashValue(), 0u);
}

TEST(BagCard, NamesTheHoursInAToolsDescription) {
  const auto tool = make<WareHouseItem>();
  tool->type = Consts::ITEM_TYPE_TOOL;
  // The number counts when it leads straight to 小时: in "每3天，省12小时" the 3 is passed over for the
  // 12. A range such as 2至4 is kept whole, while a dot without decimals, a missing unit or an
  // empty text gives nothing.
  for (const auto& [description, shown] : {std::pair("缩短1.5小时。", "-1.5小时"),
                                           {"每3天，省12小时", "-12小时"},
                                           {"2至4小时", "-2至4小时"},
                                           {"5.小时", ""},
                                           {"可用7", ""},
                                           {"", ""}}) {
    tool->depict = description;
    EXPECT_EQ(BagScrollerItemRender::levelText(*tool), shown) << description;
  }
}

}  // namespace
}  // namespace tillora
