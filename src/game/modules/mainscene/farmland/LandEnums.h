// What a plot can show. Of both, the empty text is the absent kind: no bubble, and no longer busy.
#pragma once

#include <string_view>

namespace tillora {

struct LandBubbleEnum {
  static constexpr std::string_view NONE = "";
  static constexpr std::string_view HARVEST = "harvest";
  static constexpr std::string_view DIG = "dig";
  static constexpr std::string_view WEED = "weed";
  static constexpr std::string_view PEST = "pest";
  static constexpr std::string_view WATER = "water";
  static constexpr std::string_view PLANT = "plant";
  // These two have no picture.
  static constexpr std::string_view TXT = "txt";
  static constexpr std::string_view STATUS = "status";
};

// What a plot or a pond fish is busy with.
struct LandAnimEnum {
  static constexpr std::string_view NONE = "";
  static constexpr std::string_view PLANT = "plant";
  static constexpr std::string_view HARVEST = "harvest";
  static constexpr std::string_view CLEAR_LAND = "clearLand";
  static constexpr std::string_view WATER = "water";
  static constexpr std::string_view DIG = "dig";
  static constexpr std::string_view ADD_PEST = "addPest";
  static constexpr std::string_view ADD_WEED = "addWeed";
  static constexpr std::string_view FERTILIZE = "fertilize";
  static constexpr std::string_view FEED_FISH = "feedFish";
  static constexpr std::string_view LOADING = "loading";
  static constexpr std::string_view ERROR = "error";  // An operation was refused: the bubble goes.
};

}  // namespace tillora
