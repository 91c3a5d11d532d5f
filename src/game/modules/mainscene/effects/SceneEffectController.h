// The farm's atmosphere: the clouds and particles that the add-on file lists, the music, and birdsong by day.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/modules/mainscene/effects/IDynamicEffect.h"

namespace tillora {

class IFarmApplication;
class Resource;
class Xml;

// Lets a bird sing every few hundred frames.
class SceneSoundEffController {
 public:
  // One frame.
  void startup();

 private:
  int frames_ = 0;
};

class SceneEffectController final : public Object {
 public:
  SceneEffectController(IFarmApplication& app, Ref<gpu::Sprite> view);

  const Ref<gpu::Sprite>& view() const { return view_; }
  // Starts the effects that are in season, but none that has been considered since the last stop.
  void setSceneEffect();
  void stopSecenEffect();
  // Does nothing unless the player has music switched on.
  void setSoundEffect();
  void onGameLoop(int elapsed);
  void destroy();

 private:
  void loadParticles(const Xml& description);
  void onParticlePicture(const Xml& description, const Resource& picture);
  void start(const Ref<IDynamicEffect>& effect);

  IFarmApplication& app_;
  Ref<gpu::Sprite> view_;
  std::map<std::string, Ref<IDynamicEffect>> effects_;  // Empty while out of season or waiting for a picture.
  std::optional<SceneSoundEffController> birdsong_;
};

}  // namespace tillora
