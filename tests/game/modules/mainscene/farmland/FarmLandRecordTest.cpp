/*
 * Checks how a FarmLand record reads the short keys of home data and the longer keys of later
 * answers, and how NewLandProgress turns a plot index and experience into a ratio and a text.
 * Several tests pass one record through make and then copyFrom, to show what the second reading
 * changes, keeps or clears.
 */
#include "game/configs/DataZH.h"
#include "game/modules/mainscene/farmland/NewLandProgress.h"
#include "runtime/core/Json.h"
#include "tests/game/modules/mainscene/farmland/FarmlandTest.h"

namespace tillora {
namespace {

using FarmLandRecordTest = FarmlandTest;

TEST_F(FarmLandRecordTest, AbsentKeysReadAsZeroButNoEntryLeavesTheInitialValues) {
  const auto sparse = make<FarmLand>(R"({"a":"2","b":1,"q":1000,"n":[]})");
  EXPECT_EQ(sparse->cId, 2);
  EXPECT_EQ(sparse->plantTime, 1000);
  EXPECT_TRUE(sparse->needWater());
  EXPECT_EQ(sparse->updateTime, -3600);
  // The thieves came as an empty array, yet the record must still accept one by key.
  sparse->markThief("7");
  EXPECT_TRUE(sparse->thief.has("7"));

  const auto fresh = make<FarmLand>();
  // Text that cannot be parsed returns null and leaves the initial -1 in place.
  EXPECT_TRUE(fresh->parser("not json").isNull());
  EXPECT_EQ(fresh->cropStatus, -1);
  EXPECT_FALSE(fresh->needWater());
}

TEST_F(FarmLandRecordTest, HomeDataAndAnswersNameTheKindOfLandDifferently) {
  struct Case {
    const char* json;
    int atHome, inAnswer;
  };
  for (const Case& each : {Case{R"({"bitmap":1})", 1, 1},
                           {R"({"bitmap":6})", 3, 3},
                           {R"({"bitmap":16})", 3, 16},
                           {R"({"bitmap":1,"isGoldLand":1})", 3, 3},
                           {R"({"bitmap":3,"bitmap2":16})", 16, 3},
                           {R"({"bitmap":2,"bitmap2":4})", 2, 2},
                           {R"({"bitmap":0,"bitmap2":5})", 32, 0}}) {
    const auto land = make<FarmLand>(each.json);
    EXPECT_EQ(land->bitmap, each.atHome) << each.json;
    // Both readings use the same JSON. A bitmap of 16 alone gives 3 at home but 16 here; with
    // bitmap 3 and bitmap2 16, home takes 16 and the answer 3.
    land->copyFrom(*parseJson(each.json));
    EXPECT_EQ(land->bitmap, each.inAnswer) << each.json;
  }
}

TEST_F(FarmLandRecordTest, AStatusChangesWhatItNamesAndForgetsTheThieves) {
  enter();
  const int inSecondPhase = toInt(app().serverTime()) - 60;
  const auto land = make<FarmLand>(
      Value::map({{"a", 1}, {"q", inSecondPhase}, {"o", 3}, {"l", 5}, {"g", 1}, {"n", Value::map({{"7", 1}})}}));
  EXPECT_EQ(land->step, 2);
  EXPECT_TRUE(land->fertilize);
  EXPECT_FALSE(land->hasPest());

  // Planting 40 seconds earlier makes the crop 100 seconds old and moves it from step 2 to 3. The
  // unnamed min stays 5, but the thieves are cleared although the answer does not mention them.
  land->copyFrom(Value::map({{"leavings", 12}, {"plantTime", inSecondPhase - 40}, {"fertilize", 3}}));
  EXPECT_EQ(std::tuple(land->left, land->min, land->step, land->fertilize), std::tuple(12, 5, 3, false));
  EXPECT_TRUE(land->hasPest());
  EXPECT_FALSE(land->thief.has("7"));

  land->copyFrom(Value::map({{"cId", 0}, {"plantTime", 0}, {"fertilize", 4}}));
  EXPECT_EQ(std::tuple(land->isEmpty(), land->step, land->fertilize), std::tuple(true, 3, false));
}

TEST_F(FarmLandRecordTest, NewLandCountsHarvestExperience) {
  enter();
  struct Case {
    int index;
    double newexp, ratio;
    const char* text;
  };
  // The 26th plot needs 30000 on top of 20000.
  for (const Case& each : {Case{25, 10000, 0, "4万"},
                           {25, 14000, 0, "3.6万"},
                           {25, 41000, 0.7, "9000"},
                           {25, 80000, 1, "0"},
                           {10, 0, 1, "0"},
                           {30, 0, 1, "0"}}) {
    // At 14000, 6000 are missing to 20000 and 30000 more follow, hence 3.6万 and a ratio of 0. At
    // 41000, 21000 of the 30000 are reached, hence 0.7.
    const NewLandProgress progress(each.index, each.newexp);
    EXPECT_DOUBLE_EQ(progress.ratio, each.ratio) << each.newexp;
    EXPECT_EQ(progress.remainingText(), each.text);
  }
}

}  // namespace
}  // namespace tillora
