// The service changes its configuration between two launches of the game.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "game/services/resource/ResourceLoader.h"
#include "runtime/core/Text.h"
#include "runtime/storage/File.h"
#include "server/Secrets.h"
#include "server/World.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

constexpr char kMainData[] = "data_zh_CN_m_v_";

class ConfigurationUpdateTest : public GameTest {
 protected:
  // Makes the service hand out its documents with one text replaced, which gives that document a new version.
  void publish(const std::string& before, const std::string& after) {
    const std::string folder = rig_.folder() + "/documents/";
    std::filesystem::create_directories(folder);
    rig_.service().transact([&](server::World& world) {
      for (const server::Document& document : world.catalog.documents()) {
        const std::string name = document.fileName.substr(0, document.fileName.rfind('_')) + "_0.xml";
        std::ofstream(folder + name) << replaceFirst(document.text, before, after);
      }
      world.catalog = server::Catalog(folder);
    });
  }

  static std::vector<std::string> storedMainData() {
    std::vector<std::string> names;
    for (const File& file : File::storage(ResourceLoader::VERSION_FOLDER).list()) {
      if (file.name().starts_with(kMainData)) names.push_back(file.name());
    }
    return names;
  }
};

TEST_F(ConfigurationUpdateTest, OnlyTheChangedFileIsFetchedAndItsNewPriceShows) {
  play("include common/farm.journey");
  const auto before = storedMainData();
  ASSERT_EQ(before.size(), 1u);
  ASSERT_EQ(requests("/glenmire/config/").size(), 4u);

  publish(R"(<crop id="101" coupon_price="12")", R"(<crop id="101" coupon_price="17")");
  play("restart\ninclude common/loaded.journey");
  const auto after = storedMainData();
  ASSERT_THAT(after, ElementsAre(testing::Ne(before[0])));
  const auto fetched = requests("/glenmire/config/");
  ASSERT_EQ(fetched.size(), 5u);
  EXPECT_THAT(fetched.back().request.path, EndsWith(after[0]));

  play(R"(tap uitools.buttons.view.CouponShopIcon
          until "种子售价：17")");
}

}  // namespace
}  // namespace tillora
