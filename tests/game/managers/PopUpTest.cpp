/*
 * Opens and closes windows through the application and checks who may take touches meanwhile. A
 * window can come with a sheet beneath it: a native sheet locks the GPU root while it is up, a GPU
 * sheet does not, and the loading spinner locks the GPU stage separately. Showing and closing are
 * animated, so the helpers advance the loop by a second before the state is read. The tests cover
 * repeated and interrupted showing, layers cleared from outside, and pop-ups kept by key.
 */
#include "game/managers/FarmPopUpManager.h"
#include "game/mobile/StageInstance.h"
#include "game/utils/Utils.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/gpu/Image.h"
#include "runtime/gpu/Sprite.h"
#include "tests/support/ApplicationTest.h"

namespace tillora {
namespace {

class PopUpTest : public ApplicationTest {
 protected:
  // The filled square gives the sprite its bounds and something to tap; an empty one would have no
  // size to centre.
  static Ref<Sprite> box(double side = 100) {
    auto sprite = make<Sprite>();
    sprite->graphics().beginFill(0).drawRect(0, 0, side, side);
    return sprite;
  }
  Ref<Sprite> popUp() {
    auto view = box();
    app().popUpWin(view, Utils::createNatModal);
    loop().advance(1000);
    return view;
  }
  void close(const Ref<DisplayObject>& view) {
    app().removePopUpWin(view);
    loop().advance(1000);
  }
  // A native sheet locks the GPU root; the GPU stage is the loading indicators' to lock.
  static bool sceneTakesTouches() { return StageInstance::glintRoot->touchable(); }
  static bool stageTakesTouches() { return stage().gpuStage().touchable(); }
};

TEST_F(PopUpTest, TheSceneIsDeafUntilTheLastNativeSheetHasGone) {
  auto first = popUp(), second = popUp();
  // Showing an open window again adds nothing: the layer keeps two windows and two sheets, four
  // children. Nor is its sheet counted twice, or the two closings below would not free the scene.
  app().popUpWin(first, Utils::createNatModal);
  EXPECT_EQ(first->parent()->numChildren(), 4);
  close(first);
  EXPECT_FALSE(sceneTakesTouches());
  close(second);
  EXPECT_TRUE(sceneTakesTouches());

  auto forgotten = popUp();
  app().clearPopUpModalCnt();
  EXPECT_TRUE(sceneTakesTouches());
  // The count was already cleared, so this closing must not take it below zero. The window opened
  // and closed next would otherwise leave it unbalanced.
  close(forgotten);
  close(popUp());
  EXPECT_TRUE(sceneTakesTouches());
}

// The last sheet going, or the count being cleared, gives back what the sheets took and nothing more: a locked
// spinner keeps the scene deaf until its request ends.
TEST_F(PopUpTest, ClosingTheLastSheetLeavesALockedSpinnerInCharge) {
  app().showLoading(0, 0, true);
  auto view = popUp();
  EXPECT_FALSE(sceneTakesTouches());
  close(view);
  // The two locks are independent: the scene's own is released with the sheet, while the stage
  // stays locked by the spinner until hideLoading().
  EXPECT_TRUE(sceneTakesTouches());
  EXPECT_FALSE(stageTakesTouches());

  popUp();
  app().clearPopUpModalCnt();
  EXPECT_FALSE(stageTakesTouches());

  app().hideLoading();
  EXPECT_TRUE(stageTakesTouches());
}

TEST_F(PopUpTest, AGpuWindowHearsItsSheetAndIsDisposedOnRemoval) {
  auto view = make<gpu::Quad>(100, 100);
  int presses = 0, removals = 0;
  app().popUpWin(
      view, Utils::createGltModal, {}, [&] { ++presses; }, true, 10, 20);
  loop().advance(1000);
  // The window is centred and then moved by the offsets: (640, 360) plus (10, 20).
  EXPECT_EQ(view->getBounds(nullptr).center(), Point(650, 380));
  EXPECT_TRUE(sceneTakesTouches());
  EXPECT_TRUE(stageTakesTouches());
  tap(view);
  // (5, 5) lies outside the window, on its sheet. The tap on the window before it is not counted
  // as a press.
  stage().tap({5, 5});
  EXPECT_EQ(presses, 1);

  // Taken before the removal, after which the view has no parent to ask. The layer must end up
  // empty, so the sheet goes with its window.
  Container& layer = *view->parent();
  app().removePopUpWin(view, [&] { ++removals; });
  loop().advance(1000);
  EXPECT_TRUE(view->disposed());
  EXPECT_EQ(layer.numChildren(), 0);
  EXPECT_EQ(removals, 1);
}

TEST_F(PopUpTest, AWindowShownAgainWhileItClosesStaysAtItsFullSize) {
  auto view = popUp();
  app().removePopUpWin(view);
  // Stops in the middle of the closing animation. What remains of it must neither shrink the
  // window shown again nor remove it.
  loop().advance(200);
  app().popUpWin(view, Utils::createNatModal);
  loop().advance(1000);
  ASSERT_TRUE(view->isOnStage());
  EXPECT_EQ(view->getBounds(nullptr), Rect(590, 310, 100, 100));
  EXPECT_FALSE(sceneTakesTouches());
  EXPECT_TRUE(view->touchable());
}

TEST_F(PopUpTest, AWindowsButtonsTakeNoTapsWhileItShrinks) {
  auto view = popUp();
  auto button = view->addChild(box(40));
  int clicks = 0;
  button->addEventListener(MouseEvent::CLICK, owner(), [&] { ++clicks; });
  stage().tap(button->getBounds(nullptr).center());
  EXPECT_EQ(clicks, 1);
  app().removePopUpWin(view);
  // Early in the shrinking, when the button is still there to be tapped. Its centre is read again
  // because it moves with the scale.
  loop().advance(50);
  stage().tap(button->getBounds(nullptr).center());
  EXPECT_EQ(clicks, 1);
  loop().advance(1000);
  app().popUpWin(view, Utils::createNatModal);
  loop().advance(1000);
  stage().tap(button->getBounds(nullptr).center());
  EXPECT_EQ(clicks, 2) << "shown again, it takes taps again";
}

// A scene that clears the whole dialog layer, as a sea round does when it starts, disposes its windows behind the
// manager's back: the next window lets them and their sheets go, and a native sheet no longer keeps the scene deaf.
TEST_F(PopUpTest, WindowsClearedWithTheirLayerAreLetGoByTheNextOne) {
  auto gpuView = make<gpu::Quad>(100, 100);
  app().popUpWin(gpuView, Utils::createGltModal);
  auto nativeView = popUp();
  const Weak<DisplayObject> gpuLeft(gpuView), nativeLeft(nativeView);
  gpuView->parent()->removeChildren(true);
  nativeView->parent()->removeChildren(true);
  // Drops the test's own references, so the weak ones show whether the manager still holds the
  // windows.
  gpuView = nullptr;
  nativeView = nullptr;
  loop().advance(100);
  EXPECT_TRUE(gpuLeft.lock() && nativeLeft.lock()) << "still held until the next window";

  const auto next = make<gpu::Quad>(50, 50);
  app().popUpWin(next);
  loop().advance(1000);
  EXPECT_FALSE(gpuLeft.lock());
  EXPECT_FALSE(nativeLeft.lock());
  EXPECT_TRUE(sceneTakesTouches());
  close(next);
}

TEST_F(PopUpTest, KeyedPopUpsCloseByTheirButtonsEvenAfterLosingTheirKey) {
  app();
  // Both pop-ups use the key "Alert", so the second takes it over and the first stays open without
  // one.
  for (int i = 0; i < 2; ++i) {
    auto skin = box();
    skin->addChild(box(20))->setName("btnClose");
    FarmPopUpManager::showNativePopup(make<NativeFarmPopUp>(skin), "Alert");
  }
  loop().advance(1000);
  tap(named("btnClose"));
  EXPECT_FALSE(FarmPopUpManager::getPopUp("Alert")->view());
  // The key's entry has no view any more, so this closes nothing: the first pop-up and its sheet
  // remain until its own button is tapped.
  FarmPopUpManager::closePopUpByKey("Alert");
  EXPECT_FALSE(sceneTakesTouches());
  tap(named("btnClose"));
  EXPECT_TRUE(sceneTakesTouches());
}

}  // namespace
}  // namespace tillora
