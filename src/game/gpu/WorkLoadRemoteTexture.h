// Takes the packaged symbol named `url`, or else downloads it, rasterises it (a clip of several frames into an atlas)
// and stores the blob under the cache key, which also names the texture.
#pragma once

#include "game/gpu/DrawSetting.h"
#include "game/gpu/WorkLoadTexture.h"

namespace tillora {

class BitmapClipDataWorker;
class DisplayObject;

class WorkLoadRemoteTexture final : public WorkLoadTexture {
 public:
  WorkLoadRemoteTexture(IApplication* app, std::string url, std::string cacheKey, DrawSetting setting, bool loading);

  void start() override;

 private:
  void onLoadResource(const Ref<Resource>& res) override;
  void draw(const Ref<DisplayObject>& art);
  void onClipDrawn(Event& outcome);
  void finish(const Ref<TextureBase>& texture);

  std::string cacheKey_;
  DrawSetting setting_;
  Ref<BitmapClipDataWorker> clipWorker_;
};

}  // namespace tillora
