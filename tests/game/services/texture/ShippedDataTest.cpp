// The loaders and tables against the configuration files and the art that the build makes.
#include <fmt/core.h>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/configs/CashConfig.h"
#include "game/configs/DataZH.h"
#include "game/configs/GameVIPConfig.h"
#include "game/configs/HiveConfig.h"
#include "game/configs/LandAddedValueConfig.h"
#include "game/mobile/Cookies.h"
#include "game/services/resource/ResourceLoader.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/services/texture/FarmTextureLoader.h"
#include "runtime/display/DisplayObject.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

// Fills the tables from the built configuration before each test. A picture or table that cannot
// be loaded shows up as a failure here, not in the code that would use it.
class ShippedDataTest : public GameTest {
 protected:
  // The order matters: the application has to have its texture loader before the resource loader
  // is started, and the tables are read once that has completed. ASSERT_TRUE ends the set-up at
  // once if the item table is refused, since the tests would otherwise loop over nothing.
  void SetUp() override {
    waitUntil([&] { return bool(app().textureLoader()); });
    app().rsLoader()->start();
    waitUntil([&] { return app().rsLoader()->complete(); });
    ASSERT_TRUE(DataZH::setXml(load("data_zh_CN_m_v_0.xml")->xml()));
    Addon::setXml(load("addon_m_v_0.xml")->xml());
  }

  // Turns the callback into a plain return value by running the application until the answer is
  // there. The callback shares ownership of the slot, so it can be called even after this function
  // has returned.
  Ref<Resource> load(const std::string& url) {
    const auto answer = std::make_shared<Ref<Resource>>();
    app().loadResource(url, [answer](const Ref<Resource>& resource) { *answer = resource; });
    waitUntil([&] { return bool(*answer); });
    return *answer;
  }

  void expectPicture(const std::string& url) {
    const auto picture = load(url)->display();
    // A missing display object fails the check instead of being dereferenced, and the address is
    // printed to tell which entry is broken.
    EXPECT_TRUE(picture && !picture->bounds().isEmpty()) << url;
  }
};

TEST_F(ShippedDataTest, TheTablesAreFilled) {
  CashConfig::initCashIsOpen();
  EXPECT_FALSE(CashConfig::getCashConfig().empty());
  for (const char* type : {"crop", "fish"}) {
    EXPECT_GT(CashConfig::getCashTimes(type)->size(), 1u);
    // Times and values are two lists paired by index, so a length mismatch would leave a time
    // without a price. More than one entry is needed to have a range between two prices.
    EXPECT_EQ(CashConfig::getCashTimes(type)->size(), CashConfig::getCashValues(type)->size());
  }
  EXPECT_GT(HiveConfig::getHiveCfgByLevel(HiveConfig::maxLevel).value().worktime, 0u);
  EXPECT_TRUE(GameVIPConfig::getVipCfgVO(1));
  EXPECT_FALSE(Addon::getPoolLevel(1).name.empty());
  EXPECT_GT(LandAddedValueConfig::getConfigByType("purple").time, 0);
  EXPECT_GT(LandAddedValueConfig::getPurpleZuanPrice(0, LandTypeEnum::PURPLE), 0);
  EXPECT_TRUE(load("activity_info_m_v_0.xml")->xml());
  EXPECT_TRUE(load("cooperativeInfo_v_0.xml")->xml());

  for (const auto& [id, crop] : DataZH::getCropConfig()) {
    SCOPED_TRACE(id);
    // Six growing times go with step names at index 0 to 5, the last of which means ripe.
    EXPECT_EQ(crop->getCropGrowTimes().size(), 6u);
    EXPECT_EQ(crop->getStepNameArr().at(5), "成熟");
    EXPECT_GT(crop->salePrice() * crop->output(), 0);
  }
  for (const auto& [id, fish] : DataZH::getFishConfig()) EXPECT_EQ(fish->getCycles().size(), 3u) << id;
}

TEST_F(ShippedDataTest, EveryListedPictureIsServed) {
  // An empty list would let the loop below pass without checking a picture.
  ASSERT_FALSE(DataZH::getAssetDic().empty());
  for (const auto& [id, url] : DataZH::getAssetDic()) expectPicture(url);
  expectPicture(Addon::xml().child("DefaultHeadImageUrl").attribute("url"));
}

TEST_F(ShippedDataTest, EveryCropAndFishBecomesTextures) {
  FarmTextureLoader& loader = *app().mainTextureLoader();
  const auto listener = make<EventDispatcher>();
  std::set<std::string> awaited;
  loader.addEventListener(TextureLoadEvent::COMPLETE, listener.get(), [&](TextureLoadEvent& event) {
    EXPECT_GT(event.texture->texture()->width(), 8) << event.texture->name();
    // Names are struck off as textures arrive, so whatever is left in awaited at the end was not
    // delivered.
    awaited.erase(event.texture->name());
  });

  for (const auto& [id, crop] : DataZH::getCropConfig()) {
    for (int step = 1; step <= 5; ++step) {
      // The name is entered before the request, so a texture that arrives during the call is still
      // struck off.
      awaited.insert(FarmTextureLoader::cropTextureName(id, step));
      loader.requestCrop(id, step);
    }
  }
  for (const auto& [id, fish] : DataZH::getFishConfig()) {
    for (const char* motion : {"FS", "FJ"}) {
      for (int level = 0; level < Consts::FISH_MAX_LEVEL; ++level) {
        // Fish 5 at level 1 gives FS_05_1_0 and FJ_05_1_0: the id is padded to two digits, the
        // level is not. Levels run from 0 to FISH_MAX_LEVEL - 1.
        loader.requestFish(id, *awaited.insert(fmt::format("{}_{:02}_{}_0", motion, id, level)).first);
      }
    }
  }
  driver_.waitUntil([&] { return awaited.empty(); }, 5000);
  EXPECT_THAT(awaited, testing::IsEmpty());
}

TEST_F(ShippedDataTest, TheFarmAndItsSoundsLoadAtEveryTextureLevel) {
  for (const char* level : {"HQ", "MQ", "LQ"}) {
    // The level is set before the load that is to use it, and the previous level's textures are
    // disposed first.
    Consts::TEXTURE_LEVEL = level;
    FarmAssetsManager::disposeMainTexture();
    FarmAssetsManager::loadMainTexture();
    waitUntil([] { return FarmAssetsManager::resLoadComplete; });
    for (const char* name : {"mainscene_bg", "mine_broken", "mine_entrance", "com.nimbra.ui.FarmlandG"}) {
      EXPECT_TRUE(FarmAssetsManager::findTexture(name)) << name << " at " << level;
    }
  }
  // One that is missing is reported, which fails the test.
  Cookies::setObject("soundOn", true);
  // Padding to three digits gives SE001 to SE017. The second range starts at 101 and needs none.
  for (int i = 1; i <= 17; ++i) FarmAssetsManager::playSound(fmt::format("SE{:03}", i));
  for (int i = 101; i <= 113; ++i) FarmAssetsManager::playSound(fmt::format("SE{}", i));
}

}  // namespace
}  // namespace tillora
