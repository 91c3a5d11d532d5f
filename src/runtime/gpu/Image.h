// The GPU tree's leaves: a coloured rectangle, a texture, and a texture whose middle stretches.
#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/gpu/Texture.h"

namespace tillora::gpu {

class Quad : public DisplayObject {
 public:
  Quad(double width, double height, uint32_t color = 0xffffff) : size_(width, height), color_(color) {}

  Tree tree() const override { return Tree::Gpu; }
  // On an image, the colour that its pixels are multiplied by.
  uint32_t color() const { return color_; }
  void setColor(uint32_t color) { color_ = color; }

 protected:
  Rect contentBounds() const override { return {0, 0, size_.x, size_.y}; }
  void paintContent(Painter& painter, const PaintState& state) override;

  Point size_;

 private:
  uint32_t color_;
};

class Image : public Quad {
 public:
  // Without a texture it measures 0 by 0.
  explicit Image(Ref<Texture> texture = nullptr);

  const Ref<Texture>& texture() const { return texture_; }
  // The image keeps its size until readjustSize() gives it the new texture's.
  void setTexture(Ref<Texture> texture) { texture_ = std::move(texture); }
  void readjustSize();
  void setSmoothing(bool smoothing) { smoothing_ = smoothing; }
  std::string caption() const override;

 protected:
  void paintContent(Painter& painter, const PaintState& state) override;

 private:
  Ref<Texture> texture_;
  bool smoothing_ = true;
};

class Scale9Image : public Image {
 public:
  // `grid` is the middle, in the texture's units. The borders are drawn at `textureScale`.
  Scale9Image(Ref<Texture> texture, const Rect& grid, double textureScale = 1);

  // These change its size, not its scale.
  void setWidth(double width) override;
  void setHeight(double height) override;

 protected:
  void paintContent(Painter& painter, const PaintState& state) override;

 private:
  Rect grid_;
  double textureScale_;
};

}  // namespace tillora::gpu
