// What each kind of land adds to a crop, and what upgrading land costs, from the add-on file.
#pragma once

#include <string_view>

namespace tillora {

// The kinds of land, as a plot's `bitmap` gives them.
struct LandKind {
  static constexpr int NORMAL = 0;
  static constexpr int RED = 1;
  static constexpr int BLACK = 2;
  static constexpr int GOLD = 3;
  static constexpr int PURPLE = 8;
  static constexpr int BLUE = 16;
  static constexpr int NEW_BLACK = 32;

  // As the add-on file calls it: "normal", "gloden"; "waste" for any other value.
  static std::string_view name(int kind);
};

class LandAddedValueConfig {
 public:
  // Whole percentages; not-a-number where the file gives none.
  struct Bonus {
    double out;   // More output.
    double time;  // Less growth time.
    double exp;   // More experience.
  };

  // By LandKind::name().
  static Bonus getConfigByType(std::string_view type);
  // The star diamonds that the upgrade at `place` to this kind costs; the last price holds for all later places.
  static int getPurpleZuanPrice(int place, int landType);
};

}  // namespace tillora
