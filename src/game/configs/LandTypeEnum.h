// The kinds of land, as a plot's `bitmap` gives them.
#pragma once

#include <array>
#include <string_view>

namespace tillora {

struct LandTypeEnum {
  static constexpr int WASTE = -1;  // A position beyond the farm's plots.
  static constexpr int NORMAL = 0;
  static constexpr int RED = 1;
  static constexpr int BLACK = 2;
  static constexpr int GOLDEN = 3;
  static constexpr int PURPLE = 8;
  static constexpr int BLUE = 16;
  static constexpr int NEWBLACK = 32;
  // What the home data's "bitmap2" may say. No kind has the number 4.
  static constexpr std::array LANDS = {NORMAL, RED, BLACK, GOLDEN, 4, PURPLE, BLUE, NEWBLACK};

  // As the add-on file calls it.
  static constexpr std::string_view getLandTypeStr(int id) {
    switch (id) {
      case NORMAL: return "normal";
      case RED: return "red";
      case BLACK: return "black";
      case GOLDEN: return "gloden";
      case PURPLE: return "purple";
      case BLUE: return "blue";
      case NEWBLACK: return "newblack";
      default: return "waste";
    }
  }
};

}  // namespace tillora
