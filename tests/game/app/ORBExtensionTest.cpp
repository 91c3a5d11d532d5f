/*
 * Checks the bridge between the game and its native extension in both directions: calls go out
 * under native names with their arguments in one flat list, and status events come back split into
 * a tag and data. A recorder installed under the bridge's id writes each call down as its name
 * followed by the arguments in JSON. The last test is about the configuration address in FarmVars.
 */
#include "game/app/FarmVars.h"
#include "game/app/ORBExtension.h"
#include "game/debug/Debugger.h"
#include "runtime/core/Json.h"
#include "runtime/device/Device.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {
namespace {

struct RecordingExtension final : NativeExtension {
  Value call(std::string_view function, const Value::List& arguments) override {
    // The call is noted before it may throw, so failed calls appear in the list too.
    calls.push_back(std::string(function) + toJson(Value::list(arguments)));
    if (failing) throw std::runtime_error("native failure");
    return true;
  }

  std::vector<std::string> calls;
  bool failing = false;
};

class ORBExtensionTest : public RuntimeTest {
 protected:
  static Ref<RecordingExtension> install() {
    auto extension = make<RecordingExtension>();
    device().addExtension(ORBExtension::EXTENSION_ID, extension);
    return extension;
  }
};

TEST_F(ORBExtensionTest, AnswersDefaultsWithoutAnExtension) {
  ORBExtension& bridge = ORBExtension::getInstance();
  EXPECT_FALSE(bridge.isSupported());
  EXPECT_EQ(bridge.getDeviceId(), "");
  EXPECT_EQ(bridge.registerHxPush(1, "key"), "0");
  // The calls above leave a single line in the trace.
  EXPECT_THAT(traced_, testing::ElementsAre("ORBExtension Error - Extension Context is null."));
  // There is one shared bridge, reached through getInstance, and making another throws.
  EXPECT_THROW(make<ORBExtension>(), std::logic_error);
}

TEST_F(ORBExtensionTest, CallsByNativeNameAndLetsErrorsThroughExceptForTheLog) {
  const auto extension = install();
  ORBExtension& bridge = ORBExtension::getInstance();
  // The seven entries of the list are spread out before the other four arguments, so the native
  // side gets eleven.
  EXPECT_TRUE(bridge.android_pay({"1", "2", "3", "4", "5", "6", "7"}, "60", "common", "z", false));
  extension->failing = true;
  EXPECT_THROW(bridge.hideLoading(), std::runtime_error);
  // Logging also goes through the failing extension, but here the error is swallowed, so that a
  // log line cannot break the code that writes it.
  Debugger::log("a", "b", LogType::SYSTEM);
  EXPECT_THAT(extension->calls, testing::ElementsAre(R"(pay["1","2","3","4","5","6","7","60","common","z",false])",
                                                     "removeLoading[]", R"(traceLog["a, b, system"])"));
}

TEST_F(ORBExtensionTest, SplitsAStatusIntoTagAndData) {
  const auto extension = install();
  std::vector<std::string> heard;
  ORBExtension::getInstance().addEventListener(ORBExtensionEvent::IOS_PAY, owner(), [&](ORBExtensionEvent& event) {
    heard.push_back(event.tag + " " + toJson(event.data));
  });
  // The arrow separates the pieces: the first is the tag, the second the data, and the b after the
  // second arrow is dropped. Without an arrow the data is null.
  for (const char* level : {"onPayError->a->b", "onPayCancel"})
    extension->dispatchEvent(StatusEvent("iosPayEvent", level));
  EXPECT_THAT(heard, testing::ElementsAre("onPayError \"a\"", "onPayCancel null"));
}

using FarmVarsTest = RuntimeTest;

TEST_F(FarmVarsTest, ConfigurationAddressesReadAsSecure) {
  const auto vars = make<FarmVars>();
  EXPECT_EQ(vars->addon_URL(), "");
  vars->setAddon_URL("http://a.test/addon.xml");
  // The address is stored as https, both for the getter and in emberVars, while one that was never
  // set stays empty.
  EXPECT_EQ(vars->addon_URL(), "https://a.test/addon.xml");
  EXPECT_EQ(vars->emberVars["config_addon_m"], "https://a.test/addon.xml");
}

}  // namespace

}  // namespace tillora
