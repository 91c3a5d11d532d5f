// A movie file is "QVF", a version byte, the stage's size and frame rate, and then tags: a kind byte, a length and a
// body. Readers skip the kinds they do not know. The end tag holds the CRC-32 of everything before it.
// Numbers are little-endian and take four bytes; texts and lists begin with their length.
#include "runtime/movie/MovieFile.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <concepts>

namespace tillora {
namespace {

// The version byte is part of the signature, so a file of any other version fails isMovieFile() as
// well.
constexpr std::array<std::uint8_t, 4> kSignature{'Q', 'V', 'F', 1};
constexpr int kMaxNesting = 32;
constexpr std::uint64_t kMaxInstances = 100'000;

// The symbol tags are in the order of MovieSymbol's alternatives.
enum class Tag : std::uint8_t { Bitmap, Text, Button, Sprite, Exports, Root, End };

// Strips const, so that one overload of fields() takes both the Writer's const records and the
// Reader's mutable ones.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// The layout of each record, for the reader and the writer alike.
void fields(auto& io, Is<MovieRect> auto& r) { io(r.x, r.y, r.width, r.height); }
void fields(auto& io, Is<MovieMatrix> auto& m) { io(m.a, m.b, m.c, m.d, m.tx, m.ty); }
void fields(auto& io, Is<MovieBitmap> auto& b) { io(b.bounds, b.png); }
void fields(auto& io, Is<MovieText> auto& t) {
  // The order of the arguments is the order in the file, so moving, adding or dropping one here
  // changes the format for reading and writing at once.
  io(t.width, t.height, t.text, t.fontSize, t.color, t.align, t.leading, t.bold, t.multiline, t.input, t.password,
     t.maxChars, t.glowWidth, t.glowColor);
}
void fields(auto& io, Is<MovieButton> auto& b) { io(b.up, b.down, b.disabled); }
void fields(auto& io, Is<MoviePlacement> auto& p) {
  io(p.symbol, p.depth, p.name, p.matrix, p.alpha, p.visible, p.clipDepth);
}
void fields(auto& io, Is<MovieAction> auto& a) { io(a.kind, a.frame, a.event); }
void fields(auto& io, Is<MovieFrame> auto& f) { io(f.label, f.placements, f.actions); }
void fields(auto& io, Is<MovieSprite> auto& s) { io(s.frames, s.scale9Grid); }
void fields(auto& io, Is<MovieExport> auto& e) { io(e.name, e.symbol); }

void require(bool condition, const char* fault) {
  if (!condition) throw MovieError(std::string("bad movie file: ") + fault);
}

std::uint32_t checksum(std::span<const std::uint8_t> bytes) {
  return static_cast<std::uint32_t>(crc32_z(0, bytes.data(), bytes.size()));
}

class Writer {
 public:
  std::vector<std::uint8_t> bytes;

  void operator()(const auto&... values) { (put(values), ...); }

  // The length stands before the body, so the body is first written to a Writer of its own.
  // Passing its bytes on as a block then adds the length.
  void tag(Tag kind, const auto& body) {
    Writer content;
    content(body);
    (*this)(static_cast<std::uint8_t>(kind), content.bytes);
  }

 private:
  void put(std::uint8_t value) { bytes.push_back(value); }
  void put(bool value) { bytes.push_back(value); }
  void put(MovieTextAlign value) { put(static_cast<std::uint8_t>(value)); }
  void put(MovieAction::Kind value) { put(static_cast<std::uint8_t>(value)); }
  // Lowest byte first, whatever the machine's own order: 0x01020304 becomes 04 03 02 01.
  void put(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
  }
  void put(std::int32_t value) { put(static_cast<std::uint32_t>(value)); }
  void put(float value) { put(std::bit_cast<std::uint32_t>(value)); }
  void put(const std::string& text) { putBlock(text); }
  void put(const std::vector<std::uint8_t>& block) { putBlock(block); }
  template <class T>
  void put(const std::optional<T>& value) {
    // One byte for presence, then the value only if there is one: an absent scale9Grid takes 1
    // byte, a present one 1 + 4 × 4 = 17.
    put(value.has_value());
    if (value) put(*value);
  }
  template <class T>
  void put(const std::vector<T>& list) {
    put(static_cast<std::uint32_t>(list.size()));
    for (const T& item : list) put(item);
  }
  // Takes whatever no overload above fits exactly, and so walks nested records: fields() calls
  // back into operator(). Sizes are cast to 32 bits before put() because a size_t could land here.
  void put(const auto& record) { fields(*this, record); }

  void putBlock(const auto& block) {
    put(static_cast<std::uint32_t>(block.size()));
    bytes.insert(bytes.end(), block.begin(), block.end());
  }
};

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : rest_(bytes) {}

  void operator()(auto&... values) { (get(values), ...); }

  template <class T>
  T read() {
    T value{};
    get(value);
    return value;
  }
  std::span<const std::uint8_t> block() { return take(read<std::uint32_t>()); }
  std::size_t remaining() const { return rest_.size(); }

 private:
  std::span<const std::uint8_t> take(std::size_t count) {
    // Must come before the split, as first() and subspan() have undefined behaviour past the end.
    // Every read passes through here, so a short file ends in a MovieError.
    require(count <= rest_.size(), "it is cut short");
    auto taken = rest_.first(count);
    rest_ = rest_.subspan(count);
    return taken;
  }

  template <class Enum>
  Enum choice(Enum last) {
    auto value = read<std::uint8_t>();
    require(value <= static_cast<std::uint8_t>(last), "an unknown choice");
    return static_cast<Enum>(value);
  }

  void get(std::uint8_t& value) { value = take(1)[0]; }
  void get(bool& value) { value = take(1)[0] != 0; }
  void get(MovieTextAlign& value) { value = choice(MovieTextAlign::Right); }
  void get(MovieAction::Kind& value) { value = choice(MovieAction::Kind::RaiseEvent); }
  void get(std::uint32_t& value) {
    auto bytes = take(4);
    // The top byte is made unsigned before the shift, since a value of 128 or more would reach the
    // sign bit of an int.
    value = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
  }
  void get(std::int32_t& value) { value = static_cast<std::int32_t>(read<std::uint32_t>()); }
  void get(float& value) {
    value = std::bit_cast<float>(read<std::uint32_t>());
    require(std::isfinite(value), "a number is not finite");
  }
  void get(std::string& text) { getBlock(text); }
  void get(std::vector<std::uint8_t>& bytes) { getBlock(bytes); }
  template <class T>
  void get(std::optional<T>& value) {
    if (read<bool>()) value = read<T>();
  }
  // Grows item by item, so that a false count runs out of bytes before it can claim memory.
  template <class T>
  void get(std::vector<T>& list) {
    for (auto count = read<std::uint32_t>(); count > 0; --count) list.push_back(read<T>());
  }
  void get(auto& record) { fields(*this, record); }

  void getBlock(auto& target) {
    auto bytes = block();
    target.assign(bytes.begin(), bytes.end());
  }

  std::span<const std::uint8_t> rest_;
};

// Checks the references of a movie, and what it would cost to make an instance of each symbol.
class Validator {
 public:
  void check(const MovieFile& movie) {
    // Symbols are costed in file order, and a symbol's cost is stored only after its own check. A
    // reference to itself or to a later symbol therefore finds no cost and is refused, which rules
    // out cycles without a search.
    for (const MovieSymbol& symbol : movie.symbols) {
      costs_.push_back(std::visit([this](const auto& kind) { return costOf(kind); }, symbol));
    }
    for (const MovieExport& entry : movie.exports) require(entry.symbol < costs_.size(), "an unknown symbol");
    costOf(movie.root);
  }

 private:
  struct Cost {
    int nesting = 1;
    std::uint64_t instances = 1;
  };

  void addChild(Cost& parent, MovieSymbolId child) const {
    require(child < costs_.size(), "an unknown symbol");
    parent.nesting = std::max(parent.nesting, costs_[child].nesting + 1);
    parent.instances += costs_[child].instances;
    // Checked after every child, so the sum never passes 200,000 and cannot overflow. Two plain
    // bitmaps under a new parent give nesting 2 and instances 1 + 1 + 1 = 3.
    require(parent.nesting <= kMaxNesting && parent.instances <= kMaxInstances, "a symbol is too complex");
  }

  Cost costOf(const MovieBitmap&) const { return {}; }
  Cost costOf(const MovieText&) const { return {}; }
  Cost costOf(const MovieButton& button) const {
    Cost cost;
    for (MovieSymbolId look : {button.up, button.down, button.disabled}) addChild(cost, look);
    return cost;
  }
  Cost costOf(const MovieSprite& sprite) const {
    require(!sprite.frames.empty(), "a timeline without frames");
    Cost most;
    for (const MovieFrame& frame : sprite.frames) {
      Cost cost;
      for (const MoviePlacement& placement : frame.placements) addChild(cost, placement.symbol);
      // Frames are compared, not added up, and each figure takes its own maximum: frames of (2, 5)
      // and (3, 4) give (3, 5).
      most = {std::max(most.nesting, cost.nesting), std::max(most.instances, cost.instances)};
      for (const MovieAction& action : frame.actions) {
        bool jumps = action.kind == MovieAction::Kind::GotoAndPlay || action.kind == MovieAction::Kind::GotoAndStop;
        // Frames count from 1, so 0 is refused and the last frame's number equals the size.
        require(!jumps || (action.frame >= 1 && action.frame <= sprite.frames.size()), "a jump to an unknown frame");
      }
    }
    return most;
  }

  std::vector<Cost> costs_;
};

}  // namespace

std::optional<MovieSymbolId> MovieFile::findExport(std::string_view name) const {
  // If a name is exported twice, the first entry wins.
  auto found = std::ranges::find(exports, name, &MovieExport::name);
  return found == exports.end() ? std::nullopt : std::optional(found->symbol);
}

bool isMovieFile(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= kSignature.size() && std::ranges::equal(bytes.first(kSignature.size()), kSignature);
}

// Reads tags until the end tag, the only way out besides an exception: a file without one runs out
// of bytes and fails in take().
MovieFile readMovie(std::span<const std::uint8_t> bytes) {
  require(isMovieFile(bytes), "no signature");
  MovieFile movie;
  Reader file(bytes.subspan(kSignature.size()));
  file(movie.width, movie.height, movie.frameRate);
  for (;;) {
    // Taken before the kind byte is read, so the checksum covers all up to the end tag but nothing
    // of it, as in writeMovie().
    auto before = bytes.first(bytes.size() - file.remaining());
    auto tag = static_cast<Tag>(file.read<std::uint8_t>());
    // The body has a reader of its own, so a false length inside it cannot run on into the next
    // tag, and an unknown kind is skipped whole.
    Reader body(file.block());
    switch (tag) {
      case Tag::Bitmap: movie.symbols.emplace_back(body.read<MovieBitmap>()); break;
      case Tag::Text: movie.symbols.emplace_back(body.read<MovieText>()); break;
      case Tag::Button: movie.symbols.emplace_back(body.read<MovieButton>()); break;
      case Tag::Sprite: movie.symbols.emplace_back(body.read<MovieSprite>()); break;
      case Tag::Exports: body(movie.exports); break;
      // Assigned rather than read in place, because reading a list appends to it and the default
      // root already has one frame.
      case Tag::Root: movie.root = body.read<MovieSprite>(); break;
      case Tag::End:
        require(body.read<std::uint32_t>() == checksum(before), "a wrong checksum");
        // Waits for the end tag, since the exports and the root can be checked only against the
        // complete list of symbols.
        Validator().check(movie);
        return movie;
    }
  }
}

std::vector<std::uint8_t> writeMovie(const MovieFile& movie) {
  Writer file;
  file.bytes.assign(kSignature.begin(), kSignature.end());
  file(movie.width, movie.height, movie.frameRate);
  for (const MovieSymbol& symbol : movie.symbols) {
    // The variant's index serves as the tag, and writing in order keeps each symbol's position,
    // which is its id.
    std::visit([&](const auto& kind) { file.tag(static_cast<Tag>(symbol.index()), kind); }, symbol);
  }
  file.tag(Tag::Exports, movie.exports);
  file.tag(Tag::Root, movie.root);
  // The checksum is computed before tag() appends anything, so it covers every byte written so
  // far.
  file.tag(Tag::End, checksum(file.bytes));
  return std::move(file.bytes);
}

}  // namespace tillora
