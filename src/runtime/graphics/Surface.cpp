/*
 * Holds the pixels of a picture, filters them, and keeps track of which copies of them exist.
 * Pixels can be in memory, in a renderer's upload, or still in the encoded file, and undecoded_
 * says that pixels() has to decode them first. Editing makes the pixels in memory the only valid
 * copy, while setting an upload may let them go. Colours are stored premultiplied, which the
 * halo's arithmetic relies on.
 */
#include "runtime/graphics/Surface.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "runtime/graphics/Halo.h"

namespace tillora {
namespace {

// Counts four bytes for each pixel of a surface's size, whether or not its pixels are in memory.
// It is atomic because surfaces are also made on worker threads.
std::atomic<size_t> bytesAlive = 0;

#ifdef __GLIBC__
// Left to itself, glibc raises this threshold to the largest block freed so far, and from then on keeps the memory of
// dropped pictures instead of giving it back.
constexpr int kSmallestMappedBlock = 512 << 10;
// The variable exists only so that the call runs during static initialisation.
[[maybe_unused]] const int kThresholdFixed = mallopt(M_MMAP_THRESHOLD, kSmallestMappedBlock);
// And it gives each thread that allocates while others do a heap of its own, up to eight for each core, so that the
// workers, the driver's threads and the network's each kept what they had freed apart from the rest.
constexpr int kMostHeaps = 2;
[[maybe_unused]] const int kHeapsBounded = mallopt(M_ARENA_MAX, kMostHeaps);
#endif

uint32_t channel(uint32_t pixel, int shift) { return (pixel >> shift) & 0xff; }

// Rounds to the nearest value and clamps to 0 to 255; NaN fails the comparison and gives 0.
uint32_t toByte(float value) { return value > 0 ? static_cast<uint32_t>(std::min(value, 255.0f) + 0.5f) : 0; }

// Multiplies all four channels by factor / 255, rounded: 200 at a factor of 128 gives 25727 / 255
// = 100.
uint32_t scaleChannels(uint32_t pixel, uint32_t factor) {
  uint32_t result = 0;
  for (int shift = 0; shift < 32; shift += 8) result |= (channel(pixel, shift) * factor + 127) / 255 << shift;
  return result;
}

void applyColorMatrix(std::vector<uint32_t>& pixels, const ColorMatrixFilter& filter) {
  // Matrix rows and columns run red, green, blue, alpha; these are the places of those channels in
  // a pixel.
  constexpr int kShifts[] = {16, 8, 0, 24};
  for (uint32_t& pixel : pixels) {
    // The matrix works on straight colours. A clear pixel enters as 0 and stays clear unless the
    // alpha row yields something, since premultiply drops the colour at alpha 0.
    const uint32_t straight = unpremultiply(pixel);
    uint32_t result = 0;
    for (int row = 0; row < 4; ++row) {
      float sum = filter.matrix[row * 5 + 4];
      for (int column = 0; column < 4; ++column)
        sum += filter.matrix[row * 5 + column] * channel(straight, kShifts[column]);
      result |= toByte(sum) << kShifts[row];
    }
    pixel = premultiply(result);
  }
}

// Averages `count` values, `step` apart, over a window `size` wide; its ends count in part.
void boxBlur(float* values, int count, int step, double size, std::vector<float>& sums) {
  if (!(size > 1)) return;
  // A size of 6 gives a reach of 2.5: half the sum of 5 values plus half the sum of 7, divided by
  // 6.
  const float reach = static_cast<float>(std::min(size, 255.0) - 1) / 2;
  const int whole = static_cast<int>(reach);
  const float part = reach - whole;
  sums.assign(count + 1, 0);
  // Running sums make each window a single subtraction whatever its size. They must be complete
  // before the values are overwritten in place.
  for (int i = 0; i < count; ++i) sums[i + 1] = sums[i] + values[i * step];
  const auto window = [&](int i, int radius) {
    // Values past either end count as 0, as the divisor stays the same, so the blur fades out
    // there.
    return sums[std::min(i + radius + 1, count)] - sums[std::max(i - radius, 0)];
  };
  for (int i = 0; i < count; ++i) {
    values[i * step] = (window(i, whole) * (1 - part) + window(i, whole + 1) * part) / (2 * reach + 1);
  }
}

void applyHalo(std::vector<uint32_t>& pixels, int width, int height, const Halo& halo) {
  const GlowFilter& glow = halo.glow;
  const int dx = toInt(roundHalfUp(halo.offset.x)), dy = toInt(roundHalfUp(halo.offset.y));
  std::vector<float> cover(pixels.size());
  // The bounds keep both the written and the read position inside the picture. With dx = 4 and a
  // width of 100, columns 4 to 99 read columns 0 to 95.
  for (int y = std::max(dy, 0); y < height + std::min(dy, 0); ++y) {
    for (int x = std::max(dx, 0); x < width + std::min(dx, 0); ++x) {
      cover[y * width + x] = channel(pixels[(y - dy) * width + x - dx], 24);
    }
  }
  std::vector<float> sums;
  for (int pass = 0; pass < std::clamp(glow.quality, 1, 3); ++pass) {
    // Blurring rows and then columns gives a box in both directions, and repeated passes make it
    // smoother.
    for (int y = 0; y < height; ++y) boxBlur(&cover[y * width], width, 1, glow.blurX, sums);
    for (int x = 0; x < width; ++x) boxBlur(&cover[x], height, width, glow.blurY, sums);
  }
  for (size_t i = 0; i < pixels.size(); ++i) {
    const float strength = std::min(cover[i] * static_cast<float>(glow.strength), 255.0f);
    // The halo goes behind the picture, so it gets only the opacity that the pixel leaves: at
    // alpha 128, full strength adds 127.
    const uint32_t behind = toByte(strength * static_cast<float>(glow.alpha) * (255 - channel(pixels[i], 24)) / 255);
    // Adding whole pixels cannot carry into the next channel: no premultiplied channel exceeds its
    // alpha, and `behind` is at most 255 minus that alpha.
    if (behind) pixels[i] += scaleChannels(glow.color | 0xff000000, std::min(behind, 255 - channel(pixels[i], 24)));
  }
}

// Throws before any pixels are allocated or counted, so a failed construction leaves bytesAlive
// unchanged.
size_t checkedArea(int width, int height) {
  if (width < 1 || height < 1 || width > Surface::kMaxSide || height > Surface::kMaxSide) {
    throw std::invalid_argument("a picture cannot measure " + std::to_string(width) + " by " + std::to_string(height));
  }
  return static_cast<size_t>(width) * height;
}

}  // namespace

uint32_t premultiply(uint32_t argb) {
  const uint32_t alpha = channel(argb, 24);
  // Alpha is set to 255 first so that scaling turns it back into itself: 0x80ff0000 becomes
  // 0x80800000.
  return alpha == 255 ? argb : alpha == 0 ? 0 : scaleChannels(argb | 0xff000000, alpha);
}

uint32_t unpremultiply(uint32_t argb) {
  const uint32_t alpha = channel(argb, 24);
  if (alpha == 0 || alpha == 255) return alpha ? argb : 0;
  uint32_t result = alpha << 24;
  for (int shift = 0; shift < 24; shift += 8)
    result |= std::min((channel(argb, shift) * 255 + alpha / 2) / alpha, 255u) << shift;
  return result;
}

Surface::Surface(int width, int height, uint32_t fill)
    : width_(width), height_(height), pixels_(checkedArea(width, height), fill) {
  bytesAlive += 4 * checkedArea(width_, height_);
}

// Allocates no pixels but counts their full size, as the destructor subtracts it in any case. The
// caller sets encoded_ and undecoded_.
Surface::Surface(int width, int height, Undecoded) : width_(width), height_(height) {
  bytesAlive += 4 * checkedArea(width_, height_);
}

// Reading other.pixels() decodes them if need be. The copy takes neither the file nor the upload,
// and its screenOnly is false.
Surface::Surface(const Surface& other)
    : caption(other.caption), width_(other.width_), height_(other.height_), pixels_(other.pixels()) {
  bytesAlive += 4 * checkedArea(width_, height_);
}

Surface::~Surface() { bytesAlive -= 4 * checkedArea(width_, height_); }

size_t Surface::liveBytes() { return bytesAlive; }

std::vector<uint32_t>& Surface::editPixels() {
  // Decoding needs encoded_, so it comes before the file is dropped. File and upload both go
  // because they will not match the edited pixels.
  pixels();
  upload_ = nullptr;
  encoded_ = nullptr;
  return pixels_;
}

void Surface::applyFilter(const Filter& filter) {
  if (const auto halo = Halo::of(filter)) {
    applyHalo(editPixels(), width_, height_, *halo);
  } else {
    // Halo::of has already taken the other two kinds of filter, so this get cannot throw.
    applyColorMatrix(editPixels(), std::get<ColorMatrixFilter>(filter));
  }
}

void Surface::setUpload(std::shared_ptr<Upload> upload) {
  upload_ = std::move(upload);
  // Assigning a new vector frees the memory, which clear() would keep. With a file, the next read
  // decodes again; a screenOnly surface without one then reads as empty.
  if (screenOnly || encoded_) pixels_ = std::vector<uint32_t>();
  undecoded_ = static_cast<bool>(encoded_);
}

void Surface::releaseRowsAbove(int row) {
  if (!letsPixelsGoOnUpload() || undecoded_ || pixels_.empty()) return;
  static const auto kPage = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<uintptr_t>(pixels_.data());
  // Rounds the start up and the end down to whole pages, so memory next to these rows is
  // untouched. With pages of 4096, bytes 10000 to 50000 release 12288 to 49152.
  const uintptr_t from = (start + kPage - 1) / kPage * kPage;
  const uintptr_t to = (start + sizeof(uint32_t) * width_ * std::clamp(row, 0, height_)) / kPage * kPage;
  // The pages stay mapped and read as zeros, so the vector and the allocator stay sound.
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}

void Surface::dropUpload() {
  // Without a file the upload may be the only copy of the pixels, so it stays.
  if (encoded_) upload_ = nullptr;
}

}  // namespace tillora
