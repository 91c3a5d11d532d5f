// The native tree's container and its plain vector shape.
#pragma once

#include <optional>

#include "runtime/display/Container.h"
#include "runtime/display/Graphics.h"

namespace tillora {

class Sprite : public Container {
 public:
  // Drawn behind the children.
  Graphics& graphics() { return graphics_; }

  // When the sprite is scaled, the pictures among its children stretch only inside this rectangle.
  const std::optional<Rect>& scale9Grid() const { return scale9Grid_; }
  void setScale9Grid(std::optional<Rect> grid) { scale9Grid_ = grid; }

 protected:
  Rect contentBounds() const override { return graphics_.bounds(); }
  void paintContent(Painter& painter, const PaintState& state) override;

 private:
  Graphics graphics_;
  std::optional<Rect> scale9Grid_;
};

class Shape : public DisplayObject {
 public:
  Graphics& graphics() { return graphics_; }

 protected:
  Rect contentBounds() const override { return graphics_.bounds(); }
  void paintContent(Painter& painter, const PaintState& state) override { graphics_.paint(painter, state); }
  bool isTouchTarget() const override { return false; }

 private:
  Graphics graphics_;
};

}  // namespace tillora
