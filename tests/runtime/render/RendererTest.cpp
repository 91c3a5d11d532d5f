#include "runtime/render/Renderer.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Movie.h"
#include "runtime/display/Stage.h"
#include "runtime/gpu/Image.h"
#include "runtime/gpu/Sprite.h"
#include "runtime/gpu/TextBox.h"
#include "runtime/graphics/Surface.h"
#include "runtime/movie/MovieFile.h"
#include "runtime/render/TextureStore.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {
namespace {

MATCHER_P(IsColor, rgb, "") {
  const auto near = [&](int shift) { return std::abs(int(arg >> shift & 0xff) - int(rgb >> shift & 0xff)) <= 2; };
  return near(0) && near(8) && near(16);
}

class RendererTest : public RuntimeTest {
 protected:
  RendererTest() { stage().setScreenSize(64, 64); }

  static Ref<gpu::Image> addImage(uint32_t argb, double x) {
    auto texture = gpu::Texture::fromBitmapData(*make<BitmapData>(8, 8, argb));
    auto image = stage().gpuStage().addChild(make<gpu::Image>(texture));
    image->setX(x);
    return image;
  }
};

TEST_F(RendererTest, BlendsFiltersAndClips) {
  stage().gpuStage().addChild(make<gpu::Quad>(64, 64, 0x000080));
  addImage(0xffff0000, 0)->setAlpha(0.5);
  addImage(0xffff0000, 8)->setBlendMode(BlendMode::Add);
  addImage(0xffff0000, 16)->setFilters({ColorMatrixFilter::grey()});
  addImage(0xffff0000, 24)->setClipRect(Rect(0, 0, 8, 2));
  addImage(0xffff0000, 32)->texture()->dispose();
  addImage(0xffff0000, 40);
  stage().addChild(make<Bitmap>(make<BitmapData>(8, 8, 0xff00ff00)))->setX(40);

  const auto screen = captureStage();
  const uint32_t expected[] = {0x800040, 0xff0080, 0x4c4c4c, 0x000080, 0x000080, 0x00ff00};
  for (int i = 0; i < 6; ++i) EXPECT_THAT(screen->getPixel32(8 * i + 4, 4), IsColor(expected[i])) << i;
  EXPECT_THAT(screen->getPixel32(28, 1), IsColor(0xff0000));
}

// A batch of quads that are all drawn as they are takes a program without the tint, and one tinted quad changes that.
TEST_F(RendererTest, DrawsBatchesWithAndWithoutTint) {
  addImage(0xffff0000, 0);
  addImage(0xff00ff00, 56);
  auto screen = captureStage();
  EXPECT_THAT(screen->getPixel32(4, 4), IsColor(0xff0000));
  EXPECT_THAT(screen->getPixel32(60, 4), IsColor(0x00ff00));
  EXPECT_THAT(screen->getPixel32(30, 4), IsColor(0x000000));

  stage().gpuStage().addChild(make<gpu::Quad>(8, 8, 0x0000ff))->setX(24);
  screen = captureStage();
  EXPECT_EQ(lastRenderStats().drawCalls, 1);
  EXPECT_THAT(screen->getPixel32(4, 4), IsColor(0xff0000));
  EXPECT_THAT(screen->getPixel32(28, 4), IsColor(0x0000ff));
}

// Art that is loaded keeps its file until it is first drawn. A frame leaves it out while a worker decodes it; a
// capture, and anything that reads its pixels, decodes it at once.
TEST_F(RendererTest, DecodesLoadedArtWhenItIsFirstDrawn) {
  auto picture = make<BitmapData>(8, 8, 0xffff0000);
  picture->fillRect({0, 0, 4, 8}, 0xff00ff00);
  const Bytes png = picture->encodePng();
  const auto loaded = [&](const Bytes& bytes) {
    const auto surface = Surface::decodeLater(bytes);
    stage().gpuStage().addChild(make<gpu::Image>(make<gpu::Texture>(surface, 1)));
    return surface;
  };

  const size_t before = Surface::liveBytes();
  const auto surface = loaded(png);
  EXPECT_FALSE(Surface::decodeLater(png.substr(0, 30)));
  EXPECT_EQ(Surface::liveBytes() - before, 8 * 8 * 4);
  useOffscreenTarget(64, 64);
  renderStage(64, 64, stage().screenRect());
  EXPECT_EQ(lastRenderStats().quads, 0);
  loop().settle();
  renderStage(64, 64, stage().screenRect());
  EXPECT_EQ(lastRenderStats().quads, 1);
  const auto screen = captureStage();
  EXPECT_THAT(screen->getPixel32(1, 1), IsColor(0x00ff00));
  EXPECT_THAT(screen->getPixel32(6, 1), IsColor(0xff0000));
  // On the GPU, it lets its pixels go, and decodes its file again for whoever reads them.
  EXPECT_EQ(surface->upload() ? 1 : 0, 1);
  EXPECT_EQ(surface->pixels().at(7), premultiply(0xffff0000));
  renderStage(64, 64, stage().screenRect());
  EXPECT_EQ(lastRenderStats().quads, 1);

  // A file whose header promises more than its body holds is clear.
  Bytes taller = png;
  taller[23] = 9;
  const auto damaged = loaded(taller);
  EXPECT_EQ(damaged->height(), 9);
  EXPECT_THAT(damaged->pixels(), testing::Each(0u));
  EXPECT_EQ(damaged->pixels().size(), 8 * 9);
  const auto later = loaded(png);
  EXPECT_EQ(later->pixels().at(7), premultiply(0xffff0000));
  EXPECT_THAT(captureStage()->getPixel32(1, 1), IsColor(0x00ff00));
  EXPECT_EQ(surface->width(), 8);
}

// What loaded art has on the GPU goes once no frame has painted it for a while, also beside the screen; the next frame
// that shows it leaves it out and decodes its file again. Pixels that have no file to come from stay.
TEST_F(RendererTest, LetsUnpaintedArtGoFromTheGpuAndDecodesItAgain) {
  const auto loadedImage = [](uint32_t argb, double x) {
    const auto surface = Surface::decodeLater(make<BitmapData>(8, 8, argb)->encodePng());
    stage().gpuStage().addChild(make<gpu::Image>(make<gpu::Texture>(surface, 1)))->setX(x);
    return surface;
  };
  const auto loaded = loadedImage(0xffff0000, 0);
  const auto aside = loadedImage(0xff0000ff, 32);
  const auto shown = stage().gpuStage().getChildAt(0);
  const auto made = addImage(0xff00ff00, 16);
  useOffscreenTarget(64, 64);
  const auto frames = [](uint64_t count) {
    for (uint64_t frame = 0; frame < count; ++frame) renderStage(64, 64, stage().screenRect());
  };
  frames(1);
  loop().settle();
  frames(1);
  EXPECT_EQ(lastRenderStats().quads, 3);
  ASSERT_TRUE(loaded->upload() && aside->upload());
  EXPECT_TRUE(loaded->canDecodeAgain());

  shown->setVisible(false);
  stage().gpuStage().getChildAt(1)->setX(80);
  frames(TextureStore::kIdleFrames);
  EXPECT_TRUE(loaded->upload());
  frames(1);
  EXPECT_FALSE(loaded->upload());
  EXPECT_TRUE(aside->upload());
  EXPECT_TRUE(made->texture()->surface()->upload());
  EXPECT_FALSE(made->texture()->surface()->canDecodeAgain());

  shown->setVisible(true);
  frames(1);
  EXPECT_EQ(lastRenderStats().quads, 1);
  loop().settle();
  frames(1);
  EXPECT_EQ(lastRenderStats().quads, 2);
  EXPECT_THAT(captureStage()->getPixel32(4, 4), IsColor(0xff0000));
}

// While more loaded art is on the GPU than the store keeps idle, what no frame has painted for a second goes at once,
// the least recently painted first and only until the rest fits; what frames paint stays however much it is.
TEST_F(RendererTest, LetsIdleArtGoSoonWhileThereIsMuchOfIt) {
  constexpr int kWidth = 1600, kHeight = 1200;  // Six of these hold more than the store keeps idle.
  static_assert(size_t{4} * kWidth * kHeight * 4 > TextureStore::kMostIdleBytes);
  static_assert(size_t{4} * kWidth * kHeight * 3 < TextureStore::kMostIdleBytes);
  const Bytes png = make<BitmapData>(kWidth, kHeight, 0xff336699)->encodePng();
  std::vector<std::shared_ptr<Surface>> pictures;
  std::vector<Ref<DisplayObject>> images;
  for (int i = 0; i < 6; ++i) {
    pictures.push_back(Surface::decodeLater(png));
    images.push_back(stage().gpuStage().addChild(make<gpu::Image>(make<gpu::Texture>(pictures.back(), 1))));
  }
  useOffscreenTarget(64, 64);
  const auto frames = [](uint64_t count) {
    for (uint64_t frame = 0; frame < count; ++frame) renderStage(64, 64, stage().screenRect());
  };
  // They decode one at a time, each larger than the bound of decodings.
  for (int turn = 0; turn < 12; ++turn) {
    frames(1);
    loop().settle();
  }
  frames(1);
  for (const auto& picture : pictures) ASSERT_TRUE(picture->upload());

  images[0]->setVisible(false);
  frames(10);
  images[1]->setVisible(false);
  frames(TextureStore::kBriefIdleFrames - 5);
  EXPECT_FALSE(pictures[0]->upload()) << "idle for over a second";
  EXPECT_TRUE(pictures[1]->upload()) << "idle for less";
  frames(10);
  EXPECT_FALSE(pictures[1]->upload());
  for (int i = 2; i < 6; ++i) EXPECT_TRUE(pictures[i]->upload()) << "painted, though more than is kept idle";

  // Once the rest fits, idle art waits its ten seconds.
  images[2]->setVisible(false);
  frames(2);
  images[3]->setVisible(false);
  frames(TextureStore::kBriefIdleFrames + 5);
  EXPECT_FALSE(pictures[2]->upload()) << "the first of the two brings the rest within the bound";
  EXPECT_TRUE(pictures[3]->upload());
}

// A picture too large for a page goes up in strips, each in its place, and the memory of its pixels goes back as they
// go; the pixels of one that keeps them stay whole.
TEST_F(RendererTest, SendsLargePicturesInStrips) {
  constexpr int kWidth = 1100, kHeight = 600;  // Strips of 238 rows.
  const uint32_t colors[] = {0xffff0000, 0xff00ff00, 0xff0000ff};
  auto picture = make<BitmapData>(kWidth, kHeight, colors[0]);
  picture->fillRect({0, 238, kWidth, 238}, colors[1]);
  picture->fillRect({0, 476, kWidth, 124}, colors[2]);
  const auto loaded = Surface::decodeLater(picture->encodePng());
  const auto image = stage().gpuStage().addChild(make<gpu::Image>(make<gpu::Texture>(loaded, 1)));
  image->setScale(64.0 / kWidth, 64.0 / kHeight);
  const auto kept = stage().gpuStage().addChild(make<gpu::Image>(make<gpu::Texture>(picture->surface(), 1)));
  kept->setScale(8.0 / kWidth, 8.0 / kHeight);
  kept->setX(56);

  const auto screen = captureStage();
  ASSERT_TRUE(loaded->upload());
  for (const auto& [row, color] : {std::pair{0, 0}, {230, 0}, {245, 1}, {470, 1}, {480, 2}, {599, 2}}) {
    EXPECT_THAT(screen->getPixel32(20, row * 64 / kHeight), IsColor(colors[color])) << row;
  }
  EXPECT_EQ(picture->surface()->pixels().front(), colors[0]);
  EXPECT_EQ(picture->surface()->pixels().back(), colors[2]);
  // Read again, the loaded one decodes its file once more.
  EXPECT_EQ(loaded->pixels().back(), colors[2]);
}

// Pictures decode for their first draw in the order they were asked for, as many at once as fit the bound, and what a
// draw has taken no longer counts. Decoded pixels that no draw takes for a while go, and make room for the rest.
TEST_F(RendererTest, DecodesLoadedArtWithinABoundOfBytes) {
  constexpr int kWidth = 1200, kHeight = 1000;  // 4.8 MB: two do not fit together.
  constexpr size_t kBytes = 4 * kWidth * kHeight;
  const Bytes png = make<BitmapData>(kWidth, kHeight, 0xffff0000)->encodePng();
  std::vector<Ref<gpu::Image>> images;
  for (int i = 0; i < 3; ++i) {
    images.push_back(stage().gpuStage().addChild(make<gpu::Image>(make<gpu::Texture>(Surface::decodeLater(png), 1))));
    images.back()->setScale(16.0 / kWidth, 16.0 / kHeight);
    images.back()->setX(16 * i);
  }
  useOffscreenTarget(64, 64);
  const auto frame = [] {
    renderStage(64, 64, stage().screenRect());
    return lastRenderStats().quads;
  };
  EXPECT_EQ(frame(), 0);
  EXPECT_EQ(Surface::bytesDecoded(), kBytes);
  EXPECT_EQ(Surface::decodingsWaiting(), 2u);
  loop().settle();
  EXPECT_EQ(Surface::decodingsWaiting(), 2u);
  EXPECT_EQ(frame(), 1);
  EXPECT_EQ(Surface::bytesDecoded(), kBytes);
  EXPECT_EQ(Surface::decodingsWaiting(), 1u);

  // The second is decoded, but hidden before a draw takes it; the third waits until its pixels have gone.
  loop().settle();
  images[1]->setVisible(false);
  EXPECT_EQ(frame(), 1);
  EXPECT_EQ(Surface::decodingsWaiting(), 1u);
  loop().advance(1500);
  EXPECT_EQ(frame(), 1);
  EXPECT_EQ(Surface::decodingsWaiting(), 0u);
  loop().settle();
  EXPECT_EQ(frame(), 2);
  EXPECT_EQ(Surface::bytesDecoded(), 0u);

  images[1]->setVisible(true);
  EXPECT_EQ(frame(), 2);
  loop().settle();
  EXPECT_EQ(frame(), 3);
  EXPECT_THAT(captureStage()->getPixel32(40, 4), IsColor(0xff0000));
}

// A page of small pictures starts low and grows as its shelves need, in the middle of a frame too; what it held before
// keeps its place, and the quads gathered before it grew still join those after, in one call.
TEST_F(RendererTest, GrowsPagesOfSmallPicturesAsTheyFill) {
  constexpr int kPictures = 16;
  const auto colorOf = [](int i) { return 0xff000000u | static_cast<uint32_t>(i * 15) << 16 | (255 - i * 15); };
  const auto addPicture = [&](int i) {
    auto image = stage().gpuStage().addChild(
        make<gpu::Image>(gpu::Texture::fromBitmapData(*make<BitmapData>(300, 200, colorOf(i)))));
    image->setScale(4.0 / 300, 4.0 / 200);
    image->setPosition(i % 8 * 8, i / 8 * 8);
  };
  for (int i = 0; i < kPictures / 2; ++i) addPicture(i);
  captureStage();
  for (int i = kPictures / 2; i < kPictures; ++i) addPicture(i);
  for (int frame = 0; frame < 2; ++frame) {
    const auto screen = captureStage();
    for (int i = 0; i < kPictures; ++i) {
      EXPECT_THAT(screen->getPixel32(i % 8 * 8 + 2, i / 8 * 8 + 2), IsColor(colorOf(i))) << i << " in " << frame;
    }
    EXPECT_EQ(lastRenderStats().drawCalls, 1) << frame;
  }
}

// A clip's picture that leaves the stage lets its pixels go, so that a window kept for later costs nothing on the GPU;
// shown again, it decodes them from the movie once more.
TEST_F(RendererTest, ClipPicturesOffTheStageHoldNoPixels) {
  const std::string png = make<BitmapData>(8, 8, 0xffff0000)->encodePng();
  MovieFile file;
  file.symbols = {MovieBitmap{.bounds = {0, 0, 8, 8}, .png = {png.begin(), png.end()}},
                  MovieSprite{.frames = {{.placements = {{.symbol = 0, .depth = 1, .name = "picture"}}}}}};
  file.exports = {{"Window", 1}};
  const auto movie = make<Movie>(file);
  const auto window = stage().addChild(movie->create("Window"));
  EXPECT_THAT(captureStage()->getPixel32(4, 4), IsColor(0xff0000));
  const std::weak_ptr<Surface> pixels = movie->pixels(0);
  Movie::forgetRecentPictures();
  EXPECT_FALSE(pixels.expired());

  window->removeFromParent();
  EXPECT_TRUE(pixels.expired());

  stage().addChild(window);
  EXPECT_THAT(captureStage()->getPixel32(4, 4), IsColor(0xff0000));
}

TEST_F(RendererTest, DrawsSmallTexturesLabelsAndQuadsInOneCall) {
  for (int i = 0; i < 5; ++i) {
    addImage(0xff000000 + i, 8 * i);
    stage().gpuStage().addChild(make<gpu::TextBox>(40, 20, std::to_string(i)));
    stage().gpuStage().addChild(make<gpu::Quad>(4, 4));
  }
  captureStage();
  EXPECT_EQ(lastRenderStats().drawCalls, 1);
  EXPECT_EQ(lastRenderStats().quads, 15);
}

TEST_F(RendererTest, JoinsEarlierBatchesOnlyWhereNothingLiesBetween) {
  for (const double x : {0, 16, 32}) {
    addImage(0xffff0000, x);
    addImage(0xffff0000, x + 4)->setFilters({ColorMatrixFilter::grey()});
  }
  captureStage();
  EXPECT_EQ(lastRenderStats().drawCalls, 2);

  addImage(0xff00ff00, 10);
  const auto screen = captureStage();
  EXPECT_EQ(lastRenderStats().drawCalls, 3);
  EXPECT_THAT(screen->getPixel32(11, 4), IsColor(0x00ff00));
  EXPECT_THAT(screen->getPixel32(38, 4), IsColor(0x4c4c4c));
}

TEST_F(RendererTest, NineSlicesKeepTheirBordersOnScreenAndInBitmaps) {
  auto framed = make<BitmapData>(12, 12, 0xffff0000);
  framed->fillRect({3, 3, 6, 6}, 0xff00ff00);
  const Rect grid(4, 4, 4, 4);
  stage().gpuStage().addChild(make<gpu::Scale9Image>(gpu::Texture::fromBitmapData(*framed), grid))->setSize(60, 60);

  auto holder = make<Sprite>();
  auto panel = holder->addChild(make<Sprite>());
  panel->addChild(make<Bitmap>(framed));
  panel->setScale9Grid(grid);
  panel->setSize(60, 60);
  auto drawn = make<BitmapData>(64, 64);
  holder->drawInto(*drawn);

  for (const auto& picture : {captureStage(), drawn}) {
    EXPECT_THAT(picture->getPixel32(58, 30), IsColor(0xff0000));
    EXPECT_THAT(picture->getPixel32(55, 30), IsColor(0x00ff00));
    EXPECT_THAT(picture->getPixel32(30, 4), IsColor(0x00ff00));
  }
}

}  // namespace
}  // namespace tillora
