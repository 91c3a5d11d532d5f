#include <SDL_image.h>
#include <cairo.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <deque>
#include <mutex>

#include "runtime/core/Loop.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Run.h"
#include "runtime/graphics/Canvas.h"
#include "runtime/graphics/Surface.h"

namespace tillora {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Header {
  const char* format = nullptr;
  uint32_t width = 0;
  uint32_t height = 0;
};

Header jpegHeader(ByteArray& in) {
  in.setPosition(2);
  while (in.readUint8() == 0xff) {
    uint8_t marker = in.readUint8();
    while (marker == 0xff) marker = in.readUint8();
    const size_t next = in.position() + std::max<size_t>(in.readUint16(), 2);
    const bool startsFrame = (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (startsFrame) {
      in.readUint8();
      const uint32_t height = in.readUint16();
      return {"JPG", in.readUint16(), height};
    }
    in.setPosition(next);
  }
  return {};
}

// The decoder does not notice the end of a file: it would go on for as many gigabytes as a chunk claims to have.
bool hasWholePngChunks(std::string_view file) {
  constexpr size_t kSignatureSize = 8, kChunkFrameSize = 12;
  for (uint64_t start = kSignatureSize; start + kChunkFrameSize <= file.size();) {
    ByteArray head{Bytes(file.substr(start, kChunkFrameSize))};
    start += kChunkFrameSize + head.readUint32();
    if (head.readBytes(4) == "IEND") return true;
  }
  return false;
}

Header readHeader(std::string_view bytes) {
  constexpr size_t kLongestHeader = 256 << 10;
  ByteArray in{Bytes(bytes.substr(0, kLongestHeader))};
  const auto littleEndian = [&in] {
    const uint32_t low = in.readUint8();
    return low | in.readUint8() << 8;
  };
  try {
    if (bytes.starts_with("\xff\xd8")) return jpegHeader(in);
    if (bytes.starts_with("\x89PNG") && hasWholePngChunks(bytes)) {
      in.setPosition(16);
      return {"PNG", in.readUint32(), in.readUint32()};
    }
    if (bytes.starts_with("GIF8")) {
      in.setPosition(6);
      return {"GIF", littleEndian(), littleEndian()};
    }
  } catch (const FormatError&) {
    // A header cut short: no picture.
  }
  return {};
}

// No format packs more than this many pixels into a byte, so a header that claims more is lying.
bool isPlausible(const Header& header, size_t fileSize) {
  constexpr uint64_t kMostPixelsPerByte = 9000;
  return header.format && header.width <= Surface::kMaxSide && header.height <= Surface::kMaxSide &&
         uint64_t{header.width} * header.height <= fileSize * kMostPixelsPerByte;
}

// Both decoders leave the colours straight. This one writes into the surface itself, so that a large atlas is in
// memory only once.
std::shared_ptr<Surface> decodePng(std::string_view bytes) {
  png_image image{.version = PNG_IMAGE_VERSION};
  const std::unique_ptr<png_image, decltype(&png_image_free)> reading(&image, png_image_free);
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return nullptr;
  if (!isPlausible({"PNG", image.width, image.height}, bytes.size())) return nullptr;
  image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  auto surface = std::make_shared<Surface>(image.width, image.height);
  return png_image_finish_read(&image, nullptr, surface->editPixels().data(), 0, nullptr) ? surface : nullptr;
}

std::shared_ptr<Surface> decodeWithSdl(std::string_view bytes, const char* format) {
  static std::once_flag once;
  std::call_once(once, [] { IMG_Init(IMG_INIT_JPG); });

  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SdlSurface picture(IMG_LoadTyped_RW(source, true, format), SDL_FreeSurface);
  if (picture) picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!picture || std::min(picture->w, picture->h) < 1 || std::max(picture->w, picture->h) > Surface::kMaxSide) {
    return nullptr;
  }

  auto surface = std::make_shared<Surface>(picture->w, picture->h);
  for (int y = 0; y < picture->h; ++y) {
    const auto* row = static_cast<const uint32_t*>(picture->pixels) + y * (picture->pitch / 4);
    std::copy_n(row, picture->w, &surface->editPixels()[y * picture->w]);
  }
  return surface;
}

}  // namespace

std::shared_ptr<Surface> Surface::decode(std::string_view bytes) {
  const Header header = readHeader(bytes);
  if (!isPlausible(header, bytes.size()) || bytes.size() > INT32_MAX) return nullptr;
  auto surface = header.format == std::string_view("PNG") ? decodePng(bytes) : decodeWithSdl(bytes, header.format);
  if (!surface) return nullptr;
  for (uint32_t& pixel : surface->pixels_) {
    if (pixel < 0xff000000) pixel = pixel < 0x01000000 ? 0 : premultiply(pixel);
  }
  return surface;
}

// A PNG's bytes, and the worker's decoding of them, if one has begun. A decoding that is no longer wanted finishes into
// pixels that nobody takes, so the loop's thread and the worker never share them.
struct Surface::Encoded {
  struct Decoding {
    std::vector<uint32_t> pixels;
    bool done = false;
    double doneAt = 0;
  };
  const std::shared_ptr<const void> owner;  // What keeps `bytes` alive.
  const std::string_view bytes;
  std::shared_ptr<Decoding> decoding;
};

// The pictures that wait for the workers, and those decoded for a first draw that has not taken them yet. Decodings go
// to the workers in the order they were asked for, while all such pixels together stay within a bound, so that a window
// that shows several large pictures at once does not hold them all decoded at the same time; one larger than the bound
// decodes alone. Pixels that no draw takes for a while go, and are decoded again if they are wanted after all.
class Surface::DecodingQueue {
 public:
  static constexpr size_t kMostBytes = 8 << 20;
  static constexpr double kLongestWait = 1000;  // Milliseconds.

  void add(const std::shared_ptr<Encoded>& encoded, int width, int height) {
    waiting_.push_back({encoded, encoded->decoding, sizeof(uint32_t) * width * height, width, height});
    pump();
  }

  // Starts what fits.
  void pump() {
    letGo();
    while (!waiting_.empty()) {
      const Entry next = waiting_.front();
      const auto encoded = next.encoded.lock();
      const auto decoding = next.decoding.lock();
      // Forgotten by its surface, or decoded at once because its pixels were wanted.
      if (!encoded || !decoding || encoded->decoding != decoding) {
        waiting_.pop_front();
        continue;
      }
      if (heldBytes_ > 0 && heldBytes_ + next.bytes > kMostBytes) return;
      waiting_.pop_front();
      held_.push_back(next);
      heldBytes_ += next.bytes;
      loop().runInBackground(
          [decoding, encoded, width = next.width, height = next.height] {
            const auto decoded = decode(encoded->bytes);
            if (decoded && decoded->width_ == width && decoded->height_ == height) {
              decoding->pixels = std::move(decoded->pixels_);
            }
          },
          [this, decoding] {
            decoding->done = true;
            decoding->doneAt = loop().now();
            pump();
          });
    }
  }

  size_t heldBytes() {
    letGo();
    return heldBytes_;
  }
  size_t waiting() const { return waiting_.size(); }

 private:
  struct Entry {
    std::weak_ptr<Encoded> encoded;
    std::weak_ptr<Encoded::Decoding> decoding;
    size_t bytes;
    int width, height;
  };

  // Stops counting what a draw has taken, what its surface forgot, and what has waited too long for a draw.
  void letGo() {
    std::erase_if(held_, [this](const Entry& entry) {
      const auto decoding = entry.decoding.lock();
      const auto encoded = entry.encoded.lock();
      bool over = !decoding || !encoded || encoded->decoding != decoding;
      if (!over && decoding->done && loop().now() - decoding->doneAt > kLongestWait) {
        encoded->decoding = nullptr;
        over = true;
      }
      if (over) heldBytes_ -= entry.bytes;
      return over;
    });
  }

  std::deque<Entry> waiting_;
  std::vector<Entry> held_;
  size_t heldBytes_ = 0;
};

std::shared_ptr<Surface> Surface::decodeLater(Bytes bytes) {
  const Header header = readHeader(bytes);
  if (!header.format || header.format != std::string_view("PNG")) return decode(bytes);
  const auto owned = std::make_shared<const Bytes>(std::move(bytes));
  return decodeLater(owned, *owned);
}

std::shared_ptr<Surface> Surface::decodeLater(std::shared_ptr<const void> owner, std::string_view bytes) {
  const Header header = readHeader(bytes);
  if (!header.format || header.format != std::string_view("PNG")) return decode(bytes);
  if (!isPlausible(header, bytes.size()) || bytes.size() > INT32_MAX || header.width < 1 || header.height < 1) {
    return nullptr;
  }
  auto surface = std::shared_ptr<Surface>(
      new Surface(static_cast<int>(header.width), static_cast<int>(header.height), Undecoded()));
  surface->encoded_ = std::make_shared<Encoded>(Encoded{std::move(owner), bytes});
  surface->undecoded_ = true;
  return surface;
}

// A picture that turns out not to decode is clear.
void Surface::takeDecoded() const {
  const auto decoding = std::exchange(encoded_->decoding, nullptr);
  if (decoding && decoding->done) {
    pixels_ = std::move(decoding->pixels);
  } else if (const auto decoded = decode(encoded_->bytes);
             decoded && decoded->width_ == width_ && decoded->height_ == height_) {
    pixels_ = std::move(decoded->pixels_);
  }
  pixels_.resize(static_cast<size_t>(width_) * height_, 0);
  undecoded_ = false;
}

const std::vector<uint32_t>& Surface::pixels() const {
  if (undecoded_) takeDecoded();
  return pixels_;
}

bool Surface::ready() {
  if (!undecoded_ || upload_) return true;
  if (const auto& decoding = encoded_->decoding) {
    if (decoding->done) {
      takeDecoded();
      return true;
    }
    perRun<DecodingQueue>().pump();
    return false;
  }
  encoded_->decoding = std::make_shared<Encoded::Decoding>();
  perRun<DecodingQueue>().add(encoded_, width_, height_);
  return false;
}

size_t Surface::bytesDecoded() { return perRun<DecodingQueue>().heldBytes(); }

size_t Surface::decodingsWaiting() { return perRun<DecodingQueue>().waiting(); }

Bytes Surface::encodePng() const {
  Bytes png;
  const auto append = [](void* out, const unsigned char* data, unsigned length) {
    static_cast<Bytes*>(out)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_write_to_png_stream(cairoView(*this).get(), append, &png);
  return png;
}

}  // namespace tillora
