// A hero of the relic expedition, with the attributes that follow from its level and star, and the table of heroes.
#pragma once

#include <map>
#include <string>

#include "game/modules/yiJiModule/YiJiTable.h"
#include "runtime/core/Event.h"

namespace tillora {

class YiJiHeroData final : public EventDispatcher {
 public:
  YiJiHeroData();

  // These two throw std::out_of_range for an id or a star that the configuration lacks.
  void readHeroConfig(int heroId, int level, int starCount);
  // Works the attributes out anew, for the present `lv` and `star`.
  void updateData();
  // Takes objects with a `skillId` and an `lv`.
  void readHeroSkillData(const Value& skillArr);
  // The health stays between 0 and the total.
  void changeHp(int value);
  void printRoleAttr() const {}

  // Throws std::out_of_range for an id that is no attribute's.
  static std::string getAttrNameBtID(int attribute);
  // 0 for a style other than 1 to 4.
  double getStyleAttrValue(int ofStyle) const;
  double getStyleShangHaiXiShuValue(int ofStyle) const;

  double total_hp() const;
  double total_atk() const { return total(2); }
  double total_armor() const { return total(3); }
  double total_armorPass() const { return total(4); }
  double total_speed() const { return total(5); }
  double attrScore() const;
  double skillScore() const;
  // The hero's power.
  double totalRoleScore() const { return attrScore() + skillScore(); }

  Value cfgData = nullptr;  // Its entry in YiJiHeroValueHelper::configData.
  int id = 0;
  int star = 0;
  int lv = 0;
  int nowHp = 0;
  std::string name;
  int style = 0;
  int type = 0;
  int quality = 1;
  int sex = 1;
  int starScore = 0;
  int starItemID = 0;                  // What raises the star,
  Value starItemCost = Value::list();  // and how many of it for each.
  std::string inviteContent;
  std::string winnerContent;
  std::string idleContent;
  std::string introduce;
  int maxNuQi = 60;  // Rage.
  int nowNuQi = 0;
  int exp = 0;
  std::map<int, double> attrValue;  // By attribute id. Scripts know each as "attrValue_" + id.
  Value equipIdList = Value::list();
  Value skillList = Value::list();

 private:
  double total(int base) const;
  Xml config(std::string_view part) const;
};

class YiJiHeroValueHelper final : public YiJiTable<YiJiHeroValueHelper> {
 public:
  YiJiHeroValueHelper();
  Ref<YiJiHeroData> getRoleData(int id, int lv, int star) const;

  Xml hero_init_configlist = yiji::section("hero_init_configlist");
  Xml hero_upStar_value_configlist = yiji::section("hero_upStar_value_configlist");
  Xml level_attr_value_configlist = yiji::section("level_attr_value_configlist");
  // Under "id" + id, a map of the hero's rows: "hero_init", "hero_upStar_value" and "level_attr_value".
  Value configData = Value::map();

 private:
  void addRows(const Xml& section, const std::string& part);
};

}  // namespace tillora
