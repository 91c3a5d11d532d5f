/*
 * Holds a per-run queue of calls and runs the oldest one at each frame event. The listener is
 * attached when a call is queued and detached by the first frame that finds the queue empty.
 */
#include "game/utils/FrameByFrameHandler.h"

#include "runtime/core/Run.h"

namespace tillora {
namespace {

struct FrameQueue final : Object {
  struct Entry {
    const Object* owner;
    HandlerId id;
    Callback<> call;
  };

  void onFrame() {
    if (entries.empty()) {
      running = false;
      return loop().removeEventListeners(this);
    }
    // The entry is moved out and removed before it runs, so the call may itself queue or drop
    // calls without disturbing the entry being run.
    const Entry next = std::move(entries.front());
    entries.pop_front();
    next.call();
  }

  std::deque<Entry> entries;
  bool running = false;
};

FrameQueue& queue() { return perRun<FrameQueue>(); }

}  // namespace

void FrameByFrameHandler::enqueue(const Object* owner, HandlerId id, Callback<> call) {
  if (!call) return;
  queue().entries.push_back({owner, id, std::move(call)});
  queue().running = true;
  loop().addEventListener(Event::ENTER_FRAME, &queue(), &FrameQueue::onFrame);
}

void FrameByFrameHandler::dequeue(const Object* owner, HandlerId id) {
  std::erase_if(queue().entries, [&](const auto& entry) { return entry.owner == owner && entry.id == id; });
}

bool FrameByFrameHandler::isRunning() { return queue().running; }

}  // namespace tillora
