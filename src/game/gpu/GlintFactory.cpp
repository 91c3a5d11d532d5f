/*
 * Makes display objects from textures that exist already, or first rasterises native art into a
 * new one. The `newDisplay()` overloads chain `newTexture()` and `newImage()`, and
 * `newDisplayObj()` picks the kind of image by the texture's grid. Pivot and scale are applied in
 * `setTexture()`, which new and reused images share.
 */
#include "game/gpu/GlintFactory.h"

#include "game/gpu/BitmapFrame.h"
#include "game/gpu/TextureClip.h"
#include "game/services/texture/FarmAssetsManager.h"

namespace tillora {
namespace {

// Uploads at once, because `newImage()` returns null for a texture that has no GPU texture yet.
Ref<SingleTexture> uploadFrame(const BitmapFrame& frame, std::string name) {
  auto texture = SingleTexture::fromBitmapdata(frame, std::move(name));
  texture->upload();
  return texture;
}

}  // namespace

Ref<GlintImage> GlintFactory::newImage(const Ref<SingleTexture>& texture) {
  // Checked before construction, as the GlintImage constructor reads the texture without a check.
  if (!texture || !texture->texture()) return nullptr;
  auto image = make<GlintImage>(texture);
  setTexture(image, texture);
  return image;
}

Ref<gpu::Scale9Image> GlintFactory::newScale9Image(const Ref<SingleTexture>& texture, double quality) {
  if (!texture || !texture->texture()) return nullptr;
  const Rect whole(0, 0, texture->texture()->width(), texture->texture()->height());
  auto image =
      make<gpu::Scale9Image>(texture->texture(), texture->scale9Grid().value_or(whole), texture->scaleX() / quality);
  image->setName(texture->name());
  return image;
}

Ref<gpu::Image> GlintFactory::newDisplayObj(const Ref<SingleTexture>& texture) {
  if (texture && texture->scale9Grid()) return newScale9Image(texture);
  return newImage(texture);
}

Ref<SingleTexture> GlintFactory::newTexture(const Ref<DisplayObject>& display, std::string textureName, double scale) {
  return uploadFrame(BitmapFrame::fromDisplayObj(display, scale), std::move(textureName));
}

Ref<SingleTexture> GlintFactory::newTexture(const Ref<BitmapData>& display, std::string textureName, double scale) {
  return uploadFrame(BitmapFrame::fromDisplayObj(display, scale), std::move(textureName));
}

Ref<GlintImage> GlintFactory::newDisplay(const Ref<DisplayObject>& display, std::string textureName, double scale) {
  return newImage(newTexture(display, std::move(textureName), scale));
}

Ref<GlintImage> GlintFactory::newDisplay(const Ref<BitmapData>& display, std::string textureName, double scale) {
  return newImage(newTexture(display, std::move(textureName), scale));
}

// Expects both arguments to be present. On a GlintImage, `singTexture` still refers to the old
// texture afterwards, and disposing the image goes by that field, so the caller must replace it
// too.
Ref<gpu::Image> GlintFactory::setTexture(const Ref<gpu::Image>& image, const Ref<SingleTexture>& texture) {
  image->setTexture(texture->texture());
  image->readjustSize();
  image->setPivot(texture->pivotX(), texture->pivotY());
  image->setScale(texture->scaleX(), texture->scaleY());
  return image;
}

Ref<TextureClip> GlintFactory::newTexureClip(std::string_view textureName, int fps) {
  const Value asset = FarmAssetsManager::getAsset(textureName);
  // A boxed frame list is used as it stands; a plain list is first converted value by value.
  if (const auto* frames = asset.unbox<TextureClip::Frames>()) return make<TextureClip>(*frames, fps);
  TextureClip::Frames frames;
  for (const Value& frame : asset.values()) frames.push_back(frame.as<SingleTexture>());
  return make<TextureClip>(std::move(frames), fps);
}

}  // namespace tillora
