/*
 * Checks object lifetime and event delivery on small nodes linked by parent pointers. Most
 * handlers add a letter to a shared string as they run, so one comparison shows who heard an
 * event, in what order and how often.
 */
#include "runtime/core/Event.h"

#include "tests/support/RuntimeTest.h"

namespace tillora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Node : EventDispatcher {
  explicit Node(Node* parent = nullptr) : parent(parent) {}
  EventDispatcher* eventParent() const override { return parent; }
  void count() { ++heard; }

  Node* parent;
  int heard = 0;
};

class EventTest : public RuntimeTest {
 protected:
  // The letter is written before the extra callback runs, so a handler that throws or raises
  // another event has already left its mark.
  void note(const Ref<Node>& node, char letter, Callback<Event&> also = {}, int priority = 0) {
    const auto handler = [this, letter, also](Event& event) {
      heard_ += letter;
      notify(also, event);
    };
    node->addEventListener("ping", owner(), handler, priority);
  }

  std::string heard_;
};

TEST_F(EventTest, AnObjectOutlivesItsLastRefUntilTheTurnEnds) {
  auto node = make<Node>();
  const Weak<Node> weak = node;
  const size_t before = Object::liveCount();
  node = nullptr;
  EXPECT_FALSE(weak);
  // The weak reference empties at once, while the object is still counted until the loop settles.
  EXPECT_EQ(Object::liveCount(), before);
  loop().settle();
  EXPECT_EQ(Object::liveCount(), before - 1);
  EXPECT_THROW(node->count(), std::logic_error);
}

TEST_F(EventTest, AMethodCountsOnceAndGoesWithItsOwner) {
  const auto source = make<Node>();
  auto listener = make<Node>();
  source->addEventListener("ping", listener.get(), &Node::count);
  source->addEventListener("ping", listener.get(), &Node::count);
  source->dispatch("ping");
  // One removal is enough, since the second add made no second entry.
  source->removeEventListener("ping", listener.get(), &Node::count);
  source->dispatch("ping");
  EXPECT_EQ(listener->heard, 1);

  source->addEventListener("ping", listener.get(), [] { ADD_FAILURE(); });
  listener = nullptr;
  EXPECT_FALSE(source->hasEventListener("ping"));
  source->dispatch("ping");
}

TEST_F(EventTest, DispatchWalksACopyInOrderOfPriority) {
  const auto node = make<Node>();
  // The first dispatch still reaches b after the removal but not the new n, which gives pab; the
  // second finds n alone.
  note(node, 'a', [&](Event&) {
    node->removeAllEventListeners();
    note(node, 'n');
  });
  note(node, 'b');
  note(node, 'p', {}, 1);
  node->dispatch("ping");
  node->dispatch("ping");
  EXPECT_EQ(heard_, "pabn");
}

TEST_F(EventTest, BubblesAlongThePathThatItBeganWith) {
  const auto root = make<Node>(), middle = make<Node>(root.get()), leaf = make<Node>(middle.get());
  note(leaf, 'l', [&](Event&) { leaf->parent = nullptr; });
  // Stopping propagation keeps the event from root but not from n on the same node; the immediate
  // stop in n also silences x.
  note(middle, 'm', [](Event& event) { event.stopPropagation(); });
  note(middle, 'n', [&](Event& event) {
    EXPECT_EQ(event.target(), leaf);
    EXPECT_EQ(event.currentTarget(), middle);
    event.preventDefault();
    event.stopImmediatePropagation();
  });
  note(middle, 'x');
  note(root, 'r');
  EXPECT_FALSE(leaf->dispatchEvent(Event("ping", {}, true)));
  EXPECT_EQ(heard_, "lmn");
}

TEST_F(EventTest, RaisingAnEventAgainLeavesTheFirstDispatchAlone) {
  const auto first = make<Node>(), second = make<Node>();
  note(first, 'a', [&](Event& event) { second->dispatchEvent(event); });
  // The stop ends only the inner dispatch, so b on the first node still runs and sees its own
  // target.
  note(second, 's', [](Event& event) { event.stopImmediatePropagation(); });
  note(first, 'b', [&](Event& event) { EXPECT_EQ(event.target(), first); });
  first->dispatch("ping");
  EXPECT_EQ(heard_, "asb");
}

TEST_F(EventTest, AFailingHandlerIsReportedAndTheOthersStillHear) {
  const auto node = make<Node>();
  note(node, 'a', [](Event&) { throw std::runtime_error("boom"); });
  note(node, 'b');
  node->dispatch("ping");
  EXPECT_EQ(heard_, "ab");
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("ping: boom")));
}

}  // namespace
}  // namespace tillora
