/*
 * Holds the readers of the mine records that need more than one conversion. They turn missing or
 * malformed fields into usable values and leave out list entries that are not maps.
 */
#include "game/modules/mainscene/mine/MineHomeData.h"

namespace tillora {

double MineRecord::real(std::string_view key) const {
  const double number = raw_[key].toNumber();
  // NaN is the one number unequal to itself, so unreadable text ends up as 0.
  return number == number ? number : 0;
}

bool MineRecord::flag(std::string_view key) const {
  const Value field = raw_[key];
  return field.isBoolean() ? field.truthy() : real(key) != 0;
}

Value MineRecord::list(std::string_view key) const {
  const Value field = raw_[key];
  return field.isList() ? field : Value::list();
}

void MineRecord::set(std::string_view key, Value value) const {
  if (raw_.isMap()) raw_.set(key, std::move(value));
}

int MinerRecord::ex(int n) const { return num("ex" + std::to_string(n)); }

// A pk_rate of -1 gives 60, while 0 stays 0.
int PitRecord::appliedPkRate() const { return pk_rate() < 0 ? 60 : pk_rate(); }

std::vector<MinerRecord> MineHomeData::miners() const {
  std::vector<MinerRecord> found;
  for (const Value& entry : miner().values()) {
    if (entry.isMap()) found.emplace_back(entry);
  }
  return found;
}

std::vector<PitRecord> MineHomeData::pits() const {
  std::vector<PitRecord> found;
  for (const Value& entry : pitlist().values()) {
    if (entry.isMap()) found.emplace_back(entry);
  }
  return found;
}

PitRecord MineHomeData::pit(int id) const {
  for (const Value& entry : pitlist().values()) {
    // Compared as numbers, so an id sent as text is found too.
    if (entry["id"].toNumber() == id) return PitRecord(entry);
  }
  return {};
}

}  // namespace tillora
