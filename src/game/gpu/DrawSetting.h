// How to rasterise a picture or a clip: DrawSetting{.scale = 2, .totalFrames = 30}.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/core/Geometry.h"
#include "runtime/core/Value.h"

namespace tillora {

struct DrawSetting {
  double scale = 1;
  // Art is drawn at scale × quality and shown at 1 ÷ quality.
  double quality_x = 1;
  double quality_y = 1;
  // How many key frames to take from a clip; 0 for all.
  int totalFrames = 0;
  // The largest picture allowed; the quality is lowered to stay within it.
  std::optional<Point> maxSize = std::nullopt;
  // For whoever receives the clip's frames. With `vfs` true, the main atlas builder gives the clip a blob of its own.
  Value params = Value();
  uint32_t fps = 24;

  // From a map with the fields' names, `fps` apart, as keys; "maxSize" is a map of "x" and "y".
  static DrawSetting from(const Value& setting);
  std::string toString() const;
};

}  // namespace tillora
