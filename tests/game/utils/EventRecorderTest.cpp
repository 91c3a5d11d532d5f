/*
 * Checks the event reports by the query strings that reach the test peer, and the values the
 * recorder keeps across runs. Calls go to static recorders, so a test sets the probability, the
 * switch or the time limit itself before relying on it. The enter-game watch is tested on top, as
 * it sends its time-out through the same reports.
 */
#include "game/utils/EnterGameVexoRecorder.h"
#include "game/utils/EventRecorder.h"
#include "runtime/core/Text.h"
#include "runtime/device/Device.h"
#include "runtime/storage/File.h"
#include "tests/support/PeerTest.h"

namespace tillora {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class EventRecorderTest : public PeerTest {
 protected:
  // Cuts the record address off, which leaves the bare query to compare.
  std::vector<std::string> reports(const std::string& part = "") {
    std::vector<std::string> queries;
    for (const auto& request : received(part))
      queries.push_back(replaceFirst(request.url, EventRecorder::recordUrl() + "?", ""));
    return queries;
  }
};

TEST_F(EventRecorderTest, BuildsEachKindOfReport) {
  // With probability 1 no success is sampled away, so the list below is complete.
  EventRecorder::successRecordProbability = 1;
  // No request 7 has been started yet, so its duration is NaN. After startARequest(7) and 250 ms
  // the same event carries 250.
  EventRecorder::recordSueecssEvent(7);
  EventRecorder::startARequest(7);
  EventRecorder::recordLoginFlowEvent(14);
  loop().advance(250);
  EventRecorder::recordSueecssEvent(7, 0, "a b");
  EventRecorder::recordLoginFlowEvent(10000, EventRecorder::SUCCESS);
  EventRecorder::reportCGI(13, false, 40, 3);
  EventRecorder::recordSkyWheelEvent(2, 1);
  EventRecorder::recordMultiValueInCode(8, 23);
  device().capabilities.platform = Platform::Ios;
  EventRecorder::recordTextureLevelEvent(2);
  // Reports may arrive in any order. The space in "a b" is sent as %20.
  EXPECT_THAT(reports(), UnorderedElementsAre(
                             "flag1=7&flag2=1&1=1&2=NaN", "flag1=161241&flag2=2&flag3=14&1=1&2=0",
                             "flag1=7&flag2=1&1=1&2=250&flag5=a%20b", "flag1=161241&flag2=1&flag3=10000&1=1&2=250",
                             "flag1=160672&flag2=2&flag3=3&1=1&2=40", "flag1=161233&flag2=2&flag3=114&1=1&2=0",
                             "flag1=8&flag2=1&flag3=23&1=1", "flag1=161237&flag2=2&flag3=1302&1=1&2=0"));
}

TEST_F(EventRecorderTest, SamplesSuccessesAndCanBeSilenced) {
  for (int i = 0; i < 100; ++i) EventRecorder::recordSueecssEvent(7, 1);
  // About one success in five is sent, and it carries 1=5 to stand for the others: 20 reports of
  // weight 5 make up the 100 calls. The margin of 12 allows for chance, with a standard deviation
  // of 4.
  EXPECT_NEAR(reports("flag1=7&flag2=1&1=5").size(), 20, 12);

  // The switch silences the error event but not recordVexo(), whose report is the one found.
  EventRecorder::DISABLED = true;
  EventRecorder::recordErrorEvent(9, 1, 3);
  EventRecorder::recordVexo(9, 2, 1, 0, 4);
  EXPECT_THAT(reports("flag1=9"), ElementsAre("flag1=9&flag2=2&flag3=4&1=1&2=0"));
}

TEST_F(EventRecorderTest, AMilestoneOutlastsARunThatNeverExits) {
  EXPECT_EQ(EventRecorder::reportFlag(), 0);
  EventRecorder::setReportFlag(EventRecorder::LOGIN_FLOW_LOAD_ASSETS);
  EventRecorder::setTextureLevel("MQ");
  // Both values are already stored when they are set, so they survive a run that had no chance to
  // save on exit.
  restart();
  EXPECT_EQ(EventRecorder::reportFlag(), 14);
  EXPECT_EQ(EventRecorder::textureLevel(), "MQ");
}

TEST_F(EventRecorderTest, TheWatchReportsOnlyARunThatDidNotEnterInTime) {
  int timeOuts = 0;
  EnterGameVexoRecorder::dispatcher().addEventListener(EnterGameVexoRecorder::TIME_OUT, owner(), [&] { ++timeOuts; });
  EnterGameVexoRecorder::TIME_OUT_LIMIT = 500;
  EnterGameVexoRecorder::start();
  // Entering in time ends the watch, so twice the limit passes without an event.
  EnterGameVexoRecorder::gameEntered();
  loop().advance(1000);
  EXPECT_EQ(timeOuts, 0);

  EnterGameVexoRecorder::start();
  loop().advance(1000);
  // The time-out fires once per start, even though 1000 ms would hold two limits of 500.
  EXPECT_EQ(timeOuts, 1);
  EXPECT_THAT(reports("flag2=2"), ElementsAre("flag1=161095&flag2=2&flag3=19&1=1&2=500"));
}

}  // namespace

}  // namespace tillora
