// One visit: loads a player's farm, or the host's on the way home, and hands it to the whole game as new home data.
#pragma once

#include "game/app/IFarmApplication.h"

namespace tillora {

class EnterPlayerHomeWorker final : public Object {
 public:
  EnterPlayerHomeWorker(Ref<PlayerData> player, IFarmApplication& app) : player_(std::move(player)), app_(app) {}

  // After a failure the home data that is shown is raised again, as the very same record.
  void start();

 private:
  void onAnswer(const RequestResultEvent& answer);
  void onFailure();

  Ref<PlayerData> player_;
  IFarmApplication& app_;
  Ref<PlayerData> visitor_;
};

}  // namespace tillora
