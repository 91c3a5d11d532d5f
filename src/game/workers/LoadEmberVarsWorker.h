// The start-up step that fetches the launch variables, after registering a farm if the account has none.
#pragma once

#include "game/workers/FarmRegistration.h"
#include "game/workers/FarmWorker.h"

namespace tillora {

class LoadEmberVarsWorker final : public FarmWorker {
 public:
  using FarmWorker::FarmWorker;

  // When the login has run out, it asks for a new one and never ends.
  void start() override;
  void addRequestHeader(HttpRequest& request) { FarmRegistration::addRequestHeader(app(), request); }

 private:
  void sendLaunchRequest();
  void onAnswer(const RequestResultEvent& answer);
  void onFailure(const RequestErrorEvent& error);
  void store(const Value& variables);
  void registerFarm();
  void onRegistration(FarmRegistration::Outcome outcome);
  void fail(const std::string& tip, int milestone);

  int registrations_ = 0;
};

}  // namespace tillora
