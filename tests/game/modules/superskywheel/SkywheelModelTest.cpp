// The wheel's model against answers that the service would not give.
#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/model/PlayerData.h"
#include "game/modules/superskywheel/SuperSkywheelModel.h"
#include "game/modules/superskywheel/panels/SkyWheelRewardPanel.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

// Puts a wheel model of its own through scripted service answers and checks the counts, lists and
// flags it keeps. An answer is played before the request that is to receive it, and await() turns
// the model's success and failure callbacks into one result. Answers that fail or carry no ecode
// have to leave what was there before, or an empty award list. The share choice at the end works
// on hand-made gifts and sends nothing.
class SkywheelModelTest : public GameTest {
 protected:
  void SetUp() override {
    play("include common/farm.journey");
    model_ = make<SuperSkywheelModel>(app());
  }

  // Sends with both callbacks and waits for one; answers whether it was the success.
  bool await(void (SuperSkywheelModel::*send)(Callback<>, Callback<>)) {
    // 0 while pending, 1 after success, 2 after failure. The callbacks write to this local, so the
    // wait below must end with one of them having run.
    int outcome = 0;
    (model_.get()->*send)([&] { outcome = 1; }, [&] { outcome = 2; });
    waitUntil([&] { return outcome != 0; });
    return outcome == 1;
  }

  // The ring comes last here, 1 for the inner and 2 for the outer, while findAwardIndex() takes it
  // first.
  static Ref<SuperSkywheelGiftVO> gift(int id, int type, int num, int from) {
    auto gift = make<SuperSkywheelGiftVO>();
    gift->id = id;
    gift->type = type;
    gift->num = num;
    gift->from = from;
    return gift;
  }

  Ref<SuperSkywheelModel> model_;
};

TEST_F(SkywheelModelTest, ReadsLooseAnswersAndPlacesPrizes) {
  // Counts come as strings, there is no inner list, and an empty entry sits between two gifts that
  // share id and type.
  play(
      R"(answer zhuanpan_index json {"ecode":0,"days":"4","free_num":"1","list_2":[{"id":37,"num":1,"type":23},{},{"id":37,"num":2,"type":23}]})");
  ASSERT_TRUE(await(&SuperSkywheelModel::getSkywheelInfo));
  EXPECT_EQ(model_->freeLotteryTimes(), 1);
  EXPECT_EQ(model_->loginDays(), 4);
  EXPECT_TRUE(model_->smallWheelGifts().empty());
  EXPECT_EQ(model_->bigWheelGifts().size(), 2u) << "an empty entry is no prize";
  // Type 100 is placed at 7 on both rings although neither list holds it.
  EXPECT_EQ(model_->findAwardIndex(1, 0, 100), 7);
  EXPECT_EQ(model_->findAwardIndex(2, 0, 100), 7);
  // Of the two gifts with id 37 and type 23 the first gives the index; an id that is not on the
  // ring gives -1.
  EXPECT_EQ(model_->findAwardIndex(2, 37, 23), 0);
  EXPECT_EQ(model_->findAwardIndex(2, 38, 23), -1);

  play(R"(answer zhuanpan_index json {"ecode":-1})");
  EXPECT_FALSE(await(&SuperSkywheelModel::getSkywheelInfo));
  EXPECT_EQ(model_->freeLotteryTimes(), 1) << "a refusal keeps the counts";
  play("answer zhuanpan_index json {}");
  EXPECT_FALSE(await(&SuperSkywheelModel::getSkywheelInfo)) << "an answer without ecode has done nothing";
  EXPECT_EQ(model_->freeLotteryTimes(), 1);
}

TEST_F(SkywheelModelTest, ARollCreditsGoldAndTellsAChangedGoldFinger) {
  const double gold = app().hostPlayer()->money;
  int changes = 0;
  app().addEventListener(Consts::EVENT_CHANGE_HOSTPLAYER, model_.get(), [&] { ++changes; });
  play(
      R"(answer zhuanpan_gift json {"ecode":0,"gold":1,"gift":[{"id":0,"num":500,"type":6,"from":2},{"id":0,"num":1,"type":100,"from":1}]})");
  ASSERT_TRUE(await(&SuperSkywheelModel::getRollResult));
  EXPECT_EQ(app().hostPlayer()->money, gold + 500);
  EXPECT_EQ(changes, 1) << "the gold finger credits nothing";
  EXPECT_TRUE(model_->isGoldFingerChanged());
  EXPECT_EQ(model_->currAwardList().size(), 2u);

  // The flag does not carry over from the roll before, and gold:1 without a gift of type 100 does
  // not raise it.
  play(R"(answer zhuanpan_gift json {"ecode":0,"gold":1,"gift":[]})");
  ASSERT_TRUE(await(&SuperSkywheelModel::getRollResult));
  EXPECT_FALSE(model_->isGoldFingerChanged());
  for (const char* spoilt : {"status 500", "json {}"}) {
    play(std::string("answer zhuanpan_gift ") + spoilt);
    EXPECT_FALSE(await(&SuperSkywheelModel::getRollResult)) << spoilt;
    EXPECT_TRUE(model_->currAwardList().empty());
  }
  // The listener writes to a local of this test, so it has to go before the test returns.
  app().removeEventListeners(model_.get());
}

TEST_F(SkywheelModelTest, PacksAndHandbook) {
  EXPECT_FALSE(model_->getLotteryWheelShopInfo(3));
  EXPECT_FALSE(model_->getLotteryWheelShopInfo(-1));
  ASSERT_TRUE(model_->getLotteryWheelShopInfo(1));
  EXPECT_EQ(model_->getLotteryWheelShopInfo(1)->num, 5);

  bool bought = false;
  bool failed = false;
  // This answer serves one request, so the second purchase below succeeds.
  play("answer cgi_farm_zhuanpan_pay json {}");
  model_->requestBuySkyWheelLotteryTimes(
      5, [&] { bought = true; }, [&] { failed = true; });
  waitUntil([&] { return failed; });
  EXPECT_FALSE(bought);
  EXPECT_EQ(model_->remainLotteryTimes(), 0) << "an answer without ecode buys nothing";
  model_->requestBuySkyWheelLotteryTimes(5, [&] { bought = true; }, {});
  waitUntil([&] { return bought; });
  EXPECT_EQ(model_->remainLotteryTimes(), 5) << "added before the balance comes";

  // The handbook takes two requests in a row, and a failure of the first keeps the second from
  // being sent.
  play("answer cgi_farm_getallinfo status 500");
  EXPECT_FALSE(await(&SuperSkywheelModel::requestSkyWheelHandbook));
  EXPECT_TRUE(requests("cgi_fish_getall").empty());
  EXPECT_FALSE(model_->isInitHandBookList());
  play(R"(answer cgi_fish_getall json {"repertory":[{"cid":3,"hn":4},{"cid":5}]})");
  EXPECT_TRUE(await(&SuperSkywheelModel::requestSkyWheelHandbook));
  EXPECT_TRUE(model_->isInitHandBookList());
  for (const auto& entry : model_->getHandBookList()) {
    if (entry->from == 2) {
      // Id 3 takes its hn of 4; id 5, which came without hn, counts 0 like the ids that were not
      // listed.
      EXPECT_EQ(entry->num, entry->id == 3 ? 4 : 0) << entry->id;
    }
  }
}

// The last qualifying outer prize, else the first qualifying one, while the tally allows.
TEST_F(SkywheelModelTest, TheShareCardIsForTheRightPrize) {
  using Gifts = std::vector<Ref<SuperSkywheelGiftVO>>;
  const auto seed = gift(10, 1, 5, 1), fish = gift(3, 23, 2, 2), coins = gift(0, 6, 500, 2),
             finger = gift(0, 100, 1, 1);
  struct Case {
    Gifts won;
    int tally;
    Ref<SuperSkywheelGiftVO> shared;
  };
  // The outer fish wins in either order, coins and finger do not qualify, and neither does a num
  // of 0. A tally of 101 shuts out the inner seed but not the fish, which 103 does.
  const Case cases[] = {
      {{seed, fish}, 0, fish}, {{fish, seed}, 0, fish},   {{seed}, 0, seed},
      {{coins}, 0, nullptr},   {{finger, fish}, 0, fish}, {{seed}, 101, nullptr},
      {{fish}, 101, fish},     {{fish}, 103, nullptr},    {{gift(10, 1, 0, 1)}, 0, nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(SkyWheelRewardPanel::shareChoice(c.won, c.tally), c.shared) << c.tally;
}

}  // namespace
}  // namespace tillora
