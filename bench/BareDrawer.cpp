/*
 * Draws the sprites of the scene with plain OpenGL ES calls, one textured quad a sprite and one
 * draw call a frame. The constructor activates the target, then makes the program, texture and
 * buffers that every draw uses again. draw works out the corners on the CPU, uploads them whole
 * and draws them through an index buffer that stays as it was built.
 */
#include <GLES3/gl3.h>

#include <cmath>

#include "bench/SpriteScene.h"
#include "runtime/render/Renderer.h"

namespace tillora::bench {
namespace {

constexpr char kVertexShader[] = R"(#version 300 es
layout(location = 0) in vec4 corner;
out vec2 at;
void main() {
  gl_Position = vec4(corner.xy, 0.0, 1.0);
  at = corner.zw;
})";

constexpr char kFragmentShader[] = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 at;
out vec4 pixel;
void main() { pixel = texture(picture, at); })";

// Its OpenGL objects go with the context, which lasts as long as the process.
class BareDrawer final : public SpriteDrawer {
 public:
  BareDrawer() {
    activate();
    program_ = glCreateProgram();
    attachShader(GL_VERTEX_SHADER, kVertexShader);
    attachShader(GL_FRAGMENT_SHADER, kFragmentShader);
    glLinkProgram(program_);
    createTexture();
    createBuffers();
  }

  void activate() override { useOffscreenTarget(kScreenWidth, kScreenHeight); }

  void draw(int frame) override {
    corners_.clear();
    for (int i = 0; i < kSpriteCount; ++i) addCorners(poseOf(i, frame), atlasCellOf(i));
    glViewport(0, 0, kScreenWidth, kScreenHeight);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vertexArray_);
    // The vertex array does not keep this binding, and glBufferData writes to whatever buffer is
    // bound here.
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, corners_.size() * sizeof(Corner), corners_.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, 6 * kSpriteCount, GL_UNSIGNED_SHORT, nullptr);
  }

 private:
  struct Corner {
    float x, y, u, v;
  };

  void attachShader(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program_, shader);
  }

  void createTexture() {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kAtlasSide, kAtlasSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, atlasPixels().data());
    // The default minifying filter wants mipmaps; with level 0 alone the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
      glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    }
  }

  void createBuffers() {
    std::vector<uint16_t> indices;
    for (int i = 0; i < kSpriteCount; ++i) {
      // Two triangles share the edge between corners 1 and 2: sprite 2 gets 8, 9, 10, 10, 9, 11.
      // Sixteen bits reach corner 65535, so 16384 sprites at most.
      for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<uint16_t>(4 * i + corner));
    }
    glGenVertexArrays(1, &vertexArray_);
    // Bound first, because the vertex array records the index buffer and the attribute's source
    // that are set below.
    glBindVertexArray(vertexArray_);
    glGenBuffers(2, buffers_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Corner), nullptr);
    glEnableVertexAttribArray(0);
  }

  void addCorners(const SpritePose& pose, const Rect& cell) {
    const Matrix turn = Matrix::rotation(pose.rotation);
    for (const Point unit : {Point(0, 0), Point(1, 0), Point(0, 1), Point(1, 1)}) {
      // Taking off the half first makes the sprite turn about its centre, not its top left corner.
      const Point at = pose.center + turn.apply((unit - Point(0.5, 0.5)) * kSpriteSide);
      const Point texel = (cell.topLeft() + unit * kSpriteSide) * (1.0 / kAtlasSide);
      // Pixels become clip space with y turned over: x 0 gives -1 and x kScreenWidth gives 1,
      // while y 0 gives 1, the top.
      corners_.push_back({static_cast<float>(at.x * (2.0 / kScreenWidth) - 1),
                          static_cast<float>(1 - at.y * (2.0 / kScreenHeight)), static_cast<float>(texel.x),
                          static_cast<float>(texel.y)});
    }
  }

  GLuint program_ = 0;
  GLuint texture_ = 0;
  GLuint vertexArray_ = 0;
  GLuint buffers_[2] = {};
  std::vector<Corner> corners_;
};

}  // namespace

std::unique_ptr<SpriteDrawer> makeBareDrawer() { return std::make_unique<BareDrawer>(); }

}  // namespace tillora::bench
