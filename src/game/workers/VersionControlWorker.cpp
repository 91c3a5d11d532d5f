/*
 * Compares the running version with the launch variables and takes one of three ways: a forced
 * update, an offered one, or straight on. The forced way leads to quit() and does not complete the
 * step. The offer completes it through an application event, whichever of the dialog's two
 * callbacks runs.
 */
#include "game/workers/VersionControlWorker.h"

#include <algorithm>

#include "game/app/FarmVars.h"
#include "game/mobile/MobileSystemUtil.h"
#include "game/utils/CommonUtil.h"
#include "game/utils/EventRecorder.h"
#include "runtime/core/Text.h"
#include "runtime/core/Timer.h"
#include "runtime/device/Device.h"

namespace tillora {
namespace {

constexpr double kExitDelay = 1000;
constexpr EventType kOfferAnswered = "updateOfferAnswered";

bool isNewer(const std::string& version) { return CommonUtil::compareVersionLabel(version, Consts::VERSION) > 0; }

// Either reason is enough. The minimum version counts only while force_update is 1, but the
// expired list applies regardless and needs an exact match.
bool mustUpdate(const Value& variables) {
  if (variables["force_update"].toInt() == 1 && isNewer(variables["min_version"].textOr())) return true;
  const std::vector<std::string> expired = split(variables["expired_version"].textOr(), ",");
  return std::find(expired.begin(), expired.end(), Consts::VERSION) != expired.end();
}

void openStore() { device().openUrl(MobileSystemUtil::isIOS() ? Consts::APP_STORE_URL() : Consts::CDN_FARM_LINK()); }

void quit() {
  // The flag is set at once and the exit follows 1000 ms later, so the loop keeps turning in
  // between.
  EventRecorder::setReportFlag(EventRecorder::APP_EXIT);
  setTimeout(kExitDelay, [] { device().exit(); });
}

Callback<> afterOpeningStore(Callback<> then) {
  return [then] {
    openStore();
    then();
  };
}

}  // namespace

void VersionControlWorker::start() {
  FarmWorker::start();
  announce("检查最新版本......");
  const Value variables = app().appData().emberVars;
  const std::string newest = variables["current_version"].textOr();
  // Tested before the offer, because a version that must be replaced is usually older than the
  // newest one too.
  if (mustUpdate(variables)) return demandUpdate(newest);
  if (isNewer(newest)) return offerUpdate(newest);
  workComplete();
}

void VersionControlWorker::demandUpdate(const std::string& newest) {
  app().showDialog("请下载最新的Tillora v" + escapeMarkup(newest) + "\n否则将无法继续游戏！", afterOpeningStore(quit),
                   false, quit);
}

// Start-up may begin again while the dialog is open, so the answer goes to whichever step is waiting by then.
void VersionControlWorker::offerUpdate(const std::string& newest) {
  app().addEventListener(kOfferAnswered, this, &VersionControlWorker::onOfferAnswered);
  // Captures the application and not this worker, so the dialog does not depend on the step that
  // opened it.
  const Callback<> goOn = [&app = app()] { app.dispatch(kOfferAnswered); };
  app().showDialog("Tillora有新的版本 v" + escapeMarkup(newest) + "\n快去更新吧！", afterOpeningStore(goOn), false,
                   goOn);
}

void VersionControlWorker::onOfferAnswered() {
  // Stops listening first, so that a later answer cannot complete this step twice.
  app().removeEventListeners(this);
  workComplete();
}

}  // namespace tillora
