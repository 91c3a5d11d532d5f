/*
 * Draws vector clips into bitmaps in several ways and checks which frames come out, at what size
 * and when. The source clips carry their frame number in the blue of their colour, so one pixel of
 * a result tells which frame it came from. Drawing is put off in the workers and the lazy clips:
 * starting or seeking only asks for it, and the tests must play frames or advance the loop before
 * they look.
 */
#include "game/gpu/BitmapClipDataWorker.h"
#include "game/gpu/BitmapIMG.h"
#include "game/gpu/BitmapRC.h"
#include "game/gpu/BitmapSprite.h"
#include "game/gpu/BmpToggleBtn.h"
#include "game/gpu/QVFUtil.h"
#include "runtime/display/Stage.h"
#include "tests/game/gpu/TestArt.h"

namespace tillora {
namespace {

using testing::ElementsAre;
using RasterisingTest = RuntimeTest;

// Needs a view whose first child is a Bitmap with a picture in it.
int shownFrame(const Container& view) { return frameNumberOf(view.getChildAt(0).as<Bitmap>()->bitmapData()); }

TEST_F(RasterisingTest, SettingsTakeOnlyTheKeysThatAreThere) {
  const DrawSetting sized = DrawSetting::from(Value::map({{"maxSize", Value::map({{"x", 40}, {"y", 30}})}}));
  EXPECT_EQ(sized.maxSize, Point(40, 30));
  EXPECT_EQ(sized.toString(), "scaleX=1.0&scaleY=1.0");
  // Scale and quality are multiplied for each axis: 2 * 0.75 = 1.5 across, and 2 down, where no
  // quality was given.
  EXPECT_EQ(DrawSetting::from(Value::map({{"scale", 2}, {"quality_x", 0.75}})).toString(), "scaleX=1.5&scaleY=2.0");
}

TEST_F(RasterisingTest, AFrameIsDrawnAtItsQualityAndShownAtTheInverse) {
  const auto clip = numberedClip(1, {-5, -2, 20, 10});
  clip->setScale9Grid(Rect(1, 1, 4, 4));
  // The qualities 2 and 4 turn 20 by 10 into 40 by 40. The origin and the grid are kept in drawn
  // pixels, so 5 becomes 10 and 2 becomes 8, and the inverse scales 0.5 and 0.25 bring the picture
  // back to its size.
  const BitmapFrame frame = BitmapFrame::fromDisplayObj(clip, 1, 2, 4);
  EXPECT_EQ(frame.bmd->rect(), Rect(0, 0, 40, 40));
  EXPECT_EQ(Rect(frame.x, frame.y, frame.scaleX, frame.scaleY), Rect(10, 8, 0.5, 0.25));
  EXPECT_EQ(frame.scale9Grid, Rect(2, 4, 8, 16));

  const auto picture = solidFrame(4, 4).bmd;
  // The pixel (4, 4) exists only in the enlarged picture, as the source ends at 3. The source is
  // disposed once it has been drawn.
  EXPECT_EQ(BitmapFrame::fromDisplayObj(picture, 2).bmd->getPixel32(4, 4), kRed);
  EXPECT_TRUE(picture->disposed());
}

TEST_F(RasterisingTest, AWorkerDrawsTheKeyFramesAtTheNextFrame) {
  const struct {
    int frames, wanted, drawn, last;
  } cases[] = {{45, 30, 23, 45}, {45, 0, 45, 45}, {45, 99, 45, 45}, {10, 3, 3, 9}, {1, 30, 1, 1}};
  for (const auto& [frames, wanted, drawn, last] : cases) {
    const auto worker = make<BitmapClipDataWorker>("a", numberedClip(frames), DrawSetting{.totalFrames = wanted});
    worker->start();
    // Starting draws nothing yet; the frames appear once ENTER_FRAME comes.
    EXPECT_EQ(worker->clipData()->totalFrames(), 0);
    playFrames(2);
    EXPECT_TRUE(worker->complete());
    ASSERT_EQ(worker->clipData()->totalFrames(), drawn);
    EXPECT_EQ(frameNumberOf(worker->clipData()->getFrameData(drawn - 1)), last);
    EXPECT_EQ(errorOf([&] { worker->clipData()->getFrame(drawn); }), "index越界!");
  }
}

TEST_F(RasterisingTest, AWorkerFailsWithoutAClipOrWithOneTooLarge) {
  // A null clip and one 9000 pixels wide are both reported as a single ERROR event, not as an
  // exception.
  for (const auto& clip : {Ref<MovieClip>(), numberedClip(2, {0, 0, 9000, 1})}) {
    const auto worker = make<BitmapClipDataWorker>("a", clip);
    int errors = 0;
    worker->addEventListener(Event::ERROR, owner(), [&] { ++errors; });
    worker->start();
    playFrames(1);
    EXPECT_EQ(errors, 1);
  }
}

TEST_F(RasterisingTest, StandInsTakeTheSourcesNameAndPlaceAndReportItsSize) {
  const auto source = numberedClip(1, {-10, 0, 100, 40});
  source->setName("panel");
  source->setPosition(30, 5);

  const auto sprite = stage().addChild(make<BitmapSprite>(source, 2, true, true));
  EXPECT_EQ(sprite->name(), "panel");
  EXPECT_EQ(sprite->position(), Point(40, 10));
  // The local bounds are those of the picture at double size, centred on the origin, while width
  // and height answer with the source's 100 by 40.
  EXPECT_EQ(sprite->localBounds(), Rect(-100, -40, 200, 80));
  EXPECT_EQ(Point(sprite->width(), sprite->height()), Point(100, 40));
  sprite->destory();
  EXPECT_FALSE(sprite->parent());

  const auto image = make<BitmapIMG>(source, 0.5, false);
  // Created this way the image stays empty until update() draws it.
  EXPECT_FALSE(image->bitmapData());
  image->update();
  // The source's position and origin are scaled together: (30 - 10) * 0.5 = 10 and 5 * 0.5 = 2.5.
  EXPECT_EQ(image->bounds(), Rect(10, 2.5, 50, 20));
  EXPECT_EQ(image->bitmapData()->getPixel32(1, 1), 0xff000001);
}

TEST_F(RasterisingTest, APreRenderedClipPlaysToItsEndFrameAndCallsBackOneFrameLater) {
  const auto clip = make<BmpRC>(numberedClip(5, {-10, -20, 8, 8}, {{2, "walk"}, {4, "rest"}}), 2);
  EXPECT_EQ(clip->localBounds(), Rect(-20, -40, 16, 16));
  // The first label begins at frame 2, so frame 1 has none.
  EXPECT_EQ(clip->getCrtLabel(), std::nullopt);

  int calls = 0;
  // The end label lies before the start label, so playing wraps: 4, 5, 1, 2. The clip stops there,
  // and the callback has come exactly once after the further frames.
  clip->seekAndPlay("rest", "walk", [&](BmpRC&) { ++calls; });
  std::vector<int> shown;
  for (; clip->isPlaying(); playFrames(1)) shown.push_back(shownFrame(*clip));
  EXPECT_THAT(shown, ElementsAre(4, 5, 1, 2));
  playFrames(3);
  EXPECT_EQ(calls, 1);

  clip->seekAndStop(3);
  // An unknown label leaves the clip on frame 3, which belongs to "walk" because a label holds
  // until the next one. As a target for play() it is never reached, so the clip keeps running.
  clip->seekAndStop("unknown");
  EXPECT_EQ(clip->getCrtLabel(), "walk");
  clip->play("unknown");
  playFrames(12);
  EXPECT_TRUE(clip->isPlaying());

  // The exported origin is in the source's pixels, although the clip is shown at twice that size.
  EXPECT_EQ(Point(clip->toBitmapFrames()[0].x, clip->toBitmapFrames()[0].y), Point(10, 20));
  clip->destroy();
  EXPECT_TRUE(clip->toBitmapFrames().empty());
  // Drawing again after destroy() works because the clip still has its source.
  clip->recache();
  EXPECT_EQ(clip->getTotalFrames(), 5);
}

TEST_F(RasterisingTest, APreRenderedClipsByteFormIsExact) {
  const Bytes form = fromHex(
      "3f8ccccd 3f800000 40000000 00000001 00000008 3f800000 40000000 ff000001 ff000001"
      "00000001 c0000000 40400000 00000001 0002 6f6e 00000001");
  EXPECT_EQ(make<BmpRC>(numberedClip(1, {-2, 3, 1, 1}, {{1, "on"}}), 1, 2)->serialize(), form);

  const auto clip = make<BmpRC>(numberedClip(3));
  // Other leading bytes are refused with false, a cut form throws. Both must leave the clip's own
  // three frames in place, so nothing may be replaced before the whole form is read.
  EXPECT_FALSE(clip->deserialize(fromHex("3f800000") + form.substr(4), nullptr));
  EXPECT_THROW(clip->deserialize(form.substr(0, form.size() - 1), nullptr), FormatError);
  EXPECT_EQ(shownFrame(*clip), 1);
  EXPECT_EQ(clip->getTotalFrames(), 3);
  EXPECT_TRUE(clip->deserialize(form, nullptr));
  EXPECT_EQ(clip->serialize(), form);
  EXPECT_EQ(clip->localBounds(), Rect(-2, 6, 1, 2));
}

TEST_F(RasterisingTest, AToggleFlipsOnlyBetweenItsTwoStates) {
  const auto toggle = stage().addChild(
      make<BmpToggleBtn>(numberedClip(3, {0, 0, 10, 10}, {{1, "idle"}, {2, "onState"}, {3, "offState"}})));
  const auto afterClick = [&] {
    stage().tap({5, 5});
    return toggle->getCrtFrame();
  };
  EXPECT_EQ(afterClick(), 1);
  toggle->toState("onState");
  // The request for "idle" is ignored: the next click still goes from on to off. From idle itself
  // a click does nothing, as the first one showed.
  toggle->toState("idle");
  EXPECT_EQ(afterClick(), 3);
  EXPECT_EQ(afterClick(), 2);
}

TEST_F(RasterisingTest, ALazyClipDrawsAtTheFirstSeekAndShowsTheLatestRequest) {
  const auto clip = make<BitmapRC>(numberedClip(3));
  loop().advance(100);
  EXPECT_FALSE(clip->getBmd(0));
  // Nothing is drawn before the first seek. Of the requests made while waiting, the latest that
  // names an existing frame wins; 4 is beyond the end and does not displace 2.
  clip->seekAndStop(3);
  clip->seekAndStop(2);
  clip->seekAndStop(4);
  EXPECT_EQ(clip->currentFrame(), 0);
  loop().advance(100);
  EXPECT_EQ(shownFrame(*clip), 2);
  EXPECT_FALSE(clip->getBmd(3));

  clip->play(false);
  // Not every ENTER_FRAME is a step: two leave the clip on frame 2, and five in all bring it round
  // to 1.
  playFrames(2);
  EXPECT_EQ(shownFrame(*clip), 2);
  playFrames(3);
  EXPECT_EQ(shownFrame(*clip), 1);
  EXPECT_EQ(clip->currentFrame(), 1);

  const auto abandoned = make<BitmapRC>(numberedClip(3));
  abandoned->seekAndStop(1);
  // Giving the clip up before the loop runs also cancels the drawing that was asked for.
  abandoned->destory();
  loop().advance(100);
  EXPECT_FALSE(abandoned->getBmd(0));
}

TEST_F(RasterisingTest, RepackingPutsTheChosenExportsOnTheStage) {
  MovieFile library = numberedMovie(3, {0, 0, 4, 4});
  library.exports = {{"Animal_7_4", 0}, {"FS_1", 1}, {"Animal_7_3", 2}};
  // "*" keeps the order of the file. "Animal_" selects by prefix and sorts, so 7_3 comes before
  // 7_4 although the file lists them the other way round.
  const std::pair<const char*, std::vector<std::string>> cases[] = {{"*", {"Animal_7_4", "FS_1", "Animal_7_3"}},
                                                                    {"FS", {"FS_1"}},
                                                                    {"Animal_", {"Animal_7_3", "Animal_7_4"}},
                                                                    {"none", {}}};
  for (const auto& [linkage, expected] : cases) {
    Ref<MovieClip> root;
    QVFUtil::repackByLinkage(bytesOf(library), linkage, [&](Ref<MovieClip> loaded) { root = loaded; });
    // The clip is handed over through a callback, so the loop has to settle before root is read.
    loop().settle();
    std::vector<std::string> names;
    for (const auto& child : root->children()) names.push_back(child->name());
    EXPECT_EQ(names, expected);
    // The chosen exports all lie side by side in one frame, named as they were exported, and the
    // new movie exports nothing.
    EXPECT_EQ(root->totalFrames(), 1);
    EXPECT_TRUE(root->movie()->exportNames().empty());
  }
  EXPECT_THROW(QVFUtil::repackQvf("no movie", "*"), MovieError);
}

}  // namespace
}  // namespace tillora
