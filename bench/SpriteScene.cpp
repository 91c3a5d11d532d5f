/*
 * Works out the scene from sprite and frame numbers alone, so that every drawer gets the same one.
 */
#include "bench/SpriteScene.h"

#include <cmath>

namespace tillora::bench {

SpritePose poseOf(int sprite, int frame) {
  const int x = (sprite * 389 + frame * (1 + sprite % 5)) % kScreenWidth;
  const int y = (sprite * 151 + frame * (1 + sprite % 3)) % kScreenHeight;
  return {Point(x, y), (sprite + frame) % 120 * 0.05 - 3};
}

Rect atlasCellOf(int sprite) {
  const int column = sprite % kCellsPerRow, row = sprite / kCellsPerRow % kCellsPerRow;
  return Rect(column * kSpriteSide, row * kSpriteSide, kSpriteSide, kSpriteSide);
}

std::vector<uint32_t> atlasPixels() {
  constexpr double kRadius = kSpriteSide / 2.0;
  std::vector<uint32_t> pixels;
  for (int y = 0; y < kAtlasSide; ++y) {
    for (int x = 0; x < kAtlasSide; ++x) {
      // The radius of 15 leaves each cell's edge clear, so that linear filtering takes no grey
      // from a neighbour.
      const bool inside = std::hypot(x % kSpriteSide - kRadius, y % kSpriteSide - kRadius) < kRadius - 1;
      pixels.push_back(inside ? 0xff000000 | 0x010101 * ((x + y) / 2) : 0);
    }
  }
  return pixels;
}

}  // namespace tillora::bench
