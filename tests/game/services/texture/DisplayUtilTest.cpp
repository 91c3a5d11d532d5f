/*
 * Checks the helpers that draw display objects into bitmaps, swap them in for their sources, and
 * measure, place, stop or empty display trees. Most tests start from one small green sprite whose
 * origin lies at its centre, so a result that loses the offset shows up in the numbers. Sizes are
 * checked in pixels on the bitmap data and in display units on the object, because a picture drawn
 * at a higher scale must still cover the same area.
 */
#include "game/services/texture/DisplayUtil.h"

#include "game/gpu/BitmapFrame.h"
#include "game/services/texture/BitmapDataUtil.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Movie.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/TextField.h"
#include "tests/support/AssetTest.h"

namespace tillora {
namespace {

using DisplayUtilTest = RuntimeTest;

constexpr uint32_t kGreen = 0xff00ff00;

// Green from (-20, -10) to (20, 10).
Ref<Sprite> patch() {
  auto sprite = make<Sprite>();
  sprite->addChild(make<Bitmap>(make<BitmapData>(40, 20, kGreen)))->setPosition(-20, -10);
  return sprite;
}

TEST_F(DisplayUtilTest, AFrameJustHoldsTheScaledObjectAndItsGap) {
  const auto source = patch();
  const BitmapFrame frame = DisplayUtil::cacheAsBitmap(*source, 2, 2, true, 1);
  // The origin lies 20 and 10 inside the sprite. Scaled by 2 and moved by the gap of 1, that gives
  // 2 * 20 + 1 = 41 and 2 * 10 + 1 = 21. The size grows by the gap on both sides: 80 + 2 by 40 +
  // 2.
  EXPECT_EQ(Point(frame.x, frame.y), Point(41, 21));
  EXPECT_EQ(frame.bmd->rect(), Rect(0, 0, 82, 42));
  EXPECT_EQ(frame.bmd->visibleBounds(), Rect(1, 1, 80, 40));
  EXPECT_EQ(source->scaleX(), 1);
  // An empty object still gives a bitmap of one pixel, not one without size.
  EXPECT_EQ(DisplayUtil::cacheAsBitmap(*make<Sprite>(), 1, 1).bmd->rect(), Rect(0, 0, 1, 1));
}

TEST_F(DisplayUtilTest, CachedPicturesStandWhereTheirSourcesStood) {
  const auto sprite = patch();
  // With false as the last argument the picture is made but not put into the sprite, so the sprite
  // is still whole for the next call.
  EXPECT_FALSE(DisplayUtil::cacheSprite(*sprite, 1, false)->parent());
  const auto cached = DisplayUtil::cacheSprite(*sprite);
  EXPECT_EQ(sprite->children(), std::vector<Ref<DisplayObject>>{cached});
  EXPECT_EQ(cached->bounds(), Rect(-20, -10, 40, 20));
  EXPECT_EQ(cached->bitmapData()->getPixel32(0, 0), kGreen);

  const auto button = make<SimpleButton>(patch());
  EXPECT_EQ(DisplayUtil::cacheSimpleButton(*button, 2)->rect(), Rect(0, 0, 80, 40));
  EXPECT_TRUE(button->upState().as<Bitmap>());
  // The pixels were drawn at twice the size, yet the button covers the same 40 by 20 area as
  // before.
  EXPECT_EQ(button->bounds(), Rect(-20, -10, 40, 20));

  const auto window = make<Sprite>();
  const auto inner = window->addChild(make<Sprite>());
  inner->addChild(patch())->setName("cacheLeaf");
  inner->addChild(make<TextField>(TextFormat(), "glow"))->setFilters({GlowFilter()});
  // The scale sits on the outer window. The leaf deep inside must take it into account, so its 40
  // units become 80 pixels.
  window->setScale(2);
  DisplayUtil::replaceAsBitmap(*window);
  DisplayUtil::replaceFilterTextFiledAsBitmap(*window);
  EXPECT_EQ(inner->getChildByName("cacheLeaf").as<Bitmap>()->bitmapData()->width(), 80);
  // The picture starts 3 units up and left of the field, which leaves room for the glow around the
  // text.
  EXPECT_EQ(inner->getChildAt(1).as<Bitmap>()->position(), Point(-3, -3));
}

TEST_F(DisplayUtilTest, EmptyingAndRescalingFreeThePixels) {
  const auto root = make<Sprite>();
  const auto inner = root->addChild(patch());
  const auto pixels = inner->getChildAt(0).as<Bitmap>()->bitmapData();
  DisplayUtil::removeAllChild(root);
  // The bitmap is a grandchild of root, so emptying works through the whole tree and frees the
  // pixels on the way.
  EXPECT_TRUE(pixels->disposed());
  EXPECT_EQ(root->numChildren() + inner->numChildren(), 0);

  const auto large = make<BitmapData>(101, 51, kGreen);
  const auto small = BitmapDataUtil::scaleBitmapData(large, 0.5);
  // Half of 101 by 51 is 50.5 by 25.5, and fractions are dropped. The source is disposed as well,
  // so a caller must not use it after scaling.
  EXPECT_EQ(small->visibleBounds(), Rect(0, 0, 50, 25));
  EXPECT_TRUE(large->disposed());
}

TEST_F(DisplayUtilTest, NestedTimelinesAreCountedAndStopped) {
  MovieBuilder movie;
  std::vector frames(10, std::vector{movie.at(movie.picture({0, 0, 2, 2}))});
  // Index 2 is frame 3, so the nested timeline of 20 frames begins there.
  frames[2].push_back(movie.at(movie.still({0, 0, 2, 2}, 20), 1));
  const auto clip = Movie::fromBytes(movie.exportAs("a", movie.clip(frames)).bytes())->create("a").as<MovieClip>();
  clip->gotoAndStop(3);
  EXPECT_EQ(DisplayUtil::caculateTotalFrames(*clip, 0, 5), 15);
  // Two frames pass before the nested timeline begins, and 2 + 20 = 22 is more than the outer 10.
  EXPECT_EQ(DisplayUtil::caculateTotalFrames(*clip), 22);
  // Counting leaves the clip playing although it was stopped before, so a caller who wants it
  // still has to stop it again.
  EXPECT_TRUE(clip->isPlaying());

  DisplayUtil::stopAll(clip);
  loop().advance(500);
  EXPECT_EQ(clip->currentFrame(), 3);
  EXPECT_EQ(clip->getChildAt(1).as<MovieClip>()->currentFrame(), 1);
}

TEST_F(DisplayUtilTest, PlacingAndDisabling) {
  const auto window = make<Sprite>();
  const auto child = window->addChild(patch());
  DisplayUtil::centerObjAt(*child, *window, {20, 10});
  const auto copy = patch();
  child->setWidth(80);
  DisplayUtil::copyXYWH(child, copy);
  // The child was centred on (20, 10). Doubling its width about that point makes it reach from -20
  // to 60, and the copy takes over both place and size.
  EXPECT_EQ(copy->bounds(), Rect(-20, 0, 80, 20));

  DisplayUtil::autoScaleWindow(*window, 160, 100);
  EXPECT_EQ(window->getChildAt(0)->getBounds(nullptr), Rect(0, 0, 160, 100));

  DisplayUtil::setEnabled(*copy, false);
  EXPECT_FALSE(copy->mouseChildren());
  // A disabled object is drawn grey. Pure green has no blue, so a blue value near 0.587 * 255,
  // about 150, shows that the colour was turned into brightness.
  EXPECT_NEAR(DisplayUtil::cacheAsBitmap(*copy, 1, 1).bmd->getPixel32(9, 9) & 0xff, 0.587 * 255, 1);
  EXPECT_FALSE(DisplayUtil::removeChild(*copy, child));
}

TEST_F(DisplayUtilTest, MeasuringFindingAndSwitchingOff) {
  const auto field = make<TextField>(TextFormat(), "glow");
  const Point text(field->textWidth(), field->textHeight());
  field->setFilters({GlowFilter{.blurX = 6, .blurY = 4}, DropShadowFilter(), GlowFilter{.blurX = 1, .blurY = 1}});
  // The blurs of the two glows add up to 6 + 1 and 4 + 1, and the drop shadow adds nothing.
  EXPECT_EQ(DisplayUtil::getRealitySizeOf(*field), text + Point(7, 5));
  EXPECT_EQ(DisplayUtil::getRegPointOf(*patch()), Point(20, 10));
  EXPECT_EQ(DisplayUtil::delBoldTag("<b>小</b>禾<B>x</B><br>"), "小禾x<br>");

  const auto window = make<Sprite>();
  const auto inner = window->addChild(patch());
  inner->setName("inner");
  EXPECT_FALSE(DisplayUtil::removeChildByName(*window, "outer"));
  DisplayUtil::disableMouse(*window);
  EXPECT_FALSE(window->mouseEnabled() || window->mouseChildren());
  EXPECT_EQ(DisplayUtil::removeChildByName(*window, "inner"), inner);
  EXPECT_EQ(window->numChildren(), 0);
}

TEST_F(DisplayUtilTest, FramesOfATimelineArePicturedOneByOne) {
  MovieBuilder movie;
  std::vector<std::vector<MoviePlacement>> frames;
  for (int frame = 1; frame <= 3; ++frame) frames.push_back({movie.at(movie.picture({0, 0, 2.0 * frame, 2}))});
  const Bytes bytes = movie.exportAs("a", movie.clip(frames)).bytes();
  const auto pictured = [&bytes](const std::vector<int>& listed) {
    // Caching replaces what the clip shows, so each call starts from a new one.
    const auto clip = Movie::fromBytes(bytes)->create("a").as<MovieClip>();
    DisplayUtil::cacheRCFrames(*clip, 2, listed);
    EXPECT_EQ(clip->numChildren(), 1);
    return std::pair(clip->currentFrame(), clip->getChildAt(0).as<Bitmap>()->bitmapData()->width());
  };
  // Frame 2 is 4 wide and is drawn at scale 2, which gives 8 pixels. Frame 3 gives 6 * 2 = 12.
  EXPECT_EQ(pictured({2}), std::pair(2, 8));
  EXPECT_EQ(pictured({3}), std::pair(3, 12));
  EXPECT_EQ(pictured({}).first, 3) << "all of them";
}

}  // namespace
}  // namespace tillora
