// Fetches a probe page whenever the device's network changes, and warns the player when it cannot be reached.
#pragma once

#include "runtime/core/Object.h"

namespace tillora {

class IFarmApplication;
class HttpTransfer;
struct HttpResponse;

class NetworkMonitor final : public Object {
 public:
  explicit NetworkMonitor(IFarmApplication& app) : app_(app) {}

  // Probes now, in place of a probe that is still under way.
  void start();

 private:
  void init() override;
  void onProbed(const HttpResponse& response);

  IFarmApplication& app_;
  Ref<HttpTransfer> probe_;
};

}  // namespace tillora
