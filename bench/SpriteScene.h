// The scene of the sprite benchmark, and three ways to draw it: 5,000 moving, rotating sprites of one atlas.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/core/Geometry.h"

namespace tillora::bench {

inline constexpr int kScreenWidth = 1280, kScreenHeight = 720;
inline constexpr int kSpriteCount = 5000, kSpriteSide = 32;
inline constexpr int kAtlasSide = 256, kCellsPerRow = kAtlasSide / kSpriteSide;

struct SpritePose {
  Point center;
  double rotation;
};

SpritePose poseOf(int sprite, int frame);
Rect atlasCellOf(int sprite);
// Grey discs on a clear ground. They read the same premultiplied or not, and in any order of the colour channels.
std::vector<uint32_t> atlasPixels();

class SpriteDrawer {
 public:
  virtual ~SpriteDrawer() = default;

  // Between these two calls its OpenGL context is the current one.
  virtual void activate() = 0;
  virtual void deactivate() {}
  // Moves every sprite and draws the frame.
  virtual void draw(int frame) = 0;
};

// Whole frames of the game's loop, in the current run, which must be on the virtual clock.
std::unique_ptr<SpriteDrawer> makeStageDrawer();
// The least that OpenGL needs: one buffer of corners and one call.
std::unique_ptr<SpriteDrawer> makeBareDrawer();
std::unique_ptr<SpriteDrawer> makeSdlDrawer();

}  // namespace tillora::bench
