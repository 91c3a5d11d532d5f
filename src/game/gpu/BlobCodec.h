// The fields that texture blobs, frames, packers and pre-rendered clips have in common in their byte forms.
// Readers throw FormatError.
#pragma once

#include <optional>
#include <string_view>

#include "runtime/core/ByteArray.h"
#include "runtime/core/Geometry.h"
#include "runtime/graphics/BitmapData.h"

namespace tillora::blob {

inline constexpr char kDecodeError[] = "decode from byteArray error!!";

// Runs a reader and gives whatever FormatError it throws this message.
template <class Reader>
auto decode(Reader reader, const char* message = kDecodeError) {
  try {
    return reader();
  } catch (const FormatError&) {
    throw FormatError(message);
  }
}

Bytes inflate(std::string_view bytes);
// The fields of a texture blob after its tag, which must be `tag`; `kind` is the class that the refusal names.
ByteArray open(std::string_view bytes, bool inflated, int tag, std::string_view name, std::string_view kind);

// Two and four float32.
Point readPoint(ByteArray& in);
void writePoint(ByteArray& out, Point point);
Rect readRect(ByteArray& in);
void writeRect(ByteArray& out, const Rect& rect);
// The rectangle that ends the buffer, if exactly that much is left.
std::optional<Rect> readTrailingGrid(ByteArray& in);

// A 32-bit length and that many bytes.
Bytes readBlock(ByteArray& in);
void writeBlock(ByteArray& out, std::string_view bytes);

// `length` bytes, which must be the pixels of a picture of this size.
Ref<BitmapData> readPixels(ByteArray& in, int width, int height, uint32_t length);
// int32 width and height, and a block of pixels.
Ref<BitmapData> readPicture(ByteArray& in);
void writePicture(ByteArray& out, const BitmapData& picture);

}  // namespace tillora::blob
