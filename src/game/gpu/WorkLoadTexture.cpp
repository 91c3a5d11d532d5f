/*
 * Starts the load of a URL and keeps the resource, textures and names until dispose(), which drops
 * its references to the textures without disposing them, as the loader may have delivered them.
 */
#include "game/gpu/WorkLoadTexture.h"

#include "game/control/IApplication.h"
#include "game/services/resource/Resource.h"

namespace tillora {

WorkLoadTexture::WorkLoadTexture(IApplication* app, std::string url, bool loading)
    : SimpleWork(app), url_(std::move(url)), showLoading_(loading) {}

void WorkLoadTexture::start() {
  SimpleWork::start();
  app_->loadResource(url_, strong(this, &WorkLoadTexture::onLoadResource));
}

void WorkLoadTexture::dispose() {
  SimpleWork::dispose();
  textures.clear();
  textureNames_.clear();
  // Emptying the member first keeps a repeated dispose() from destroying the resource twice.
  if (resource_) std::exchange(resource_, nullptr)->destroy();
}

void WorkLoadTexture::pushTextureName(const std::string& textureName) {
  if (!hasTextureName(textureName)) textureNames_.push_back(textureName);
}

bool WorkLoadTexture::hasTextureName(std::string_view textureName) const {
  return std::ranges::find(textureNames_, textureName) != textureNames_.end();
}

}  // namespace tillora
