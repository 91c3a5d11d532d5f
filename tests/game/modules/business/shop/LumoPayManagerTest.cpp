/*
 * Runs purchases against a fake native store and scripted server answers, on Android, on iOS and
 * as a guest. A test buys, lets the store report an outcome as a status event, and compares what
 * the callbacks and application events wrote into one list, which fixes their order too. The
 * account starts with 100, and the amounts added after a balance query are differences from the
 * cash held before it. Answers must be set before the report or query that triggers the request,
 * because both settle the loop at once.
 */
#include "game/modules/business/shop/lumopay/LumoPayManager.h"

#include "game/app/Consts.h"
#include "game/app/ORBExtension.h"
#include "game/configs/CashConfig.h"
#include "game/guest/GuestModeManager.h"
#include "game/model/LoginData.h"
#include "game/model/PlayerData.h"
#include "runtime/device/Device.h"
#include "runtime/device/Settings.h"
#include "runtime/display/Stage.h"
#include "tests/support/ApplicationTest.h"

namespace tillora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kBalance[] = "cgi_farm_dorvu_query";
constexpr char kPayReport[] = "cgi_ios_pay_report";
constexpr char kRecord[] = "act_ios_pay";

// Stands in for the native side. It keeps only the latest arguments for each function name and
// answers true, except to the function named in refused; getKeychain returns "30", which the guest
// test counts on.
class FakeStore final : public NativeExtension {
 public:
  Value call(std::string_view function, const Value::List& arguments) override {
    calls[std::string(function)] = Value::list(arguments);
    if (function == "getKeychain") return "30";
    return function != refused;
  }

  std::map<std::string, Value> calls;
  std::string refused;
};

class Payment : public ApplicationTest {
 protected:
  void start(Platform platform) {
    device().capabilities.platform = platform;
    for (const std::string name :
         {"android_app_id", "android_pf", "guest_pf", "session_id", "session_type", "ios_bundle_prefix"}) {
      // Each setting's value is its own name in angle brackets, so an expected argument shows
      // which setting it came from.
      setSetting("payment." + name, "<" + name + ">");
    }
    store_ = make<FakeStore>();
    device().addExtension(ORBExtension::EXTENSION_ID, store_);
    signIn()->lumocash = 100;
    const auto login = make<LoginData>();
    login->openid = "who";
    login->token = "secret";
    app().setLoginInfo(login);
    CashConfig::cash_ios_open = CashConfig::cash_and_open = true;
    for (const EventType type : {"payCashSucceed", "recharge.success"}) {
      app().addEventListener(type, owner(), [this](Event& event) { note(event.type, event.data); });
    }
  }

  // Callbacks and events share this list in the form "what number", such as "added 320".
  void note(const std::string& what, const Value& number) { heard_.push_back(what + " " + number.toText()); }
  ResultCallback onSuccess() {
    return [this](const RequestResultEvent& result) { note("added", result["addcash"]); };
  }
  ErrorCallback onFailure() {
    return [this](const RequestErrorEvent& error) { note("failed", error.errorType); };
  }
  void buy(int count) { app().openRechargeLumoCashPlatform(count, onSuccess(), onFailure()); }
  void query() {
    LumoPayManager::getInstance().requestLumoCashBalance(app(), onSuccess(), onFailure());
    loop().settle();
  }
  void report(const std::string& outcome) {
    // The two platforms listen for different event codes. The outcome text is a tag, then "->",
    // then a detail.
    const bool ios = device().capabilities.platform == Platform::Ios;
    store_->dispatchEvent(StatusEvent(ios ? "iosPayEvent" : "andPayEvent", outcome));
    loop().settle();
  }

  Ref<FakeStore> store_;
  std::vector<std::string> heard_;
};

TEST_F(Payment, AndroidCreditsAtOnceAndThenAgreesWithTheServer) {
  start(Platform::Android);
  // A count of 0 reaches the store as 320.
  buy(0);
  EXPECT_EQ(store_->calls["pay"].toText(),
            "<android_app_id>,who,secret,<session_id>,<session_type>,<android_pf>,pfkey,320,common,1,true");

  answer(kBalance, R"({"ecode":0,"balance":425})");
  report("onAndPaySuccess->320");
  EXPECT_THAT(heard_, ElementsAre("added 320", "payCashSucceed 320", "recharge.success 320"));
  // The store's 320 is what listeners hear, but the server's balance of 425 replaces the local sum
  // of 420.
  EXPECT_EQ(app().hostPlayerCash(), 425);
  EXPECT_EQ(received(kPayReport).at(0).form["cash"], "320");
  EXPECT_EQ(received(kRecord).size(), 2u);
  EXPECT_TRUE(showing("充值成功。"));
}

TEST_F(Payment, AndroidErrorsCancelsAndEmptyCreditsCompleteNothing) {
  start(Platform::Android);
  answer(kBalance, R"({"ecode":0,"balance":100})");
  buy(60);
  report("onAndPayCancel->");
  report("onAndPayError->why");
  EXPECT_TRUE(showing("充值失败"));
  EXPECT_THAT(heard_, IsEmpty());

  // A success of 0 still calls the success callback, but raises no event and sends no pay report.
  report("onAndPaySuccess->0");
  EXPECT_THAT(heard_, ElementsAre("added 0"));
  EXPECT_THAT(received(kPayReport), IsEmpty());
}

TEST_F(Payment, IosCompletesAPurchaseOnlyWhenTheBalanceHasRisen) {
  start(Platform::Ios);
  buy(60);
  EXPECT_EQ(store_->calls["pay"][8], Value("<ios_bundle_prefix>FarmDiamond_60"));
  answer(kBalance, R"({"ecode":0,"balance":"90"})");
  report("onPayFinish->");
  // The balance fell from 100 to 90, so the callback gets -10 and no purchase event follows.
  EXPECT_THAT(heard_, ElementsAre("added -10"));

  answer(kBalance, R"({"ecode":0,"balance":150})");
  // A purchase delivered later updates the cash to 150, which becomes the base for the next one:
  // 210 less 150 gives the 60 below.
  report("onReprovideFinish->");
  EXPECT_EQ(app().hostPlayerCash(), 150);
  EXPECT_THAT(received(kPayReport), IsEmpty());

  heard_.clear();
  buy(60);
  answer(kBalance, R"({"ecode":0,"balance":210})");
  report("onPayFinish->");
  EXPECT_THAT(heard_, ElementsAre("added 60", "payCashSucceed 60"));
  EXPECT_EQ(received(kBalance).back().query["platform"], "13");
}

TEST_F(Payment, EveryIosFailureIsToldAndReportedOnce) {
  start(Platform::Ios);
  // Each row holds the store's tag, the code expected in the report address, and the text shown. A
  // null text means that the store's own detail is shown instead.
  const std::tuple<std::string, std::string, const char*> kFailures[] = {
      {"onLoginExpiry", "13005", nullptr},     {"onPayError", "13007", nullptr},
      {"parameterWrong", "13011", nullptr},    {"onNetWorkError", "13006", nullptr},
      {"onIAPError", "13007", "支付失败"},     {"onPayCancel", "13007", "取消支付"},
      {"onReprovideReboot", "13009", nullptr}, {"onOtherError", "13007", nullptr},
      {"onReprovideError", "13009", nullptr},
  };
  for (const auto& [tag, code, ownText] : kFailures) {
    SCOPED_TRACE(tag);
    heard_.clear();
    buy(60);
    // An unknown tag must be ignored and leave the purchase open. The real failure is then sent
    // twice, and only the first may call back.
    report("unheardOf->");
    report(tag + "->because " + tag);
    report(tag + "->because " + tag);
    EXPECT_THAT(heard_, ElementsAre("failed 17"));
    EXPECT_TRUE(showing(ownText ? ownText : "because " + tag));
    EXPECT_THAT(received("161235").back().url, testing::HasSubstr(code));
    loop().advance(10'000);
  }
  EXPECT_EQ(app().hostPlayerCash(), 100);
}

TEST_F(Payment, NothingIsAskedOfAClosedOrMissingStore) {
  start(Platform::Ios);
  // This call passes no store at all and must simply return.
  LumoPayManager::getInstance().openRechargeLumoCash(60, nullptr, app());

  store_->refused = "isSupportIAP";
  buy(60);
  EXPECT_TRUE(showing("不支持app应用内的支付功能"));
  loop().advance(10'000);

  CashConfig::cash_ios_open = false;
  CashConfig::cash_ios_desc = "暂未开放";
  buy(60);
  EXPECT_TRUE(showing("暂未开放"));
  EXPECT_FALSE(store_->calls.contains("pay"));
  // Three attempts leave one record behind, and none of them reaches pay.
  EXPECT_EQ(received(kRecord).size(), 1u);
}

TEST_F(Payment, ABalanceQueryIsTriedThreeTimes) {
  start(Platform::Android);
  for (const char* bad : {R"({"ecode":-1})", "{}", "not json"}) {
    answer(kBalance, bad);
    query();
  }
  // Three kinds of bad answer with three tries each make nine requests, but each query fails only
  // once to its caller.
  EXPECT_EQ(received(kBalance).size(), 9u);
  EXPECT_THAT(heard_, ElementsAre("failed 16", "failed 16", "failed 16"));
  EXPECT_EQ(app().hostPlayerCash(), 100);

  // A good ecode without a balance reads as a balance of 0, so the difference is -100.
  answer(kBalance, R"({"ecode":0})");
  query();
  EXPECT_EQ(heard_.back(), "added -100");
}

TEST_F(Payment, AGuestKeepsWhatWasBoughtLessWhatWasSpent) {
  start(Platform::Ios);
  GuestModeManager::gi(true, &app()).setGuestMode(true);
  for (const char* bought : {"120", "190"}) {
    answer("guest_zuan", std::string(R"({"ecode":0,"balance":)") + bought + "}");
    query();
  }
  // The 30 from the keychain is taken off each balance. 120 leaves 90, below the 100 held, so
  // nothing is added or lost; 190 leaves 160, which adds 60.
  EXPECT_THAT(heard_, ElementsAre("added 0", "recharge.success 60", "added 60"));
  EXPECT_EQ(app().hostPlayerCash(), 160);

  // While setLocal is refused, regPay must stop before it registers anything with the store.
  store_->refused = "setLocal";
  LumoPayManager::getInstance().regPay();
  EXPECT_FALSE(store_->calls.contains("registerPay"));
  store_->refused.clear();
  LumoPayManager::getInstance().regPay();
  EXPECT_EQ(store_->calls["registerPay"][1], Value(Consts::DEVICE_ID));
  EXPECT_EQ(store_->calls["registerPay"][5], Value("<guest_pf>"));
  EXPECT_EQ(store_->calls["registerPay"][7], Value("release"));
}

}  // namespace
}  // namespace tillora
