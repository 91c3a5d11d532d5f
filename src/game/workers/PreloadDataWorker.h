// Loads the friend list and the shop's seeds while start-up goes on. Nothing waits for it.
#pragma once

#include "game/app/IFarmApplication.h"
#include "game/mobile/SimpleWork.h"

namespace tillora {

class PreloadDataWorker final : public SimpleWork {
 public:
  explicit PreloadDataWorker(IFarmApplication& app) : SimpleWork(&app), farmApp_(app) {}

  void start() override;

 private:
  void tryFriends();
  void preloadSeeds();

  IFarmApplication& farmApp_;
  int tries_ = 0;
};

}  // namespace tillora
