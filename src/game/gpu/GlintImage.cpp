#include "game/gpu/GlintImage.h"

#include "game/app/IFarmApplication.h"
#include "game/gpu/TextureLoader.h"
#include "game/services/texture/FarmAssetsManager.h"

namespace tillora {

GlintImage::GlintImage(Ref<SingleTexture> texture) : Image(texture->texture()), singTexture(texture) {
  setName(texture->name());
  texture->setUseCount(texture->useCount() + 1);
}

void GlintImage::dispose() {
  const Ref<SingleTexture> texture = std::exchange(singTexture, nullptr);
  // A texture that is gone already may have a successor of its name in the loader, which is not this image's to free.
  if (IFarmApplication* app = FarmAssetsManager::app(); app && texture && texture->uploaded()) {
    if (const auto& loader = app->textureLoader()) loader->disposeTexture(texture->name());
  }
  Image::dispose();
}

}  // namespace tillora
