#include <fmt/core.h>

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

}  // namespace
}  // namespace tillora
