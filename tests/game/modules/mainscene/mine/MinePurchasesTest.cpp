// The mine's purchase dialogs, the egg and hammer windows, the friend-mine search and the duel: their rules, and the
// dialogs and kinds that no tap of the game opens yet.
#include "game/app/IFarmApplication.h"
#include "game/model/PlayerData.h"
#include "game/modules/mainscene/mine/MineAPI.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/egg/BreakPanels.h"
#include "game/modules/mainscene/mine/friends/OthersMinePanels.h"
#include "game/modules/mainscene/mine/pk/PkPanel.h"
#include "game/modules/mainscene/mine/purchase/CouponPanels.h"
#include "game/modules/mainscene/mine/purchase/DuelPurchases.h"
#include "game/modules/mainscene/mine/shop/RecruitmentPanel.h"
#include "game/utils/Utils.h"
#include "runtime/core/Text.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "server/Player.h"
#include "tests/game/modules/mainscene/mine/MineTest.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

// Two limits bound the quantity at once: what the balance pays for, and what is left of the daily
// allowance, where std::nullopt means no daily limit. It does not drop below 1 even when a limit
// is 0. With a balance of 45 and a price of 10, nine pluses stop at 4, and a typed number too long
// for an int is cut to 4 as well.
TEST(MinePurchaseRulesTest, QuantitiesStayWithinBalanceAndAllowance) {
  struct Case {
    int price;
    double balance;
    std::optional<int> allowance;
    int pluses;
    const char* typed;
    int afterPlus;
    int afterTyping;
  };
  const Case cases[] = {
      {18, 23, std::nullopt, 5, "5", 1, 1},  // 23 star diamonds pay for one green coupon.
      {5, 200, 3, 9, "9", 3, 3},             // Seven red ones bought today: three are left.
      {5, 200, 0, 3, "4", 1, 1},             // Nothing left of the cap: it stays 1, the server decides.
      {10, 45, std::nullopt, 9, "", 4, 1},   // An empty field is 1.
      {10, 45, std::nullopt, 0, "99999999999999999999", 1, 4},
      {0, 0, std::nullopt, 2, "7", 3, 7},  // A free good has no balance limit.
  };
  // One Quantity goes through all the steps of a case, so typing meets the value that minus left
  // behind and has to replace it, not add to it.
  for (const Case& test : cases) {
    SCOPED_TRACE(test.price);
    purchase::Quantity quantity(test.price, test.balance, test.allowance);
    for (int i = 0; i < test.pluses; ++i) quantity.plus();
    EXPECT_EQ(quantity.value(), test.afterPlus);
    quantity.minus();
    EXPECT_EQ(quantity.value(), std::max(1, test.afterPlus - 1));
    quantity.typed(test.typed);
    EXPECT_EQ(quantity.value(), test.afterTyping);
    // The total follows the corrected quantity and not the typed text: typing 9 with three left of
    // the allowance gives 3 and a total of 15.
    EXPECT_EQ(quantity.total(), test.afterTyping * test.price);
  }
  // Without VIP the cap is 10 a day, so 7 bought leave 3. Someone who bought 12 under the larger
  // cap gets 0 and not -2, and a VIP counts against 999, which leaves 987.
  EXPECT_EQ(purchase::allowance(false, 7), 3);
  EXPECT_EQ(purchase::allowance(false, 12), 0);  // A former VIP.
  EXPECT_EQ(purchase::allowance(true, 12), 987);
}

// The expected numbers fit 30 * own / other - 15 plus the bonus, truncated and kept within 0 and
// 100. 120 against 40 gives 75, 95 and 125, the last held at 100. For 4 against 40 the sum is -12
// and a bonus of 20 lifts it to 8, so the bonus has to be added before the lower bound is applied.
TEST(MinePurchaseRulesTest, TheDuelOddsFollowTheRanks) {
  struct Case {
    double own, other;
    int none, small, big;
  };
  // The pairs cover an even match, both ends of the range and a rank of 0 on the other side, which
  // must come out as 100 although the ratio has no value there.
  const Case cases[] = {
      {40, 40, 15, 35, 65},     {80, 40, 44, 64, 94},  // Just below 45 before truncation.
      {4, 40, 0, 8, 38},        {120, 40, 75, 95, 100},
      {160, 40, 100, 100, 100}, {30, 0, 100, 100, 100},  // An opponent without rank.
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.own);
    EXPECT_EQ(duel::winChance(test.own, test.other, 0), test.none);
    EXPECT_EQ(duel::winChance(test.own, test.other, 20), test.small);
    EXPECT_EQ(duel::winChance(test.own, test.other, 50), test.big);
  }
}

TEST(MinePurchaseRulesTest, TextsOfTheShopsAndTheSearch) {
  // Minutes are rounded down but shown as at least 1: 43199 seconds are 11 hours, 59 minutes and
  // 59 seconds and read 59, while a full 3600 seconds and a bare 30 both read 1 minute.
  EXPECT_EQ(eggs::countdownText(43199), "免费购买1个：11时59分");
  EXPECT_EQ(eggs::countdownText(3600), "免费购买1个：1时1分");
  EXPECT_EQ(eggs::countdownText(30), "免费购买1个：0时1分");
  // Larger counts are cheaper by the piece, so the price cannot be had by multiplying: two cost 58
  // and not 60, six cost 159 and not 180. Counts start at 1, the array at 0.
  const int prices[] = {30, 58, 85, 110, 135, 159};
  for (int count = 1; count <= 6; ++count) EXPECT_EQ(duelshop::duelPrice(count), prices[count - 1]);
  const std::vector<std::string> rule = split(duelshop::heartRule(), "\n");
  // ASSERT ends the test on a wrong number of lines, because the indexes 0 and 7 below would
  // otherwise reach outside the vector. The blank that opens the last line is part of the text.
  ASSERT_EQ(rule.size(), 8u);
  EXPECT_EQ(rule[0], "1~4个工人每日赠送10个爱心；");
  EXPECT_EQ(rule[7], " >=30个工人每日赠送70个爱心；");
  // Conditions run from 0 to 11. The values just outside, 12 and -1, must give an empty label.
  EXPECT_EQ(othersmine::conditionLabel(0), "无");
  EXPECT_EQ(othersmine::conditionLabel(11), "至少是辉煌矿山");
  EXPECT_EQ(othersmine::conditionLabel(12), "");
  EXPECT_EQ(othersmine::conditionLabel(-1), "");
  // Level 0 reads as the first level. The search rows depend on this for a listed player whose lv
  // is 0.
  EXPECT_EQ(othersmine::levelText(0), "小矿堆1级");
}

class MinePurchasesTest : public MineTest {
 protected:
  // Hides the base method of the same name, so that each test of this fixture enters the mine with
  // the same argument.
  void enterMine() { MineTest::enterMine(1000); }
  // Pops a panel up the way an opener would: the panel only announces CLOSE_PANEL, and somebody
  // else has to take it off the screen. Without this listener the scripts' "absent" checks after a
  // closing would fail.
  void show(const Ref<DisplayObject>& panel) {
    // The closure captures the application and takes the panel from the event's currentTarget.
    // Capturing the Ref itself would make the panel hold a listener that holds the panel.
    IFarmApplication* const host = &app();
    panel->addEventListener(MineViewBase::CLOSE_PANEL, panel.get(), [host](Event& closing) {
      host->removePopUpWin(closing.currentTarget().as<DisplayObject>());
    });
    app().popUpWin(panel, Utils::createNatModal);
    play("wait 600");
  }
  // Writes the balance straight into the host player, without a request. The tests that use it
  // then expect a refusal before anything is sent, or supply the answer themselves.
  void setCash(double cash) { app().hostPlayer()->lumocash = cash; }
};

TEST_F(MinePurchasesTest, TheCouponDialogKeepsToTodaysAllowanceAndBooksThePurchase) {
  enterMine();
  // Seven of today's ten red coupons are gone, which leaves the three that the dialog announces.
  model_->_homeData.set("piece_a_count", 7);
  int redrawn = 0;
  // The last argument picks the kind, 1 for the red coupon and 2 for the green one, and it goes
  // out as type in the request. The callback is how the opener learns that it must redraw.
  auto panel = make<ZhaoPinQuanPanel>(
      app(), model_, [&redrawn] { ++redrawn; }, 1);
  show(panel);
  // Four pluses are tapped but the third already meets the allowance, so the total stays at 3 * 5
  // = 15 and the request carries num=3.
  play(R"(
    until "您今天还可以购买3个红色招聘券"
    until ZhaoPinQuanPanel/=红色招聘券
    tap ZhaoPinQuanPanel/jiaBt
    tap ZhaoPinQuanPanel/jiaBt
    tap ZhaoPinQuanPanel/jiaBt
    tap ZhaoPinQuanPanel/jiaBt
    until ZhaoPinQuanPanel/=15
    shot coupons
    tap ZhaoPinQuanPanel/yesBt
    sent cgi_ios_mine?act=buyTool type=1 num=3
    until "购买成功！"
    absent ZhaoPinQuanPanel/yesBt
  )");
  // The dialog has left the screen by now, but the Ref held here keeps the object alive, so its
  // quantity can still be read.
  EXPECT_EQ(panel->quantity().value(), 3);
  // The 3 coupons held before plus the 3 bought. The daily count goes up by the same number, from
  // 7 to 10, which uses up the allowance.
  EXPECT_EQ(model_->_homeData.piece_a(), 6);
  EXPECT_EQ(model_->_homeData.piece_a_count(), 10);
  EXPECT_EQ(app().hostPlayerCash(), 200 - 15);
  EXPECT_EQ(redrawn, 1);

  // Short of star diamonds: refused here, nothing sent.
  setCash(23);
  // The empty callback is enough here, as no purchase goes through in this dialog.
  auto green = make<ZhaoPinQuanPanel>(app(), model_, Callback<>{}, 2);
  show(green);
  // 23 star diamonds pay for one coupon at 18, so plus has no effect. The typed 5 is corrected
  // too, and tapping nameTf takes the focus away from the field.
  play(R"(
    tap ZhaoPinQuanPanel/jiaBt
    until ZhaoPinQuanPanel/=18
    tap ZhaoPinQuanPanel/numTf
    type "5"
    tap ZhaoPinQuanPanel/nameTf
    until ZhaoPinQuanPanel/=18
  )");
  EXPECT_EQ(green->quantity().value(), 1);
  // The balance falls while the dialog is open with a quantity of 1 that was affordable before.
  // The yes button therefore has to check the cash again, and 17 is below 18.
  setCash(17);
  play(R"(
    tap ZhaoPinQuanPanel/yesBt
    until "您的星钻不足！"
    unsent act=buyTool
    tap ZhaoPinQuanPanel/noBt
    absent ZhaoPinQuanPanel/yesBt
  )");
}

TEST_F(MinePurchasesTest, TheQuantityDialogBuysShopGoodsAndCountsCouponsAgainstTheCap) {
  enterMine();
  // In these items moneyType 2 is paid in gems and moneyType 1 in star diamonds, and a daibi above
  // 0 means that tokens can take part in the payment.
  const Xml gemsItem = Xml::parse(R"(<item id="101" price="100" moneyType="2" daibi="0"/>)");
  std::vector<int> booked;
  // The dialog does not book shop goods itself: it hands the item, the number and the coin value
  // to this callback, which the test uses to record them.
  auto panel = make<ShoppingCountPanel>(
      app(), model_,
      [&booked](const Xml&, int num, int coin) {
        booked = {num, coin};
      },
      gemsItem, 2);
  show(panel);
  // 800 gems at 100 a piece: eight at most.
  for (int i = 0; i < 10; ++i) play("tap ShoppingCountPanel/jiaBt");
  EXPECT_EQ(panel->quantity().value(), 8);
  // The answer is set before the tap that sends the request. It holds nothing but a success code,
  // so the booked number must come from the dialog.
  play(R"(
    until ShoppingCountPanel/=800
    until "确  定"
    shot shop-goods
    answer act=buyMineTool json {"ecode":0}
    tap ShoppingCountPanel/yesBt
    sent act=buyMineTool id=101 coin=0 num=8
    absent ShoppingCountPanel/yesBt
  )");
  EXPECT_EQ(booked, (std::vector<int>{8, 0}));

  // Nine of ten green coupons are bought today. The balance of 200 would pay for eleven at 18, so
  // it is the daily cap that holds the quantity at 1.
  model_->_homeData.set("piece_b_count", 9);
  const Xml coupon = Xml::parse(R"(<item id="22222" price="18" moneyType="1" daibi="0"/>)");
  auto coupons = make<ShoppingCountPanel>(app(), model_, ShoppingCountPanel::Purchase{}, coupon, 2);
  show(coupons);
  for (int i = 0; i < 3; ++i) play("tap ShoppingCountPanel/jiaBt");
  EXPECT_EQ(coupons->quantity().value(), 1);  // One green coupon is left of today's ten.
  // A coupon shows its own icon, on the frame of its kind, in place of the container that holds
  // the picture of other goods.
  EXPECT_FALSE(coupons->skin()->child("item/container").visible());
  EXPECT_EQ(coupons->skin()->clip("item/quanIcon").currentFrame(), 2);
  // The request names the green coupon 207, not by the item's id 22222. A refusal shows the
  // direction text of the answer and closes the dialog just as a success does.
  play(R"(
    answer act=buyMineTool json {"ecode":-1,"direction":"不行"}
    tap ShoppingCountPanel/yesBt
    sent act=buyMineTool id=207 num=1
    until "不行"
    absent ShoppingCountPanel/yesBt
  )");

  // With tokens to stand in, the purchase goes on to the token payment.
  const Xml tokens = Xml::parse(R"(<item id="1005" price="30" moneyType="1" daibi="10"/>)");
  // Here the yes button buys nothing. It closes this dialog and opens ItemShoppingPanel, and
  // buyDebris must not be sent just by getting there.
  auto viaTokens = make<ShoppingCountPanel>(app(), model_, ShoppingCountPanel::Purchase{}, tokens, 1);
  show(viaTokens);
  play(R"(
    until "前往结算"
    tap ShoppingCountPanel/yesBt
    absent ShoppingCountPanel/yesBt
    until ItemShoppingPanel/yesBt
    unsent act=buyDebris
    tap ItemShoppingPanel/closeBt
    absent ItemShoppingPanel/yesBt
  )");
}

TEST_F(MinePurchasesTest, TheSingleCouponDialogCountsToday) {
  enterMine();
  auto recruitment = make<RecruitmentPanel>(app(), model_);
  show(recruitment);
  // The confirmation stands between the tap and the request, and the counter in the open dialog
  // moves from 0/10 to 1/10 after the purchase.
  play(R"(
    until RecruitmentPanel/btn_buy
    tap RecruitmentPanel/btn_buy
    until "0/10"
    shot single-coupons
    tap buyLottoryPanelUI/btn_buy_green
    until "您确定要花费18星钻购买吗？"
    tap btnOK
    sent cgi_ios_mine?act=buyTool type=2 num=1
    until "购买成功！"
    until "1/10"
  )");
  EXPECT_EQ(model_->_homeData.piece_b(), 2);
  // The recruitment panel was opened before the purchase and lies under the dialog, so its number
  // is right only if the purchase makes it redraw.
  EXPECT_EQ(recruitment->skin()->text("num2").text(), "x2");
  EXPECT_EQ(app().hostPlayerCash(), 200 - 18);

  // At the cap the tap is refused at once: no confirmation is asked and no request goes out.
  model_->_homeData.set("piece_a_count", 10);
  play(R"(
    tap buyLottoryPanelUI/btn_buy_red
    until "当前购买超过今日最大上限！"
    unsent act=buyTool
  )");
  // A VIP sees no counters and is never refused for the cap.
  app().hostPlayer()->m_vip_s = 1;
  // The VIP status changed while the old dialog was open, so that one is closed and a new one is
  // made to see what a VIP is shown.
  play("tap buyLottoryPanelUI/closeBtn\nabsent buyLottoryPanelUI/closeBtn");
  auto vip = make<MineBuyLottoryView>(app());
  vip->show();
  // The count of red coupons still stands at 10, where a player without VIP was refused above, yet
  // the confirmation appears. The answer has a code but no direction text, so the general busy
  // message is shown.
  play(R"(
    wait 600
    absent "1/10"
    tap buyLottoryPanelUI/btn_buy_red
    until "您确定要花费5星钻购买吗？"
    answer act=buyTool json {"ecode":-1}
    tap btnOK
    until "系统繁忙，请稍后重试！"
  )");
  // A failed purchase must not move the daily count.
  EXPECT_EQ(model_->_homeData.piece_a_count(), 10);
}

TEST_F(MinePurchasesTest, TheCardDialogShowsTheCouponsAsItsOtherKinds) {
  enterMine();
  auto view = make<MineBuyView>(app());
  // The kind has to be set before show(), which fills the dialog according to it.
  view->_type = 1;
  view->show();
  play("until buyPanelUI/=红色招聘券");
  EXPECT_TRUE(view->view->child("item1").visible());
  EXPECT_FALSE(view->view->child("item3").visible());
  // One tap on the right button raises the number from 1 to 2. The amount in the question covers
  // both, and the request carries num=2.
  play(R"(
    tap buyPanelUI/btn_right
    tap buyPanelUI/btn_buy
    until "您确定要花费16星钻购买吗？"
    tap btnOK
    sent cgi_ios_mine?act=buyTool type=1 num=2
    until "购买成功！"
  )");
  EXPECT_EQ(model_->_homeData.piece_a(), 5);
}

TEST_F(MinePurchasesTest, DuelCountsSellOncePerServerDayAndHeartsCheckTheCash) {
  enterMine();
  // The weak reference is empty because no duel is open behind the panel, so a purchase must also
  // work with nobody to inform.
  auto counts = make<BuyPkPanel>(Weak<PkPanel>(), app(), model_);
  show(counts);
  // One tap more than needed on purpose: from 1, five taps reach 6, and the others must be
  // ignored. The way down is tried the same way, with six taps for five steps.
  for (int i = 0; i < 7; ++i) play("tap BuyPkPanel/rightBtn");
  EXPECT_EQ(counts->count(), 6);
  EXPECT_EQ(counts->skin()->text("buyBtn/priceT").text(), "159");
  EXPECT_FALSE(counts->skin()->child("rightBtn").mouseEnabled());
  for (int i = 0; i < 6; ++i) play("tap BuyPkPanel/leftBtn");
  EXPECT_EQ(counts->skin()->text("buyBtn/priceT").text(), "30");
  EXPECT_FALSE(counts->skin()->child("leftBtn").mouseEnabled());
  // One step up from 1 selects two duels, which cost 58. The selected count travels as id.
  play(R"(
    tap BuyPkPanel/rightBtn
    tap BuyPkPanel/buyBtn
    until "您确定要花费58星钻购买么？"
    tap btnOK
    sent cgi_ios_mine?act=buypk id=2 type=1
    until "购买成功"
  )");
  // Bought from the remote dispatch, with no duel to tell.
  EXPECT_EQ(model_->_homeData.pk_num(), 7);
  // The purchase marks the limit in the model, and the panel switches its own button off without
  // being opened again.
  EXPECT_EQ(model_->_homeData.pk_buy_limit(), 1);
  EXPECT_FALSE(counts->skin()->child("buyBtn").mouseEnabled());
  play("tap BuyPkPanel/closeBtn");

  // A fresh panel has no memory of the purchase, so its disabled button shows that the limit is
  // read from the model.
  auto again = make<BuyPkPanel>(Weak<PkPanel>(), app(), model_);
  show(again);
  EXPECT_FALSE(again->skin()->child("buyBtn").mouseEnabled());
  play("tap BuyPkPanel/closeBtn");

  // Both sides of the price of 20: 19 is refused without a request, and exactly 20 gets as far as
  // the confirmation.
  setCash(19);
  show(make<BuyHeartPanel>(Weak<MineView>(scene_), app(), model_));
  play(R"(
    tap BuyHeartPanel/buyBtn1
    until "您的星钻不足"
    unsent act=buylove
  )");
  setCash(20);
  // The hearts' refusal shows the general network message and not the direction text that came
  // with the answer.
  play(R"(
    tap BuyHeartPanel/buyBtn1
    until "您确定要花费20星钻购买么？"
    answer act=buylove json {"ecode":-1,"direction":"不行"}
    tap btnOK
    until "网络错误"
  )");
  EXPECT_EQ(model_->_homeData.love(), 10);
}

// The paid shop's countdown stays empty until its first tick writes the time left: nothing of the art shows first.
TEST_F(MinePurchasesTest, ThePaidHammerShopWritesItsCountdownAtTheFirstTick) {
  enterMine();
  // 100 seconds into a wait of 43200 leave 43100, and a second later 43099, which is 11 hours, 58
  // minutes and 19 seconds.
  model_->_homeData.set("chui_t", static_cast<int64_t>(app().serverTime()) - 100);
  auto shop = make<HammerShopPanel>(app(), model_);
  show(shop);
  EXPECT_FALSE(shop->isFree());
  EXPECT_TRUE(shop->skin()->child("countdown").visible());
  // Read before a second has passed: the field is already visible but must not show the
  // placeholder text of its art.
  EXPECT_EQ(shop->skin()->text("countdown").text(), "");
  play("wait 1000");
  EXPECT_EQ(shop->skin()->text("countdown").text(), "免费购买1个：11时58分");
}

TEST_F(MinePurchasesTest, TheHammerShopCountsDownToTheFreeHammer) {
  enterMine();
  // Exactly 43200 seconds, or 12 hours, since the last free hammer. That is enough, so the limit
  // itself counts as free.
  model_->_homeData.set("chui_t", static_cast<int64_t>(app().serverTime()) - 43200);
  auto shop = make<HammerShopPanel>(app(), model_);
  show(shop);
  EXPECT_TRUE(shop->isFree());
  EXPECT_FALSE(shop->skin()->child("countdown").visible());
  // The free caption, with no price beside it, is whole within its button.
  TextField& caption = shop->skin()->text("buyBtn1/txt");
  // The caption and this rectangle share the button's own coordinates, so caption.x() +
  // caption.width() can be compared directly with its right edge.
  const Rect button = shop->skin()->child("buyBtn1").localBounds();
  EXPECT_LE(caption.textWidth(), caption.width());
  EXPECT_LE(caption.x() + caption.width(), button.right());
  // The free hammer is sent without a confirmation. The wait of more than a second lets the
  // countdown tick once, as it writes nothing before that.
  play(R"(
    tap HammerShopPanel/buyBtn1
    sent cgi_ios_mine?act=buychui type=1
    until "购买成功"
    wait 1100
    until "免费购买1个：11时59分"
  )");
  EXPECT_FALSE(shop->isFree());
  // The priced caption leaves the price its room again.
  EXPECT_LT(caption.x() + caption.width(), shop->skin()->child("buyBtn1/diamond").bounds().x);
  // The purchase was stamped with the server's time, and the script has waited 1.1 seconds since,
  // so the stamp lies one second back.
  EXPECT_EQ(model_->_homeData.chui_t(), static_cast<int64_t>(app().serverTime()) - 1);
  EXPECT_EQ(model_->getItemNum(eggs::kHammer), 1);

  // Again both sides of a price: 149 is refused with nothing sent, 150 is accepted and leaves a
  // balance of 0.
  setCash(149);
  play(R"(
    tap HammerShopPanel/buyBtn2
    until "您的星钻不足"
    unsent act=buychui
  )");
  setCash(150);
  // The answer lists only the extra item 105. The ten hammers are not in it, so the game has to
  // add them from the order itself.
  play(R"(
    tap HammerShopPanel/buyBtn2
    until "您确定要花费150星钻购买么？"
    answer act=buychui json {"ecode":0,"pkg":[{"id":105,"num":1}]}
    tap btnOK
    until buyHammerRetPanel/closeBtn
  )");
  auto* result = dynamic_cast<MovieClip*>(find("buyHammerRetPanel/icon").get());
  // The cast gives null when the icon is absent or of another class, and the test must stop before
  // it is dereferenced.
  ASSERT_TRUE(result);
  EXPECT_EQ(result->currentFrame(), 5);
  // One free hammer from before and ten from this purchase.
  EXPECT_EQ(model_->getItemNum(eggs::kHammer), 11);
  EXPECT_EQ(model_->getItemNum(105), 1);
  EXPECT_EQ(app().hostPlayerCash(), 0);
  EXPECT_EQ(model_->_homeData.card()[8]["s"].toInt(), 1);  // Course 9.
}

TEST_F(MinePurchasesTest, AnEggsPrizeIsBookedWhenTheShellOpens) {
  enterMine();
  // Two of each allow exactly two openings, which lets the third attempt at the end run into the
  // empty stock.
  model_->setItemNum(eggs::kHammer, 2);
  model_->setItemNum(eggs::kFossilEgg, 2);
  int gemsRedrawn = 0;
  // The sprite is never put on the screen. It is only the object in whose name the listener is
  // registered.
  auto listener = make<Sprite>();
  app().addEventListener(MineView::REFRESH_DIAMOND, listener.get(), [&gemsRedrawn] { ++gemsRedrawn; });
  auto panel = make<BreakPanel>(app(), model_);
  show(panel);
  play(R"(
    answer act=rgift json {"ecode":0,"itemTip":"宝石x30","pkg":[{"type":101,"id":1,"num":30}]}
    tap BreakPanel/breakBtn
    sent act=rgift
  )");
  // The counts stand until the shell has opened.
  EXPECT_TRUE(panel->breaking());
  // The request has been sent, yet nothing is booked while the animation runs. The close button is
  // off for the same time, which keeps the panel there until the prize is booked.
  EXPECT_EQ(model_->getItemNum(eggs::kFossilEgg), 2);
  EXPECT_FALSE(panel->skin()->child("closeBtn").mouseEnabled());
  play(R"(
    until breakEggTipPanel/=宝石x30
    tap breakEggTipPanel/closeBtn
  )");
  EXPECT_EQ(model_->getItemNum(eggs::kFossilEgg), 1);
  EXPECT_EQ(model_->getItemNum(eggs::kHammer), 1);
  // A prize of type 101 adds to the gems, 800 + 30, and REFRESH_DIAMOND is sent once for it.
  EXPECT_EQ(model_->_homeData.baoshi(), 830);
  EXPECT_EQ(gemsRedrawn, 1);
  EXPECT_TRUE(panel->skin()->child("closeBtn").mouseEnabled());

  const double gold = app().hostPlayer()->money;
  // A prize of type 6 goes to the player's money and leaves the gems alone. After this second
  // opening eggs and hammers are both used up, and the message names the egg, so that is what is
  // checked first.
  play(R"(
    answer act=rgift json {"ecode":0,"itemTip":"金币x500","pkg":[{"type":6,"id":1,"num":500}]}
    tap BreakPanel/breakBtn
    until breakEggTipPanel/=金币x500
    tap breakEggTipPanel/closeBtn
    tap BreakPanel/breakBtn
    until "您没有足够的化石蛋"
  )");
  EXPECT_EQ(app().hostPlayer()->money, gold + 500);
  EXPECT_EQ(model_->_homeData.baoshi(), 830);
}

TEST_F(MinePurchasesTest, TheDuelPicksOneBottleAndSpendsItWonOrLost) {
  enterMine();
  // The owner of the visited mine is 20001 and the miner to drive away belongs to 20002. The
  // request must name the owner as fuin, so the two are kept different here.
  model_->_othersUserData = Value::map({{"uin", 20001}, {"userName", "桃花阿婆"}, {"lv", 8}});
  model_->setItemNum(duel::kSmallBottle, 1);
  model_->setItemNum(duel::kBigBottle, 1);
  const Value opponent =
      Value::map({{"pk", 40}, {"power", 60}, {"v", 18}, {"rate", 21}, {"max_load", 50}, {"id", 4}, {"uin", 20002}});
  // The record is cloned before its pk is changed, because set() on the original would alter the
  // miner in the model too. With 40 against 40 the chance starts at 15.
  MinerRecord own(model_->getMinerInfo(5).raw().clone().set("pk", 40));
  // The last two arguments are the place in the mine and the safe card, and they appear in the
  // request as index=2 and safe=1.
  auto duel = make<PkPanel>(Weak<MineView>(scene_), app(), model_, opponent, own, 2, 1);
  show(duel);
  EXPECT_EQ(duel->chance(), 15);
  // The second tap must replace the first choice: if both bottles counted, the chance would be 85
  // and not 15 + 50 = 65.
  play("tap PkPanel/item1\ntap PkPanel/item2");
  EXPECT_EQ(duel->selectedItem(), 2);
  EXPECT_EQ(duel->chance(), 65);
  EXPECT_FALSE(duel->skin()->child("check1").visible());
  // Tapping the chosen bottle again drops it, which is how a duel can be fought without one.
  play("tap PkPanel/item2");
  EXPECT_EQ(duel->selectedItem(), 0);
  play("tap PkPanel/item1");
  EXPECT_EQ(duel->chance(), 35);
  // An answer with pk 0 is a duel fought and lost, not a failed request. So the bottle and one of
  // the five duels are used up, and the duel gives way to the result panel.
  play(R"(
    answer act=pk json {"ecode":0,"pk":0}
    tap PkPanel/confirmBtn/b1
    sent act=pk fuin=20001 index=2 id=5 tid=106 safe=1
    until "很遗憾，您的工人失败了！"
    absent PkPanel/closeBtn
  )");
  EXPECT_EQ(model_->getItemNum(duel::kSmallBottle), 0);
  EXPECT_EQ(model_->_homeData.pk_num(), 4);
  EXPECT_EQ(model_->_homeData.love(), 10);
  // This 2 is the starting point for the win below, which takes one safe card.
  EXPECT_EQ(model_->_homeData.safe_card(), 2);
  play("tap pkResultPanel/closeBtn");

  // The free volunteer wins without a heart; the ticked safe card goes.
  auto volunteer = make<PkPanel>(Weak<MineView>(), app(), model_, opponent, model_->getMinerInfo(40), 2, 1);
  // The small bottle was used up in the first duel, so tapping it here opens the bottle shop and
  // selects nothing.
  show(volunteer);
  play("tap PkPanel/item1");
  EXPECT_TRUE(find("BuyPkItemPanel/buyBtn1"));  // None left: the bottle shop instead.
  EXPECT_EQ(volunteer->selectedItem(), 0);
  play(R"(
    tap BuyPkItemPanel/closeBtn
    answer act=pk json {"ecode":0,"pk":1}
    tap PkPanel/confirmBtn/b1
    until "恭喜你，赶走成功！"
  )");
  EXPECT_EQ(model_->_homeData.love(), 10);
  EXPECT_EQ(model_->_homeData.safe_card(), 1);
  EXPECT_EQ(model_->_homeData.pk_num(), 3);
  EXPECT_EQ(model_->_homeData.card()[7]["s"].toInt(), 1);  // Course 8.

  // A refusal closes the duel and changes nothing.
  play("tap pkResultPanel/closeBtn");
  // The last argument is 0 this time, so the duel is opened without the safe card.
  show(make<PkPanel>(Weak<MineView>(), app(), model_, opponent, own, 2, 0));
  play(R"(
    answer act=pk json {"ecode":-103,"direction":"现在还不能赶走他"}
    tap PkPanel/confirmBtn/b1
    until "现在还不能赶走他"
    absent PkPanel/closeBtn
  )");
  // Still the 3 left after the win: a refused duel does not count as fought.
  EXPECT_EQ(model_->_homeData.pk_num(), 3);
}

TEST_F(MinePurchasesTest, TheSearchCutsNamesKeepsItsListAndPutsTheVisitedPlayerBackOnARefusal) {
  enterMine();
  // A refused first list leaves the rows empty and is asked for again at the next opening.
  play(R"(
    answer act=flist json {"ecode":-1}
    tap othersMineBtn
    until "网络错误"
    until OthersMinePanel/closeBtn
    tap OthersMinePanel/closeBtn
    absent OthersMinePanel/closeBtn
  )");
  // The failed first search must not be remembered as done, or the next opening would show empty
  // rows and not ask again.
  EXPECT_FALSE(scene_->hasSearchOthersMine());
  // Six characters fit and a seventh is replaced by two dots. The reopened panel shows the same
  // rows without a request, and tapping a row visits that player and closes the panel.
  play(R"(
    answer act=flist json {"ecode":0,"userlist":[{"uin":20001,"userName":"一二三四五六","lv":8},{"uin":20002,"userName":"一二三四五六七","lv":0}]}
    tap othersMineBtn
    until OthersMinePanel/=一二三四五六
    until OthersMinePanel/=一二三四五六..
    until OthersMinePanel/=小矿堆1级
    tap OthersMinePanel/closeBtn
    absent OthersMinePanel/closeBtn
    tap othersMineBtn
    until OthersMinePanel/=一二三四五六..
    unsent act=flist
    tap OthersMinePanel/panel1/bg
    sent act=index fuin=20001
    absent OthersMinePanel/closeBtn
  )");
  // The steps below start from inside the visited mine, so there is no point in going on without
  // it.
  ASSERT_TRUE(scene_->isInOthersHome());
  EXPECT_EQ(model_->_othersUserData["uin"].toInt(), 20001);
  // From inside the visited mine a refused visit leaves the mine on screen and its owner as the visited player.
  play(R"(
    tap othersMineBtn
    until OthersMinePanel/=一二三四五六..
    answer act=index json {"ecode":-1,"direction":"不行"}
    tap OthersMinePanel/panel2/bg
    until "不行"
    until OthersMinePanel/closeBtn
  )");
  EXPECT_EQ(model_->_othersUserData["uin"].toInt(), 20001);
  // The same rule for a request that fails outright with status 500: the panel stays open and the
  // visited player is still the owner of the mine on screen.
  play(R"(
    answer act=index status 500
    tap OthersMinePanel/panel2/bg
    wait 1000
    until OthersMinePanel/closeBtn
  )");
  EXPECT_EQ(model_->_othersUserData["uin"].toInt(), 20001);

  // Saving the condition searches once more, even when it stays the same.
  const size_t searches = requests("act=flist").size();
  play(R"(
    tap OthersMinePanel/modifyBtn
    until OthersMineSettingPanel/btnSave
    tap OthersMineSettingPanel/btnSave
    sent act=set id=0
    until "保存成功。"
    sent act=flist
    until "当前搜索条件：无"
  )");
  // Compared with the number taken before saving, as the earlier steps have already sent searches
  // of their own.
  EXPECT_EQ(requests("act=flist").size(), searches + 1);
  // While the search plays, neither the close button nor the rows answer.
  const Ref<OthersMinePanel> panel = find("OthersMinePanel").as<OthersMinePanel>();
  ASSERT_TRUE(panel);
  // The state is read straight after the tap, while the search is still running.
  play("tap OthersMinePanel/searchBtn/b1");
  EXPECT_FALSE(panel->rowsTappable());
  EXPECT_FALSE(panel->skin()->child("closeBtn").mouseEnabled());
  // The condition button still answers.
  play("tap OthersMinePanel/modifyBtn\nuntil OthersMineSettingPanel/btnSave");
  // Opening the condition window over a running search must not bring the close button back early.
  EXPECT_FALSE(panel->skin()->child("closeBtn").mouseEnabled());
  // The script waits for the request and closes the window again. By then the search is over and
  // the rows can be tapped.
  play("sent act=flist\ntap OthersMineSettingPanel/closeBtn\nabsent OthersMineSettingPanel/btnSave");
  EXPECT_TRUE(panel->rowsTappable());

  // A refused search keeps the list: its rows stay, untappable, and the next opening shows them without asking.
  play(R"(
    answer act=flist json {"ecode":-1}
    tap OthersMinePanel/searchBtn/b1
    until "网络错误"
    until OthersMinePanel/panel1/=桃花阿婆
  )");
  // The rows stay readable after the refusal but do not lead anywhere until the panel is opened
  // again.
  EXPECT_FALSE(panel->rowsTappable());
  play(R"(
    tap OthersMinePanel/closeBtn
    absent OthersMinePanel/closeBtn
    tap othersMineBtn
    until OthersMinePanel/panel1/=桃花阿婆
    unsent act=flist
  )");
  // The panel is looked up afresh, since the reference held above belongs to the opening that was
  // just closed.
  EXPECT_TRUE(find("OthersMinePanel").as<OthersMinePanel>()->rowsTappable());
}

// The roster's and the equipment screen's windows outlive their openers, and still close.
TEST_F(MinePurchasesTest, WindowsCloseAfterTheirOpenerHasGone) {
  enterMine();
  // The skins are named; the windows that were popped up hold them.
  const auto windowOf = [this](const std::string& skin) { return Ref<DisplayObject>(find(skin)->parent()); };
  play("tap myWorkerPanel\ntap myWorkerPanel/expandBtn\nuntil popupExpansionWorker/closeBtn");
  // The roster is taken away while the window it opened is still up. This ui object lies two
  // levels below the popped-up window, hence the two parents.
  app().removePopUpWin(Ref<DisplayObject>(find("myWorkerPanel/ui")->parent()->parent()));
  play("absent myWorkerPanel/expandBtn\ntap popupExpansionWorker/closeBtn\nabsent popupExpansionWorker");
  play("tap EquipBt\nuntil MinerEquipView\ntap item_0/addMc\nuntil EquipSelectView");
  // The same with the equipment screen: the selection window loses its opener first, and its close
  // button must work without it.
  app().removePopUpWin(windowOf("MinerEquipView"));
  play("absent MinerEquipView\ntap EquipSelectView/closeBt\nabsent EquipSelectView");
}

}  // namespace
}  // namespace tillora
