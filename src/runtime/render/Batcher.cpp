/*
 * Turns paint calls into textured quads, gathers them into batches and sends these to OpenGL ES 3.
 * begin() clears the target and sets state that draw() builds on; drawSurface() culls and clips a
 * quad, finds its texture with slotOf() and its batch with batchFor(), and appends four corners;
 * end() draws the batches in the order they were begun. Fills take the same path as a stretched
 * white surface, and halos paint the content again in one colour. Quads wait on the CPU until
 * end(), so a texture replaced meanwhile has to be corrected in the batches already gathered.
 */
#include "runtime/render/Batcher.h"

#include <GLES3/gl3.h>

#include <span>

#include "runtime/graphics/Halo.h"

namespace tillora {
namespace {

constexpr size_t kMostQuads = 16384;  // As many as 16-bit indices reach.
// How far a quad looks for a batch to join, so that a frame's cost stays linear in its quads.
constexpr size_t kMostBatchesPassed = 32, kMostQuadsPassed = 256;
constexpr int kHaloCopies = 12;
constexpr std::array<uint8_t, 4> kUntinted{255, 255, 255, 255};

constexpr char kVertexShader[] = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
uniform vec2 pixelSize;
out vec2 at;
flat out vec4 tint;
void main() {
  gl_Position = vec4(position * pixelSize + vec2(-1.0, 1.0), 0.0, 1.0);
  at = texel;
  tint = color;
})";

// For batches whose quads are all drawn as they are, which is most of them. A software driver does less for each
// corner and each pixel without the tint.
constexpr char kUntintedVertexShader[] = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
uniform vec2 pixelSize;
out vec2 at;
void main() {
  gl_Position = vec4(position * pixelSize + vec2(-1.0, 1.0), 0.0, 1.0);
  at = texel;
})";

constexpr char kUntintedShader[] = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 at;
out vec4 pixel;
void main() { pixel = texture(picture, at).bgra; })";

constexpr char kPlainShader[] = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 at;
flat in vec4 tint;
out vec4 pixel;
void main() { pixel = texture(picture, at).bgra * tint; })";

// The matrix works on straight colours, after the tint and before the fading.
constexpr char kColorShader[] = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
uniform mat4 factors;
uniform vec4 offsets;
in vec2 at;
flat in vec4 tint;
out vec4 pixel;
void main() {
  vec4 color = texture(picture, at).bgra;
  color.rgb *= tint.rgb / max(color.a, 0.001);
  color = clamp(factors * color + offsets, 0.0, 1.0);
  pixel = vec4(color.rgb * color.a, color.a) * tint.a;
})";

// Compile errors are not asked for one by one: a shader that failed to compile makes the link
// fail, and that is what gets reported.
GLuint linkProgram(const char* fragmentSource, const char* vertexSource = kVertexShader) {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] : {std::pair<GLenum, const char*>(GL_VERTEX_SHADER, vertexSource),
                                     std::pair<GLenum, const char*>(GL_FRAGMENT_SHADER, fragmentSource)}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked)
    throw std::runtime_error("the graphics driver cannot run OpenGL ES 3 shaders; update it or install Mesa");
  return program;
}

// Two triangles a quad, over corners in the order top left, top right, bottom left, bottom right;
// the second quad gets 4, 5, 6, 6, 5, 7. The bound vertex array remembers this buffer, so one must
// be bound before.
void createIndexBuffer() {
  std::vector<uint16_t> indices;
  for (size_t first = 0; first < 4 * kMostQuads; first += 4) {
    for (int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<uint16_t>(first + corner));
  }
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(), GL_STATIC_DRAW);
}

// Needs `program` in use, as glUniform writes to the current one. Each row of the filter has four
// factors and an offset on the 0 to 255 scale; GL_TRUE transposes the rows into GLSL's columns.
void setColorMatrix(GLuint program, const ColorMatrixFilter& filter) {
  float factors[16], offsets[4];
  for (int row = 0; row < 4; ++row) {
    std::copy_n(&filter.matrix[row * 5], 4, &factors[row * 4]);
    offsets[row] = filter.matrix[row * 5 + 4] / 255;
  }
  glUniformMatrix4fv(glGetUniformLocation(program, "factors"), 1, GL_TRUE, factors);
  glUniform4fv(glGetUniformLocation(program, "offsets"), 1, offsets);
}

// Premultiplied, unless a colour matrix comes first. With no alpha, a premultiplied colour adds to what lies behind.
std::array<uint8_t, 4> vertexColor(const PaintState& state, uint32_t tint) {
  // With a colour matrix the tint stays straight, because that shader fades by tint.a at the end.
  // Otherwise 0xff8000 at alpha 0.5 gives 128, 64, 0 with alpha 128, or with alpha 0 when it adds.
  const float alpha = std::clamp(state.alpha, 0.0f, 1.0f), factor = state.colors ? 1 : alpha;
  const auto scaled = [&](int shift) { return static_cast<uint8_t>((tint >> shift & 0xff) * factor + 0.5f); };
  const bool adds = state.blend == BlendMode::Add && !state.colors;
  return {scaled(16), scaled(8), scaled(0), static_cast<uint8_t>(adds ? 0 : alpha * 255 + 0.5f)};
}

// The part of `source` that `part` of `whole` shows.
Rect matchingPart(const Rect& source, const Rect& whole, const Rect& part) {
  const double sx = source.width / whole.width, sy = source.height / whole.height;
  return {source.x + (part.x - whole.x) * sx, source.y + (part.y - whole.y) * sy, part.width * sx, part.height * sy};
}

}  // namespace

Batcher::Batcher()
    : untintedProgram_(linkProgram(kUntintedShader, kUntintedVertexShader)),
      plainProgram_(linkProgram(kPlainShader)),
      colorProgram_(linkProgram(kColorShader)) {
  // Bound first, since it records the index buffer and the attribute pointers. It does not record
  // the GL_ARRAY_BUFFER binding, so begin() binds that again for draw() to fill.
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  createIndexBuffer();
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, color)));
  for (GLuint attribute = 0; attribute < 3; ++attribute) glEnableVertexAttribArray(attribute);
}

void Batcher::begin(int width, int height) {
  ++frame_;
  target_ = Rect(0, 0, width, height);
  batchCount_ = 0;
  glViewport(0, 0, width, height);
  // Clearing obeys the scissor, which the last batch of the frame before may have left on.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  for (GLuint program : {untintedProgram_, plainProgram_, colorProgram_}) {
    glUseProgram(program);
    // At a width of 800 the factor is 0.0025, so x = 400 lands at 0, the middle. The negative
    // height turns y over, as clip space points up.
    glUniform2f(glGetUniformLocation(program, "pixelSize"), 2.0f / width, -2.0f / height);
  }
}

RenderStats Batcher::end() {
  RenderStats stats;
  for (const Batch& batch : std::span(batches_).first(batchCount_)) {
    draw(batch);
    ++stats.drawCalls;
    stats.quads += static_cast<int>(batch.quadBounds.size());
  }
  // Released after the draws that read them, and before endFrame(), which follows each slot's
  // owner: a slot held here alone may have outlived its surface.
  uploadsInUse_.clear();
  textures_.endFrame(frame_);
  return stats;
}

// Past the limit it answers true without looking. That ends the search in batchFor() and may cost
// a draw call, but cannot put quads out of order.
bool Batcher::Batch::overlaps(const Rect& area) const {
  return quadBounds.size() > kMostQuadsPassed ||
         std::ranges::any_of(quadBounds, [&](const Rect& bounds) { return bounds.intersects(area); });
}

const TextureSlot& Batcher::slotOf(Surface& surface) {
  if (!surface.upload()) {
    textures_.upload(surface, frame_);
    // The quads gathered from a page that has grown read its taller texture, so that later ones can join them.
    for (const TextureStore::Growth& growth : textures_.takeGrowths()) {
      for (Batch& batch : std::span(batches_).first(batchCount_)) {
        if (batch.mode.texture != growth.from) continue;
        batch.mode.texture = growth.to;
        // A page that goes from 256 to 512 rows has the ratio 0.5: row 192 was at 0.75 and is now
        // at 0.375.
        for (Vertex& vertex : batch.vertices) vertex.v *= growth.ratio;
      }
    }
  }
  if (uploadsInUse_.empty() || uploadsInUse_.back() != surface.upload()) uploadsInUse_.push_back(surface.upload());
  return static_cast<const TextureSlot&>(*surface.upload());
}

Batcher::Batch& Batcher::batchFor(const Rect& area, unsigned texture, bool blend, const ColorMatrixFilter* colors,
                                  const Rect* scissor) {
  const auto same = [](const auto& held, const auto* wanted) { return wanted ? held == *wanted : !held; };
  // Goes from the newest batch back. A match is taken even if it overlaps `area`, as quads within
  // a batch are drawn in the order they were added. An overlap with any other batch ends the
  // search, since joining an older one would put the quad beneath it.
  for (size_t passed = 0; passed < std::min(batchCount_, kMostBatchesPassed); ++passed) {
    Batch& batch = batches_[batchCount_ - 1 - passed];
    const Mode& mode = batch.mode;
    if (mode.texture == texture && mode.blend == blend && same(mode.colors, colors) && same(mode.scissor, scissor) &&
        batch.quadBounds.size() < kMostQuads) {
      return batch;
    }
    if (batch.overlaps(area)) break;
  }

  // This can move the batches, so a reference from an earlier call must not be used after it.
  if (batchCount_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[batchCount_++];
  // Also empties the colours and scissor that a reused spare still holds from an earlier use.
  batch.mode = {texture, blend};
  if (colors) batch.mode.colors = *colors;
  if (scissor) batch.mode.scissor = *scissor;
  batch.vertices.clear();
  batch.quadBounds.clear();
  batch.tinted = false;
  return batch;
}

void Batcher::draw(const Batch& batch) const {
  const Mode& mode = batch.mode;
  glUseProgram(mode.colors ? colorProgram_ : batch.tinted ? plainProgram_ : untintedProgram_);
  if (mode.colors) setColorMatrix(colorProgram_, *mode.colors);
  (mode.blend ? glEnable : glDisable)(GL_BLEND);
  (mode.scissor ? glEnable : glDisable)(GL_SCISSOR_TEST);
  if (const auto& box = mode.scissor) {
    // OpenGL counts from the bottom: in a target 600 high, a box from y = 100 to 300 starts at
    // 300.
    glScissor(toInt(box->x + 0.5), toInt(target_.height - box->bottom() + 0.5), toInt(box->width + 0.5),
              toInt(box->height + 0.5));
  }
  glBindTexture(GL_TEXTURE_2D, mode.texture);
  glBufferData(GL_ARRAY_BUFFER, batch.vertices.size() * sizeof(Vertex), batch.vertices.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadBounds.size() * 6), GL_UNSIGNED_SHORT, nullptr);
}

void Batcher::drawSurface(const PaintState& state, Surface& surface, const Rect& source, const Rect& destination,
                          uint32_t tint, bool) {
  // Marked before the test for visibility, so that a picture which is painted but out of view does
  // not count as idle.
  if (const auto& upload = surface.upload()) static_cast<TextureSlot&>(*upload).usedInFrame = frame_;
  const Matrix& m = state.matrix;
  const Rect onScreen = m.apply(destination);
  if (!onScreen.intersects(state.clip ? *state.clip : target_) || destination.isEmpty()) return;

  // An upright quad is cut to its clip here, which keeps it in the batch; only a turned one needs the scissor.
  Rect quad = destination, pixels = source;
  const Rect* scissor = nullptr;
  if (state.clip && !state.clip->contains(onScreen)) {
    if (m.b == 0 && m.c == 0) {
      // Cut on screen, then taken back to the quad's own space. At scale 2, a quad 100 wide covers
      // 200; a clip to the first 100 leaves 50 of the quad and half of its source.
      quad = m.inverted().apply(onScreen.intersection(*state.clip));
      pixels = matchingPart(source, destination, quad);
    } else {
      scissor = &*state.clip;
    }
  }

  if (!waitsForPictures && !surface.ready()) return;
  // Comes before batchFor(): an upload can replace a page's texture, and batches are matched by
  // the texture name that slotOf() has then brought up to date.
  const TextureSlot& slot = slotOf(surface);
  const bool covers = slot.opaque && state.alpha >= 1 && state.blend != BlendMode::Add && !state.colors;
  Batch& batch = batchFor(onScreen, slot.texture, !covers, state.colors, scissor);
  batch.quadBounds.push_back(onScreen);

  const auto color = vertexColor(state, tint);
  if (color != kUntinted) batch.tinted = true;
  // Bit 0 of the corner means right and bit 1 means down, which gives the order the index buffer
  // expects.
  for (int corner = 0; corner < 4; ++corner) {
    const int right = corner & 1, down = corner >> 1;
    const Point at = m.apply(Point(quad.x + right * quad.width, quad.y + down * quad.height));
    batch.vertices.push_back({static_cast<float>(at.x), static_cast<float>(at.y),
                              static_cast<float>(slot.x + pixels.x + right * pixels.width) * slot.texelWidth,
                              static_cast<float>(slot.y + pixels.y + down * pixels.height) * slot.texelHeight, color});
  }
}

void Batcher::fillRect(const PaintState& state, const Rect& rect, uint32_t color) {
  // The samples stay between the centres of the 2 by 2 white pixels, so filtering yields plain
  // white. The surface is small enough for a shared page, where fills can join the batches of
  // pictures.
  drawSurface(state, white_, Rect(0.5, 0.5, 1, 1), rect, color);
}

// The screen has no blur: faint silhouettes on two rings around the object add up to one.
void Batcher::drawWithHalo(const PaintState& state, const Rect&, const Filters& filters,
                           const std::function<void(Painter&, const PaintState&)>& content) {
  // Runs backwards, so the first filter's halo is painted after the others and lies over them,
  // just beneath the object.
  for (auto filter = filters.rbegin(); filter != filters.rend(); ++filter) {
    const auto halo = Halo::of(*filter);
    if (!halo) continue;
    const GlowFilter& glow = halo->glow;
    const auto silhouette = ColorMatrixFilter::silhouette(glow.color, glow.alpha * std::min(glow.strength / 8, 1.0));
    const ColorMatrixFilter colors = state.colors ? silhouette.then(*state.colors) : silhouette;
    PaintState copy = state;
    // A pointer to a local is enough, since batchFor() copies the filter into the batch.
    copy.colors = &colors;
    for (int i = 0; i < kHaloCopies; ++i) {
      // Steps of 30 degrees, odd ones on the inner ring. With blurX 10 and quality 1 the rings
      // reach 5 and 3 pixels sideways; with quality 4, 10 and 6.
      const double angle = 2 * kPi * i / kHaloCopies,
                   reach = (i % 2 ? 0.3 : 0.5) * std::sqrt(std::max(glow.quality, 1));
      copy.matrix = state.matrix.then(Matrix::translation(halo->offset.x + std::cos(angle) * glow.blurX * reach,
                                                          halo->offset.y + std::sin(angle) * glow.blurY * reach));
      content(*this, copy);
    }
  }
  content(*this, state);
}

}  // namespace tillora
