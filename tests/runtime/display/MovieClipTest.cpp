/*
 * Plays a small movie built in memory and checks its children, its timing and the reports about
 * missing art. The fixture registers the movie under art, and each test asks for its exported clip
 * by name. Jumps take effect at once, whereas playing needs the clip on the stage and the loop to
 * advance.
 */
#include "runtime/display/MovieClip.h"

#include "runtime/display/Art.h"
#include "runtime/display/Movie.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/movie/MovieFile.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {
namespace {

class MovieClipTest : public RuntimeTest {
 protected:
  // Three frames at 10 a second: a title on all, a lid from the second, and an event and a stop on the last.
  MovieClipTest() {
    // The symbol numbers are positions in the list below, so its order matters: 0 is the bitmap, 1
    // the text and 2 the sprite. The lid's smaller depth puts it under the title.
    const MoviePlacement title{.symbol = 1, .depth = 2, .name = "title"};
    const MoviePlacement lid{.symbol = 0, .depth = 1, .name = "lid"};
    MovieFile file{.frameRate = 10};
    file.symbols = {MovieBitmap{.bounds = {0, 0, 40, 40}}, MovieText{.width = 10, .height = 10},
                    MovieSprite{.frames = {{.placements = {title}, .actions = {{MovieAction::Kind::Stop}}},
                                           {.label = "open", .placements = {lid, title}},
                                           {.placements = {lid, title},
                                            .actions = {{.kind = MovieAction::Kind::RaiseEvent, .event = "opened"},
                                                        {MovieAction::Kind::Stop}}}}}};
    file.exports = {{"TestBox", 2}};
    movie_ = make<Movie>(file);
    art::addMovie(movie_);
  }

  Ref<Movie> movie_;
};

// The title is on both frames, so it must stay the same object with the text and position given by
// code, not be built anew.
TEST_F(MovieClipTest, KeepsChildrenThatTheNextFrameAlsoHas) {
  auto box = art::clip("TestBox");
  box->text("title").setText("宝箱");
  box->child("title").setX(7);
  auto added = box->addChild(make<Sprite>());

  box->gotoAndStop("open");
  EXPECT_EQ(box->text("title").text(), "宝箱");
  EXPECT_EQ(box->child("title").x(), 7);
  EXPECT_EQ(box->getChildAt(0)->name(), "lid");
  // The lid slips in at 0 and the title moves to 1, so a child added by code stays on top at 2.
  EXPECT_EQ(box->getChildIndex(added), 2);

  box->gotoAndStop(1);
  EXPECT_FALSE(box->getChildByName("lid"));
}

TEST_F(MovieClipTest, PlaysAtItsMoviesRateUntilAFrameStopsIt) {
  auto box = stage().addChild(art::clip("TestBox"));
  int opened = 0, scripted = 0;
  stage().addEventListener("opened", owner(), [&] { ++opened; });
  box->addFrameScript(3, [&] { ++scripted; });
  // The first frame carries a stop, so nothing moves until play is called.
  loop().advance(500);
  EXPECT_EQ(box->currentFrame(), 1);

  box->play();
  // A frame lasts 100 ms at the movie's own rate of 10, so 130 ms reach the second frame and not
  // the third.
  loop().advance(130);
  EXPECT_EQ(box->currentFrame(), 2);
  loop().advance(1000);
  EXPECT_EQ(box->currentFrame(), 3);
  // The last frame has no label of its own and keeps the one before it. The event reaches the
  // stage from the clip, and the stop there prevents a second round.
  EXPECT_EQ(box->currentLabel(), "open");
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(scripted, 1);
}

// A missing symbol and a child of the wrong kind throw, since there is nothing to return; an
// unknown label is only reported. That makes three reports.
TEST_F(MovieClipTest, ReportsWhatTheArtLacks) {
  EXPECT_THROW(art::clip("NoSuchSymbol"), std::runtime_error);
  EXPECT_THROW(art::clip("TestBox")->clip("title"), std::runtime_error);
  art::clip("TestBox")->gotoAndStop("shut");
  EXPECT_EQ(takeProblems().size(), 3u);
}

}  // namespace
}  // namespace tillora
