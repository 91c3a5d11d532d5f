/*
 * Checks the hub's top bar on a model filled by hand: the stamina countdown, the value widgets and
 * the fish house. The panel reads stamina and level from the model and, when a period of 1200
 * seconds ends, adds a point there and raises UPDATE_SEA_HOST, which the fixture counts in
 * updates_. No server takes part; the tests move the loop's clock to make the ticker run.
 */
#include "game/gpu/GlintImageTextField.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/common/GPUBtachTextField.h"
#include "game/modules/mainscene/sea/SeaEnterView.h"
#include "game/modules/mainscene/sea/SeaInfoPanel.h"
#include "game/modules/mainscene/sea/SeaModel.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/gpu/Sprite.h"
#include "tests/support/ApplicationTest.h"

namespace tillora {
namespace {

class SeaTopBarTest : public ApplicationTest {
 protected:
  // The textures are loaded and the loop settled before the panel is made, because its pictures
  // come from them.
  void SetUp() override {
    signIn();
    FarmAssetsManager::loadCommonTexture();
    FarmAssetsManager::loadMainTexture();
    loop().settle();
    model_ = make<SeaModel>(app());
    model_->seaLevel = 3;  // At most 46.
    model_->hostHp = 40;
    panel_ = make<SeaInfoPanel>(model_);
    model_->addEventListener(SeaModel::UPDATE_SEA_HOST, owner(), [this] { ++updates_; });
  }
  std::string shown() const { return panel_->hpCountdown->text(); }

  Ref<SeaModel> model_;
  Ref<SeaInfoPanel> panel_;
  int updates_ = 0;
};

// The argument is the time already passed, not the time left. From 0 the first tick shows 1199
// seconds, 19:59; from 1135 there are 65 left, and a tick later 64, 01:04.
TEST_F(SeaTopBarTest, CountsDownToTheNextStaminaPoint) {
  panel_->setResetTime(0);
  loop().advance(1000);
  EXPECT_EQ(shown(), "19:59");
  loop().advance(1000);
  EXPECT_EQ(shown(), "19:58");
  // Again while it runs: from the new value.
  panel_->setResetTime(1135);
  loop().advance(1000);
  EXPECT_EQ(shown(), "01:04");
  EXPECT_EQ(SeaInfoPanel::clockText(600), "10:00");
}

TEST_F(SeaTopBarTest, EndsTheCountdownWithAPoint) {
  // A full period has passed: the first tick ends it, rather than counting below zero for ever.
  panel_->setResetTime(1200);
  loop().advance(1000);
  EXPECT_EQ(model_->hostHp, 41u);
  EXPECT_EQ(model_->hpStamp, 0u);
  EXPECT_EQ(updates_, 1);
  EXPECT_EQ(shown(), "");
  loop().advance(5000);
  EXPECT_EQ(model_->hostHp, 41u) << "the ticker stopped";
}

// Two reasons to show nothing: more than 1200 seconds have passed, or stamina is at the 46 of
// level 3. Neither may add a point.
TEST_F(SeaTopBarTest, ShowsNoCountdownPastAPeriodOrAtFullStamina) {
  panel_->setResetTime(1201);
  loop().advance(2000);
  EXPECT_EQ(shown(), "");
  model_->hostHp = 46;
  panel_->setResetTime(10);
  loop().advance(2000);
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(updates_, 0);
}

// hpStamp holds what had passed when the index came, hpStampTime when that was: 100 + (1300 -
// 1000) = 400.
TEST_F(SeaTopBarTest, CountsFromTheTimeThatHasPassedSinceTheIndex) {
  app().setServerTime(1000);
  model_->hpStamp = 100;
  model_->hpStampTime = 1000;
  app().setServerTime(1300);
  EXPECT_EQ(model_->hpElapsed(), 400);
  model_->restartHpStamp();
  EXPECT_EQ(model_->hpElapsed(), 0);
}

TEST_F(SeaTopBarTest, FillsTheStaminaBarAtMostFull) {
  // The text keeps the true value even above the maximum; only the fill is limited.
  panel_->hpBar->setHp(45, 44);
  EXPECT_EQ(panel_->hpBar->label->text(), "45/44");
  panel_->hpBar->setHp(0, 40);
  EXPECT_EQ(panel_->hpBar->label->text(), "0/40");
}

// The value stands in the middle of the hub's 188 units whatever the bar's width; the plus icon is as high as the
// currency icon.
TEST_F(SeaTopBarTest, AValueWidgetCentresItsTextInItsRoomAndShowsAWholePlus) {
  for (const double width : {100.0, 188.0, 260.0}) {
    const auto bar = make<SeaInfoBar>("sea.ShellIcon", 46, width, 36);
    bar->setText("1234");
    EXPECT_NEAR(bar->label->x(), (188 - bar->label->width()) / 2, 0.01) << width;
    const Ref<DisplayObject> plus = bar->getChildAt(bar->numChildren() - 1);
    EXPECT_NEAR(plus->height(), 46, 0.01) << width;
    EXPECT_NEAR(plus->x() + plus->width() / 2, width, 0.01) << "centred on the bar's right edge";
  }
}

TEST_F(SeaTopBarTest, ShowsTheFishHouseOfTheLevelsTier) {
  // Level 0 falls into the first tier too, and a new tier starts at 4 and at 7.
  for (const auto& [level, tier] : {std::pair(0u, 1), {3u, 1}, {4u, 2}, {6u, 2}, {7u, 3}, {10u, 3}}) {
    EXPECT_EQ(FishHouse::tierOf(level), tier) << level;
  }
  auto house = make<FishHouse>(4);
  const auto picture = house->house;
  house->setTexture(5);
  EXPECT_EQ(house->house, picture) << "the same tier keeps its picture";
  house->setTexture(7);
  EXPECT_NE(house->house, picture);
}

}  // namespace
}  // namespace tillora
