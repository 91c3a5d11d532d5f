// A sea game on its own, against a model made for it: its phases, its spawning, and its leaving.
#include <algorithm>
#include <cmath>

#include "game/app/Consts.h"
#include "game/configs/SeaConfig.h"
#include "game/gpu/GlintPopUpManager.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/mainscene/sea/SeaModel.h"
#include "game/modules/mainscene/sea/game/SeaFish.h"
#include "game/modules/mainscene/sea/game/SeaGame.h"
#include "game/modules/mainscene/sea/game/TouchPoint.h"
#include "game/modules/mainscene/sea/gun/GunBullet.h"
#include "game/modules/mainscene/sea/gun/GunVO.h"
#include "game/modules/mainscene/sea/gun/SeaGun.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/core/Json.h"
#include "runtime/core/Timer.h"
#include "runtime/device/Device.h"
#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/gpu/Sprite.h"
#include "tests/support/ApplicationTest.h"

namespace tillora {
namespace {

// Small schools of two kinds; a time fish and a dot fish that come a second after they are armed, one of them with a
// delay under a second; a star fish after two.
constexpr char kConfig[] = R"({
  "seaLevel": [{"level": 1, "score": 0, "fishHp": 10}],
  "seaGun": [{"id": 1, "baseAttack": 100, "baseSpeed": 500, "bulletSpeed": 10, "baseRange": 40, "baseBig": 0,
              "baseKill": 0, "baseSkill": [], "canLevelUpAttr": []}],
  "seaFish": [
    {"id": 1, "asset_url": "u", "minSeaLevel": 1, "minNum": 2, "maxNum": 3, "minOffset": 1, "maxOffset": 2,
     "minValue": 10, "maxValue": 10, "moveSpeed": 6, "recovery": 1, "extension": [{"type": 0}]},
    {"id": 2, "asset_url": "u", "minSeaLevel": 1, "minNum": 2, "maxNum": 3, "minOffset": 1, "maxOffset": 2,
     "minValue": 20, "maxValue": 20, "moveSpeed": 6, "recovery": 1, "extension": [{"type": 0}]},
    {"id": 21, "asset_url": "u", "minValue": 30, "maxValue": 30, "moveSpeed": 6, "recovery": 1,
     "extension": [{"type": 1, "minRefTick": 1000, "maxRefTick": 1000, "minValue": 30, "maxValue": 30, "timeValue": 5000}]},
    {"id": 22, "asset_url": "u", "minValue": 30, "maxValue": 30, "moveSpeed": 6, "recovery": 1,
     "extension": [{"type": 6, "minRefTick": 200, "maxRefTick": 300}]},
    {"id": 26, "asset_url": "u", "minValue": 30, "maxValue": 30, "moveSpeed": 6, "recovery": 1,
     "extension": [{"type": 2, "minRefTick": 2000, "maxRefTick": 2000}, {"type": 2, "minRefTick": 2000, "maxRefTick": 2000}]}
  ]})";

class SeaGameTest : public ApplicationTest {
 protected:
  void SetUp() override {
    app();
    FarmAssetsManager::loadCommonTexture();
    FarmAssetsManager::loadSeaPoolTexture();
    loop().settle();
    SeaConfig::init(parseJson(kConfig).value());
    model_ = make<SeaModel>(app());
    model_->initialize();
    model_->seaLevel = 1;
    model_->curGun = make<GunVO>();
    model_->curGun->setId(1);
    model_->curGun->setLevel(1);
    model_->updateAttack();
    model_->nomalFishs = {SeaConfig::getFishCfg(1), SeaConfig::getFishCfg(2)};
    app().addEventListener(Consts::START_SEAGAME, &app(), [this] { ++ticks_; });
    game_ = make<SeaGame>(app(), model_);
    game_->initiialize();
    game_->loadGameResource();
    loop().settle();
  }

  void TearDown() override {
    if (game_) game_->destory();
  }

  int count(int kind) const {
    return static_cast<int>(
        std::ranges::count_if(game_->fishs(), [kind](const auto& fish) { return fish->id() == kind; }));
  }

  void play() { loop().advance(4100); }

  Ref<SeaModel> model_;
  Ref<SeaGame> game_;
  int ticks_ = 0;
};

TEST_F(SeaGameTest, PlayStartsAfterThreeTwoOneGo) {
  EXPECT_FALSE(game_->coverShown());
  EXPECT_FALSE(game_->gaming());
  loop().advance(3500);
  EXPECT_EQ(ticks_, 3);
  EXPECT_TRUE(game_->fishs().empty()) << "no fish before play";
  EXPECT_TRUE(game_->bullets().empty());
  loop().advance(600);
  EXPECT_EQ(ticks_, 4);
  EXPECT_TRUE(game_->gaming());
  EXPECT_TRUE(game_->begun());
  loop().advance(1000);
  EXPECT_GE(game_->fishs().size(), 8u) << "four schools of two or more";
  EXPECT_FALSE(game_->bullets().empty()) << "the gun fires at the middle of the sea";
  EXPECT_GT(model_->totalScore, 0u);
}

TEST_F(SeaGameTest, APauseDuringTheCountdownHoldsIt) {
  loop().advance(1500);
  game_->pauseGame();
  loop().advance(5000);
  EXPECT_FALSE(game_->gaming());
  EXPECT_EQ(ticks_, 1);
  game_->removePause();
  game_->continueGame();
  EXPECT_EQ(model_->pauseGameTime, 5) << "the whole seconds paused";
  loop().advance(3100);
  EXPECT_EQ(ticks_, 4) << "the interrupted second starts again";
  EXPECT_TRUE(game_->gaming());
  game_->pauseGame();
  loop().advance(2700);
  game_->continueGame();
  EXPECT_EQ(model_->pauseGameTime, 7);
}

// A pause holds the fish and the gun's bullets where they are, and the gun fires no more; its end lets them go on.
TEST_F(SeaGameTest, APauseHoldsTheFishAndTheGun) {
  play();
  loop().advance(500);
  const auto where = [this] {
    std::vector<Point> points;
    for (const Ref<SeaFish>& fish : game_->fishs()) points.push_back(fish->position());
    for (const Ref<GunBullet>& bullet : game_->bullets()) points.push_back(bullet->position());
    return points;
  };
  ASSERT_FALSE(game_->fishs().empty());
  ASSERT_FALSE(game_->bullets().empty());
  game_->pauseGame();
  const std::vector<Point> held = where();
  const size_t bullets = game_->bullets().size();
  loop().advance(2000);
  EXPECT_EQ(where(), held);
  EXPECT_EQ(game_->bullets().size(), bullets);
  game_->removePause();
  game_->continueGame();
  loop().advance(200);
  EXPECT_NE(where(), held);
}

// A special fish that comes due while it cannot be made is armed again, and so is one whose fish went during a pause.
TEST_F(SeaGameTest, SpecialFishComeBackAfterARefusalAndAPause) {
  play();
  game_->enterFullScreen(8);  // The freeze mode lets no fish in.
  loop().advance(3000);
  EXPECT_EQ(count(21), 0);
  EXPECT_EQ(count(22), 0);
  loop().advance(6000);
  EXPECT_EQ(count(21), 1) << "armed again after the refusal";
  EXPECT_EQ(count(22), 1) << "a delay under a second still ends";

  const Ref<SeaFish> time = *std::ranges::find_if(game_->fishs(), [](const auto& fish) { return fish->id() == 21; });
  game_->pauseGame(false);
  game_->removeFish(time->onlyID);
  loop().advance(3000);
  EXPECT_EQ(count(21), 0);
  game_->continueGame();
  loop().advance(2500);
  EXPECT_EQ(count(21), 1) << "armed again when play went on";
}

TEST_F(SeaGameTest, AtMostTwoStarFishComeInAGame) {
  play();
  int seen = 0;
  for (int round = 0; round < 4; ++round) {
    loop().advance(2500);
    if (count(26) == 0) continue;
    ++seen;
    const auto star = *std::ranges::find_if(game_->fishs(), [](const auto& fish) { return fish->id() == 26; });
    game_->removeFish(star->onlyID);
  }
  EXPECT_EQ(seen, 2);
}

TEST_F(SeaGameTest, NoSmallKindPassesTheCapButSpecialOnesDo) {
  play();
  const auto path = make<SeaPath>(std::vector<Point>{{0, 200}, {600, 220}, {1200, 240}});
  while (game_->fishs().size() < SeaGame::kFishCap) ASSERT_TRUE(game_->createFish(1, path, SeaConfig::getFishCfg(1)));
  EXPECT_FALSE(game_->createFish(2, path, SeaConfig::getFishCfg(2)));
  EXPECT_TRUE(game_->createFish(21, path, SeaConfig::getFishCfg(21)));
  EXPECT_LT(path->points.front().x, -2 * game_->fishs().front()->textureWidth) << "each member starts further off";
}

// A death that ends after the game has been left scores nothing.
TEST_F(SeaGameTest, AKillAfterTheExitIsIgnored) {
  play();
  loop().advance(1000);
  ASSERT_FALSE(game_->fishs().empty());
  const Ref<SeaFish> fish = game_->fishs().front();
  fish->hurtByNormalAttack(100000, 0, 0, fish->fishDieCallback);
  const int score = model_->curScore;
  int exits = 0;
  model_->addEventListener(SeaModel::EXIT_GAME, model_.get(), [&] { ++exits; });
  game_->exitGame();
  EXPECT_TRUE(game_->exiting);
  EXPECT_TRUE(game_->coverShown());
  loop().advance(3500);
  EXPECT_EQ(model_->curScore, score);
  EXPECT_FALSE(game_->exiting);
  EXPECT_EQ(exits, 1);
  game_->destory();
  EXPECT_FALSE(game_->coverShown());
  EXPECT_FALSE(game_->gameLayer());
  game_ = nullptr;
}

// A round that got ready before the ranking came has no card for the next friend to beat; a ranking that comes during
// play does not bring one, and the kills are scored.
TEST_F(SeaGameTest, ARankingThatComesDuringPlayFindsNoCard) {
  play();
  EXPECT_FALSE(named("NextTarget"));
  auto neighbour = make<SeaPlayer>();
  neighbour->uin = "20011";
  neighbour->name = "晚风";
  neighbour->score = 1'000'000;
  model_->sortList.push_back(neighbour);
  loop().advance(1000);
  ASSERT_FALSE(game_->fishs().empty());
  const Ref<SeaFish> fish = game_->fishs().front();
  fish->hurtByNormalAttack(100000, 0, 0, fish->fishDieCallback);
  loop().advance(3000);
  EXPECT_GT(model_->curScore, 0);
  EXPECT_FALSE(named("NextTarget"));
}

TEST_F(SeaGameTest, TheTimeOutOffersTwoExtraTimesAndNoMore) {
  int overs = 0;
  model_->addEventListener(SeaModel::GAME_OVER, model_.get(), [&] { ++overs; });
  // Caught time fish add their seconds, so the time is up after 90 seconds or more.
  const auto timeOut = [&](int expected) {
    for (int step = 0; step < 600 && overs < expected; ++step) loop().advance(500);
  };
  play();
  EXPECT_EQ(model_->countGameTime, model_->gameLoopTime);
  loop().advance(89000);
  EXPECT_EQ(overs, 0);
  timeOut(1);
  EXPECT_EQ(overs, 1);
  EXPECT_TRUE(game_->over());
  EXPECT_FALSE(game_->gaming());
  for (int extra = 1; extra <= 2; ++extra) {
    game_->addTime();
    EXPECT_EQ(model_->alreadyDelayTime, extra);
    EXPECT_EQ(model_->countGameTime, model_->gameLoopTime + extra * 30);
    EXPECT_EQ(model_->pauseGameTime, 0) << "the time out is no pause";
    EXPECT_TRUE(game_->gaming());
    loop().advance(29000);
    EXPECT_EQ(overs, extra);
    timeOut(1 + extra);
    EXPECT_EQ(overs, 1 + extra);
  }
  game_->addTime();
  EXPECT_EQ(model_->alreadyDelayTime, 2);
  EXPECT_EQ(model_->countGameTime, model_->gameLoopTime + 60);
  EXPECT_FALSE(game_->gaming());
  EXPECT_TRUE(showing("您的两次延时机会已用完啦!"));
}

// A fish that stands still where the test wants it, made as the game makes its fish.
Ref<SeaFish> placeFish(SeaGame& game, Point at, int kind = 2) {
  const auto path = make<SeaPath>(std::vector<Point>{at, at + Point{1, 0}});
  const Ref<SeaFish> fish = game.createFish(kind, path, SeaConfig::getFishCfg(kind));
  if (!fish) return nullptr;
  fish->stopMove();
  fish->setPosition(at);
  return fish;
}

TEST_F(SeaGameTest, ATappedFishIsAimedAtUntilTheSeaIsTapped) {
  play();
  const Point at{StageInstance::width * 0.3, StageInstance::height * 0.4};
  const Ref<SeaFish> fish = placeFish(*game_, at);
  ASSERT_TRUE(fish);
  fish->hp = 1000000;
  const int32_t before = fish->hp;
  tap(fish);
  const Ref<DisplayObject> fishMarker = game_->fishMarker();
  const Ref<DisplayObject> pathMarker = game_->pathMarker();
  ASSERT_TRUE(fishMarker && pathMarker);
  EXPECT_TRUE(fishMarker->visible());
  EXPECT_FALSE(pathMarker->visible());
  loop().advance(3000);
  EXPECT_LT(fish->hp, before) << "the gun has hit it";
  EXPECT_NEAR(game_->fireTarget()->x, at.x, 1);
  const double toward = std::atan2(game_->firingOrigin().y - at.y, game_->firingOrigin().x - at.x);
  EXPECT_NEAR(game_->gun()->rotation(), toward, 0.01);

  stage().tap({StageInstance::width * 0.8, StageInstance::height * 0.3});
  loop().advance(100);
  EXPECT_FALSE(fishMarker->visible());
  EXPECT_TRUE(pathMarker->visible());
}

// A gun-1 bullet that enters two fish at once goes off once, on the first of them in spawn order.
TEST_F(SeaGameTest, ABulletInTwoFishGoesOffOnce) {
  play();
  loop().advance(100);
  for (const Ref<SeaFish>& fish : std::vector(game_->fishs())) game_->removeFish(fish->onlyID);
  game_->pauseGame(false);
  game_->continueGame();
  const Point at{StageInstance::width / 2, StageInstance::height * 0.3};
  const Ref<SeaFish> first = placeFish(*game_, at);
  const Ref<SeaFish> second = placeFish(*game_, at);
  ASSERT_TRUE(first && second);
  first->hp = second->hp = 1000000;
  game_->fireTarget()->x = at.x;
  game_->fireTarget()->y = at.y;
  size_t most = 0;
  for (int frame = 0; frame < 40; ++frame) {
    loop().advance(1000.0 / Consts::FRAME_RATE);
    most = std::max(most, game_->explosions().size());
  }
  EXPECT_EQ(most, 1u);
  EXPECT_LT(first->hp, 1000000);
}

// Aimed below the gun's horizon, the gun keeps its turn and the bullet flies nearly flat.
TEST_F(SeaGameTest, ATargetBelowTheHorizonLeavesTheGunUnturned) {
  play();
  loop().advance(600);
  const Ref<SeaFish> low = placeFish(*game_, {20, StageInstance::height - 4});
  ASSERT_TRUE(low);
  const double rotation = game_->gun()->rotation();
  tap(low);
  for (int frame = 0; frame < 40; ++frame) loop().advance(1000.0 / Consts::FRAME_RATE);
  EXPECT_NEAR(game_->gun()->rotation(), rotation, 1e-9);
  ASSERT_FALSE(game_->bullets().empty());
  EXPECT_NEAR(game_->bullets().back()->direction(), 0.02, 1e-9);
}
// The cover that leaving brings up shows its line under the loading bar, not across it.
TEST_F(SeaGameTest, TheCoversLineStandsBelowItsBar) {
  play();
  game_->exitGame();
  ASSERT_TRUE(game_->coverShown());
  const Ref<DisplayObject> bar = named("progressBar");
  const Ref<DisplayObject> line = showing("加载不消耗网络流量");
  ASSERT_TRUE(bar && line);
  EXPECT_GE(line->getBounds(nullptr).y, bar->getBounds(nullptr).bottom());
}

// A game that has been played, left and destroyed leaves nothing of itself behind.
TEST_F(SeaGameTest, AGameLeavesNothingBehind) {
  const auto round = [this] {
    play();
    loop().advance(12000);
    game_->exitGame();
    loop().advance(3500);
    game_->destory();
    game_ = nullptr;
    loop().advance(3000);
    Object::collect();
    return Object::liveCount();
  };
  const size_t first = round();
  for (int again = 0; again < 2; ++again) {
    game_ = make<SeaGame>(app(), model_);
    game_->initiialize();
    FarmAssetsManager::loadSeaPoolTexture();
    loop().settle();
    game_->loadGameResource();
    loop().settle();
    EXPECT_EQ(round(), first) << "round " << again + 2;
  }
}

// Going to the background pauses with the panel, which takes its Back only 300 ms after the game is active again.
TEST_F(SeaGameTest, BackWaitsUntilTheGameIsActiveAgain) {
  play();
  device().dispatch(Device::DEACTIVATE);
  loop().advance(800);
  EXPECT_TRUE(game_->paused());
  const Ref<DisplayObject> panel = named("PauseUI");
  ASSERT_TRUE(panel);
  device().dispatch(Device::DEACTIVATE);
  device().dispatch(Device::ACTIVATE);
  tap(panel.as<Container>()->find("backBtn"));
  EXPECT_TRUE(game_->paused()) << "not yet active";
  loop().advance(400);
  tap(panel.as<Container>()->find("backBtn"));
  EXPECT_FALSE(game_->paused());
  loop().advance(1000);
  EXPECT_FALSE(named("PauseUI"));
}

}  // namespace
}  // namespace tillora
