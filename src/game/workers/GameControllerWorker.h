// From an account's login to its logout, turns the events that ask for a visit or a logout into just that.
#pragma once

#include "game/workers/FarmWorker.h"

namespace tillora {

class GameControllerWorker final : public FarmWorker {
 public:
  using FarmWorker::FarmWorker;

  // Visits are accepted once the first home data has come.
  void start() override;
  void dispose() override;

 private:
  void onHomeData(Event& event);
  void onGotoFriendHome(Event& event);
  void onLogout();
};

}  // namespace tillora
