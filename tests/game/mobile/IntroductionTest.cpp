/*
 * Swipes through pages laid side by side in one picture, first with HorPageViewer alone, then with
 * the introduction on the whole stage. hold() presses, moves and lets time pass, and release()
 * lifts the pointer where it is, so the milliseconds given to hold() decide whether a swipe counts
 * as a flick.
 */
#include "game/mobile/FeatureIntroduce.h"
#include "game/mobile/HorPageViewer.h"
#include "game/mobile/StageInstance.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/File.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {
namespace {

class IntroductionTest : public RuntimeTest {
 protected:
  static void hold(double from, double travel, double milliseconds) {
    stage().pointerDown({from, 50});
    stage().pointerMove({from + travel, 50});
    loop().advance(milliseconds);
  }
  static void release() { stage().pointerUp(stage().pointer()); }
  void introduce() {
    StageInstance::stage = &stage();
    // The rectangle starts at x = 5112, far to the right of where the test taps, so it is measured
    // along the whole strip of pages and comes under the tap on the last page.
    FeatureIntroduce::show(&stage(), [&] { ++completions_; }, 5, {5112, 320, 568, 320});
    loop().advance(100);
  }

  int completions_ = 0;
};

TEST_F(IntroductionTest, PagesFollowFlicksAndSnapAfterDrags) {
  const auto picture = make<Bitmap>(make<BitmapData>(1800, 100));
  stage().addChild(make<HorPageViewer>(picture, 3));
  struct Swipe {
    double travel, time, farthest, rest;
  };
  // Pages are 1800 / 3 = 600 wide. A move of 80 in 200 ms turns the page; 50 is too short and 400
  // ms too slow, unless the drag passes half a page, as 301 does. Beyond the first or last page
  // the picture goes 200 at most and then returns.
  for (const Swipe& swipe : {Swipe{80, 200, 200, 0},
                             {-80, 400, -80, 0},
                             {-50, 200, -50, 0},
                             {-80, 200, -600, -600},
                             {-301, 400, -1200, -1200},
                             {-80, 200, -1400, -1200},
                             {-400, 400, -1400, -1200},
                             {80, 200, -600, -600}}) {
    hold(450, swipe.travel, swipe.time);
    release();
    double farthest = picture->x();
    for (int step = 0; step < 120; ++step) {
      loop().advance(10);
      farthest = swipe.travel > 0 ? std::max(farthest, picture->x()) : std::min(farthest, picture->x());
    }
    EXPECT_NEAR(farthest, swipe.farthest, 0.01) << swipe.travel << " in " << swipe.time;
    EXPECT_EQ(picture->x(), swipe.rest) << swipe.travel << " in " << swipe.time;
  }
}

TEST_F(IntroductionTest, ASecondPressDuringADragChangesNothing) {
  const auto picture = make<Bitmap>(make<BitmapData>(1800, 100));
  const auto viewer = stage().addChild(make<HorPageViewer>(picture, 3));
  hold(450, -80, 100);
  // As a second finger would: this stage has one pointer, which ends a drag before it presses again.
  MouseEvent secondPress(MouseEvent::MOUSE_DOWN, stage().pointer());
  // Were the start moved here, to 450 - 80 = 370, the release would measure no travel and no page
  // would turn.
  viewer->dispatchEvent(secondPress);
  loop().advance(100);
  release();
  loop().advance(1000);
  EXPECT_EQ(picture->x(), -600);  // A flick from the first press, not a rest where the second one began.
}

TEST_F(IntroductionTest, EndsOnTheLastPagesButton) {
  introduce();
  for (int page = 1; page <= 5; ++page) {
    EXPECT_EQ(completions_, 0) << page;
    stage().tap({1000, 600});
    hold(600, -200, 100);
    release();
    loop().advance(600);
  }
  EXPECT_EQ(completions_, 1);
  EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(IntroductionTest, EndsAtOnceWithoutItsPicture) {
  // Points the application folder at one without the picture, so it cannot be loaded.
  mountFolders(storageFolder_, storageFolder_);
  introduce();
  EXPECT_EQ(completions_, 1);
  EXPECT_EQ(stage().numChildren(), 0);
}

}  // namespace
}  // namespace tillora
