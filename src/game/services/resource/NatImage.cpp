/*
 * Shows a picture from a URL or from ready pixels, scaled into a box. A loaded resource that holds
 * bytes is decoded first, one that holds a bitmap is shown directly, and an avatar without data
 * falls back to the default head. The box is stored separately, so it must be set before show
 * runs.
 */
#include "game/services/resource/NatImage.h"

#include "game/configs/Addon.h"
#include "game/control/IApplication.h"
#include "game/services/resource/Decoders.h"
#include "game/services/resource/Resource.h"
#include "game/utils/CommonUtil.h"
#include "runtime/display/Bitmap.h"

namespace tillora {

void NatImage::init() {
  Sprite::init();
  addEventListener(Event::REMOVED_FROM_STAGE, this, &NatImage::onRemovedFromStage);
}

// Removes itself, so the flag records the first departure and is not cleared afterwards.
void NatImage::onRemovedFromStage() {
  removeEventListener(Event::REMOVED_FROM_STAGE, this, &NatImage::onRemovedFromStage);
  hasLeftStage_ = true;
}

void NatImage::setLink(const std::string& p_imgURL, int p_maxW, int p_maxH, bool p_isAutoCenter) {
  setBox(p_maxW, p_maxH, p_isAutoCenter);
  load(p_imgURL);
}

void NatImage::setBmpdata(const Ref<BitmapData>& p_bmpdata, int p_maxW, int p_maxH, bool p_isAutoCenter) {
  // Without pixels, the box and the current picture stay as they are.
  if (!p_bmpdata) return;
  setBox(p_maxW, p_maxH, p_isAutoCenter);
  show(make<Bitmap>(p_bmpdata));
}

void NatImage::setBox(int width, int height, bool centered) {
  maxWidth_ = width;
  maxHeight_ = height;
  centered_ = centered;
}

void NatImage::load(const std::string& url) {
  if (url.empty()) return;
  auto onAnswer = strong(this, [this, url](const Ref<Resource>& resource) { onLoaded(url, *resource); });
  app_->loadResource(url, std::move(onAnswer), /*cacheFile=*/false);
}

void NatImage::onLoaded(const std::string& url, const Resource& resource) {
  if (const Bytes* bytes = resource.bytes()) return decode(*bytes);
  if (const auto picture = resource.bitmap()) return show(picture);
  // The fallback is for avatars only; other images stay empty when nothing was loaded.
  if (!resource.hasData() && imageType_ == HeadImageType) showDefaultHead(url);
}

// Avatar addresses have no extension, so their pictures arrive as bytes.
void NatImage::decode(const Bytes& bytes) {
  // Art is dropped only if the image left the stage for the first time while decoding. If it had
  // already left when decoding began, the art is still shown.
  decodeArt(bytes, strong(this, [this, hadLeftStage = hasLeftStage_](const DecodedArt& art) {
              const bool dropped = hasLeftStage_ && !hadLeftStage;
              if (art.content && !dropped) show(art.content);
            }));
}

void NatImage::showDefaultHead(const std::string& failedUrl) {
  const std::string url = Addon::xml().child("DefaultHeadImageUrl").attribute("url");
  // Without this comparison, a default picture that fails to load would request itself again and
  // again.
  if (url != failedUrl) load(url);
}

void NatImage::show(const Ref<DisplayObject>& picture) {
  CommonUtil::scaleNativeDisplay(addChild(picture), maxWidth_, maxHeight_, centered_);
}

}  // namespace tillora
