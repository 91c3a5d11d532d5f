/*
 * Checks code that depends on the device by changing what the simulated device says and does: its
 * model, its accelerometer, whether another application comes up, and how a run ended. Tests
 * advance the loop by hand, so waits can be tried right at their edges. The ReportTest cases also
 * read the requests that reach a server; received() gives those of the whole test so far, not just
 * the newest.
 */
#include "runtime/device/Device.h"

#include "game/debug/Debugger.h"
#include "game/debug/LogBatch.h"
#include "game/mobile/AcceleratorHelper.h"
#include "game/mobile/Cookies.h"
#include "game/mobile/CrashWatcher.h"
#include "game/mobile/DeviceInfo.h"
#include "game/mobile/DeviceInfoReport.h"
#include "game/mobile/NavigateAppHepler.h"
#include "game/mobile/VexoRecorder.h"
#include "game/utils/EventRecorder.h"
#include "runtime/core/Codecs.h"
#include "runtime/storage/SharedObject.h"
#include "tests/support/PeerTest.h"

namespace tillora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using DeviceTest = RuntimeTest;

TEST_F(DeviceTest, DescribesTheDeviceAtEveryStart) {
  auto info = make<DeviceInfo>();
  int reports = 0;
  info->addEventListener(Event::COMPLETE, owner(), [&] { ++reports; });
  info->start();
  loop().advance(10);
  EXPECT_EQ(info->deviceName() + "|" + info->os(), "Tillora Desktop|AND 12");
  EXPECT_EQ(EventRecorder::reportFlag(), 20);

  device().capabilities.model.clear();
  info->start();
  loop().advance(10);
  EXPECT_EQ(info->deviceName() + "|" + info->os(), "unknow|Linux 12");

  // Replacing the whole struct resets the other capabilities too. The name is checked before the
  // loop runs, so on this platform it must be known as soon as start returns.
  device().capabilities = {.platform = Platform::Ios};
  info->start();
  EXPECT_THAT(info->deviceName(), testing::MatchesRegex("iP[a-z]+[0-9]+,[0-9]+"));
  EXPECT_EQ(info->os(), "IOS 12");
  loop().advance(10);
  EXPECT_EQ(reports, 3);
}

TEST_F(DeviceTest, FallsBackToTheStoreUnlessTheOtherApplicationComesUp) {
  std::vector<std::string> steps;
  device().linkOpener = [&](const std::string& url) { steps.push_back(url); };
  const auto call = [&](const std::string& url) {
    // The lambda gives up its reference on return, so a status that comes later needs the helper
    // to stay alive without its caller.
    auto helper = make<NavigateAppHepler>();
    helper->addEventListener(StatusEvent::STATUS, owner(), [&](StatusEvent& status) { steps.push_back(status.code); });
    helper->call(url, "https://store");
  };
  // Nothing leaves the foreground for 500 ms, so status 2 comes and the store opens. The empty
  // address goes to the store without a wait, and a deactivation at 499 ms gives status 1 and no
  // store.
  call("https://missing");
  loop().advance(500);
  call("");
  call("https://present");
  loop().advance(499);
  device().setActive(false);
  loop().advance(1000);
  EXPECT_THAT(steps,
              ElementsAre("https://missing", "2", "https://store", "2", "https://store", "https://present", "1"));
}

TEST_F(DeviceTest, AShakeNeedsForceConsentAndTwoSecondsOfRest) {
  Cookies::initialize("game");
  int shakes = 0;
  AcceleratorHelper::instance().addEventListener(AcceleratorHelper::Shake, owner(), [&] { ++shakes; });
  struct Step {
    double after, force;
    int consent, expected;
  };
  // The rest must exceed 2000 ms: the first reading comes at exactly 2000 and fails, the third at
  // 2001 counts, with its sign ignored. The fifth, 2500 ms after that, lacks consent but still
  // begins a new rest, so the sixth fails 1000 ms later and the seventh counts at 2001. Readings
  // refused during a rest do not prolong it.
  for (const Step& step : {Step{2000, 3, 1, 0},
                           {1, 1.59, 1, 0},
                           {0, -1.6, 1, 1},
                           {1500, 3, 1, 1},
                           {1000, 3, 0, 1},
                           {1000, 3, 1, 1},
                           {1001, 3, 1, 2}}) {
    Cookies::setObject("acceleratorLimit", step.consent);
    loop().advance(step.after);
    device().dispatchEvent(AccelerometerEvent(0, step.force, 1));
    EXPECT_EQ(shakes, step.expected) << loop().now();
  }
  AcceleratorHelper::ShakeEnable = false;
  loop().advance(3000);
  device().dispatchEvent(AccelerometerEvent(3, 3, 3));
  EXPECT_EQ(shakes, 2);

  Cookies::setObject("acceleratorLimit", 0);
  AcceleratorHelper::instance().mockShape();
  EXPECT_EQ(shakes, 3) << "a made-up shake asks neither the sensor nor the player";
  loop().advance(2000);
  AcceleratorHelper::instance().mockShape();
  EXPECT_EQ(shakes, 3) << "but it waits out the rest all the same";
}

using ReportTest = PeerTest;

std::string logged() { return Debugger::getLogBatch()->getAllToString(); }

TEST_F(ReportTest, EachLaunchTellsHowTheLastRunEnded) {
  // The code in a row is what that launch finds; the notice is sent afterwards, for the next row
  // to find. ACTIVATE in the first run thus gives 2 in the second. Code 1 means no earlier run,
  // and 5 a run that left no notice.
  const std::pair<EventType, int> runs[] = {
      {Device::ACTIVATE, 1}, {Device::DEACTIVATE, 2}, {Device::EXITING, 3}, {"none", 4}, {"none", 5}};
  for (const auto& [lastNotice, codeAtLaunch] : runs) {
    restart();
    Debugger::init(1);
    Cookies::initialize("game");
    CrashWatcher::initlize(161136, 161135);
    std::vector<server::Request> reports = received();
    EXPECT_THAT(logged(), HasSubstr(fmt::format("[AND]CrashWatcher:上一次的应用关闭状态为:{}", codeAtLaunch)));
    // A report is expected after a run that ended while active or without a notice.
    if (codeAtLaunch == 2 || codeAtLaunch == 5) {
      ASSERT_FALSE(reports.empty());
      EXPECT_THAT(
          reports.back().url,
          testing::EndsWith(fmt::format("/cgi-bin/v.cgi?flag1=161136&flag2=1&flag3={}&flag4=&1=1&2=0", codeAtLaunch)));
    }
    device().dispatch(lastNotice);
  }
}

TEST_F(ReportTest, SendsAboutOneInTen) {
  VexoRecorder::uin = "10001";
  for (int i = 0; i < 100; ++i) VexoRecorder::recordVexo(1, 2, 10, 0.5, 3);
  std::vector<server::Request> reports = received();
  // Ten of the hundred are expected; the strict bounds let 3 to 19 pass.
  ASSERT_THAT(reports.size(), testing::AllOf(testing::Gt(2u), testing::Lt(20u)));
  EXPECT_THAT(reports[0].url, testing::EndsWith("flag4=10001&1=10&2=0.5"));
}

TEST_F(ReportTest, TheDeviceReportSaysWhetherTheVersionIsNew) {
  auto info = make<DeviceInfo>();
  size_t sent = 0;
  const auto report = [&](const char* version) {
    make<DeviceInfoReport>()->report("4000000000", *info, Value::map({{"version", version}}));
    return received().at(sent++);
  };
  // A version's first report has action 1 if no version came before it and 11 otherwise; a repeat
  // has 3.
  for (const auto& [version, action] : {std::pair{"1.0", "1"}, {"1.0", "3"}, {"1.1", "11"}, {"1.1", "3"}}) {
    server::Request request = report(version);
    const Bytes line = uncompress(request.body).value();
    EXPECT_THAT(line, StartsWith("4000000000|Tillora,Desktop|12|"));
    EXPECT_THAT(request.url,
                testing::EndsWith(fmt::format("/cgi-bin/cgi_app_report?size1={}&size2={}&version={}&actid={}",
                                              line.size(), request.body.size(), version, action)));
  }
  Debugger::init(1);
  answer("cgi_app_report", "", 500);
  report("2.0");
  EXPECT_THAT(logged(), HasSubstr("[DeviceInfoReport].report fail."));
  // The failed report moves currentVer to 2.0 but adds no key "2.0", so the version is not marked
  // as reported.
  const Value flags = SharedObject::getLocal(DeviceInfoReport::SO_KEY)->data();
  EXPECT_THAT(flags.keys(), ElementsAre("currentVer", "1.0", "1.1"));
  EXPECT_EQ(flags["currentVer"], Value("2.0"));
}

}  // namespace
}  // namespace tillora
