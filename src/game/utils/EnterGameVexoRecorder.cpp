/*
 * Times the way into the game with one timer: starting it sends a sampled start report, and unless
 * it is stopped before the limit, an error report and then an event follow. The timer lives in the
 * same per-run object that serves as the dispatcher.
 */
#include "game/utils/EnterGameVexoRecorder.h"

#include "game/mobile/MobileSystemUtil.h"
#include "game/utils/EventRecorder.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Run.h"
#include "runtime/core/Timer.h"

namespace tillora {
namespace {

struct Watch final : EventDispatcher {
  Ref<Timer> timer;
};

int reportId() {
  if (MobileSystemUtil::isAndroid()) return EventRecorder::AND_ENTER;
  return MobileSystemUtil::isIOS() ? EventRecorder::IOS_ENTER : EventRecorder::UNKNOW_ENTER;
}

}  // namespace

int EnterGameVexoRecorder::TIME_OUT_LIMIT = 600000;

const ResetEachRun kReset(EnterGameVexoRecorder::TIME_OUT_LIMIT);

void EnterGameVexoRecorder::start() {
  Watch& watch = perRun<Watch>();
  // A second start drops the earlier timer, so two starts cannot both report a timeout.
  clearTimer(watch.timer);
  if (TIME_OUT_LIMIT > 0) {
    watch.timer = setTimeout(TIME_OUT_LIMIT, [startMark = loop().now()] {
      EventRecorder::recordErrorEvent(reportId(), loop().now() - startMark, TIME_OUT_ERROR);
      dispatcher().dispatch(TIME_OUT);
    });
  }
  EventRecorder::recordMultiValueInCode(reportId(), START_REPORT);
}

void EnterGameVexoRecorder::gameEntered() { clearTimer(perRun<Watch>().timer); }

EventDispatcher& EnterGameVexoRecorder::dispatcher() { return perRun<Watch>(); }

}  // namespace tillora
