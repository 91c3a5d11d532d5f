// Draws expanded elements: SVG with a few shorthands, and emoji. Faults are thrown as SourceError.
#pragma once

#include "runtime/movie/MovieFile.h"
#include "tools/artpack/Image.h"
#include "tools/artpack/Node.h"

namespace tillora::artpack {

constexpr const char* kFontFamily = "WenQuanYi Micro Hei";

// The children of an element that has `w` and `h`, with `density` pixels to the unit. The origin is at its `pivot`.
Image drawSized(const Node& node, double density);

struct TrimmedDrawing {
  Image image;
  Box box;  // of no size when nothing was drawn
};

// The children of the element, cut to what they cover.
TrimmedDrawing drawTrimmed(const Node& node, double density);

// What `x`, `y`, `rotate` and `scale` of the element come to.
MovieMatrix placementOf(const Node& node);

}  // namespace tillora::artpack
