/*
 * Checks the controls laid over the sea game one by one, without a game behind them: skill
 * buttons, aiming circle, round clock, mode dial, gauge, score and target card. A test makes its
 * control, mostly puts it on the stage, moves the loop's time forward by hand and reads the
 * control's state. Callbacks and events are counted, since an end reported twice is as wrong as
 * one that is missing. Where time matters the steps build on each other, so changing one advance
 * shifts the figures expected after it.
 */
#include "game/app/Consts.h"
#include "game/gpu/GlintImageTextField.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/mainscene/sea/game/hud/SeaHud.h"
#include "game/modules/mainscene/sea/game/hud/SeaSkill.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/core/Timer.h"
#include "runtime/gpu/Image.h"
#include "runtime/tween/Tween.h"
#include "tests/game/modules/mainscene/sea/SeaArtTest.h"

namespace tillora {
namespace {

using SeaHudTest = SeaArtTest;

TEST_F(SeaHudTest, SkillsUnlockAtTheirLevel) {
  struct Case {
    int type;
    uint32_t level;
    bool ready;
  };
  // The cases for types 6 and 8 sit on both sides of their thresholds, levels 7 and 4, while type
  // 7 is open from level 1. A locked skill stays fully covered and an open one has no cover.
  for (const Case& c : {Case{6, 6, false}, Case{6, 7, true}, Case{8, 3, false}, Case{8, 4, true}, Case{7, 1, true}}) {
    const auto skill = make<SeaSkill>(c.type, c.level);
    EXPECT_EQ(skill->complete(), c.ready) << c.type << " at " << c.level;
    EXPECT_EQ(skill->coverHeight(), c.ready ? 0 : skill->coverSize());
  }
}

TEST_F(SeaHudTest, ALockedSkillShowsItsLevelAndIgnoresEverything) {
  Consts::COPYRIGHT_VERSION = true;
  const auto dot = onStage(make<SeaSkill>(6, 3));
  ASSERT_TRUE(dot->unlockLabel());
  EXPECT_EQ(dot->unlockLabel()->text(), "鱼池\n等级:7");
  EXPECT_TRUE(dot->lock());
  // A locked skill must refuse both calls. A cooldown that started here would finish by making the
  // skill ready, and so unlock it.
  dot->countdown();
  dot->showLight();
  EXPECT_FALSE(dot->tweener);
  EXPECT_FALSE(dot->glowing());
  EXPECT_FALSE(dot->complete());
  // The size is checked to be above zero first, because a full cover and an empty one would be
  // equal if it were 0.
  EXPECT_GT(dot->coverSize(), 0);
  EXPECT_EQ(dot->coverHeight(), dot->coverSize());
}

// The label is centred on the icon's bottom-right corner and the lock stands right of the icon, unless that would cut
// them at the screen's edge or lay them over another button: then they move onto the icon, each on its own.
TEST_F(SeaHudTest, ALockedSkillKeepsItsLockAndLabelOnTheScreen) {
  const Rect screen(0, 0, StageInstance::width, StageInstance::height);
  // The pair tells separately whether the lock and the label are at their usual places, since
  // either can be moved without the other.
  const auto atItsPlace = [](const SeaSkill& skill) {
    const Ref<gpu::Image>& lock = skill.lock();
    const Rect label = skill.unlockLabel()->getBounds(&skill);
    return std::pair{
        lock->x() == skill.textureWidth + 0.45 * lock->width() && lock->y() == lock->height(),
        std::abs(label.center().x - skill.textureWidth) < 1 && std::abs(label.center().y - skill.textureHeight) < 1};
  };
  struct Place {
    const char* where;
    double right, bottom;  // The gaps between the icon and the screen's edges.
    bool lockKept, labelKept;
  };
  for (const Place& c :
       {Place{"in the middle", 400, 300, true, true}, Place{"in the corner", 20, 20, false, false},
        Place{"at the bottom", 400, 20, true, false}, Place{"left of another button", 300, 300, false, true}}) {
    const auto skill = onStage(make<SeaSkill>(6, 3));
    ASSERT_TRUE(skill->lock() && skill->unlockLabel());
    skill->setPosition(screen.width - skill->textureWidth - c.right, screen.height - skill->textureHeight - c.bottom);
    // A neighbour whose corner reaches into the lock's own place, clear of the label.
    const Rect lock = skill->lock()->getBounds(nullptr);
    // The neighbour covers the right tenth of the lock in its upper half and comes from above, so
    // the lock has to give way while the label below can stay.
    const Rect neighbour(lock.right() - 0.1 * lock.width, lock.y - 100, 100, 100 + lock.height / 2);
    // In the other cases the list holds an empty rectangle, which must not push anything aside.
    const std::vector<Rect> others = {std::string_view(c.where).starts_with("left") ? neighbour : Rect()};
    skill->keepMarksWithin(screen, others);
    // Bounds taken against null are in stage coordinates, the same as those of the screen
    // rectangle.
    EXPECT_TRUE(screen.contains(skill->lock()->getBounds(nullptr))) << c.where;
    EXPECT_TRUE(screen.contains(skill->unlockLabel()->getBounds(nullptr))) << c.where;
    EXPECT_EQ(atItsPlace(*skill), std::pair(c.lockKept, c.labelKept)) << c.where;
  }
}

TEST_F(SeaHudTest, ACooldownWithdrawsTheCoverAndEndsGlowing) {
  const auto slow = onStage(make<SeaSkill>(7, 1));
  slow->showLight();
  EXPECT_TRUE(slow->glowing());
  loop().advance(1000);
  EXPECT_NEAR(slow->glow()->alpha(), 1, 0.01);

  slow->countdown(45);
  EXPECT_FALSE(slow->glowing());
  EXPECT_EQ(slow->glow()->alpha(), 0);
  EXPECT_FALSE(slow->touchable());
  // 22.5 of the 45 seconds have passed, so half of the cover is left.
  loop().advance(22500);
  EXPECT_NEAR(slow->coverHeight(), slow->coverSize() / 2, 0.2);
  slow->countdown(45);
  // This brings the cooldown to 32.5 seconds, where the pause holds it. The last 12.6 take it to
  // 45.1, just past its end, which shows that the second countdown(45) changed nothing.
  loop().advance(10000);
  slow->tweener->pause();
  loop().advance(30000);
  EXPECT_FALSE(slow->complete()) << "a second countdown neither restarts nor lengthens it, and a pause holds it";
  slow->tweener->resume();
  loop().advance(12600);
  EXPECT_TRUE(slow->complete());
  EXPECT_TRUE(slow->touchable());
  EXPECT_TRUE(slow->glowing());
  EXPECT_EQ(slow->coverHeight(), 0);
}

TEST_F(SeaHudTest, TheCircleGrowsWithTheLevelAndBurstsOnce) {
  const auto low = make<SkillMatrix>(7, 1);
  const auto high = make<SkillMatrix>(7, 10);
  // The scale is 1 + 0.15 per level: 1.15 at level 1 and 2.5 at level 10. The hit area grows in
  // the same proportion.
  EXPECT_DOUBLE_EQ(low->levelScale(), 1.15);
  EXPECT_DOUBLE_EQ(high->levelScale(), 2.5);
  EXPECT_NEAR(high->hitTestArea() / low->hitTestArea(), 2.5 / 1.15, 1e-9);
  low->setScale(1.5);
  EXPECT_NEAR(low->smallImg->width() * low->scaleX(), 1.5 * 2 * low->hitTestArea(), 1e-6)
      << "the screen scale draws it larger than it hits";

  onStage(low);
  int done = 0;
  low->playBomb([&] { ++done; });
  // The second call comes while the burst is already running, and its callback must not run as
  // well.
  low->playBomb([&] { ++done; });
  loop().advance(430);
  EXPECT_EQ(done, 0);
  loop().advance(30);
  EXPECT_EQ(done, 1);
  loop().advance(1000);
  EXPECT_EQ(done, 1);
}

TEST_F(SeaHudTest, TheClockCountsDownGainsTimeAndTimesOut) {
  EXPECT_EQ(SeaTimeBar::clockText(65), "01:05");
  EXPECT_EQ(SeaTimeBar::clockText(9), "00:09");
  EXPECT_EQ(SeaTimeBar::clockText(6000), "100:00");

  const auto clock = onStage(make<SeaTimeBar>(90));
  EXPECT_EQ(clock->text(), "01:30");
  EXPECT_NEAR(clock->fillWidth(), 296, 1e-9);
  std::vector<std::string> events;
  clock->addEventListener(SeaTimeBar::TIME_COUNT, owner(), [&] { events.push_back(clock->text()); });
  clock->addEventListener(SeaTimeBar::TIME_OUT, owner(), [&] { events.push_back("out"); });
  clock->startCountdown(90);
  loop().advance(1000);
  EXPECT_EQ(clock->text(), "01:29");
  // The bar moves in whole percent, rounded down: 89 of 90 seconds is 98.9 percent, drawn as 98.
  EXPECT_NEAR(clock->fillWidth(), 296 * 0.98, 1e-9);
  loop().advance(4000);
  clock->addTime(10);
  // After 5 seconds 85 are left, and 10 more make 95. That exceeds the 90 the bar was measured
  // against, so 95 becomes the new full width; a second later 94 of 95 is 98 percent again.
  EXPECT_EQ(clock->text(), "01:35");
  EXPECT_EQ(clock->referenceTotal(), 95u);
  EXPECT_NEAR(clock->fillWidth(), 296, 1e-9);
  loop().advance(1000);
  EXPECT_EQ(clock->text(), "01:34");
  EXPECT_NEAR(clock->fillWidth(), 296 * 0.98, 1e-9);

  events.clear();
  loop().advance(94000);
  ASSERT_GE(events.size(), 2u);
  // The clock shows 00:00 and announces that count before it reports the time-out, so a listener
  // sees the zero first.
  EXPECT_EQ(events[events.size() - 2], "00:00");
  EXPECT_EQ(events.back(), "out");
  EXPECT_EQ(std::count(events.begin(), events.end(), "out"), 1);
  clock->addTime(30);
  EXPECT_EQ(clock->text(), "00:30");
  EXPECT_NEAR(clock->fillWidth(), 296 * 0.31, 1e-9) << "int(30 / 95 * 100)";
  // Adding time to a clock that has run out does not set it going, so the timer is started by
  // hand; the clock must then be able to time out a second time.
  clock->timer->start();
  loop().advance(30000);
  EXPECT_EQ(std::count(events.begin(), events.end(), "out"), 2);
}

TEST_F(SeaHudTest, TheModeDialCountsOncePerSecondAndHolds) {
  const auto dial = onStage(make<CountdownClock>(8));
  EXPECT_EQ(dial->time(), 5);
  EXPECT_TRUE(dial->skillImg);
  EXPECT_FALSE(make<CountdownClock>(1)->skillImg);
  int ends = 0;
  dial->countdown(6, [&] { ++ends; });
  EXPECT_EQ(dial->time(), 6);
  // Only whole seconds count, so 2.5 of them take the dial from 6 to 4.
  loop().advance(2500);
  EXPECT_EQ(dial->time(), 4);
  dial->pauseCount();
  loop().advance(5000);
  EXPECT_EQ(dial->time(), 4);
  dial->continueCount();
  // A second call to continue must not add another count, or the next second would take off two.
  dial->continueCount();
  loop().advance(1000);
  EXPECT_EQ(dial->time(), 3);
  loop().advance(3000);
  EXPECT_EQ(dial->time(), 0);
  EXPECT_EQ(ends, 1);
  loop().advance(3000);
  EXPECT_EQ(ends, 1);
}

TEST_F(SeaHudTest, TheGaugeStopsAtAHundredAndGlowsInBetween) {
  const auto gauge = onStage(make<SeaPowerBar>("sea.PowerBG", "sea.PowerBar", 128));
  struct Case {
    double written;
    uint32_t read;
    bool glow;
  };
  // 150 is cut to 100. The light is hidden at 2 and at 100 and visible at 3 and 99, the values
  // just inside those limits.
  for (const Case& c : {Case{150, 100, false}, Case{2, 2, false}, Case{3, 3, true}, Case{99, 99, true}}) {
    gauge->setProgress(c.written);
    EXPECT_EQ(gauge->progress(), c.read);
    EXPECT_EQ(gauge->light->visible(), c.glow) << c.written;
  }
  // The light follows the last value written, 99: 1.24 * 99 - 5 = 117.76.
  EXPECT_NEAR(gauge->light->x(), 1.24 * 99 - 5, 1e-9);
  EXPECT_EQ(gauge->level->text(), "Lv.0");
}

TEST_F(SeaHudTest, TheScoreAndTheNextTargetShowWhatTheyAreGiven) {
  const auto bar = onStage(make<ScoreBar>());
  EXPECT_EQ(bar->tf->text(), "0");
  bar->setScore(1234);
  EXPECT_EQ(bar->score(), 1234u);
  // The text lies in a field 140 wide and as high as the bar, left-aligned and halfway down; beyond it, it is cut.
  const double s = Consts::GLINT_SCREEN_SCALE;
  EXPECT_NEAR(bar->tf->x(), 90 * s, 1e-9);
  EXPECT_NEAR(bar->tf->y() + bar->tf->height() / 2, bar->height() / 2, 0.5);
  // The number is too large for a signed 32-bit integer and too wide for the field, so it checks
  // the clipping as well.
  bar->setScore(4000000000u);
  ASSERT_TRUE(bar->tf->clipRect());
  EXPECT_NEAR(bar->tf->clipRect()->width, 140 * s, 1e-9);
  EXPECT_NEAR(bar->tf->y() + bar->tf->clipRect()->bottom(), bar->height(), 0.5);

  const auto card = onStage(make<NextTarget>());
  EXPECT_EQ(card->label->text(), "捕鱼玩家\n0");
  Value friendAbove = Value::map();
  friendAbove.set("uin", "20002");
  friendAbove.set("name", "阿木");
  friendAbove.set("score", 900);
  card->setData(friendAbove);
  // The same player is set twice, and the avatar must be loaded just once for both.
  card->setData(friendAbove);
  EXPECT_EQ(card->avatarLoads(), 1);
  EXPECT_EQ(card->label->text(), "阿木\n900");
  Value record = Value::map();
  record.set("uin", "10001");
  record.set("name", "小禾");
  // The score may also be text, which the card shows as it is.
  record.set("score", "新纪录");
  card->setData(record);
  EXPECT_EQ(card->label->text(), "小禾\n新纪录");
  EXPECT_EQ(card->avatarLoads(), 2);
  // An empty value takes the card off the stage for good.
  card->setData(Value());
  EXPECT_FALSE(card->parent());
  // The ranking may come in later in the round: the card stays away.
  card->setData(friendAbove);
  EXPECT_FALSE(card->parent());
  EXPECT_EQ(card->avatarLoads(), 2);
}

}  // namespace
}  // namespace tillora
