/*
 * Checks how the manager loads the texture sets of the game's scenes, looks up regions in them and
 * frees them again. The tests write small atlases and backgrounds into the package, load a set,
 * settle the loop and ask for pictures by name. Backgrounds are told apart by their width alone.
 * The manager is static and keeps its sets and its completion flag between calls, so a set has to
 * be disposed before it can be loaded afresh.
 */
#include "game/services/texture/FarmAssetsManager.h"

#include <fmt/core.h>

#include "game/app/Consts.h"
#include "game/app/FarmVars.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/gpu/SingleTexture.h"
#include "game/mobile/Cookies.h"
#include "game/services/resource/ResourceLoader.h"
#include "game/services/texture/TextureConsts.h"
#include "runtime/audio/Sound.h"
#include "runtime/device/Settings.h"
#include "runtime/display/Bitmap.h"
#include "tests/support/AssetTest.h"

namespace tillora {
namespace {

using Assets = FarmAssetsManager;
using testing::ElementsAre;
using testing::HasSubstr;

class FarmAssetsManagerTest : public AssetTest {
 protected:
  FarmAssetsManagerTest() {
    // Each background has a width of its own.
    addToPackage("res/main/bg/day/MQ/mainscene_bg.jpg", pngOf(1, 1));
    addToPackage("res/main/bg/night/MQ/mainscene_bg.jpg", pngOf(2, 1));
    // The sea's background is taken from the LQ folder even though the texture level below is MQ.
    addToPackage("res/images/LQ/seaPool_bg.jpg", pngOf(3, 1));
    Consts::TEXTURE_LEVEL = "MQ";
    Consts::GLINT_SCREEN_SCALE = 3;
    Consts::GLINT_SCREEN_SCALE_V = 4;
    // The game's clock counts in seconds, the test's start time in milliseconds.
    Consts::serviceTime = kStartTime / 1000;
    Assets::initialize(&app());
  }

  void addAtlas(const std::string& folder, const std::vector<std::string>& regions) {
    std::string xml = R"(<TextureAtlas imagePath="atlas.png">)";
    for (const std::string& name : regions) {
      xml += fmt::format(R"(<SubTexture name="{}" x="0" y="0" width="8" height="8" mX="2" mScaleX="0.5"/>)", name);
    }
    addToPackage(folder + "/MQ/atlas.xml", xml + "</TextureAtlas>");
    addToPackage(folder + "/MQ/atlas.png", pngOf(8, 8));
  }

  static double farmBackground() {
    // Without this the completion flag of an earlier load would make the next call return at once,
    // with the old background.
    Assets::disposeMainTexture();
    Assets::loadMainTexture();
    loop().settle();
    return Assets::getTexture("mainscene_bg")->width();
  }

  static void setSeason(const std::string& section, const std::string& start, int pictures, const std::string& name) {
    Xml addon = Xml::element("addon");
    Xml season = addon.appendChild(section);
    season.setAttribute("vaildTime", start + " 00:00:00");
    // Pictures are numbered from 1, so a season of 5 named "spring" lists spring1.png to
    // spring5.png.
    for (int i = 1; i <= pictures; ++i) {
      season.appendChild("texture").setAttribute("url", assetUrl(fmt::format("{}{}.png", name, i)));
    }
    Addon::setXml(addon);
  }
};

TEST_F(FarmAssetsManagerTest, RegionsComeWithPivotAndScaleUntilTheirSceneIsLeft) {
  addAtlas("res/subclass/textures", {"Gate", "card_0", "card_1", "card.star"});
  std::string heard;
  Assets::loadSubTexture([&] { heard += "first"; });
  Assets::loadSubTexture([&] { heard += "second,"; });
  loop().settle();
  // Both callers joined one load, and the later one is called first.
  EXPECT_EQ(heard, "second,first");

  const auto gate = Assets::getBatchTexture("Gate");
  EXPECT_EQ(gate->pivotX(), 2);
  // An mScaleX of 0.5 turns into a factor of 1 / 0.5 = 2. The default multiplies it by the screen
  // scale of 3 to give 6, ScreenVertical by 4 to give 8, and One leaves it at 2.
  EXPECT_EQ(gate->scaleY(), 6);
  EXPECT_EQ(Assets::getBatchTexture("Gate", TextureScale::ScreenVertical)->scaleX(), 8);
  EXPECT_EQ(Assets::getBatchTexture("Gate", TextureScale::One)->scaleX(), 2);
  const auto frames = Assets::getBatchTextures("card");
  // Three regions start with "card" but just two of them are numbered, so the third frame comes
  // without a texture.
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_TRUE(frames[1]->texture());
  EXPECT_FALSE(frames[2]->texture());

  Assets::disposeSubTexture();
  // The region obtained earlier shares the set's texture, so it must not be drawn once the scene
  // has been left.
  EXPECT_TRUE(gate->texture()->disposed());
  EXPECT_FALSE(Assets::findBatchTexture("Gate"));
}

TEST_F(FarmAssetsManagerTest, MissingArtIsReportedUnlessItIsProbedFor) {
  addAtlas("res/login/textures", {"Sun"});
  addAtlas("res/mine/textures", {"ore_0"});
  Assets::loadLoginTexture();
  Assets::loadMineTexture();
  Cookies::initialize("test");
  loop().settle();
  EXPECT_TRUE(Assets::getTexture("Sun"));
  EXPECT_TRUE(Assets::getBatchTexture("ore_0")->texture());
  EXPECT_FALSE(Assets::findTexture("Moon"));
  // Sound has not been switched on yet, so this missing sound is not reported. SE999 below is,
  // because the cookie is set by then.
  Assets::playSound("muted");

  Cookies::setObject("soundOn", true);
  EXPECT_FALSE(Assets::playSeaSoundEff("ashore"));
  // The batch lookup does not find a login picture that getTexture does. It reports the name and
  // returns a region with no texture, so callers get an object either way.
  EXPECT_FALSE(Assets::getBatchTexture("Sun")->texture());
  EXPECT_TRUE(Assets::getBatchTextures("ore").empty());
  Assets::playSound("SE999");
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("Sun"), HasSubstr("ore"), HasSubstr("SE999")));
}

TEST_F(FarmAssetsManagerTest, TheFarmSetLoadsOnlyWhileTheCompletionFlagIsClear) {
  Assets::loadSubTexture();
  loop().settle();
  bool called = false;
  Assets::loadMainTexture([&] { called = true; });
  // The flag is already set by the other set, so the callback runs at once and no manager for the
  // farm is made.
  EXPECT_TRUE(called);
  EXPECT_FALSE(Assets::mainAssetManager);

  EXPECT_EQ(farmBackground(), 1);
  EXPECT_TRUE(Assets::resLoadComplete);
  app().appData().night = true;
  EXPECT_EQ(farmBackground(), 2);

  Assets::disposeMainTexture();
  Assets::loadMainTexture();
  // Disposing in the middle of a load must cancel it. Otherwise the late result would set the flag
  // for a set that is gone.
  Assets::disposeMainTexture();
  loop().settle();
  EXPECT_FALSE(Assets::resLoadComplete);
}

TEST_F(FarmAssetsManagerTest, ASeasonalBackgroundIsFetchedOnceAndFallsBackToTheDefault) {
  answer("spring5", pngOf(5, 1));
  setSeason("act_backgournd", "2026/6/1", 5, "spring");
  // Of the five pictures the season lists, the fifth is shown.
  EXPECT_EQ(farmBackground(), 5);
  EXPECT_EQ(farmBackground(), 5);
  app().rsLoader()->close();
  loop().settle();
  // The loop is not settled after the start, so the next load asks while the stores are still
  // opening. It must wait for the stored picture and not download it again.
  app().rsLoader()->start();
  EXPECT_EQ(farmBackground(), 5) << "while the stores open";
  EXPECT_EQ(received("spring").size(), 1u);

  // With this start the season is not in effect. The next two cases fail for other reasons, a list
  // without a fifth picture and a picture that cannot be read, and all three end at the default of
  // width 1.
  setSeason("act_backgournd", "2026/7/1", 5, "spring");
  EXPECT_EQ(farmBackground(), 1);
  setSeason("act_backgournd", "2026/6/1", 4, "spring");
  EXPECT_EQ(farmBackground(), 1);
  setSeason("act_backgournd", "2026/6/1", 5, "unreadable");
  EXPECT_EQ(farmBackground(), 1);
}

TEST_F(FarmAssetsManagerTest, TheSeaHasItsGunAndItsOwnBackground) {
  addAtlas("res/seaPool/textures/gun1", {"pistol"});
  addAtlas("res/seaPool/textures/gun2", {"cannon"});
  // The last argument picks the gun, and the atlas of the other gun is not loaded.
  Assets::loadSeaPoolTexture({}, {}, 2);
  loop().settle();
  EXPECT_TRUE(Assets::findTexture("cannon"));
  EXPECT_FALSE(Assets::findTexture("pistol"));
  EXPECT_EQ(Assets::getTexture("seaPool_bg")->width(), 3);

  Assets::disposeSeaPoolTexture();
  answer("tide2", pngOf(7, 1));
  setSeason("seaPool_backgournd", "2026/6/1", 3, "tide");
  Assets::loadSeaPoolTexture();
  loop().settle();
  EXPECT_EQ(Assets::getTexture("seaPool_bg")->width(), 7);
}

TEST_F(FarmAssetsManagerTest, ItemIconsAreDrawnAtTheSizeAskedFor) {
  MovieBuilder movie;
  answer("gem_1.qvf", movie.place(movie.still({0, 0, 40, 20})).bytes());
  int answers = 0;
  const auto count = [&](const Ref<Bitmap>&) { ++answers; };
  // The bitmap is returned at once and gets its pixels when the file arrives. An unreadable file
  // leaves it without any.
  const auto gem = Assets::getNativeIcon(Consts::ITEM_TYPE_GEM, 1, count, 80);
  const auto unreadable = Assets::getNativeIcon(Consts::ITEM_TYPE_GEM, 2, count);
  Assets::getNativeIcon(Consts::ITEM_TYPE_DECORATE, 1, count);
  loop().settle();
  EXPECT_EQ(gem->bounds(), Rect(0, 0, 80, 40));
  // This point lies outside the 40 by 20 original, so its colour shows that the icon was drawn at
  // the larger size.
  EXPECT_EQ(gem->bitmapData()->getPixel32(70, 30), 0xff336699);
  EXPECT_FALSE(unreadable->bitmapData());
  EXPECT_EQ(answers, 2);
}

TEST_F(FarmAssetsManagerTest, SharedAssetsAndNumberedNames) {
  Assets::setAsset("zero", 0);
  Assets::setAsset("one", 1);
  // Storing 0 reads back as null, so a shared asset cannot tell a zero from a missing value.
  EXPECT_TRUE(Assets::getAsset("zero").isNull());
  EXPECT_EQ(Assets::getAsset("one"), 1);
  // Without a name, every shared asset is dropped.
  Assets::delAsset();
  EXPECT_TRUE(Assets::getAsset("one").isNull());

  EXPECT_EQ(TextureConsts::byName("SEA_ADD_1"), "sea.add_1");
  // The two values differ in more than their number, so a name has to be looked up and cannot be
  // built from a pattern. An unknown name gives nothing.
  EXPECT_EQ(TextureConsts::byName("SEA_ADD_2"), "sea_add_2");
  EXPECT_FALSE(TextureConsts::byName("SEAGUN_7"));

  const std::string host = "https://" + setting("hosts.asset");
  EXPECT_EQ(Assets::getNatImageUrl(3, 12), host + "/glenmire/module/ui/tools/virtual_3_12.png");
  EXPECT_EQ(Assets::getNatImageUrl2("minerSkill", 4), host + "/glenmire/mobile/module/remotemine/skill/skill_4.png");
  // An unknown kind gives an empty url, not one that leads nowhere.
  EXPECT_EQ(Assets::getNatImageUrl2("skill", 4), "");
}

}  // namespace
}  // namespace tillora
