#include <cmath>

#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/configs/DataZH.h"
#include "game/configs/LandAddedValueConfig.h"
#include "tests/support/AssetTest.h"

namespace tillora {
namespace {

constexpr char kMainData[] = R"(<data>
  <assets><asset id="11" src="one"/><asset id="13" src="three"/></assets>
  <crops>{"crops": [
    {"id": 1, "name": "萝卜", "harvestNum": 2, "cropGrow": "7200,14400,25200,36000,50400,2000000000",
     "nextText": "种子,发芽,小叶,大叶,开花,成熟", "asset_id": {"m1": 11, "m3": "13"}},
    {"id": 2, "isRed": "2", "isYouji": 1, "cropGrow": "7200,14400,25200,36000,50400,2000000000"}]}</crops>
  <waterPool>{"fish_info": [{"id": 1, "crop_name": "鲤", "cycle": "3600,10800,50400"}, {"id": 2}]}</waterPool>
</data>)";

constexpr char kAddon[] = R"(<addon>
  <landAddedValueConfig>
    <red time="50"/><black time="20"/><gloden time="20"/><purple out="5" time="10"/><blue time="25.9"/>
  </landAddedValueConfig>
  <landLevelUpPayCfg><purple zuan="30,60,90"/><blue zuan="1"/></landLevelUpPayCfg>
</addon>)";

class GrowthTest : public AssetTest {
 protected:
  static constexpr double kNow = 1781524800;

  GrowthTest() {
    app().setServerTime(kNow);
    CropConfig::app = FishConfig::app = &app();
    DataZH::setXml(Xml::parse(kMainData));
    Addon::setXml(Xml::parse(kAddon));
  }

  static int stepAfter(double seconds, int land = 0, int crop = 1, int harvests = 0) {
    return DataZH::getCropConfigById(crop)->plantTimeToStep(kNow - seconds, 1, land, harvests);
  }
  static FarmStatusInfo plotAfter(double seconds, int land = 0) {
    return CropConfig::getFarmStatusInfo({.cId = 1, .plantTime = kNow - seconds, .bitmap = land}).value();
  }
  static FishStatusInfo fishAfter(double seconds, int kind = 1) {
    return FishConfig::getFishStatusInfo({kind, kNow - seconds}).value();
  }
};

TEST_F(GrowthTest, GoodLandBringsTheStageEndsForward) {
  struct Case {
    int land, crop;
    std::array<double, 6> ends;
  };
  const std::array<double, 6> configured = {7200, 14400, 25200, 36000, 50400, 2e9};
  const std::array<double, 6> fifthOff = {5760, 11520, 20160, 28800, 40200, 1599999600};
  const Case cases[] = {{LandTypeEnum::NORMAL, 1, configured},
                        {LandTypeEnum::RED, 1, configured},
                        {LandTypeEnum::BLACK, 2, configured},
                        {LandTypeEnum::BLACK, 1, fifthOff},
                        {LandTypeEnum::GOLDEN, 2, fifthOff},
                        {LandTypeEnum::PURPLE, 1, {6480, 12960, 22680, 32400, 45000, 1.8e9}},
                        {LandTypeEnum::BLUE, 2, {5400, 10800, 18900, 27000, 37800, 1.5e9}},
                        {LandTypeEnum::NEWBLACK, 1, {7200, 14400, 25200, 36000, 50400, 1999999800}}};
  for (const auto& [land, crop, ends] : cases) {
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(stepAfter(ends[i] - 1, land, crop), i) << "land " << land;
      EXPECT_EQ(stepAfter(ends[i], land, crop), i + 1) << "land " << land;
    }
  }
}

TEST_F(GrowthTest, AHarvestedCropGoesOnFromItsThirdStep) {
  EXPECT_EQ(stepAfter(100, 0, 1, 1), 0);
  EXPECT_EQ(stepAfter(7200, 0, 1, 1), 3);
  EXPECT_EQ(stepAfter(36000, 0, 1, 1), 4);
  EXPECT_EQ(DataZH::getCropConfigById(1)->plantTimeToStep(kNow, 7, 0, 0), 7);
}

TEST_F(GrowthTest, APlotCountsDownThirtySecondsEarlyAndAMinuteShort) {
  const FarmStatusInfo young = plotAfter(100);
  EXPECT_EQ(young.remainTime, 7070);
  EXPECT_EQ(young.leftAllTime, 50300);
  EXPECT_EQ(young.percent, 130.0 / 50400);
  EXPECT_EQ(young.desc + young.harvest.toText(), "第1季 (第1/2季)");
  EXPECT_EQ(plotAfter(7170 - 3725).timeText, "( 种子期 )  01:01");
  EXPECT_EQ(plotAfter(7170 - 40000).timeText, "( 种子期 )  11:05");
  EXPECT_EQ(plotAfter(7170 - 60).timeText, "( 种子期 )  00:01");
  EXPECT_EQ(plotAfter(7170).timeText, "( 发芽期 )  02:00");

  const FarmStatusInfo ripeEarly = plotAfter(45000, LandTypeEnum::PURPLE);
  EXPECT_EQ(ripeEarly.timeText, "( 成熟期 )  00:00");
  EXPECT_EQ(ripeEarly.percent, 1);
  EXPECT_EQ(plotAfter(3e9).timeText, "( 已成熟期 )  00:00");

  EXPECT_EQ(CropConfig::getFarmStatusInfo({.cId = 2, .harvestTimes = 1})->desc, "第2季（有机）");
  EXPECT_EQ(CropConfig::getFarmStatusInfo({.cId = 1, .cropStatus = 7})->desc, "作物已经枯萎");
  EXPECT_FALSE(CropConfig::getFarmStatusInfo({.cId = 3}));
}

TEST_F(GrowthTest, EachStepHasItsPicture) {
  std::vector<std::string> urls;
  for (int step = 0; step <= 6; ++step) urls.push_back(DataZH::getCropConfigById(1)->getCropURL(step));
  const std::string defaults = "https://crop-art.tillora.test/glenmire/module/ui/allcrops/";
  EXPECT_THAT(urls, testing::ElementsAre(defaults + "Crop_1_0.qvf", "one", "", "three", "three", "three",
                                         defaults + "Crop_1_4.qvf"));
  EXPECT_EQ(DataZH::getCropConfigById(2)->getCropURL(0), "");
}

TEST_F(GrowthTest, AFishCountsDownItsStage) {
  const FishStatusInfo young = fishAfter(3600 + 1770);
  EXPECT_EQ(young.timeText, "( 幼鱼期 )  01:30");
  EXPECT_EQ(young.percent, 0.25);
  EXPECT_EQ(young.leftAllTime, 50400 - 5370);
  EXPECT_EQ(fishAfter(10800).timeText, "( 成熟期 )  10:59");

  const FishStatusInfo grown = fishAfter(60000);
  EXPECT_EQ(grown.timeText, "( 成熟期 )  00:00");
  EXPECT_EQ(grown.percent, 1);
  EXPECT_EQ(grown.leftAllTime, 0);
  EXPECT_TRUE(std::isnan(fishAfter(0, 2).percent));
  EXPECT_FALSE(FishConfig::getFishStatusInfo({3, kNow}));
}

TEST_F(GrowthTest, LandBonusesAndUpgradePrices) {
  EXPECT_EQ(LandAddedValueConfig::getConfigByType("purple").out, 5);
  EXPECT_TRUE(std::isnan(LandAddedValueConfig::getConfigByType("purple").exp));
  EXPECT_EQ(LandAddedValueConfig::getPurpleZuanPrice(1, LandTypeEnum::PURPLE), 60);
  EXPECT_EQ(LandAddedValueConfig::getPurpleZuanPrice(5, LandTypeEnum::PURPLE), 90);
  EXPECT_EQ(LandAddedValueConfig::getPurpleZuanPrice(0, LandTypeEnum::BLUE), 0);
  EXPECT_EQ(LandAddedValueConfig::getPurpleZuanPrice(0, LandTypeEnum::RED), 0);
}

}  // namespace
}  // namespace tillora
