/*
 * Stands between the program and a set of graphics calls: these land in the __wrap_ functions,
 * which time the real ones and add that to driverCpu, the part that ownCpu subtracts. While a
 * RecordedFrame is being constructed, recording points to its list, and the tapped glDrawElements
 * adds an entry with the latest upload and the state of the moment. replay makes the same draws
 * again from that list.
 */
#include "bench/GlTap.h"

#include <GLES3/gl3.h>
#include <SDL_video.h>

#include <string>
#include <string_view>

#include "bench/Clocks.h"

namespace tillora::bench {

// The uniforms of a colour matrix are left as the frame's last such draw set them: the cost is the same.
struct RecordedFrame::Draw {
  std::string vertices;
  GLsizei indexCount = 0;
  GLint program = 0;
  GLint texture = 0;
  GLint scissorBox[4] = {};
  bool scissors = false;
  bool blends = false;
};

namespace {

double driverCpu = 0;
std::vector<RecordedFrame::Draw>* recording = nullptr;
// A view of the caller's memory from the latest glBufferData, so it holds good only as long as
// that memory does.
std::string_view lastVertices;

class DriverCall {
 public:
  // Runs after the real call has returned, as a wrapper's locals are destroyed last.
  ~DriverCall() { driverCpu += threadCpu() - start_; }

 private:
  double start_ = threadCpu();
};

void recordDraw(GLsizei indexCount) {
  RecordedFrame::Draw& draw = recording->emplace_back();
  // Copied here, as the caller may refill its memory for the next draw.
  draw.vertices = lastVertices;
  draw.indexCount = indexCount;
  glGetIntegerv(GL_CURRENT_PROGRAM, &draw.program);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &draw.texture);
  glGetIntegerv(GL_SCISSOR_BOX, draw.scissorBox);
  draw.scissors = glIsEnabled(GL_SCISSOR_TEST);
  draw.blends = glIsEnabled(GL_BLEND);
}

}  // namespace

double ownCpu() { return threadCpu() - driverCpu; }

void finishFrame() {
  // glFinish is not tapped, so its time is added by hand.
  const DriverCall call;
  glFinish();
}

RecordedFrame::RecordedFrame(const std::function<void()>& drawFrame) {
  recording = &draws_;
  drawFrame();
  recording = nullptr;
}

// Defined here, where Draw is complete, as the vector must be able to destroy its elements.
RecordedFrame::~RecordedFrame() = default;

void RecordedFrame::replay() const {
  // A scissor box left on would confine the clear.
  glDisable(GL_SCISSOR_TEST);
  glClear(GL_COLOR_BUFFER_BIT);
  for (const Draw& draw : draws_) {
    glUseProgram(draw.program);
    glBindTexture(GL_TEXTURE_2D, draw.texture);
    (draw.blends ? glEnable : glDisable)(GL_BLEND);
    (draw.scissors ? glEnable : glDisable)(GL_SCISSOR_TEST);
    glScissor(draw.scissorBox[0], draw.scissorBox[1], draw.scissorBox[2], draw.scissorBox[3]);
    // Goes into the buffer that is still bound; the replay binds no buffer or vertex array of its
    // own.
    glBufferData(GL_ARRAY_BUFFER, draw.vertices.size(), draw.vertices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, draw.indexCount, GL_UNSIGNED_SHORT, nullptr);
  }
}

// Defines the function that the linker puts in the place of `name`; `before` runs ahead of the real one.
#define TAP(name, parameters, arguments, before) \
  extern "C" decltype(name) __real_##name;       \
  extern "C" auto __wrap_##name parameters {     \
    const DriverCall call;                       \
    before;                                      \
    return __real_##name arguments;              \
  }

TAP(glBufferData, (GLenum target, GLsizeiptr size, const void* data, GLenum usage), (target, size, data, usage),
    lastVertices = std::string_view(static_cast<const char*>(data), size))
TAP(glDrawElements, (GLenum mode, GLsizei count, GLenum type, const void* indices), (mode, count, type, indices),
    if (recording) recordDraw(count))
TAP(glClear, (GLbitfield mask), (mask), )
TAP(glTexStorage2D, (GLenum target, GLsizei levels, GLenum format, GLsizei width, GLsizei height),
    (target, levels, format, width, height), )
TAP(glTexSubImage2D,
    (GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,
     const void* pixels),
    (target, level, x, y, width, height, format, type, pixels), )
TAP(glCompileShader, (GLuint shader), (shader), )
TAP(glLinkProgram, (GLuint program), (program), )
TAP(SDL_GL_CreateContext, (SDL_Window * window), (window), )
TAP(SDL_GL_SwapWindow, (SDL_Window * window), (window), )

}  // namespace tillora::bench
