/*
 * Sends the game's own requests through the real application code to the server, to show that both
 * sides agree on signing. The cookies come from a login granted on the server, and the answers are
 * read back as the game's model objects.
 */
#include "game/app/IFarmApplication.h"
#include "game/model/LoginData.h"
#include "game/model/PlayerData.h"
#include "game/model/StartupData.h"
#include "game/services/server/RequestRefs.h"
#include "server/Accounts.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

using Wire = GameTest;

TEST_F(Wire, TheGamesOwnSignedRequestsAreAcceptedBeforeAndAfterItKnowsTheTime) {
  const auto login = make<LoginData>();
  withPlayer([&](const server::Player& player) {
    const server::Login granted = server::signIn(player);
    login->cookies = "openid=" + granted.openId + ";token=" + granted.token + ";uin=0000010001";
  });
  app().setLoginInfo(login);
  const auto ask = [this](int requestId) {
    Value answer;
    app().request(requestId, {}, {}, [&](const RequestResultEvent& event) { answer = event.data; });
    // The answer arrives in a callback that writes to a local variable, so the loop must settle
    // before the function returns.
    loop().settle();
    return answer;
  };

  EXPECT_EQ(ask(RequestRefs::LOAD_EMBERVARS)["ecode"], 0);
  const Ref<StartupData> home = ask(RequestRefs::ENTER).as<StartupData>();
  ASSERT_TRUE(home);
  EXPECT_EQ(home->user->lv(), 30);
  app().setHostPlayer(home->user);
  // From here on the application knows its player and the server's time, so the last request
  // covers the second case.
  app().setServerTime(home->serverTime + 7);
  EXPECT_EQ(ask(RequestRefs::CMD_GET_LumoCASH_BALANCE)["balance"], 200);
}

}  // namespace
}  // namespace tillora
