/*
 * Reads and writes fields at the moving position of a ByteArray, so calls must follow the order in
 * which the fields were written. open() inflates a blob if needed, checks its tag and hands back
 * the buffer placed just after it. Pictures are checked for size before their pixels are read.
 */
#include "game/gpu/BlobCodec.h"

#include "runtime/core/Codecs.h"
#include "runtime/graphics/Surface.h"

namespace tillora::blob {
namespace {

constexpr size_t kRectBytes = 16;
constexpr uint32_t kBytesPerPixel = 4;

bool isLegalSide(int pixels) { return pixels >= 1 && pixels <= Surface::kMaxSide; }

}  // namespace

Bytes inflate(std::string_view bytes) {
  std::optional<Bytes> inflated = uncompress(bytes);
  if (!inflated) throw FormatError(kDecodeError);
  return std::move(*inflated);
}

ByteArray open(std::string_view bytes, bool inflated, int tag, std::string_view name, std::string_view kind) {
  ByteArray in(inflated ? Bytes(bytes) : inflate(bytes));
  // A FormatError while reading the tag gets the common message; a wrong tag gets one that names
  // the blob and the expected kind.
  if (decode([&] { return in.readInt16(); }) != tag) {
    throw FormatError(std::string(name) + "的材质格式不是" + std::string(kind) + "!");
  }
  return in;
}

Point readPoint(ByteArray& in) {
  const double x = in.readFloat();
  return {x, in.readFloat()};
}

void writePoint(ByteArray& out, Point point) {
  out.writeFloat(point.x);
  out.writeFloat(point.y);
}

Rect readRect(ByteArray& in) {
  const Point corner = readPoint(in);
  const Point size = readPoint(in);
  return {corner.x, corner.y, size.x, size.y};
}

void writeRect(ByteArray& out, const Rect& rect) {
  writePoint(out, rect.topLeft());
  writePoint(out, {rect.width, rect.height});
}

std::optional<Rect> readTrailingGrid(ByteArray& in) {
  // Four float32 make 16 bytes. With any other remainder, longer ones included, nothing is read.
  if (in.bytesAvailable() != kRectBytes) return std::nullopt;
  return readRect(in);
}

Bytes readBlock(ByteArray& in) { return in.readBytes(in.readUint32()); }

void writeBlock(ByteArray& out, std::string_view bytes) {
  out.writeInt32(static_cast<int64_t>(bytes.size()));
  out.writeBytes(bytes);
}

Ref<BitmapData> readPixels(ByteArray& in, int width, int height, uint32_t length) {
  // The sides are tested first, which keeps a negative one out of the unsigned product. A 10 by 4
  // picture must have exactly 160 bytes.
  if (!isLegalSide(width) || !isLegalSide(height) || length != kBytesPerPixel * width * height) {
    throw FormatError(kDecodeError);
  }
  const Bytes pixels = in.readBytes(length);
  auto picture = make<BitmapData>(width, height);
  picture->setPixels(picture->rect(), pixels);
  return picture;
}

Ref<BitmapData> readPicture(ByteArray& in) {
  // Width and height are read in statements of their own, because C++ does not fix the order in
  // which call arguments are evaluated.
  const int width = in.readInt32();
  const int height = in.readInt32();
  return readPixels(in, width, height, in.readUint32());
}

void writePicture(ByteArray& out, const BitmapData& picture) {
  out.writeInt32(picture.width());
  out.writeInt32(picture.height());
  writeBlock(out, picture.getPixels(picture.rect()));
}

}  // namespace tillora::blob
