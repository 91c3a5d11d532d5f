/*
 * Packs rectangles by tracking free rectangles that may overlap one another. An insert scores
 * every free rectangle, then placeRectangle cuts the chosen spot out of all it touches and
 * pruneFreeList drops those that lie inside another. The batch version runs this on a bin of its
 * own and gives up at the first size without room. The two byte array methods must go through the
 * fields in the same order.
 */
#include "game/gpu/MaxRectsBinPack.h"

#include <bit>

#include "game/gpu/BlobCodec.h"
#include "runtime/core/Numbers.h"

namespace tillora {
namespace {

constexpr int kMaxSide = 2048;

struct Fit {
  Rect spot;
  // A default Fit stands for no room: insert falls back on it and recognises it by its empty spot.
  int shortSide = std::numeric_limits<int>::max();
  int longSide = 0;

  // Lower is better.
  std::pair<int, int> score(FreeRectangleChoiceHeuristic rule) const {
    // Pairs compare by their first member, then by the second. With leftovers of 10 and 50 in one
    // place and 20 and 30 in another, the short side rule takes the first (10 < 20) and the long
    // side rule the second (30 < 50).
    if (rule == FreeRectangleChoiceHeuristic::BestShortSideFit) return {shortSide, longSide};
    return {longSide, shortSide};
  }
};

std::optional<Fit> fitInto(const Rect& free, double width, double height) {
  // Written as a negation so that a NaN size, for which every comparison is false, finds no fit.
  if (!(free.width >= width && free.height >= height)) return std::nullopt;
  const int spareWidth = toInt(free.width - width), spareHeight = toInt(free.height - height);
  return Fit{{free.x, free.y, width, height}, std::min(spareWidth, spareHeight), std::max(spareWidth, spareHeight)};
}

// What is left of `free` above, below, left and right of `used`. The pieces overlap at the corners.
void appendRemainders(const Rect& free, const Rect& used, std::vector<Rect>& pieces) {
  // For a free 100 × 100 at the origin and a used 30 × 20 in its corner, the pieces above and left
  // are empty and dropped. Below remains 100 × 80 at (0, 20), and on the right 70 × 100 at (30,
  // 0).
  for (const Rect& piece : {Rect(free.x, free.y, free.width, used.y - free.y),
                            Rect(free.x, used.bottom(), free.width, free.bottom() - used.bottom()),
                            Rect(free.x, free.y, used.x - free.x, free.height),
                            Rect(used.right(), free.y, free.right() - used.right(), free.height)}) {
    if (!piece.isEmpty()) pieces.push_back(piece);
  }
}

void writeRects(ByteArray& out, const std::vector<Rect>& rects) {
  out.writeInt32(std::ssize(rects));
  for (const Rect& rect : rects) blob::writeRect(out, rect);
}

std::vector<Rect> readRects(ByteArray& in) {
  std::vector<Rect> rects;
  for (uint32_t count = in.readUint32(); count > 0; --count) rects.push_back(blob::readRect(in));
  return rects;
}

}  // namespace

MaxRectsBinPack::MaxRectsBinPack(int width, int height, bool rotations)
    : binWidth(width), binHeight(height), allowRotations(rotations), freeRectangles{Rect(0, 0, width, height)} {
  for (int side : {width, height}) {
    // Zero has to pass, because fromByteArray starts from a 0 × 0 bin and then fills in the stored
    // sides.
    if (side > 0 && !std::has_single_bit(static_cast<unsigned>(side))) {
      throw std::invalid_argument("Must be 2,4,8,16,32,...512,1024,...");
    }
  }
}

std::optional<std::vector<Rect>> MaxRectsBinPack::batchInsert(int width, int height, const std::vector<Point>& sizes,
                                                              int gap, double scale) {
  MaxRectsBinPack packer(width, height, false);
  for (Point size : sizes) {
    // With a gap of 2 and a scale of 0.5, a size of 101 × 40 gives a cell of 55 × 24 (54.5 rounded
    // up), while -101 × -40 gives 105 × 44.
    const Point picture = size.x > 0 ? size * scale : Point(std::abs(size.x), std::abs(size.y));
    const Rect cell = packer.insert(std::ceil(picture.x + 2 * gap), std::ceil(picture.y + 2 * gap),
                                    FreeRectangleChoiceHeuristic::BestLongSideFit);
    if (cell.isEmpty()) return std::nullopt;
  }
  // The cells match `sizes` by position, since each successful insert appends one used rectangle.
  return std::move(packer.usedRectangles);
}

Rect MaxRectsBinPack::insert(double width, double height, FreeRectangleChoiceHeuristic rule) {
  std::optional<Fit> best;
  const auto consider = [&](const std::optional<Fit>& fit) {
    // Strictly lower, so the earliest of equal fits wins: ties depend on the order of the free
    // list, and upright goes before rotated.
    if (fit && (!best || fit->score(rule) < best->score(rule))) best = fit;
  };
  for (const Rect& free : freeRectangles) {
    consider(fitInto(free, width, height));
    if (allowRotations) consider(fitInto(free, height, width));
  }

  const Fit chosen = best.value_or(Fit());
  if (rule == FreeRectangleChoiceHeuristic::BestShortSideFit) {
    bestShortSideFit = chosen.shortSide;
    bestLongSideFit = chosen.longSide;
  }
  if (chosen.spot.isEmpty()) return {};
  placeRectangle(chosen.spot);
  return chosen.spot;
}

void MaxRectsBinPack::placeRectangle(const Rect& rect) {
  std::vector<Rect> pieces;
  // The pieces are collected apart because growing freeRectangles inside this loop would
  // invalidate its iterators. The overlapped originals can go only once they have been cut up.
  for (const Rect& free : freeRectangles) {
    if (free.intersects(rect)) appendRemainders(free, rect, pieces);
  }
  std::erase_if(freeRectangles, [&](const Rect& free) { return free.intersects(rect); });
  freeRectangles.insert(freeRectangles.end(), pieces.begin(), pieces.end());
  pruneFreeList();
  usedRectangles.push_back(rect);
}

// Going forward and erasing at once keeps the later of two equal rectangles.
void MaxRectsBinPack::pruneFreeList() {
  for (auto rect = freeRectangles.begin(); rect != freeRectangles.end();) {
    const auto covers = [&](const Rect& other) { return &other != &*rect && other.contains(*rect); };
    // After an erase the returned iterator already points at the next rectangle, so only the other
    // branch advances.
    rect = std::ranges::any_of(freeRectangles, covers) ? freeRectangles.erase(rect) : rect + 1;
  }
}

void MaxRectsBinPack::dispose() {
  usedRectangles.clear();
  freeRectangles.clear();
}

Bytes MaxRectsBinPack::toByteArray() const {
  ByteArray out;
  out.writeBoolean(allowRotations);
  for (int field : {binWidth, binHeight, score1, score2, bestLongSideFit, bestShortSideFit}) out.writeInt32(field);
  writeRects(out, usedRectangles);
  writeRects(out, freeRectangles);
  return out.bytes();
}

MaxRectsBinPack MaxRectsBinPack::fromByteArray(std::string_view bytes) {
  return blob::decode([&] {
    ByteArray in{Bytes(bytes)};
    MaxRectsBinPack packer(0, 0, in.readBoolean());
    for (int* field : {&packer.binWidth, &packer.binHeight, &packer.score1, &packer.score2, &packer.bestLongSideFit,
                       &packer.bestShortSideFit}) {
      *field = in.readInt32();
    }
    packer.usedRectangles = readRects(in);
    packer.freeRectangles = readRects(in);
    return packer;
  });
}

// Doubles the width, then the height, in turn. An area of 5000 passes 64 × 64 (4096) and stops at
// 128 × 64 (8192). It compares areas only, so rectangles of that total area may still not fit.
std::optional<Point> minimumLegalSizeOf(double area) {
  if (!(area < kMaxSide * kMaxSide)) return std::nullopt;
  Point size(2, 2);
  while (size.x * size.y < area) (size.x == size.y ? size.x : size.y) *= 2;
  return size;
}

}  // namespace tillora
