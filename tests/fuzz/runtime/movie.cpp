// Inputs lack the end tag. The target adds it, since no changed file would get past its checksum.
#include "runtime/display/Movie.h"

#include <zlib.h>

#include "runtime/core/Loop.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/graphics/BitmapData.h"
#include "runtime/movie/MovieFile.h"
#include "tests/fuzz/Target.h"

namespace tillora::fuzz {
namespace {

// The length is given because the literal holds zero bytes, and a view made from the bare literal
// would end at the first of them.
constexpr std::string_view kEndTagHead{"\x06\x04\0\0\0", 5};
constexpr size_t kEndTagSize = kEndTagHead.size() + sizeof(uint32_t);

// The checksum covers the input alone, not the head of the tag, and goes out lowest byte first:
// 0x11223344 is written as 44 33 22 11.
Bytes withEndTag(std::string_view input) {
  const uLong checksum = crc32_z(0, reinterpret_cast<const Bytef*>(input.data()), input.size());
  Bytes file = Bytes(input).append(kEndTagHead);
  for (const int shift : {0, 8, 16, 24}) file.push_back(static_cast<char>(checksum >> shift));
  return file;
}

class MovieTarget final : public FreshRunTarget {
  std::vector<Bytes> makeSeeds() override {
    using enum MovieAction::Kind;
    // These numbers are the positions in the symbols list below, from kPicture at 0 to kAnimation
    // at 4, so the two orders must change together.
    enum : MovieSymbolId { kPicture, kLabel, kPanel, kButton, kAnimation };
    const Bytes png = make<BitmapData>(8, 8, 0xff336699)->encodePng();
    const MovieFrame masked{.label = "open",
                            .placements = {{.symbol = kPicture, .clipDepth = 2},
                                           {.symbol = kPanel, .depth = 1, .matrix = {3, 0, 0, 2, 5, 5}},
                                           {.symbol = kLabel, .depth = 2, .name = "nameTF", .alpha = 0.5}},
                            .actions = {{.kind = RaiseEvent, .event = "opened"}}};
    const MovieFrame last{.placements = {{.symbol = kButton, .name = "okBtn"}}, .actions = {{GotoAndPlay, 1}}};
    const std::vector<uint8_t> file = writeMovie(
        {.width = 64,
         .height = 64,
         .symbols = {MovieBitmap{{0, 0, 40, 40}, {png.begin(), png.end()}},
                     MovieText{.width = 60, .height = 30, .text = "农场 1", .glowWidth = 2},
                     MovieSprite{{{.placements = {{kPicture}}, .actions = {{Stop}}}}, MovieRect{10, 10, 20, 20}},
                     MovieButton{kPanel, kPicture, kLabel}, MovieSprite{{masked, last}}},
         .exports = {{"Picture", kPicture}, {"Label", kLabel}},
         .root = {{{.placements = {{kAnimation}}}}}});
    // read puts an end tag on every input, so the seed gives up its own. The cut is right only
    // while kEndTagSize, five bytes and four, matches what writeMovie puts last.
    return {Bytes(file.begin(), file.end() - kEndTagSize)};
  }

  void read(std::string_view input) override {
    const Ref<Movie> movie = Movie::fromBytes(withEndTag(input));
    if (!movie) return;
    const auto shown = stage().addChild(make<Sprite>());
    shown->addChild(movie->createRoot());
    // Exports are created one by one besides the root, which reaches only the symbols placed under
    // it; here Label is also shown on its own.
    for (const std::string& name : movie->exportNames()) shown->addChild(movie->create(name));
    // The second pass draws what the tap and the 50 ms of the first have left behind.
    for (int frame = 0; frame < 2; ++frame) {
      shown->drawInto(*make<BitmapData>(64, 64));
      stage().tap(shown->bounds().center());
      loop().advance(50);
    }
  }
};

const Registration<MovieTarget> kRegistration("movie");

}  // namespace
}  // namespace tillora::fuzz
