/*
 * Drives textures, clips, buttons, tab bars, tap detection and pop-ups through the stage and the
 * loop, and checks what then shows. Objects go on the stage's GPU layer, time moves by dispatching
 * Loop::ANIMATE or advancing the loop, and touches come in as pointer calls. Events end up as text
 * in one shared list that is compared as a whole, so their number and order count. A test that
 * makes several gestures has to clear this list between them.
 */
#include "game/gpu/Button.h"
#include "game/gpu/EffectiveClickRender.h"
#include "game/gpu/GlintFactory.h"
#include "game/gpu/GlintPopUpManager.h"
#include "game/gpu/TabButtonGround.h"
#include "game/gpu/TextureClip.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/display/Stage.h"
#include "tests/game/gpu/TestArt.h"

namespace tillora {
namespace {

using testing::ElementsAre;

class DisplayKitTest : public RuntimeTest {
 protected:
  template <class T>
  static Ref<T> show(Ref<T> object) {
    return stage().gpuStage().addChild(std::move(object));
  }
  // Collects the data of these events in `heard_`.
  void listen(EventDispatcher& source, EventType type) {
    // An event without text in its data is recorded under its type, which is how
    // "EffectiveClickEvent_Click" gets into the list. The listener captures this, so it must not
    // fire after the test object is gone.
    source.addEventListener(type, owner(), [this](Event& event) { heard_.push_back(event.data.textOr(event.type)); });
  }
  // Frame n is n pixels wide.
  static TextureClip::Frames frames(int count) {
    TextureClip::Frames frames;
    for (int i = 0; i < count; ++i) frames.push_back(uploaded(solidFrame(i + 1, 1), "dog_" + std::to_string(i)));
    return frames;
  }
  // Gives the clip's width after each tick. With the art from frames() the list reads as frame
  // numbers.
  static std::vector<double> widthsOver(TextureClip& clip, int ticks, double seconds) {
    std::vector<double> widths;
    for (; ticks > 0; --ticks) {
      loop().dispatch(Loop::ANIMATE, seconds);
      widths.push_back(clip.width());
    }
    return widths;
  }
  static Ref<TabButton> tab(bool autoSwitch) {
    return make<TabButton>(uploaded(solidFrame(40, 20))->texture(), uploaded(solidFrame(40, 20))->texture(),
                           autoSwitch);
  }

  std::vector<std::string> heard_;
};

TEST_F(DisplayKitTest, AnImagePutsTheArtsOriginAtItsPosition) {
  const auto texture = uploaded(BitmapFrame(make<BitmapData>(40, 10), 20, 4, 0.5, 2), "rose");
  const auto image = GlintFactory::newImage(texture);
  EXPECT_EQ(image->name(), "rose");
  // The origin (20, 4) is scaled by (0.5, 2) and negated, giving (-10, -8); the size 40 by 10
  // becomes 20 by 20.
  EXPECT_EQ(image->bounds(), Rect(-10, -8, 20, 20));

  // Changing the texture drops the scale of 2, or the bounds would be 12 by 16. The image's
  // singTexture still names the first texture afterwards.
  image->setScale(2);
  GlintFactory::setTexture(image, uploaded(solidFrame(6, 8)));
  EXPECT_EQ(image->bounds(), Rect(0, 0, 6, 8));
  EXPECT_EQ(image->singTexture, texture);
  EXPECT_FALSE(GlintFactory::newImage(SingleTexture::fromTexture(nullptr, "unknown")));
}

TEST_F(DisplayKitTest, OnlyNewDisplayObjHonoursAGrid) {
  const auto panel = [] {
    auto clip = numberedClip(1);
    clip->setScale9Grid(Rect(3, 3, 4, 4));
    return clip;
  };
  // The plain route ignores the grid and just doubles the 10 by 10 clip.
  EXPECT_EQ(GlintFactory::newDisplay(panel(), "panel", 2)->bounds(), Rect(0, 0, 20, 20));
  const auto texture = GlintFactory::newTexture(panel(), "panel");
  EXPECT_TRUE(GlintFactory::newDisplayObj(texture).as<gpu::Scale9Image>());
  EXPECT_EQ(texture->useCount(), 0);
}

TEST_F(DisplayKitTest, AClipStepsAtMostOnceAFrameAndDropsTheExcess) {
  const auto clip = show(make<TextureClip>(frames(3)));
  listen(*clip, Event::COMPLETE);
  EXPECT_EQ(clip->name(), "dog");
  // Three ticks of 1/60 s make a step, on the third tick and again on the sixth. Time left over
  // from a step is not carried on, so the steps stay three ticks apart.
  EXPECT_THAT(widthsOver(*clip, 6, 1.0 / 60), ElementsAre(1, 1, 2, 2, 2, 3));
  // Five seconds would cover many frames, yet a tick moves one frame only: from 3 round to 1, then
  // to 2. That single pass over the end gives the one COMPLETE.
  EXPECT_THAT(widthsOver(*clip, 2, 5), ElementsAre(1, 2));
  EXPECT_EQ(heard_.size(), 1u);
  clip->setFps(0);
  EXPECT_THAT(widthsOver(*clip, 1, 5), ElementsAre(2));
  // Seeking past the end stops on the last of the three frames.
  clip->seekAndStop(99);
  EXPECT_EQ(clip->currentframe(), 3);
}

TEST_F(DisplayKitTest, WithoutALoopAClipEndsWhereItsDirectionBegins) {
  FarmAssetsManager::setAsset("dog", Value::box(frames(3)));
  const auto clip = show(GlintFactory::newTexureClip("dog"));
  clip->setLoop(false);
  // After frame 3 the clip goes back to 1 and stays there. Played in reverse from 2 it mirrors
  // this: 1, then 3, where it rests.
  EXPECT_THAT(widthsOver(*clip, 4, 1), ElementsAre(2, 3, 1, 1));
  clip->setReverse(true);
  clip->seekAndPlay(2);
  EXPECT_THAT(widthsOver(*clip, 3, 1), ElementsAre(1, 3, 3));
}

TEST_F(DisplayKitTest, FrameScriptsRunOnlyOnStageAndMayDisposeTheClip) {
  const auto clip = make<TextureClip>(frames(3));
  clip->addFrameScript(
      2, [](const Value&) { FAIL(); }, "kept");
  // A second script for frame 2 replaces the first but leaves its parameters, so this one is
  // called with "kept".
  clip->addFrameScript(2, [this](const Value& params) { heard_.push_back(params.toText()); });
  // The clip is disposed from inside its own script. The capture is a bare pointer because a Ref
  // held by that script would make the clip own itself.
  clip->addFrameScript(3, weak(clip.get(), [view = clip.get()] { view->removeFromParent(true); }));
  EXPECT_THAT(widthsOver(*clip, 3, 1), ElementsAre(1, 1, 1));
  EXPECT_TRUE(heard_.empty());

  show(clip);
  // The first two ticks reach frames 2 and 3; the other three find a clip that is already disposed
  // and has no frames.
  widthsOver(*clip, 5, 1);
  EXPECT_THAT(heard_, ElementsAre("kept"));
  EXPECT_EQ(clip->totalframes(), 0);
}

TEST_F(DisplayKitTest, AButtonTriggersUnlessTheFingerStrays) {
  // The pressed picture is 4 pixels taller, so the height tells which of the two is showing.
  const auto button = show(make<Button>(uploaded(solidFrame(100, 40)), "好", uploaded(solidFrame(100, 44))));
  listen(stage().gpuStage(), Button::TRIGGERED);
  // The button ends at x = 100. A finger 50 pixels beyond that still counts as on it, one pixel
  // more does not.
  for (const auto& [x, triggers] : {std::pair(150, true), std::pair(151, false)}) {
    heard_.clear();
    stage().pointerDown({50, 20});
    EXPECT_EQ(button->height(), 44);
    stage().pointerMove(Point(x, 20));
    // The finger comes back before it is lifted, which shows that straying once ends the press for
    // good.
    stage().pointerMove({50, 20});
    stage().pointerUp({50, 20});
    EXPECT_EQ(heard_.size(), triggers ? 1u : 0u) << x;
    EXPECT_EQ(button->height(), 40);
  }
  EXPECT_EQ(errorOf([] { make<Button>(nullptr); }), "Texture cannot be null");
}

TEST_F(DisplayKitTest, AButtonWithOnePictureShrinksAndDisablingReleasesIt) {
  const auto button = show(make<Button>(uploaded(solidFrame(100, 40))));
  listen(*button, Button::TRIGGERED);
  stage().pointerDown({50, 20});
  // Without a second picture the button shrinks to 0.9 about its centre: 100 becomes 90, with 5
  // pixels free at the left.
  EXPECT_NEAR(button->bounds().x, 5, 1e-9);
  EXPECT_NEAR(button->width(), 90, 1e-9);
  // Disabling in mid-press has to undo the shrinking at once, as the release that follows no
  // longer does anything.
  button->setEnabled(false);
  EXPECT_EQ(button->bounds(), Rect(0, 0, 100, 40));
  EXPECT_EQ(button->getChildAt(0)->alpha(), 0.5);
  stage().pointerUp({50, 20});
  stage().tap({50, 20});
  EXPECT_TRUE(heard_.empty());
}

TEST_F(DisplayKitTest, ATabBarReportsOnlyChangesOfItsSelection) {
  const std::vector tabs = {tab(false), tab(false), tab(false)};
  const auto bar = show(make<TabButtonGround>(tabs, true, 2, 5));
  listen(*bar, Event::CHANGE);
  // Two steps of (40 + 5) * 2 make 180: the gap is scaled with the tabs. The second tab thus
  // starts at 90, under the taps at x = 100.
  EXPECT_EQ(tabs[2]->x(), 180);
  // An index beyond the last tab followed by the last tab's own index yields one "2" in total.
  bar->setSelectedIndex(7);
  bar->setSelectedIndex(2);
  stage().tap({100, 10});
  stage().tap({100, 10});
  EXPECT_TRUE(tabs[1]->selected());
  EXPECT_FALSE(tabs[2]->selected());
  // Clearing the selection with -1 deselects the tab but sends no CHANGE.
  bar->setSelectedIndex(-1);
  EXPECT_EQ(bar->selectedIndex(), -1);
  EXPECT_FALSE(tabs[1]->selected());
  EXPECT_THAT(heard_, ElementsAre("2", "1"));

  const auto toggle = tab(true);
  toggle->chageStatus();
  EXPECT_TRUE(toggle->selected());
  toggle->chageStatus();
  EXPECT_FALSE(toggle->selected());
}

TEST_F(DisplayKitTest, ATapIsShortAndStillAndALongPressRepeats) {
  const auto soil = show(make<EffectiveClickRender>());
  soil->addChild(make<gpu::Quad>(200, 200));
  listen(*soil, EffectiveClickEvent::CLICK);
  // The finger wanders off the 200 by 200 quad before it is lifted, so only the place of release
  // can decide about a tap. The 3000 ms afterwards would bring out a long press that goes on
  // repeating after the release.
  const auto press = [&](double milliseconds, Point offset) {
    heard_.clear();
    stage().pointerDown({100, 100});
    loop().advance(milliseconds);
    stage().pointerMove({300, 300});
    stage().pointerUp(Point(100, 100) + offset);
    loop().advance(3000);
    return heard_;
  };
  // The limits are 800 ms and 25 pixels, both exclusive. The axes are judged apart: (24, -24) is
  // about 34 pixels away and still a tap.
  EXPECT_THAT(press(799, {24, -24}), ElementsAre("EffectiveClickEvent_Click"));
  EXPECT_THAT(press(800, {}), testing::IsEmpty());
  EXPECT_THAT(press(0, {25, 0}), testing::IsEmpty());
  EXPECT_THAT(press(0, {0, -25}), testing::IsEmpty());
  EXPECT_THAT(press(2500, {}), testing::Each("EffectiveClickEvent_TouchLong"));
  // Each() also accepts an empty list, so the count is needed too. Half a second of frames is what
  // one event a frame gives when the repeating starts about 2000 ms into the press.
  EXPECT_NEAR(heard_.size(), loop().frameRate() / 2, 1);

  heard_.clear();
  stage().pointerDown({100, 100});
  // Leaving the stage while pressed cancels both the tap and the long press.
  soil->removeFromParent();
  stage().pointerUp({100, 100});
  loop().advance(3000);
  EXPECT_THAT(heard_, testing::IsEmpty());
}

TEST_F(DisplayKitTest, PopUpsAreAnnouncedOnceAndCanHideTheLayersBelow) {
  const auto below = show(make<gpu::Sprite>());
  // The order of adding matters: hideBelow() hides what lies under this layer and leaves the layer
  // and what is above it visible.
  GlintPopUpManager::layer = show(make<gpu::Sprite>());
  const auto above = show(make<gpu::Sprite>()), view = make<gpu::Sprite>();
  listen(stage().gpuStage(), "glintViewStatusChange");
  for (int i = 0; i < 2; ++i) GlintPopUpManager::show(view, true);
  EXPECT_TRUE(view->isOnStage());
  // The second removal is silent, and the view is taken off the stage without being disposed, so
  // it can be shown again.
  for (int i = 0; i < 2; ++i) GlintPopUpManager::remove(view, true);
  EXPECT_FALSE(view->isOnStage() || view->disposed());
  EXPECT_THAT(heard_, ElementsAre("open", "close"));

  GlintPopUpManager::hideBelow(true);
  EXPECT_FALSE(below->visible());
  EXPECT_TRUE(above->visible() && GlintPopUpManager::layer->visible());
  GlintPopUpManager::hideBelow(false);
  EXPECT_TRUE(below->visible());
}

}  // namespace
}  // namespace tillora
