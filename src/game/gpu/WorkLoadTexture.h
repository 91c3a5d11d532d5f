// The base of the texture loader's work units. It loads `url`; a subclass turns the answer into `textures` and ends
// the work. The textures then belong to the loader.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/gpu/TextureBase.h"
#include "game/mobile/SimpleWork.h"

namespace tillora {

class Resource;

class WorkLoadTexture : public SimpleWork {
 public:
  WorkLoadTexture(IApplication* app, std::string url, bool loading);

  void start() override;
  void dispose() override;

  // A resource URL or a cache key. Requests for the same one share a work.
  const std::string& url() const { return url_; }
  bool showLoading() const { return showLoading_; }
  // The names that the requests of this work ask for.
  void pushTextureName(const std::string& textureName);
  bool hasTextureName(std::string_view textureName) const;

  std::vector<Ref<TextureBase>> textures;

 protected:
  // Keeps the resource until dispose(). An override calls this first.
  virtual void onLoadResource(const Ref<Resource>& res) { resource_ = res; }

  Ref<Resource> resource_;

 private:
  std::string url_;
  std::vector<std::string> textureNames_;
  bool showLoading_;
};

}  // namespace tillora
