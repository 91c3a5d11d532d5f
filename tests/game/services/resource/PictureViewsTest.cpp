#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/services/resource/IOStream.h"
#include "game/services/resource/MaterialProxy.h"
#include "game/services/resource/NatImage.h"
#include "game/services/resource/ResourceManager.h"
#include "runtime/core/Codecs.h"
#include "runtime/core/Json.h"
#include "runtime/display/Art.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Movie.h"
#include "runtime/display/MovieClip.h"
#include "tests/support/AssetTest.h"

namespace tillora {
namespace {

using PictureViewsTest = AssetTest;
using ResourceManagerTest = AssetTest;
using IOStreamTest = AssetTest;

TEST_F(PictureViewsTest, PicturesAreFittedAndCentredWithOrWithoutAnExtension) {
  answer("wide", pngOf(200, 100));
  const auto image = make<NatImage>(&app());
  image->setLink(assetUrl("wide.png"), 100, 100);
  image->setLink(assetUrl("wide/100"), 100, 100);
  const auto proxy = make<MaterialProxy>(&app());
  Ref<DisplayObject> shown;
  proxy->setMaterial(assetUrl("wide2.png"), [&](const Ref<DisplayObject>& picture) { shown = picture; });
  loop().settle();

  ASSERT_EQ(image->numChildren(), 2);
  for (const auto& child : image->children()) EXPECT_EQ(child->bounds(), Rect(0, 25, 100, 50));
  const auto given = make<NatImage>(&app());
  given->setBmpdata(nullptr, 10, 10);
  given->setBmpdata(make<BitmapData>(50, 100), 10, 10, false);
  ASSERT_EQ(given->numChildren(), 1);
  EXPECT_EQ(given->getChildAt(0)->bounds(), Rect(0, 0, 5, 10));
  EXPECT_FALSE(app().hasFile(assetUrl("wide.png")));
  EXPECT_EQ(shown->bounds(), Rect(0, 15, 60, 30));

  proxy->setContent(1, 999, [&](const Ref<DisplayObject>& picture) { shown = picture; });
  loop().settle();
  EXPECT_FALSE(shown);
}

// A packaged symbol is shown at once; a name that no symbol bears is never answered.
TEST_F(PictureViewsTest, AnItemsPackagedPictureOrNoAnswer) {
  MovieBuilder packaged;
  packaged.exportAs("Tool_909090_1", packaged.still({0, 0, 120, 60}));
  const auto movie = Movie::fromBytes(packaged.bytes());
  art::addMovie(movie);
  const auto proxy = make<MaterialProxy>(&app());
  int answers = 0;
  const auto count = [&](const Ref<DisplayObject>& picture) { answers += picture ? 1 : 100; };
  proxy->setContent(4, 1, count);
  proxy->setMaterial("Tool_3_no_such_seed", count);
  proxy->setMaterial("Gem_no_such_gem_1", count);
  loop().settle();
  EXPECT_EQ(answers, 1);
  ASSERT_EQ(proxy->numChildren(), 1);
  EXPECT_EQ(proxy->getChildAt(0)->bounds(), Rect(0, 15, 60, 30));
}

TEST_F(PictureViewsTest, AHeadFallsBackToTheDefaultPictureOnce) {
  Addon::setXml(Xml::parse(R"(<a><DefaultHeadImageUrl url="http://asset.tillora.test/default.png"/></a>)"));
  answer(".png", "", 404);
  const auto head = make<NatImage>(&app(), NatImage::HeadImageType);
  head->setLink(assetUrl("mine.png"));
  EXPECT_EQ(received(".png").size(), 2u);
  EXPECT_EQ(head->numChildren(), 0);

  answer("default.png", pngOf(8, 8));
  head->setLink(assetUrl("mine.png"));
  loop().settle();
  EXPECT_EQ(head->bounds(), Rect(0, 0, 8, 8));
}

TEST_F(ResourceManagerTest, HoldsWhatItLoadedAndTriesAgainAfterAFailure) {
  auto& manager = ResourceManager::gi();
  const std::string url = assetUrl("a.txt");
  std::string heard;
  const auto listen = [&](char mark) { return [&heard, mark](const Ref<Resource>&) { heard += mark; }; };
  drop("a.txt");
  manager.loadResource(url, listen('a'), [&] { heard += '!'; });
  manager.loadResource(url, listen('b'));
  loop().settle();
  answer("a.txt", "text");
  manager.loadResource(url, listen('c'));
  loop().settle();
  manager.loadResource(url, listen('d'));
  EXPECT_EQ(heard, "!bcd");
  EXPECT_EQ(received("a.txt").size(), 2u);

  manager.loadResource(url, {}, {}, {}, ResourceType::BINARY);
  loop().settle();
  const auto held = manager.getResource(url);
  EXPECT_EQ(*held->bytes(), "text");
  EXPECT_FALSE(manager.addResource(make<Resource>("abcd")));
  manager.destroy();
  EXPECT_FALSE(held->hasData());
  EXPECT_FALSE(ResourceManager::gi().getResource(url));
}

TEST_F(ResourceManagerTest, ShowsPicturesAndMoviesInAContainer) {
  MovieBuilder movie;
  answer("a.qvf", movie.place(movie.still({0, 0, 10, 10})).bytes());
  answer("a.png", pngOf(200, 100));
  auto& manager = ResourceManager::gi();
  const auto natural = manager.getImageOrQvf(assetUrl("a.png"), {}, 100, 0);
  const auto fitted = manager.getImageOrQvf(assetUrl("a.png"), {}, 670, 800);
  const auto still = manager.getImageOrQvf(assetUrl("a.qvf"));
  const auto moving = manager.getImageOrQvf(assetUrl("a.qvf"), {}, 0, 0, false);
  int failures = 0;
  manager.getImageOrQvf(assetUrl("no_picture"), {}, 0, 0, true, [&] { ++failures; });
  loop().settle();

  EXPECT_EQ(natural->bounds(), Rect(0, 0, 200, 100));
  EXPECT_EQ(fitted->bounds(), Rect(0, 0, 670, 335));
  EXPECT_TRUE(still->getChildAt(0).as<Bitmap>());
  EXPECT_TRUE(moving->getChildAt(0).as<MovieClip>());
  EXPECT_EQ(failures, 1);
}

TEST_F(ResourceManagerTest, LogsOnlyTheMoviesThatItCannotRead) {
  answer("a.png", pngOf(20, 10));
  answer("bad.qvf", std::string("QVF\x01", 4) + "not a movie");
  auto& manager = ResourceManager::gi();
  const auto picture = manager.getImageOrQvf(assetUrl("a.png"));
  int failures = 0;
  manager.getImageOrQvf(assetUrl("bad.qvf"), {}, 0, 0, true, [&] { ++failures; });
  loop().settle();

  EXPECT_EQ(picture->bounds(), Rect(0, 0, 20, 10));
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(
      std::ranges::count_if(traced_, [](const std::string& line) { return line.starts_with("unreadable movie"); }), 1);
}

TEST_F(IOStreamTest, WritesAppendsAndReadsBack) {
  const std::string path = "app-storage:/new/file";
  IOStream stream;
  EXPECT_FALSE(IOStream::hasFile(path));
  EXPECT_THROW(stream.open(path, "read"), std::runtime_error);
  for (const auto& [mode, text] : {std::pair("write", "long ago"), {"write", "一"}, {"append", "二"}}) {
    stream.open(path, mode);
    stream.writeString(text);
  }
  stream.open(path, "read");
  EXPECT_EQ(stream.read(IOStream::MODEL_STRING), "一二");
  EXPECT_EQ(stream.read("other"), "一二");
  EXPECT_EQ(stream.read(IOStream::MODEL_BYTES), "");
  EXPECT_GT(stream.modificationDate(), 1e12);
  EXPECT_THROW(stream.writeString("x"), std::runtime_error);

  const Value record = Value::map({{"uin", "7"}, {"crops", Value::list({1, 2})}});
  stream.open(path, "append");
  stream.writeObj(record);
  stream.open(path, "read");
  const auto decoded = amf3Decode(stream.read(IOStream::MODEL_BYTES).substr(std::string("一二").size()));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(toJson(*decoded), R"({"uin":"7","crops":[1,2]})");
}

}  // namespace
}  // namespace tillora
