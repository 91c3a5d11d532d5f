/*
 * Reads draw settings from a loosely typed map and writes the resulting scales out as text.
 */
#include "game/gpu/DrawSetting.h"

#include "runtime/core/Numbers.h"

namespace tillora {

DrawSetting DrawSetting::from(const Value& setting) {
  // A missing factor counts as 1, since the factors are multiplied and 0 would leave nothing to
  // draw.
  const auto factor = [&](std::string_view key) { return setting.has(key) ? setting[key].toNumber() : 1; };
  DrawSetting result{.scale = factor("scale"),
                     .quality_x = factor("quality_x"),
                     .quality_y = factor("quality_y"),
                     .totalFrames = setting["totalFrames"].toInt(),
                     .params = setting["params"]};
  if (const Value size = setting["maxSize"]; !size.isNone()) {
    result.maxSize = Point(size["x"].toNumber(), size["y"].toNumber());
  }
  return result;
}

// With scale 2 and quality_x 0.75 the first part reads scaleX=1.5.
std::string DrawSetting::toString() const {
  return "scaleX=" + toFixed(scale * quality_x, 1) + "&scaleY=" + toFixed(scale * quality_y, 1);
}

}  // namespace tillora
