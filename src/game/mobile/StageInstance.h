// The stage, the application, the screen size and the named GPU layers, for every view to find. Each field is empty
// until whoever builds that thing has stored it here.
#pragma once

#include "runtime/core/Object.h"

namespace tillora {

class IFarmApplication;
class Stage;
namespace gpu {
class Sprite;
}

class StageInstance {
 public:
  // Set by the application at start-up. The size is that of the landscape screen, in pixels.
  static Ref<Stage> stage;
  static IFarmApplication* app;
  static double width;
  static double height;

  // Set when the GPU display starts: its root, and the three layers on it from the bottom up.
  static Ref<gpu::Sprite> glintRoot;
  static Ref<gpu::Sprite> sceneLayer;
  static Ref<gpu::Sprite> moduleLayer;
  static Ref<gpu::Sprite> UILayer;

  // Set by the main scene: its container, the effects above it, and the layers inside it from the bottom up.
  static Ref<gpu::Sprite> mainSceneLayer;
  static Ref<gpu::Sprite> effLayer;
  static Ref<gpu::Sprite> backgroundLayer;
  static Ref<gpu::Sprite> partLayer;
  static Ref<gpu::Sprite> npcLayer;
  static Ref<gpu::Sprite> farmlandLayer;
  static Ref<gpu::Sprite> seaLayer;
  static Ref<gpu::Sprite> poolLayer;
  static Ref<gpu::Sprite> npcFrontLayer;
  static Ref<gpu::Sprite> statusLayer;

  static double sceneAspectRatio() { return height > 0 ? width / height : 0; }
};

}  // namespace tillora
