/*
 * Packs regions into one sheet and writes the XML that tells where each lies. The constructor
 * settles the density, falling back to 1 when the best one does not fit, and draws each region
 * once; pack() then lays out for the density it is given and scales those drawings into the cells.
 * Regions, images and cells share one index order, although the boxes are placed tallest first.
 * shelve() is a separate, simpler packing in rows.
 */
#include "tools/artpack/Atlas.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "tools/artpack/Drawing.h"

namespace tillora::artpack {
namespace {

// Each region's edge is repeated into the gap, so that filtering never picks up a neighbour.
constexpr double kBleed = 2;
// Room for the bleed of both neighbours, so that they meet without overlapping.
constexpr double kGap = 2 * kBleed;
constexpr int kWidthStep = 64;

struct Place {
  double x, y;
};

// The highest place for `box` under all that has been placed, at the left edge or beside one of those.
Place highestPlace(const Box& box, std::span<Box* const> placed, double width) {
  const auto placeAt = [&](double x) {
    double y = kGap;
    for (const Box* other : placed) {
      // Spans that come closer than the gap count as overlapping: beside a box at x 4 that is 40
      // wide, x = 48 is the first clear place.
      if (other->x < x + box.width + kGap && x < other->x + other->width + kGap) {
        y = std::max(y, other->y + other->height + kGap);
      }
    }
    return Place{x, y};
  };
  // The left edge is taken without a look at the width. A box too wide for the sheet is placed all
  // the same, and layOut() rejects that width afterwards.
  Place best = placeAt(kGap);
  for (const Box* other : placed) {
    const double x = other->x + other->width + kGap;
    if (x + box.width + kGap > width) continue;
    if (const Place place = placeAt(x); std::pair(place.y, place.x) < std::pair(best.y, best.x)) best = place;
  }
  return best;
}

// Places the boxes in order, and answers the area that they cover.
Box stack(const std::vector<Box*>& boxes, double width) {
  Box covered;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    Box& box = *boxes[i];
    // Only the first i boxes have a position yet, so the others must not be looked at.
    const Place place = highestPlace(box, std::span(boxes).first(i), width);
    box.x = place.x;
    box.y = place.y;
    covered.width = std::max(covered.width, box.x + box.width + kGap);
    covered.height = std::max(covered.height, box.y + box.height + kGap);
  }
  return covered;
}

std::string describe(const Node& region, const Box& cell) {
  auto pivot = region.has("pivot") ? region.numbers("pivot", 2) : std::vector<double>{0, 0};
  std::string xml = "  <SubTexture name=\"" + escapeXml(region.get("name")) + "\"";
  const std::pair<const char*, double> attributes[] = {{"x", cell.x},           {"y", cell.y},    {"width", cell.width},
                                                       {"height", cell.height}, {"mX", pivot[0]}, {"mY", pivot[1]},
                                                       {"mScaleX", 1},          {"mScaleY", 1}};
  for (const auto& [name, value] : attributes) xml += std::string(" ") + name + "=\"" + toText(value) + "\"";
  if (region.has("grid")) {
    auto grid = region.numbers("grid", 4);
    // Grid and pivot are in the region's own units, so the limit is w and h and not the cell's
    // pixels.
    if (grid[0] + grid[2] > region.number("w") || grid[1] + grid[3] > region.number("h")) {
      region.fail("the grid reaches beyond the region");
    }
    xml += " scale9Grid=\"" + toText(grid[0]) + "," + toText(grid[1]) + "," + toText(grid[2]) + "," + toText(grid[3]) +
           "\"";
  }
  return xml + "/>\n";
}

}  // namespace

Box shelve(const std::vector<Box*>& boxes, double width, double gap) {
  Box covered;
  double x = gap, y = gap;
  for (Box* box : boxes) {
    // The first box of a row is never moved on, so one that is wider than the sheet still gets a
    // place, and the covered width then exceeds the limit.
    if (x > gap && x + box->width + gap > width) {
      x = gap;
      // The covered height already includes the gap under the tallest box so far, so it is the top
      // of the next row.
      y = covered.height;
    }
    box->x = x;
    box->y = y;
    x += box->width + gap;
    covered.width = std::max(covered.width, x);
    covered.height = std::max(covered.height, y + box->height + gap);
  }
  return covered;
}

Atlas::Atlas(const std::vector<Node>& regions) : regions_(regions) {
  if (!layOut(bestDensity_)) bestDensity_ = 1;
  if (!layOut(bestDensity_)) regions.front().fail("the atlas overflows 2048 x 2048; move regions to another file");
  for (const Node& region : regions) images_.push_back(drawSized(region, bestDensity_));
}

std::optional<Atlas::Layout> Atlas::layOut(double density) const {
  Layout layout;
  for (const Node& region : regions_) {
    // A thin side never vanishes: 0.8 units at density 0.5 round to 0 and are raised to 1 pixel.
    auto pixels = [&](const char* side) { return std::max(1., std::round(region.number(side) * density)); };
    layout.cells.push_back({0, 0, pixels("w"), pixels("h")});
  }
  // The pointers are taken once the cells are complete, since growth would move them. Sorting them
  // leaves the cells in region order, while stack() writes positions through them.
  std::vector<Box*> tallestFirst;
  for (Box& cell : layout.cells) tallestFirst.push_back(&cell);
  // Stable, so regions of equal height keep their source order and the same input gives the same
  // sheet.
  std::ranges::stable_sort(tallestFirst, std::greater(), &Box::height);
  // A sheet takes memory by its area, so the width that wastes least is chosen.
  std::optional<Layout> smallest;
  for (int width = kWidthStep; width <= kMaxAtlasSide; width += kWidthStep) {
    const Box covered = stack(tallestFirst, width);
    if (covered.width > width || covered.height > kMaxAtlasSide) continue;
    layout.width = covered.width;
    layout.height = covered.height;
    // A copy is kept, because the next width overwrites the cells. On equal areas the narrower
    // sheet, found first, stays.
    if (!smallest || layout.width * layout.height < smallest->width * smallest->height) smallest = layout;
  }
  return smallest;
}

Atlas::Files Atlas::pack(double density, const std::string& imagePath) const {
  // value() throws for a density at which the regions do not fit.
  Layout layout = layOut(density).value();
  Image sheet(layout.width, layout.height);
  Canvas canvas(sheet);
  std::string xml = "<TextureAtlas imagePath=\"" + escapeXml(imagePath) + "\" scale=\"" + toText(density) + "\">\n";
  for (std::size_t i = 0; i < regions_.size(); ++i) {
    const Box& cell = layout.cells[i];
    canvas.draw(images_[i].resized(cell.width, cell.height), cell, kBleed);
    xml += describe(regions_[i], cell);
  }
  return {sheet.png(), xml + "</TextureAtlas>\n"};
}

}  // namespace tillora::artpack
