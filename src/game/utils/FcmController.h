// Reports the player's play time to the server at the add-on file's interval, and confirms the instructions that come
// back.
#pragma once

#include "game/control/http/RequestEvent.h"
#include "runtime/core/Timer.h"

namespace tillora {

class IFarmApplication;

class FcmController final : public Object {
 public:
  explicit FcmController(IFarmApplication& app);

  // Reports at once and then at every interval. A second call only starts the interval anew.
  void start();
  void onRespSuccess(const RequestResultEvent& answer);
  void destory();

 private:
  void onSecond();
  void report();
  void send(const RequestParams& form, ResultCallback onComplete = {});

  IFarmApplication& app_;
  int GAP_T;  // In seconds; 0 means that only the first report is sent.
  int seconds_ = 0;
  Ref<Timer> timer_;
};

}  // namespace tillora
