// The rare ores were once items 6 to 9 and are now 11 to 14, and ids 6 to 9 have no rows any more. Saves from before
// the change hold them under the old ids, where they take warehouse room and can be neither seen nor sold: the first
// time the service meets such a farm, it moves them to their new ids wherever a mine keeps an item id.
#include <algorithm>

#include "runtime/core/Json.h"
#include "runtime/core/Xml.h"
#include "server/Database.h"
#include "server/Feature.h"
#include "server/features/mineRecords.h"

namespace tillora::server {
namespace {

constexpr int kFirstOldId = 6;
constexpr int kLastOldId = 9;
constexpr int kMoved = 5;      // New id less old.
constexpr int kMineItem = 99;  // The type code of an ore among the co-op shop's offers.

int newId(int64_t id) { return id >= kFirstOldId && id <= kLastOldId ? static_cast<int>(id) + kMoved : 0; }

// Entries {id, num}: an old one is added to the entry of its new id, or takes that id when there is none.
bool moveStock(const Value& list) {
  bool moved = false;
  for (const Value& entry : list.values()) {
    const int id = newId(entry["id"].toInt64());
    if (id == 0) continue;
    moved = true;
    if (const Value same = entryOf(list, "id", id); same.isMap()) {
      same.set("num", same["num"].toInt64() + entry["num"].toInt64());
      entry.set("num", 0);
    } else {
      entry.set("id", id);
    }
  }
  if (moved) {
    std::erase_if(list.items(), [](const Value& entry) { return newId(entry["id"].toInt64()) != 0; });
  }
  return moved;
}

// Entries {id} that stand for a kind once each, as the ores sold for the handbook.
bool moveKinds(const Value& list) {
  bool moved = false;
  for (const Value& entry : list.values()) {
    if (const int id = newId(entry["id"].toInt64()); id != 0) {
      moved = true;
      entry.set("id", entryOf(list, "id", id).isMap() ? 0 : id);
    }
  }
  if (moved) std::erase_if(list.items(), [](const Value& entry) { return entry["id"].toInt64() == 0; });
  return moved;
}

void moveMine(const Player& player) {
  const Value mine = player.record("mine");
  if (!mine.isMap()) return;
  bool moved = moveStock(mine["rep"]);
  if (moveKinds(mine["history"])) moved = true;
  // A finished stint's rare find, which waits to be harvested.
  for (const Value& miner : mine["miner"].values()) {
    if (const int id = newId(miner["xiyou_output"].toInt64()); id != 0) {
      miner.set("xiyou_output", id);
      moved = true;
    }
  }
  if (moved) player.setRecord("mine", mine);
}

// Today's offers of the co-op shop.
void moveShop(const Player& player) {
  const Value coop = player.record("coop");
  if (!coop.isMap()) return;
  bool moved = false;
  for (const Value& offer : coop["shop"]["offers"].values()) {
    const int id = newId(offer["itemId"].toInt64());
    if (id == 0 || offer["type"].toInt() != kMineItem) continue;
    const Xml row =
        player.world().catalog.addon().child("mineCfg").child("items").childWhere("item", "id", std::to_string(id));
    offer.set("itemId", id).set("desc", row.value("name").textOr());
    moved = true;
  }
  if (moved) player.setRecord("coop", coop);
}

// The co-op teams' warehouses, which belong to no one player; moving them twice finds nothing the second time.
void moveTeams(World& world) {
  for (const Row& row : world.database.rows("SELECT id, data FROM mine_teams")) {
    const std::optional<Value> team = parseJson(row["data"].text());
    if (!team || !moveStock((*team)["warehouse"])) continue;
    world.database.run("UPDATE mine_teams SET data = ? WHERE id = ?", {toJson(*team), row["id"].number()});
  }
}

void seed(const Player& player) {
  moveMine(player);
  moveShop(player);
  moveTeams(player.world());
}

const Feature kFeature({
    .name = "mineOreIds",
    .seed = seed,
});

}  // namespace
}  // namespace tillora::server
