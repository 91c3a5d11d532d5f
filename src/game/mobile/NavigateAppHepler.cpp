/*
 * Races a 500 ms timer against the device's DEACTIVATE event. Whichever comes first goes through
 * finish(), which cancels the other before it raises the StatusEvent. An empty application URL
 * skips the race and opens the store at once.
 */
#include "game/mobile/NavigateAppHepler.h"

#include "runtime/core/Timer.h"
#include "runtime/device/Device.h"

namespace tillora {
namespace {

constexpr double kTimeToLeave = 500;

}  // namespace

void NavigateAppHepler::call(const std::string& appURL, const std::string& appStroeURL) {
  storeUrl_ = appStroeURL;
  if (appURL.empty()) return openStore();
  // Timer and listener are in place before openUrl(), so a DEACTIVATE raised during that call is
  // heard.
  timer_ = setTimeout(this, kTimeToLeave, &NavigateAppHepler::openStore);
  device().addEventListener(Device::DEACTIVATE, this, [this] { finish(kAppOpened); });
  device().openUrl(appURL);
}

void NavigateAppHepler::openStore() {
  // Must come before openUrl(): leaving for the store also deactivates, and the listener would
  // report kAppOpened.
  finish(kStoreOpened);
  device().openUrl(storeUrl_);
}

void NavigateAppHepler::finish(std::string_view code) {
  device().removeEventListeners(this);
  clearTimer(timer_);
  dispatchEvent(StatusEvent(std::string(code), "status"));
}

}  // namespace tillora
