#include "game/services/server/NetworkMonitor.h"

#include "game/app/IFarmApplication.h"
#include "runtime/device/Device.h"
#include "runtime/device/Settings.h"
#include "runtime/net/Http.h"

namespace tillora {
namespace {

constexpr double kProbeTimeout = 30000;

}  // namespace

void NetworkMonitor::init() { device().addEventListener(Device::NETWORK_CHANGE, this, &NetworkMonitor::start); }

void NetworkMonitor::start() {
  if (probe_) probe_->cancel();
  probe_ = fetch({.url = setting("request.probe_page"), .followRedirects = true, .idleTimeout = kProbeTimeout},
                 {.onDone = weak(this, &NetworkMonitor::onProbed)});
}

void NetworkMonitor::onProbed(const HttpResponse& response) {
  probe_ = nullptr;
  if (!response.ok()) app_.showAlert("您的网络环境发生了改变,可能导致操作无法进行。");
}

}  // namespace tillora
