// Pixels for the GPU tree: a whole picture, or a region of one. A texture that has been disposed, or whose picture
// has, keeps its size and draws nothing. Disposing a region does nothing: its atlas lives on.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"

namespace tillora {

class BitmapData;
class Surface;
class Xml;

namespace gpu {

// What an atlas says about a region beyond where it is.
struct FrameData {
  double frameX = 0;  // Where the art's origin lies in the texture.
  double frameY = 0;
  double frameScaleX = 1;  // The scale at which the art was drawn into the atlas.
  double frameScaleY = 1;
  std::optional<Rect> frameScale9Grid;
};

class Texture final : public Object {
 public:
  // Takes a copy of the pixels. `scale` is pixels to the unit.
  static Ref<Texture> fromBitmapData(const BitmapData& picture, double scale = 1);
  // Clear all over.
  static Ref<Texture> empty(double width, double height);

  Texture(std::shared_ptr<Surface> surface, double scale);
  // A region, given in the units of `whole`.
  Texture(const Ref<Texture>& whole, const Rect& region);

  double width() const { return pixels_.width / scale_; }
  double height() const { return pixels_.height / scale_; }
  double scale() const { return scale_; }
  bool isRegion() const { return static_cast<bool>(whole_); }

  void dispose() { surface_ = nullptr; }
  bool disposed() const { return !surface(); }

  // For painting: the picture, or nullptr, and this texture's pixels in it.
  Surface* surface() const { return whole_ ? whole_->surface_.get() : surface_.get(); }
  const Rect& pixelRect() const { return pixels_; }

  std::optional<FrameData> frame;

 private:
  std::shared_ptr<Surface> surface_;
  Ref<Texture> whole_;
  Rect pixels_;
  double scale_;
};

using TextureMap = std::map<std::string, Ref<Texture>, std::less<>>;
std::vector<std::string> namesByPrefix(const TextureMap& textures, std::string_view prefix);
std::vector<Ref<Texture>> texturesByPrefix(const TextureMap& textures, std::string_view prefix);

// Named regions of one texture.
class TextureAtlas final : public Object {
 public:
  // Reads the SubTexture children of `description`: name, x, y, width and height in pixels, and the frame data from
  // mX, mY, mScaleX, mScaleY and scale9Grid ("x,y,w,h").
  TextureAtlas(Ref<Texture> texture, const Xml& description);

  const Ref<Texture>& texture() const { return texture_; }
  // Empty when there is none.
  Ref<Texture> getTexture(std::string_view name) const;
  // In name order.
  std::vector<Ref<Texture>> getTextures(std::string_view prefix = {}) const;
  std::vector<std::string> getNames(std::string_view prefix = {}) const;
  void dispose() { texture_->dispose(); }

 private:
  Ref<Texture> texture_;
  TextureMap regions_;
};

}  // namespace gpu
}  // namespace tillora
