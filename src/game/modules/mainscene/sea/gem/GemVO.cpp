/*
 * Looks up a gem's configuration by its id and keeps the first entry found, even if the id later
 * changes.
 */
#include "game/modules/mainscene/sea/gem/GemVO.h"

#include "game/configs/SeaConfig.h"

namespace tillora {

void GemVO::setId(int id) {
  id_ = id;
  if (cfg_.isNone() && id > 0) cfg_ = SeaConfig::getGemCfg(id);
}

Value GemVO::property(std::string_view key) const {
  if (!cfg_.isMap()) return {};
  const Value value = cfg_[key];
  return value.truthy() ? value : Value();
}

}  // namespace tillora
