// The bases of the mine's windows, and its alert.
#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/modules/mainscene/mine/base/GlintMainViewBase.h"
#include "game/modules/mainscene/mine/base/MineViewBase.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/modules/mainscene/mine/popups/alert/MineAlert.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/gpu/Image.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

// Drives the two window bases and the alert by sending input events straight to their buttons,
// then checks what comes back. Two minimal windows stand in for real ones: each hands its buttons
// to the base's initBtn and records the releases that reach onTouchEnd, while closings are counted
// by a CLOSE_PANEL listener. The native window is driven with mouse events, the GPU one with touch
// phases.
class Window final : public MineViewBase {
 public:
  Ref<Sprite> button(std::string_view name) {
    auto button = addChild(make<Sprite>());
    button->setName(name);
    // This initBtn is given no name, so the sprite itself has to carry it.
    initBtn(button);
    return button;
  }
  std::vector<std::string> released;
  int left = 0;

 private:
  void onTouchEnd(const Ref<DisplayObject>& button) override { released.push_back(button->name()); }
  void destory() override { ++left; }
};

class GlintWindow final : public GlintMainViewBase {
 public:
  Ref<gpu::Quad> button(std::string_view name) {
    auto button = addChild(make<gpu::Quad>(20, 20));
    initBtn(button, name);
    return button;
  }
  int released = 0;

 private:
  void onTouchEnd(const Ref<DisplayObject>&) override { ++released; }
};

// Goes to the target directly, without the stage's hit test, so the button's place and the {0, 0}
// position don't decide who receives it.
void mouse(const Ref<DisplayObject>& target, EventType type) { target->dispatchEvent(MouseEvent(type, {0, 0})); }

void touch(const Ref<DisplayObject>& target, TouchPhase phase) {
  target->dispatchEvent(TouchEvent(phase, {0, 0}, {0, 0}, {0, 0}));
}

class MinePanelBaseTest : public GameTest {
 protected:
  void SetUp() override { app(); }
};

TEST_F(MinePanelBaseTest, ANativeWindowActsOnceWhenTheFingerSlidesOff) {
  auto window = make<Window>();
  EXPECT_DOUBLE_EQ(window->scaleX(), Consts::GLINT_SCREEN_SCALE);  // Not a wide screen.
  int closings = 0;
  window->addEventListener(MineViewBase::CLOSE_PANEL, window.get(), [&closings] { ++closings; });

  const auto close = window->button("closeBtn");
  mouse(close, MouseEvent::MOUSE_DOWN);
  EXPECT_DOUBLE_EQ(close->scaleX(), 0.9);
  // Both events that can end a press arrive in turn; together they may close the window only once.
  mouse(close, MouseEvent::MOUSE_OUT);
  mouse(close, MouseEvent::MOUSE_UP);
  EXPECT_EQ(closings, 1);
  EXPECT_DOUBLE_EQ(close->scaleX(), 1);

  const auto ok = window->button("okBtn");
  mouse(ok, MouseEvent::MOUSE_UP);  // No press, nothing happens.
  mouse(ok, MouseEvent::MOUSE_DOWN);
  mouse(ok, MouseEvent::MOUSE_UP);
  // closeBtn is missing from the list because its release ends in CLOSE_PANEL, and okBtn appears
  // once because the release without a press left no entry.
  EXPECT_EQ(window->released, std::vector<std::string>{"okBtn"});
  EXPECT_EQ(closings, 1);
}

TEST_F(MinePanelBaseTest, APoppedUpWindowGoesOnItsOwnCloseAndStillHearsItsLeaving) {
  auto window = make<Window>();
  int closed = 0;
  showMinePopup(app(), window, [&closed] { ++closed; });
  waitUntil([&] { return window->isOnStage(); });
  window->closePanel();
  waitUntil([&] { return !window->isOnStage(); });
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(window->left, 1) << "the window lets its listeners and timers go";
  // Closing a window that has already left the stage must not run the callback a second time.
  window->closePanel();
  EXPECT_EQ(closed, 1);
}

TEST_F(MinePanelBaseTest, AGpuButtonComesBackToItsOwnScale) {
  auto window = make<GlintWindow>();
  int closings = 0;
  window->addEventListener(GlintMainViewBase::CLOSE_PANEL, window.get(), [&closings] { ++closings; });
  for (const double scale : {1.0, 1.3, 0.7}) {
    const auto button = window->button("okBtn");
    button->setScale(scale);
    touch(button, TouchPhase::Began);
    EXPECT_DOUBLE_EQ(button->scaleX(), scale * 0.9);
    touch(button, TouchPhase::Ended);
    // Compared exactly, unlike the pressed scale: after 1.3 * 0.9 the button must show 1.3 again,
    // with no rounding left over from undoing the factor.
    EXPECT_EQ(button->scaleX(), scale);
  }
  EXPECT_EQ(window->released, 3);
  const auto close = window->button("closeBtn");
  touch(close, TouchPhase::Began);
  touch(close, TouchPhase::Ended);
  EXPECT_EQ(closings, 1);
  // Still the three okBtn releases, one for each scale; closeBtn adds none.
  EXPECT_EQ(window->released, 3);
}

TEST_F(MinePanelBaseTest, TheAlertCallsItsCallbackAsItWasGiven) {
  std::vector<Value> calls;
  int bare = 0;
  auto withArgument = make<MineAlert>();
  withArgument->setOKCallback([&calls](const Value& argument) { calls.push_back(argument); }, 5);
  FarmPopUpManager::showNativePopup(withArgument, MineAlert::KEY);
  mouse(Ref<DisplayObject>(&withArgument->view()->child("btnOK")), MouseEvent::CLICK);
  // Stops the test here if nothing was called, since front() on an empty vector is undefined.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls.front().toInt(), 5);

  auto without = make<MineAlert>();
  without->setOKCallback([&bare] { ++bare; });
  without->setMsg("       您确定要花费<font color=\"#ff0000\">15</font>个宝石升级吗？");
  FarmPopUpManager::showNativePopup(without, MineAlert::KEY);
  mouse(Ref<DisplayObject>(&without->view()->child("btnCancel")), MouseEvent::CLICK);
  EXPECT_EQ(bare, 0);

  // With no callback set, OK must still take the alert down.
  auto plain = make<MineAlert>();
  FarmPopUpManager::showNativePopup(plain, MineAlert::KEY);
  mouse(Ref<DisplayObject>(&plain->view()->child("btnOK")), MouseEvent::CLICK);
  play("wait 1000");
  // The view may be null once the alert has closed, so it is tested before it is asked about the
  // stage.
  EXPECT_FALSE(plain->view() && plain->view()->isOnStage());
}

}  // namespace
}  // namespace tillora
