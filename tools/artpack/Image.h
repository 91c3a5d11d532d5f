// A picture in memory, shared between its copies, and a Cairo context that draws on one.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

using cairo_t = struct _cairo;
using cairo_surface_t = struct _cairo_surface;

namespace tillora::artpack {

using Bytes = std::vector<std::uint8_t>;

struct Box {
  double x = 0, y = 0, width = 0, height = 0;

  Box united(const Box& other) const;
};

class Image {
 public:
  // Transparent, and at least one pixel each way.
  Image(double width, double height);
  static Image fromPng(const Bytes& png);

  int width() const;
  int height() const;
  // Premultiplied 0xAARRGGBB.
  std::uint32_t pixel(int x, int y) const;
  cairo_surface_t* surface() const { return surface_.get(); }

  // The smallest box around what is not transparent; of no size when all is.
  Box inkBox() const;
  Image cropped(const Box& box) const;
  Image resized(double width, double height) const;

  Bytes png() const;
  Bytes jpeg() const;

 private:
  explicit Image(cairo_surface_t* surface);

  std::shared_ptr<cairo_surface_t> surface_;
};

class Canvas {
 public:
  explicit Canvas(const Image& target);

  operator cairo_t*() const { return context_.get(); }

  // Stretches the image over the box, and repeats its edge pixels for `bleed` units around it.
  void draw(const Image& image, const Box& box, double bleed = 0);
  void setColor(std::uint32_t rgb, double alpha = 1);
  void fill(const Box& box, std::uint32_t rgb, double alpha = 1);

 private:
  std::shared_ptr<cairo_t> context_;
};

}  // namespace tillora::artpack
