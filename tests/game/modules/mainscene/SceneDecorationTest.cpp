// What activities and the add-on file put on the farm: pictures, clouds and particles; and its sounds.
#include "game/app/Consts.h"
#include "game/app/FarmVars.h"
#include "game/configs/Addon.h"
#include "game/gpu/TextureClip.h"
#include "game/mobile/Cookies.h"
#include "game/modules/configurableActivity/ConfigurableActivitySignalData.h"
#include "game/modules/mainscene/NPCController.h"
#include "game/modules/mainscene/effects/CloudEffect.h"
#include "game/modules/mainscene/effects/SceneEffectController.h"
#include "game/modules/mainscene/effects/SceneParticleSystemEffect.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/audio/Sound.h"
#include "runtime/display/Stage.h"
#include "runtime/particles/ParticleSystem.h"
#include "tests/support/ApplicationTest.h"

namespace tillora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Signals to the controller and its replies travel as the same event. The listener therefore hears
// the test's own signals too and tells the replies apart by their target, "control".
class NPCTest : public ApplicationTest {
 protected:
  void SetUp() override {
    npc_ = make<NPCController>(app());
    npc_->initialze();
    stage().gpuStage().addChild(npc_->dialogView());
    stage().gpuStage().addChild(npc_->view());
    app().addEventListener(Consts::EVENT_CONFIGURABLE_ACTIVITY_CUSTOM_SIGNAL, owner(), [this](Event& event) {
      const auto signal = event.data.as<ConfigurableActivitySignalData>();
      // A reply carries the number of the signal that brought the picture. In the first test the
      // picture with a callback is the fourth signal, hence "hello@4".
      if (signal->target == "control") replies_.push_back(signal->data + "@" + std::to_string(signal->seq));
    });
  }
  void TearDown() override { npc_->finalize(); }

  void send(const std::string& target, const std::string& type, const std::string& data) {
    auto signal = make<ConfigurableActivitySignalData>();
    signal->target = target;
    signal->type = type;
    signal->data = data;
    signal->seq = ++seq_;
    app().dispatch(Consts::EVENT_CONFIGURABLE_ACTIVITY_CUSTOM_SIGNAL, signal);
    // Gives the picture time to load before the test looks for it.
    loop().advance(200);
  }

  Ref<NPCController> npc_;
  uint32_t seq_ = 0;
  std::vector<std::string> replies_;
};

// A signal for another target and one without a url put nothing on the stage. Pictures for
// "farm_npc" land in dialogView, and those for "farm_dialog" in view.
TEST_F(NPCTest, ALayerShowsItsLatestPictureWhichCallsBackOnceWhenTouched) {
  send("elsewhere", "addTextureToStage", "texturename=a&url=PointBmdClass");
  send("farm_npc", "addTextureToStage", "texturename=a");
  EXPECT_EQ(npc_->dialogView()->numChildren() + npc_->view()->numChildren(), 0);

  send("farm_npc", "addTextureToStage", "texturename=a&url=PointBmdClass&x=0&y=0");
  send("farm_npc", "addTextureToStage", "texturename=b&url=PointBmdClass&x=400&y=200&clickCallBack=hello");
  // The second picture has already replaced this one, so removing the old name must leave the new
  // picture in place.
  send("farm_npc", "removeTextureFromStage", "texturename=a");
  ASSERT_EQ(npc_->dialogView()->numChildren(), 1);
  const auto picture = npc_->dialogView()->getChildAt(0).as<gpu::Image>();
  // Positions are scaled by 1.25: 400 becomes 500 and 200 becomes 250.
  EXPECT_EQ(picture->position(), Point(500, 250));
  // Both pictures were made from the same url, so dropping the first must not dispose what the
  // second still draws.
  EXPECT_FALSE(picture->texture()->disposed());

  // A still picture answers on the press itself, and neither the release nor a later tap makes it
  // answer again.
  stage().pointerDown(picture->getBounds(nullptr).center());
  EXPECT_THAT(replies_, ElementsAre("hello@4"));
  stage().pointerUp(stage().pointer());
  tap(picture);
  EXPECT_EQ(replies_.size(), 1u);

  send("farm_npc", "removeTextureFromStage", "texturename=b");
  EXPECT_EQ(npc_->dialogView()->numChildren(), 0);
}

// Unlike a still picture, a clip answers when the touch ends. Two frames at one per second last
// about two seconds, so the ten seconds would reveal a second "end" if the clip reported every
// round. It stays on the stage afterwards.
TEST_F(NPCTest, AClipCallsBackWhenItHasPlayedAndWhenATouchEnds) {
  send("farm_dialog", "addTextureToStage",
       "texturename=a&url=LandUpgradeConfirmPanelUI&x=100&y=100&fps=1&totalFrames=2&clickCallBack=tap&"
       "playFinishCallBack=end");
  const auto clip = npc_->view()->getChildAt(0).as<TextureClip>();
  EXPECT_EQ(clip->totalframes(), 2);
  stage().pointerDown(clip->getBounds(nullptr).center());
  EXPECT_THAT(replies_, IsEmpty());
  stage().pointerUp(stage().pointer());
  loop().advance(10'000);
  EXPECT_THAT(replies_, ElementsAre("tap@1", "end@1"));
  EXPECT_TRUE(clip->isOnStage());
}

class SceneEffectTest : public ApplicationTest {
 protected:
  void SetUp() override {
    app();
    FarmAssetsManager::loadCommonTexture();
    FarmAssetsManager::loadMainTexture();
    loop().settle();
    layer_ = stage().gpuStage().addChild(make<gpu::Sprite>());
  }

  // Names come in the order of the layer's children, so the tests check the drawing order as well.
  std::vector<std::string> running() const {
    std::vector<std::string> names;
    for (const auto& effect : layer_->children()) names.push_back(effect.as<IDynamicEffect>()->effName());
    return names;
  }

  Ref<gpu::Sprite> layer_;
};

// The first entry of a name claims it: "later" stays out until its time has come, although a
// second entry of that name has no time at all. An effect whose picture cannot be loaded is left
// out without holding up the others.
TEST_F(SceneEffectTest, EachNameGetsOneEffectWhileItIsInSeason) {
  Addon::setXml(Xml::parse(R"(<addon><sceneEffect>
      <effect name="clouds"/>
      <effect name="later" vaildTime="2026/7/1 00:00:00"/>
      <effect name="later"/>
      <effect name="lost" type="particle" src="no-such-picture.png"/>
      <effect name="snow" type="particle" x="5" y="6">
        <particleEmitterConfig><maxParticles value="20"/><particleLifeSpan value="1"/></particleEmitterConfig>
      </effect>
    </sceneEffect></addon>)"));
  Consts::serviceTime = kStartTime / 1000;
  auto effects = make<SceneEffectController>(app(), layer_);

  effects->setSceneEffect();
  // Stopped before any time passes, while the particle picture is still loading.
  effects->stopSecenEffect();
  loop().advance(500);
  EXPECT_THAT(running(), IsEmpty()) << "the picture came after the stop";

  effects->setSceneEffect();
  // A repeated call must not double the effects that the first one has begun.
  effects->setSceneEffect();
  loop().advance(500);
  ASSERT_THAT(running(), ElementsAre("clouds", "snow"));
  const auto snow = layer_->getChildAt(1).as<Container>()->getChildAt(0).as<gpu::ParticleSystem>();
  EXPECT_EQ(snow->emitter, Point(5, 6));
  EXPECT_GT(snow->numParticles(), 0);

  // Thirty days on, the time of "later" has passed, so the attribute marks a beginning and not an
  // end. The effect takes its place in the order of the file, between the other two.
  Consts::serviceTime += 30 * 86400;
  effects->stopSecenEffect();
  effects->setSceneEffect();
  loop().advance(500);
  EXPECT_THAT(running(), ElementsAre("clouds", "later", "snow"));
}

// With the music off nothing sounds by day either, not even the birds, although sounds are on.
TEST_F(SceneEffectTest, MusicSuitsTheHourAndBirdsSingOnlyByDay) {
  std::vector<std::string> heard;
  loop().addEventListener(Sound::STARTED, owner(), [&](Event& sound) { heard.push_back(sound.data.toText()); });
  Cookies::setObject("soundOn", true);
  const auto listen = [&](bool musicOn, bool night) {
    heard.clear();
    Cookies::setObject("musicOn", musicOn);
    app().appData().night = night;
    auto effects = make<SceneEffectController>(app(), layer_);
    effects->setSoundEffect();
    loop().advance(100);
    // 500 frames of 16 milliseconds make eight seconds, within which exactly one bird is expected
    // by day and none at night.
    for (int frame = 0; frame < 500; ++frame) effects->onGameLoop(16);
    return heard;
  };
  EXPECT_THAT(listen(false, false), IsEmpty());
  EXPECT_THAT(listen(true, true), ElementsAre(HasSubstr("main_night")));
  EXPECT_THAT(listen(true, false), ElementsAre(HasSubstr("main.mp3"), testing::ContainsRegex("SE01[5-7]")));
}

TEST_F(SceneEffectTest, CloudsDriftAtTheirOwnSpeedsAndComeBack) {
  auto clouds = layer_->addChild(make<CloudEffect>("clouds", 1));
  clouds->show();
  clouds->advanceTime(1);
  DisplayObject &fast = clouds->child("cloud0"), &slow = clouds->child("cloud2");
  const Point fastStart = fast.position(), slowStart = slow.position();
  // Two steps of 0.02 seconds add up to 0.04, so 0.8 pixels mean 20 a second for the fast cloud
  // and 0.6 mean 15 for the slow one.
  clouds->advanceTime(0.02);
  clouds->advanceTime(0.02);
  EXPECT_NEAR(fast.x() - fastStart.x, -0.8, 1e-9);
  EXPECT_NEAR(slow.y() - slowStart.y, -0.6, 1e-9);

  // Puts the cloud wholly above the screen. The next step has to bring it back in at the right
  // edge or at the bottom one.
  fast.setY(-150 - fast.height());
  clouds->advanceTime(1);
  EXPECT_TRUE(fast.x() == 1280 || fast.y() == 720);
}

// After startdown(true) the fire stays empty even when shown again. Its texture belongs to the
// assets manager and is shared, so it has to outlive the effect.
TEST_F(SceneEffectTest, FireBurnsAtOnceAndStarsWaitToBePlayed) {
  const auto emitting = [](const Container& effect) {
    return effect.getChildAt(0).as<gpu::ParticleSystem>()->isEmitting();
  };
  auto fire = make<SceneHotEffect>(Point());
  fire->show();
  EXPECT_TRUE(emitting(*fire));
  fire->startdown(true);
  fire->show();
  EXPECT_EQ(fire->numChildren(), 0);
  EXPECT_FALSE(FarmAssetsManager::getTexture("Eff.Fire")->disposed());

  auto stars = make<HiveStarEffect>(Point());
  stars->show();
  EXPECT_FALSE(emitting(*stars));
  stars->play();
  EXPECT_TRUE(emitting(*stars));
}

}  // namespace
}  // namespace tillora
