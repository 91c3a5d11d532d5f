// The random paths of the sea's fish: a grid of cells over the screen, a side node in the left or right edge column,
// one or two interior nodes that keep out of the two top and two bottom rows, and a side node to leave by. Points are
// the top-left corners of their cells, in pixels of the GPU stage.
#pragma once

#include <vector>

#include "runtime/core/Geometry.h"

namespace tillora {

class SeaFishPathFactory {
 public:
  struct Node {
    int column = 0;
    int row = 0;
  };

  // Lays the grid over the device's full screen at the GPU display scale.
  static void createRectArea();
  // maxNodeNums + 1 points (at least 2): a side node on `onSide` (-1 left, 1 right, 0 either), maxNodeNums - 1
  // interior nodes and a side node on either side.
  static std::vector<Point> createPathsNode(int maxNodeNums, int onSide = 0);
  // Side 0 picks a side; -1 is the left column and any other value the right one; the row is any row.
  static Node getSideNode(int side);

  static Point toPoint(Node node);
  // A closed cell takes no interior node.
  static bool isClosed(Node node);

  static double nodeSize();
  // The grid's columns and rows.
  static int columns();
  static int rows();
  static int bottomSideNode();
};

}  // namespace tillora
