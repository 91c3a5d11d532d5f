// The luck cards after a round, which is played to its end: the service pays no report that comes sooner.
#include "game/app/IFarmApplication.h"
#include "game/modules/mainscene/sea/SeaButtons.h"
#include "game/modules/mainscene/sea/SeaDialog.h"
#include "game/modules/mainscene/sea/SeaModel.h"
#include "game/modules/mainscene/sea/main/SeaScoreView.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

class SeaLuckCards : public GameTest {
 protected:
  Ref<SeaScoreView> playARound() {
    // The long limit on the first until leaves time for the whole round. Fatal checks cannot be
    // used in a function that returns a value, so the caller has to test the view before using it.
    play("include common/sea.journey\ntap startBtn\nsent gateway:105\nuntil SeaDelayUI 120000");
    EXPECT_TRUE(SeaDialog::sharedModel());
    play("tap SeaDelayUI/exitBtn\nsent gateway:106\nuntil SeaScoreView\nwait 1000");
    return find("SeaScoreView").as<SeaScoreView>();
  }
};

TEST_F(SeaLuckCards, OneFreeCardThenAllOthersForForty) {
  const Ref<SeaScoreView> view = playARound();
  ASSERT_TRUE(view);
  play("shot result\ntap card1\nsent gateway:113 reserve=0\nwait 1000");
  EXPECT_TRUE(view->cards[1]->hasData);
  // The free turn is spent, so a second card gets the message and no request goes out.
  play("tap card2\nuntil \"您已经抽取过了!\"\nunsent gateway:113");
  EXPECT_FALSE(view->cards[2]->hasData);

  // Taken before the purchase, because prizes may pay star diamonds back: from 100, with a prize
  // of 5, the player ends at 100 - 40 + 5 = 65.
  const double cash = app().hostPlayerCash();
  play("tap getAllBtn\nsent gateway:113 reserve=1\nwait 1500\nshot all-turned");
  double won = 0;  // Star diamonds among the prizes.
  for (const auto& item : SeaDialog::sharedModel()->paiItems) won += item.type == 42 ? item.num : 0;
  EXPECT_EQ(SeaDialog::sharedModel()->paiItems.size(), 4u);
  EXPECT_EQ(app().hostPlayerCash(), cash - 40 + won);
  for (int card = 2; card <= SeaScoreView::kCards; ++card) EXPECT_TRUE(view->cards[card]->hasData) << card;
  EXPECT_FALSE(view->getAllBtn->touchable());
  // The service's own balance has to agree with the sum shown to the player.
  withPlayer([&](const server::Player& player) {
    EXPECT_EQ(player.balance(server::Currency::Diamonds), app().hostPlayerCash());
  });
  play("tap card3\nuntil \"您已经抽取过了!\"\nunsent gateway:113");
}

// A free card whose turn fails leaves all five face down: the close asks again, and that card or another can be turned.
TEST_F(SeaLuckCards, AFailedFreeCardLeavesTheCardsAsTheyWere) {
  const Ref<SeaScoreView> view = playARound();
  ASSERT_TRUE(view);
  for (const std::string spoilt : {"json {\"ecode\":-3}", "drop"}) {
    SCOPED_TRACE(spoilt);
    play("answer gateway:113 " + spoilt + "\ntap card2\nsent gateway:113\nuntil \"请求失败,请重试!\"\ntap okBtn");
    // The card's number is kept in fanPaiID once its turn succeeds, as the end of this test shows;
    // 0 means that none is turned. An error answer and a lost one must both leave it so.
    EXPECT_EQ(SeaDialog::sharedModel()->fanPaiID, 0);
    EXPECT_FALSE(view->cards[2]->hasData);
    play(
        "tap SeaScoreView/closeBtn\nuntil \"您还没有翻开幸运牌哦,确定要退出吗?\"\ntap cancelBtn\nuntil "
        "SeaScoreView/card2");
  }
  // Still sent with reserve=0: the two failed tries did not use up the free turn.
  play("tap card2\nsent gateway:113 reserve=0\nwait 1000");
  EXPECT_TRUE(view->cards[2]->hasData);
  EXPECT_EQ(SeaDialog::sharedModel()->fanPaiID, 2);
}

TEST_F(SeaLuckCards, BuyingAllFirstTurnsFive) {
  const Ref<SeaScoreView> view = playARound();
  ASSERT_TRUE(view);
  // Buying without a free turn first covers all five cards with one request, and no free turn
  // remains afterwards.
  play("tap getAllBtn\nsent gateway:113 reserve=1\nwait 1500");
  for (int card = 1; card <= SeaScoreView::kCards; ++card) EXPECT_TRUE(view->cards[card]->hasData) << card;
  play("tap card1\nuntil \"您已经抽取过了!\"\nunsent gateway:113");
}

}  // namespace
}  // namespace tillora
