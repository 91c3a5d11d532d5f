/*
 * Checks what the server service puts into a request and how it reacts to failures, by running the
 * whole game against scripted answers. Each test sends one kind of request through the application
 * and then inspects the request the server saw, the reports that followed or the text on screen.
 */
#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/model/LoginData.h"
#include "game/model/PlayerData.h"
#include "game/services/server/RequestRefs.h"
#include "runtime/core/Codecs.h"
#include "runtime/device/Device.h"
#include "runtime/device/Settings.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

class ServerServiceTest : public GameTest {
 protected:
  ServerServiceTest() {
    // The service is not there as soon as the application is, so tests must not send before this
    // wait ends.
    waitUntil([this] { return bool(app().serverService()); });
  }

  // Sends a request, waits for its outcome, and gives what the service saw.
  server::Request send(const std::string& answer, const RequestParams& form = {}) {
    play("answer cgi_fish_index " + answer);
    bool ended = false;
    // Success and failure both end the wait, so the helper also serves answers that are meant to
    // fail. The callbacks refer to a local variable, which is why it returns only after one has
    // run.
    app().request(
        RequestRefs::CMD_GET_FISHES, {}, form, [&](const auto&) { ended = true; }, [&](const auto&) { ended = true; });
    waitUntil([&] { return ended; });
    return requests("cgi_fish_index").back().request;
  }
};

TEST_F(ServerServiceTest, SignsWithTimeZeroAndNamesNobodyBeforeLogin) {
  const server::Request request = send("json {}", {{"farmKey", "mine"}});
  EXPECT_THAT(request.url, testing::EndsWith("/cgi_fish_index"));
  EXPECT_EQ(request.header("Referer"), setting("request.referer"));
  EXPECT_EQ(request.header("Cookie"), "");
  EXPECT_EQ(request.form, (server::Fields{{"platform", "14"},
                                          {"market", "0"},
                                          {"version", Consts::VERSION},
                                          {"appid", "353"},
                                          {"farmTime", "0"},
                                          {"farmKey", md5Hex("0" + setting("request.signing_text"))}}));
}

TEST_F(ServerServiceTest, AfterLoginSendsTheCookieTheIdsAndTheServersTime) {
  const auto login = make<LoginData>();
  login->cookies = "openid=a;token=b";
  app().setLoginInfo(login);
  // This uin is above 2147483647, so it must reach the form in full and not pass through a signed
  // 32-bit number.
  app().setHostPlayer(make<PlayerData>(Value::map({{"uId", 5}, {"uin", 3000000001}})));
  app().setServerTime(1700000003);
  device().capabilities.platform = Platform::Ios;

  // Unlike farmKey, a caller's appid wins over the default 353.
  const server::Request request = send("json {}", {{"appid", 9}});
  EXPECT_EQ(request.header("Cookie"), login->cookies);
  EXPECT_EQ(request.form,
            (server::Fields{{"platform", "13"},
                            {"version", Consts::VERSION},
                            {"appid", "9"},
                            {"uIdx", "5"},
                            {"uinY", "3000000001"},
                            {"farmTime", "1700000003"},
                            {"farmKey", md5Hex("1700000003" + setting("request.signing_text").substr(3))}}));
}

TEST_F(ServerServiceTest, ReportsEveryFailureWithItsCode) {
  for (const char* answer : {"stall", "status 503", "json <html>"}) send(answer);
  // Reports are requests of their own, sent after the failure, so they need a moment to go out.
  // The codes follow the order of the answers: 3 for the stall, 8 for the status and 14 for the
  // text that is not JSON.
  play("wait 100");
  std::vector<std::string> codes;
  for (const auto& report : requests("flag1=300&flag2=2")) codes.push_back(report.request.query.at("flag3"));
  EXPECT_THAT(codes, testing::ElementsAre("3", "8", "14"));
}

TEST_F(ServerServiceTest, TellsThePlayerOfAnExpiredLogin) {
  send(R"(json {"ecode":-1})");
  // Code -1 is a failure too, but it must not bring up the login message.
  play(R"(absent "授权失效")");
  send(R"(json {"ecode":-10004})");
  play(R"(until "授权失效，请重新登录。")");
}

TEST_F(ServerServiceTest, WarnsOfANetworkChangeOnlyWhenTheProbeFails) {
  device().dispatch(Device::NETWORK_CHANGE);
  // The first probe is answered, so no warning may show. It is set to fail only afterwards, for
  // the second change.
  play("wait 100\nabsent \"您的网络环境\"\nanswer /probe drop");
  EXPECT_EQ(requests("/probe").size(), 1u);
  device().dispatch(Device::NETWORK_CHANGE);
  play(R"(until "您的网络环境发生了改变")");
}

}  // namespace

}  // namespace tillora
