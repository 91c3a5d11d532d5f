/*
 * Ties a gun to its configuration entry and answers from it; setId() has to come before
 * setLevel(), which otherwise finds no list to sort.
 */
#include "game/modules/mainscene/sea/gun/GunVO.h"

#include <algorithm>

#include "game/configs/SeaConfig.h"

namespace tillora {

void GunVO::setId(int id) {
  id_ = id;
  if (!cfg_.isNone()) return;
  cfg_ = SeaConfig::getGunCfg(id);
  for (const Value& attr : cfg_["canLevelUpAttr"].values()) attr.set("level", 0);
}

void GunVO::setLevel(uint32_t level) {
  level_ = level;
  const Value list = cfg_.isMap() ? cfg_["canLevelUpAttr"] : Value();
  if (!list.isList()) return;
  propertys_ = list;
  // Stable, so properties of the same type keep their order.
  std::ranges::stable_sort(list.items(), {}, [](const Value& attr) { return attr["type"].toNumber(); });
}

Value GunVO::property(std::string_view key) const { return cfg_.isMap() ? cfg_[key] : Value(); }

bool GunVO::isLock(uint32_t seaLevel, uint32_t preGunLevel) const {
  if (!cfg_.isMap()) return false;
  const Value needLevel = cfg_["seaLevel"];
  const Value needPre = cfg_["preGunMaxLevel"];
  if (needLevel.isNone() || needPre.isNone()) return true;
  // Both limits are inclusive: with needs of 10 and 5, levels 10 and 5 open the gun, 10 and 4 do
  // not.
  return !(seaLevel >= needLevel.toNumber() && preGunLevel >= needPre.toNumber());
}

double GunVO::getAttackRange() const { return property("baseRange").toNumber(); }

}  // namespace tillora
