/*
 * Checks the static helpers of two attribute views: where a cell of a page lies in the sequence,
 * and how bonuses and currencies are put into words.
 */
#include "game/modules/mainscene/dreamaren/DreamyArenaMinerAttributeDescribeView.h"
#include "game/modules/mainscene/dreamaren/DreamyArenaMinerAttributeUnLockView.h"
#include "runtime/core/Json.h"

#include <gtest/gtest.h>

namespace tillora {
namespace {

using Grid = DreamyArenaMinerAttributeUnLockView;

// Page 2 begins by walking the back half of page 1 again, 8 to 14, with neighbours swapped; page 3
// starts afresh at 15.
TEST(AttributeViewsTest, EvenPagesRunTheSpiralOnFromItsEnd) {
  for (int v = 1; v <= 14; ++v) EXPECT_EQ(Grid::gridIndexAt(1, v), v);
  const int kSecondPage[] = {9, 8, 11, 10, 13, 12, 14};
  for (int v = 1; v <= 7; ++v) EXPECT_EQ(Grid::gridIndexAt(2, v), kSecondPage[v - 1]) << v;
  EXPECT_EQ(Grid::gridIndexAt(3, 1), 15);
  EXPECT_EQ(Grid::gridIndexAt(4, 14), 35);
}

// Values are per mille but read as percent: 15 gives 1.5, and 100 gives 10 without a decimal. Type
// 2 is shown as it stands, and a backslash followed by n inside a name is dropped.
TEST(AttributeViewsTest, BonusesReadAsTheSummaryShowsThem) {
  EXPECT_EQ(Grid::perMille(15), "1.5");
  EXPECT_EQ(Grid::perMille(100), "10");
  EXPECT_EQ(Grid::currencyName(0), "矿工碎片");
  EXPECT_EQ(Grid::currencyName(3), "财宝币");
  using Summary = DreamyArenaMinerAttributeDescribeView;
  EXPECT_EQ(Summary::lineText(*parseJson(R"({"showName":"职\\n级","attrValue":15,"valueType":1})")), "职级+1.5%");
  EXPECT_EQ(Summary::lineText(*parseJson(R"({"showName":"体力","attrValue":"15","valueType":2})")), "体力+15");
  EXPECT_EQ(Summary::lineText(Value("当前总职级：77")), "当前总职级：77");
}

}  // namespace
}  // namespace tillora
