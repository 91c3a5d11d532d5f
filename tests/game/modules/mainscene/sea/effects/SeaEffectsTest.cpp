/*
 * Drives the sea scene's visual effects on a test stage and checks what each leaves behind. An
 * effect is put on the stage and its loop is advanced by simulated milliseconds, so the expected
 * positions, scales and frames can be stated exactly. Particle effects run from show() to
 * startdown(true), after which they stay empty even if shown again. Clip effects report their end
 * through a callback, and the comet reports its own through an event.
 */
#include <stdexcept>

#include "game/app/Consts.h"
#include "game/gpu/TextureClip.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/mainscene/sea/StarEffect.h"
#include "game/modules/mainscene/sea/effects/FullScreenBackground.h"
#include "game/modules/mainscene/sea/effects/GemSkillEff.h"
#include "game/modules/mainscene/sea/effects/ProgressStarEffect.h"
#include "game/modules/mainscene/sea/effects/ScoreEffect.h"
#include "game/modules/mainscene/sea/effects/SeaBaseEffect.h"
#include "game/modules/mainscene/sea/effects/SeaSparkEff.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/gpu/AnimationClock.h"
#include "runtime/particles/ParticleSystem.h"
#include "tests/game/modules/mainscene/sea/SeaArtTest.h"

namespace tillora {
namespace {

class SeaEffectsTest : public SeaArtTest {
 protected:
  // Lets a frame of the game's loop pass, at its own rate.
  void frames(int count) { loop().advance(count * 1000.0 / Consts::FRAME_RATE); }
};

TEST_F(SeaEffectsTest, BackdropsMirrorTheirQuarterOverTheScreenAndPulse) {
  for (const auto& [type, word] :
       std::vector<std::pair<int, std::string>>{{1, "kill"}, {6, "dot"}, {7, "slow"}, {8, "freeze"}, {3, "kill"}}) {
    EXPECT_EQ(FullScreenBackground::modeWord(type), word);
  }
  const auto backdrop = onStage(make<FullScreenBackground>(7));
  backdrop->setPosition(StageInstance::width / 2, StageInstance::height / 2);
  const auto batch = backdrop->batch();
  ASSERT_EQ(batch->numQuads(), 4);
  EXPECT_NEAR(batch->width(), StageInstance::width, 0.5);
  EXPECT_NEAR(batch->bounds().x, -StageInstance::width / 2, 0.5);
  const double start = batch->scaleX();
  // Half a pulse lasts 500 ms, so the two checks land on the peak (1.2 times the start) and back
  // at the start.
  loop().advance(500);
  EXPECT_NEAR(batch->scaleX(), start * 1.2, 0.01);
  loop().advance(500);
  EXPECT_NEAR(batch->scaleX(), start, 0.01);
  backdrop->removeFromParent(true);
  // A pulse still running would stand at its 1.2 peak again here, so an unchanged scale shows that
  // it stopped.
  loop().advance(500);
  EXPECT_NEAR(batch->scaleX(), start, 0.01) << "the pulse ends with the backdrop";
}

TEST_F(SeaEffectsTest, ParticleEffectsRunTheirEmittersAndClearOnce) {
  const auto bubbles = onStage(make<PaoPaoEffect>("sea.PaoPao"));
  bubbles->show();
  ASSERT_TRUE(bubbles->particle());
  EXPECT_EQ(bubbles->particle()->config.maxParticles, 10);
  // The emitter sits below the bottom edge by 100 units, scaled to the screen, so bubbles are born
  // out of sight.
  EXPECT_NEAR(bubbles->particle()->emitter.y, StageInstance::height + 100 * Consts::GLINT_SCREEN_SCALE, 1e-9);
  EXPECT_TRUE(bubbles->particle()->config.additive);

  const auto frost = onStage(make<FullFreezeEff>("sea.FullEff.Freeze"));
  frost->show();
  ASSERT_EQ(frost->particles().size(), 4u);
  EXPECT_EQ(frost->particles()[3]->position(), Point(StageInstance::width, StageInstance::height));
  loop().advance(5000);
  int alive = 0;
  for (const auto& system : frost->particles()) alive += system->numParticles();
  EXPECT_GT(alive, 0);
  // The bound is summed over the four systems: 4 * 131 = 524 live particles at most.
  EXPECT_LE(alive, 4 * 131);

  const auto drops = onStage(make<FullSlowEff>("sea.FullEff.Slow"));
  drops->show();
  ASSERT_EQ(drops->particles().size(), 2u);
  EXPECT_EQ(drops->particles()[0]->position(), Point(0, StageInstance::height / 2));
  EXPECT_EQ(drops->particles()[1]->x(), StageInstance::width);

  drops->startdown(true);
  EXPECT_TRUE(drops->particles().empty());
  EXPECT_EQ(drops->numChildren(), 0);
  // Clearing twice must do no harm, and it is final: the later show() brings no emitter back.
  drops->startdown(true);
  drops->show();
  EXPECT_TRUE(drops->particles().empty()) << "nothing to show once cleared";
  bubbles->startdown(true);
  bubbles->show();
  EXPECT_FALSE(bubbles->particle());
}

// The dot spark has more than four frames.
TEST_F(SeaEffectsTest, SparksLoopTheirMiddleUntilToldToEnd) {
  // All three sparks below share this counter, so the expected values run on: 1, 2, then 3.
  int ended = 0;
  Ref<SeaSparkEff> endedWith;
  const auto count = [&](const Ref<SeaSparkEff>& spark) {
    ++ended;
    endedWith = spark;
  };

  // The loop's end is exclusive: from 1 to 3 only frames 1 and 2 repeat. playEnd() then jumps to
  // frame 4, one past the loop's end, and the rest plays out before the callback runs and the clip
  // is let go.
  const auto dot = onStage(make<SeaSparkEff>(6, 1, 3, count));
  ASSERT_TRUE(dot->textClip());
  std::set<int> shown;
  for (int i = 0; i < 30; ++i) {
    loop().advance(100);
    if (dot->textClip()) shown.insert(dot->textClip()->currentframe());
  }
  EXPECT_EQ(shown, (std::set<int>{1, 2}));
  dot->playEnd();
  EXPECT_EQ(dot->textClip()->currentframe(), 4);
  loop().advance(1000);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(endedWith, dot);
  EXPECT_FALSE(dot->textClip());

  // Negative bounds count back from the end as frames + bound + 1. With 10 frames, -3 becomes 8
  // and -2 becomes 9, so the loop holds on frame 8 alone. The callback then runs inside playEnd(),
  // with no need to advance the loop.
  const auto freeze = onStage(make<SeaSparkEff>(8, -3, -2, count));
  const int frames = freeze->textClip()->totalframes();
  EXPECT_EQ(freeze->loopStart(), frames - 2);
  EXPECT_EQ(freeze->loopEnd(), frames - 1);
  loop().advance(3000);
  EXPECT_EQ(freeze->textClip()->currentframe(), frames - 2);
  freeze->playEnd();
  EXPECT_EQ(ended, 2) << "no frame lies between the loop and the end";

  const auto kill = onStage(make<SeaSparkEff>(13, 0, 0, count));
  loop().advance(5000);
  EXPECT_EQ(ended, 3) << "an instant kill's spark plays once";

  // For this spark an empty loop is refused just like a reversed one, while the kill spark above
  // accepts 0, 0. A type without a clip does not throw; it simply has none.
  EXPECT_THROW(make<SeaSparkEff>(6, 5, 5), std::invalid_argument);
  EXPECT_THROW(make<SeaSparkEff>(6, 3, 2), std::invalid_argument);
  EXPECT_FALSE(make<SeaSparkEff>(5)->textClip());
}

TEST_F(SeaEffectsTest, ADeathBurstHandsBackItsValueAtItsLastFrame) {
  int deaths = 0, handed = 0;
  // The effect passes the second callback to the first instead of running it. The death is counted
  // only because the first calls value(); if the effect ran it as well, deaths would be 2.
  const auto burst = FishDieEffect::create(
      [&](const Ref<FishDieEffect>& effect, const Callback<>& value) {
        ++handed;
        EXPECT_TRUE(effect);
        value();
      },
      [&] { ++deaths; });
  ASSERT_TRUE(burst);
  onStage(burst);
  EXPECT_GT(burst->textureWidth(), 0);
  loop().advance(2000);
  EXPECT_EQ(handed, 1);
  EXPECT_EQ(deaths, 1);
  EXPECT_FALSE(burst->clip());
}

// Sets up a level 2 comet of type 8 at its slot, aimed at a plain sprite that stands in for the
// fish. The listener and the comet's fields are in place before show().
class GemCometTest : public SeaEffectsTest {
 protected:
  void SetUp() override {
    SeaEffectsTest::SetUp();
    fish_ = onStage(make<gpu::Sprite>());
    comet_ = onStage(make<GemSkillEff>("Eff.Fire"));
    comet_->slotPoint = {100, 100};
    comet_->setPosition(comet_->slotPoint);
    comet_->level = 2;
    comet_->effType = 8;
    comet_->target = fish_;
    comet_->addEventListener(GemSkillEff::REMOVE_GEM_SKILL_EFF, owner(),
                             [this](Event& event) { removals_.push_back(event.data.toInt()); });
    comet_->show();
  }

  // The comet is stepped by hand: one update() for each frame of the loop, so its flight and its
  // particles keep the same pace.
  void fly(int frames) {
    for (int i = 0; i < frames; ++i) {
      comet_->update();
      // The parameter hides the inherited method of the same name, so the call must be qualified.
      SeaEffectsTest::frames(1);
    }
  }

  Ref<gpu::Sprite> fish_;
  Ref<GemSkillEff> comet_;
  std::vector<int> removals_;
};

TEST_F(GemCometTest, FliesToItsTargetBurstsAndReportsItsEnd) {
  // The slot is at (100, 100), so the fish is 300 and 400 away along the axes, 500 in a straight
  // line.
  fish_->setPosition(400, 500);
  fly(1);
  EXPECT_EQ(comet_->particle()->config.startColor.blue, 1) << "freeze's colours";
  EXPECT_EQ(comet_->particle()->config.sourcePositionVariance.x, 8);
  fly(200);
  EXPECT_TRUE(comet_->bursting());
  EXPECT_EQ(removals_, std::vector<int>{comet_->onlyID});
  EXPECT_NE(make<GemSkillEff>("Eff.Fire")->onlyID, comet_->onlyID);
}

TEST_F(GemCometTest, GoesQuietWhenItsFishLeaves) {
  fish_->setPosition(1000, 100);
  fly(5);
  // Five frames in, the comet is still under way to a fish 900 away. Losing the target clears its
  // children but sends no removal event, so a listener cannot count on that event for every comet.
  fish_->removeFromParent(true);
  fly(200);
  EXPECT_TRUE(removals_.empty());
  EXPECT_EQ(comet_->numChildren(), 0);
}

TEST_F(SeaEffectsTest, AStarSparkleTakesItsClipOffAtItsLastFrameAndLeavesItself) {
  // The sea hub's windows play it, from the secondary atlas.
  FarmAssetsManager::loadSubTexture();
  loop().settle();
  int done = 0;
  const auto star = onStage(make<StarEffect>([&] { ++done; }));
  ASSERT_EQ(star->numChildren(), 1);
  // Holding the clip here lets it be examined after the star has let it go.
  const Ref<DisplayObject> clip = star->getChildAt(0);
  loop().advance(2000);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(clip->parent());
  // The clip is only detached, and the star stays on the stage, so taking the star off is left to
  // whoever added it.
  EXPECT_FALSE(clip->disposed());
  EXPECT_TRUE(star->parent());
}

TEST_F(SeaEffectsTest, BarSparksStreamLeftFromTheTipUntilCleared) {
  const auto sparks = onStage(make<ProgressStarEffect>());
  sparks->show();
  ASSERT_TRUE(sparks->particle());
  EXPECT_EQ(sparks->particle()->config.maxParticles, 20);
  EXPECT_EQ(sparks->particle()->emitter, Point());
  loop().advance(500);
  EXPECT_GT(sparks->particle()->numParticles(), 0);
  sparks->startdown(true);
  EXPECT_FALSE(sparks->particle());
  sparks->show();
  EXPECT_FALSE(sparks->particle());
}

TEST_F(SeaEffectsTest, ScoreStarsStopWithoutBeingDisposed) {
  const auto stars = onStage(make<ScoreEffect>("hive.star"));
  stars->show();
  // startdown() drops the effect's own reference, so this one keeps the system available for the
  // parent check.
  const Ref<gpu::ParticleSystem> system = stars->particle();
  ASSERT_TRUE(system);
  stars->startdown(true);
  EXPECT_FALSE(stars->particle());
  EXPECT_FALSE(system->parent());
  stars->startdown(true);
  stars->show();
  EXPECT_FALSE(stars->particle());
}

}  // namespace
}  // namespace tillora
