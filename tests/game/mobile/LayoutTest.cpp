/*
 * Checks the arithmetic that fits a layout made for one screen size onto another, along with
 * masks, grids of places and URL splitting. The screen functions share state: StageInstance needs
 * its stage before the screen can be measured, and the first measurement then stays. The tests
 * therefore set the stage or its size themselves where the result depends on it.
 */
#include "game/mobile/GraphicsUtil.h"
#include "game/mobile/MobileScreenUtil.h"
#include "game/mobile/MobileSystemUtil.h"
#include "game/mobile/PointsArea.h"
#include "game/mobile/ScreenAdaptiveUtil.h"
#include "game/mobile/StageInstance.h"
#include "game/mobile/URLUtil.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/graphics/BitmapData.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {
namespace {

using ScreenTest = RuntimeTest;

TEST_F(ScreenTest, TheScreenIsMeasuredOnceAndInLandscape) {
  stage().setScreenSize(1080, 2340);
  // This size stands in while there is no stage, and it must not be kept as the measurement.
  EXPECT_EQ(ScreenAdaptiveUtil::ACTUAL_SCREEN_RECT(), Rect(0, 0, 1024, 768));
  StageInstance::stage = &stage();
  EXPECT_EQ(ScreenAdaptiveUtil::ACTUAL_SCREEN_RECT(), Rect(0, 0, 2340, 1080));
  // Changes nothing below: the scales still come from 2340 by 1080, as 2340 / 1024 = 2.29 and 1080
  // / 768 = 1.41.
  stage().setScreenSize(800, 600);
  EXPECT_EQ(ScreenAdaptiveUtil::SCALE_COMPARED_TO_IPAD().toString(),
            "[ScaleList]: maxScale = 2.29 minScale = 1.41 vScale = 1.41 hScale = 2.29");
  EXPECT_EQ(ScreenAdaptiveUtil::SCALE_COMPARED_TO_IP3().toString(),
            "[ScaleList]: maxScale = 5.09 minScale = 3.38 vScale = 3.38 hScale = 5.09");
  EXPECT_EQ(ScreenAdaptiveUtil::translatePoint({512, 96}, ScreenAdaptiveUtil::IPAD2_RECT), Point(1170, 135));
  // 10 / 25.4 * 160 = 62.99, which rounds to 63.
  EXPECT_EQ(MobileScreenUtil::mmToPixels(10, 160), 63u);
  EXPECT_EQ(MobileScreenUtil::inchesToPixels(2.5, 3), 8u) << "halves upwards";
  EXPECT_EQ(MobileScreenUtil::inchesToPixels(2.5, 0), 0u);
  EXPECT_EQ(MobileScreenUtil::getInchInPixel(240, 160), 1.5);
}

TEST_F(ScreenTest, WideScreensAreToldApart) {
  StageInstance::height = 1000;
  // Width is judged against height: a ratio of 1.9 already counts as large, while 2.1 does not yet
  // count as widest.
  for (const auto& [width, large, widest] :
       {std::tuple{1899, false, false}, {1900, true, false}, {2100, true, false}, {2101, true, true}}) {
    StageInstance::width = width;
    EXPECT_EQ(MobileSystemUtil::isLargeScene(), large) << width;
    EXPECT_EQ(MobileSystemUtil::isIphoneX(), widest) << width;
  }
}

TEST_F(ScreenTest, ViewsAreAnchoredLikeTheKeysOfAKeypad) {
  const Rect actual(0, 0, 2048, 1152);
  // The scales are 2 across and 1.5 down. The left column keeps x, the middle one doubles it, and
  // the right one keeps its 24 pixels to the edge: 2048 - 24 = 2024. Rows work alike, the bottom
  // one giving 1152 - 68 = 1084.
  const double xs[] = {1000, 2000, 2024}, ys[] = {700, 1050, 1084}, scales[] = {1, 2, 1.5, 1.5, 2};
  for (int key = 1; key <= 9; ++key) {
    auto view = make<Sprite>();
    view->setPosition(1000, 700);
    const Matrix before =
        ScreenAdaptiveUtil::adapts(view, key, SizeAdaptiveMode(key % 5), ScreenAdaptiveUtil::IPAD2_RECT, actual);
    EXPECT_EQ(before, Matrix::translation(1000, 700));
    EXPECT_EQ(view->position(), Point(xs[(key - 1) % 3], ys[(key - 1) / 3])) << key;
    EXPECT_EQ(view->scaleY(), scales[key % 5]);
  }
  EXPECT_THROW(ScreenAdaptiveUtil::multiAdapts({nullptr}, 1, SizeAdaptiveMode::MAX), std::invalid_argument);
}

TEST_F(ScreenTest, MasksAreHalfBlackWithOrWithoutRoundCorners) {
  for (const auto& [rw, rh, corner] : {std::tuple(0.0, 0.0, 0x80u), {16.0, 8.0, 0u}}) {
    const auto mask = GraphicsUtil::createMask(10, 20, 40, 30, rw, rh);
    EXPECT_EQ(mask->getBounds(nullptr), Rect(10, 20, 40, 30)) << rw;
    const auto pixels = make<BitmapData>(60, 60);
    mask->drawInto(*pixels, mask->matrix());
    EXPECT_NEAR(pixels->getPixel32(30, 35) >> 24, 0x80, 2);
    EXPECT_NEAR(pixels->getPixel32(10, 20) >> 24, corner, 2) << "the top-left corner";
    EXPECT_NEAR(pixels->getPixel32(30, 20) >> 24, 0x80, 2) << "the middle of the top edge";
  }
}

TEST(Area, HandsOutTheLeastUsedCell) {
  Area area(3, 2);
  std::string ids;
  // Row 1 of this area holds places 3 to 5, and -1 accepts either row. Ties go to the lowest id.
  // Freeing 5 leaves it the least used, so it is handed out next.
  for (int row : {1, 1, -1, -1, -1, -1, -1, 1}) ids += std::to_string(area.allocPlaceId(row));
  area.disposePlaceId(5);
  ids += std::to_string(area.allocPlaceId());
  EXPECT_EQ(ids, "340125035");
  EXPECT_THROW(area.allocPlaceId(2), std::out_of_range);
}

TEST(Area, SpansASkewedGrid) {
  // Three corners span the grid, with one step fewer than places on an axis: (1, 2) lies 1/5 along
  // (-100, 50) and 2/4 along (200, 40), giving (180, 40). A single place would leave no step to
  // divide by.
  const PointsArea plots({100, 10}, {0, 60}, {300, 50}, 6, 5);
  EXPECT_EQ(plots.getLandPosition(1, 2), Point(180, 40));
  EXPECT_EQ(plots.getLandPosition(5, 4), Point(200, 100));
  EXPECT_NO_THROW(PointsArea({}, {}, {}, 2, 2));
  EXPECT_THROW(PointsArea({}, {}, {}, 1, 5), std::invalid_argument);
}

TEST(URLUtil, SplitsAtTheLastSlash) {
  // A dot before the last slash belongs to the path and starts no extension, as in "v1.2/file".
  for (const auto& [url, path, bare] :
       {std::array{"a/b/c.d.png", "a/b", "c.d"}, {"v1.2/file", "v1.2", "file"}, {"/a.png", "", "a"}, {"a", "", "a"}}) {
    EXPECT_EQ(URLUtil::getPath(url), path);
    EXPECT_EQ(URLUtil::getName(url, false), bare);
  }
  EXPECT_EQ(URLUtil::getName("a/b.png"), "b.png");
}

}  // namespace
}  // namespace tillora
