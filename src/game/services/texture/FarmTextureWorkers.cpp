/*
 * Turns a fetched art file into stored textures. start() requests the file, onLoadResource() hands
 * its display to the subclass's draw(), and what is drawn goes through store(), until finish() or
 * workError() ends the work. Crops are drawn within that one call. Clips are rasterised one after
 * another, the end of one starting the next, so the art has to stay alive until the last is done.
 */
#include "game/services/texture/FarmTextureWorkers.h"

#include <fmt/core.h>

#include "game/app/Consts.h"
#include "game/control/IApplication.h"
#include "game/debug/Debugger.h"
#include "game/gpu/BatchTexture.h"
#include "game/gpu/BitmapClipDataWorker.h"
#include "game/mobile/URLUtil.h"
#include "game/services/resource/Resource.h"
#include "game/services/texture/DisplayUtil.h"
#include "game/services/texture/FarmTextureConfig.h"
#include "game/services/texture/FarmTextureLoader.h"
#include "game/utils/StringUtil.h"
#include "runtime/core/Text.h"
#include "runtime/display/MovieClip.h"

namespace tillora {
namespace {

constexpr double kCropQuality = 0.7;
constexpr int kFirstLayerStep = 3;
constexpr int kLayerCount = 3;
constexpr int kMaxKeyFrames = 30;

// The extension stays on the last word: "Crop_7_3.qvf" gives "Crop", "7" and "3.qvf" and is
// layered, while "Crop_7_4.qvf" is not.
bool isLayeredCrop(std::string_view url) {
  const auto words = split(URLUtil::getName(url), "_");
  return words.size() == 3 && words[0] == "Crop" && words[2] == "3.qvf";
}

}  // namespace

void RemoteArtWorker::start() {
  SimpleWork::start();
  // The textures are kept, so the art file need not be.
  app_->loadResource(url(), strong(this, &RemoteArtWorker::onLoadResource), /*cacheFile=*/false);
}

void RemoteArtWorker::onLoadResource(const Ref<Resource>& res) {
  WorkLoadTexture::onLoadResource(res);
  const auto art = res->display().as<Container>();
  if (!art) return workError();
  draw(*art);
}

// Everything drawn is saved, but only textures that were asked for by name are delivered. A
// layered crop file fetched for step 3 thus leaves steps 4 and 5 in storage too.
void RemoteArtWorker::store(const Ref<TextureBase>& texture) {
  app_->appendBytesToVFS(texture->name(), texture->toByteArray());
  if (hasTextureName(texture->name())) textures.push_back(texture);
}

// Gives up the art, so nothing may draw from it afterwards.
void RemoteArtWorker::finish() {
  if (resource_) resource_->destroy();
  workComplete();
}

// After false the work has already ended with an error, so callers must not go on to finish().
bool RemoteArtWorker::attempt(const Callback<>& step) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    Debugger::log(url(), error.what(), LogType::ERROR);
    workError();
    return false;
  }
}

void LoadCropFromRemoteWorker::draw(Container& art) {
  if (!isLayeredCrop(resource_->url)) {
    if (attempt([&] { drawStep(step_, art, {}); })) finish();
    return;
  }
  // A single child is taken as a wrapper around the layers. If it is no container, there is
  // nothing to split and the work fails.
  const Ref<Container> holder = art.numChildren() == 1 ? art.getChildAt(0).as<Container>() : Ref(&art);
  if (!holder) return workError();
  if (attempt([&] { drawLayers(*holder); })) finish();
}

void LoadCropFromRemoteWorker::drawLayers(const Container& holder) {
  // A wrong count is logged but does not stop the drawing: two layers would give steps 3 and 4
  // only.
  if (holder.numChildren() != kLayerCount) {
    Debugger::log(
        fmt::format("[素材:{}]的层次结构有问题.应该有3层,实际上只有{}层", resource_->url, holder.numChildren()),
        LogType::MISC);
  }
  int step = kFirstLayerStep;
  for (const auto& layer : holder.children()) drawStep(step++, *layer, layer->position());
}

void LoadCropFromRemoteWorker::drawStep(int step, DisplayObject& picture, Point offset) {
  const double scale = FarmTextureConfig::LAND_SCALE * kCropQuality / Consts::GLINT_SCREEN_SCALE;
  // This multiplies the scale the picture already has, so each picture may pass here only once per
  // load.
  picture.setScale(picture.scaleX() * scale, picture.scaleY() * scale);
  BitmapFrame frame = DisplayUtil::cacheAsBitmap(picture, 1, 1);
  // Takes the layer's own place in the file, at the new scale, off the frame's origin. With a
  // scale of 0.5, a layer at x 40 shifts its frame by 20.
  frame.x -= offset.x * scale;
  frame.y -= offset.y * scale;
  store(SingleTexture::fromBitmapdata(frame, FarmTextureLoader::cropTextureName(cropId_, step)));
}

std::string LoadClipFromRemoteWorker::textureNameOf(const DisplayObject&, int position) const {
  return fmt::format("{}_{}", toUpper(StringUtil::getFileNameByURL(url())), position);
}

void LoadClipFromRemoteWorker::draw(Container& art) {
  const auto children = art.children();
  // Positions count all children, wanted or not. If child 1 is no clip, the names run "FLOWER_0",
  // "FLOWER_2".
  for (int position = 0; position < std::ssize(children); ++position) {
    const auto clip = children[position].as<MovieClip>();
    const std::string name = clip ? textureNameOf(*clip, position) : "";
    if (name.empty()) continue;
    rasterisers_.push_back(make<BitmapClipDataWorker>(name, clip, DrawSetting{.totalFrames = kMaxKeyFrames}));
  }
  drawNextClip();
}

void LoadClipFromRemoteWorker::drawNextClip() {
  if (rasterisers_.empty()) return finish();
  const auto rasteriser = rasterisers_.back();
  rasteriser->addEventListener(Event::COMPLETE, this, &LoadClipFromRemoteWorker::onClipDrawn);
  // A failed clip comes to the same handler, so it is popped and disposed of like the others.
  rasteriser->addEventListener(Event::ERROR, this, &LoadClipFromRemoteWorker::onClipDrawn);
  rasteriser->start();
}

void LoadClipFromRemoteWorker::onClipDrawn() {
  const auto rasteriser = rasterisers_.back();
  rasterisers_.pop_back();
  const bool packed =
      attempt([&] { store(BatchTexture::fromBitmapclipDatas({rasteriser->clipData()}, rasteriser->name())); });
  rasteriser->dispose();
  // When packing fails, the work has ended in attempt(), and the clips still waiting are not
  // drawn.
  if (packed) drawNextClip();
}

std::string LoadFishFromRemoteWorker::textureNameOf(const DisplayObject& clip, int) const {
  return contains(clip.name(), "FS") || contains(clip.name(), "FJ") ? clip.name() : "";
}

}  // namespace tillora
