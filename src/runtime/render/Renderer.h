// Draws the stage with OpenGL ES 3, in as few calls as it can.
#pragma once

#include <cstddef>

#include "runtime/core/Geometry.h"
#include "runtime/core/Object.h"

namespace tillora {

class BitmapData;

struct RenderStats {
  int drawCalls = 0;
  int quads = 0;
};

// Draws into the current context's framebuffer of that size, the stage fitted into `viewport` and black around it.
RenderStats renderStage(int targetWidth, int targetHeight, const Rect& viewport);
const RenderStats& lastRenderStats();

// Makes a context without a window current, with a framebuffer of that size. Throws std::runtime_error when it cannot.
void useOffscreenTarget(int width, int height);
// Draws the stage off screen and answers the picture. Not for use beside a Window.
Ref<BitmapData> captureStage();

}  // namespace tillora
