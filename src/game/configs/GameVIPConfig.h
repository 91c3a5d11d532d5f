// The game-VIP levels. They are read from the add-on file at the first look-up, and kept for the whole run.
#pragma once

#include <optional>

namespace tillora {

struct GameVIPCfgVO {
  int vipLv = 0;
  int beerest = 0;  // Seconds taken off the bees' rest.
};

class GameVIPConfig {
 public:
  static std::optional<GameVIPCfgVO> getVipCfgVO(int p_vipLv);
};

}  // namespace tillora
