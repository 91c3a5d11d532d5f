// Fetches a probe page whenever the device's network changes, and warns the player when it cannot be reached.
#pragma once

#include "runtime/core/Object.h"

namespace tillora {

class FarmApplication;
class HttpTransfer;
struct HttpResponse;

class NetworkMonitor final : public Object {
 public:
  explicit NetworkMonitor(FarmApplication& app) : app_(app) {}

  // Probes now, in place of a probe that is still under way.
  void start();

 private:
  void init() override;
  void onProbed(const HttpResponse& response);

  FarmApplication& app_;
  Ref<HttpTransfer> probe_;
};

}  // namespace tillora
