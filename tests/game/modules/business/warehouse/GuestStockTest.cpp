/*
 * Plays as a guest, whose goods and gold are kept on the device, and checks that trading sends no
 * request to the service. SetUp signs the guest in by way of the login view's event; after a
 * restart a test has to do so again before it can look at what was kept.
 */
#include "game/modules/login/LoginView.h"
#include "tests/game/modules/business/warehouse/StockTest.h"

namespace tillora {
namespace {

constexpr int kCarrot = 2, kCorn = 3, kSunflower = 65;

class GuestStock : public StockTest {
 protected:
  void SetUp() override { enterAsGuest(); }

  // The button is hidden, so its event is raised instead.
  void enterAsGuest() {
    play("include common/consent.journey\ntap Policy/checkBox");
    stage().getChildByName("loginView")->dispatch(LoginView::GUEST_LOGIN);
    // The consent is asked for a second time after the guest login, before the farm loads.
    play("include common/consent.journey\ntap okBtn\ninclude common/loaded.journey");
  }
};

TEST_F(GuestStock, EachKindKeepsItsOwnRowAndIsSoldForGoldOnTheDevice) {
  app().addItemToWarehouse(Consts::WAREHUSE_CROP_PRODUCT, kCarrot, 5);
  app().addItemToWarehouse(Consts::WAREHUSE_CROP_PRODUCT, kSunflower, 2);
  app().updataWarehouse();
  // Joins the five carrots added above in one row: 5 + 1 = 6.
  app().addItemToWarehouse(Consts::WAREHUSE_CROP_PRODUCT, kCarrot, 1);
  // The guest has no corn, so this must neither fail nor leave a row behind.
  app().removeItemFromWarehouse(Consts::WAREHUSE_CROP_PRODUCT, kCorn, 1);
  // Shares its id with the sunflower crop but is another kind: the crops must still show 2, and
  // the 3 seeds must outlast the sale of all crops.
  app().addItemToWarehouse(Consts::WAREHUSE_CROP_SEED, kSunflower, 3);
  app().showWareHouse();
  play("until 向日葵\nabsent lockBtn\nabsent warehouse.FishTab\nabsent 玉米\nshot guest");
  EXPECT_EQ(textIn("胡萝卜/amount"), "6");
  EXPECT_EQ(textIn("向日葵/amount"), "2");

  play("tap 向日葵\ntap okBtn\nuntil receipt/icoGold\nwait 3000");
  EXPECT_EQ(app().hostPlayerMoney(), 500 + 45);
  play("tap sellAllBtn\ntap okBtn\nwait 3000\nuntil \"仓库空空如也！\"\ntap warehouse.SeedTab\nuntil \"全部 种子\"");
  // One sunflower went for 45 before; the other one and six carrots at 10 bring 105 more, which
  // makes 650.
  EXPECT_EQ(app().hostPlayerMoney(), 500 + 2 * 45 + 6 * 10);
  EXPECT_EQ(textIn("向日葵/amount"), "3");
  EXPECT_TRUE(requests("sale").empty());
}

TEST_F(GuestStock, BuysPlantsHarvestsAndSellsWithoutTheServiceAndKeepsTheRest) {
  play(R"(
    tap uitools.buttons.view.ShopIcon
    tap ShopBmdClass
    tap 小麦
    tap addBtn
    tap okBtn
    tap ShopView/CloseBtn
    tap plot0
    wait 2000
    tap plot0
    wait 2000
    tap plot0
    until bag/小麦/=2
    absent bag/有机
    absent bag/胡萝卜
    tap 黄土地
    tap bag/小麦
    wait 500
    shot planted
    clock +1800
    until bubble0.harvest
    tap plot0
    wait 2000
    tap uitools.buttons.view.DepotIcon
    tap 小麦
    tap okBtn
    until "小麦1个"
    wait 3000
    restart
  )");
  enterAsGuest();
  play(R"(
    tap uitools.buttons.view.DepotIcon
    until 小麦/amount/=11
    until 胡萝卜/amount/=12
    tap warehouse.SeedTab
    absent 胡萝卜
  )");
  // Two seeds were bought for 50 each and one was planted. Selling one wheat for 10 leaves 500 -
  // 100 + 10 = 410 gold and, in the crops tab, 11 wheat.
  EXPECT_EQ(textIn("小麦/amount"), "1");
  EXPECT_EQ(app().hostPlayerMoney(), 500 - 2 * 50 + 10);
  for (const char* trade : {"buyseed", "planting", "harvest", "sale", "getuser"}) {
    EXPECT_TRUE(requests(trade).empty()) << trade;
  }
}

}  // namespace
}  // namespace tillora
