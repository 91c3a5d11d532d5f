// Vector drawing for a Sprite or Shape. Set a fill or a line style, then add figures. Colours are 0xRRGGBB.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"

namespace tillora {

class Painter;
struct PaintState;

struct GradientStop {
  double position;  // 0 to 1
  uint32_t color;
  double alpha = 1;
};

class Graphics {
 public:
  Graphics();
  ~Graphics();

  void clear();
  Graphics& beginFill(uint32_t color, double alpha = 1);
  Graphics& beginGradientFill(Point from, Point to, std::vector<GradientStop> stops);
  Graphics& endFill();
  // A thickness of 0 draws no line.
  Graphics& lineStyle(double thickness, uint32_t color = 0, double alpha = 1);

  Graphics& drawRect(double x, double y, double width, double height);
  // `cornerSize` is the corners' diameter.
  Graphics& drawRoundRect(double x, double y, double width, double height, double cornerSize);
  Graphics& drawCircle(double x, double y, double radius);
  Graphics& moveTo(double x, double y);
  Graphics& lineTo(double x, double y);

  Rect bounds() const;
  void paint(Painter& painter, const PaintState& state);

 private:
  struct Drawing;
  Drawing& edit();

  std::unique_ptr<Drawing> drawing_;
};

}  // namespace tillora
