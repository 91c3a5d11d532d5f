// A subscription to remote notifications. A desktop supports no style of them, so there it never hears anything.
#pragma once

#include <string>
#include <vector>

#include "runtime/core/Event.h"
#include "runtime/core/Run.h"

namespace tillora {

class RemoteNotifier final : public EventDispatcher {
 public:
  // With the device's token, and with a notification's payload, as data. A failure is a StatusEvent.
  static constexpr EventType TOKEN = "token";
  static constexpr EventType NOTIFICATION = "notification";

  // Such as "alert" or "sound". Filled by whoever hosts the game.
  static std::vector<std::string>& supportedNotificationStyles() { return perRun<Support>().styles; }

  void subscribe() { subscribed_ = true; }
  bool subscribed() const { return subscribed_; }

 private:
  struct Support {
    std::vector<std::string> styles;
  };

  bool subscribed_ = false;
};

}  // namespace tillora
