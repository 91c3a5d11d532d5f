// The leaderboard, fee-log and warehouse rows, in lists that the test shows in a panel of its own.
#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/gpu/GlintFactory.h"
#include "game/modules/mainscene/mine/MineAPI.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/base/GlintMainViewBase.h"
#include "game/modules/mainscene/mine/scrolls/MineRecordRows.h"
#include "game/modules/mainscene/mine/scrolls/MineScrolls.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/Utils.h"
#include "runtime/core/Date.h"
#include "runtime/gpu/Image.h"
#include "runtime/ui/List.h"
#include "tests/game/modules/mainscene/mine/MineTest.h"

namespace tillora {
namespace {

// Without the game's configuration no item has a name, which leaves the line without one.
TEST(FeeLogTextTest, WritesTheLocalTimeUnpaddedAndCutsTheVisitor) {
  // time() gives milliseconds and the fee's t is in seconds. The 30 seconds added below must
  // disappear, as the text ends with the minutes.
  const double fifthOfMarch = Date{2026, 3, 5, 9, 7}.time() / 1000;
  const auto fee = [&](const char* who) {
    return Value::map({{"id", 2}, {"num", 3}, {"t", fifthOfMarch + 30}, {"userName", who}, {"i", 1}});
  };
  // Six characters of the visitor's name are kept whole. The seventh is replaced by two dots in
  // the next check.
  EXPECT_EQ(WoodenBoxScrollItemRenderer::feeText(fee("一二三四五六")), "3月5日9时7分，一二三四五六留下开采费：3个");
  EXPECT_EQ(WoodenBoxScrollItemRenderer::feeText(fee("一二三四五六七")), "3月5日9时7分，一二三四五六..留下开采费：3个");
}

// Adds nothing to its base. It gives the rows a real panel to sit in and to close, without the
// content of one of the game's.
class Host final : public GlintMainViewBase {};

class MineRecordRowsTest : public MineRowsTest<Host> {
 protected:
  // A panel that counts its closings.
  const Ref<Host>& newPanel() {
    // The listener belongs to the host just made. A test may call this more than once, and closed_
    // then counts the closings of all its hosts together.
    newHost()->addEventListener(GlintMainViewBase::CLOSE_PANEL, host_.get(), [this] { ++closed_; });
    return host_;
  }

  int closed_ = 0;
};

// Eight entries are one more than a page holds, so the last one has to start a second page.
TEST_P(MineRecordRowsTest, TheLeaderboardPagesBySevenAndLeadsToAnotherMine) {
  enterMine();
  Value ranks = Value::list();
  const char* names[] = {"南瓜大叔", "桃花阿婆", "一二三四五六七", "一二三四五六七八", "青禾", "小满", "谷雨", "霜降"};
  const uint32_t uins[] = {20002, 20001, 20003, 20004, 10001, 20005, 20006, 20007};
  for (int i = 0; i < 8; ++i) {
    ranks.push(Value::map({{"uin", uins[i]}, {"name", names[i]}, {"score", 900 - i * 100}, {"rank", i + 1}}));
  }
  newPanel();
  auto list = show(make<LeaderboardScroll>(scene_, app(), model_, ranks, 500 * s(), 240 * s(), 20 * s(), 118 * s()));
  list->list()->validate();
  // The eighth row has no renderer while the first page is shown. It exists only after scrolling
  // there and validating, so the order of these calls matters.
  EXPECT_EQ(list->list()->rendererAt(7), nullptr);
  list->list()->scrollToDisplayIndex(7);
  list->list()->validate();
  // The eighth starts the second page at the list's full height: 16 units stay empty under the seventh.
  EXPECT_NEAR(list->list()->rendererAt(7)->y(), 240 * s(), 0.01);
  list->list()->scrollToDisplayIndex(0);
  // Names here may have seven characters before they are cut, one more than in the fee log.
  // Visiting goes through the second row, which belongs to player 20001.
  play(R"(
    until "一二三四五六七"
    until "一二三四五六七.."
    until rankRow5/visitBtn
    shot leaderboard
    tap rankRow2/visitBtn
    sent cgi_ios_mine?act=index fuin=20001
  )");
  waitUntil([&] { return scene_->isInOthersHome(); });
  // The panel closes exactly once, and only the visit that succeeded caused it: the next test sees
  // no closing after a refusal.
  EXPECT_EQ(closed_, 1);
  EXPECT_EQ(model_->_othersUserData["userName"].textOr(), "桃花阿婆");
}

TEST_P(MineRecordRowsTest, TheOwnLeaderboardLineCannotBeVisitedAndAFailedVisitKeepsTheList) {
  enterMine();
  const Value ranks = Value::list({Value::map({{"uin", 10001}, {"name", "青禾"}, {"score", 120}, {"rank", 1}}),
                                   Value::map({{"uin", 20002}, {"name", "南瓜大叔"}, {"score", 90}, {"rank", 2}})});
  newPanel();
  show(make<LeaderboardScroll>(scene_, app(), model_, ranks, 500 * s(), 240 * s(), 20 * s(), 118 * s()));
  // The first row carries the player's own uin, 10001, and must not offer a visit to the mine the
  // player is already in.
  EXPECT_FALSE(find("rankRow1/visitBtn")->touchable());
  play(R"(
    answer cgi_ios_mine?act=index json {"ecode":-101,"direction":"没有找到这座矿山"}
    tap rankRow2/visitBtn
    until "没有找到这座矿山"
  )");
  EXPECT_EQ(closed_, 0);
  EXPECT_FALSE(scene_->isInOthersHome());
}

TEST_P(MineRecordRowsTest, TheFeeLogShowsItsPositionAndTheWarehouseItsShelves) {
  enterMine();
  Value fees = Value::list();
  int line = 0;
  // Each fee is cloned before its line number is set, because writing i into the original would
  // change the records in the model's bag.
  for (const Value& fee : model_->_homeData.bag().values()) fees.push(fee.clone().set("i", ++line));
  // Four more lines, each ten minutes older than the one before, make the list long enough to need
  // its position line. The visitor's seven characters also show the cut to six.
  for (int more = 0; more < 4; ++more) {
    fees.push(Value::map({{"id", 1 + more},
                          {"num", more + 1},
                          {"t", app().serverTime() - more * 600},
                          {"userName", "霜降的好邻居们"},
                          {"i", ++line}}));
  }
  newPanel();
  show(make<WoodenBoxScroll>(fees, 460 * s(), 128 * s(), 40 * s(), 100 * s()));
  play(R"(
    until scrollLine
    until "南瓜大叔留下开采费：2个铁矿"
    until "霜降的好邻居..留下开采费：1个石矿"
    shot fees
  )");

  // Shelves as the warehouse panel groups them: five items give a full shelf and one of a single tile, of an item
  // without configuration.
  const Value shelves =
      Value::list({Value::list({Value::map({{"id", 1}, {"num", 8}}), Value::map({{"id", 2}, {"num", 5}}),
                                Value::map({{"id", 101}, {"num", 4}}), Value::map({{"id", 1300}, {"num", 12}})}),
                   Value::list({Value::map({{"id", 777}, {"num", 3}})})});
  // A second host takes the place of the one with the fee log, so the searches below meet only the
  // warehouse.
  auto grid =
      show(make<WarehousePanelScroll>(newPanel(), app(), model_, shelves, 620 * s(), 380 * s(), 52 * s(), 46 * s()));
  play(R"(
    until "石矿"
    until "x12"
    until "x3"
    shot warehouse
  )");
  // The second shelf holds a single item, 777, which has no configuration. It must still get a
  // renderer and show its number.
  const Ref<ui::ItemRenderer> lone = grid->list()->rendererAt(1);
  ASSERT_TRUE(lone);
  EXPECT_TRUE(find("saleBtn0"));
  EXPECT_EQ(lone->numChildren() > 0, true);
  // A shelf reused for another entry keeps nothing of the last.
  lone->setData(Value::list({Value::map({{"id", 3}, {"num", 2}})}));
  // The new data has to replace the old tile completely, so "x3" must be gone and the name of item
  // 3 must appear.
  play(R"(
    absent "x3"
    until "铜矿"
  )");
}

// Runs the tests above once for each of the mine's screens, which is why positions and sizes are
// multiplied by s().
INSTANTIATE_MINE_SCREENS(MineRecordRowsTest);

}  // namespace
}  // namespace tillora
