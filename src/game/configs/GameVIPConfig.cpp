#include "game/configs/GameVIPConfig.h"

#include <algorithm>
#include <vector>

#include "game/configs/Addon.h"
#include "game/configs/ConfigSection.h"
#include "runtime/core/Run.h"

namespace tillora {
namespace {

struct VipLevels {
  VipLevels() {
    for (const Xml& level : expectSection(Addon::xml(), "gameVIPConfig").children()) {
      list.push_back({intAttribute(level, "level"), intAttribute(level, "beerest")});
    }
  }

  std::vector<GameVIPCfgVO> list;
};

}  // namespace

std::optional<GameVIPCfgVO> GameVIPConfig::getVipCfgVO(int p_vipLv) {
  const auto& levels = perRun<VipLevels>().list;
  const auto found = std::ranges::find(levels, p_vipLv, &GameVIPCfgVO::vipLv);
  return found == levels.end() ? std::nullopt : std::optional(*found);
}

}  // namespace tillora
