/*
 * Builds one sample movie, writes it to bytes and reads it back. The tests then show that damaged
 * bytes are refused, and so is an intact file whose content could not be played. Each fault starts
 * from a fresh sample, so one cannot hide another.
 */
#include "runtime/movie/MovieFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace tillora {
namespace {

// A symbol's id is its index in the list: 0 is the bitmap, 1 the text, 2 the button and 3 the
// sprite. The placements, the export and the faults below rely on this order.
MovieFile sampleMovie() {
  MovieFile movie{.width = 1024, .height = 768, .frameRate = 30};
  MovieFrame open{
      .label = "open",
      .placements = {{.symbol = 0, .depth = 1, .clipDepth = 2},
                     {.symbol = 2, .depth = 2, .name = "okBtn", .matrix = {.a = 2, .ty = -7.5}, .alpha = 0.5}},
      .actions = {{.kind = MovieAction::Kind::GotoAndStop, .frame = 2}}};
  movie.symbols = {
      MovieBitmap{.bounds = {-1, -2, 30, 40}, .png = {1, 2, 3}},
      MovieText{.width = 80, .text = "你好", .align = MovieTextAlign::Right, .input = true, .glowWidth = 2},
      MovieButton{.up = 0, .down = 1, .disabled = 0},
      MovieSprite{.frames = {open, {}}, .scale9Grid = MovieRect{4, 4, 8, 8}}};
  movie.exports = {{"Window", 3}};
  movie.root.frames[0].placements = {{.symbol = 3, .visible = false}};
  return movie;
}

MovieSprite& window(MovieFile& movie) { return std::get<MovieSprite>(movie.symbols[3]); }

TEST(MovieFile, ReadsWhatWasWritten) {
  MovieFile movie = readMovie(writeMovie(sampleMovie()));
  EXPECT_EQ(movie, sampleMovie());
  EXPECT_EQ(movie.findExport("Window"), 3u);
  EXPECT_FALSE(movie.findExport("Door"));
}

// Cuts run from no bytes at all to one byte short. XOR with a value other than zero changes the
// byte whatever it was.
TEST(MovieFile, RefusesEveryCutAndEveryChangedByte) {
  const auto whole = writeMovie(sampleMovie());
  for (std::size_t i = 0; i < whole.size(); ++i) {
    EXPECT_THROW(readMovie(std::span(whole).first(i)), MovieError) << i;
    auto changed = whole;
    changed[i] ^= 0x41;
    EXPECT_THROW(readMovie(changed), MovieError) << i;
  }
}

TEST(MovieFile, RefusesWhatAPlayerCouldNotPlay) {
  // Each level adds a sprite that places the symbol before it, starting from the window. Forty
  // levels of one copy make a deep chain, and six levels of ten copies make 10^6 windows from a
  // few short lists. No export or root placement leads to these sprites, so the check has to cover
  // unused symbols too.
  auto nest = [](MovieFile& movie, int levels, std::size_t copies) {
    for (int level = 0; level < levels; ++level) {
      MoviePlacement previous{.symbol = static_cast<MovieSymbolId>(movie.symbols.size() - 1)};
      movie.symbols.push_back(MovieSprite{.frames = {{.placements = std::vector(copies, previous)}}});
    }
  };
  // In order: a sprite that contains itself, a jump to frame 3 of 2, a sprite without frames, an
  // export of symbol 4 when the last is 3, a width that is no number, and the two nestings.
  const std::function<void(MovieFile&)> faults[] = {
      [](MovieFile& movie) { window(movie).frames[0].placements[0].symbol = 3; },
      [](MovieFile& movie) { window(movie).frames[0].actions[0].frame = 3; },
      [](MovieFile& movie) { window(movie).frames.clear(); },
      [](MovieFile& movie) { movie.exports[0].symbol = 4; },
      [](MovieFile& movie) { movie.width = std::numeric_limits<float>::quiet_NaN(); },
      [&](MovieFile& movie) { nest(movie, 40, 1); },
      [&](MovieFile& movie) { nest(movie, 6, 10); },
  };
  for (const auto& fault : faults) {
    MovieFile movie = sampleMovie();
    fault(movie);
    EXPECT_THROW(readMovie(writeMovie(movie)), MovieError) << &fault - faults;
  }
}

}  // namespace
}  // namespace tillora
