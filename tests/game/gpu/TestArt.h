// Small pictures, clips and textures for the tests of this folder.
#pragma once

#include <map>
#include <string>

#include "game/gpu/BitmapFrame.h"
#include "game/gpu/SingleTexture.h"
#include "runtime/core/Codecs.h"
#include "runtime/core/Text.h"
#include "runtime/display/Movie.h"
#include "runtime/display/MovieClip.h"
#include "runtime/movie/MovieFile.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {

inline constexpr uint32_t kRed = 0xffff0000;
inline constexpr uint32_t kGreen = 0xff00ff00;

// Spaces may group the digits; they are dropped before decoding.
inline Bytes fromHex(std::string_view digits) { return hexDecode(replaceAll(digits, " ", "")).value(); }

// The message of whatever `action` throws.
template <class Action>
std::string errorOf(Action action) {
  try {
    // Whatever the action returns is discarded. Something thrown that is not a std::exception
    // passes through to the caller.
    action();
  } catch (const std::exception& error) {
    return error.what();
  }
  // Makes a comparison with an expected message fail readably when nothing was thrown.
  return "no error";
}

inline BitmapFrame solidFrame(int width, int height, uint32_t color = kRed) {
  return BitmapFrame(make<BitmapData>(width, height, color));
}

inline Ref<SingleTexture> uploaded(const BitmapFrame& frame, std::string name = "picture") {
  auto texture = SingleTexture::fromBitmapdata(frame, std::move(name));
  // A texture can be uploaded only once, so callers must not do it again.
  texture->upload();
  return texture;
}

// Frame n fills `bounds` with a colour whose blue is n.
inline MovieFile numberedMovie(int frames, MovieRect bounds, const std::map<int, std::string>& labels = {}) {
  MovieFile movie;
  movie.root.frames.resize(frames);
  for (int i = 0; i < frames; ++i) {
    // Opaque black plus the frame number. The number has one byte, so clips must stay within 255
    // frames to be read back correctly.
    const Bytes png = make<BitmapData>(2, 2, 0xff000000 + i + 1)->encodePng();
    movie.symbols.push_back(MovieBitmap{bounds, {png.begin(), png.end()}});
    // The bitmap of frame i was just added as symbol i, so the two lists have to grow in step.
    // Labels are keyed from 1, like the frame numbers.
    movie.root.frames[i].placements.emplace_back().symbol = i;
    if (labels.contains(i + 1)) movie.root.frames[i].label = labels.at(i + 1);
  }
  return movie;
}

inline Ref<MovieClip> numberedClip(int frames, MovieRect bounds = {0, 0, 10, 10},
                                   const std::map<int, std::string>& labels = {}) {
  return make<Movie>(numberedMovie(frames, bounds, labels))->createRoot();
}

inline int frameNumberOf(const Ref<BitmapData>& picture) {
  // The middle is read because it lies away from edges that scaling may blend. The mask leaves
  // just the blue.
  return picture->getPixel32(picture->width() / 2, picture->height() / 2) & 0xff;
}

inline Bytes bytesOf(const MovieFile& movie) {
  const std::vector<uint8_t> bytes = writeMovie(movie);
  return {bytes.begin(), bytes.end()};
}

inline void playFrames(int count) {
  // Counts frames and passes no duration, unlike loop().advance(), which is given milliseconds.
  for (; count > 0; --count) loop().dispatch(Event::ENTER_FRAME, 0.0);
}

}  // namespace tillora
