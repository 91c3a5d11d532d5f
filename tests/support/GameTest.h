// The fixture for what no tap reaches: the whole game against the local service, as in a journey, with the game's
// objects and the service's state within reach. A handler error, missing art or an unknown request fails the test, and
// so does an access token in a file of the profile.
//
//   play("include common/farm.journey");
//   withPlayer([](const server::Player& player) { player.earn(server::Currency::Gold, 500); });
//   app().showShop("1");
//   play(R"(until "白萝卜")");
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "server/Player.h"
#include "tests/support/RuntimeTest.h"
#include "tools/play/Driver.h"

namespace tillora {

class DisplayObject;
class IFarmApplication;

class GameTest : public testing::Test {
 protected:
  explicit GameTest(const desktop::PhoneOptions& phone = {}, bool durableService = false);
  ~GameTest() override;

  // Plays journey lines; includes are relative to tests/journeys. A line that fails ends the test. Screenshots and
  // the log of requests go to <build>/game-tests/<suite>.<test>/.
  void play(std::string_view lines);
  // Lets time pass until `done` holds; ends the test when it does not within the limit.
  void waitUntil(const std::function<bool()>& done, double milliseconds = 20'000);

  // Launches the game if need be, and waits until the application has been started.
  IFarmApplication& app();
  // What a journey's target names now, or an empty Ref: find("shop/okBtn"), find("\"确定\"").
  Ref<DisplayObject> find(const std::string& target);
  // Every request so far whose URL contains `path`.
  std::vector<play::Exchange> requests(std::string_view path);
  // Reads or changes an account's state in the service.
  void withPlayer(const std::function<void(const server::Player&)>& action, const std::string& account = "farmer");

  play::Rig rig_;
  play::Driver driver_{rig_};
};

}  // namespace tillora
