/*
 * Drives the farm texture loader, the item cards and the icon pool with movies built in memory and
 * canned answers for their addresses. The fixture installs a small item table and listens for
 * finished textures and errors. A test then requests art, advances the loop and looks at what was
 * delivered or stored. The loader and scale that cards use are static, so the card tests set them
 * before building a card.
 */
#include "game/services/texture/FarmTextureLoader.h"

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/DataZH.h"
#include "game/gpu/BatchTexture.h"
#include "game/gpu/Button.h"
#include "game/gpu/GPUTextureField.h"
#include "game/gpu/GlintImage.h"
#include "game/model/Item.h"
#include "game/services/texture/AbstractItemRender.h"
#include "game/services/texture/FarmTextureConfig.h"
#include "game/services/texture/ItemIconTexturePool.h"
#include "runtime/display/Stage.h"
#include "runtime/gpu/Image.h"
#include "runtime/gpu/TextBox.h"
#include "runtime/graphics/BitmapData.h"
#include "tests/support/AssetTest.h"

namespace tillora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

// Crop 7 has art for its seed, step 1 and step 3. The missing m2 entry makes step 2 fail, while
// steps 4 and 5 are drawn from the m3 file.
constexpr char kMainData[] = R"(<data><assets>
    <asset id="0" src="http://asset.tillora.test/Crop_7_Seed.qvf"/>
    <asset id="1" src="http://asset.tillora.test/Crop_7_1.qvf"/>
    <asset id="3" src="http://asset.tillora.test/Crop_7_3.qvf"/>
    <asset id="5" src="http://asset.tillora.test/glenmire/module/ui/farm/fish/Fish_5.qvf"/></assets>
  <crops>{"crops": [{"id": 7, "asset_id": {"s": 0, "m1": 1, "m3": 3}}]}</crops>
  <waterPool>{"fish_info": [{"id": 5, "asset_id": {"m": 5}}]}</waterPool></data>)";

class FarmTextureLoaderTest : public AssetTest {
 protected:
  FarmTextureLoaderTest() { launch(); }

  // Call this again after restart(): it attaches the listeners to the current loader and empties
  // delivered_, so later checks see new deliveries alone. errors_ is not reset.
  void launch() {
    Consts::GLINT_SCREEN_SCALE = 2;
    DataZH::setXml(Xml::parse(kMainData));
    delivered_.clear();
    loader().addEventListener(Event::ERROR, owner(), [this] { ++errors_; });
    loader().addEventListener(TextureLoadEvent::COMPLETE, owner(), [this](TextureLoadEvent& event) {
      if (!holding_) return;
      // Adds a use on behalf of the test, so a texture in delivered_ stays held after the event.
      event.texture->setUseCount(event.texture->useCount() + 1);
      delivered_[event.texture->name()] = event.texture;
    });
  }
  FarmTextureLoader& loader() { return *app().mainTextureLoader(); }
  static bool sceneIsBlocked() { return !stage().gpuStage().touchable(); }

  std::map<std::string, Ref<TextureBase>> delivered_;
  bool holding_ = true;
  int errors_ = 0;
};

TEST_F(FarmTextureLoaderTest, LayeredCropArtIsFetchedOnceAndStoredForAllThreeSteps) {
  MovieBuilder movie;
  // The shape is 80 wide and starts 40 left of its origin. One frame holds it three times, a layer
  // for each of steps 3 to 5, with the middle one moved right by 40.
  const auto layer = movie.still({-40, -80, 80, 80});
  movie.place(movie.clip({{movie.at(layer, 0), movie.at(layer, 1, {40, 0}), movie.at(layer, 2)}}));
  answer("Crop_7_3", movie.bytes());
  EXPECT_EQ(FarmTextureConfig::LAND_SCALE, 1.5);

  loader().requestCrop(7, 3);
  loader().requestCrop(7, 4);
  EXPECT_TRUE(sceneIsBlocked());
  loop().settle();
  EXPECT_FALSE(sceneIsBlocked());
  ASSERT_THAT(delivered_, ElementsAre(Key("Crop_7_3"), Key("Crop_7_4")));
  // Step 3 has half its drawing left of the origin, so the pivot is half the texture width of 42.
  // Step 4's left edge lies at -40 + 40 = 0, and so does its pivot.
  EXPECT_NEAR(delivered_["Crop_7_3"].as<SingleTexture>()->pivotX(), 21, 1e-6);
  EXPECT_NEAR(delivered_["Crop_7_4"].as<SingleTexture>()->pivotX(), 0, 1e-6);
  EXPECT_NEAR(delivered_["Crop_7_4"]->texture()->width(), 42, 1);
  EXPECT_FALSE(app().hasFile(assetUrl("Crop_7_3.qvf")));

  restart();
  launch();
  // Step 5 was not requested before the restart, yet it comes from storage: the download count
  // stays at one and the scene is not blocked.
  loader().requestCrop(7, 5);
  EXPECT_FALSE(sceneIsBlocked());
  EXPECT_EQ(received("Crop_7_3").size(), 1u);
  EXPECT_THAT(delivered_, ElementsAre(Key("Crop_7_5")));
}

TEST_F(FarmTextureLoaderTest, EachFishClipBecomesAnAtlasOfAtMostThirtyFrames) {
  MovieBuilder movie;
  movie.exportAs("FS_05_1_0", movie.still({0, 0, 20, 10}, 45)).exportAs("FJ_05_1_0", movie.still({0, 0, 20, 10}));
  answer("Fish_5", movie.exportAs("Bubbles", movie.still({0, 0, 5, 5})).bytes());
  loader().requestFish(5, "FS_05_1_0");
  loop().advance(200);

  ASSERT_THAT(delivered_, ElementsAre(Key("FS_05_1_0")));
  const auto frames = delivered_["FS_05_1_0"].as<BatchTexture>()->getTextures("FS_05_1_0");
  // A clip of 45 frames is over the limit of 30; taking every second one leaves 23 (0, 2, up to
  // 44). Names count the kept frames without gaps, so the last is 22.
  EXPECT_EQ(frames.size(), 23u);
  EXPECT_EQ(frames.back()->name(), "FS_05_1_0_0_22");
  // Storing is not limited to the requested clip: its sibling FJ_05_1_0 is kept for later, but
  // Bubbles from the same file is not.
  EXPECT_TRUE(app().hasFile("FJ_05_1_0"));
  EXPECT_FALSE(app().hasFile("Bubbles"));
}

TEST_F(FarmTextureLoaderTest, ClipsAreNamedAfterTheirFileAndPosition) {
  MovieBuilder movie;
  answer("flower", movie.place(movie.picture({0, 0, 4, 4})).place(movie.still({0, 0, 4, 4}, 2)).bytes());
  loader().requestClip(assetUrl("flower_v_2.qvf"), "FLOWER_1");
  loop().advance(200);
  // The number is the position in the file, counted from 0. The plain picture occupies 0 without
  // becoming a texture, so the clip behind it is 1.
  EXPECT_THAT(delivered_, ElementsAre(Key("FLOWER_1")));
  EXPECT_FALSE(app().hasFile("FLOWER_0"));
}

TEST_F(FarmTextureLoaderTest, EveryFailureEndsInAnErrorAndFreesTheScene) {
  MovieBuilder movie;
  answer("Fish_5", movie.exportAs("FS_wide", movie.still({0, 0, 2100, 2})).bytes());
  answer("Crop_7_1", "", 404);
  app().appendBytesToVFS("Crop_7_5", "no blob");
  loader().requestFish(5, "FS_wide");
  for (int step : {1, 2, 5}) loader().requestCrop(7, step);
  loader().requestCrop(99, 1);
  loop().advance(200);
  // One error for the 2100 wide fish clip, three for crop steps 1 (404), 2 (no table entry) and 5
  // (unreadable stored bytes), and one for crop 99, which the table lacks.
  EXPECT_EQ(errors_, 5);
  EXPECT_THAT(delivered_, IsEmpty());
  EXPECT_FALSE(sceneIsBlocked());
}

// The background is child 0, so the icon added later is child 1, where icon() looks for it.
class SeedCard final : public AbstractItemRender {
 public:
  SeedCard() : AbstractItemRender(nullptr) {}
  Ref<gpu::Image> icon() const { return getChildAt(1).as<gpu::Image>(); }

 private:
  void createView() override {
    addChildAtPos(make<gpu::Quad>(100, 100));
    _iconArea = Rect(10, 10, 80, 80);
  }
};

TEST_F(FarmTextureLoaderTest, ClearingOneCardsIconLeavesItToTheOthers) {
  MovieBuilder movie;
  answer("Crop_7_Seed", movie.place(movie.still({0, 0, 40, 20})).bytes());
  // Without the test's own use, the counts below come from the cards and the pool alone.
  holding_ = false;
  AbstractItemRender::tl = &loader();
  const auto seed = make<Item>();
  seed->id = 7;
  seed->type = 1;
  const auto first = make<SeedCard>(), second = make<SeedCard>();
  first->setContentData(seed);
  first->loadIcon();
  loop().advance(100);
  second->setContentData(seed);
  // The 40 by 20 picture is doubled to fill the 80 wide area and centred in its height: 10 + (80 -
  // 40) / 2 = 30. No loadIcon() is needed, as the first card's load filled the pool.
  EXPECT_EQ(second->icon()->bounds(), Rect(10, 30, 80, 40));

  first->dispose();
  EXPECT_FALSE(second->icon()->texture()->disposed());
  second->setContentData(nullptr);
  // The key joins item id and type. With both cards cleared, the one remaining use is the pool's.
  const auto pooled = ItemIconTexturePool::getTexture("7_1");
  EXPECT_EQ(pooled->useCount(), 1);

  loader().disposeTexture(pooled->name());
  // A disposed texture is not shown again, so the card stays empty until loadIcon() fetches a new
  // one.
  second->setContentData(seed);
  EXPECT_FALSE(second->icon());
  second->loadIcon();
  loop().advance(100);
  EXPECT_FALSE(second->icon()->texture()->disposed());
}

class PriceCard final : public AbstractItemRender {
 public:
  using AbstractItemRender::AbstractItemRender;
  std::vector<Ref<gpu::Image>> getBatchImages() const override { return getGPUTextfieldImages(*price_); }
  Ref<gpu::TextBox> title;
  int purchases = 0;

 private:
  void createView() override {
    // A height of 0 takes the picture's own height, here 10 * 2 = 20 after scaling.
    addChildScale9Image("card", 0, 0, 100, 0);
    addChildImage("coin", 5, 6);
    addChildButton(
        "buy", [this] { ++purchases; }, 50, 50);
    title = addTextField("白萝卜", 80, 30, 1, 2);
    price_ = addChildTextureField("digit", "12", 20, 30, nullptr, "price");
    setTextValue("price", "21");
  }
  Ref<GPUTextureField> price_;
};

TEST_F(FarmTextureLoaderTest, ACardIsBuiltFromItsAtlasInDesignUnits) {
  AbstractItemRender::tl = &loader();
  AbstractItemRender::scale = 2;
  const auto atlas = make<BatchTexture>(64, 64, false);
  for (const char* name : {"card", "coin", "buy", "digit_1", "digit_2"})
    atlas->insertBmd(name, make<BitmapData>(10, 10));
  atlas->upload();
  const auto card = stage().gpuStage().addChild(make<PriceCard>(atlas));

  EXPECT_EQ(card->child("card").bounds(), Rect(0, 0, 200, 20));
  EXPECT_EQ(card->child("coin").bounds(), Rect(10, 12, 20, 20));
  EXPECT_EQ(card->title->bounds(), Rect(2, 4, 160, 60));
  // The button was placed at 50, which scale 2 turns into 100 to 120, so this tap hits its middle.
  stage().tap({110, 110});
  EXPECT_EQ(card->purchases, 1);
  const auto digits = card->getBatchImages();
  ASSERT_EQ(digits.size(), 2u);
  EXPECT_EQ(digits[1]->position(), Point(51.5, 60));
}

TEST_F(FarmTextureLoaderTest, ThePoolLetsGoOfUnusedIconsPastItsSize) {
  std::vector<Ref<TextureBase>> icons;
  const auto push = [&](int key) {
    icons.push_back(SingleTexture::fromTexture(gpu::Texture::empty(1, 1), "icon"));
    ItemIconTexturePool::push(std::to_string(key), icons.back());
  };
  // Key 0 is pushed twice and keeps its first texture. The rejected one still takes icons[1], so
  // from key 1 on, a key's texture sits at key + 1.
  push(0);
  for (int key = 0; key < 101; ++key) push(key);
  EXPECT_EQ(ItemIconTexturePool::getTexture("0"), icons[0]);
  EXPECT_EQ(ItemIconTexturePool::count(), 101);

  // A use beyond the pool's own protects key 0. The next push finds 101 entries and drops the
  // unused ones, leaving keys 0 and 101.
  icons[0]->setUseCount(2);
  push(101);
  EXPECT_EQ(ItemIconTexturePool::count(), 2);
  EXPECT_EQ(icons[2]->useCount(), 0);
}

}  // namespace
}  // namespace tillora
