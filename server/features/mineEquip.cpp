// The miners' equipment and their HP: putting an item on or taking it off, strengthening and starring it up for the
// materials of the equipment store, HP potions and their packs. The five attributes of a miner record already hold
// the flat bonuses of what it wears, so every change of a worn item moves them, and every answer carries the new five.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "runtime/core/Text.h"
#include "runtime/core/Xml.h"
#include "server/Feature.h"
#include "server/features/mineBattle.h"
#include "server/features/mineRecords.h"

namespace tillora::server {
namespace {

constexpr int kSlots = 8;
constexpr int kDefaultOpenSlots = 5;
constexpr int kWarehouseFull = -111;
constexpr int kPotionPack = 5;

struct Potion {
  int item;
  int hp;
  int price;  // Star diamonds for a pack.
};
constexpr std::array<Potion, 3> kPotions{{{110, 50, 40}, {111, 200, 80}, {112, 500, 200}}};

// The record fields of attributes 1 to 5.
constexpr std::array<const char*, 5> kFlatFields{"pk", "rate", "power", "v", "max_load"};

Xml equipCfg(World& world, int id) {
  return world.catalog.addon().child("equipList").childWhere("equip", "equipID", std::to_string(id));
}

int openSlots(World& world) {
  const Xml section = world.catalog.addon().child("equipOpenCount");
  return section ? section.value("limit").toInt() : kDefaultOpenSlots;
}

Xml entry(const Xml& list, std::string_view tag, int level) {
  return list.childWhere(tag, "lv", std::to_string(level));
}

struct Triple {
  int type = 0;
  int64_t value = 0;
  int valueType = 0;
};

// An item's attribute triples at a level and a star: the star's values, each with the level's at its place added, as
// the game adds them.
std::vector<Triple> triplesOf(const Xml& equip, int level, int star) {
  std::vector<Triple> triples;
  const Xml starRow = entry(equip.child("starList"), "star", star);
  const Xml levelRow = entry(equip.child("qiangHuaList"), "qiangHua", level);
  if (!starRow) return triples;
  const std::vector<std::string> base = split(starRow.attribute("attrValue"), "|");
  const std::vector<std::string> extra =
      levelRow ? split(levelRow.attribute("attrValue"), "|") : std::vector<std::string>{};
  for (size_t i = 0; i < base.size(); ++i) {
    const std::vector<int64_t> triple = numberList(replaceAll(base[i], "_", ","));
    if (triple.size() < 3) continue;
    int64_t value = triple[1];
    if (i < extra.size()) {
      const std::vector<int64_t> more = numberList(replaceAll(extra[i], "_", ","));
      if (more.size() >= 2) value += more[1];
    }
    triples.push_back({static_cast<int>(triple[0]), value, static_cast<int>(triple[2])});
  }
  return triples;
}

// The flat bonuses (attributes 1 to 5) of an item at a level and a star.
std::array<int64_t, 5> flatBonus(const Xml& equip, int level, int star) {
  std::array<int64_t, 5> bonus{};
  for (const Triple& triple : triplesOf(equip, level, star)) {
    if (triple.type >= 1 && triple.type <= 5) bonus[static_cast<size_t>(triple.type - 1)] += triple.value;
  }
  return bonus;
}

void applyBonus(const Value& miner, const std::array<int64_t, 5>& bonus, int sign) {
  for (size_t i = 0; i < kFlatFields.size(); ++i) {
    miner.set(kFlatFields[i], miner[kFlatFields[i]].toInt64() + sign * bonus[i]);
  }
}

Value fiveTotals(const Value& miner) {
  return ok({{"f_rate", miner["pk"]},
             {"rate", miner["rate"]},
             {"power", miner["power"]},
             {"v", miner["v"]},
             {"max_load", miner["max_load"]}});
}

Value ownMiner(const Value& mine, int id) {
  const Value miner = entryOf(mine["miner"], "id", id);
  if (!miner.isMap()) throw Refusal("没有这个矿工");
  return miner;
}

// The player's item of that number, which must be of the configuration id the game named.
Value ownItem(const Value& mine, int idx, int id) {
  const Value item = entryOf(mine["equipList"], "idx", idx);
  if (!item.isMap() || item["id"].toInt() != id) throw Refusal("没有这件装备");
  return item;
}

// Takes the materials of a strengthen or star entry from the equipment store, refusing when any falls short.
void payMaterials(const Value& mine, const Xml& row) {
  const std::vector<int64_t> ids = numberList(row.attribute("itemID"));
  const std::vector<int64_t> counts = numberList(row.attribute("itemValue"));
  for (size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
    if (counts[i] <= 0) continue;
    const Value stock = entryOf(mine["equipRep"], "id", ids[i]);
    if (!stock.isMap() || stock["num"].toInt64() < counts[i]) throw Refusal("材料不足", ecode::kCannotAfford);
  }
  for (size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
    if (counts[i] <= 0) continue;
    const Value stock = entryOf(mine["equipRep"], "id", ids[i]);
    stock.set("num", stock["num"].toInt64() - counts[i]);
  }
}

// Type 1 puts a free item on its slot, type 2 takes a worn one off.
Value dress(Call& call) {
  const Player player = call.player();
  const Value mine = mineOf(player);
  const int type = call.integer("type", 1, 2);
  const Value miner = ownMiner(mine, call.integer("miner"));
  const Value item = ownItem(mine, call.integer("idx"), call.integer("id"));
  const int slot = item["type"].toInt();
  if (call.integer("cellId", 0, kSlots - 1) != slot) throw Refusal("这件装备不能放在这个位置");
  const Xml cfg = equipCfg(call.world, item["id"].toInt());
  if (!cfg) throw Refusal("没有这件装备");
  const std::array<int64_t, 5> bonus = flatBonus(cfg, item["lv"].toInt(), item["star"].toInt());
  if (!miner["useEquip"].isList()) miner.set("useEquip", Value::list());
  Value::List& worn = miner["useEquip"].items();
  if (type == 1) {
    if (wearerOf(mine, item).isMap()) throw Refusal("这件装备已经穿在别的矿工身上了");
    if (slot >= openSlots(call.world)) throw Refusal("这个位置还没有开放");
    if (entryOf(miner["useEquip"], "key", slot).isMap()) throw Refusal("这个位置已经有装备了");
    worn.push_back(Value::map({{"key", slot}, {"value", item["idx"].toInt() + 1}}));
    item.set("useMiner", miner["id"]);
    applyBonus(miner, bonus, 1);
  } else {
    if (wearerOf(mine, item) != miner) throw Refusal("这个矿工没有穿这件装备");
    std::erase_if(worn, [&](const Value& wear) { return wear["value"].toInt() == item["idx"].toInt() + 1; });
    item.set("useMiner", 0);
    applyBonus(miner, bonus, -1);
  }
  player.setRecord("mine", mine);
  return fiveTotals(miner);
}

// Type 1 strengthens an item by one level, type 2 stars it up by one.
Value upgrade(Call& call) {
  const Player player = call.player();
  const Value mine = mineOf(player);
  const int type = call.integer("type", 1, 2);
  const Value item = ownItem(mine, call.integer("idx"), call.integer("id"));
  const int minerId = call.integer("miner");
  const Value miner = ownMiner(mine, minerId);
  if (wearerOf(mine, item) != miner) throw Refusal("这个矿工没有穿这件装备");
  const Xml cfg = equipCfg(call.world, item["id"].toInt());
  if (!cfg) throw Refusal("没有这件装备");
  const int level = item["lv"].toInt();
  const int star = item["star"].toInt();
  const std::array<int64_t, 5> before = flatBonus(cfg, level, star);
  if (type == 1) {
    const Xml row = entry(cfg.child("qiangHuaList"), "qiangHua", level + 1);
    if (!row) throw Refusal("已强化至最高等级");
    payMaterials(mine, row);
    item.set("lv", level + 1);
  } else {
    const Xml row = entry(cfg.child("starList"), "star", star + 1);
    if (!row) throw Refusal("已达到最高星级");
    payMaterials(mine, row);
    item.set("star", star + 1);
  }
  applyBonus(miner, before, -1);
  applyBonus(miner, flatBonus(cfg, item["lv"].toInt(), item["star"].toInt()), 1);
  player.setRecord("mine", mine);
  return fiveTotals(miner);
}

int warehouseCount(const Value& mine) {
  int total = 0;
  for (const Value& row : mine["rep"].values()) total += row["num"].toInt();
  return total;
}

// One potion of the warehouse restores its HP, up to the miner's most and never higher: a miner at its most drinks it
// all the same and stays there, and one above it is brought down to it.
Value usePotion(Call& call) {
  const Player player = call.player();
  const Value mine = mineOf(player);
  const Potion& potion = kPotions[static_cast<size_t>(call.integer("type", 1, 3) - 1)];
  const Value miner = ownMiner(mine, call.integer("id"));
  const int64_t most = mostHpOf(call.world, miner).total();
  const Value stock = entryOf(mine["rep"], "id", potion.item);
  if (!stock.isMap() || stock["num"].toInt() <= 0) throw Refusal("没有这种药水了。", ecode::kCannotAfford);
  stock.set("num", stock["num"].toInt() - 1);
  miner.set("blood", std::min(miner["blood"].toInt64() + potion.hp, most));
  player.setRecord("mine", mine);
  return ok({{"blood", miner["blood"]}});
}

Value buyPotions(Call& call) {
  const Player player = call.player();
  const Value mine = mineOf(player);
  const Potion& potion = kPotions[static_cast<size_t>(call.integer("type", 1, 3) - 1)];
  if (warehouseCount(mine) + kPotionPack > mine["max_rep"].toInt()) throw Refusal("仓库已满", kWarehouseFull);
  player.spend(Currency::Diamonds, potion.price);
  if (const Value stock = entryOf(mine["rep"], "id", potion.item); stock.isMap()) {
    stock.set("num", stock["num"].toInt() + kPotionPack);
  } else {
    mine["rep"].push(Value::map({{"id", potion.item}, {"num", kPotionPack}}));
  }
  player.setRecord("mine", mine);
  return ok();
}

}  // namespace

void takeOffEquipment(World& world, const Value& mine, const Value& miner) {
  for (const Value& wear : miner["useEquip"].values()) {
    const Value item = entryOf(mine["equipList"], "idx", wear["value"].toInt64() - 1);
    if (!item.isMap() || item["useMiner"].toInt64() != miner["id"].toInt64()) continue;
    if (const Xml cfg = equipCfg(world, item["id"].toInt())) {
      applyBonus(miner, flatBonus(cfg, item["lv"].toInt(), item["star"].toInt()), -1);
    }
    item.set("useMiner", 0);
  }
  miner.set("useEquip", Value::list());
}

std::array<int64_t, 5> wornBattleBonus(World& world, const Value& mine, const Value& miner) {
  std::array<int64_t, 5> bonus{};
  for (const Value& wear : miner["useEquip"].values()) {
    const Value item = entryOf(mine["equipList"], "idx", wear["value"].toInt64() - 1);
    if (!item.isMap() || item["useMiner"].toInt64() != miner["id"].toInt64()) continue;
    const Xml cfg = equipCfg(world, item["id"].toInt());
    if (!cfg) continue;
    for (const Triple& triple : triplesOf(cfg, item["lv"].toInt(), item["star"].toInt())) {
      // Shares of 6 to 9 are per mille; healing is in HP.
      const bool share = triple.type >= 6 && triple.type <= 9 && triple.valueType == 1;
      if (share || (triple.type == 10 && triple.valueType == 0))
        bonus[static_cast<size_t>(triple.type - 6)] += triple.value;
    }
  }
  return bonus;
}

namespace {

const Feature kFeature({
    .name = "mineEquip",
    .routes = {{"/cgi-bin/cgi_equip_mine?act=dress", dress},
               {"/cgi-bin/cgi_equip_mine?act=up", upgrade},
               {"/cgi-bin/cgi_distant_mine?act=blood", usePotion},
               {"/cgi-bin/cgi_distant_mine?act=buyBlood", buyPotions}},
});

}  // namespace
}  // namespace tillora::server
