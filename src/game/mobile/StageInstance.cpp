/*
 * Defines the shared static fields and registers them for resetting between runs. Nothing here
 * fills them; other code stores values and views read them. Until a height is stored,
 * sceneAspectRatio() answers 0; with 1024 by 768 it gives about 1.33.
 */
#include "game/mobile/StageInstance.h"

#include "runtime/core/Run.h"

namespace tillora {

Ref<Stage> StageInstance::stage;
// A plain pointer, unlike the Refs around it: it does not keep the application alive.
IFarmApplication* StageInstance::app = nullptr;
double StageInstance::width = 0;
double StageInstance::height = 0;
Ref<gpu::Sprite> StageInstance::glintRoot;
Ref<gpu::Sprite> StageInstance::sceneLayer;
Ref<gpu::Sprite> StageInstance::moduleLayer;
Ref<gpu::Sprite> StageInstance::UILayer;
Ref<gpu::Sprite> StageInstance::mainSceneLayer;
Ref<gpu::Sprite> StageInstance::effLayer;
Ref<gpu::Sprite> StageInstance::backgroundLayer;
Ref<gpu::Sprite> StageInstance::partLayer;
Ref<gpu::Sprite> StageInstance::npcLayer;
Ref<gpu::Sprite> StageInstance::farmlandLayer;
Ref<gpu::Sprite> StageInstance::seaLayer;
Ref<gpu::Sprite> StageInstance::poolLayer;
Ref<gpu::Sprite> StageInstance::npcFrontLayer;
Ref<gpu::Sprite> StageInstance::statusLayer;

// Stands below the fields because statics in one source file are initialised from top to bottom. A
// field added above belongs in this list too, or its value would carry over into the next run.
const ResetEachRun kResetStageInstance(StageInstance::stage, StageInstance::app, StageInstance::width,
                                       StageInstance::height, StageInstance::glintRoot, StageInstance::sceneLayer,
                                       StageInstance::moduleLayer, StageInstance::UILayer,
                                       StageInstance::mainSceneLayer, StageInstance::effLayer,
                                       StageInstance::backgroundLayer, StageInstance::partLayer,
                                       StageInstance::npcLayer, StageInstance::farmlandLayer, StageInstance::seaLayer,
                                       StageInstance::poolLayer, StageInstance::npcFrontLayer,
                                       StageInstance::statusLayer);

}  // namespace tillora
