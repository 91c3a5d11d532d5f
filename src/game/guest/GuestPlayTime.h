// Tells the server how long a guest has been playing on this device, and shows the notices that come back.
#pragma once

#include "game/control/http/RequestEvent.h"
#include "runtime/core/Timer.h"

namespace tillora {

class IFarmApplication;

class GuestPlayTime final : public Object {
 public:
  explicit GuestPlayTime(IFarmApplication& app) : app_(app) {}

  // Its answer starts the periodic reports, which go on until the run ends.
  void reportStart();

  // When a forced rest ends, read from the instruction's query: "2026年6月15日08时05分".
  static std::string restEndText(std::string_view query);

 private:
  void report(int kind);
  void onAnswer(const RequestResultEvent& answer);
  void showForcedRest(const std::string& query);
  void startTimer();
  void onSecond();

  IFarmApplication& app_;
  int seconds_ = 0;
  Ref<Timer> timer_;
};

}  // namespace tillora
