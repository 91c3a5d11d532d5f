// The cards of a miner type, which the shop and the recruitment open: driven here from the test.
#include "game/app/IFarmApplication.h"
#include "game/modules/mainscene/mine/MineAPI.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/cfg/MinerCfgVO.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/modules/mainscene/mine/worker/MinerTypeCards.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "tests/game/modules/mainscene/mine/MineTest.h"

namespace tillora {
namespace {

// Drives the miner type cards in two ways: the text helpers are called directly, and the windows
// are opened over the seeded mine and worked through play scripts. Each screen test enters the
// mine first, since model_ is handed to the cards built from it. A script taps and waits, and the
// assertions after it read the skin or the panel's state, so they rely on the waits having let the
// window appear.
TEST(MinerTypeTextTest, WritesRangesAndStarEffects) {
  EXPECT_EQ(minertype::rangeText(10, 20, 25), "10/20 (25)");
  // The texts are compared character by character: star 1 has an ASCII colon and star 3 a
  // full-width one, so evening out the punctuation in the table fails here.
  EXPECT_EQ(minertype::starEffect(1), "1星效果:可以开采到石矿");
  EXPECT_EQ(minertype::starEffect(3), "3星效果：每次开可采出石、铁、铜矿中的一种");
  // A star count with no effect text gives an empty string, both past the range and at zero.
  EXPECT_EQ(minertype::starEffect(6), "");
  EXPECT_EQ(minertype::starEffect(0), "");
}

using MineTypeCardsTest = MineScreenTest;

// Type 10 is shown twice, because the first card is removed with its rule text opened and the
// second must start afresh, with the type's name and description on it.
TEST_P(MineTypeCardsTest, TheShopCardShowsTheRangesAndClosesOnATap) {
  enterMine();
  const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(10);
  ASSERT_TRUE(type);
  auto card = make<MinerInfoPanel>(app(), model_, type);
  showMinePopup(app(), card);
  play(R"(
    until MinerInfoPanel/ruleBt
    tap MinerInfoPanel/ruleBt
    until "三星及以上的矿工可以在属性螺旋中解锁格子。"
  )");
  // Removed through the application instead of its close button, so the button is still left to be
  // tested on the second card.
  app().removePopUpWin(find("MinerInfoPanel"));
  card = make<MinerInfoPanel>(app(), model_, type);
  showMinePopup(app(), card);
  play(R"(
    until MinerInfoPanel/ruleBt
    until "探洞者阿杰"
    until "寻宝时更容易找到稀有矿石。"
    wait 600
    shot shop-card
  )");
  EXPECT_EQ(card->skin()->text("zjTf_0").text(), "46");
  EXPECT_EQ(card->skin()->text("zjTf_1").text(), "138");
  // Read from the configuration, unlike the two fixed numbers above, so the check follows the
  // type's row if pkMax_new changes.
  EXPECT_EQ(card->skin()->text("zjTf_2").text(), std::to_string(type->pkMax_new));
  // The star clip's frame stands for the star count: frame 3 for this type.
  EXPECT_EQ(static_cast<MovieClip&>(card->skin()->child("starMc")).currentFrame(), 3);
  play(R"(
    tap MinerInfoPanel/closeBt
    absent MinerInfoPanel/ruleBt
  )");
}

// Type 1 has no skill and type 10 has one, so the same window is opened for both; the first must
// be gone before the second, or the finds by name could meet the old card.
TEST_P(MineTypeCardsTest, TheRecruitCardShowsItsSkillOnlyWhereTheTypeHasOne) {
  enterMine();
  showMinePopup(app(), make<WorkerDetailPanel>(1, app()));
  play(R"J(
    until WorkerDetailPanel/closeBtn
    until "22/66 (71)"
    until "1星效果:可以开采到石矿"
  )J");
  EXPECT_FALSE(find("WorkerDetailPanel").as<WorkerDetailPanel>()->skin()->child("skillBtn").visible());
  play(R"(
    tap WorkerDetailPanel/closeBtn
    absent WorkerDetailPanel/closeBtn
  )");
  showMinePopup(app(), make<WorkerDetailPanel>(10, app()));
  play(R"(
    until WorkerDetailPanel/skillBtn
    wait 600
    shot recruit-card
    tap WorkerDetailPanel/skillBtn
    until pkResultPanel
    until "寻宝时更容易找到稀有矿石。"
    wait 600
    shot skill-text
    tap pkResultPanel/closeBtn
    absent pkResultPanel
    tap WorkerDetailPanel/closeBtn
    absent WorkerDetailPanel
  )");
}

// Goes from the overview to the list, from an item to its card, and then through a second overview
// to the rules. The overview is made anew because opening the list closed the first one.
TEST_P(MineTypeCardsTest, TheSuperMinersLeadToTheirPagesAndCards) {
  enterMine();
  // The seeded mine holds none of the three super miner types; one is hired here.
  model_->_homeData.miner().push(Value::map({{"id", 67}}));
  showMinePopup(app(), make<SuperMinerDetailPanel>(app(), model_));
  play(R"(
    until SuperMinerDetailPanel/supperMinerListBtn
    wait 600
    shot super-miners
    tap SuperMinerDetailPanel/supperMinerListBtn
    until SuperMinerListPanel/btn_right
    absent SuperMinerDetailPanel/supperMinerListBtn
  )");
  const auto list = find("SuperMinerListPanel").as<SuperMinerListPanel>();
  ASSERT_TRUE(list);
  // Three types fit on one page, so item3 is filled and item4 hidden.
  EXPECT_EQ(list->pageCount(), 1);
  EXPECT_EQ(list->skin()->text("pageText").text(), "1");
  EXPECT_TRUE(list->skin()->child("item3").visible());
  EXPECT_FALSE(list->skin()->child("item4").visible());
  EXPECT_EQ(list->typeOf(2), 67);
  // The icon is disabled for type 67, which the mine now holds, and enabled for item1, which it
  // lacks.
  EXPECT_FALSE(list->skin()->child("item2/MinerIcon").mouseEnabled());
  EXPECT_TRUE(list->skin()->child("item1/MinerIcon").mouseEnabled());
  play(R"(
    wait 600
    shot super-miner-list
    tap SuperMinerListPanel/btn_right
  )");
  // page() counts from 0 while the label reads 1; with a single page the right button leaves it
  // there.
  EXPECT_EQ(list->page(), 0);
  // The whole item is the button: a press near the right end of its "MinerBtn" shrinks the item, which moves the part
  // from under the pointer; the release still opens the card.
  const Ref<DisplayObject> item = find("SuperMinerListPanel/item2");
  // Bounds taken against nullptr are in stage coordinates, the same ones that the pointer calls
  // take. Two units in from the right edge still hits the part before the press.
  const Rect part = find("SuperMinerListPanel/item2/headMinerBtn")->getBounds(nullptr);
  const Point edge{part.x + part.width - 2, part.y + part.height / 2};
  stage().pointerDown(edge);
  EXPECT_DOUBLE_EQ(item->scaleX(), 0.9);
  stage().pointerUp(edge);
  EXPECT_DOUBLE_EQ(item->scaleX(), 1);
  play(R"(
    until WorkerDetailPanel/closeBtn
    until "双子矿工·兄"
  )");
  showMinePopup(app(), make<SuperMinerDetailPanel>(app(), model_));
  play(R"(
    until SuperMinerDetailPanel/detailBtn
    tap SuperMinerDetailPanel/detailBtn
    until "每次刷新都会推荐三名矿工，星级越高越难遇到。"
    wait 600
    shot recruit-rules
    tap recruitDetailPanel/closeBtn
    absent recruitDetailPanel
    tap SuperMinerDetailPanel/closeBtn
    absent SuperMinerDetailPanel
  )");
}

INSTANTIATE_MINE_SCREENS(MineTypeCardsTest);

}  // namespace
}  // namespace tillora
