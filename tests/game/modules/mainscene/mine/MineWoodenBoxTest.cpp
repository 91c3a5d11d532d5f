// The wooden box's fee list and its collect, and the own mine's settings for visitors.
#include "game/app/IFarmApplication.h"
#include "game/modules/mainscene/mine/MineAPI.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/scrolls/MineScrolls.h"
#include "game/modules/mainscene/mine/woodenbox/WoodenBoxPanels.h"
#include "runtime/display/MovieClip.h"
#include "runtime/ui/List.h"
#include "runtime/ui/ListCollection.h"
#include "tests/game/modules/mainscene/mine/MineTest.h"

namespace tillora {
namespace {

// Covers the wooden box from its fee list to its windows. The list rule is checked on plain
// values, and the rest runs in the entered mine, where the home data is altered before a window
// opens so that the window meets the state under test. After each refusal the tests read the model
// as well as the screen, because a refused or blocked request must leave both as they were.
TEST(WoodenBoxFeesTest, ListsTheLastTenNewestFirst) {
  Value bag = Value::list();
  for (int k = 1; k <= 14; ++k) bag.push(Value::map({{"id", 1}, {"num", k}}));
  const Value fees = WoodenBoxPanel::latestFees(bag);
  ASSERT_EQ(fees.size(), 10u);
  // Of 14 entries the ones numbered 14 down to 5 remain; the added "i" is the place in the new
  // order and counts from 1.
  EXPECT_EQ(fees[0]["num"].toInt(), 14);
  EXPECT_EQ(fees[0]["i"].toInt(), 1);
  EXPECT_EQ(fees[9]["num"].toInt(), 5);
  EXPECT_EQ(fees[9]["i"].toInt(), 10);
  const Value few = WoodenBoxPanel::latestFees(Value::list({Value::map({{"num", 1}}), Value::map({{"num", 2}})}));
  ASSERT_EQ(few.size(), 2u);
  EXPECT_EQ(few[0]["num"].toInt(), 2);
  // A null bag, as with no fees at all, gives an empty list.
  EXPECT_EQ(WoodenBoxPanel::latestFees(Value()).size(), 0u);
}

using MineWoodenBoxTest = MineTest;

TEST_F(MineWoodenBoxTest, AFullWarehouseKeepsTheFeesAndSendsNothing) {
  enterMine();
  // 22 held and 5 in fees: two short of room.
  model_->_homeData.set("max_rep", 25);
  app().getMineAPI()->getMineView()->showMineCarPanel();
  play(R"(
    until WoodenBoxPanel/closeBtn
    tap collectBtn
    until "您的仓库容量不足，请升级仓库"
    unsent act=collect
    until "容量：2/10"
  )");
  // Both entries are still in the bag, matching the 2 of "2/10", and the stock of kind 2 has not
  // grown.
  EXPECT_EQ(model_->_homeData.bag().size(), 2u);
  EXPECT_EQ(model_->getItemNum(2), 5);
}

TEST_F(MineWoodenBoxTest, TheSettingsShowWhatTheMineHasAndARefusalKeepsThem) {
  enterMine();
  // The field is removed so that opening the window has to supply it: the checks below expect it
  // present with the value 0.
  model_->_homeData.raw().remove("friend_limit");
  model_->_homeData.set("star_limit", 3);
  auto panel = make<MyMineSettingPanel>(app().getMineAPI()->getMineView(), app(), model_);
  app().popUpWin(panel);
  play("until MyMineSettingPanel/btnSave");
  EXPECT_EQ(model_->_homeData["friend_limit"].toInt(), 0);
  EXPECT_TRUE(model_->_homeData.has("friend_limit"));
  EXPECT_EQ(static_cast<MovieClip&>(panel->skin()->child("friendLimit")).currentFrame(), 1);
  // Star limits count from 1 and the boxes from 0, so a limit of 3 selects index 2, which is
  // checkBox2.
  EXPECT_EQ(panel->stars().selectedIndex(), 2);
  EXPECT_EQ(static_cast<MovieClip&>(panel->skin()->child("checkBox2")).currentFrame(), 2);
  // Both answers are prepared before the tap that asks for them. checkBox4 is sent as star=5, the
  // same shift by one, and the window stays open after the refusal.
  play(R"(
    answer cgi_ios_mine?act=friendLimit json {"ecode":-1,"direction":"现在不能设置"}
    tap MyMineSettingPanel/friendLimit
    until "现在不能设置"
    answer act=starlimit json {"ecode":-1,"direction":"现在不能保存"}
    tap MyMineSettingPanel/checkBox4
    tap MyMineSettingPanel/btnSave
    sent act=starlimit star=5
    until "现在不能保存"
    until MyMineSettingPanel/btnSave
  )");
  EXPECT_EQ(static_cast<MovieClip&>(panel->skin()->child("friendLimit")).currentFrame(), 1);
  EXPECT_EQ(model_->_homeData["friend_limit"].toInt(), 0);
  // The chosen 5 must not reach the model before the server has accepted it.
  EXPECT_EQ(model_->_homeData["star_limit"].toInt(), 3);
}

// A capacity window outlives the box that opened it, and still closes.
TEST_F(MineWoodenBoxTest, TheCapacityWindowClosesAfterTheBoxHasGone) {
  enterMine();
  app().getMineAPI()->getMineView()->showMineCarPanel();
  play("until WoodenBoxPanel/closeBtn\ntap WoodenBoxPanel/upgradeBtn\nuntil upgradeWoodenBoxPanel/closeBtn");
  // The box is taken away without its close button while the capacity window is still above it.
  app().removePopUpWin(find("WoodenBoxPanel"));
  play("absent WoodenBoxPanel\ntap upgradeWoodenBoxPanel/closeBtn\nabsent upgradeWoodenBoxPanel");
}

}  // namespace
}  // namespace tillora
