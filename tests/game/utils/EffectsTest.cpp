/*
 * Exercises the helpers that animate displays, spread calls over frames, stop clips at frames,
 * save pictures and find portraits. Most tests start an effect, advance the simulated loop by a
 * set time and compare the state at that moment. Several repeat a call while the first is still at
 * work, because the helpers keep state per display or per worker that a second call must not
 * spoil.
 */
#include "game/configs/Addon.h"
#include "game/utils/ActionHelper.h"
#include "game/utils/BmpSaveToFileUtils.h"
#include "game/utils/EffHelper.h"
#include "game/utils/FrameByFrameHandler.h"
#include "game/utils/HeadPicLoader.h"
#include "runtime/display/Art.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/gpu/Image.h"
#include "runtime/gpu/Sprite.h"
#include "runtime/storage/File.h"
#include "tests/support/ApplicationTest.h"

namespace tillora {
namespace {

using testing::ElementsAre;
using EffectsTest = ApplicationTest;

TEST_F(EffectsTest, AnEffectRepeatedHalfwayStillEndsAtTheFirstScale) {
  auto view = make<gpu::Quad>(101, 100);
  view->setScale(0.8);
  int ends = 0;
  for (int i = 0; i < 2; ++i) {
    EffHelper::DisplayZoomIn(
        view, [&] { ++ends; }, 100, 200, false, 20);
    // Stops halfway, so the second call finds the view at an in-between scale. It has to remember
    // 0.8 and not adopt that value as the end scale.
    loop().advance(50);
  }
  loop().advance(1000);
  EXPECT_DOUBLE_EQ(view->scaleX(), 0.8);
  // The last argument shifts the target: 100 + 20 = 120. The pivot is half of 101 rounded down,
  // and the interrupted call still reports its end, which makes two.
  EXPECT_NEAR(view->x(), 120, 1e-9);
  EXPECT_EQ(view->pivotX(), 50);
  EXPECT_EQ(ends, 2);

  for (int i = 0; i < 2; ++i) {
    EffHelper::clickDisplayEff(view);
    loop().advance(40);
    // A click shrinks to nine tenths, 0.8 * 0.9 = 0.72. Measured from the already shrunken view,
    // the second click would give 0.648.
    EXPECT_DOUBLE_EQ(view->scaleX(), 0.72);
  }
  loop().advance(200);
  EXPECT_DOUBLE_EQ(view->scaleX(), 0.8);
}

// A window whose title plate stands above its origin pops up with its whole drawing centred on the stage.
TEST_F(EffectsTest, APopUpIsCentredOnWhatItDraws) {
  auto window = make<gpu::Sprite>();
  window->addChild(make<gpu::Quad>(200, 100));
  window->addChild(make<gpu::Quad>(60, 30))->setPosition(70, -30);
  EffHelper::DisplayZoomIn(window, {}, 400, 300, false);
  loop().advance(1000);
  // The drawing spans 0 to 200 across and -30 to 100 down, so its middle is at (100, 35). Centring
  // on the origin or on the larger quad alone would miss the target height.
  const Rect shown = window->getBounds(nullptr);
  EXPECT_NEAR(shown.x + shown.width / 2, 400, 1);
  EXPECT_NEAR(shown.y + shown.height / 2, 300, 1);
}

TEST_F(EffectsTest, ADisplayHasOneEndlessEffectThatASecondCallResumes) {
  auto view = make<gpu::Quad>(10, 10);
  EffHelper::swapY(view, 10, 1);
  EffHelper::swapY(view, 10, 1);
  // The first call moves the view down by 10 and the second adds nothing; otherwise y would be 20.
  // One second later the swing has reached the other side.
  EXPECT_EQ(view->y(), 10);
  loop().advance(1000);
  EXPECT_NEAR(view->y(), -10, 0.5);

  EffHelper::pauseEff(view);
  loop().advance(500);
  EXPECT_NEAR(view->y(), -10, 0.5);
  // The view still owns its paused swing, so this call resumes that instead of brightening: y
  // moves on and no filter appears.
  EffHelper::addBrightenEffect(view);
  loop().advance(1000);
  EXPECT_NEAR(view->y(), 10, 0.5);
  EXPECT_TRUE(view->filters().empty());

  // Once the old effect is removed, the same call does brighten, and y stays where it was.
  EffHelper::removeEff(view);
  EffHelper::addBrightenEffect(view);
  loop().advance(800);
  EXPECT_NEAR(view->y(), 10, 0.5);
  EXPECT_NE(std::get<ColorMatrixFilter>(view->filters().at(0)), ColorMatrixFilter());
  EffHelper::clearTweens();
  loop().advance(100);
  EXPECT_TRUE(view->filters().empty());
}

TEST_F(EffectsTest, QueuedCallsRunOneAFrameUnlessRemoved) {
  struct Worker final : Object {
    void keep(int number) { done.push_back(number); }
    // Records a negative number, so a dropped call that runs anyway is visible in done.
    void drop(int number) { done.push_back(-number); }
    void tick() { ++ticks; }
    std::vector<int> done;
    int ticks = 0;
  };
  auto worker = make<Worker>();
  loop().setFrameRate(10);
  // A frame lasts 100 ms. Ending at 1050 puts the clock between two frames, so each later step of
  // 100 crosses exactly one.
  loop().advance(1050);
  for (int number : {1, 2}) {
    FrameByFrameHandler::addHandler(worker.get(), &Worker::drop, number);
    FrameByFrameHandler::addHandler(worker.get(), &Worker::keep, number);
  }
  // Removes both queued drop calls whatever their argument, leaving keep(1) and keep(2) in order.
  FrameByFrameHandler::removeHandler(worker.get(), &Worker::drop);
  loop().advance(100);
  EXPECT_THAT(worker->done, ElementsAre(1));
  loop().advance(100);
  EXPECT_THAT(worker->done, ElementsAre(1, 2));
  // The queue is empty now, but the handler notices this on the following frame and stops then.
  EXPECT_TRUE(FrameByFrameHandler::isRunning());
  loop().advance(100);
  EXPECT_FALSE(FrameByFrameHandler::isRunning());

  FrameByFrameHandler::addEnterFrameHandler(worker.get(), &Worker::tick);
  FrameByFrameHandler::addEnterFrameHandler(worker.get(), &Worker::tick);
  loop().advance(200);
  EXPECT_EQ(worker->ticks, 2) << "a plain listener for every frame, added once";
  FrameByFrameHandler::removeEnterFrameHandler(worker.get(), &Worker::tick);
  loop().advance(200);
  EXPECT_EQ(worker->ticks, 2);
}

TEST_F(EffectsTest, FrameActionsReportAndStopAClip) {
  auto clip = art::clip("LoadingBarUI");
  auto helper = ActionHelper::ahFactory(clip, {{3, "onFramePatchEvent"}, {5, "stopAndPatchEvent"}});
  std::vector<std::string> heard;
  for (EventType type : {ActionEvent::PlayOnFrame, ActionEvent::ActionStop}) {
    helper->addEventListener(type, owner(), [&](Event& e) { heard.push_back(e.type + e.data["fr"].toText()); });
  }
  helper->seekAndPlay(1);
  loop().advance(1000);
  // Frame 3 reports and lets the clip run on, while frame 5 reports and stops it, although the
  // loop has time for more.
  EXPECT_THAT(heard, ElementsAre("ActionEvent.PlayOnFrame3", "ActionEvent.ActionStop5"));
  EXPECT_EQ(clip->currentFrame(), 5);

  // A frame outside the clip is refused when the helper is built, not when playback gets there.
  const auto beyond = [&] { ActionHelper::ahFactory(clip, {{51, "frStop"}}); };
  EXPECT_THAT(beyond, testing::ThrowsMessage<std::exception>("配置的帧数超出动画帧数范围.fr=50"));
}

TEST_F(EffectsTest, APictureIsSavedOnlyInsideApplicationStorage) {
  auto picture = make<BitmapData>(3, 2);
  ASSERT_TRUE(BmpSaveToFileUtils::saveToFile(*picture, "app-storage:/Caches/shareimgs/temp.png"));
  EXPECT_EQ(BitmapData::decode(*File::storage("Caches/shareimgs/temp.png").read())->width(), 3);
  // Refused are the application's own folder, a path that climbs out of storage, and a plain file
  // system path even though it points into the storage folder.
  for (const std::string& path :
       {std::string("app:/a.png"), std::string("app-storage:/../a.png"), storageFolder_ + "/a.png"}) {
    EXPECT_FALSE(BmpSaveToFileUtils::saveToFile(*picture, path)) << path;
  }
}

TEST_F(ApplicationTest, APortraitComesFromItsAccountsHostOrFallsBack) {
  // The general answer comes first; the full address below it still gets its own picture.
  answer("nimbra", "", 404);
  answer("avatar2.tillora.test/nimbra/10001/10001/100", make<BitmapData>(100, 100)->encodePng());
  answer("default.png", make<BitmapData>(7, 7)->encodePng());
  answer("10004", "no picture");
  Addon::setXml(Xml::parse(R"(<addon><DefaultHeadImageUrl url="http://assets.tillora.test/default.png"/></addon>)"));

  std::vector<double> widths;
  for (auto [uin, type] : {std::pair("10001", "Head"), {"10002", "Head"}, {"10003", ""}, {"10004", "Head"}}) {
    HeadPicLoader::getUserPortraitUrl(
        app(), uin, [&](const Ref<Bitmap>& portrait) { widths.push_back(portrait ? portrait->width() : 0); }, type);
    // Lets one request finish before the next begins, so widths follows the order of the accounts.
    // A null portrait is noted as 0.
    loop().advance(30000);
  }
  EXPECT_THAT(widths, ElementsAre(100, 7, 0));
}

}  // namespace
}  // namespace tillora
