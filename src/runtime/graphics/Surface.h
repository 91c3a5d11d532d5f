// The pixels behind bitmaps and textures. For the runtime's own use; game code works with BitmapData and Texture.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/ByteArray.h"
#include "runtime/graphics/Filters.h"

namespace tillora {

class Surface {
 public:
  static constexpr int kMaxSide = 8192;

  // The renderer's copy of the pixels.
  struct Upload {
    virtual ~Upload() = default;
  };

  // Throws std::invalid_argument for a side below 1 or above kMaxSide.
  Surface(int width, int height, uint32_t fill = 0);
  Surface(const Surface& other);
  Surface& operator=(const Surface&) = delete;
  ~Surface();

  // From PNG, JPEG or GIF; nullptr for anything else. Safe on any thread.
  static std::shared_ptr<Surface> decode(std::string_view bytes);
  // The same, but a PNG keeps its bytes until its pixels are first wanted, so that art which is loaded but not shown
  // costs what its file does. Safe on any thread.
  static std::shared_ptr<Surface> decodeLater(Bytes bytes);
  // The same for bytes that `owner` keeps alive, which the picture then shares rather than copies.
  static std::shared_ptr<Surface> decodeLater(std::shared_ptr<const void> owner, std::string_view bytes);
  // Whether the pixels are at hand. If they are not, they are decoded on a worker, and are there on a later turn of
  // the loop. Reading or editing the pixels before then decodes them at once.
  bool ready();
  Bytes encodePng() const;

  int width() const { return width_; }
  int height() const { return height_; }
  // Premultiplied 0xAARRGGBB, row by row from the top.
  const std::vector<uint32_t>& pixels() const;
  std::vector<uint32_t>& editPixels();
  void applyFilter(const Filter& filter);

  const std::shared_ptr<Upload>& upload() const { return upload_; }
  // A surface that is only ever drawn on screen, or one that can decode its file again, gives its own pixels up in
  // return.
  void setUpload(std::shared_ptr<Upload> upload);
  // Whether it keeps the file that its pixels come from, so that it can let them go and decode them again.
  bool canDecodeAgain() const { return static_cast<bool>(encoded_); }
  // Whether it gives its pixels up once they are on the GPU.
  bool letsPixelsGoOnUpload() const { return screenOnly || encoded_; }
  // For the renderer, while it sends a surface that lets its pixels go: the memory of the rows above `row` goes back
  // to the system at once, so that a large picture is not whole in memory twice, once here and once in the driver.
  // Those rows read as clear until the upload is set. A surface that keeps its pixels is left as it is.
  void releaseRowsAbove(int row);
  // Lets the renderer's copy go, if it can decode its file again: it is decoded when it is next drawn.
  void dropUpload();

  // The bytes of all surfaces alive.
  static size_t liveBytes();
  // The bytes of the pictures that the workers decode, or have decoded, for a draw that has not taken them yet; and how
  // many more wait for the workers.
  static size_t bytesDecoded();
  static size_t decodingsWaiting();

  bool screenOnly = false;
  // The words that were drawn into it.
  std::string caption;

 private:
  struct Encoded;
  class DecodingQueue;
  struct Undecoded {};
  Surface(int width, int height, Undecoded);
  void takeDecoded() const;

  int width_;
  int height_;
  mutable std::vector<uint32_t> pixels_;
  // The file of pixels that are decoded only when wanted. They are let go again once they are on the GPU.
  std::shared_ptr<Encoded> encoded_;
  mutable bool undecoded_ = false;
  std::shared_ptr<Upload> upload_;
};

uint32_t premultiply(uint32_t argb);
uint32_t unpremultiply(uint32_t argb);

}  // namespace tillora
