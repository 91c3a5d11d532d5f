/*
 * Leaves a trail of life-cycle events in Cookies, so that the next launch can tell how far the
 * last run got. initlize() waits for the first INVOKE; onLaunch() then reads the old state,
 * records the new one, reports on mobile systems and begins to follow the other three events.
 * Cookies must be open before that first event, or nothing is read or stored.
 */
#include "game/mobile/CrashWatcher.h"

#include "game/debug/Debugger.h"
#include "game/mobile/Cookies.h"
#include "game/mobile/MobileSystemUtil.h"
#include "game/mobile/VexoRecorder.h"
#include "runtime/core/Run.h"
#include "runtime/device/Device.h"

namespace tillora {
namespace {

constexpr std::string_view kStateKey = "appstate";

struct Exit {
  int code;
  int reportOneIn;
};

Exit exitAfter(const Value& lastState) {
  if (lastState.isNone()) return {1, 10};
  const std::string state = lastState.toText();
  if (state == Device::ACTIVATE) return {2, 1};
  if (state == Device::DEACTIVATE) return {3, 10};
  if (state == Device::EXITING) return {4, 10};
  // INVOKE is still the last state when the run ended before any of the other three events was
  // recorded.
  if (state == Device::INVOKE) return {5, 1};
  return {0, 10};
}

}  // namespace

void CrashWatcher::initlize(int andFlag, int iosFlag) {
  auto& watcher = perRun<CrashWatcher>();
  watcher.androidId_ = andFlag;
  watcher.iosId_ = iosFlag;
  device().addEventListener(Device::INVOKE, &watcher, &CrashWatcher::onLaunch);
}

void CrashWatcher::onLaunch(Event& event) {
  device().removeEventListener(Device::INVOKE, this, &CrashWatcher::onLaunch);
  // Must be read before recordState() overwrites the same key.
  const Value lastState = Cookies::getObject(kStateKey);
  recordState(event);
  if (MobileSystemUtil::isMobile()) reportLastExit(lastState);
  for (EventType state : {Device::ACTIVATE, Device::DEACTIVATE, Device::EXITING}) {
    device().addEventListener(state, this, &CrashWatcher::recordState);
  }
}

void CrashWatcher::reportLastExit(const Value& lastState) const {
  const Exit exit = exitAfter(lastState);
  const bool android = MobileSystemUtil::isAndroid();
  const std::string lead =
      android ? "[AND]CrashWatcher:上一次的应用关闭状态为:" : "[iOS]CrashWatcher:上一次的应用关闭状态为:";
  Debugger::log(lead + std::to_string(exit.code), "os:", device().capabilities.os());
  VexoRecorder::recordVexo(android ? androidId_ : iosId_, 1, exit.reportOneIn, 0, exit.code);
}

// Flushed at once, since the process may end without another chance to write.
void CrashWatcher::recordState(Event& event) { Cookies::setObject(kStateKey, event.type, 0, true); }

}  // namespace tillora
