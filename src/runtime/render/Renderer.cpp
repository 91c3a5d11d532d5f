/*
 * Fits the stage into a viewport, has it painted through one Batcher shared by the process, and
 * keeps the counts of the last frame. captureStage() takes the same path into an off-screen
 * renderbuffer and reads the result back. The batcher is made at its first use and needs a current
 * context by then, which is why captureStage() sets up its target first.
 */
#include "runtime/render/Renderer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include "runtime/core/Numbers.h"
#include "runtime/display/Stage.h"
#include "runtime/graphics/BitmapData.h"
#include "runtime/render/Batcher.h"

namespace tillora {
namespace {

RenderStats lastStats;

// A process has one context, and the batcher lasts as long as the process does.
Batcher& batcher() {
  static auto* const shared = new Batcher();
  return *shared;
}

class OffscreenTarget {
 public:
  OffscreenTarget() : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
    constexpr EGLint kVersion3[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // A failure here leaves context_ empty, and makeCurrent() then throws.
    if (eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
      context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion3);
    }
    makeCurrent();
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &pixels_);
  }

  void use(int width, int height) {
    makeCurrent();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, pixels_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixels_);
  }

 private:
  void makeCurrent() {
    if (context_ == EGL_NO_CONTEXT || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
      throw std::runtime_error("there is no OpenGL ES 3 to draw off screen with; install Mesa's EGL and drivers");
    }
  }

  EGLDisplay display_;
  EGLContext context_ = EGL_NO_CONTEXT;
  GLuint framebuffer_ = 0;
  GLuint pixels_ = 0;
};

}  // namespace

RenderStats renderStage(int targetWidth, int targetHeight, const Rect& viewport) {
  const Matrix fit = Matrix::scaling(viewport.width / stage().stageWidth(), viewport.height / stage().stageHeight());
  PaintState state{.matrix = fit.then(Matrix::translation(viewport.x, viewport.y))};
  // Without a clip, quads are tested against the whole target, so a viewport that fills it needs
  // none.
  if (viewport != Rect(0, 0, targetWidth, targetHeight)) state.clip = viewport;
  batcher().begin(targetWidth, targetHeight);
  stage().paintScreen(batcher(), state);
  return lastStats = batcher().end();
}

const RenderStats& lastRenderStats() { return lastStats; }

void useOffscreenTarget(int width, int height) {
  // Made by the first call; if its constructor throws, the next call tries again.
  static OffscreenTarget target;
  target.use(width, height);
}

Ref<BitmapData> captureStage() {
  const int width = toInt(stage().stageWidth()), height = toInt(stage().stageHeight());
  useOffscreenTarget(width, height);
  batcher().waitsForPictures = true;
  renderStage(width, height, stage().screenRect());
  batcher().waitsForPictures = false;

  // OpenGL hands back the bottom row first, so the loop below starts at the last row to write the
  // picture from the top. Four bytes a pixel leave no padding between rows.
  std::vector<uint8_t> bottomUp(static_cast<size_t>(width) * height * 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  auto picture = make<BitmapData>(width, height);
  uint32_t* out = picture->editSurface().editPixels().data();
  for (int y = height - 1; y >= 0; --y) {
    const uint8_t* in = &bottomUp[static_cast<size_t>(y) * width * 4];
    // Bytes 0x10, 0x20, 0x30 become 0xff102030; the alpha read back is ignored.
    for (int x = 0; x < width; ++x, in += 4) *out++ = 0xff000000 | in[0] << 16 | in[1] << 8 | in[2];
  }
  return picture;
}

}  // namespace tillora
