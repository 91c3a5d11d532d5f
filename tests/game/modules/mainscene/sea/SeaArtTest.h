// For the sea game's pieces on their own: the application with the common and the sea's art loaded, and a way to put
// a piece on the GPU stage.
#pragma once

#include "game/mobile/StageInstance.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/core/Loop.h"
#include "tests/support/ApplicationTest.h"

namespace tillora {

class SeaArtTest : public ApplicationTest {
 protected:
  void SetUp() override {
    app();
    FarmAssetsManager::loadCommonTexture();
    FarmAssetsManager::loadSeaPoolTexture();
    loop().settle();
  }

  template <class T>
  Ref<T> onStage(Ref<T> object) {
    StageInstance::glintRoot->addChild(object);
    return object;
  }
};

}  // namespace tillora
