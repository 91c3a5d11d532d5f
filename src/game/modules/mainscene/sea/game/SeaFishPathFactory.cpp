#include "game/modules/mainscene/sea/game/SeaFishPathFactory.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "game/app/Consts.h"
#include "game/mobile/StageInstance.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Random.h"
#include "runtime/core/Run.h"

namespace tillora {
namespace {

constexpr double kCell = 64;
// The strip at the bottom, under the turret and the HUD, that interior nodes keep out of.
constexpr double kBottomStrip = 130;
// A grid too small for the rules of the draw still gets a path, after this many draws at a step.
constexpr int kMaxDraws = 200;

struct Grid {
  double nodeSize = kCell;
  int _rows = 1;  // Columns.
  int _cols = 1;  // Rows.
  int bottomSideNode = 0;
};

Grid& grid() { return perRun<Grid>(); }

int draw(int count) { return std::min(count - 1, static_cast<int>(randomNumber() * count)); }

// Past the draws, the open cell nearest to what the rules ask: far enough along and close enough in height.
SeaFishPathFactory::Node nearestOpen(SeaFishPathFactory::Node last) {
  const Grid& g = grid();
  const int across = g._rows / 3;
  const int down = g._cols / 3;
  std::optional<SeaFishPathFactory::Node> best;
  double bestCost = 0;
  for (int column = 0; column < g._rows; ++column) {
    for (int row = 0; row < g._cols; ++row) {
      const SeaFishPathFactory::Node cell{column, row};
      if (SeaFishPathFactory::isClosed(cell)) continue;
      const int dc = std::abs(column - last.column);
      const int dr = std::abs(row - last.row);
      const double cost = std::max(0, across + 1 - dc) + std::max(0, dr - (down - 1)) + dr * 0.01;
      if (!best || cost < bestCost) {
        best = cell;
        bestCost = cost;
      }
    }
  }
  return best.value_or(SeaFishPathFactory::Node{g._rows / 2, g._cols / 2});
}

}  // namespace

void SeaFishPathFactory::createRectArea() {
  Grid& g = grid();
  const double scale = Consts::GLINT_SCREEN_SCALE > 0 ? Consts::GLINT_SCREEN_SCALE : 1;
  g.nodeSize = kCell * scale;
  g._rows = std::max(1, static_cast<int>(std::ceil(StageInstance::width / g.nodeSize)));
  g._cols = std::max(1, static_cast<int>(std::ceil(StageInstance::height / g.nodeSize)));
  g.bottomSideNode = g._cols - toInt(kBottomStrip * scale / g.nodeSize) - 1;
}

std::vector<Point> SeaFishPathFactory::createPathsNode(int maxNodeNums, int onSide) {
  const Grid& g = grid();
  std::vector<Node> nodes{getSideNode(onSide)};
  const int across = g._rows / 3;
  const int down = g._cols / 3;
  while (std::ssize(nodes) < std::max(1, maxNodeNums)) {
    const Node last = nodes.back();
    std::optional<Node> accepted;
    for (int tries = 0; tries < kMaxDraws && !accepted; ++tries) {
      const Node cell{draw(g._rows), draw(g._cols)};
      if (isClosed(cell)) continue;
      if (std::abs(cell.column - last.column) > across && std::abs(cell.row - last.row) < down) accepted = cell;
    }
    nodes.push_back(accepted.value_or(nearestOpen(last)));
  }
  std::optional<Node> exit;
  for (int tries = 0; tries < kMaxDraws && !exit; ++tries) {
    const Node side = getSideNode(0);
    if (std::abs(side.row - nodes.back().row) < down) exit = side;
  }
  // On a grid of few rows: leave by the nearer edge, level with the last node.
  if (!exit) exit = Node{nodes.back().column < g._rows / 2 ? 0 : g._rows - 1, nodes.back().row};
  nodes.push_back(*exit);
  std::vector<Point> points;
  points.reserve(nodes.size());
  for (const Node& node : nodes) points.push_back(toPoint(node));
  return points;
}

SeaFishPathFactory::Node SeaFishPathFactory::getSideNode(int side) {
  const Grid& g = grid();
  if (side == 0) side = randomNumber() < 0.5 ? -1 : 1;
  return {side == -1 ? 0 : g._rows - 1, draw(g._cols)};
}

Point SeaFishPathFactory::toPoint(Node node) { return {node.column * grid().nodeSize, node.row * grid().nodeSize}; }

bool SeaFishPathFactory::isClosed(Node node) { return node.row < 2 || node.row > grid().bottomSideNode; }

double SeaFishPathFactory::nodeSize() { return grid().nodeSize; }
int SeaFishPathFactory::columns() { return grid()._rows; }
int SeaFishPathFactory::rows() { return grid()._cols; }
int SeaFishPathFactory::bottomSideNode() { return grid().bottomSideNode; }

}  // namespace tillora
