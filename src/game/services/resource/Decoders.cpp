/*
 * Content is recognised by its bytes: art becomes a display object, and the text frames of an ID3
 * tag become a map. decodeArt tries the movie reader first and leaves the rest, including a movie
 * that fails to read, to the asynchronous bitmap decoder. readSoundTags walks the tag through
 * views into the caller's buffer, and frameText copies the text out.
 */
#include "game/services/resource/Decoders.h"

#include "runtime/core/Loop.h"
#include "runtime/core/Text.h"
#include "runtime/display/Art.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Movie.h"
#include "runtime/display/MovieClip.h"
#include "runtime/movie/MovieFile.h"

namespace tillora {
namespace {

constexpr size_t kTagHeadSize = 10;  // Of the tag and of each frame.
enum TextEncoding : char { kLatin1, kUtf16WithMark, kUtf16BigEndian, kUtf8 };

// Big-endian, with bitsPerByte bits taken from each byte: 00 00 02 01 is 257 with 7 bits and 513
// with 8.
size_t readSize(std::string_view fourBytes, int bitsPerByte) {
  size_t size = 0;
  for (unsigned char byte : fourBytes) size = size << bitsPerByte | byte;
  return size;
}

// Whatever is neither Latin-1 nor UTF-8 is read as UTF-16, big-endian unless it begins with ff fe.
// The text ends at the first zero character.
std::string frameText(char encoding, std::string_view bytes) {
  if (encoding == kUtf8) return std::string(bytes.substr(0, bytes.find('\0')));
  const bool littleEndian = bytes.starts_with("\xff\xfe");
  if (encoding == kUtf16WithMark) bytes.remove_prefix(std::min<size_t>(2, bytes.size()));

  std::u16string units;
  if (encoding == kLatin1) {
    for (unsigned char byte : bytes) units.push_back(byte);
  } else {
    for (; bytes.size() >= 2; bytes.remove_prefix(2)) {
      const unsigned char high = bytes[littleEndian ? 1 : 0], low = bytes[littleEndian ? 0 : 1];
      units.push_back(static_cast<char16_t>(high << 8 | low));
    }
  }
  return toUtf8(units.substr(0, units.find(u'\0')));
}

}  // namespace

void decodeArt(Bytes bytes, Callback<const DecodedArt&> onDone) {
  // Most art is a picture; only a movie that fails to read is worth a line in the log.
  const bool isMovie = isMovieFile({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
  if (const auto movie = isMovie ? Movie::fromBytes(bytes) : nullptr) {
    art::addMovie(movie);
    // Posted rather than called here, so that a movie, like a bitmap, is answered only after this
    // function has returned.
    loop().post([movie, onDone = std::move(onDone)] { onDone({movie->createRoot(), movie}); });
    return;
  }
  BitmapData::decodeAsync(std::move(bytes), [onDone = std::move(onDone)](Ref<BitmapData> pixels) {
    onDone(pixels ? DecodedArt{make<Bitmap>(pixels), nullptr} : DecodedArt());
  });
}

Value readSoundTags(std::string_view mp3) {
  if (mp3.size() < kTagHeadSize || !mp3.starts_with("ID3")) return {};
  // From version 4 of the tag on, frame sizes carry 7 bits per byte, as the size of the tag itself
  // does.
  const int frameSizeBits = mp3[3] >= 4 ? 7 : 8;
  std::string_view frames = mp3.substr(kTagHeadSize, readSize(mp3.substr(6, 4), 7));

  Value tags = Value::map();
  // A zero byte where a frame name would begin means that the padding has been reached.
  while (frames.size() > kTagHeadSize && frames[0] != '\0') {
    const std::string_view body = frames.substr(kTagHeadSize, readSize(frames.substr(4, 4), frameSizeBits));
    if (frames[0] == 'T' && !body.empty()) tags.set(frames.substr(0, 4), frameText(body[0], body.substr(1)));
    // The body was cut at the end of the view, so an oversized length cannot move this past the
    // end. A body of 5 bytes moves it on by 15.
    frames.remove_prefix(kTagHeadSize + body.size());
  }
  return tags;
}

}  // namespace tillora
