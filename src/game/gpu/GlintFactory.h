// Turns textures into things of the GPU tree. An image is drawn at the texture's size times its scale, with the art's
// origin at the image's position, and is named after the texture.
#pragma once

#include <string>
#include <string_view>

#include "game/gpu/GlintImage.h"
#include "game/gpu/SingleTexture.h"

namespace tillora {

class TextureClip;

class GlintFactory {
 public:
  // Empty for a texture that is missing or has no GPU texture.
  static Ref<GlintImage> newImage(const Ref<SingleTexture>& texture);
  // Likewise. The borders are drawn at the texture's scale ÷ quality; without a grid all of it stretches.
  static Ref<gpu::Scale9Image> newScale9Image(const Ref<SingleTexture>& texture, double quality = 1);
  // A nine-slice image if the texture has a grid, else a plain one.
  static Ref<gpu::Image> newDisplayObj(const Ref<SingleTexture>& texture);

  // Rasterises and uploads native art, as BitmapFrame::fromDisplayObj() does. The caller disposes the texture.
  static Ref<SingleTexture> newTexture(const Ref<DisplayObject>& display, std::string textureName, double scale = 1);
  static Ref<SingleTexture> newTexture(const Ref<BitmapData>& display, std::string textureName, double scale = 1);
  static Ref<GlintImage> newDisplay(const Ref<DisplayObject>& display, std::string textureName, double scale = 1);
  static Ref<GlintImage> newDisplay(const Ref<BitmapData>& display, std::string textureName, double scale = 1);

  // Switches an image to another texture, replacing its pivot and scale. Its name and all use counts stay.
  static Ref<gpu::Image> setTexture(const Ref<gpu::Image>& image, const Ref<SingleTexture>& texture);

  // Over the frames that FarmAssetsManager::getAsset() keeps under the name: a list of SingleTextures, or a boxed
  // TextureClip::Frames.
  static Ref<TextureClip> newTexureClip(std::string_view textureName, int fps = 12);
};

}  // namespace tillora
