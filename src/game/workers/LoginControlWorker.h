// The first start-up step: waits for a successful login and makes it the application's.
#pragma once

#include "game/workers/FarmWorker.h"

namespace tillora {

class LoginControlWorker final : public FarmWorker {
 public:
  using FarmWorker::FarmWorker;

  void start() override;

  Ref<LoginData> loginData;

 private:
  void onLogining(Event& event);
};

}  // namespace tillora
