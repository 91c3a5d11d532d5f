/*
 * Plays tweens and sequences on a loop that the tests move forward by hand: advance() takes
 * milliseconds, while durations and delays are in seconds. The fixture shares one target, box_,
 * and the string calls_, to which each note() callback adds its letter, so a single comparison
 * shows which callbacks ran, how often and in which order. Linear easing is chosen where a value
 * midway has to be worked out by simple proportion.
 */
#include "runtime/tween/Tween.h"

#include "runtime/gpu/Image.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {
namespace {

constexpr double kClose = 1e-4;

class TweenTest : public RuntimeTest {
 protected:
  Callback<> note(char letter) {
    return [this, letter] { calls_ += letter; };
  }

  Ref<gpu::Quad> box_ = make<gpu::Quad>(100, 40);
  std::string calls_;
};

TEST(Ease, RunsFromZeroToOneWithoutJumps) {
  // Relies on the Ease values running from 0 to BounceOut without gaps.
  for (int ease = 0; ease <= static_cast<int>(Ease::BounceOut); ++ease) {
    for (int step = 0; step < 1000; ++step) {
      const auto at = [&](int thousandths) { return applyEase(static_cast<Ease>(ease), thousandths / 1000.0); };
      ASSERT_NEAR(at(step), at(step + 1), 0.02) << "ease " << ease << " at " << step;
    }
  }
  // The Back curves leave the range 0 to 1, so results must not be clamped to it.
  EXPECT_LT(applyEase(Ease::BackIn, 0.3), 0);
  EXPECT_GT(applyEase(Ease::BackOut, 0.7), 1);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnTime) {
  tween(box_, 1).x(200).delay(0.5).onStart(note('s')).onComplete(note('c'));
  loop().advance(400);
  box_->setX(100);
  // The delay ends 100 ms into this step and the other 500 ms count towards the tween. Half way,
  // the default ease has covered 0.75 of the path from 100 to 200, hence 175. The x set during the
  // delay is the start.
  loop().advance(600);
  EXPECT_NEAR(box_->x(), 175, kClose);
  EXPECT_EQ(calls_, "s");
  loop().advance(500);
  EXPECT_EQ(box_->x(), 200);
  EXPECT_EQ(calls_, "sc");
  EXPECT_FALSE(isTweening(box_));
}

TEST_F(TweenTest, HoldsItsTargetOnlyWhileItPlays) {
  const Ref<Tween> kept = &tween(box_, 0).alpha(0).onComplete(strong(box_.get(), note('c')));
  // The fixture gives up its reference, so only the unfinished tween keeps the box alive. Once
  // finished it lets go, although kept still holds the tween itself, and a restart without a
  // target does nothing.
  const Weak<gpu::Quad> weak = std::exchange(box_, nullptr);
  EXPECT_TRUE(weak);
  loop().advance(20);
  EXPECT_EQ(calls_, "c");
  EXPECT_FALSE(weak);
  kept->restart();
  EXPECT_TRUE(kept->finished());
}

TEST_F(TweenTest, ANewerTweenTakesOverSharedProperties) {
  tween(box_, 2).x(100).y(100).onComplete(note('a'));
  tween(box_, 2).alpha(0).onComplete(note('x'));
  loop().advance(500);
  // Takes x from the first tween, which still finishes y and reports 'a'. The second loses alpha,
  // its only property, and never completes.
  tween(box_, 0.5).x(-5).alpha(1);
  loop().advance(2000);
  EXPECT_EQ(box_->position(), Point(-5, 100));
  EXPECT_EQ(box_->alpha(), 1);
  EXPECT_EQ(calls_, "a");
}

TEST_F(TweenTest, CanBeKilledOrCompletedByTarget) {
  tween(box_, 1).x(100).ease(Ease::Linear).onComplete(note('x'));
  loop().advance(500);
  killTweensOf(box_);
  tween(box_, 1).y(100).onComplete(note('c'));
  killTweensOf(box_, true);
  loop().advance(2000);
  EXPECT_NEAR(box_->x(), 50, kClose);
  EXPECT_EQ(box_->y(), 100);
  EXPECT_EQ(calls_, "c");
}

TEST_F(TweenTest, RunsBackwardsFromGivenValuesAndYoyos) {
  box_->setX(10);
  tween(box_, 1).x(110).from().ease(Ease::Linear).repeat(1, true);
  // from() puts the box at 110 at once and runs to 10, the value it had. At 1250 ms the return
  // pass is a quarter done: 10 + 0.25 * 100 = 35.
  EXPECT_EQ(box_->x(), 110);
  loop().advance(1250);
  EXPECT_NEAR(box_->x(), 35, kClose);
  loop().advance(1000);
  EXPECT_EQ(box_->x(), 110);
}

TEST_F(TweenTest, FollowsCurvesAndScalesAboutTheMiddle) {
  const auto other = make<gpu::Quad>(1, 1), third = make<gpu::Quad>(1, 1);
  // Here {0, 100} is a control point, giving (25, 75) half way; bezierThrough() passes through
  // that point itself.
  tween(other, 1).bezier({{0, 100}, {100, 100}}).ease(Ease::Linear);
  tween(third, 1).bezierThrough({{0, 100}, {100, 100}}).ease(Ease::Linear);
  tween(box_, 0.5).scaleAboutCenter(2);
  loop().advance(500);
  EXPECT_NEAR((other->position() - Point(25, 75)).length(), 0, kClose);
  EXPECT_NEAR((third->position() - Point(0, 100)).length(), 0, kClose);
  EXPECT_NEAR((box_->position() - Point(-50, -20)).length(), 0, kClose);
}

TEST_F(TweenTest, ANewDurationKeepsItsProgress) {
  const Ref<Tween> slide = &tween(box_, 1).x(100).ease(Ease::Linear);
  loop().advance(500);
  slide->setDuration(4);
  slide->setTimeScale(2);
  // 2 of 4 seconds are done, and at double speed 500 ms add one more: 3/4 of 100.
  loop().advance(500);
  EXPECT_NEAR(box_->x(), 75, kClose);
}

TEST_F(TweenTest, AnEndlessSequencePausesAndEndsWithItsTarget) {
  const auto bob = TweenSequence::endless();
  bob->append(box_, 0.5).y(-8).ease(Ease::Linear).onComplete(note('u'));
  bob->append(box_, 0.5).y(0).ease(Ease::Linear).onComplete(note('d'));
  loop().advance(1250);
  bob->pause();
  loop().advance(1000);
  EXPECT_NEAR(box_->y(), -4, kClose);
  bob->resume();
  loop().advance(250);
  EXPECT_EQ(calls_, "udu");
  box_->dispose();
  EXPECT_TRUE(bob->finished());
}

TEST_F(TweenTest, SequencesEndRepeatAndBearBeingKilledFromInside) {
  const auto twice = make<TweenSequence>(1), suicidal = TweenSequence::endless(), instant = TweenSequence::endless();
  twice->append(box_, 0.1).x(1).onComplete(note('t'));
  twice->onComplete(note('e'));
  suicidal->append(box_, 0.3).y(1).onComplete([&] { suicidal->kill(); });
  suicidal->append(box_, 0).y(2).onComplete(note('x'));
  // A round of no length must not keep an endless sequence looping within one advance().
  instant->append(nullptr, 0);
  loop().advance(1000);
  EXPECT_EQ(calls_, "tte");
  EXPECT_EQ(box_->y(), 1);
}

}  // namespace
}  // namespace tillora
