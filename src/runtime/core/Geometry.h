// Points, rectangles and two-dimensional transforms. The y axis points down.
#pragma once

#include <algorithm>
#include <cmath>

namespace tillora {

struct Point {
  double x = 0;
  double y = 0;

  constexpr Point() = default;
  constexpr Point(double x, double y) : x(x), y(y) {}

  double length() const { return std::hypot(x, y); }
  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
  bool operator==(const Point&) const = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  constexpr Rect() = default;
  constexpr Rect(double x, double y, double width, double height) : x(x), y(y), width(width), height(height) {}

  constexpr double right() const { return x + width; }
  constexpr double bottom() const { return y + height; }
  constexpr Point topLeft() const { return {x, y}; }
  constexpr Point center() const { return {x + width / 2, y + height / 2}; }
  // Written as a negation so that negative and not-a-number sizes count as empty too.
  constexpr bool isEmpty() const { return !(width > 0 && height > 0); }
  // The right and bottom edges lie outside, so a point on the border of two adjoining rectangles
  // belongs to one only: x 0 with width 10 holds 9.9 but not 10.
  constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  constexpr bool contains(const Rect& r) const {
    return r.x >= x && r.y >= y && r.right() <= right() && r.bottom() <= bottom();
  }
  // Rectangles that merely touch share no area and do not intersect.
  constexpr bool intersects(const Rect& other) const { return !intersection(other).isEmpty(); }

  constexpr Rect intersection(const Rect& other) const {
    const double left = std::max(x, other.x), top = std::max(y, other.y);
    // Rectangles that lie apart give a negative size: 0 to 10 and 20 to 30 have left 20 and width
    // -10, which isEmpty turns into the zero rectangle.
    const Rect common(left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top);
    return common.isEmpty() ? Rect() : common;
  }
  // The smallest rectangle around both. One without any extent is ignored.
  constexpr Rect united(const Rect& other) const {
    // Both sizes must be zero for this. A line, say 5 wide and 0 high, still counts although
    // isEmpty is true for it.
    if (other.width == 0 && other.height == 0) return *this;
    if (width == 0 && height == 0) return other;
    const double left = std::min(x, other.x), top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
  }
  // Negative amounts shrink; shrinking by more than half the size leaves a negative one, which
  // counts as empty.
  constexpr Rect inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }
  // Scales about the origin, so the position moves too. A negative factor gives a negative size,
  // unlike Matrix::apply, which keeps the result upright.
  constexpr Rect scaled(double sx, double sy) const { return {x * sx, y * sy, width * sx, height * sy}; }
  bool operator==(const Rect&) const = default;
};

// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static constexpr Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
  // A positive angle turns clockwise on screen, as y points down: a quarter turn takes (1, 0) to
  // (0, 1).
  static Matrix rotation(double radians) {
    return {std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), 0, 0};
  }

  // This transform followed by `next`.
  constexpr Matrix then(const Matrix& next) const {
    // The offset goes through all of `next`, so order matters: moving by 5 and then doubling gives
    // an offset of 10, doubling first gives 5.
    const Point origin = next.apply(Point(tx, ty));
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            origin.x,
            origin.y};
  }
  // Zero when the transform flattens the plane to a line or a point, negative when it mirrors.
  constexpr double determinant() const { return a * d - b * c; }
  // A transform that cannot be undone gives one that takes everything to the origin.
  constexpr Matrix inverted() const {
    const double det = determinant();
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    // Doubling with an offset of 6 has determinant 4 and gives a = 2 / 4 = 0.5 and tx = -2 * 6 / 4
    // = -3, so 8 goes back to 1.
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }
  constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The upright rectangle around the transformed one.
  constexpr Rect apply(const Rect& r) const {
    // Starts from one transformed corner and adds how far the two edges reach to either side,
    // which saves transforming the other three. A 4 by 2 rectangle at the origin, given a quarter
    // turn, has xs of 0 and -2 and ys of 4 and 0, so the result starts at (-2, 0) and is 2 by 4.
    const Point corner = apply(r.topLeft());
    const double xs[] = {a * r.width, c * r.height}, ys[] = {b * r.width, d * r.height};
    const double left = std::min(xs[0], 0.0) + std::min(xs[1], 0.0), top = std::min(ys[0], 0.0) + std::min(ys[1], 0.0);
    return {corner.x + left, corner.y + top, std::max(xs[0], 0.0) + std::max(xs[1], 0.0) - left,
            std::max(ys[0], 0.0) + std::max(ys[1], 0.0) - top};
  }
  bool operator==(const Matrix&) const = default;
};

}  // namespace tillora
