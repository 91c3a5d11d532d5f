// The sea game's paths, its art loading, its gun sprites and its fish, each on its own.
#include <cmath>
#include <numbers>
#include <set>
#include <stdexcept>

#include "game/app/Consts.h"
#include "game/configs/SeaConfig.h"
#include "game/gpu/TextureClip.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/mainscene/sea/effects/SeaSparkEff.h"
#include "game/modules/mainscene/sea/game/SeaFish.h"
#include "game/modules/mainscene/sea/game/SeaFishPathFactory.h"
#include "game/modules/mainscene/sea/game/SeaResouceLoadManager.h"
#include "game/modules/mainscene/sea/gun/GunBullet.h"
#include "game/modules/mainscene/sea/gun/GunSpark.h"
#include "game/modules/mainscene/sea/gun/HurtSpark.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/core/Json.h"
#include "runtime/core/Random.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/gpu/Image.h"
#include "runtime/gpu/Sprite.h"
#include "runtime/tween/Tween.h"
#include "tests/support/ApplicationTest.h"

namespace tillora {
namespace {

// These tests need no round: the fixture loads the art, sets a small config and offers two bare
// layers. The tests move time forward with the loop and, as no game does it for them, call
// update() on fish and bullets themselves.
class SeaSpritesTest : public ApplicationTest {
 protected:
  void SetUp() override {
    app();
    FarmAssetsManager::loadCommonTexture();
    FarmAssetsManager::loadSeaPoolTexture();
    loop().settle();
    // The config knows the fish kinds 1, 2, 3, 12 and 22, and a test that makes a fish of another
    // kind must expect an exception.
    SeaConfig::init(parseJson(R"({"seaLevel": [{"level": 1, "score": 5, "fishHp": 10}], "seaFish": [
        {"id": 1, "asset_url": "u", "extension": [{"type": 0}]}, {"id": 2, "asset_url": "u", "extension": [{"type": 0}]},
        {"id": 3, "asset_url": "u", "extension": [{"type": 0}]}, {"id": 12, "asset_url": "u", "extension": [{"type": 0}]},
        {"id": 22, "asset_url": "u", "extension": [{"type": 6, "minRefTick": 100, "maxRefTick": 200}]}]})")
                        .value());
    layer_ = StageInstance::glintRoot->addChild(make<gpu::Sprite>());
    // The fish swim on one layer and receive the other as the place for their effects, so a test
    // can look for a burst without meeting the fish.
    effects_ = StageInstance::glintRoot->addChild(make<gpu::Sprite>());
  }

  void frames(int count) { loop().advance(count * 1000.0 / Consts::FRAME_RATE); }

  // A fish of a kind on a path, swimming as the game sets it off.
  Ref<SeaFish> swim(int kind, std::vector<Point> path, double speed = 10) {
    auto fish = make<SeaFish>(kind, effects_);
    fish->speed = speed;
    fish->hp = 1000;
    fish->paths = std::move(path);
    // The path has been moved into the fish by now, so its start is read from there. It needs at
    // least one point.
    fish->setPosition(fish->paths.front());
    // The fish joins the layer before it sets off, because the tests listen for its events on that
    // layer.
    layer_->addChild(fish);
    fish->moveFishByPath();
    return fish;
  }

  Ref<gpu::Sprite> layer_;
  Ref<gpu::Sprite> effects_;
};

// ---- Paths.

void setScreen(double width, double height, double scale) {
  StageInstance::width = width;
  StageInstance::height = height;
  Consts::GLINT_SCREEN_SCALE = scale;
  // The grid is worked out from the screen's size and scale, so it is built after all three have
  // been set.
  SeaFishPathFactory::createRectArea();
}

TEST_F(SeaSpritesTest, PathsKeepToTheGridsRules) {
  setScreen(1024, 768, 1);
  // At scale 1 a cell is 64 wide, so 1024 / 64 gives 16 columns and 768 / 64 gives 12 rows.
  EXPECT_EQ(SeaFishPathFactory::nodeSize(), 64);
  EXPECT_EQ(SeaFishPathFactory::columns(), 16);
  EXPECT_EQ(SeaFishPathFactory::rows(), 12);
  EXPECT_EQ(SeaFishPathFactory::bottomSideNode(), 9);
  for (int draw = 0; draw < 300; ++draw) {
    // The node count alternates between 2 and 3 while the side runs through -1, 0 and 1. The 300
    // draws thus try each of the six combinations 50 times.
    const int nodes = 2 + draw % 2;
    const int side = draw % 3 - 1;
    const std::vector<Point> path = SeaFishPathFactory::createPathsNode(nodes, side);
    ASSERT_EQ(path.size(), static_cast<size_t>(nodes + 1));
    if (side == -1) {
      EXPECT_EQ(path.front().x, 0);
    }
    if (side == 1) {
      // The last of the 16 columns starts at 15 * 64 = 960. Side 0 leaves the start open, so
      // nothing is asked of it here.
      EXPECT_EQ(path.front().x, 15 * 64);
    }
    EXPECT_TRUE(path.back().x == 0 || path.back().x == 15 * 64);
    for (size_t i = 0; i < path.size(); ++i) {
      EXPECT_EQ(std::fmod(path[i].x, 64), 0);
      EXPECT_EQ(std::fmod(path[i].y, 64), 0);
      if (i > 0) {
        // A third of the 12 rows is 4, so neighbouring points may differ by 3 rows at the most.
        EXPECT_LT(std::abs(path[i].y - path[i - 1].y) / 64, 4) << "rows change by fewer than a third";
      }
      // The first and the last point lie on the screen's sides and are free of the rules for
      // interior nodes, which keep to rows 2 to 9 here.
      if (i == 0 || i + 1 == path.size()) continue;
      const int row = static_cast<int>(path[i].y / 64);
      EXPECT_GE(row, 2);
      EXPECT_LE(row, 9);
      // A third of 16 columns is 5.33, so a step to an interior node spans at least 6 whole
      // columns.
      EXPECT_GT(std::abs(path[i].x - path[i - 1].x) / 64, 5) << "interior nodes lie a third of the width along";
    }
  }
}

// With fewer than 9 rows some first nodes admit no interior node: the draw gives up and takes the nearest open cell.
TEST_F(SeaSpritesTest, PathsEndOnGridsOfFewRows) {
  // At scale 1 a height of 320 gives 320 / 64 = 5 rows, and 200 a little over three. The first
  // demand is that the draw returns at all, with all four points.
  for (const auto& [width, height, scale] :
       std::vector<std::tuple<double, double, double>>{{2560, 1080, 2.1}, {1024, 320, 1}, {1024, 200, 1}}) {
    setScreen(width, height, scale);
    for (int draw = 0; draw < 60; ++draw) {
      const std::vector<Point> path = SeaFishPathFactory::createPathsNode(3, draw % 2 ? 1 : -1);
      ASSERT_EQ(path.size(), 4u) << width << "x" << height;
      for (size_t i = 1; i + 1 < path.size(); ++i) {
        const SeaFishPathFactory::Node node{static_cast<int>(path[i].x / SeaFishPathFactory::nodeSize()),
                                            static_cast<int>(path[i].y / SeaFishPathFactory::nodeSize())};
        // The open rows run from 2 down to bottomSideNode. When that lies above row 2 there is no
        // open cell to demand, and the path needs nothing but its full length.
        if (SeaFishPathFactory::bottomSideNode() >= 2) {
          EXPECT_FALSE(SeaFishPathFactory::isClosed(node));
        }
      }
    }
  }
}

// ---- The sea's picture.

TEST_F(SeaSpritesTest, TheSeaCoversTheScreenAndAMissingPictureGivesAPlainSea) {
  Ref<DisplayObject> picture;
  // The callback runs before loadBackground returns, which is why the picture can be checked at
  // once without advancing the loop.
  SeaResouceLoadManager::loadBackground([&](const Ref<DisplayObject>& image) { picture = image; });
  ASSERT_TRUE(picture);
  EXPECT_GE(picture->width(), StageInstance::width - 0.5);
  EXPECT_GE(picture->height(), StageInstance::height - 0.5);
  EXPECT_NEAR(picture->scaleX(), picture->scaleY(), 1e-9);
  // From the top left corner: what is left over is cut at the right or the bottom.
  EXPECT_EQ(picture->x(), 0);
  EXPECT_EQ(picture->y(), 0);
  // One scale serves both axes, and it is the larger of the two needed. A picture of 1000 × 500 on
  // a screen of 1200 × 720 would need 1.2 and 1.44; at 1.44 it measures 1440 × 720 and 240 are cut
  // at the right. So at least one side must fit exactly.
  EXPECT_TRUE(std::abs(picture->width() - StageInstance::width) < 0.5 ||
              std::abs(picture->height() - StageInstance::height) < 0.5);
  EXPECT_EQ(picture->blendMode(), BlendMode::None);

  FarmAssetsManager::disposeSeaPoolTexture();
  // The first picture is dropped, so that the check after the second load cannot pass on the old
  // one.
  picture = nullptr;
  SeaResouceLoadManager::loadBackground([&](const Ref<DisplayObject>& image) { picture = image; });
  ASSERT_TRUE(picture) << "without the picture the game still gets its layers";
  EXPECT_NEAR(picture->width(), StageInstance::width, 0.5);
  EXPECT_NEAR(picture->height(), StageInstance::height, 0.5);
}

// ---- Art packages and packed files.

TEST_F(SeaSpritesTest, PackagesCountEveryClipOnceAndReportTheirEnd) {
  SeaResouceLoadManager::init();
  SeaResouceLoadManager::addRes("app:/res/nothing/here.qvf", "none", {"a", "b", "c"}, true);
  // Adding the same package again must not raise the count: 3 + 2 clips are awaited, not 8.
  SeaResouceLoadManager::addRes("app:/res/nothing/here.qvf", "none", {"a", "b", "c"}, true);
  SeaResouceLoadManager::addRes("app:/res/nothing/there.qvf", "none", {"d", "e"}, true);
  int done = 0;
  // The flag starts as true, so a false at the end can have come from the callback alone.
  bool success = true;
  std::vector<int> progress;
  SeaResouceLoadManager::starLoad(
      [&](bool ok) {
        ++done;
        success = ok;
      },
      [&](int percent) { progress.push_back(percent); });
  loop().settle();
  EXPECT_EQ(done, 1) << "once, when all five clips are accounted for";
  EXPECT_FALSE(success);
  EXPECT_TRUE(progress.empty()) << "nothing was rasterised";

  int complete = 0;
  int errors = 0;
  SeaResouceLoadManager::startLoadVfsFile(
      {}, [&] { ++errors; }, [&] { ++complete; });
  loop().settle();
  EXPECT_EQ(complete, 1) << "an empty queue is done at once";
  SeaResouceLoadManager::addVfsFile(File::storage("missing.vfs"));
  // The same missing file is queued twice and must give a single error. A queue that fails does
  // not report completion either, so that count stays at the 1 from the empty queue.
  SeaResouceLoadManager::addVfsFile(File::storage("missing.vfs"));
  SeaResouceLoadManager::startLoadVfsFile(
      {}, [&] { ++errors; }, [&] { ++complete; });
  loop().settle();
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(complete, 1);
}

// ---- Guns.

TEST_F(SeaSpritesTest, ABulletStretchesAndFliesAlongItsDirection) {
  Consts::GLINT_SCREEN_SCALE = 1;
  // The texture size is shared by all bullets, so it is cleared to make the 500 below come from
  // this bullet's range.
  GunBullet::textureWidth() = GunBullet::textureHeight() = 0;
  const auto up = layer_->addChild(make<GunBullet>(1, 24, std::numbers::pi / 2, 10, 500));
  EXPECT_EQ(GunBullet::textureWidth(), 500) << "the range widens the margin";
  EXPECT_NEAR(up->scaleX(), 0.01, 1e-9);
  // The scale grows from 0.01 by 0.05 a step and stops after 20 steps at 1.01. The movement goes
  // on through all 25 updates, 25 * 10 = 250 upwards, which is negative y.
  for (int frame = 0; frame < 25; ++frame) up->update();
  EXPECT_NEAR(up->scaleX(), 1.01, 1e-9) << "twenty steps of 0.05, then no more";
  EXPECT_NEAR(up->x(), 0, 1e-9);
  EXPECT_NEAR(up->y(), -250, 1e-9);
  // Angle 0 points to the left and a quarter turn points up, so one update at speed 4 takes this
  // bullet to x -4.
  const auto left = layer_->addChild(make<GunBullet>(1, 24, 0, 4, 1));
  left->update();
  EXPECT_NEAR(left->x(), -4, 1e-9);
  EXPECT_NE(left->onlyID, up->onlyID);
}

// Gun 6 shows frames 1 to 3 four times before the rest; every spark calls its end once.
TEST_F(SeaSpritesTest, SparksEndOnceAndGunSixRepeatsItsOpening) {
  for (const int gun : {1, 6}) {
    // The sea pool's art is loaded for one gun at a time here, so it is replaced before the next
    // gun's spark is made.
    FarmAssetsManager::disposeSeaPoolTexture();
    FarmAssetsManager::loadSeaPoolTexture({}, {}, gun);
    loop().settle();
    int ends = 0;
    std::vector<int> shown;
    const auto spark =
        layer_->addChild(make<GunSpark>(gun, 60, GunSparkParams{.onEnd = [&](GunSpark&, const auto&) { ++ends; }}));
    const auto clip = spark->getChildAt(0).as<TextureClip>();
    ASSERT_TRUE(clip);
    for (int frame = 0; frame < 120; ++frame) {
      // The clip can stay on one frame through several frames of the loop, so a frame is noted
      // down only when it changes.
      if (shown.empty() || shown.back() != clip->currentframe()) shown.push_back(clip->currentframe());
      frames(1);
    }
    EXPECT_EQ(ends, 1) << "gun " << gun;
    if (gun == 6) {
      // Four rounds of three frames and the first one after them make 13 entries. The frame that
      // follows the opening is 5, not 4.
      EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 13),
                (std::vector<int>{1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 5}));
      EXPECT_EQ(spark->playTimes(), 4);
    }
  }
  // Each pair is a gun and the frame rate expected of its hurt mark, which differs between the two
  // guns.
  for (const auto& [gun, fps] : std::vector<std::pair<int, int>>{{4, 12}, {5, 8}}) {
    FarmAssetsManager::disposeSeaPoolTexture();
    FarmAssetsManager::loadSeaPoolTexture({}, {}, gun);
    loop().settle();
    const auto hurt = layer_->addChild(make<HurtSpark>(gun));
    ASSERT_TRUE(hurt->playing());
    EXPECT_EQ(hurt->getChildAt(0).as<TextureClip>()->fps(), fps);
    loop().advance(2000);
    EXPECT_FALSE(hurt->playing()) << "its animation goes at its last frame";
  }
}

// ---- Fish.

// Two fish made in one millisecond still have their own ids.
TEST_F(SeaSpritesTest, FishOfOneMomentHaveTheirOwnIds) {
  std::set<int> ids;
  // Each fish is dropped as soon as its id has been noted, and even then the id must not be given
  // out again.
  for (int i = 0; i < 50; ++i) ids.insert(make<SeaFish>(1 + i % 3, effects_)->onlyID);
  EXPECT_EQ(ids.size(), 50u);
  // Kind 77 is missing from the fixture's config, and the constructor must refuse it instead of
  // making a fish without data.
  EXPECT_THROW(make<SeaFish>(77, effects_), std::invalid_argument);
}

TEST_F(SeaSpritesTest, AHitDealsItsSpreadAndAnInstantKillCannotOverflow) {
  std::set<int> dealt;
  // An attack of 100 spreads over the whole numbers 91 to 110, which are 20 values. In 400 hits on
  // fresh fish more than 15 of them must turn up, so a spread that is stuck or too narrow fails.
  for (int i = 0; i < 400; ++i) {
    auto fish = make<SeaFish>(1, effects_);
    fish->hp = 100000;
    fish->hurtByNormalAttack(100);
    dealt.insert(100000 - fish->hp);
  }
  EXPECT_GE(*dealt.begin(), 91);
  EXPECT_LE(*dealt.rbegin(), 110);
  EXPECT_GT(dealt.size(), 15u);

  auto plain = make<SeaFish>(1, effects_);
  plain->hp = 1000;
  // With no attack to spread, the extra 30 must come off exactly: 1000 - 30 = 970.
  plain->hurtByNormalAttack(0, 30, 0);
  EXPECT_EQ(plain->hp, 970);

  auto strong = make<SeaFish>(1, effects_);
  strong->hp = 100000;
  // The kill amount is the largest 32-bit integer, so adding the attack of 600 in that type would
  // overflow. The hit points must stop at 0 instead of wrapping round.
  strong->hurtByNormalAttack(600, 0, 2147483647.0);
  EXPECT_TRUE(strong->isDie);
  EXPECT_EQ(strong->hp, 0);
}

// A death runs to its end and its kill, once, also when the game disposes the fish meanwhile: a disposed fish skips its
// jump, but a normal kill still bursts, and an instant kill still waits its 500 ms.
TEST_F(SeaSpritesTest, AKillIsReportedOnceEvenWhenTheFishIsDisposedMeanwhile) {
  struct Case {
    double kill;
    bool disposeEarly;
    double quietUntil;  // No kill before this many milliseconds.
  };
  const auto burst = [&] {
    for (const Ref<DisplayObject>& child : effects_->children()) {
      if (child.as<FishDieEffect>()) return true;
    }
    return false;
  };
  // An undisturbed normal kill stays quiet for at least 400 ms. The instant kill first waits its
  // 500 ms, counted as 480 to leave a margin, hence 400 + 480 = 880. Without the jump, 100 and 480
  // remain.
  for (const Case c :
       {Case{0, false, 400}, Case{2147483647.0, false, 880}, Case{0, true, 100}, Case{2147483647.0, true, 480}}) {
    SCOPED_TRACE(std::to_string(c.kill) + (c.disposeEarly ? " disposed" : ""));
    const auto fish = swim(2, {{200, 200}, {900, 200}});
    // The weakest hit of an attack of 100 deals 91, so 50 hit points make the first hit deadly
    // whatever the spread.
    fish->hp = 50;
    int kills = 0;
    int floats = 0;
    layer_->addEventListener(SeaFish::SHOW_HURT_FLOAT, layer_.get(), [&] { ++floats; });
    fish->hurtByNormalAttack(100, 0, c.kill, [&](const Ref<SeaFish>& killed) {
      ++kills;
      EXPECT_EQ(killed, fish);
    });
    EXPECT_TRUE(fish->isDie);
    EXPECT_FALSE(fish->moveTween());
    // A fish that is already dying must ignore a further hit; otherwise this callback would raise
    // the count to 2.
    fish->hurtByNormalAttack(100, 0, 0, [&](const Ref<SeaFish>&) { ++kills; });
    if (c.disposeEarly) {
      // The test still holds a reference, so the fish object outlives its disposal and its death
      // can run on.
      fish->removeFromParent();
      fish->dispose();
    }
    bool burstSeen = false;
    for (double at = 20; at <= 3000; at += 20) {
      loop().advance(20);
      burstSeen = burstSeen || burst();
      if (at < c.quietUntil) {
        ASSERT_EQ(kills, 0) << at << " ms";
      }
    }
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(burstSeen, c.kill == 0) << "only a normal kill bursts";
    EXPECT_FALSE(burst()) << "the burst goes at its end";
    EXPECT_EQ(floats, c.kill > 0 ? 1 : 0) << "only an instant kill shows its number";
    // The layer serves all four cases, and the listener refers to this case's counter. Left in
    // place, it would run in the next case with a counter that no longer exists.
    layer_->removeEventListeners(SeaFish::SHOW_HURT_FLOAT, layer_.get());
  }
}

// The dot status deals a tick a second; one already on its way when the status ends still lands, and no further one
// follows.
TEST_F(SeaSpritesTest, ADotTickUnderWayLandsAfterTheStatusEnds) {
  const auto fish = swim(2, {{200, 200}, {20000, 200}});
  fish->hp = 100000;
  fish->dotHurtLevel = 100;
  // The status lasts 100 ms, far less than the second until its first tick, so it is over before
  // any damage falls.
  fish->attackBySkill(6, 100);
  fish->update();
  EXPECT_TRUE(fish->isDotHurt);
  // The loop covers at most 20 * 40 = 800 ms, which stays below the tick's second and leaves the
  // hit points untouched.
  for (int i = 0; i < 20 && fish->doting; ++i) {
    loop().advance(40);
    fish->update();
  }
  ASSERT_FALSE(fish->doting) << "the status has ended before its first tick";
  EXPECT_EQ(fish->hp, 100000);
  loop().advance(1000);
  // The late tick has the same spread as a hit: a level of 100 deals 91 to 110.
  EXPECT_GE(100000 - fish->hp, 91);
  EXPECT_LE(100000 - fish->hp, 110);
  const int32_t after = fish->hp;
  // Three more seconds would hold about three ticks if the status had left the dot running.
  for (int i = 0; i < 10; ++i) {
    loop().advance(300);
    fish->update();
  }
  EXPECT_EQ(fish->hp, after);
}

TEST_F(SeaSpritesTest, HitsThatDoNotKillShowTheirNumbersInTurn) {
  const auto fish = swim(2, {{200, 200}, {900, 200}});
  std::vector<double> at;
  layer_->addEventListener(SeaFish::SHOW_HURT_FLOAT, layer_.get(), [&](Event& event) {
    at.push_back(loop().now());
    EXPECT_EQ(event.data["targetFish"].toInt(), fish->onlyID);
  });
  const double start = loop().now();
  // All three hits land in the same moment, but their numbers are queued 200 ms apart and appear
  // at about 200, 400 and 600.
  for (int i = 0; i < 3; ++i) fish->hurtByNormalAttack(10);
  loop().advance(1000);
  ASSERT_EQ(at.size(), 3u);
  EXPECT_NEAR(at[0] - start, 200, 20);
  EXPECT_NEAR(at[2] - start, 600, 20);
}

// Starting on the right the fish turns before it moves; equal x counts as heading left.
TEST_F(SeaSpritesTest, AFishTurnsWhenItsHeadingFlips) {
  const auto right = swim(3, {{100, 300}, {700, 300}});
  EXPECT_FALSE(right->turning());
  EXPECT_TRUE(right->moveTween());
  const auto left = swim(3, {{700, 300}, {100, 300}});
  EXPECT_TRUE(left->turning());
  EXPECT_FALSE(left->moveTween()) << "it stands still while it turns";
  // Twenty frames are enough to complete the turn, and the swim begins after it without another
  // call.
  frames(20);
  EXPECT_FALSE(left->turning());
  EXPECT_TRUE(left->moveTween());
  EXPECT_FALSE(left->swimHeadingRight());
  const auto upright = swim(3, {{300, 500}, {300, 100}});
  EXPECT_TRUE(upright->turning());
}

TEST_F(SeaSpritesTest, APathThatEndsOnTheScreenLeavesOverTheRightEdge) {
  // The last point, x 300, lies on the screen. The fish must not vanish there, so it swims on to
  // the right once its path is used up.
  const auto fish = swim(1, {{100, 300}, {300, 300}}, 40);
  int removed = 0;
  layer_->addEventListener(SeaFish::REMOVE_SEA_FISH, layer_.get(), [&](Event& event) {
    ++removed;
    EXPECT_EQ(event.data.toInt(), fish->onlyID);
  });
  loop().advance(1000);
  EXPECT_EQ(removed, 0);
  EXPECT_GT(fish->x(), 300) << "on its way out";
  loop().advance(5000);
  EXPECT_EQ(removed, 1);
  // The way out ends one and a half texture widths beyond the right edge, where the fish can no
  // longer be seen, and its removal is announced once.
  EXPECT_NEAR(fish->x(), StageInstance::width + 1.5 * fish->textureWidth, 1);
}

// Slow halves the speed of the segment under way and of the next; freeze holds it; both lengthen and end.
TEST_F(SeaSpritesTest, StatusesSlowHoldAndEnd) {
  const auto fish = swim(1, {{0, 300}, {20000, 300}}, 100);  // 1000 pixels a second.
  fish->attackBySkill(7, 1000);
  fish->update();
  EXPECT_TRUE(fish->slowing);
  ASSERT_TRUE(fish->statusEffect(7));
  loop().advance(500);
  fish->update();
  // Half of 1000 pixels a second for half a second is 250.
  EXPECT_NEAR(fish->x(), 250, 20) << "half speed";
  fish->attackBySkill(7, 1000);
  EXPECT_TRUE(fish->statusEffect(7)) << "one mark, lengthened";
  // The second dose came while the first was still running, and 3000 ms is more than both
  // together, so the status must be over at the next update.
  loop().advance(3000);
  fish->update();
  EXPECT_FALSE(fish->slowing);
  EXPECT_FALSE(fish->statusEffect(7));

  fish->attackBySkill(8, 1000);
  fish->update();
  const double held = fish->x();
  loop().advance(500);
  fish->update();
  EXPECT_EQ(fish->x(), held);
  loop().advance(2000);
  fish->update();
  // The update after the thaw sets the fish moving again, and the two frames give it time to get
  // measurably beyond the held position.
  frames(2);
  fish->update();
  EXPECT_FALSE(fish->freezing);
  EXPECT_GT(fish->x(), held);

  // Pausing stops the movement at once and needs no update(), unlike the statuses above.
  fish->pauseMove();
  const double paused = fish->x();
  loop().advance(500);
  EXPECT_EQ(fish->x(), paused);
  fish->continueMove();
  loop().advance(100);
  EXPECT_GT(fish->x(), paused);
}

}  // namespace
}  // namespace tillora
