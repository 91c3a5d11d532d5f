/*
 * Reads the listed effects, starts clouds at once and particles when their picture has loaded, and
 * runs music and birdsong beside them. The effects map ties this together: a name is entered
 * before loading, filled by start() and removed by a stop, which is how a late picture learns that
 * it is no longer wanted. onGameLoop has to be called once a frame for the birds, whose gaps are
 * counted in frames.
 */
#include "game/modules/mainscene/effects/SceneEffectController.h"

#include "game/app/Consts.h"
#include "game/app/FarmVars.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/mobile/Cookies.h"
#include "game/modules/mainscene/effects/CloudEffect.h"
#include "game/modules/mainscene/effects/SceneParticleSystemEffect.h"
#include "game/services/resource/Resource.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/TimeUtils.h"
#include "runtime/core/Random.h"
#include "runtime/display/Bitmap.h"

namespace tillora {
namespace {

constexpr int kGapFrames[] = {300, 400, 500, 600, 700};
constexpr const char* kBirdsongs[] = {Consts::SOUND_BRID_1, Consts::SOUND_BRID_2, Consts::SOUND_BRID_3};

template <class T, int N>
T anyOf(const T (&choices)[N]) {
  return choices[randomInt(0, N - 1)];
}

// An effect without a time window is in season all the time.
bool inSeason(const Xml& description) {
  const std::string window = description.attribute("vaildTime");
  return window.empty() || TimeUtils::checkVaild(window);
}

}  // namespace

void SceneSoundEffController::startup() {
  // The gap is drawn anew each frame: no bird sings before frame 300, from there to 399 each frame
  // has a chance of one in five, and frame 700 is the latest.
  if (++frames_ < anyOf(kGapFrames)) return;
  frames_ = 0;
  FarmAssetsManager::playSound(anyOf(kBirdsongs));
}

SceneEffectController::SceneEffectController(IFarmApplication& app, Ref<gpu::Sprite> view)
    : app_(app), view_(std::move(view)) {
  // The view must come with a child at index 0, which makes way for the effects.
  view_->removeChild(view_->getChildAt(0), true);
}

void SceneEffectController::setSceneEffect() {
  for (const Xml& description : Addon::xml().child("sceneEffect").children("effect")) {
    const std::string name = description.attribute("name");
    // The name is entered even when the effect is out of season, so a season that begins later is
    // noticed only after stopSecenEffect.
    const bool isNew = effects_.try_emplace(name).second;
    if (!isNew || !inSeason(description)) continue;
    if (description.attribute("type") == "particle") {
      loadParticles(description);
    } else {
      start(make<CloudEffect>(name, 1));
    }
  }
}

void SceneEffectController::loadParticles(const Xml& description) {
  // The description is captured by value because the picture arrives after the loop has moved on.
  auto onLoaded = [this, description](const Ref<Resource>& picture) { onParticlePicture(description, *picture); };
  app_.loadResource(description.value("src").textOr("particle.png"), weak(this, onLoaded));
}

void SceneEffectController::onParticlePicture(const Xml& description, const Resource& picture) {
  const std::string name = description.attribute("name");
  const auto bitmap = picture.bitmap();
  // A stop during the load has emptied the map, and the picture is then dropped.
  if (!bitmap || !effects_.contains(name)) return;
  start(make<SceneParticleSystemEffect>(SceneParticleSystemEffect::Settings{
      .name = name,
      .config = gpu::EmitterConfig::fromXml(description.child("particleEmitterConfig")),
      .texture = gpu::Texture::fromBitmapData(*bitmap->bitmapData()),
      .emitter = {parseFloat(description.attribute("x")), parseFloat(description.attribute("y"))},
  }));
}

// Two pictures can arrive for one effect, when it was stopped and set again during the first load.
void SceneEffectController::start(const Ref<IDynamicEffect>& effect) {
  view_->removeChild(std::exchange(effects_[effect->effName()], effect), true);
  // Added before show(), because a cloud converts stage positions to its own when shown.
  view_->addChild(effect)->show();
}

void SceneEffectController::stopSecenEffect() {
  // The map is emptied before the effects are stopped. Entries still out of season or loading hold
  // no effect and are skipped.
  for (const auto& [name, effect] : std::exchange(effects_, {})) {
    if (!effect) continue;
    effect->startdown();
    effect->removeFromParent(true);
  }
}

void SceneEffectController::setSoundEffect() {
  if (!Cookies::getObject("musicOn").truthy()) return;
  const bool night = app_.appData().night;
  app_.setMusic(true, night ? Consts::MUSIC_MAIN_NIGHT : Consts::MUSIC_MAIN);
  // Setting the sound again by day starts the frame count from 0.
  if (!night) birdsong_.emplace();
}

void SceneEffectController::onGameLoop(int) {
  if (birdsong_) birdsong_->startup();
}

// The effects must go while the view is still there. Pictures that arrive later find no name and
// return before start() would use the view, but setSceneEffect must not be called again.
void SceneEffectController::destroy() {
  stopSecenEffect();
  view_ = nullptr;
}

}  // namespace tillora
