#include <fmt/core.h>

#include <string>

#include "runtime/display/DisplayObject.h"
#include "tests/faults/FaultTest.h"

namespace tillora {
namespace {

class MonkeyTest : public FaultTest, public testing::WithParamInterface<std::string> {};

// Short rounds, so that the monkey spends its taps all over the game and not in one corner that is hard to leave.
TEST_P(MonkeyTest, FiveThousandTapsLeaveNoDeadScreen) {
  constexpr int kRounds = 25, kTaps = 200;
  constexpr double kFrameRate = 20;  // As on a slow phone; frames are much of this test's cost.
  play("account " + GetParam());
  findTheFarm();
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(fmt::format("round {}", round));
    loop().setFrameRate(kFrameRate);
    play(fmt::format("monkey {} {}", kTaps, round));
    requireLiveFarm();
    play("clock +600");
  }
  play("shot end");
}

INSTANTIATE_TEST_SUITE_P(, MonkeyTest, testing::Values("farmer", "newcomer", "veteran"),
                         [](const auto& info) { return info.param; });

// A place away from the farm, how the farmer gets there, and what on the farm leads there, if it is in the scene. In
// the way, "{}" stands for a wait that grows with the round, so that the taps also fall on a later moment of the place.
struct Place {
  const char* name;
  const char* way;
  const char* door = nullptr;
  // Played once, before the first round.
  const char* before = "";
  // How far the calendar moves between rounds.
  int seconds = 600;
};

class MonkeyInPlaceTest : public FaultTest, public testing::WithParamInterface<Place> {
 protected:
  // The monkey may have dragged the farm so that the door lies off the screen: it is dragged back into view.
  void bringIntoView(const std::string& name) {
    constexpr Point kMiddle(640, 360);
    for (int tries = 0; tries < 3; ++tries) {
      const Rect door = find(name)->getBounds(nullptr);
      const Point centre(door.x + door.width / 2, door.y + door.height / 2);
      if (centre.x > 160 && centre.x < 1120 && centre.y > 120 && centre.y < 600) return;
      const Point to = kMiddle + (kMiddle - centre) * 0.8;
      play(fmt::format("drag {},{} {},{} 600", kMiddle.x, kMiddle.y, std::clamp(to.x, 20.0, 1260.0),
                       std::clamp(to.y, 20.0, 700.0)));
    }
  }
};

// Each round starts in the place, so that the taps fall on its windows; a way back to the farm must remain.
TEST_P(MonkeyInPlaceTest, FiveThousandTapsLeaveNoDeadScreen) {
  constexpr int kRounds = 25, kTaps = 200;
  constexpr double kFrameRate = 20;
  constexpr int kLaterMoment = 20'000, kMoments = 5;
  if (*GetParam().before) {
    findTheFarm();
    play(GetParam().before);
  }
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(fmt::format("round {}", round));
    loop().setFrameRate(kFrameRate);
    findTheFarm();  // Time moved on, and something may have come up on the farm.
    if (GetParam().door) bringIntoView(GetParam().door);
    const std::string way = fmt::format(fmt::runtime(GetParam().way), kLaterMoment * (round % kMoments));
    try {
      play(way);
    } catch (const play::Failure& failure) {
      // A window that the farm brought up a moment ago, such as a seed found in a plot that a drag worked, takes the
      // first tap of the way: it is put away, and the way taken again.
      const std::string what = failure.what();
      if (!what.starts_with("line:1:") || what.find("but the tap would go to") == std::string::npos) throw;
      // Beside the seed's window the shop button is reached, so the farm counts as found with the window open.
      if (find("PickUpGiftWindowUI")) play("tap PickUpGiftWindowUI/btnOK\nabsent PickUpGiftWindowUI");
      findTheFarm();
      // Finding the farm may have moved it, and the door with it.
      if (GetParam().door) bringIntoView(GetParam().door);
      play(way);
    }
    play(fmt::format("monkey {} {}", kTaps, 1000 + round));
    requireLiveFarm();
    play(fmt::format("clock +{}", GetParam().seconds));
  }
}

INSTANTIATE_TEST_SUITE_P(, MonkeyInPlaceTest,
                         testing::Values(Place{"mine", "tap mineEntrance\nuntil mineView 30000", "mineEntrance"},
                                         Place{"seaHub", "tap seaEnter\nuntil SeaMainView 30000", "seaEnter"},
                                         // A round costs stamina, which grows back with time.
                                         Place{"seaRound",
                                               "tap seaEnter\nuntil SeaMainView/startBtn 30000\n"
                                               "wait 1000\ntap SeaMainView/startBtn\nuntil \"01:29\" 30000\nwait {}",
                                               "seaEnter",
                                               "tap seaEnter\nuntil \"您是否愿意参加游戏排名?\"\ntap okBtn\n"
                                               "until player20012",
                                               24'000},
                                         Place{"family", "tap uitools.buttons.view.FamilyIcon\nwait 3000"},
                                         Place{"wheel",
                                               "tap uitools.buttons.view.UIToolsMenuIcon\ntap SkyWheelIcon\n"
                                               "until SuperSkyWheelDialogView"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tillora
