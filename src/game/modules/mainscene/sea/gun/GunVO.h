// One of the six guns: its id, level and ownership over its entry in the sea configuration.
#pragma once

#include <cstdint>

#include "runtime/core/Value.h"

namespace tillora {

class GunVO final : public Object {
 public:
  int id() const { return id_; }
  // Only the first setting fetches the configuration, and zeroes the level of each upgradable property in it.
  void setId(int id);
  uint32_t level() const { return level_; }
  // Takes the configuration's upgradable properties and sorts them by type, in place.
  void setLevel(uint32_t level);

  // Undefined without an entry, or for a missing key.
  Value property(std::string_view key) const;
  // False when both levels reach the entry's; a missing key keeps the gun locked, a missing entry does not.
  bool isLock(uint32_t seaLevel, uint32_t preGunLevel) const;

  const Value& cfg() const { return cfg_; }
  // The configuration's own list, so every GunVO of the id sees the levels written into it. Undefined before the
  // first setLevel().
  const Value& propertys() const { return propertys_; }
  double getAttackRange() const;

  bool isBought = false;
  bool justLock = false;  // Just become available; its row plays the unlock.
  Weak<Object> itemRenderer;

 private:
  int id_ = 0;
  uint32_t level_ = 0;
  Value cfg_;
  Value propertys_;
};

}  // namespace tillora
