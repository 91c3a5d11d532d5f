/*
 * Measures and paints the textured leaves of the tree. An image copies its size from the texture
 * when it is built or readjusted, and painting stretches the texture's pixels to whatever that
 * size is by then. Without a texture, or once its surface is gone, nothing is painted.
 */
#include "runtime/gpu/Image.h"

#include "runtime/graphics/NineSlice.h"
#include "runtime/graphics/Surface.h"

namespace tillora::gpu {

void Quad::paintContent(Painter& painter, const PaintState& state) { painter.fillRect(state, contentBounds(), color_); }

Image::Image(Ref<Texture> texture) : Quad(0, 0), texture_(std::move(texture)) { readjustSize(); }

void Image::readjustSize() { size_ = texture_ ? Point(texture_->width(), texture_->height()) : Point(); }

std::string Image::caption() const {
  // A region shares its surface with the whole picture, whose caption would describe more than
  // this image shows.
  const bool ownsPicture = texture_ && !texture_->isRegion() && texture_->surface();
  return Quad::caption() + (ownsPicture ? texture_->surface()->caption : "");
}

void Image::paintContent(Painter& painter, const PaintState& state) {
  if (Surface* surface = texture_ ? texture_->surface() : nullptr) {
    painter.drawSurface(state, *surface, texture_->pixelRect(), Rect(0, 0, size_.x, size_.y), color(), smoothing_);
  }
}

Scale9Image::Scale9Image(Ref<Texture> texture, const Rect& grid, double textureScale)
    : Image(std::move(texture)), grid_(grid), textureScale_(textureScale) {
  // The base constructor has already measured the texture, so one of 40 by 20 at a scale of 0.5
  // starts at 20 by 10.
  size_ = size_ * textureScale;
}

void Scale9Image::setWidth(double width) {
  // NaN and infinity leave the width as it was; a negative width becomes 0.
  if (std::isfinite(width)) size_.x = std::max(width, 0.0);
}

void Scale9Image::setHeight(double height) {
  if (std::isfinite(height)) size_.y = std::max(height, 0.0);
}

void Scale9Image::paintContent(Painter& painter, const PaintState& state) {
  Surface* surface = texture() ? texture()->surface() : nullptr;
  if (!surface) return;
  const Rect whole(0, 0, texture()->width(), texture()->height());
  NineSlice(whole, grid_, contentBounds(), Point(textureScale_, textureScale_))
      .paint(painter, state, *surface, texture()->pixelRect(), whole, color());
}

}  // namespace tillora::gpu
