/*
 * Runs the game in a rig whose folder is named after the running test. play() and waitUntil() move
 * it on through the driver and throw when a step fails, which ends the test body, while the other
 * methods look at the game or the service behind the same rig. The destructor switches the rig off
 * before it checks problems and files, so what the shutdown reports or writes is checked too.
 */
#include "tests/support/GameTest.h"

#include <fmt/core.h>

#include "game/app/IFarmApplication.h"
#include "game/app/Tillora_mobile.h"
#include "runtime/core/Text.h"
#include "tools/play/Screen.h"

namespace tillora {
namespace {

std::string folderOfThisTest() {
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  return fmt::format("{}/game-tests/{}.{}", desktop::applicationFolder(), test.test_suite_name(), test.name());
}

}  // namespace

GameTest::GameTest(const desktop::PhoneOptions& phone, bool durableService)
    : rig_(phone, folderOfThisTest(), durableService) {}

GameTest::~GameTest() {
  rig_.switchOff();
  EXPECT_THAT(rig_.takeProblems(), testing::IsEmpty());
  EXPECT_THAT(rig_.filesHoldingTokens(), testing::IsEmpty()) << "these hold an access token";
  play::writeFile(rig_.folder() + "/requests.jsonl", rig_.wiretap().toJsonLines());
  // The checks above count as failures as well, so this has to come after them: the downloads stay
  // for inspection when one fails.
  if (!HasFailure()) rig_.dropDownloads();
}

void GameTest::play(std::string_view lines) { driver_.play(play::parseJourney(lines, "line", "tests/journeys")); }

void GameTest::waitUntil(const std::function<bool()>& done, double milliseconds) {
  if (!driver_.waitUntil(done, milliseconds)) throw play::Failure(fmt::format("waited {} ms in vain", milliseconds));
}

IFarmApplication& GameTest::app() {
  const Tillora_mobile& game = rig_.game();
  const auto started = [&] { return game.application() && game.application()->serverService(); };
  if (!started()) waitUntil(started);
  return *game.application();
}

Ref<DisplayObject> GameTest::find(const std::string& target) {
  // A leading quote sets the target's flag, and the quotes themselves are dropped: "\"确定\"" gives
  // 确定 with true, "shop/okBtn" stays as it is with false.
  return play::Screen().find(play::Target({replaceAll(target, "\"", ""), target.starts_with('"')}));
}

std::vector<play::Exchange> GameTest::requests(std::string_view path) {
  std::vector<play::Exchange> exchanges = rig_.wiretap().exchanges();
  std::erase_if(exchanges, [&](const play::Exchange& exchange) { return !contains(exchange.request.url, path); });
  return exchanges;
}

void GameTest::withPlayer(const std::function<void(const server::Player&)>& action, const std::string& account) {
  // value() throws when the service has no such account.
  rig_.service().transact([&](server::World& world) { action(server::Player::byAccount(world, account).value()); });
}

}  // namespace tillora
