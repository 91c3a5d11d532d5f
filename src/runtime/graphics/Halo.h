// A glow or a drop shadow, in the one form in which both are drawn.
#pragma once

#include <optional>

#include "runtime/core/Geometry.h"
#include "runtime/core/Numbers.h"
#include "runtime/graphics/Filters.h"

namespace tillora {

struct Halo {
  GlowFilter glow;
  Point offset;

  // Nothing for a colour matrix.
  static std::optional<Halo> of(const Filter& filter) {
    if (const auto* glow = std::get_if<GlowFilter>(&filter)) return Halo{*glow, {}};
    const auto* shadow = std::get_if<DropShadowFilter>(&filter);
    if (!shadow) return std::nullopt;
    return Halo{{shadow->color, shadow->alpha, shadow->blurX, shadow->blurY, shadow->strength, shadow->quality},
                Matrix::rotation(degreesToRadians(shadow->angle)).apply(Point(shadow->distance, 0))};
  }
};

}  // namespace tillora
