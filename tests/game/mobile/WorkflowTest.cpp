/*
 * Drives a queue of work units through empty, successful, failing and self-destroying runs. A
 * listener turns each flow event into one text line, and the tests compare the whole list, so
 * order and counters are checked together. Units end inside start() or wait until the test
 * completes them by hand.
 */
#include "game/mobile/Workflow.h"

#include "game/mobile/SimpleWork.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {
namespace {

using testing::ElementsAre;

class Work final : public SimpleWork {
 public:
  enum Ending { Succeeds, Fails, Waits };
  explicit Work(Ending ending) : ending_(ending) { result = 1; }

  // The base start runs first, so a unit that ends at once is already started when its result
  // reaches the flow.
  void start() override {
    SimpleWork::start();
    if (ending_ == Succeeds) workComplete();
    if (ending_ == Fails) workError();
  }
  using SimpleWork::workComplete;

 private:
  Ending ending_;
};

class WorkflowTest : public RuntimeTest {
 protected:
  WorkflowTest() {
    flow_->addEventListeners(owner(), [this](WorkFlowEvent& event) {
      // Drops the first ten characters of the event type; the rest reads as type, current/total,
      // failed count and description.
      events_.push_back(fmt::format("{} {}/{} {} {}", event.type.substr(10), event.currentCount, event.totalCount,
                                    event.failedCount, event.workDescribe));
    });
  }

  Ref<Work> add(Work::Ending ending, bool errorSkip = true, std::string describe = {}) {
    auto work = make<Work>(ending);
    EXPECT_TRUE(flow_->registeWork(work, errorSkip, std::move(describe)));
    return work;
  }

  Ref<Workflow> flow_ = make<Workflow>();
  std::vector<std::string> events_;
};

TEST_F(WorkflowTest, AnEmptyFlowEndsAtOnce) {
  EXPECT_FALSE(flow_->registeWork(nullptr));
  flow_->start();
  EXPECT_THAT(events_, ElementsAre("Queue_Start 0/0 0 ", "Queue_COMPLETE 0/0 0 "));
}

TEST_F(WorkflowTest, RunsUnitsInTurnAndPassesOverOptionalFailures) {
  auto slow = add(Work::Waits, true, "slow");
  auto failing = add(Work::Fails);
  add(Work::Succeeds);
  flow_->start();
  EXPECT_FALSE(failing->isStart());
  slow->workComplete();
  // The second completion of the same unit must add no event and start nothing twice.
  slow->workComplete();
  EXPECT_THAT(events_,
              ElementsAre("Queue_Start 0/3 0 ", "Start 1/3 0 slow", "Complete 1/3 0 slow", "Start 2/3 0 work1",
                          "Failed 2/3 1 work1", "Start 3/3 1 work2", "Complete 3/3 1 work2", "Queue_COMPLETE 3/3 1 "));
  EXPECT_TRUE(failing->complete());
  EXPECT_TRUE(flow_->isComplete() && !flow_->working());
}

TEST_F(WorkflowTest, ARequiredFailureStopsTheFlowForGood) {
  add(Work::Fails, false);
  auto never = add(Work::Succeeds);
  flow_->start();
  // Completing a unit after the flow has failed must leave the event list as it was.
  never->workComplete();
  EXPECT_THAT(events_,
              ElementsAre("Queue_Start 0/2 0 ", "Start 1/2 0 work0", "Failed 1/2 1 work0", "Queue_Failed 1/2 1 work0"));
  EXPECT_FALSE(flow_->registeWork(never));
}

TEST_F(WorkflowTest, AHandlerCanDestroyTheFlow) {
  auto done = add(Work::Succeeds), never = add(Work::Succeeds);
  // Destroys the flow from inside its own COMPLETE dispatch, so the next unit must not start and
  // both results are cleared.
  flow_->addEventListener(WorkFlowEvent::COMPLETE, owner(), [&] { flow_->destory(true); });
  flow_->start();
  EXPECT_FALSE(never->isStart());
  EXPECT_TRUE(done->result.isNone() && never->result.isNone());
}

}  // namespace
}  // namespace tillora
