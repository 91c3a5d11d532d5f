// The relic expedition's items, and the experience that its heroes and equipment need for each level.
#pragma once

#include <string>

#include "game/modules/yiJiModule/YiJiTable.h"

namespace tillora {

struct YiJiItemData final : Object {
  int id = 0;
  int type = 0;
  std::string name;
  int num = 0;
  int quality = 1;
};

// An id that it lacks throws std::out_of_range.
class YiJiItemConfig final : public YiJiTable<YiJiItemConfig> {
 public:
  YiJiItemConfig();

  // A new record, with a count of 0.
  Ref<YiJiItemData> getItemDataByID(int id) const;
  std::string getItemNameByID(int id) const { return getItemDataByID(id)->name; }

  // A line such as "矿石x3" for each item. The second takes entries with an `id` and a `num`, adds the counts of one id
  // to its first entry in `list` itself, and ends the last line too.
  std::string getItemTipsByIDArr(const Value& idArr, const Value& numArr) const;
  std::string getTipsByItemArr(const Value& list) const;

  Xml itemList = yiji::section("itemList");
  Value itemData = Value::map();  // Under "id" + id.

 private:
  std::string tipOf(const Value& id, const Value& count) const;
};

class YiJiExpConfig final : public YiJiTable<YiJiExpConfig> {
 public:
  YiJiExpConfig();

  // 0 for a level that is not listed.
  int getRoleExpByLv(int lv) const { return roleExpData[yiji::keyOf("lv", lv)].toInt(); }
  int getEquipExpByLv(int lv) const { return equipExpData[yiji::keyOf("lv", lv)].toInt(); }

  Xml upgradeLvConflist = yiji::section("upgradeLvConflist");
  Value roleExpData = Value::map();  // Both under "lv" + level.
  Value equipExpData = Value::map();
  int roleLvMax = 0;
  int equipLvMax = 0;
};

}  // namespace tillora
