/*
 * Finds list entries by a numeric key, and prepares the mine record for its callers: the week is
 * caught up before the record is read.
 */
#include "server/features/mineRecords.h"

#include "server/Feature.h"
#include "server/features/mineWeek.h"

namespace tillora::server {

Value entryOf(const Value& list, std::string_view key, int64_t id) {
  for (const Value& entry : list.values()) {
    if (entry[key].toInt64() == id) return entry;
  }
  return {};
}

Value mineOf(const Player& player, std::initializer_list<const char*> lists) {
  catchUpMiningWeek(player.world());
  const Value mine = player.record("mine");
  if (!mine.isMap()) throw Refusal("矿山还没有修复", -101);
  for (const char* list : lists) {
    if (!mine[list].isList()) mine.set(list, Value::list());
  }
  return mine;
}

Value wearerOf(const Value& mine, const Value& item) {
  const Value miner = entryOf(mine["miner"], "id", item["useMiner"].toInt64());
  if (!miner.isMap() || item["useMiner"].toInt64() == 0) return {};
  // Worn slots count from 1 and idx from 0, so an item with idx 0 is sought as value 1.
  return entryOf(miner["useEquip"], "value", item["idx"].toInt64() + 1).isMap() ? miner : Value();
}

}  // namespace tillora::server
