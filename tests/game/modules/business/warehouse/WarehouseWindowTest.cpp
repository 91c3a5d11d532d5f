/*
 * Sells, locks and searches goods in the warehouse window and compares the amounts and balances
 * shown with those the service holds. Scripted answers stand for refusals, delays and losses, and
 * after a failed sale the window must show its old amounts and allow another try. A scripted
 * answer serves one request; the next one reaches the service again. SetUp leaves the window open
 * with its first cards loaded.
 */
#include <fmt/format.h>

#include "game/gpu/TabButton.h"
#include "tests/game/modules/business/warehouse/StockTest.h"

namespace tillora {
namespace {

constexpr int kRadish = 1, kTomato = 6, kSunflower = 65, kClownfish = 1, kAngelfish = 6;

class WarehouseWindow : public StockTest {
 protected:
  void SetUp() override {
    play("include common/farm.journey");
    // The sunflowers and the angelfish are sold for coupons, so the coupon tab has one of either
    // shelf to show.
    give(Shelf::Crops, kSunflower, 4);
    give(Shelf::Fish, kAngelfish, 1);
    app().updataWarehouse();
    app().showWareHouse();
    play("until 白萝卜/lockBtn");
  }
};

TEST_F(WarehouseWindow, SellsEveryKindOfGoodsForWhatTheServicePays) {
  play(R"(
    tap warehouse.FishTab
    tap 小丑鱼
    tap addBtn
    tap okBtn
    sent cgi_fish_sale flag=single num=2 fIds=1
    until "小丑鱼2个"
    wait 3000
  )");
  EXPECT_EQ(textIn("小丑鱼/amount"), "8");

  // Seeds sell below their purchase price, so a second question follows the first okBtn.
  // Cancelling it must send nothing and close the panel.
  play(R"(
    tap warehouse.SeedTab
    tap 胡萝卜
    tap okBtn
    until "种子的出售价低于购入价！"
    tap cancelBtn
    unsent cgi_farm_seed_sell
    absent SellPanel
    tap 胡萝卜
    tap okBtn
    tap okBtn
    sent cgi_farm_seed_sell cId=2 number=1 sale=25
    wait 3000
  )");
  EXPECT_EQ(textIn("胡萝卜/amount"), "7");

  // There is just one 神仙鱼, so addBtn cannot raise the amount and the request must say num=1.
  play(R"(
    tap warehouse.CouponTab
    absent sellAllBtn
    tap 向日葵
    until icoCoupon
    absent icoGold
    tap okBtn
    sent cgi_farm_sale? cId=65 buyway=1
    until receipt/icoCoupon
    wait 3000
    shot coupons
    tap 神仙鱼
    tap addBtn
    tap okBtn
    sent cgi_fish_sale num=1 buyway=1
    wait 3000
    absent 神仙鱼
  )");
  EXPECT_EQ(textIn("向日葵/amount"), "3");
  expectBalancesAgree();

  play(R"(
    tap warehouse.FishTab
    tap sellAllBtn
    until "您确定要将全部成鱼都出售吗？"
    tap okBtn
    until "售出全部"
    wait 3000
    until "仓库空空如也！"
    tap sellAllBtn
    until "您没有选择任何出售的物品"
    tap okBtn
    tap warehouse.SeedTab
    tap sellAllBtn
    tap okBtn
    sent cgi_farm_seed_sell cIds=1,2,3,11,25,26
    until "售出全部"
  )");
  EXPECT_EQ(inService(Shelf::Fish, kClownfish), 0);
  // Selling all seeds left out id 65, which belongs to the coupon goods; its two seeds must still
  // be there.
  EXPECT_EQ(inService(Shelf::Seeds, kSunflower), 2);
  expectBalancesAgree();
}

TEST_F(WarehouseWindow, ARefusedOrLostSaleChangesNothingAndCanBeTriedAgain) {
  // The refusal carries "money":10, which must not be credited. The panel stays open after a
  // failure, so okBtn is tapped again without choosing the card anew.
  play(R"(
    tap 白萝卜
    answer cgi_farm_sale? json {"ecode":-1,"direction":"今天不收萝卜","cId":1,"money":10}
    tap okBtn
    until "今天不收萝卜"
    absent receipt
    answer cgi_farm_sale? stall
    tap okBtn
    until "网络异常，请重试"
    absent receipt
  )");
  EXPECT_EQ(textIn("白萝卜/amount"), "48");
  expectBalancesAgree();

  play(R"(
    tap okBtn
    until "白萝卜1个"
    wait 3000
    answer cgi_farm_saleall json {"ecode":-1,"direction":"今天不收蔬果"}
    tap sellAllBtn
    tap okBtn
    until "今天不收蔬果"
    absent receipt
  )");
  EXPECT_EQ(textIn("白萝卜/amount"), "47");
  EXPECT_EQ(inService(Shelf::Crops, kRadish), 47);
  expectBalancesAgree();
}

TEST_F(WarehouseWindow, ASaleWhoseAnswerWasLostShowsAtTheNextLook) {
  // Plays the part of a sale that the service booked although its answer got lost: the service has
  // 47 while the window goes on showing 48 until a tab is chosen.
  withPlayer([](const server::Player& player) { player.take(Shelf::Crops, kRadish, 1); });
  play("tap 白萝卜\nanswer cgi_farm_sale? drop\ntap okBtn\nuntil \"网络异常，请重试\"\ntap 20,400");
  EXPECT_EQ(textIn("白萝卜/amount"), "48");
  play("tap warehouse.FruitTab\nwait 500");
  EXPECT_EQ(textIn("白萝卜/amount"), "47");
}

TEST_F(WarehouseWindow, LoggingOutDuringASaleLeavesNothingBehind) {
  play("tap 白萝卜\nwait 1000");
  // Logging out follows at once, while the sale is still under way. The last tap of the script
  // proves that nothing is left lying over the login page.
  tapAtOnce(find("okBtn"));
  app().dispatch(Consts::EVENT_LOGOUT);
  play("until enterLumoBtn\nabsent warehouse\nabsent SellPanel\nabsent receipt\ntap Policy/checkBox");
}

TEST_F(WarehouseWindow, DoubleTapsOpenOneWindowAndSellOnce) {
  // The window is open already. Closing it once at the end must leave none, which would fail if
  // this call had opened a second.
  app().showWareHouse();
  play("tap 白萝卜\nwait 1000");
  const auto ok = find("okBtn");
  tapAtOnce(ok);
  tapAtOnce(ok);
  play("wait 30");
  // A later tap hits the panel after the sale has begun, unlike the two above, which come with no
  // time between them.
  tapAtOnce(ok);
  play("wait 3000");
  EXPECT_EQ(requests("cgi_farm_sale?").size(), 1u);
  EXPECT_EQ(textIn("白萝卜/amount"), "47");
  expectBalancesAgree();
  play("tap warehouse/CloseBtn\nabsent warehouse");
}

TEST_F(WarehouseWindow, SellAllSendsTheSelectedTabsOwnGoods) {
  // Crops and fish share ids: the crops' must not be sold as fish while the fish are still on their way.
  app().updataWarehouse();
  // The fish list stalls, so the fish tab has nothing to sell even though crops are loaded. A
  // request for fish at this point would carry crop ids.
  play(R"(
    tap warehouse.FruitTab
    answer cgi_fish_user_rep stall
    tap warehouse.FishTab
    tap sellAllBtn
    until "您没有选择任何出售的物品"
    tap okBtn
    unsent cgi_fish_sale
    until "网络异常，请重试"
    absent goodsList
    tap warehouse.SeedTab
    tap sellAllBtn
    until "您确定要将全部种子都出售吗？"
  )");
  // Another list is counted while the question is open.
  give(Shelf::Crops, kTomato, 1);
  // Adding the crop makes the game count the crops while the question is about seeds. The sale
  // must keep the ids and the sum of 2960 that belong to the seeds.
  app().addItemToWarehouse(Consts::WAREHUSE_CROP_PRODUCT, kTomato, 1);
  play("tap okBtn\nsent cgi_farm_seed_sell cIds=1,2,3,11,25,26 money=2960\nuntil receipt");
  expectBalancesAgree();
}

TEST_F(WarehouseWindow, APadlockGoesBackUnlessTheServiceHasLocked) {
  const auto looksLocked = [this](const std::string& card) {
    return find(card + "/lockBtn").as<TabButton>()->selected();
  };
  // A refusal, a bare "ecode":0 that confirms no lock, and a lost answer must all turn the padlock
  // back, in both tabs.
  for (const char* answer : {R"(json {"ecode":-1,"direction":"不行"})", R"(json {"ecode":0})", "drop"}) {
    for (const auto& [tab, card, path] :
         {std::tuple("FruitTab", "番茄", "cgi_farm_set_lock"), std::tuple("FishTab", "小丑鱼", "cgi_fish_rep_lock")}) {
      play(fmt::format("tap warehouse.{}\nanswer {} {}\ntap {}/lockBtn\nwait 500\nabsent veil\nabsent SellPanel", tab,
                       path, answer, card));
      EXPECT_FALSE(looksLocked(card)) << card << ' ' << answer;
    }
  }

  play("tap 小丑鱼/lockBtn\nuntil 小丑鱼/veil");
  EXPECT_TRUE(looksLocked("小丑鱼"));
  // The veil is as high as the card and lies over its title as well.
  const auto card = find("小丑鱼");
  // Measured in the card's own coordinates, so y = 0 is the card's top edge.
  const Rect veil = find("小丑鱼/veil")->getBounds(card.get());
  EXPECT_DOUBLE_EQ(veil.y, 0);
  EXPECT_DOUBLE_EQ(veil.height, card->height());
  EXPECT_EQ(textIn("warehouse/total"), "");
  play("until warehouse/totalBar");
  // Tapping a locked card asks about unlocking and must not open the sell panel.
  play(R"(
    tap 小丑鱼
    until "是否解锁？"
    tap okBtn
    sent cgi_fish_rep_lock flag=unlock fId=1
    absent veil
    absent SellPanel
    tap warehouse.SeedTab
    tap 玉米/lockBtn
    sent cgi_farm_set_lock crop=3:1 locktype=1
    until 玉米/veil
  )");
}

TEST_F(WarehouseWindow, ASearchSpansTheTabsAndOutlastsASale) {
  // The two fish belong to different tabs, coupons and fish, and the search must find both.
  // Selling all is not offered while it lasts.
  play(R"(
    tap warehouse/searchInput
    type "鱼"
    until 神仙鱼
    until 小丑鱼
    absent sellAllBtn
    shot search
  )");
  EXPECT_EQ(textIn("warehouse/total"), "");
  play(R"(
    tap 神仙鱼
    tap okBtn
    wait 3000
    absent 神仙鱼
    until 小丑鱼
  )");
  EXPECT_EQ(textIn("warehouse/total"), "");
  play(R"(
    tap warehouse/searchInput
    type "干"
    until "仓库里没有您要搜索的蔬果、成鱼或种子"
    tap warehouse.FruitTab
    until 番茄
    until sellAllBtn
  )");
  expectBalancesAgree();
}

TEST_F(WarehouseWindow, ASearchClearsTheTotalUntilItIsCountedAgain) {
  play("tap warehouse/searchInput\ntype \"萝卜\"\nuntil 胡萝卜\nwait 500");
  EXPECT_EQ(textIn("warehouse/total"), "");
  // Locking a card makes the window count again, which brings the total back while the search is
  // still on.
  play("tap 胡萝卜/lockBtn\nuntil 胡萝卜/veil\nwait 500");
  EXPECT_THAT(textIn("warehouse/total"), testing::HasSubstr("出售总价"));
}

}  // namespace
}  // namespace tillora
