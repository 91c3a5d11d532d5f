/*
 * Turns the add-on's item and level rows into maps while the two tables are built, and answers
 * lookups from those maps afterwards. Item rows become records that stay in the table;
 * getItemDataByID() hands out a copy, so that a count set on it does not reach the shared record.
 * The tip texts fetch each name through that lookup, so an unknown id in a list makes them throw.
 */
#include "game/modules/yiJiModule/YiJiItems.h"

#include <algorithm>

#include "runtime/core/Text.h"
#include "runtime/reflect/Reflection.h"

namespace tillora {
namespace {

// The rows of the experience table above this id are equipment's.
constexpr int kEquipmentBase = 100000;

}  // namespace

YiJiItemConfig::YiJiItemConfig() {
  for (const Xml& row : itemList.children("item")) {
    const auto item = make<YiJiItemData>();
    item->id = row.value("id").toInt();
    item->type = row.value("type").toInt();
    item->name = row.attribute("name");
    item->quality = row.value("quality").toInt();
    // A repeated id replaces the earlier record.
    itemData.set(yiji::keyOf("id", row), item);
  }
}

Ref<YiJiItemData> YiJiItemConfig::getItemDataByID(int id) const {
  const auto stored = yiji::rowOf(itemData, "id", id).as<YiJiItemData>();
  const auto item = make<YiJiItemData>();
  item->id = stored->id;
  item->type = stored->type;
  item->name = stored->name;
  item->quality = stored->quality;
  return item;
}

std::string YiJiItemConfig::getItemTipsByIDArr(const Value& idArr, const Value& numArr) const {
  std::vector<std::string> lines;
  for (size_t i = 0; i < idArr.size(); ++i) lines.push_back(tipOf(idArr[i], numArr[i].toInt()));
  return join(lines, "\n");
}

std::string YiJiItemConfig::getTipsByItemArr(const Value& list) const {
  const auto idOf = [](const Value& entry) { return reflect::get(entry, "id").toInt(); };
  const auto countOf = [](const Value& entry) { return reflect::get(entry, "num").toNumber(); };
  Value::List merged;
  for (const Value& entry : list.values()) {
    const auto first = std::ranges::find(merged, idOf(entry), idOf);
    if (first == merged.end()) {
      merged.push_back(entry);
    } else {
      // `merged` holds the caller's own entries, so the sum lands in the caller's list: id 7
      // twice, with counts 2 and 3, leaves 5 in the first entry.
      reflect::set(*first, "num", countOf(*first) + countOf(entry));
    }
  }
  std::string text;
  for (const Value& entry : merged) text += tipOf(idOf(entry), countOf(entry)) + "\n";
  return text;
}

std::string YiJiItemConfig::tipOf(const Value& id, const Value& count) const {
  return getItemNameByID(id.toInt()) + "x" + count.toText();
}

YiJiExpConfig::YiJiExpConfig() {
  for (const Xml& row : upgradeLvConflist.children("upgradeLvConf")) {
    const int id = row.value("id").toInt();
    const int exp = row.value("maxHeroExp").toInt();
    if (id <= kEquipmentBase) {
      roleExpData.set(yiji::keyOf("lv", id), exp);
      // Counts rows, so it equals the top level as long as the rows run from 1 without gaps or
      // repeats.
      ++roleLvMax;
    } else {
      // Row 100012 is equipment level 12, stored under "lv12".
      equipExpData.set(yiji::keyOf("lv", id % kEquipmentBase), exp);
      ++equipLvMax;
    }
  }
}

}  // namespace tillora
