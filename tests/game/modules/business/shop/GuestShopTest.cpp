/*
 * Plays a guest's whole round of buying, planting, harvesting and selling, and then restarts to
 * see that gold and seeds were kept. The trade requests must stay empty throughout, since a
 * guest's trades are handled without the service.
 */
#include "game/modules/login/LoginView.h"
#include "tests/game/modules/business/warehouse/StockTest.h"

namespace tillora {
namespace {

class GuestShop : public StockTest {
 protected:
  // The button is hidden, so its event is raised instead.
  void enterAsGuest() {
    play("include common/consent.journey\ntap Policy/checkBox");
    stage().getChildByName("loginView")->dispatch(LoginView::GUEST_LOGIN);
    play("include common/consent.journey\ntap okBtn\ninclude common/loaded.journey");
  }
};

TEST_F(GuestShop, BuysPlantsHarvestsAndSellsWithoutTheServiceAndKeepsTheStock) {
  enterAsGuest();
  play(R"(tap uitools.buttons.view.ShopIcon
          tap ShopBmdClass
          until 小麦
          absent shop.FishTab
          shot guest
          drag 900,420 300,420
          until 大蒜
          until 向日葵
          drag 300,420 900,420
          tap 小麦
          tap addBtn
          tap addBtn
          tap okBtn
          until ShopView/MoneyBar/=350
          tap ShopView/CloseBtn
          tap bubble0.harvest
          tap bubble0.dig
          wait 1000
          tap plot0
          tap bag/小麦
          wait 1500
          tap uitools.buttons.view.DepotIcon
          tap sellAllBtn
          tap okBtn
          until "仓库空空如也！")");
  // Gold stood at 350 after the purchase, so anything above that came from selling the harvest.
  const double gold = app().hostPlayerMoney();
  EXPECT_GT(gold, 350);
  for (const char* trade : {"seedinfo", "buyseed", "planting", "harvest", "sale"}) {
    EXPECT_TRUE(requests(trade).empty()) << trade;
  }

  play("restart");
  enterAsGuest();
  // Two taps on addBtn raise the quantity from 1 to 3 and one seed is planted, so 2 must be left
  // after the restart.
  play(R"(tap uitools.buttons.view.DepotIcon
          tap warehouse.SeedTab
          until 小麦/amount/=2)");
  EXPECT_EQ(app().hostPlayerMoney(), gold);
}

}  // namespace
}  // namespace tillora
