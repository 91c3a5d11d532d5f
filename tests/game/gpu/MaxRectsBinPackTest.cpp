/*
 * Checks the packer that places rectangles in a bin, from single insertions through batches to its
 * byte form. Inserting consults a list of free rectangles, cuts it around the chosen spot and adds
 * to a list of used ones. The tests read both lists and in one case set the free one, so the two
 * must always agree with each other.
 */
#include "game/gpu/MaxRectsBinPack.h"

#include "runtime/core/Random.h"
#include "tests/game/gpu/TestArt.h"

namespace tillora {
namespace {

using enum FreeRectangleChoiceHeuristic;
using testing::ElementsAre;
using MaxRectsBinPackTest = RuntimeTest;

TEST_F(MaxRectsBinPackTest, SidesArePowersOfTwo) {
  EXPECT_EQ(errorOf([] { MaxRectsBinPack(12, 16); }), "Must be 2,4,8,16,32,...512,1024,...");
  EXPECT_NO_THROW(MaxRectsBinPack(1, 2048));
}

TEST_F(MaxRectsBinPackTest, EachRulePicksItsOwnSpotAndTheFirstOfEqualOnes) {
  const auto spot = [](FreeRectangleChoiceHeuristic rule) {
    MaxRectsBinPack packer(64, 64, false);
    // In the first free area a 10 by 10 square leaves 0 and 20, in the others 2 and 2. The
    // short-side rule takes the 0; the long-side rule prefers 2 to 20 and, of the two equal areas,
    // the earlier one.
    packer.freeRectangles = {{0, 0, 10, 30}, {20, 0, 12, 12}, {40, 0, 12, 12}};
    return packer.insert(10, 10, rule);
  };
  EXPECT_EQ(spot(BestShortSideFit), Rect(0, 0, 10, 10));
  EXPECT_EQ(spot(BestLongSideFit), Rect(20, 0, 10, 10));
}

TEST_F(MaxRectsBinPackTest, TurnsARectangleOnlyWhenAllowed) {
  // A height of 60 does not fit into 32, so the rectangle is laid down as 60 by 20. Turning is
  // allowed by default.
  EXPECT_EQ(MaxRectsBinPack(64, 32).insert(20, 60, BestShortSideFit), Rect(0, 0, 60, 20));
  MaxRectsBinPack upright(64, 32, false);
  EXPECT_EQ(upright.insert(20, 60, BestShortSideFit), Rect());
  // A failed insertion returns an empty rectangle, leaves the score at the largest 32-bit integer
  // and does not touch the free list.
  EXPECT_EQ(upright.bestShortSideFit, 2147483647);
  EXPECT_THAT(upright.freeRectangles, ElementsAre(Rect(0, 0, 64, 32)));
}

TEST_F(MaxRectsBinPackTest, PlacedRectanglesNeverOverlapOrLeaveTheBin) {
  MaxRectsBinPack packer(128, 128, false);
  for (int i = 0; i < 200; ++i)
    packer.insert(randomInt(1, 24), randomInt(1, 24), i % 2 ? BestShortSideFit : BestLongSideFit);
  ASSERT_GT(packer.usedRectangles.size(), 80u);
  for (const Rect& used : packer.usedRectangles) {
    const auto overlaps = [&](const Rect& other) { return other.intersects(used); };
    EXPECT_TRUE(Rect(0, 0, 128, 128).contains(used));
    // The one overlap is the rectangle with itself.
    EXPECT_EQ(std::ranges::count_if(packer.usedRectangles, overlaps), 1);
    EXPECT_EQ(std::ranges::count_if(packer.freeRectangles, overlaps), 0);
  }
}

TEST_F(MaxRectsBinPackTest, BatchesAddGapsAndScaleOnlyPositiveSizes) {
  // The gap goes on both sides, 2 + 2 * 1 = 4, and the returned rectangles include it. A width of
  // 3 would need 5 and fails the whole batch.
  EXPECT_THAT(*MaxRectsBinPack::batchInsert(4, 4, {{2, 2}}, 1), ElementsAre(Rect(0, 0, 4, 4)));
  EXPECT_FALSE(MaxRectsBinPack::batchInsert(4, 4, {{3, 2}}, 1));
  // Positive sizes are scaled, rounded up and then given their gaps: 5 becomes 3 + 2 and 11
  // becomes 6 + 2. A negative size is taken by its amount without scaling, so -6 becomes 6 + 2.
  EXPECT_THAT(*MaxRectsBinPack::batchInsert(16, 8, {{5, 11}, {-6, -6}}, 1, 0.5),
              ElementsAre(Rect(0, 0, 5, 8), Rect(5, 0, 8, 8)));
}

TEST_F(MaxRectsBinPackTest, ByteFormIsExactAndCannotBeCut) {
  MaxRectsBinPack packer(32, 32, false);
  packer.insert(10, 8, BestShortSideFit);
  const Bytes form = fromHex(
      "00 00000020 00000020 00000000 00000000 00000018 00000016"
      "00000001 00000000 00000000 41200000 41000000"
      "00000002 00000000 41000000 42000000 41c00000  41200000 00000000 41b00000 42000000");
  EXPECT_EQ(packer.toByteArray(), form);
  // Bytes after the form are ignored, while a form cut at any length is an error.
  EXPECT_EQ(MaxRectsBinPack::fromByteArray(form + "rest").toByteArray(), form);
  for (size_t length = 0; length < form.size(); ++length) {
    EXPECT_EQ(errorOf([&] { MaxRectsBinPack::fromByteArray(form.substr(0, length)); }),
              "decode from byteArray error!!");
  }
}

TEST_F(MaxRectsBinPackTest, SmallestLegalSize) {
  // The width doubles before the height: 5 no longer fits 2 by 2 and gets 4 by 2, and 9 exceeds
  // that and gets 4 by 4. An area of exactly 2048 * 2048 has no size.
  const std::pair<double, std::optional<Point>> cases[] = {{0, Point(2, 2)},
                                                           {4, Point(2, 2)},
                                                           {5, Point(4, 2)},
                                                           {9, Point(4, 4)},
                                                           {6000, Point(128, 64)},
                                                           {2097152, Point(2048, 1024)},
                                                           {4194303, Point(2048, 2048)},
                                                           {4194304, std::nullopt}};
  for (const auto& [area, size] : cases) EXPECT_EQ(minimumLegalSizeOf(area), size) << area;
}

}  // namespace
}  // namespace tillora
