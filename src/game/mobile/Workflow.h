// Runs work units strictly one after the other and raises WorkFlowEvents on the way. A flow runs once and never
// retries; to try again, build another. Its owner must keep it: the units do not.
#pragma once

#include <string>
#include <vector>

#include "game/mobile/IWork.h"
#include "game/mobile/WorkFlowEvent.h"

namespace tillora {

class Workflow : public EventDispatcher {
 public:
  // Its events name `target`, when given, as their source.
  explicit Workflow(EventDispatcher* target = nullptr) : target_(target) {}

  // With `errorSkip` a failure of this unit is passed over; without, it stops the flow for good.
  // Answers false for an empty unit and while the flow is working.
  bool registeWork(Ref<IWork> work, bool errorSkip = true, std::string describe = {});
  void start();
  // Forgets the units, after disposing them if asked. One that is running goes on unheard.
  void destory(bool dispose = false);

  bool working() const { return working_; }
  bool isComplete() const { return complete_; }

  // One handler for all six event types.
  template <class Owner, class Handler>
  void addEventListeners(Owner* owner, Handler handler) {
    for (EventType type : WorkFlowEvent::kAllTypes) addEventListener(type, owner, handler);
  }
  using EventDispatcher::removeEventListeners;
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  void removeEventListeners(Owner* owner, Method method) {
    for (EventType type : WorkFlowEvent::kAllTypes) removeEventListener(type, owner, method);
  }

 private:
  struct Step {
    Ref<IWork> work;
    bool errorSkip = true;
    std::string describe;
  };

  void advance();
  void onReport(Event& report);
  void raise(EventType type, const Step* step = nullptr);

  Weak<EventDispatcher> target_;
  std::vector<Step> steps_;
  int index_ = -1;
  int failedCount_ = 0;
  int totalCount_ = 0;
  bool working_ = false;
  bool complete_ = true;
  bool destroyed_ = false;
};

}  // namespace tillora
