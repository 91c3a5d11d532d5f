/*
 * Samples live objects and texture bytes eight times over 5600 ms of loop time and keeps the
 * lowest of each.
 */
#include "tools/play/Level.h"

#include <algorithm>

#include "runtime/core/Loop.h"
#include "runtime/display/Movie.h"
#include "runtime/graphics/BitmapData.h"
#include "runtime/graphics/Surface.h"
#include "runtime/render/Renderer.h"

namespace tillora::play {

Level restingLevel() {
  constexpr int kLooks = 8;
  constexpr double kBetweenLooks = 700;
  Level lowest{INT64_MAX, INT64_MAX};
  for (int look = 0; look < kLooks; ++look) {
    captureStage();  // Texts get their pixels only when they are drawn.
    loop().advance(kBetweenLooks);
    // Comes after the drawing and the wait, so that pictures cached meanwhile are not counted.
    Movie::forgetRecentPictures();
    // Each minimum is taken separately, so the two may come from different looks.
    lowest = {std::min<int64_t>(lowest.objects, Object::liveCount()),
              std::min<int64_t>(lowest.textureBytes, Surface::liveBytes())};
  }
  return lowest;
}

}  // namespace tillora::play
