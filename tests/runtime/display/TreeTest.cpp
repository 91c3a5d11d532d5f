/*
 * Tests the display tree: coordinates, stage events, lifetime, and which object a touch reaches.
 * Touches enter through the stage, which looks at the native tree and at the GPU tree beneath it.
 * The helpers build named boxes and note what is heard in heard_ and phases_, which the tests
 * compare in order.
 */
#include "runtime/core/Numbers.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/gpu/Image.h"
#include "runtime/gpu/Sprite.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {
namespace {

using testing::ElementsAre;

class TreeTest : public RuntimeTest {
 protected:
  // Draws from the box's own origin and puts the offset into its position, so local coordinates
  // start at 0, 0 in the top left corner.
  static Ref<Sprite> box(std::string_view name, const Rect& rect) {
    auto sprite = make<Sprite>();
    sprite->setName(name);
    sprite->graphics().beginFill(0).drawRect(0, 0, rect.width, rect.height);
    sprite->setPosition(rect.topLeft());
    return sprite;
  }

  // Notes the name of the event's target, not of the object listened to, so an event bubbling up
  // from a child shows the child's name.
  void record(const Ref<DisplayObject>& object, std::initializer_list<EventType> types) {
    for (EventType type : types) {
      object->addEventListener(type, owner(), [this](Event& event) {
        heard_.push_back(event.type + " " + event.target().as<DisplayObject>()->name());
      });
    }
  }

  Ref<gpu::Quad> addGpuQuad() {
    auto quad = stage().gpuStage().addChild(make<gpu::Quad>(100, 100));
    quad->addEventListener(TouchEvent::TOUCH, owner(), [this](TouchEvent& touch) { phases_.push_back(touch.phase); });
    return quad;
  }

  std::vector<std::string> heard_;
  std::vector<TouchPhase> phases_;
};

TEST_F(TreeTest, MeasuresThroughPivotScaleAndRotation) {
  auto parent = box("parent", {100, 100, 0, 0});
  auto child = parent->addChild(box("child", {10, 20, 40, 10}));
  parent->setScale(2);
  // The child's offset doubles with the parent: 100 + 2 * 10 = 120 and 100 + 2 * 20 = 140. Going
  // back, (130 - 100) / 2 - 10 gives 5.
  EXPECT_EQ(parent->bounds(), Rect(120, 140, 80, 20));
  EXPECT_EQ(child->globalToLocal({130, 150}), Point(5, 5));

  // The position stays 10, 20 and the center moves onto it. Turned by 90 degrees the box is 10
  // wide, so its left edge is at 10 - 5 = 5.
  child->centerPivot();
  child->setRotationDegrees(90);
  EXPECT_NEAR(child->bounds().x, 5, 1e-9);
  EXPECT_NEAR(child->height(), 40, 1e-9);

  child->setRotation(0);
  child->setScaleX(-1);
  // A width of 80 over 40 doubles the scale but keeps the mirroring. The NaN position after it is
  // ignored.
  child->setWidth(80);
  child->setX(kNaN);
  EXPECT_EQ(child->scaleX(), -2);
  EXPECT_EQ(child->x(), 10);
}

TEST_F(TreeTest, TellsEachObjectOnceThatItLeavesThoughHandlersRemoveAndDispose) {
  auto window = box("window", {});
  auto label = window->addChild(box("label", {}));
  record(window, {Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE});
  record(label, {Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE});
  // The handler removes and disposes the window while its removal is still under way; the label
  // must nevertheless be told, and just once. A raw pointer is captured because a counted one
  // would make the window hold itself.
  window->addEventListener(Event::REMOVED_FROM_STAGE, window.get(),
                           [raw = window.get()] { raw->removeFromParent(true); });

  stage().addChild(window);
  stage().removeChild(window);

  EXPECT_THAT(heard_, ElementsAre("addedToStage window", "addedToStage label", "removedFromStage window",
                                  "removedFromStage label"));
  EXPECT_EQ(stage().numChildren(), 0);
  EXPECT_FALSE(label->isOnStage());
}

TEST_F(TreeTest, AWindowThatClosesItselfLivesToTheEndOfTheTurn) {
  // A weak reference leaves the stage as the only owner, so the last check can see the window go.
  Weak<Sprite> window = stage().addChild(box("window", {0, 0, 50, 50}));
  window->addEventListener(MouseEvent::CLICK, window.get(), [this, raw = window.get()] {
    raw->removeFromParent(true);
    // Uses the window after its disposal, so it must stay alive until the turn ends.
    heard_.push_back(raw->name());
  });
  stage().tap({5, 5});
  loop().advance(20);
  EXPECT_THAT(heard_, ElementsAre("window"));
  EXPECT_FALSE(window);
}

// Barring the children hands their touches to the panel. Barring the panel leaves the button
// reachable and lets other places through to the back. A clip also cuts off touches, and touchable
// switches off the whole branch, button included.
TEST_F(TreeTest, PicksTheTargetByTheTouchSwitches) {
  auto back = stage().addChild(box("back", {0, 0, 100, 100}));
  auto panel = stage().addChild(box("panel", {0, 0, 100, 100}));
  auto button = panel->addChild(box("button", {0, 0, 20, 20}));
  const auto targetAt = [](double x) { return stage().objectAt({x, 5})->name(); };

  EXPECT_EQ(targetAt(5), "button");
  panel->setMouseChildren(false);
  EXPECT_EQ(targetAt(5), "panel");
  panel->setMouseChildren(true);
  panel->setMouseEnabled(false);
  EXPECT_EQ(targetAt(5), "button");
  EXPECT_EQ(targetAt(50), "back");
  panel->setClipRect(Rect(10, 0, 90, 90));
  EXPECT_EQ(targetAt(5), "back");
  panel->setTouchable(false);
  EXPECT_EQ(targetAt(15), "back");
}

// A greyed control's parts, its named label among them, take no touch for it, nor does what lies behind it: the touch
// goes to the holder, as on a picture there. In either tree, and until the control is given back.
TEST_F(TreeTest, AnInertControlIsNoTargetAnywhereOnItAndHidesWhatIsBehind) {
  auto behind = stage().addChild(box("behind", {0, 0, 100, 100}));
  auto panel = stage().addChild(box("panel", {0, 0, 100, 100}));
  // Keeps the panel itself from taking touches, so that a hit on the holder can only come through
  // the control.
  panel->setMouseEnabled(false);
  auto holder = panel->addChild(make<Sprite>());
  holder->setName("holder");
  auto button = holder->addChild(box("button", {0, 0, 40, 20}));
  auto label = button->addChild(make<TextField>(TextFormat{}, "30"));
  label->setName("price");
  label->setSize(40, 20);
  auto gpuHolder = stage().gpuStage().addChild(make<gpu::Sprite>());
  gpuHolder->setName("gpuHolder");
  auto gpuButton = gpuHolder->addChild(make<gpu::Sprite>());
  gpuButton->setName("gpuButton");
  gpuButton->addChild(make<gpu::Quad>(40, 20))->setName("face");
  // Placed lower down, so the two trees are tested at points that do not overlap.
  gpuButton->setPosition(0, 200);
  record(behind, {MouseEvent::MOUSE_UP});
  record(button, {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK});
  const auto targetAt = [](Point point) { return stage().objectAt(point)->name(); };

  EXPECT_EQ(targetAt({5, 5}), "price");
  EXPECT_EQ(targetAt({5, 205}), "face");
  button->setMouseEnabled(false);
  EXPECT_EQ(targetAt({5, 5}), "price") << "deaf only itself, its label still takes the touch for it";
  for (const bool inert : {true, false}) {
    button->setInert(inert);
    // The GPU button is made untouchable as well, which alone would let touches through; being
    // inert must win and still shield what is behind.
    gpuButton->setTouchable(!inert);
    gpuButton->setInert(inert);
    // Undoes the switch turned off before the loop, as giving up inert does not have to restore
    // it.
    if (!inert) button->setMouseEnabled(true);
    heard_.clear();
    stage().tap({5, 5});
    EXPECT_EQ(targetAt({5, 5}), inert ? "holder" : "price");
    EXPECT_EQ(targetAt({5, 205}), inert ? "gpuHolder" : "face");
    EXPECT_EQ(targetAt({60, 5}), "behind") << "beside it, touches pass as before";
    if (inert) {
      // The message is evaluated only when the check fails, so front is not called on an empty
      // list.
      EXPECT_TRUE(heard_.empty()) << heard_.front();
    } else {
      // The listeners are on the button, but the label is the target and its events bubble up.
      EXPECT_THAT(heard_, ElementsAre("mouseDown price", "mouseUp price", "click price"));
    }
  }
}

// The box ends at 50, so a release at 90 leaves it without a click. A tap ends with the pointer
// leaving, hence the second mouseOut.
TEST_F(TreeTest, AClickNeedsTheSameTargetAtBothEnds) {
  record(stage().addChild(box("a", {0, 0, 50, 50})), {MouseEvent::CLICK, MouseEvent::MOUSE_OUT});
  stage().pointerDown({5, 5});
  stage().pointerUp({90, 5});
  stage().tap({5, 5});
  EXPECT_THAT(heard_, ElementsAre("mouseOut a", "click a", "mouseOut a"));
}

TEST_F(TreeTest, ATouchStaysWithTheObjectItBeganOn) {
  addGpuQuad();
  stage().pointerDown({5, 5});
  // Far outside the 100 wide quad, yet the move and the end still go to the object that got the
  // beginning.
  stage().pointerUp({500, 5});
  EXPECT_THAT(phases_, ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended));
}

TEST_F(TreeTest, NativeTapsReachTheGpuTreeUnlessStoppedOrLocked) {
  addGpuQuad();
  auto cover = stage().addChild(box("cover", {0, 0, 50, 50}));
  stage().tap({5, 5});
  // A tap gives two phases, began and ended. Exchanging empties the list for the checks that
  // follow.
  EXPECT_EQ(std::exchange(phases_, {}).size(), 2u);

  cover->addEventListener(MouseEvent::MOUSE_DOWN, owner(), [](Event& event) { event.stopPropagation(); });
  stage().tap({5, 5});
  stage().setGpuRunning(false);
  // At 80 the point is beside the cover, so only the halted GPU tree can hold the touch back, and
  // after that only its untouchable stage.
  stage().tap({80, 5});
  stage().setGpuRunning(true);
  stage().gpuStage().setTouchable(false);
  stage().tap({80, 5});
  EXPECT_TRUE(phases_.empty());
}

}  // namespace
}  // namespace tillora
