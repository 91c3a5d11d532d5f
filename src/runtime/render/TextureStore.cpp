/*
 * Puts surfaces on the GPU, and drops those uploads that have lain idle and can be decoded again.
 * upload() gives a small picture a bordered place on a shared page and a larger one a texture of
 * its own, and hands the slot to the surface. A page that grows moves to a new texture: it
 * corrects its own slots and records the change in growths_, for the batches that hold copies of
 * the name and coordinates. The store holds pages weakly, so a page goes with its last slot.
 */
#include "runtime/render/TextureStore.h"

#include <GLES3/gl3.h>

namespace tillora {
namespace {

constexpr int kPageSide = 2048;
constexpr int kFirstPageHeight = 256;
// With its border, the largest shared picture takes 1026 by 386, which fits an empty page. The
// loop in uploadShared() relies on this to come to an end.
constexpr int kWidestShared = 1024;
constexpr int kTallestShared = 384;
constexpr int kShelfStep = 16;

// Leaves the new texture bound, which Page::grow() needs for its copy. glTexStorage2D fixes the
// size for good, so a taller page takes another texture.
GLuint createTexture(int width, int height) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
  for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
  return texture;
}

// The bytes go up as they lie in memory, blue first; the shaders put the channels in order.
void sendPixels(GLuint texture, int x, int y, int width, int height, const std::vector<uint32_t>& pixels) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

// The surface with its edge pixels repeated all round, so that smoothing never picks up a neighbour.
std::vector<uint32_t> withBorder(const Surface& surface) {
  std::vector<uint32_t> pixels;
  pixels.reserve(static_cast<size_t>(surface.width() + 2) * (surface.height() + 2));
  // Clamping y repeats the first and last rows: 3 by 2 pixels become 5 by 4. The surface must have
  // at least one pixel each way.
  for (int y = -1; y <= surface.height(); ++y) {
    const uint32_t* row = &surface.pixels()[std::clamp(y, 0, surface.height() - 1) * surface.width()];
    pixels.push_back(row[0]);
    pixels.insert(pixels.end(), row, row + surface.width());
    pixels.push_back(row[surface.width() - 1]);
  }
  return pixels;
}

// A large picture that lets its pixels go goes up in strips of about this many bytes, each given back once sent.
constexpr size_t kStripBytes = 1 << 20;

struct OwnSlot final : TextureSlot {
  explicit OwnSlot(Surface& surface) {
    const auto& pixels = surface.pixels();
    const int width = surface.width(), height = surface.height();
    texture = createTexture(width, height);
    texelWidth = 1.0f / width;
    texelHeight = 1.0f / height;
    // Has to look at all pixels before the loop below starts to let rows go.
    opaque = std::all_of(pixels.begin(), pixels.end(), [](uint32_t pixel) { return pixel >= 0xff000000; });
    // A width of 2048 gives strips of 1048576 / 8192 = 128 rows; a single row above the limit
    // still goes up whole.
    const int strip =
        surface.letsPixelsGoOnUpload() ? static_cast<int>(std::max<size_t>(1, kStripBytes / (4 * width))) : height;
    glBindTexture(GL_TEXTURE_2D, texture);
    for (int y = 0; y < height; y += strip) {
      const int rows = std::min(strip, height - y);
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, &pixels[size_t(y) * width]);
      surface.releaseRowsAbove(y + rows);
    }
  }
  ~OwnSlot() override { glDeleteTextures(1, &texture); }
};

}  // namespace

// A texture divided into shelves, on each of which pictures of about one height stand side by side. It is as tall as
// its shelves need, up to a square, and doubles its height when a new shelf does not fit.
class TextureStore::Page {
 public:
  struct Place {
    int x, y;
  };

  explicit Page(TextureStore& store) : store_(store) {}

  ~Page() { glDeleteTextures(1, &texture_); }

  GLuint texture() const { return texture_; }
  float texelHeight() const { return 1.0f / height_; }

  std::optional<Place> take(int width, int height) {
    // A height of 40 becomes 48, and accepts existing shelves from 48 to 72 high.
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (auto& [y, shelf] : shelves_) {
      if (shelf.height < height || shelf.height > height * 3 / 2) continue;
      if (const auto x = shelf.take(width)) return Place{*x, y};
    }
    int y = 0;
    // Looks for the first gap that is high enough. With shelves from 0 to 48 and from 96 on, a
    // height of 48 stops at y = 48.
    for (auto it = shelves_.begin(); it != shelves_.end() && it->first - y < height; ++it)
      y = it->first + it->second.height;
    if (y + height > kPageSide) return std::nullopt;
    if (y + height > height_) grow(y + height);
    shelves_[y] = {height, {{0, width}}};
    return Place{0, y};
  }

  void giveBack(Place place) {
    // Needs the very place that take() gave. An emptied shelf is removed, so that its space can go
    // to shelves of other heights.
    auto& taken = shelves_.at(place.y).taken;
    taken.erase(place.x);
    if (taken.empty()) shelves_.erase(place.y);
  }

  void attach(SharedSlot* slot) { slots_.insert(slot); }
  void detach(SharedSlot* slot) { slots_.erase(slot); }

 private:
  struct Shelf {
    std::optional<int> take(int width) {
      int x = 0;
      for (auto it = taken.begin(); it != taken.end() && it->first - x < width; ++it) x = it->first + it->second;
      if (x + width > kPageSide) return std::nullopt;
      taken[x] = width;
      return x;
    }

    int height;
    std::map<int, int> taken;  // Widths by x.
  };

  // Copies what it holds into a taller texture, and points its slots there.
  void grow(int atLeast);

  TextureStore& store_;
  int height_ = kFirstPageHeight;
  // Declared after height_, which its initialiser reads.
  GLuint texture_ = createTexture(kPageSide, height_);
  std::map<int, Shelf> shelves_;  // By y.
  std::set<SharedSlot*> slots_;
};

struct TextureStore::SharedSlot final : TextureSlot {
  SharedSlot(std::shared_ptr<Page> onPage, Page::Place place, const Surface& surface) : page(std::move(onPage)) {
    texture = page->texture();
    x = place.x + 1;
    y = place.y + 1;
    texelWidth = 1.0f / kPageSide;
    texelHeight = page->texelHeight();
    sendPixels(texture, place.x, place.y, surface.width() + 2, surface.height() + 2, withBorder(surface));
    page->attach(this);
  }
  // Takes the border off the position to get the place back. `page` is still held here, as members
  // go after this body.
  ~SharedSlot() override {
    page->detach(this);
    page->giveBack({x - 1, y - 1});
  }

  std::shared_ptr<Page> page;
};

void TextureStore::Page::grow(int atLeast) {
  const int before = height_;
  while (height_ < atLeast) height_ *= 2;
  height_ = std::min(height_, kPageSide);
  const GLuint taller = createTexture(kPageSide, height_);
  GLint reading = 0;
  // The frame may be going to a framebuffer of its own, which captureStage() reads from
  // afterwards, so this binding is put back.
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
  GLuint source = 0;
  glGenFramebuffers(1, &source);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, kPageSide, before);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
  glDeleteFramebuffers(1, &source);
  // The old texture is deleted next, so gathered quads must move to the new one before they are
  // drawn; Batcher::slotOf() sees to that right after the upload.
  store_.growths_.push_back({texture_, taller, static_cast<float>(before) / height_});
  glDeleteTextures(1, &texture_);
  texture_ = taller;
  for (SharedSlot* slot : slots_) {
    slot->texture = texture_;
    slot->texelHeight = texelHeight();
  }
}

TextureSlot::~TextureSlot() {
  // Keeps endFrame() from meeting a slot that is gone.
  if (store) store->releasable_.erase(this);
}

void TextureStore::upload(Surface& surface, uint64_t frame) {
  const bool shared = surface.width() <= kWidestShared && surface.height() <= kTallestShared;
  std::unique_ptr<TextureSlot> slot = shared ? uploadShared(surface) : std::make_unique<OwnSlot>(surface);
  slot->usedInFrame = frame;
  // Other surfaces stay out of releasable_, so endFrame() does not drop what could not be decoded
  // again.
  if (surface.canDecodeAgain()) {
    slot->owner = &surface;
    slot->store = this;
    releasable_.insert(slot.get());
  }
  surface.setUpload(std::move(slot));
}

void TextureStore::endFrame(uint64_t frame) {
  std::vector<const TextureSlot*> idle;
  size_t bytes = 0;
  for (const TextureSlot* slot : releasable_) {
    bytes += size_t{4} * slot->owner->width() * slot->owner->height();
    if (frame - slot->usedInFrame > kBriefIdleFrames) idle.push_back(slot);
  }
  // The longest idle go first. Those idle beyond kIdleFrames go in any case, the others just until
  // the total is down to kMostIdleBytes.
  std::ranges::sort(idle, {}, &TextureSlot::usedInFrame);
  std::vector<Surface*> going;
  for (const TextureSlot* slot : idle) {
    const bool longIdle = frame - slot->usedInFrame > kIdleFrames;
    if (!longIdle && bytes <= kMostIdleBytes) continue;
    bytes -= size_t{4} * slot->owner->width() * slot->owner->height();
    going.push_back(slot->owner);
  }
  // Dropping can destroy a slot and so change releasable_, hence it waits until the loops over
  // slots are done.
  for (Surface* surface : going) surface->dropUpload();
}

std::unique_ptr<TextureSlot> TextureStore::uploadShared(const Surface& surface) {
  std::erase_if(pages_, [](const auto& page) { return page.expired(); });
  for (size_t i = 0;; ++i) {
    // Past the last page a new one is made. This local reference keeps it alive until the slot
    // takes its own.
    const auto page = i < pages_.size() ? pages_[i].lock() : std::make_shared<Page>(*this);
    if (i == pages_.size()) pages_.push_back(page);
    if (const auto place = page->take(surface.width() + 2, surface.height() + 2)) {
      return std::make_unique<SharedSlot>(page, *place, surface);
    }
  }
}

}  // namespace tillora
