/*
 * Steps through the registered units by event: advance() starts one and listens to it, and its
 * report brings onReport(), which moves on to the next or halts. index_ is the unit in hand, and
 * raise() derives the counts in every event from it. The destroyed_ flag cuts this cycle wherever
 * a handler may have ended the flow.
 */
#include "game/mobile/Workflow.h"

namespace tillora {

bool Workflow::registeWork(Ref<IWork> work, bool errorSkip, std::string describe) {
  if (!work || working_ || destroyed_) return false;
  // Numbered from 0: the first unit without a description is "work0".
  if (describe.empty()) describe = "work" + std::to_string(steps_.size());
  steps_.push_back({std::move(work), errorSkip, std::move(describe)});
  complete_ = false;
  return true;
}

void Workflow::start() {
  if (working_ || destroyed_) return;
  complete_ = false;
  working_ = true;
  index_ = -1;
  failedCount_ = 0;
  totalCount_ = static_cast<int>(steps_.size());
  raise(WorkFlowEvent::QUEUE_START);
  advance();
}

void Workflow::destory(bool dispose) {
  destroyed_ = true;
  // steps_ is emptied before the loop, so code reached through dispose() no longer finds any units
  // in the flow.
  for (const Step& step : std::exchange(steps_, {})) {
    step.work->removeEventListeners(this);
    if (dispose) step.work->dispose();
  }
}

// Any handler may destroy the flow, so steps are copied before an event is raised and `destroyed_` is checked after.
void Workflow::advance() {
  if (destroyed_) return;
  // A flow without units gets here at once, as -1 + 1 equals 0, and completes.
  if (index_ + 1 == totalCount_) {
    working_ = false;
    complete_ = true;
    raise(WorkFlowEvent::QUEUE_COMPLETE);
    return;
  }
  const Step step = steps_[++index_];
  raise(WorkFlowEvent::START, &step);
  if (destroyed_) return;
  // Listening starts before the unit does, because a unit may report from within its own start().
  step.work->addEventListener(Event::COMPLETE, this, &Workflow::onReport);
  step.work->addEventListener(Event::ERROR, this, &Workflow::onReport);
  step.work->start();
}

void Workflow::onReport(Event& report) {
  if (destroyed_) return;
  const Step step = steps_[index_];
  // Drops both listeners, so a second report from this unit cannot advance the flow again.
  step.work->removeEventListeners(this);
  if (report.type == Event::COMPLETE) {
    raise(WorkFlowEvent::COMPLETE, &step);
  } else {
    ++failedCount_;
    raise(WorkFlowEvent::FAILED, &step);
    // working_ stays true here, so start() and registeWork() refuse from now on, and isComplete()
    // stays false.
    if (!step.errorSkip) return raise(WorkFlowEvent::QUEUE_FAILED, &step);
  }
  advance();
}

void Workflow::raise(EventType type, const Step* step) {
  WorkFlowEvent event(type);
  // target_ is weak; once the target is gone, events name the flow itself.
  event.source = target_ ? target_.get() : this;
  event.currentCount = index_ + 1;
  event.totalCount = totalCount_;
  event.failedCount = failedCount_;
  if (step) {
    event.work = step->work;
    event.workDescribe = step->describe;
  }
  dispatchEvent(event);
}

}  // namespace tillora
