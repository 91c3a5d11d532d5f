/*
 * Checks the device: its back key, start arguments, links, network state, shaking and settings.
 * Events go to listeners under the fixture's owner, and loop calls let the delayed ones arrive. A
 * restart begins a new run, which shows what lasts: stored objects do, settings do not.
 */
#include "runtime/device/Device.h"

#include "runtime/device/Settings.h"
#include "runtime/storage/SharedObject.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {
namespace {

using testing::ElementsAre;

using DeviceTest = RuntimeTest;

TEST_F(DeviceTest, TheBackKeyExitsUnlessPreventedAndExitingWritesTheStores) {
  device().addEventListener(KeyboardEvent::KEY_DOWN, owner(), [](Event& key) { key.preventDefault(); });
  // The store is first touched while the app is exiting, so stores must be written after this
  // event, not before it.
  device().addEventListener(Device::EXITING, owner(), [] { SharedObject::getLocal("farm")->data().set("left", 1); });
  device().pressBack();
  EXPECT_FALSE(loop().hasQuit());

  device().removeAllEventListeners(KeyboardEvent::KEY_DOWN);
  device().pressBack();
  EXPECT_TRUE(loop().hasQuit());
  restart();
  EXPECT_EQ(SharedObject::getLocal("farm")->data()["left"], 1);
}

// Even a listener added during the event gets the start arguments, and the first one does not hear
// them again.
TEST_F(DeviceTest, EveryListenerIsInvokedOnce) {
  device().launchArguments = {"x", "y"};
  std::vector<std::string> heard;
  device().addEventListener(Device::INVOKE, owner(), [&](Event& event) {
    heard.push_back(event.data.toText());
    device().addEventListener(Device::INVOKE, owner(), [&] { heard.push_back("later"); });
  });
  loop().settle();
  EXPECT_THAT(heard, ElementsAre("x,y", "later"));
}

TEST_F(DeviceTest, OpensOnlyWebAndMailLinks) {
  std::vector<std::string> opened;
  // Replaces the opener, so that links are recorded and nothing is launched.
  device().linkOpener = [&](const std::string& url) { opened.push_back(url); };
  // The scheme is matched without regard to case. The last address is refused although its scheme
  // is mail.
  for (const char* url : {"HTTPS://a.test/", "file:///etc/passwd", "--help", " javascript:x", "mailto:?attach=/a"}) {
    device().openUrl(url);
  }
  EXPECT_THAT(opened, ElementsAre("HTTPS://a.test/"));
}

TEST_F(DeviceTest, OnlyAChangeOfReachabilityIsTold) {
  int changes = 0;
  device().addEventListener(Device::NETWORK_CHANGE, owner(), [&] { ++changes; });
  // The device starts out reachable, so the first call changes nothing; only the second and the
  // fourth are told.
  for (const bool reachable : {true, false, false, true}) device().setNetworkReachable(reachable);
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(device().networkReachable());
}

TEST_F(DeviceTest, AShakeIsViolentAndThenRests) {
  std::vector<double> readings;
  // The readings may swing to either side, so their size is compared. They must end at exactly 0,
  // or a listener would go on seeing movement.
  device().addEventListener(AccelerometerEvent::UPDATE, owner(),
                            [&](AccelerometerEvent& reading) { readings.push_back(std::abs(reading.x)); });
  device().shake();
  loop().advance(3000);
  EXPECT_GT(readings.at(0), 2);
  EXPECT_EQ(readings.back(), 0);
}

TEST_F(DeviceTest, SettingsAreNestedByTheirDotsAndLastOneRun) {
  setSetting("hosts.asset", "assets.test");
  setSetting("hosts.port", 443);
  EXPECT_EQ(settings()["hosts"]["asset"], "assets.test");
  // Read as a setting, the number 443 comes back as text; an unknown name gives an empty text.
  EXPECT_EQ(setting("hosts.port"), "443");
  restart();
  EXPECT_EQ(setting("hosts.asset"), "");
}

}  // namespace
}  // namespace tillora
