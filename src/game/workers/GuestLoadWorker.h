// Makes the guest's save the home data. From its start until it is disposed it also handles the guest's logout.
#pragma once

#include "game/workers/FarmWorker.h"

namespace tillora {

class GuestLoadWorker final : public FarmWorker {
 public:
  using FarmWorker::FarmWorker;

  void start() override;
  void dispose() override;

 private:
  void onSaveLoaded();
  void onSaveFailed();
  void onLogout();
};

}  // namespace tillora
