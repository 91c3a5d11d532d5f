// The relic expedition's skills and buffs. An id or level that the tables lack throws std::out_of_range.
#pragma once

#include <string>

#include "game/modules/yiJiModule/YiJiTable.h"
#include "runtime/core/Event.h"

namespace tillora {

// One skill at one level.
class YiJiSkillData final : public EventDispatcher {
 public:
  explicit YiJiSkillData(Xml row = {}) : skillConfig(std::move(row)) {}

  void readSkillData(int skillId, int level);
  // Reads the row again, at the present `lv`.
  void updateData();
  // What this level costs; 0 when the row does not say.
  int costValue() const;

  // Whom it hits: "single", "all", "lie" (a column of seats), "hang" (a row), or the empty text.
  std::string targetShape() const;
  std::string getAtkEffectFrameName() const { return "atk_" + targetShape(); }
  std::string getMagicEffectFrameName() const;

  Xml skillConfig;
  int id = 0;
  int lv = 0;
  std::string skillName;
  std::string skillInfo;
  int zhanLi = 0;  // Its power.
  int actshow = 0;
  int skillType = 0;
  int upLvCostId = 0;
  int release1 = 0;
  int release2 = 0;
  int release2Value = 0;
  int releaseCostId = 0;
  int costNum = 0;
  int effectTeam = 0;
  int effectPeople = 0;
  // These may hold lists, so they stay texts for the scripts to read.
  std::string effect;
  std::string effectValue;
  std::string addSkillId;
  std::string skillDesc;
};

class YiJiSkillConfig final : public YiJiTable<YiJiSkillConfig> {
 public:
  YiJiSkillConfig();
  Ref<YiJiSkillData> getSkillByID(int id, int lv) const;

  Xml hero_skill_configlist = yiji::section("hero_skill_configlist");
  Value skillData = Value::map();  // Each at level 1, under "skill" + id.
};

class YiJiBuffData final : public Object {
 public:
  explicit YiJiBuffData(Xml row = {}) : buffConfig(std::move(row)) {}

  void readBuffData(int buffId, int level);
  // All but the row. The two then share their effect list.
  void copyBuffData(const YiJiBuffData& other);

  Xml buffConfig;
  int id = 0;
  std::string buffName;
  int lv = 0;
  int start = 0;
  int end = 0;
  int buffType = 0;
  int earlyEnd = 0;
  int doubleBuff = 0;
  Value effectList = Value::list();
  int nowTime = 0;
  std::string icon;
};

class YiJiBuffConfig final : public YiJiTable<YiJiBuffConfig> {
 public:
  YiJiBuffConfig();
  Ref<YiJiBuffData> getBuffDataByID(int id) const;

  Xml skill_buff_configlist = yiji::section("skill_buff_configlist");
  Value buffData = Value::map();  // Each at level 1, under "buff" + id.
};

}  // namespace tillora
