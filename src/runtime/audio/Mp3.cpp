/*
 * Adds up the playing time of MP3 data by stepping from frame header to frame header. mp3Length()
 * drops a leading ID3 tag, then firstFrame() measures the frame in front and that frame is cut
 * off, until the bytes no longer begin with a whole one. What follows, such as a truncated frame,
 * adds nothing.
 */
#include "runtime/audio/Mp3.h"

#include <algorithm>
#include <cstdint>

namespace tillora {
namespace {

struct Frame {
  size_t size;
  double milliseconds;
};

// The layer III frame that the bytes begin with, if they hold all of one.
std::optional<Frame> firstFrame(std::string_view bytes) {
  constexpr int kMpeg1 = 3, kMpeg2 = 2, kReservedVersion = 1, kLayer3 = 1;
  constexpr int kKilobitsMpeg1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
  constexpr int kKilobitsMpeg2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
  constexpr int kSampleRatesMpeg1[4] = {44100, 48000, 32000, 0};

  if (bytes.size() < 4) return std::nullopt;
  const uint8_t sync = bytes[0], kind = bytes[1], rates = bytes[2];
  const int version = kind >> 3 & 3;
  if (sync != 0xff || kind < 0xe0 || version == kReservedVersion || (kind >> 1 & 3) != kLayer3) return std::nullopt;

  const int bitRate = 1000 * (version == kMpeg1 ? kKilobitsMpeg1 : kKilobitsMpeg2)[rates >> 4];
  const int sampleRate = kSampleRatesMpeg1[rates >> 2 & 3] / (version == kMpeg1 ? 1 : version == kMpeg2 ? 2 : 4);
  // A sample rate of 0 would divide by zero below, and a bit rate of 0 could give a frame of size
  // 0, on which mp3Length() would loop for ever.
  if (bitRate == 0 || sampleRate == 0) return std::nullopt;

  const int samples = version == kMpeg1 ? 1152 : 576, padding = rates >> 1 & 1;
  // For MPEG-1 at 128 kbit/s and 44100 Hz this is 144 * 128000 / 44100 = 417 bytes, or 418 with
  // padding.
  const size_t size = samples / 8 * bitRate / sampleRate + padding;
  if (size > bytes.size()) return std::nullopt;
  return Frame{size, 1000.0 * samples / sampleRate};
}

void skipId3Tag(std::string_view& bytes) {
  constexpr size_t kHeaderSize = 10;
  if (bytes.size() < kHeaderSize || !bytes.starts_with("ID3")) return;
  size_t size = 0;
  // Each size byte carries seven bits: 0, 0, 2, 1 means 2 * 128 + 1 = 257.
  for (const char byte : bytes.substr(6, 4)) size = size << 7 | (byte & 0x7f);
  bytes.remove_prefix(std::min(bytes.size(), kHeaderSize + size));
}

}  // namespace

std::optional<double> mp3Length(std::string_view bytes) {
  skipId3Tag(bytes);
  std::optional<double> length;
  while (const auto frame = firstFrame(bytes)) {
    length = length.value_or(0) + frame->milliseconds;
    bytes.remove_prefix(frame->size);
  }
  return length;
}

}  // namespace tillora
