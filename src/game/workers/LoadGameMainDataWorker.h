// The last step of the network flow: loads the player's farm, registering one if need be, and then the star diamonds.
#pragma once

#include "game/workers/FarmRegistration.h"
#include "game/workers/FarmWorker.h"

namespace tillora {

class LoadGameMainDataWorker final : public FarmWorker {
 public:
  using FarmWorker::FarmWorker;

  void start() override;

 private:
  void onAnswer(const RequestResultEvent& answer);
  void takeHomeData(const Ref<StartupData>& home);
  void registerFarm();
  void onRegistration(FarmRegistration::Outcome outcome);
  void fail(const std::string& tip = {});

  int registrations_ = 0;
};

}  // namespace tillora
