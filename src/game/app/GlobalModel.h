// Two global flags: where the player is, and whether the settings show the real-name text.
#pragma once

namespace tillora {

struct GlobalModel {
  static constexpr int PLACE_FARM = 0;
  static constexpr int PLACE_OWN_MINE = 1;
  static constexpr int PLACE_SEA_GAME = 2;

  static int game_place;
  static bool realname;
};

}  // namespace tillora
