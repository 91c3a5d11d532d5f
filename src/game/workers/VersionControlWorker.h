// The start-up step that offers a newer version of the app, or insists on it. Then it never ends.
#pragma once

#include "game/workers/FarmWorker.h"

namespace tillora {

class VersionControlWorker final : public FarmWorker {
 public:
  using FarmWorker::FarmWorker;

  void start() override;

 private:
  void demandUpdate(const std::string& newest);
  void offerUpdate(const std::string& newest);
  void onOfferAnswered();
};

}  // namespace tillora
