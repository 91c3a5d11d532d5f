// Opens a farm for an account that has none. The request goes round the request service.
#pragma once

#include "game/app/IFarmApplication.h"
#include "runtime/net/Http.h"

namespace tillora {

struct FarmRegistration {
  enum class Outcome { Registered, Refused, Unreachable };

  // Also marks the player as newly registered.
  static void send(IFarmApplication& app, Callback<Outcome> onDone);
  static void addRequestHeader(IFarmApplication& app, HttpRequest& request);
  // Adds the platform's code, and on Android the market, to a form or a query.
  static Value addPlatform(Value fields);
};

}  // namespace tillora
