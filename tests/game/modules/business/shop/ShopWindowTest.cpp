/*
 * Plays the shop, coupon shop and recharge windows in the running game against a test server whose
 * player records can be read and changed. Scripts given to play() tap, type and wait for text,
 * while tests that need two actions with no time between them tap the stage directly. After many
 * trades expectAgreement compares the client's balances with the server's, so a wrong local
 * booking shows up. Several tests deliberately let an answer arrive late, fail or stay away, and
 * then check what the player still sees.
 */
#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/configs/CashConfig.h"
#include "game/model/PlayerData.h"
#include "game/modules/business/DetailsItem.h"
#include "runtime/display/Stage.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

using server::Currency;

class Shops : public GameTest {
 protected:
  void signIn(const std::string& account = "farmer") {
    // Remembers the account, so that expectAgreement looks up the same player that the client
    // signed in with.
    account_ = account;
    play("account " + account + "\ninclude common/farm.journey");
  }
  void expectAgreement() {
    withPlayer(
        [this](const server::Player& player) {
          EXPECT_EQ(app().hostPlayerMoney(), player.balance(Currency::Gold));
          EXPECT_EQ(app().hostCoupon(), player.balance(Currency::Coupons));
          EXPECT_EQ(app().hostPlayerCash(), player.balance(Currency::Diamonds));
          EXPECT_EQ(app().hostPlayerExp(), player.balance(Currency::Experience));
        },
        account_);
  }
  void hammer(const std::string& target) {
    play("until " + target + "\nwait 1000");
    // The point is taken once, before tapping, because the first tap may already remove the
    // target.
    const Point middle = find(target)->getBounds(nullptr).center();
    // Four taps 40 apart fall well within the time a window needs to answer or close, so the later
    // ones test the guard against repeats.
    for (int taps = 0; taps < 4; ++taps) {
      stage().tap(middle);
      loop().advance(40);
    }
    play("wait 1000");
  }
  std::string line(const std::string& path) { return find(path).as<DetailsItem>()->text(); }

  std::string account_;
};

TEST_F(Shops, HammeringOkBuysOnce) {
  signIn();
  app().showShop("1");
  play("tap 胡萝卜");
  hammer("okBtn");
  EXPECT_EQ(requests("cgi_farm_buyseed").size(), 1u);
  EXPECT_EQ(app().hostPlayerMoney(), 120'000 - 50);

  hammer("ShopView/CloseBtn");
  app().showCouponShop();
  play("tap 玫瑰");
  hammer("okBtn");
  EXPECT_EQ(requests("cgi_farm_buy_tools").size(), 1u);
  EXPECT_EQ(app().hostCoupon(), 300 - 12);
  expectAgreement();
}

TEST_F(Shops, RefusalsAndTimeOutsCostNothing) {
  signIn();
  const auto expectTold = [this](const std::string& goods, const std::string& fault, const std::string& text) {
    // The fault is set before the tap that triggers it. The long wait at the end lets the message
    // go, so a later case with the same text cannot pass on an old one.
    play("answer " + fault + "\ntap " + goods + "\ntap okBtn\nuntil \"" + text + "\"\nwait 5000");
    expectAgreement();
  };
  app().showShop("1");
  // The refusal carries a money change of -50, which must not be booked.
  expectTold("胡萝卜", R"(buyseed json {"ecode":-1,"direction":"卖完了","money":-50})", "卖完了");
  expectTold("胡萝卜", R"(buyseed json {"ecode":-1,"direction":""})", "购买失败了，请重试!");
  expectTold("胡萝卜", "buyseed stall", "网络异常，请重试");
  play("tap shop.FishTab");
  // An ecode of 0 is not enough for a fish purchase: with code 0 it still counts as refused.
  expectTold("河豚", R"(cgi_fish_buy json {"ecode":0,"code":0,"money":-245})", "购买失败了，请重试!");
  expectTold("河豚", "cgi_fish_buy status 500", "网络异常，请重试");

  play("tap ShopView/CloseBtn\nabsent ShopView");
  app().showCouponShop();
  expectTold("玫瑰", R"(buy_tools json {"ecode":-1,"direction":"卖完了","coupon":-12})", "卖完了");
  expectTold("玫瑰", "buy_tools stall", "系统繁忙,请稍后重试!");
}

TEST_F(Shops, TheServiceHasTheLastWordOnGold) {
  signIn();
  // Leaves 10 gold on the server while the client still believes in 120000, so the client lets the
  // purchase of 50 go out.
  withPlayer([](const server::Player& player) { player.spend(Currency::Gold, 119'990); });
  app().showShop("1");
  play("tap 胡萝卜\ntap okBtn\nsent buyseed\nwait 1000");
  // The refused purchase leaves both sides as they were, and so they still differ; expectAgreement
  // would fail here.
  EXPECT_EQ(app().hostPlayerMoney(), 120'000);
  withPlayer([](const server::Player& player) { EXPECT_EQ(player.balance(Currency::Gold), 10); });
}

TEST_F(Shops, AnAnswerStillCountsAfterTheWindowHasClosed) {
  signIn("veteran");
  app().showShop("5");
  play("tap 河豚\nwait 1000");
  // The close event follows the tap directly, so the answer can only arrive when the window is
  // already closing.
  stage().tap(find("okBtn")->getBounds(nullptr).center());
  find("ShopView")->dispatch("closeView");
  play("until \"已成功购买 河豚 并放入池塘。\"\nabsent ShopView");

  app().showCouponShop();
  play("tap shop.FishTab\ntap 神仙鱼\ntap okBtn\nuntil \"购买成功，神仙鱼已自动放入池塘。\"");
  play("tap 神仙鱼\ntap numTF\ntype \"5\"\ntap okBtn\nuntil \"你购买了神仙鱼x\"");
  expectAgreement();
}

TEST_F(Shops, ALateListShowsOnlyUnderItsOwnTab) {
  signIn();
  app().showShop("1");
  play("until 胡萝卜\nwait 1000");
  // Both tabs are tapped with no game time between them, so the fish list arrives while the red
  // tab is open.
  stage().tap(find("shop.FishTab")->getBounds(nullptr).center());
  stage().tap(find("shop.RedTab")->getBounds(nullptr).center());
  play("wait 1000\nuntil 菠萝\nabsent 河豚");
  EXPECT_EQ(requests("cgi_fish_list").size(), 1u);
}

TEST_F(Shops, ALateListStaysOffTheEntryPage) {
  signIn();
  app().showShop("1");
  play("until 胡萝卜\nwait 1000");
  stage().tap(find("shop.FishTab")->getBounds(nullptr).center());
  // Goes back to the entry page while the fish list is still under way; its arrival must not bring
  // up a goods list there.
  stage().tap(find("BackBtn")->getBounds(nullptr).center());
  play("wait 1000\nuntil ShopBmdClass\nabsent goodsList");
  EXPECT_EQ(requests("cgi_fish_list").size(), 1u);
}

TEST_F(Shops, ClearingTheSearchGoesBackToTheTabTappedLast) {
  signIn();
  app().showShop("5");
  play("tap shop.RedTab\ntap searchInput\ntype \"鱼\"\nuntil 小丑鱼\nabsent 菠萝");
  // Key 8 is backspace and deletes the single character typed, which empties the search. The red
  // tab must return, not the tab the shop was opened on.
  stage().pressKey(8);
  stage().setFocus(nullptr);
  play("until 菠萝\nabsent 小丑鱼");
}

TEST_F(Shops, ATappedTabsEmptyLineOutlivesAFailedList) {
  play("answer cgi_farm_getseedinfo status 500");  // The seeds are not fetched before the start, but at a tap.
  signIn();
  app().showShop("5");
  play(R"(until 河豚
          tap searchInput
          type "没有这种"
          until "商店没有您要搜索的种子、鱼苗"
          answer cgi_farm_getseedinfo status 500
          tap shop.RedTab
          sent cgi_farm_getseedinfo
          until "暂无商品，敬请期待"
          absent "商店没有您要搜索的种子、鱼苗")");
}

TEST_F(Shops, LoggingOutTakesTheWindowAndItsDialogAway) {
  signIn();
  app().showShop("1");
  play("tap 胡萝卜\nuntil numTF");
  // Logging out with the purchase dialog open must remove both it and the shop, leaving the login
  // page free to take taps.
  app().dispatch(Consts::EVENT_LOGOUT);
  play("wait 1000\nabsent ShopView\nabsent numTF\ntap Policy/checkBox");
}

TEST_F(Shops, TheCouponShopOutlivesALogoutButNeitherItsWindowNorAnAnswerDoes) {
  signIn();
  app().showCouponShop();
  play("tap 玫瑰\nwait 1000");
  // The purchase is sent and the logout follows at once, so the answer comes when nobody is signed
  // in and must show no message.
  stage().tap(find("okBtn")->getBounds(nullptr).center());
  app().dispatch(Consts::EVENT_LOGOUT);
  play("sent buy_tools\nwait 300");
  EXPECT_FALSE(find("\"购买成功\""));
  // The second account buys the same 12-coupon seed and ends at 19988, which shows that the coupon
  // shop works again after the logout.
  play(R"(absent CouponShopView
          account veteran
          tap Policy/checkBox
          tap enterLumoBtn
          include common/consent.journey
          include common/loaded.journey
          include common/tutorial.journey
          include common/notice.journey
          tap uitools.buttons.view.CouponShopIcon
          tap 玫瑰
          tap okBtn
          until CouponBar/=19988)");
}

TEST_F(Shops, SeedsWhosePurchaseWasNeverAnsweredShowAtTheNextLook) {
  signIn();
  const auto buyUnanswered = [this](const std::string& name, int id, const std::string& path) {
    // Puts the seed on the server's shelf by hand and then drops the answer, as if the purchase
    // had gone through unheard. The client can learn of it only by asking again when the plot is
    // tapped.
    withPlayer([id](const server::Player& player) { player.add(server::Shelf::Seeds, id, 1); });
    play("answer " + path + " drop\ntap " + name + "\ntap okBtn\nwait 2000\ntap CloseBtn\ntap plot3");
  };
  app().showShop("1");
  buyUnanswered("小麦", 40, "buyseed");
  play("tap 黄土地\ntap bag/searchInput\ntype \"麦\"\nuntil bag/小麦\ntap bag/mainTab\nabsent bag");
  app().showCouponShop();
  buyUnanswered("玫瑰", 101, "buy_tools");
  play("tap 点券\nuntil bag/玫瑰");
}

TEST_F(Shops, CardsTellTheFiguresOfTheirOwnKind) {
  signIn();
  // A text that is not a number still opens the shop on a seed list.
  app().showShop("no number");
  play("until 黄瓜");
  EXPECT_EQ(line("黄瓜/mature"), "2分钟");
  EXPECT_EQ(line("红薯/mature"), "1小时");
  play("drag 900,420 300,420\nuntil 哈密瓜\nwait 1000");
  EXPECT_EQ(line("哈密瓜/mature"), "6小时");
  EXPECT_EQ(line("哈密瓜/repeatMature"), "3小时");
  // A crop with no further harvest time shows 0 hours rather than an empty line.
  EXPECT_EQ(line("豌豆/repeatMature"), "0小时");

  app().showShop("5");
  play("until 小丑鱼");
  // Fish times are written as fractions of an hour, so a quarter of an hour reads 0.25, while
  // seeds switch to minutes.
  EXPECT_EQ(line("小丑鱼/meture"), "0.25时");
  play("drag 900,420 300,420\nuntil 锦鲤\nwait 1000");
  EXPECT_EQ(line("锦鲤/size"), "2格");
  EXPECT_EQ(line("锦鲤/meture"), "6时");
  // A new list starts at its first page, wherever the last choice was made.
  play("tap 锦鲤\nwait 1000\ntap 5,5\ntap shop.PlumeTab\nuntil 白萝卜");
}

TEST_F(Shops, LevelsAndHoursReadAsTheEditionWritesThem) {
  signIn();
  // Set before the shop opens, because the cards take their wording from it when they are filled.
  Consts::COPYRIGHT_VERSION = false;
  app().showShop("1");
  play(R"(tap searchInput
          type "椰子"
          until 椰子/ShopLimitLevel/=LV.32
          until 椰子/=LV.32
          absent "等级.32")");
  EXPECT_THAT(line("椰子/mature"), testing::EndsWith("H"));
}

TEST_F(Shops, ThePondMaskComparesLevelAndThenStars) {
  signIn();
  // Level 1 with 1 star falls short of the 2 stars wanted at the same level, so the fish is
  // masked.
  app().hostPlayer()->poolLevel = 1;
  app().hostPlayer()->poolStar = 1;
  app().showCouponShop();
  play("tap shop.FishTab\nuntil \"开启小池塘2星\"\nuntil \"鱼塘还有空位时\"");
  // Tapped twice with a pause, since the refusal must be told again on a second try.
  for (int again = 0; again < 2; ++again) play("tap 神仙鱼\nuntil \"鱼塘解锁 小池塘2星 可购买。\"\nwait 5000");

  // A higher level is enough even with 0 stars; stars count only when the levels are equal.
  app().hostPlayer()->poolLevel = 2;
  app().hostPlayer()->poolStar = 0;
  play("tap shop.FishTab\nabsent 神仙鱼/ShopLimitLevel\nuntil 紫霞鱼/ShopLimitLevel");

  app().hostPlayer()->poolLevel = 0;
  // With an empty add-on file the pond has no names to show, and the mask falls back to the bare
  // level number.
  Addon::setXml(Xml::parse("<addon/>"));
  play("tap shop.FishTab\nuntil \"鱼塘等级.1\"\ntap 神仙鱼\nuntil \"您的鱼塘等级不足\"");
  play("tap warehouse.SeedTab\nabsent \"鱼塘还有空位时\"");
}

TEST_F(Shops, TheAddOnFileSwitchesOnOlderCardsTheRebateButtonAndTheBanner) {
  signIn();
  CashConfig::cash_and_style = 0;
  // The attributes are changed in the loaded add-on data, so this has to come after signing in and
  // before the shop opens.
  Addon::xml().child("openShopLingQu").setAttribute("open", "1");
  Addon::xml().child("skywheelshop").setAttribute("banner", "1");
  int rebates = 0, closings = 0;
  app().addEventListener("openAct_CzflAct", &app(), [&] { ++rebates; });
  app().addEventListener(Consts::EVENT_CLOSE_SHOP, &app(), [&] { ++closings; });

  app().showShop("-1");
  play("until 63星钻/CashIcon1\nuntil \"6元\"\nwait 1000\nshot older\ndrag 900,420 300,420\nuntil 3600星钻/CashIcon4");
  play("tap BackBtn\nabsent \"领 取\"\nabsent \"理性消费\"\ntap PayBmdClass\ntap \"领 取\"\nabsent ShopView");
  EXPECT_EQ(rebates, 1);

  app().showShop();
  play("tap SkyWheelBannerUI\nabsent ShopView");
  // Leaving by the rebate button and leaving by the banner each raise the close event once.
  EXPECT_EQ(closings, 2);
}

}  // namespace
}  // namespace tillora
