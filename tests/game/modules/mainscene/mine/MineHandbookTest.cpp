// The mineral handbook: its completion by claimed rows, and a handbook that does not load.
#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/modules/mainscene/mine/MineAPI.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/handbook/HandbookPanel.h"
#include "game/modules/mainscene/mine/scrolls/MineScrolls.h"
#include "runtime/ui/List.h"
#include "runtime/ui/ListCollection.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

// Checks the handbook's completion text on its own, then opens the panel in the running game,
// first with a refused answer and then with a loaded handbook. The text rounds down, so 5 of 12,
// or 41.67, reads 41%, and a total of 0 gives an empty text.
TEST(HandbookTextTest, CountsClaimedRowsDownward) {
  EXPECT_EQ(HandbookPanel::percentText(5, 12), "41%");
  EXPECT_EQ(HandbookPanel::percentText(6, 12), "50%");
  EXPECT_EQ(HandbookPanel::percentText(0, 7), "0%");
  EXPECT_EQ(HandbookPanel::percentText(7, 7), "100%");
  EXPECT_EQ(HandbookPanel::percentText(0, 0), "");
}

class MineHandbookTest : public GameTest {};

// The refusal is scripted for the first opening, and the panel still has to appear with a working
// close button so that it can be opened again.
TEST_F(MineHandbookTest, ARefusedHandbookStaysEmptyAndTheNextOpeningLoadsIt) {
  play(R"(
    include common/farm.journey
    until mine_entrance
    tap mineEntrance
    until mineView 30000
    answer cgi_ios_mine?act=book json {"ecode":-1,"direction":"不行"}
    tap handbookBtn
    until "网络错误"
    until HandbookPanel/closeBtn
  )");
  auto panel = find("HandbookPanel").as<HandbookPanel>();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->list()->list()->dataProvider()->length(), 0);
  // Without data no percentage is shown, as "0%" stands for a loaded handbook with nothing
  // claimed.
  play(R"(
    absent "0%"
    tap HandbookPanel/closeBtn
    absent HandbookPanel/closeBtn
    tap handbookBtn
    until handbookRow1/claimBtn
    until "0%"
  )");
  // Looked up again because the panel was closed and reopened.
  panel = find("HandbookPanel").as<HandbookPanel>();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->list()->list()->dataProvider()->length(), HandbookPanel::rowCount());
  EXPECT_EQ(HandbookPanel::rowCount(), 7);
  // The list's box in the panel: 620 by 360 at 26, 106, times the screen scale.
  const double s = Consts::GLINT_SCREEN_SCALE;
  // Measured relative to the panel, so its own place on the stage does not count.
  const Rect box = panel->list()->list()->getBounds(panel.get());
  EXPECT_DOUBLE_EQ(box.x, 26 * s);
  EXPECT_DOUBLE_EQ(box.y, 106 * s);
  EXPECT_DOUBLE_EQ(box.width, 620 * s);
  EXPECT_DOUBLE_EQ(box.height, 360 * s);
}

}  // namespace
}  // namespace tillora
