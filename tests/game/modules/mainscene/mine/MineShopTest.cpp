// The mine shop's rules, the token dialogs and the tutorial's recruitment window, driven from the test where no tap
// reaches them.
#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/modules/mainscene/mine/MineAPI.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/cfg/MinerCfgVO.h"
#include "game/modules/mainscene/mine/course/CoursePanels.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/modules/mainscene/mine/shop/DaiBiPanels.h"
#include "game/modules/mainscene/mine/shop/MineHire.h"
#include "game/modules/mainscene/mine/shop/MineShopPanel.h"
#include "game/modules/mainscene/mine/shop/RecruitmentPanel.h"
#include "game/modules/mainscene/mine/worker/MinerTypeCards.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

// These rules are plain functions, so the test needs no running game. Hours are not reduced modulo
// 24: 259200 seconds print as 72:00:00 and not as three days or 00:00:00, and one second less
// borrows through minutes and hours to 71:59:59.
TEST(MineHireTest, CountsDownWithoutWrappingHoursAndSharesTokensOfThePriceShown) {
  EXPECT_EQ(minehire::countdownText(1), "00:00:01后免费");
  EXPECT_EQ(minehire::countdownText(259200), "72:00:00后免费");
  EXPECT_EQ(minehire::countdownText(259199), "71:59:59后免费");
  // The share is rounded up to a whole per cent: 10 of 30 is 33.3 and shows as 34, while 30 of 120
  // is exactly 25. A price of 0 has no share to divide, so the text is empty.
  EXPECT_EQ(MineShopPanel::tokenShare(10, 30), "34%");
  EXPECT_EQ(MineShopPanel::tokenShare(30, 120), "25%");
  EXPECT_EQ(MineShopPanel::tokenShare(5, 0), "");
}

// One type is changed step by step, and the order of the steps matters: each check clears the
// price that won before while the lower-ranked ones stay set, so the next in rank must take over.
// When the last price is 0, the currency is None.
TEST(MineHireTest, ChargesInTheOrderGemsStarDiamondsRedGreen) {
  MinerCfgVO type;
  type.a = 2;
  type.baoshi = 200;
  EXPECT_EQ(minehire::chargedPrice(type).currency, minehire::Currency::Gems);
  type.baoshi = 0;
  type.zuan = 120;
  type.b = 9;
  EXPECT_EQ(minehire::chargedPrice(type).currency, minehire::Currency::StarDiamonds);
  // The amount has to come from the same field as the currency: 120 from zuan, not the 9 in b,
  // which is set at the same time.
  EXPECT_EQ(minehire::chargedPrice(type).amount, 120);
  type.zuan = 0;
  EXPECT_EQ(minehire::chargedPrice(type).currency, minehire::Currency::RedCoupons);
  type.a = 0;
  EXPECT_EQ(minehire::chargedPrice(type).currency, minehire::Currency::GreenCoupons);
  type.b = 0;
  EXPECT_EQ(minehire::chargedPrice(type).currency, minehire::Currency::None);
}

class MineShopTest : public GameTest {
 protected:
  // Returns void because ASSERT_TRUE can only be used in a function without a result. Each test
  // calls it first, since model_ is null until the mine's view is up.
  void enterMine() {
    play(R"(
      include common/farm.journey
      until mine_entrance
      tap mineEntrance
      until mineView 30000
    )");
    model_ = app().getMineAPI()->getMineModel();
    ASSERT_TRUE(model_);
  }

  // The running mine's own model, not a copy made for the test. The tests write to it to set up a
  // case and hand it to the panels they build.
  Ref<MineModel> model_;
};

// A type with two prices shows the one that the hire charges, and its token badge follows that price.
TEST_F(MineShopTest, AnOfferShowsThePriceItIsChargedAndItsBadgeFollowsIt) {
  enterMine();
  // The list is replaced before the shop is built, so its first drawing already uses it. The order
  // decides the place: ids 3, 8 and 60 become item_0, item_1 and item_2.
  model_->_homeData.set("miner_list",
                        Value::list({Value::map({{"id", 3}}), Value::map({{"id", 8}}), Value::map({{"id", 60}})}));
  auto shop = make<MineShopPanel>(app(), model_);
  showMinePopup(app(), shop);
  play("until MineShopPanel/closeBt");
  MovieClip& skin = *shop->skin();
  // Type 3 costs 200 gems or 2 red coupons: gems, frame 3.
  EXPECT_EQ(skin.text("page_0/item_0/priceTf").text(), "200");
  EXPECT_EQ(static_cast<MovieClip&>(skin.child("page_0/item_0/daibiMc")).currentFrame(), 3);
  EXPECT_FALSE(skin.child("page_0/item_0/zhekouMc").visible());
  // Type 8 costs 120 star diamonds or 9 green coupons, of which 30 in tokens: 25 %, and it is owned already.
  EXPECT_EQ(skin.text("page_0/item_1/priceTf").text(), "120");
  EXPECT_EQ(static_cast<MovieClip&>(skin.child("page_0/item_1/daibiMc")).currentFrame(), 4);
  // The badge shows that the share is taken from the price on display: 30 / 120 gives 25%, whereas
  // 30 against the 9 green coupons would come to more than 300%.
  EXPECT_EQ(skin.text("page_0/item_1/zhekouMc/numTf").text(), "25%");
  EXPECT_TRUE(skin.child("page_0/item_1/hasMc").visible());
  // A six-star offer has the plain quality frame.
  EXPECT_EQ(static_cast<MovieClip&>(skin.child("page_0/item_2/pinzhiMc")).currentFrame(), 1);
}

TEST_F(MineShopTest, TheFreeRefreshComesExactlyAfter72Hours) {
  enterMine();
  // Seconds until the free refresh, counted from the stored miner_ref. If that lay 1000 seconds
  // back, left would be 258200 and the clock would move on by 258199, leaving exactly one second
  // to go.
  const int64_t left =
      model_->_homeData.miner_ref() + minehire::FREE_REFRESH_SECONDS - static_cast<int64_t>(app().serverTime());
  play("clock +" + std::to_string(left - 1));
  auto shop = make<MineShopPanel>(app(), model_);
  showMinePopup(app(), shop);
  play("until MineShopPanel/closeBt");
  EXPECT_FALSE(shop->freeRefresh());
  EXPECT_EQ(shop->skin()->text("page_0/timeTf").text(), "00:00:01后免费");
  // Crosses the last second with 100 ms to spare. Nothing is called on the panel in between, so it
  // has to notice the end of the wait by itself.
  play("wait 1100");
  EXPECT_TRUE(shop->freeRefresh());
  EXPECT_EQ(shop->skin()->text("page_0/timeTf").text(), "");
  EXPECT_EQ(shop->skin()->text("page_0/refBt/txt").text(), "免费刷新");
  // A free refresh takes no tokens.
  shop->refreshOffers();
  play("until \"刷新成功\"");
  EXPECT_EQ(model_->_homeData.daibi(), 0);
  // The full 72 hours show that a free refresh starts the wait anew. The text must be read
  // straight after the success message, because a second later it would be 71:59:59.
  EXPECT_EQ(shop->skin()->text("page_0/timeTf").text(), "72:00:00后免费");
}

// The purchase completion books what the quantity dialog bought: coupons and today's count, or warehouse stock, and
// the cost less the tokens in the row's currency.
TEST_F(MineShopTest, APurchaseBooksCouponsStockAndTheCostLessTokens) {
  enterMine();
  auto shop = make<MineShopPanel>(app(), model_);
  showMinePopup(app(), shop);
  play("until MineShopPanel/closeBt");
  const Xml red = shop->mineShop().child("pg2").childWhere("item", "id", "11111");
  const int coupons = model_->_homeData.piece_a();
  const double diamonds = app().hostPlayerCash();
  // Called directly in place of the dialog, with the row, the quantity and the tokens used. Three
  // units at 10 less 2 tokens take 28 star diamonds.
  shop->onBought(red, 3, 2);
  EXPECT_EQ(model_->_homeData.piece_a(), coupons + 3);
  EXPECT_EQ(model_->_homeData.piece_a_count(), 3);
  EXPECT_EQ(app().hostPlayerCash(), diamonds - (10 * 3 - 2));
  const Xml fragment = shop->mineShop().child("pg1").child("star3").childWhere("item", "id", "1009");
  const int gems = model_->_homeData.baoshi();
  shop->onBought(fragment, 2, 0);
  EXPECT_EQ(model_->getItemNum(1009), 2);
  // Two units at 30 gems each, with no tokens to take off.
  EXPECT_EQ(model_->_homeData.baoshi(), gems - 60);
  // The fifth miner opens card 7 and a 3-star hire card 11.
  model_->_homeData.set("miner_list", Value::list({Value::map({{"id", 9}})}));
  shop->onHired(9, 0);
  // The card list is counted from zero, so index 10 is card 11 and index 6 is card 7.
  EXPECT_EQ(model_->_homeData.card()[10]["s"].toInt(), 1);
  EXPECT_EQ(model_->_homeData.card()[6]["s"].toInt(), 1);
  EXPECT_EQ(model_->getMinerInfo(9).power(), MineCfg::getMinerCfg(9)->powerMin);
}

TEST_F(MineShopTest, ThePartPaymentKeepsTheTokensWithinTheLimitAndTheHeld) {
  enterMine();
  // Fewer tokens are held than the purchase allows, so the two limits can be told apart: the text
  // names the 30 allowed, while the choice stops at the 12 held.
  model_->_homeData.set("daibi", 12);
  const Xml row = Addon::xml().child("mineShop").child("pg1").child("star3").childWhere("item", "id", "1008");
  // Ten a unit, bought three times: at most 30 tokens, of which 12 are held.
  auto pay =
      make<ItemShoppingPanel>(app(), model_, Callback<const Xml&, int, int>{}, MineCfg::getItemCfg(1008), row, 3, 1);
  showMinePopup(app(), pay);
  play("until ItemShoppingPanel/yesBt");
  EXPECT_EQ(pay->skin()->text("infoTf_0").text(), "最多可使用30个铂金");
  pay->most();
  EXPECT_EQ(pay->chosen(), 12);
  pay->more();
  EXPECT_EQ(pay->chosen(), 12);
  pay->typed("50");
  EXPECT_EQ(pay->chosen(), 12);
  // Twenty digits do not fit a 64-bit integer. Such input must end at the limit like any number
  // that is too large, and must not wrap round to a small or negative one.
  pay->typed("99999999999999999999");
  EXPECT_EQ(pay->chosen(), 12);
  pay->typed("10");
  // Three units at 30 gems make 90, less the 10 tokens chosen.
  EXPECT_EQ(pay->skin()->text("infoTf_1").text(), "您还需要支付80宝石币");
  // An emptied field counts as 0, and the request below therefore carries coin=0 although tokens
  // are held.
  pay->typed("");
  EXPECT_EQ(pay->chosen(), 0);
  pay->confirm();
  play("sent cgi_ios_mine act=buyDebris id=1008 num=3 coin=0");
}

TEST_F(MineShopTest, TheExchangeStaysAtOneOrMoreButTakesATypedZero) {
  enterMine();
  auto exchange = make<DaiBiDuiHuanPanel>(app(), model_, Callback<>{});
  showMinePopup(app(), exchange);
  play("until DaiBiDuiHuanPanel/yesBt");
  EXPECT_EQ(exchange->amount(), 1);
  // The button stops at 1, but typing has a different lower bound and accepts 0. At the top, a
  // typed 100000 is cut to 200.
  exchange->less();
  EXPECT_EQ(exchange->amount(), 1);
  exchange->typed("0");
  EXPECT_EQ(exchange->amount(), 0);
  exchange->typed("100000");
  EXPECT_EQ(exchange->amount(), 200);
  EXPECT_EQ(exchange->skin()->text("zuanTf").text(), "0");
  // A typed 0 is sent all the same, and the service asks in the game's words for a number.
  exchange->typed("0");
  exchange->confirm();
  play(R"(
    tap btnOK
    sent cgi_ios_mine act=buyCoin num=0
    until "请输入要兑换的星钻数量。"
  )");
  // A refusal leaves the dialog open and books no tokens, so the player can correct the number.
  EXPECT_TRUE(exchange->skin()->isOnStage());
  EXPECT_EQ(model_->_homeData.daibi(), 0);
}

TEST_F(MineShopTest, TheRecruitmentWindowDrawsItsOffersAndHiresAndRefreshesWhenDriven) {
  enterMine();
  auto recruitment = make<RecruitmentPanel>(app(), model_);
  showMinePopup(app(), recruitment);
  play("until RecruitmentPanel/closeBtn");
  MovieClip& skin = *recruitment->skin();
  EXPECT_EQ(skin.text("visual1/price").text(), "x200");
  EXPECT_EQ(static_cast<MovieClip&>(skin.child("visual1/icon")).currentFrame(), 1);
  EXPECT_EQ(static_cast<MovieClip&>(skin.child("visual2/icon")).currentFrame(), 2);
  EXPECT_EQ(skin.text("num1").text(), "x3");
  EXPECT_TRUE(skin.child("btn_buy").visible());
  EXPECT_TRUE(skin.child("superMinerDetailBtn").visible());
  EXPECT_EQ(skin.text("luckyNumT").text(), "0/10");
  const int64_t left = recruitment->secondsLeft();
  // Two whole seconds and 100 ms to spare, so the count must have dropped by exactly 2.
  play("wait 2100");
  EXPECT_EQ(recruitment->secondsLeft(), left - 2);
  // Gems hire type 3 without tokens.
  recruitment->hireOffer(1);
  play(R"(
    sent cgi_ios_mine act=hire id=3 coin=0
    until "招聘成功"
  )");
  EXPECT_TRUE(skin.child("visual1/has").visible());
  EXPECT_EQ(model_->_homeData.baoshi(), 600);
  // The new miner comes with the HP that the service gave it, though the answer names none.
  const MinerRecord hired = model_->getMinerInfo(3);
  EXPECT_GT(hired.blood(), 0);
  // Starts at a value no living miner has, so a miner absent from the service's record cannot pass
  // the comparison below.
  int keptBlood = -1;
  withPlayer([&](const server::Player& player) {
    for (const Value& kept : player.record("mine")["miner"].values()) {
      if (kept["id"].toInt() == 3) keptBlood = kept["blood"].toInt();
    }
  });
  EXPECT_EQ(hired.blood(), keptBlood);
  // A paid refresh asks first, for 10 star diamonds.
  recruitment->refreshOffers();
  play(R"(
    until "您确定要花费10星钻刷新么？"
    tap btnCancel
  )");
  EXPECT_FALSE(recruitment->freeRefresh());
  // Confirmed, it takes them, here and at the service, and the countdown goes on from where it was.
  const double cash = app().hostPlayerCash();
  // Both values are read after the cancelled question and before the confirmed one, so they
  // measure the paid refresh alone. Unlike a free refresh, it must leave miner_ref unchanged.
  const int64_t waitingSince = model_->_homeData["miner_ref"].toInt64();
  recruitment->refreshOffers();
  play(R"(
    until "您确定要花费10星钻刷新么？"
    tap btnOK
    sent cgi_ios_mine act=ref zuan=1
    until "刷新成功"
  )");
  EXPECT_EQ(app().hostPlayerCash(), cash - 10);
  withPlayer([&](const server::Player& player) {
    EXPECT_EQ(player.balance(server::Currency::Diamonds), app().hostPlayerCash());
    EXPECT_EQ(player.record("mine")["miner_ref"].toInt64(), waitingSince);
  });
  EXPECT_EQ(model_->_homeData["miner_ref"].toInt64(), waitingSince);
  EXPECT_FALSE(recruitment->freeRefresh());
  play(R"(
    tap RecruitmentPanel/closeBtn
    absent RecruitmentPanel/closeBtn
  )");
  // Once the wait is over the refresh is free, and it tells the service nothing of star diamonds.
  play("clock +" + std::to_string(minehire::FREE_REFRESH_SECONDS));
  auto later = make<RecruitmentPanel>(app(), model_);
  showMinePopup(app(), later);
  play("until RecruitmentPanel/closeBtn");
  ASSERT_TRUE(later->freeRefresh());
  later->refreshOffers();
  play("until \"刷新成功\"");
  // Kept in a named variable because refreshes holds pointers into it. The size of 2 stands for
  // the paid and the free refresh; the cancelled one sent nothing.
  const std::vector<play::Exchange> sent = requests("cgi_ios_mine");
  std::vector<const server::Request*> refreshes;
  for (const play::Exchange& exchange : sent) {
    if (const std::string* act = exchange.request.field("act"); act && *act == "ref") {
      refreshes.push_back(&exchange.request);
    }
  }
  ASSERT_EQ(refreshes.size(), 2u);
  // The free refresh leaves the field out altogether, where the paid one sent zuan=1.
  EXPECT_EQ(refreshes.back()->field("zuan"), nullptr);
  EXPECT_EQ(app().hostPlayerCash(), cash - 10);
  withPlayer([&](const server::Player& player) {
    EXPECT_EQ(player.balance(server::Currency::Diamonds), app().hostPlayerCash());
  });
}

TEST_F(MineShopTest, ATrainingListsItsGainsAndClosesOnlyOnceItHasEnded) {
  enterMine();
  // Read before the panel is shown, because the panel itself adds the gains to the model.
  const int before = model_->getMinerInfo(5).pk();
  const int speedBefore = model_->getMinerInfo(5).v();
  auto study = make<StudyPanel>(app(), model_, 4, 5,
                                Value::map({{"succ", true}, {"pk", 3}, {"rate", 0}, {"v", 2}, {"max_load", 0}}));
  showMinePopup(app(), study);
  play("until StudyPanel/closeBtn");
  EXPECT_FALSE(study->skin()->child("closeBtn").mouseEnabled());
  play(R"(
    until "基础管理课"
    wait 3500
  )");
  EXPECT_TRUE(study->ended());
  EXPECT_TRUE(study->skin()->child("closeBtn").mouseEnabled());
  MovieClip& skin = *study->skin();
  // Gains of 0 get no line: rate and max_load are skipped, so pk and v fill the first two pairs of
  // label and value.
  EXPECT_EQ(skin.text("txt1").text(), "职级:");
  EXPECT_EQ(skin.text("txt2").text(), "+3");
  EXPECT_EQ(skin.text("txt3").text(), "效率:");
  EXPECT_EQ(skin.text("txt4").text(), "+2");
  EXPECT_TRUE(skin.child("txt2").visible());
  EXPECT_EQ(model_->getMinerInfo(5).pk(), before + 3);
  EXPECT_EQ(model_->getMinerInfo(5).v(), speedBefore + 2);
  play(R"(
    tap StudyPanel/closeBtn
    absent StudyPanel/closeBtn
  )");
  // A late failed course keeps the art's own text.
  auto failed = make<StudyPanel>(app(), model_, 16, 5, Value::map({{"succ", false}}));
  showMinePopup(app(), failed);
  play(R"(
    until StudyPanel/closeBtn
    wait 3500
  )");
  EXPECT_EQ(failed->skin()->text("txt10").text(), "这次培训没能成功，休息好后再来吧");
  EXPECT_TRUE(failed->skin()->child("txt10").visible());
}

}  // namespace
}  // namespace tillora
