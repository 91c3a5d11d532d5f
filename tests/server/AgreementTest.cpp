// The game and the service each have their own copy of the rules. These tests hold one against the other.

#include "game/configs/Addon.h"
#include "game/configs/CashConfig.h"
#include "game/configs/CropConfig.h"
#include "game/configs/DataZH.h"
#include "game/model/shop/ShopParsers.h"
#include "game/model/warehouse/WareHouseParsers.h"
#include "game/utils/GameMathUtil.h"
#include "runtime/net/Http.h"
#include "server/Farm.h"
#include "tests/support/ServiceTest.h"

namespace tillora::server {
namespace {

// Gives the game's static configuration copies of the service's own documents. Both sides then
// work from the same data, and a difference between them must come from their rules.
class Agreement : public ServiceTest {
 protected:
  Agreement() {
    service_->transact([](World& world) {
      EXPECT_TRUE(DataZH::setXml(world.catalog.mainData().copy()));
      Addon::setXml(world.catalog.addon().copy());
    });
    CashConfig::initCashIsOpen();
  }

  // Sends a request through the service in process and counts what the game's parser makes of the
  // body.
  template <class Parser>
  size_t recordsIn(const std::string& target) {
    Parser parser;
    return parser.parser(service_->respond(request(target)).body).size();
  }
};

TEST_F(Agreement, EveryCropRipensAtTheSameSecondOnEveryLand) {
  withPlayer([](const Player& player) {
    const Farm farm(player);
    for (const auto& [id, crop] : player.world().catalog.crops()) {
      for (int land = 0; land <= int(Land::NewBlack); ++land) {
        // The age in seconds at which the service starts the ripe phase on this land.
        const double age = double(farm.phaseStart({.land = Land(land), .cropId = id}, kRipePhase));
        // Without an application, the game's clock stands at 0.
        const auto stepAt = [&](double seconds) {
          // Planted at minus the age with the clock at 0, the crop is exactly that many seconds
          // old.
          return DataZH::getCropConfigById(id)->plantTimeToStep(-seconds, 1, landCode(Land(land)), 0);
        };
        // Checking one second before as well pins the boundary exactly; a game that ripens crops
        // early would pass the second check alone.
        EXPECT_LT(stepAt(age - 1), kRipePhase) << crop.name << " on " << landName(Land(land));
        EXPECT_EQ(stepAt(age), kRipePhase) << crop.name << " on " << landName(Land(land));
      }
    }
  });
}

TEST_F(Agreement, SpeedingUpCostsWhatTheGameQuotes) {
  service_->transact([](World& world) {
    // The values lie on and beside whole minutes and hours, such as 60 and 61 or 3599 to 3601,
    // where two ways of rounding would part.
    for (const int seconds : {0, 1, 60, 61, 3599, 3600, 3601, 14'400, 43'200, 90'000}) {
      EXPECT_EQ(world.catalog.speedUpPrice("cropCost", seconds, false), GameMathUtil::calcTimeToGems(seconds, "crop"));
      EXPECT_EQ(world.catalog.speedUpPrice("fishCost", seconds, false), GameMathUtil::calcTimeToGems(seconds, "fish"));
    }
  });
}

TEST_F(Agreement, TheGameReadsEveryListOfGoods) {
  // The counts depend on the catalogue and on what the test player owns, so a change to either has
  // to be carried over here.
  EXPECT_EQ(recordsIn<ShopCropParser>("/cgi-bin/cgi_farm_getseedinfo"), 33);
  EXPECT_EQ(recordsIn<ShopFishParser>("/cgi-bin/cgi_fish_list"), 6);
  EXPECT_EQ(recordsIn<WareHouseCropSeedsParser>("/cgi-bin/cgi_farm_seed_list"), 7);
  EXPECT_EQ(recordsIn<WareHouseCropProductsParser>("/cgi-bin/cgi_farm_getusercrop"), 3);
  EXPECT_EQ(recordsIn<WareHouseFishProductsParser>("/cgi-bin/cgi_fish_user_rep"), 1);
  EXPECT_EQ(recordsIn<BagDataParser>("/cgi-bin/cgi_farm_getuserseed"), 13);
}

TEST_F(Agreement, EveryPictureInTheConfigurationIsServed) {
  std::vector<std::string> paths = {"/nimbra/20001/20001/100", "/nimbra/15/15/100"};
  // Only the path of each address is kept, since the request goes straight to the service and not
  // to the host it names.
  for (const auto& [id, url] : DataZH::getAssetDic()) paths.push_back(Url::parse(url).path);
  for (const std::string& path : paths)
    EXPECT_EQ(service_->respond({.method = "GET", .path = path}).status, 200) << path;
}

}  // namespace
}  // namespace tillora::server
