// The hit rules, the full-screen modes and the kills of a sea game that plays against the local service. The game is
// held still (paused, without its panel) wherever fish must stay where the test puts them.
#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/gateway/Farm_DataIFC/Records.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/mainscene/sea/SeaDialog.h"
#include "game/modules/mainscene/sea/SeaModel.h"
#include "game/modules/mainscene/sea/game/SeaFish.h"
#include "game/modules/mainscene/sea/game/SeaGame.h"
#include "game/modules/mainscene/sea/game/hud/SeaHud.h"
#include "game/modules/mainscene/sea/game/hud/SeaSkill.h"
#include "runtime/core/Numbers.h"

#include <fmt/format.h>
#include "game/modules/mainscene/sea/gun/GunSpark.h"
#include "game/modules/mainscene/sea/gun/GunVO.h"
#include "game/modules/mainscene/sea/gun/HurtSpark.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/gpu/AssetSet.h"
#include "runtime/storage/File.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

// Each test begins in a round that has really been started through the dialog. SetUp runs the
// scripted journey, catches the game object from its event, fetches the shared model and loads the
// guns' art, so the test bodies can call the game's methods directly.
class SeaPowerPlayTest : public GameTest {
 protected:
  void SetUp() override {
    play("include common/farm.journey");
    // The listener has to be in place before the start button is tapped, because the game object
    // is delivered with this event. Without it game_ would stay null and the wait for the fish
    // below could not succeed.
    app().addEventListener(Consts::ENTER_SEAGAME, listener_.get(),
                           [this](Event& event) { game_ = event.data.as<SeaGame>(); });
    play(R"(tap seaEnter
until "您是否愿意参加游戏排名?"
tap okBtn
until SeaMainView/startBtn
wait 1000)");
    // The hook runs while the dialog is open and before the start button is tapped, so a derived
    // fixture can still change the model that the round will start with.
    beforeStart();
    play("tap SeaMainView/startBtn\nsent gateway:105");
    // The tests take held fish by index, up to the third, so the round must have put enough of
    // them into the water first.
    waitUntil([this] { return game_ && game_->fishs().size() >= 4; });
    model_ = SeaDialog::sharedModel();
    ASSERT_TRUE(model_);
    // The round loads the art of the gun it plays with; the rules of the others need theirs too.
    bool loaded = false;
    for (int gun = 1; gun <= 6; ++gun) {
      const std::string folder = "res/seaPool/textures/gun" + std::to_string(gun);
      FarmAssetsManager::seaPoolAssetManager->enqueue(File::application(folder).resolve(Consts::TEXTURE_LEVEL));
    }
    FarmAssetsManager::seaPoolAssetManager->loadQueue([&](double done) { loaded = done >= 1; });
    waitUntil([&] { return loaded; });
  }

  virtual void beforeStart() {}

  // Stops the fish and lines the first ones up from the left, 200 apart on the middle of the screen.
  std::vector<Ref<SeaFish>> holdFish(int count) {
    // All fish first go down to y 2000, far from the explosions at y 400. With a count of 3 they
    // land at x 100, 1100 and 2100, and every surplus fish at 3100. The held ones are then brought
    // back to x 200, 400 and 600.
    game_->pauseGame(false);
    std::vector<Ref<SeaFish>> held;
    for (const Ref<SeaFish>& fish : game_->fishs()) {
      fish->setPosition(100 + 1000.0 * static_cast<double>(held.size()), 2000);
      if (static_cast<int>(held.size()) < count) held.push_back(fish);
    }
    for (size_t i = 0; i < held.size(); ++i) held[i]->setPosition(200 + 200 * static_cast<double>(i), 400);
    // A million hit points survive an ordinary hit, and hurt() reads anything below that figure as
    // a hit. Calling holdFish again therefore also wipes out the damage of the case before.
    for (const Ref<SeaFish>& fish : held) fish->hp = 1'000'000;
    return held;
  }

  void useGun(int id) {
    // The id is set first, so that the attack is updated for the new gun and not for the one
    // before it.
    model_->curGun->setId(id);
    model_->updateAttack();
  }

  // An explosion of the current gun at a point, with its reach in stage units.
  void explode(Point at, const Ref<Object>& main, double range, double big = 0, double kill = 0) {
    // The spark is not put on the stage. It carries just the gun's id and the position into the
    // hit test, which the game otherwise runs for a spark of its own.
    const auto spark = make<GunSpark>(model_->curGun->id());
    spark->setPosition(at);
    game_->hitTestGunSpark(spark, big, kill, main, range);
  }

  // The answers keep the order of the fish passed in, and they mean something only for fish that
  // holdFish has prepared.
  static std::vector<bool> hurt(const std::vector<Ref<SeaFish>>& fish) {
    std::vector<bool> hit;
    for (const Ref<SeaFish>& one : fish) hit.push_back(one->hp < 1'000'000);
    return hit;
  }

  Ref<SeaPowerBar> gauge() { return find("SeaPowerBar").as<SeaPowerBar>(); }

  Ref<EventDispatcher> listener_ = make<EventDispatcher>();
  Ref<SeaGame> game_;
  Ref<SeaModel> model_;
};

TEST_F(SeaPowerPlayTest, EachGunHitsByItsOwnRule) {
  struct Case {
    int gun;
    std::vector<bool> hurt;  // The main fish first; the second within reach, the third out of it.
  };
  // The fish stand at x 200, 400 and 600 and the explosion at 300 with a reach of 120, so the
  // distances are 100, 100 and 300. Gun 1 hits both fish within reach, gun 3 its main fish alone.
  // Gun 5 comes last, so a mark it leaves on a fish cannot show up in the other cases.
  for (const Case& c : {Case{1, {true, true, false}}, Case{3, {true, false, false}}, Case{5, {true, true, false}}}) {
    const auto fish = holdFish(3);
    useGun(c.gun);
    // Gun 5 is given no main fish, so its hits must follow from distance alone.
    const Ref<Object> main = c.gun == 5 ? nullptr : Ref<Object>(fish[0]);
    explode({300, 400}, main, 120);
    EXPECT_EQ(hurt(fish), c.hurt) << "gun " << c.gun;
    EXPECT_EQ(static_cast<bool>(fish[1]->hurtEff), c.gun == 5) << "only gun 5 marks every fish it hits";
  }
  const auto fish = holdFish(3);
  useGun(4);
  // The main fish stands at 200, 700 away from this explosion. Naming it as the main fish is not
  // enough for gun 4, which must also reach it; the second explosion, right on the fish, does.
  explode({900, 400}, fish[0], 10);
  EXPECT_EQ(hurt(fish), (std::vector<bool>{false, false, false})) << "gun 4 with its fish out of reach";
  explode({200, 400}, fish[0], 10);
  EXPECT_TRUE(fish[0]->hp < 1'000'000);
}

TEST_F(SeaPowerPlayTest, ADamageSpreadsAroundTheAttackAndACritSetsOffNoStatus) {
  const auto fish = holdFish(1);
  useGun(1);
  const double attack = model_->attack();
  explode(fish[0]->position(), fish[0], 10, 500);
  const double dealt = 1'000'000 - fish[0]->hp;
  // The extra 500 is added after the spread of a tenth either way and is not spread itself. An
  // attack of 100 would give 590 to 610, and the 1 on each side leaves room for rounding to whole
  // hit points.
  EXPECT_GE(dealt, attack * 0.9 + 500 - 1);
  EXPECT_LE(dealt, attack * 1.1 + 500 + 1);
  EXPECT_FALSE(fish[0]->slowing || fish[0]->freezing || fish[0]->doting);
}

TEST_F(SeaPowerPlayTest, GunSixStrikesAgainWhereItsSparkEnds) {
  const auto fish = holdFish(3);
  useGun(6);
  explode({200, 400}, fish[0], 10);
  EXPECT_EQ(hurt(fish), (std::vector<bool>{true, false, false}));
  fish[2]->isDie = true;  // It dies before the spark ends, and is left alone.
  GunSparkParams params;
  params.point = {300, 400};
  // The test calls the second strike itself instead of waiting for the spark to end. It lands at x
  // 300, which is 100 from the second fish and 300 from the third.
  game_->secondWave(params);
  // The second strike reaches 0.7 of the gun's range in stage units plus half the fish's hit area.
  // A range of 120 at scale 1 and a hit area of 60 would give 84 + 30 = 114, enough for the 100 to
  // the second fish. The expectation follows the computed reach, so it holds whatever the gun's
  // range is.
  const double reach = model_->curGun->getAttackRange() * 0.7 * game_->scale() + fish[1]->hitTestArea() / 2;
  EXPECT_EQ(fish[1]->hp < 1'000'000, reach >= 100) << reach;
  EXPECT_EQ(fish[2]->hp, 1'000'000);
}

TEST_F(SeaPowerPlayTest, ModesQueueBehindEachOtherAndTheKillModeEmptiesTheGauge) {
  // One tick of the clock lifts the gauge from 99 to 100, and the full gauge sets off mode 1.
  gauge()->setProgress(99);
  game_->onTimeCount();
  EXPECT_EQ(game_->fullScreenType(), 1);
  play("until CountdownClock_1\nuntil FullScreenBackground\nshot kill-mode");
  game_->onTimeCount();
  EXPECT_EQ(gauge()->progress(), 100u) << "the clock fills nothing during a mode";
  // All three requests arrive while mode 1 is running. Asking for 1 again must not put it in the
  // queue, or it would be the mode to follow instead of 7.
  game_->enterFullScreen(1);
  game_->enterFullScreen(7);
  game_->enterFullScreen(8);
  play("wait 5500");
  // The list is copied shortly before mode 7 takes over, so that the check covers the fish present
  // at the change and leaves out those that swim in later.
  const std::vector<Ref<SeaFish>> before = game_->fishs();
  play("wait 1000");
  EXPECT_EQ(game_->fullScreenType(), 7) << "the first waiting mode follows, the others are dropped";
  EXPECT_EQ(gauge()->progress(), 0u);
  for (const Ref<SeaFish>& fish : before) EXPECT_TRUE(fish->slowing || fish->isDie);
  play("shot slow-mode\nwait 6500");
  EXPECT_EQ(game_->fullScreenType(), 0);
  play("absent CountdownClock_7");
}

TEST_F(SeaPowerPlayTest, AKillScoresAddsTimeAndStartsAnEventFishMode) {
  // The game must still be running here, since a fish of type 1 may have yet to swim in; holdFish
  // pauses it afterwards.
  waitUntil([this] { return std::ranges::any_of(game_->fishs(), [](const auto& fish) { return fish->type == 1; }); });
  auto fish = holdFish(static_cast<int>(game_->fishs().size()));
  // This brings a fish of type 1 to the front, so fish[0] is the one whose death adds time.
  std::ranges::stable_partition(fish, [](const auto& one) { return one->type == 1; });
  const int before = model_->curScore;
  const uint32_t remaining = find("SeaTimeBar").as<SeaTimeBar>()->remaining();
  // The score is fixed by hand, so the gain of 70 does not depend on the fish's kind or the sea's
  // level.
  fish[0]->score = 70;
  game_->fishDieByActtack(fish[0]);
  EXPECT_EQ(model_->curScore, before + 70);
  EXPECT_EQ(model_->killTimeFishNum, 1u);
  EXPECT_GT(find("SeaTimeBar").as<SeaTimeBar>()->remaining(), remaining);
  EXPECT_EQ(std::ranges::count(game_->fishs(), fish[0]), 0);

  const Ref<SeaFish> star = fish.back();
  star->type = 2;
  game_->fishDieByActtack(star);
  EXPECT_EQ(model_->killStarFishNum, 1u);
  EXPECT_TRUE(game_->uiLayer()->getChildByName("DiamondIcon")) << "a star fish's diamond flies";
  play("wait 1600");
  EXPECT_FALSE(game_->uiLayer()->getChildByName("DiamondIcon"));

  // Type 9 stands for a mode still to be drawn. The kill writes a type from 6 to 8 back into the
  // fish, and the mode that starts must carry that same number. The game is resumed first because
  // holdFish has paused it.
  fish[1]->type = 9;
  game_->continueGame();
  game_->fishDieByActtack(fish[1]);
  EXPECT_GE(fish[1]->type, 6);
  EXPECT_LE(fish[1]->type, 8);
  EXPECT_EQ(game_->fullScreenType(), fish[1]->type);
}

// The star fish that the round caught are what its report names, and the service pays one star diamond for each.
TEST_F(SeaPowerPlayTest, TheReportNamesTheStarFishThatWereCaught) {
  play("until SeaFish_26 40000");
  const auto star = std::ranges::find_if(game_->fishs(), [](const auto& fish) { return fish->id() == 26; });
  ASSERT_NE(star, game_->fishs().end());
  ASSERT_EQ((*star)->type, 2) << "the sea's star fish is of the star kind";
  // The count must be zero before the kill, or the report's starFish=1 would not speak for this
  // fish alone.
  ASSERT_EQ(model_->killStarFishNum, 0u);
  const int cash = app().hostPlayerCash();
  game_->fishDieByActtack(*star);
  // The round runs down to the offer of more time, which is declined; the report goes out after
  // that, with the one star fish and no extension.
  play("until SeaDelayUI 120000\ntap SeaDelayUI/exitBtn\nsent gateway:106 starFish=1 delayTimes=0\nuntil SeaScoreView");
  EXPECT_EQ(app().hostPlayerCash(), cash + 1);
}

TEST_F(SeaPowerPlayTest, NothingScoresOrStartsOnceTheGameIsLeft) {
  const auto fish = holdFish(1);
  const int before = model_->curScore;
  // The game is left before the kill and the mode request, so both calls reach a game that has
  // already ended and must change nothing.
  game_->exitGame();
  game_->fishDieByActtack(fish[0]);
  game_->enterFullScreen(6);
  EXPECT_EQ(model_->curScore, before);
  EXPECT_EQ(game_->fullScreenType(), 0);
}

// The buttons stand at the bottom right: slow above dot, freeze left of both (points as on a 1280 × 720 screen).
TEST_F(SeaPowerPlayTest, ASkillReleasedOverFishPutsThemUnderItsStatusAndCoolsDown) {
  // The window keeps the target well inside the screen, away from the edges and from the buttons
  // at the bottom right.
  const auto inView = [](const Ref<SeaFish>& fish) {
    return fish->x() > 300 && fish->x() < 900 && fish->y() > 150 && fish->y() < 450 && !fish->isDie;
  };
  waitUntil([&] { return std::ranges::any_of(game_->fishs(), inView); });
  const std::vector<Ref<SeaFish>> fish = game_->fishs();
  // Status 8 holds the fish for a minute while the round itself runs on. The positions measured
  // after the drag are therefore still those at its release.
  for (const Ref<SeaFish>& one : fish) one->attackBySkill(8, 60000);  // They stand still.
  play("wait 100");
  const Ref<SeaFish> aimed = *std::ranges::find_if(fish, inView);
  const auto slow = game_->uiLayer()->getChildByName("skill.slow").as<SeaSkill>();
  const auto freeze = game_->uiLayer()->getChildByName("skill.freeze").as<SeaSkill>();
  ASSERT_TRUE(slow && freeze);
  // The drag works in screen points, so the middle of the icon is converted from the button's own
  // coordinates.
  const Point from = slow->localToGlobal({slow->textureWidth / 2, slow->textureHeight / 2});
  const Point to = aimed->position();
  play(fmt::format("drag {},{} {},{} 600", toInt(from.x), toInt(from.y), toInt(to.x), toInt(to.y)));
  const double radius = (1 + 0.15 * model_->seaLevel) * 100;  // The circle's art is 200 across.
  for (const Ref<SeaFish>& one : fish) {
    const double distance = (one->position() - to).length();
    // The drag ends on whole pixels while the distance is measured from the exact position, so a
    // fish within 5 of the circle's edge could fall on either side. At sea level 1 the radius is
    // 115, and a fish at 112 is skipped.
    if (one->isDie || std::abs(distance - radius) < 5) continue;
    EXPECT_EQ(one->slowing, distance < radius) << distance;
  }
  EXPECT_TRUE(aimed->slowing);
  EXPECT_TRUE(slow->tweener) << "it cools down";
  EXPECT_FALSE(slow->complete());
  play("wait 500\nabsent SkillMatrix");

  const Point locked = freeze->localToGlobal({freeze->textureWidth / 2, freeze->textureHeight / 2});
  play(fmt::format("drag {},{} 640,360 600", toInt(locked.x), toInt(locked.y)));
  EXPECT_FALSE(game_->uiLayer()->getChildByName("SkillMatrix")) << "a locked skill makes no circle";
  EXPECT_FALSE(freeze->tweener);
}

// A dot gem (type 6) in the first slot; no slow or freeze gem.
class SeaGemCometTest : public SeaPowerPlayTest {
 protected:
  void beforeStart() override {
    const Ref<SeaModel> model = SeaDialog::sharedModel();
    ASSERT_TRUE(model && !model->gemSlots.empty());
    Farm_DataIFC::Stone stone;
    // This gem answers to type 6 in createGemEff, while types 7 and 8 find no gem to match.
    stone.stoneId = 4;
    stone.level = 1;
    stone.num = 1;
    model->gemSlots[0].stone = stone;
  }
};

TEST_F(SeaGemCometTest, OnlyAnEquippedGemSendsItsCometWhichGoesWhenItHasBurst) {
  const auto fish = holdFish(1);
  // The comet needs a running game, but holdFish has paused it. The fish is therefore held by a
  // freeze instead once the game goes on.
  game_->continueGame();
  fish[0]->attackBySkill(8, 60000);  // It stands still.
  // The two types without a gem are tried first, because every comet has the same name and one of
  // type 6 would hide a wrong one.
  game_->createGemEff(7, fish[0]);
  game_->createGemEff(8, fish[0]);
  EXPECT_FALSE(game_->uiLayer()->getChildByName("GemSkillEff")) << "no slow or freeze gem is equipped";
  game_->createGemEff(6, fish[0]);
  const auto comet = game_->uiLayer()->getChildByName("GemSkillEff");
  ASSERT_TRUE(comet);
  // The test keeps its own reference to the comet, so it can still ask for the parent after the
  // comet has left the layer.
  waitUntil([&] { return !comet->parent(); }, 5000);
}

}  // namespace
}  // namespace tillora
