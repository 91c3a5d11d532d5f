/*
 * Turns art into a texture, whether it is a packaged symbol or a loaded resource. Both ways meet
 * in draw(), which rasterises a still on the spot but hands a clip of several frames to a worker
 * and waits for its event. finish() then receives the texture, or null after a failure, and ends
 * the work either way.
 */
#include "game/gpu/WorkLoadRemoteTexture.h"

#include "game/control/IApplication.h"
#include "game/debug/Debugger.h"
#include "game/gpu/BatchTexture.h"
#include "game/gpu/BitmapClipDataWorker.h"
#include "game/services/resource/Resource.h"
#include "game/services/texture/DisplayUtil.h"
#include "runtime/display/Art.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"

namespace tillora {
namespace {

// The setting's quality, lowered on each axis as far as its maximum size demands.
Point qualityFor(const DisplayObject& art, const DrawSetting& setting) {
  const Point wanted(setting.quality_x, setting.quality_y);
  if (!setting.maxSize) return wanted;
  const auto limit = [&](double quality, double length, double maximum) {
    // Art 800 wide at scale 2 and quality 1 takes 1600 pixels; with a maximum of 1024 the quality
    // drops to 0.64, and 800 * 2 * 0.64 is 1024.
    const double pixels = length * setting.scale * quality;
    return pixels > maximum ? quality * (maximum / pixels) : quality;
  };
  return {limit(wanted.x, art.width(), setting.maxSize->x), limit(wanted.y, art.height(), setting.maxSize->y)};
}

BitmapFrame drawStill(const Ref<DisplayObject>& art, const DrawSetting& setting) {
  const Point quality = qualityFor(*art, setting);
  const Point scale = quality * setting.scale;
  const auto bitmap = art.as<Bitmap>();
  const Ref<BitmapData> picture = bitmap ? bitmap->bitmapData() : nullptr;
  // Enlarging a picture adds nothing to it. The clone outlives the resource.
  if (picture && scale.x >= 1 && scale.y >= 1) return BitmapFrame(picture->clone(), 0, 0, scale.x, scale.y);

  // The scale is put on the art itself, so the capture below runs at 1.
  art->setScale(scale.x, scale.y);
  BitmapFrame frame = DisplayUtil::cacheAsBitmap(*art, 1, 1);
  // Undoes the quality but not the setting's scale: at quality 0.5 half the pixels are drawn and
  // the frame is shown at 2, so its size stays the same.
  frame.scaleX = 1 / quality.x;
  frame.scaleY = 1 / quality.y;
  if (picture) picture->dispose();
  return frame;
}

// Empty for art that is too large for a texture.
template <class Builder>
Ref<TextureBase> tryBuilding(Builder build) {
  try {
    return build();
  } catch (const std::exception& error) {
    Debugger::log(error.what(), LogType::ERROR);
    return nullptr;
  }
}

}  // namespace

WorkLoadRemoteTexture::WorkLoadRemoteTexture(IApplication* app, std::string url, std::string cacheKey,
                                             DrawSetting setting, bool loading)
    : WorkLoadTexture(app, std::move(url), loading), cacheKey_(std::move(cacheKey)), setting_(std::move(setting)) {}

void WorkLoadRemoteTexture::start() {
  // A packaged symbol needs no download, so only the SimpleWork part of the start runs before it
  // is drawn.
  if (!art::has(url())) return WorkLoadTexture::start();
  SimpleWork::start();
  draw(art::create(url()));
}

void WorkLoadRemoteTexture::onLoadResource(const Ref<Resource>& res) {
  WorkLoadTexture::onLoadResource(res);
  draw(res ? res->display() : nullptr);
}

void WorkLoadRemoteTexture::draw(const Ref<DisplayObject>& art) {
  if (!art) return workError();
  // A clip with a single frame is drawn as a still.
  if (const auto clip = art.as<MovieClip>(); clip && clip->totalFrames() > 1) {
    clipWorker_ = make<BitmapClipDataWorker>(cacheKey_, clip, setting_);
    clipWorker_->addEventListener(Event::COMPLETE, this, &WorkLoadRemoteTexture::onClipDrawn);
    clipWorker_->addEventListener(Event::ERROR, this, &WorkLoadRemoteTexture::onClipDrawn);
    clipWorker_->start();
  } else {
    finish(tryBuilding([&] { return SingleTexture::fromBitmapdata(drawStill(art, setting_), cacheKey_); }));
  }
}

void WorkLoadRemoteTexture::onClipDrawn(Event& outcome) {
  // Takes the worker out of the member, yet keeps it alive until its clip data has been built into
  // the atlas.
  const auto worker = std::exchange(clipWorker_, nullptr);
  Ref<TextureBase> atlas;
  if (outcome.type == Event::COMPLETE) {
    atlas = tryBuilding([&] { return BatchTexture::fromBitmapclipDatas({worker->clipData()}, cacheKey_); });
  }
  worker->dispose();
  finish(atlas);
}

void WorkLoadRemoteTexture::finish(const Ref<TextureBase>& texture) {
  if (!texture) return workError();
  app_->appendBytesToVFS(cacheKey_, texture->toByteArray());
  // The texture must be listed before workComplete(), because the loader reads the list when the
  // work completes.
  textures.push_back(texture);
  workComplete();
}

}  // namespace tillora
