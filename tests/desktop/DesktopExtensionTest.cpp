/*
 * Drives the extension by function name, as the game would, and compares the status events that
 * come back as text. call() listens and calls, outcome() lets the loop settle and takes what was
 * heard, and outcomeOf() does both. signIn() and pay() build on these for the longer exchanges.
 */
#include "game/app/ORBExtension.h"
#include "runtime/core/Text.h"
#include "runtime/device/Settings.h"
#include "runtime/display/Stage.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

using testing::StartsWith;

// These talk to the extension directly; the game is never launched.
class DesktopExtensionTest : public GameTest {
 protected:
  explicit DesktopExtensionTest(Platform platform = Platform::Android) : GameTest({.platform = platform}) {}

  Value call(std::string_view function, const Value::List& arguments = {}) {
    const auto extension = device().extension(ORBExtension::EXTENSION_ID);
    // Listeners of earlier calls go first, so each event is heard once. A later event overwrites
    // an earlier one, and heard_ holds just the last.
    extension->removeAllEventListeners();
    extension->addEventListener(StatusEvent::STATUS, &stage(),
                                [this](StatusEvent& event) { heard_ = event.code + " " + event.level; });
    return extension->call(function, arguments);
  }

  std::string outcome() {
    loop().settle();
    // Taking the text leaves it empty, so an outcome cannot be mistaken for that of the next call.
    return std::exchange(heard_, "");
  }

  std::string outcomeOf(std::string_view function, const Value::List& arguments = {}) {
    call(function, arguments);
    return outcome();
  }

  // The open id, the token and the expiry.
  std::vector<std::string> signIn() { return split(split(outcomeOf("morvantApiLogin"), "onSuccess->").at(1), "||"); }

  std::string pay(const std::string& openId, const std::string& token, const std::string& pf, const char* button) {
    call("pay", {"offer", openId, token, "", "", pf, "pfkey", "60"});
    EXPECT_TRUE(find("\"Play money\""));
    // The button's name decides between confirming and cancelling; either way the sheet must be
    // gone before the outcome is read.
    stage().tap(find(button)->getBounds(nullptr).center());
    EXPECT_FALSE(find("playMoneySheet"));
    return outcome();
  }

  std::string heard_;
};

// The platform is fixed when the fixture is built, so iOS needs one of its own.
class DesktopExtensionOnIos : public DesktopExtensionTest {
 protected:
  DesktopExtensionOnIos() : DesktopExtensionTest(Platform::Ios) {}
};

TEST_F(DesktopExtensionTest, ALoginCanBeRestoredUntilItIsSignedOut) {
  play("account veteran");
  const std::vector<std::string> login = signIn();
  ASSERT_EQ(login.size(), 3);
  // The three values are all that the test itself carries over the restart.
  rig_.restart(false);
  call("morvantApiLoginWithIdAndToken", {login[0], login[1], login[2]});
  EXPECT_EQ(outcomeOf("morvantApiGetUserInfo"), "andLoginEvent onUserInfo->老把式");
  EXPECT_THAT(outcomeOf("morvantApiLogout"), StartsWith("andLoginEvent onLogout"));
  // The same values that worked before the logout must now be refused.
  call("morvantApiLoginWithIdAndToken", {login[0], login[1], login[2]});
  EXPECT_THAT(outcomeOf("morvantApiGetUserInfo"), StartsWith("andLoginEvent onNoneToken"));

  play("answer sign-in drop");
  EXPECT_THAT(outcomeOf("morvantApiLogin"), StartsWith("andLoginEvent onNetworkError"));
}

TEST_F(DesktopExtensionTest, OnlyAConfirmedPaymentWithAValidLoginIsCredited) {
  const std::vector<std::string> login = signIn();
  EXPECT_THAT(pay(login[0], login[1], "", "playMoneyCancel"), StartsWith("andPayEvent onAndPayCancel"));
  // Confirmed by the player, but with a token that the service never gave out.
  EXPECT_THAT(pay(login[0], "forged", "", "playMoneyConfirm"), StartsWith("andPayEvent onAndPayError"));
  EXPECT_EQ(pay(login[0], login[1], "", "playMoneyConfirm"), "andPayEvent onAndPaySuccess->60");
  // A further credit from the cancelled or the forged payment would push the balance past 260.
  withPlayer([](const server::Player& player) { EXPECT_EQ(player.balance(server::Currency::Diamonds), 260); });
}

TEST_F(DesktopExtensionOnIos, AGuestPaysByDevice) {
  EXPECT_THAT(pay("device", "openKey", setting("payment.guest_pf"), "playMoneyConfirm"),
              StartsWith("iosPayEvent onPayFinish"));
  // What went in as the open id must reach the service as the device's id.
  EXPECT_EQ(requests("guest-purchase").at(0).request.form.at("deviceId"), "device");
}

TEST_F(DesktopExtensionTest, TheDeviceIdAndTheKeychainOutliveARun) {
  const Value id = call("getDeviceId");
  EXPECT_EQ(id.toText().size(), 32);
  call("saveKeychain", {"spent", "12"});
  rig_.restart(false);
  EXPECT_EQ(call("getDeviceId"), id);
  EXPECT_EQ(call("getKeychain", {"spent"}), "12");
}

}  // namespace
}  // namespace tillora
