// The work units of FarmTextureLoader. A cache unit reads one stored texture. A remote unit fetches an art file, draws
// and stores every texture in it, and delivers those that were asked for.
#pragma once

#include <string>
#include <vector>

#include "game/gpu/WorkLoadCacheTexture.h"
#include "runtime/core/Geometry.h"

namespace tillora {

class BitmapClipDataWorker;
class Container;
class DisplayObject;

using LoadCropFromCacheWorker = WorkLoadCacheTexture;
using LoadFishFromCacheWorker = WorkLoadCacheTexture;
using LoadClipFromCacheWorker = WorkLoadCacheTexture;

class RemoteArtWorker : public WorkLoadTexture {
 public:
  RemoteArtWorker(IApplication* app, std::string url) : WorkLoadTexture(app, std::move(url), /*loading=*/true) {}

  void start() override;

 protected:
  // Draws the art's textures, now or over the next frames, and ends the work.
  virtual void draw(Container& art) = 0;
  void store(const Ref<TextureBase>& texture);
  void finish();
  // Runs a step of the drawing. Art that is too large, for a picture or for an atlas, fails the work.
  bool attempt(const Callback<>& step);

 private:
  void onLoadResource(const Ref<Resource>& res) override;
};

// The file for the steps 3 to 5 holds them as three layers; any other is one picture.
class LoadCropFromRemoteWorker final : public RemoteArtWorker {
 public:
  LoadCropFromRemoteWorker(IApplication* app, std::string url, int cropId, int step)
      : RemoteArtWorker(app, std::move(url)), cropId_(cropId), step_(step) {}

 private:
  void draw(Container& art) override;
  void drawLayers(const Container& holder);
  void drawStep(int step, DisplayObject& picture, Point offset);

  int cropId_;
  int step_;
};

// Makes an atlas of each top-level clip, one at every frame.
class LoadClipFromRemoteWorker : public RemoteArtWorker {
 public:
  using RemoteArtWorker::RemoteArtWorker;

 protected:
  // The empty text for a clip that is not wanted.
  virtual std::string textureNameOf(const DisplayObject& clip, int position) const;

 private:
  void draw(Container& art) override;
  void drawNextClip();
  void onClipDrawn();

  std::vector<Ref<BitmapClipDataWorker>> rasterisers_;  // Run from the back.
};

// Takes the swimming and the jumping clips, under their own names.
class LoadFishFromRemoteWorker final : public LoadClipFromRemoteWorker {
 public:
  using LoadClipFromRemoteWorker::LoadClipFromRemoteWorker;

 private:
  std::string textureNameOf(const DisplayObject& clip, int position) const override;
};

}  // namespace tillora
