// The fixture for code that needs the application but not the way into the game: it has started against the scripted
// peer, with its layers and services, and has stopped short of the login screen.
#pragma once

#include <map>
#include <string>

#include "game/app/FarmApplication.h"
#include "game/control/IModule.h"
#include "tests/support/PeerTest.h"

namespace tillora {

class ApplicationTest : public PeerTest {
 protected:
  class TestApplication final : public FarmApplication {
   public:
    Ref<IModule> getModule(std::string_view name) const override;

    // Stand-ins, which count as running under these names.
    std::map<std::string, Ref<IModule>, std::less<>> fakeModules;
    int loginScreensAsked = 0;

   private:
    void startupApp() override { ++loginScreensAsked; }
  };

  // Starts the application on first use in each run, so a test can set the screen or the platform before.
  TestApplication& app();
  // Makes a player with this number the host and the current player.
  Ref<PlayerData> signIn(const std::string& uin = "10001");

  // The first object on the stage that has this name, or whose text contains `text`; empty when there is none.
  static Ref<DisplayObject> named(std::string_view name);
  static Ref<DisplayObject> showing(std::string_view text);
  // Taps the middle of an object and lets a second pass.
  static void tap(const Ref<DisplayObject>& object);
};

}  // namespace tillora
