#include "tools/play/Level.h"

#include "tests/support/GameTest.h"

namespace tillora {
namespace {

class LevelTest : public GameTest {
 protected:
  // The slack is for a label that shows only now and then; it is less than one object a round.
  void expectNothingLeftBehind(const std::string& round, int rounds) {
    constexpr int kSlackBytes = 10'000;
    play(round);
    const play::Level first = play::restingLevel();
    for (int i = 0; i < rounds; ++i) play(round);
    const play::Level last = play::restingLevel();
    EXPECT_LT(last.objects, first.objects + rounds);
    EXPECT_LE(last.textureBytes, first.textureBytes + kSlackBytes);
  }
};

TEST_F(LevelTest, VisitsLeaveNothingBehind) {
  play("include common/farm.journey");
  expectNothingLeftBehind("include common/round-of-visits.journey", 3);
}

TEST_F(LevelTest, WindowsLeaveNothingBehind) {
  play("include common/farm.journey");
  expectNothingLeftBehind("include common/round-of-windows.journey", 3);
}

TEST_F(LevelTest, TripsToTheMineLeaveNothingBehind) {
  play("include common/farm.journey");
  expectNothingLeftBehind("include common/round-of-trips.journey", 2);
}

TEST_F(LevelTest, TheFamilyWindowLeavesNothingBehind) {
  play("include common/farm.journey");
  expectNothingLeftBehind("include common/round-of-places.journey", 2);
}

TEST_F(LevelTest, TheWheelLeavesNothingBehind) {
  play("include common/farm.journey");
  expectNothingLeftBehind("include common/round-of-wheel.journey", 3);
}

// The farmer's stamina is enough for the first round and one more.
TEST_F(LevelTest, SeaRoundsLeaveNothingBehind) {
  play("include common/farm.journey\ninclude common/sea-joined.journey");
  expectNothingLeftBehind("include common/round-of-sea-rounds.journey", 1);
}

TEST_F(LevelTest, AccountSwitchesLeaveNothingBehind) {
  play("include common/farm.journey\ninclude common/first-switch.journey");
  expectNothingLeftBehind("include common/round-of-accounts.journey", 1);
}

}  // namespace
}  // namespace tillora
