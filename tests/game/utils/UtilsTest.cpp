/*
 * Checks small helpers for saving, scaling, placing, drawing and finding art against exact figures
 * or bounds. The tests call the helpers directly and share no objects with one another. Several
 * results depend on state prepared just before the call: the screen size in StageInstance, the
 * files in the storage folder, or the spare objects handed back to Utils.
 */
#include "game/mobile/StageInstance.h"
#include "game/utils/AlignUtil.h"
#include "game/utils/CommonUtil.h"
#include "game/utils/GameMathUtil.h"
#include "game/utils/Utils.h"
#include "runtime/gpu/Image.h"
#include "runtime/gpu/Sprite.h"
#include "runtime/graphics/BitmapData.h"
#include "runtime/storage/File.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {
namespace {

using UtilsTest = RuntimeTest;

TEST_F(UtilsTest, SavesOnlyInsideApplicationStorage) {
  EXPECT_TRUE(Utils::saveToLocal("app-storage:/a/b.bin", "x"));
  EXPECT_EQ(File::storage("a/b.bin").read(), "x");
  // Lying inside the storage folder is not enough: its own location is refused both as a plain
  // path and as a file URL, and so is an app-storage path that climbs out.
  for (const std::string& path :
       {storageFolder_ + "/c", {"app-storage:/../c"}, {"app:/c"}, {"c"}, "file://" + storageFolder_ + "/c"}) {
    EXPECT_FALSE(Utils::saveToLocal(path, "x")) << path;
  }
}

TEST_F(UtilsTest, TheChannelIsNamedByTheFileInThePackage) {
  mountFolders(storageFolder_, storageFolder_);
  EXPECT_EQ(Utils::getMarketFlag(), "0");
  File::storage("market/42.channel.txt").write("");
  EXPECT_EQ(Utils::getMarketFlag(), "42");
}

TEST_F(UtilsTest, ScreenClasses) {
  for (const auto& [width, height, type] : {std::tuple(1024, 768, 7), {1024, 800, 8}, {1136, 640, 2}, {960, 640, 5}}) {
    StageInstance::width = width;
    StageInstance::height = height;
    EXPECT_EQ(Utils::scaleType(), type);
    EXPECT_EQ(Utils::createNatModal()->bounds(), Rect(0, 0, width, height));
  }
}

TEST_F(UtilsTest, ScalesAndPlacesDisplays) {
  const auto picture = [] { return make<gpu::Quad>(200, 100); };
  // 50 / 200 by width gives 50 by 25; with false the height is matched instead, and 50 / 100 gives
  // 100 by 50.
  EXPECT_EQ(Utils::uniformScaleDisplay(picture(), 50)->bounds(), Rect(0, 0, 50, 25));
  EXPECT_EQ(Utils::uniformScaleDisplay(picture(), 50, false)->bounds(), Rect(0, 0, 100, 50));

  const auto fitted = picture();
  // The smaller factor wins, 100 / 200, so the picture becomes 100 by 50 and the 50 left over in
  // height puts it at y 25.
  CommonUtil::scaleNativeDisplay(fitted, 100, 100, true);
  EXPECT_EQ(fitted->bounds(), Rect(0, 25, 100, 50));
  // Halves round down, below zero too: (167 - 100) / 2 = 33.5 gives 33, and (45 - 50) / 2 = -2.5
  // gives -3.
  AlignUtil::moveToCenter(fitted, 167, 45);
  EXPECT_EQ(fitted->position(), Point(33, -3));

  const auto parent = make<gpu::Sprite>();
  parent->setScale(2);
  const auto a = parent->addChild(picture()), b = parent->addChild(picture());
  b->setPosition(3, 4);
  // Offsets of 3 and 4 make 5 inside the parent, doubled by its scale. The next call gets the
  // largest unsigned 32-bit number, since fitted was never added to that parent.
  EXPECT_EQ(GameMathUtil::getGlobelDistanceBetween(a, b), 10);
  EXPECT_EQ(GameMathUtil::getGlobelDistanceBetween(a, fitted), 4294967295);
}

TEST_F(UtilsTest, DrawsPictures) {
  const auto sky = Utils::drawGradient({0xff0000, 0x0000ff}, {0, 0, 64, 64});
  // The first colour ends up at the bottom and the second at the top.
  EXPECT_GT(sky->getPixel32(9, 63), 0xfff00000);
  EXPECT_GT(sky->getPixel32(9, 0) & 0xff, 0xf0u);

  const auto square = make<gpu::Quad>(10, 10, 0x00ff00);
  square->setFilters({DropShadowFilter{.distance = 2, .blurX = 4, .blurY = 0}});
  const auto snapshot = Utils::getBitmapDataFromDisplay(square);
  EXPECT_EQ(snapshot->rect(), Rect(0, 0, 22, 16));
  EXPECT_EQ(snapshot->getPixel32(6, 3), 0xff00ff00);

  const auto layer = make<gpu::Sprite>();
  Utils::debugRect(*layer, {5, 6, 20, 10});
  ASSERT_EQ(layer->numChildren(), 1);
  EXPECT_EQ(layer->getChildAt(0)->bounds(), Rect(5, 6, 20, 10));
  EXPECT_EQ(layer->getChildAt(0)->alpha(), 0.5);

  const auto frame = Utils::drawDashLineRect(50, 50, 35, 20, 0, 6, 1, 4);
  EXPECT_EQ(frame->numChildren(), 10);
  EXPECT_EQ(frame->getChildAt(9)->bounds(), Rect(25, 12, 1, 6));

  EXPECT_GT(Utils::darwStrToImage("<b>农场</b>", 20, 2, 2)->width(), 70);
  EXPECT_LT(Utils::darwStrToImage("<b>农场</b>")->width(), 50);
}

TEST_F(UtilsTest, FindsArtByNameAndReusesSpares) {
  const auto spare = Utils::getMaterialInCache("DialogUI");
  ASSERT_TRUE(spare);
  Utils::setObject(spare);
  // The spare is handed out once, so the next request has to yield another object.
  EXPECT_EQ(Utils::getMaterialInCache("DialogUI"), spare);
  EXPECT_NE(Utils::getMaterialInCache("DialogUI"), spare);
  EXPECT_FALSE(Utils::getCachedBitmapData("DialogUI"));
  EXPECT_FALSE(CommonUtil::getInstance("NoSuchSymbol"));
  EXPECT_THROW(getClass("NoSuchSymbol"), std::out_of_range);
}

}  // namespace

}  // namespace tillora
