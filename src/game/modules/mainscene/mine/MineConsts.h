// Constants that the mine's screens share.
#pragma once

#include <array>
#include <string_view>

namespace tillora {

class MineConsts {
 public:
  // Dispatches a day per miner; the roster and the dispatch raise it for type 68 (see maxMinerWork).
  static constexpr int MAX_MINER_WORK = 3;
  // Full scales of the attribute bars: a bar shows frame floor(value / scale × 100).
  static constexpr int PK_LIMIT = 450;
  static constexpr int TREASURE_LIMIT = 500;
  static constexpr int POWER_LIMIT = 450;
  static constexpr int EFICIENCY_LIMIT = 250;
  static constexpr int LOAD_LIMIT = 550;
  // Role names by `position`.
  static constexpr std::array<std::string_view, 4> TEAM_POSITION = {"", "社长", "副社长", "普通成员"};

  struct TeamTool {
    std::string_view name;
    std::string_view attr;
  };
  // The co-op team's equipment slots 1 to 3 and what each raises.
  static constexpr std::array<TeamTool, 3> nameist = {TeamTool{"探照灯", "深度"}, TeamTool{"氧气瓶", "氧气"},
                                                      TeamTool{"镐   子", "效率"}};

  // The role's name, "" for a number outside 1 to 3.
  static std::string_view teamPosition(int position);
  // Dispatches a day for miner type `minerId`: 5 for type 68, or 6 when the player also owns type 67; else 3.
  static int maxMinerWork(int minerId, bool ownsType67);
  // The frame of an attribute bar, 0 to 100.
  static int barFrame(double value, int fullScale);
};

}  // namespace tillora
