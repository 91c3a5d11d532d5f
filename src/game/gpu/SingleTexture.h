// One picture for the GPU, with what it takes to show it in place: its pivot, its display scale and perhaps a
// nine-slice grid. GlintFactory makes images of it. Its blob, big-endian, is:
//
//   int16 tag | float32 pivot x, y | float32 scale x, y | int32 width, height | uint32 length | ARGB pixels
//   | optionally float32 grid x, y, width, height
#pragma once

#include <optional>

#include "game/gpu/TextureBase.h"
#include "runtime/core/Geometry.h"

namespace tillora {

struct BitmapFrame;

class SingleTexture final : public TextureBase {
 public:
  // With `inflated` the bytes have been uncompressed already.
  static Ref<SingleTexture> fromByteArray(std::string_view bytes, std::string name, bool inflated = false);
  // Takes the frame's picture over. The result is not uploaded.
  static Ref<SingleTexture> fromBitmapdata(const BitmapFrame& bitmapFrame, std::string name);
  // Wraps a GPU texture that exists, such as an atlas region, or none at all. The result counts as uploaded.
  static Ref<SingleTexture> fromTexture(Ref<gpu::Texture> texture, std::string name, double frameX = 0,
                                        double frameY = 0, double scaleX = 1, double scaleY = 1,
                                        std::optional<Rect> scale9Gird = std::nullopt);

  Bytes toByteArray() override;

  // Where the art's origin lies in the picture, in pixels.
  double pivotX() const { return pivot_.x; }
  double pivotY() const { return pivot_.y; }
  double scaleX() const { return scale_.x; }
  double scaleY() const { return scale_.y; }
  void setScaleX(double scale) { scale_.x = scale; }
  void setScaleY(double scale) { scale_.y = scale; }
  const std::optional<Rect>& scale9Grid() const { return scale9Grid_; }

  // As it is shown; 0 without a GPU texture.
  double width() const { return texture() ? texture()->width() * scale_.x : 0; }
  double height() const { return texture() ? texture()->height() * scale_.y : 0; }

 private:
  Point pivot_;
  Point scale_{1, 1};
  std::optional<Rect> scale9Grid_;
};

}  // namespace tillora
