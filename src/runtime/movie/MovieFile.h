// The contents of a `.qvf` movie file, as plain data: a library of symbols, the names under which some of them are
// exported, and a root timeline. A movie holds no code. Lengths are design units, times are frames.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tillora {

// An index into `MovieFile::symbols`. A symbol refers only to symbols before it, so a movie has no cycles.
using MovieSymbolId = std::uint32_t;

struct MovieRect {
  float x = 0, y = 0, width = 0, height = 0;
  bool operator==(const MovieRect&) const = default;
};

// Maps (x, y) to (a·x + c·y + tx, b·x + d·y + ty).
struct MovieMatrix {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  bool operator==(const MovieMatrix&) const = default;
};

// A picture, stretched over `bounds`. It usually has two pixels to the unit; an exported one has one.
// Without `png` it is a clear area: it draws nothing, but has its bounds and takes touches.
struct MovieBitmap {
  MovieRect bounds;
  std::vector<std::uint8_t> png;
  bool operator==(const MovieBitmap&) const = default;
};

enum class MovieTextAlign : std::uint8_t { Left, Center, Right };

// A text field with its top-left corner at the origin. Colours are 0xRRGGBB.
struct MovieText {
  float width = 0, height = 0;
  std::string text;
  float fontSize = 20;
  std::uint32_t color = 0;
  MovieTextAlign align = MovieTextAlign::Left;
  float leading = 0;
  bool bold = false;
  bool multiline = false;  // and wrapped at the field's width
  bool input = false;
  bool password = false;
  std::uint32_t maxChars = 0;  // 0: no limit
  float glowWidth = 0;         // how far a solid glow reaches beyond the glyphs; 0: none
  std::uint32_t glowColor = 0;
  bool operator==(const MovieText&) const = default;
};

// A button shows one of its looks, each a symbol at the button's origin. `up` is also the area that takes touches.
struct MovieButton {
  MovieSymbolId up = 0, down = 0, disabled = 0;
  bool operator==(const MovieButton&) const = default;
};

// One child on one frame. Where the next frame has the same symbol at the same depth, it is the same instance.
struct MoviePlacement {
  MovieSymbolId symbol = 0;
  std::int32_t depth = 0;
  std::string name;
  MovieMatrix matrix;
  float alpha = 1;
  bool visible = true;
  // Makes this child a mask: it is not drawn, and its bounds clip the children above it up to this depth.
  std::optional<std::int32_t> clipDepth;
  bool operator==(const MoviePlacement&) const = default;
};

// What a timeline does on entering a frame.
struct MovieAction {
  enum class Kind : std::uint8_t { Stop, GotoAndPlay, GotoAndStop, RaiseEvent };
  Kind kind = Kind::Stop;
  std::uint32_t frame = 0;  // where to go, counted from 1
  std::string event;        // the type of the event, which bubbles
  bool operator==(const MovieAction&) const = default;
};

struct MovieFrame {
  std::string label;
  std::vector<MoviePlacement> placements;  // everything on the frame, by rising depth
  std::vector<MovieAction> actions;
  bool operator==(const MovieFrame&) const = default;
};

// A timeline of at least one frame.
struct MovieSprite {
  std::vector<MovieFrame> frames;
  // When the sprite is scaled, its bitmaps stretch only inside this rectangle and keep their borders.
  std::optional<MovieRect> scale9Grid;
  bool operator==(const MovieSprite&) const = default;
};

using MovieSymbol = std::variant<MovieBitmap, MovieText, MovieButton, MovieSprite>;

struct MovieExport {
  std::string name;
  MovieSymbolId symbol = 0;
  bool operator==(const MovieExport&) const = default;
};

struct MovieFile {
  float width = 0, height = 0;  // of the stage
  float frameRate = 24;
  std::vector<MovieSymbol> symbols;
  std::vector<MovieExport> exports;
  MovieSprite root{.frames = {MovieFrame{}}};

  std::optional<MovieSymbolId> findExport(std::string_view name) const;
  bool operator==(const MovieFile&) const = default;
};

class MovieError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Whether the bytes begin as a movie file does.
bool isMovieFile(std::span<const std::uint8_t> bytes);

// Throws MovieError unless the file is whole and sound. In the result every symbol id and frame number is in range,
// every number is finite, and no symbol nests deeper, or makes more instances, than a player can afford.
MovieFile readMovie(std::span<const std::uint8_t> bytes);

std::vector<std::uint8_t> writeMovie(const MovieFile& movie);

}  // namespace tillora
