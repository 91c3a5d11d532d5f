/*
 * Fills skill and buff objects from their configuration rows, where fields common to all levels
 * sit on the row and the rest on its child for the level. The tables hold one object for each id
 * at level 1. A lookup makes a new object around the same row: a skill is read again at the level
 * asked for, while a buff is copied field by field from the stored one.
 */
#include "game/modules/yiJiModule/YiJiSkills.h"

namespace tillora {

void YiJiSkillData::readSkillData(int skillId, int level) {
  id = skillId;
  lv = level;
  updateData();
}

void YiJiSkillData::updateData() {
  // Levels count from 1 and children from 0, so level 3 is child 2. This lookup can throw, and it
  // stands first so that the fields below keep their old values then. The subtraction is done in
  // 64 bits so that the lowest int does not overflow.
  const Xml level = yiji::nthChild(skillConfig, "skillList", int64_t{lv} - 1);
  skillName = skillConfig.attribute("skillName");
  skillInfo = skillConfig.attribute("skillDESC1");
  actshow = skillConfig.value("actshow").toInt();
  skillType = skillConfig.value("skillType").toInt();
  upLvCostId = skillConfig.value("upLvCostId").toInt();

  zhanLi = level.value("power").toInt();
  release1 = level.value("release1").toInt();
  release2 = level.value("release2").toInt();
  release2Value = level.value("release2Value").toInt();
  releaseCostId = level.value("releaseCostId").toInt();
  costNum = level.value("costNum").toInt();
  effectTeam = level.value("effectTeam").toInt();
  effectPeople = level.value("effectPeople").toInt();
  effect = level.attribute("effect");
  effectValue = level.attribute("effectValue");
  addSkillId = level.attribute("addSkillId");
  skillDesc = level.attribute("skillDesc");
}

int YiJiSkillData::costValue() const {
  // With the costs "100,200,300", level 2 takes index 1 and gives 200. The test on `lv` keeps the
  // index from going below 0.
  return lv > 0 ? yiji::listOf(skillConfig.attribute("costValue"))[lv - 1].toInt() : 0;
}

std::string YiJiSkillData::targetShape() const {
  switch (effectPeople) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 7:
    case 13: return "single";
    case 8: return "all";
    case 9:
    case 10: return "lie";
    case 11: return "hang";
    default: return "";
  }
}

std::string YiJiSkillData::getMagicEffectFrameName() const {
  // An `effectTeam` of 1 with an `effectPeople` of 8 gives "debuff_all". A target code without a
  // shape leaves the prefix alone, such as "atk_".
  return (effectTeam == 1 ? "debuff_" : effectTeam == 2 ? "buff_" : "atk_") + targetShape();
}

// In both tables, a row without any level is left out.
YiJiSkillConfig::YiJiSkillConfig() {
  for (const Xml& row : hero_skill_configlist.children("hero_skill_config")) {
    // Reading level 1 of such a row would throw and stop the whole table from being built.
    if (!row.child("skillList")) continue;
    const auto skill = make<YiJiSkillData>(row);
    skill->readSkillData(row.value("id").toInt(), 1);
    skillData.set(yiji::keyOf("skill", row), skill);
  }
}

Ref<YiJiSkillData> YiJiSkillConfig::getSkillByID(int id, int lv) const {
  // Just the row is taken from the stored skill, so changes that a script made to its other fields
  // do not come along.
  const auto skill = make<YiJiSkillData>(yiji::rowOf(skillData, "skill", id).as<YiJiSkillData>()->skillConfig);
  skill->readSkillData(id, lv);
  return skill;
}

void YiJiBuffData::readBuffData(int buffId, int level) {
  id = buffId;
  lv = level;
  buffName = buffConfig.attribute("buffName");
  start = buffConfig.value("start").toInt();
  end = buffConfig.value("end").toInt();
  buffType = buffConfig.value("buffType").toInt();
  earlyEnd = buffConfig.value("earlyEnd").toInt();
  doubleBuff = buffConfig.value("doubleBuff").toInt();
  icon = buffConfig.attribute("icon");
  // A missing level throws here, after the fields above have been replaced.
  effectList = yiji::listOf(yiji::nthChild(buffConfig, "buffList", int64_t{lv} - 1).attribute("effectList"));
  nowTime = 0;
}

void YiJiBuffData::copyBuffData(const YiJiBuffData& other) {
  id = other.id;
  buffName = other.buffName;
  lv = other.lv;
  start = other.start;
  end = other.end;
  buffType = other.buffType;
  earlyEnd = other.earlyEnd;
  doubleBuff = other.doubleBuff;
  effectList = other.effectList;
  nowTime = other.nowTime;
  icon = other.icon;
}

YiJiBuffConfig::YiJiBuffConfig() {
  for (const Xml& row : skill_buff_configlist.children("skill_buff_config")) {
    if (!row.child("buffList")) continue;
    const auto buff = make<YiJiBuffData>(row);
    buff->readBuffData(row.value("id").toInt(), 1);
    buffData.set(yiji::keyOf("buff", row), buff);
  }
}

Ref<YiJiBuffData> YiJiBuffConfig::getBuffDataByID(int id) const {
  const auto stored = yiji::rowOf(buffData, "buff", id).as<YiJiBuffData>();
  // The row is passed here because copyBuffData() leaves it out; with it, the caller can still use
  // readBuffData() to move the copy to another level.
  const auto buff = make<YiJiBuffData>(stored->buffConfig);
  buff->copyBuffData(*stored);
  return buff;
}

}  // namespace tillora
