/*
 * Works out a hero's attributes and power from configuration rows, with attrValue as the shared
 * store by attribute id. YiJiHeroValueHelper gathers the rows of three sections into one entry for
 * each hero; readHeroConfig picks the entry and copies the fixed fields, and updateData then fills
 * attrValue, level values first and star entries second. Totals and scores are computed from
 * attrValue at each call, so updateData has to run again after lv or star changes. Skills come
 * separately, through readHeroSkillData.
 */
#include "game/modules/yiJiModule/YiJiHeroData.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "game/modules/yiJiModule/YiJiSkills.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"

namespace tillora {
namespace {

const std::map<int, std::string_view> kAttributeNames = {
    {1, "基础生命"},
    {2, "基础攻击"},
    {3, "基础战甲"},
    {4, "基础穿甲"},
    {5, "基础速度"},
    {6, "基础生命百分比"},
    {7, "基础攻击百分比"},
    {8, "基础战甲百分比"},
    {9, "基础穿甲百分比"},
    {10, "基础速度百分比"},
    {11, "额外生命"},
    {12, "额外攻击"},
    {13, "额外战甲"},
    {14, "额外穿甲"},
    {15, "额外速度"},
    {16, "勇武"},
    {17, "智谋"},
    {18, "坚毅"},
    {19, "敏锐"},
    {20, "暴击"},
    {21, "韧性"},
    {22, "格挡"},
    {23, "击破"},
    {24, "伤害加深"},
    {25, "伤害减免"},
    {101, "所有冒险家基础生命百分比"},
    {102, "所有冒险家基础攻击百分比"},
    {103, "所有冒险家基础战甲百分比"},
    {104, "所有冒险家基础穿甲百分比"},
    {105, "所有冒险家基础速度百分比"},
    {106, "生命"},
    {107, "攻击"},
    {108, "战甲"},
    {109, "穿甲"},
    {110, "速度"},
    {130, "技能攻击系数"},
    {131, "勇武伤害系数"},
    {132, "智谋伤害系数"},
    {133, "坚毅伤害系数"},
    {134, "敏锐伤害系数"},
    {135, "勇武回血系数"},
    {136, "智谋回血系数"},
    {137, "坚毅回血系数"},
    {138, "敏锐回血系数"},
    {160, "每回合结束回复怒气"},
    {161, "初始怒气"},
    {162, "等级上限"},
    {163, "怒气增加"},
    {164, "怒气减少"},
    {170, "增加攻击"},
    {171, "减少攻击"},
    {172, "增加穿甲"},
    {173, "减少穿甲"},
    {174, "增加暴击"},
    {175, "减少暴击"},
    {176, "增加战甲"},
    {177, "减少战甲"},
    {178, "增加格挡"},
    {179, "减少格挡"},
    {191, "进入眩晕状态"},
    {200, "回复血量"},
    {201, "上阵武将初始怒气"},
};

// The five base attributes are 1 to 5. Their percentages, extras and percentages for all heroes lie this far beyond.
constexpr int kPercentage = 5;
constexpr int kExtra = 10;
constexpr int kSharedPercentage = 100;
// Those of style 1; the other three follow.
constexpr int kFirstStyleAttribute = 16;
constexpr int kFirstStyleDamage = 131;
constexpr int kInitialRage = 161;

// "7_50_2": an attribute's id, a number, and whether that is plain (1) or in thousandths (2).
struct AttributeEntry {
  explicit AttributeEntry(std::string_view text) {
    const Value pieces = yiji::listOf(text, "_");
    const int kind = pieces[2].toInt();
    id = pieces[0].toInt();
    plain = kind == 1;
    // "7_50_2" gives 0.05 and "7_50_1" gives 50. Another kind leaves the value at 0 and counts as
    // not plain.
    if (kind == 1 || kind == 2) value = pieces[1].toNumber() / (plain ? 1 : 1000);
  }

  // True for 6 to 10 and for 101 to 105, as 103 - 100 = 3 is a base attribute. The wider type
  // keeps the subtraction from overflowing for ids near the smallest int.
  bool isPercentage() const {
    const auto isBase = [](int64_t base) { return base >= 1 && base <= 5; };
    return isBase(int64_t{id} - kPercentage) || isBase(int64_t{id} - kSharedPercentage);
  }

  int id;
  bool plain;
  double value = 0;
};

bool isStyle(int style) { return style >= 1 && style <= 4; }

}  // namespace

YiJiHeroData::YiJiHeroData() {
  // Gives each known attribute a slot. updateData fills only slots that exist, and the getters use
  // at(), which would throw without one.
  for (const auto& [attribute, _] : kAttributeNames) attrValue[attribute] = 0;
}

void YiJiHeroData::readHeroConfig(int heroId, int level, int starCount) {
  // These three come first, because the lookup below and updateData read them.
  id = heroId;
  lv = level;
  star = starCount;
  cfgData = yiji::rowOf(YiJiHeroValueHelper::instance().configData, "id", id);

  const Xml row = config("hero_init");
  name = row.attribute("name");
  style = row.value("style").toInt();
  type = row.value("type").toInt();
  quality = row.value("quality").toInt();
  sex = row.value("sex").toInt();
  inviteContent = row.attribute("inviteContent");
  winnerContent = row.attribute("winnerContent");
  idleContent = row.attribute("idleContent");
  introduce = row.attribute("introduce");

  // Has to run before the next two lines, which start the hero at full health and initial rage
  // from the new attributes.
  updateData();
  nowHp = toInt(total_hp());
  nowNuQi = toInt(attrValue.at(kInitialRage));
}

void YiJiHeroData::updateData() {
  const Xml stars = config("hero_upStar_value");
  // Looked up before the attributes are cleared, so a star that the configuration lacks throws
  // while the old values still stand.
  const Xml ownStar = yiji::nthChild(stars, "attrList", star);

  // Star entries build on what a slot holds, so without this an attribute that no level row sets
  // would grow with each call.
  for (auto& [_, value] : attrValue) value = 0;
  for (const Xml& row : config("level_attr_value").children("attrList")) {
    const AttributeEntry entry(row.attribute("attr"));
    // Assigns and does not add, so a later row for the same attribute replaces an earlier one. A
    // value of 12 at level 10 gives 120.
    if (attrValue.contains(entry.id)) attrValue[entry.id] = entry.value * lv;
  }

  starScore = ownStar.value("fightPower").toInt();
  starItemID = stars.value("costId").toInt();
  starItemCost = yiji::listOf(stars.attribute("costNum"));
  // Comes after the level values because a share is taken of the slot as it stands; for the same
  // reason the order of the entries can change the result.
  for (const std::string& text : split(ownStar.attribute("attrValue"), "|")) {
    const AttributeEntry entry(text);
    // Without this test, the [] below would add a slot for an unknown id.
    if (!attrValue.contains(entry.id)) continue;
    double& slot = attrValue[entry.id];
    // On a slot of 200, "2_50_1" gives 250 and "2_50_2" gives 200 + 200 * 0.05 = 210. "7_50_2"
    // sets slot 7 to 0.05 outright, since a share of an empty percentage would stay 0.
    if (entry.plain) {
      slot += entry.value;
    } else {
      slot = entry.isPercentage() ? entry.value : slot + slot * entry.value;
    }
  }
}

void YiJiHeroData::readHeroSkillData(const Value& skillArr) {
  // Collected apart, so skillList is replaced only when all skills have been looked up.
  const Value skills = Value::list();
  for (const Value& skill : skillArr.values()) {
    skills.push(YiJiSkillConfig::instance().getSkillByID(skill["skillId"].toInt(), skill["lv"].toInt()));
  }
  skillList = skills;
}

// The factor 1.0 makes the sum a double, so a large change cannot overflow an int. With 30 health
// of 100, -50 gives 0 and +90 gives 100.
void YiJiHeroData::changeHp(int value) { nowHp = toInt(std::max(0.0, std::min(total_hp(), 1.0 * nowHp + value))); }

std::string YiJiHeroData::getAttrNameBtID(int attribute) {
  if (!kAttributeNames.contains(attribute)) throw std::out_of_range(fmt::format("没有ID={}的对应属性名.", attribute));
  return std::string(kAttributeNames.at(attribute));
}

double YiJiHeroData::getStyleAttrValue(int ofStyle) const {
  // Style 2 reads attribute 16 + 2 - 1 = 17.
  return isStyle(ofStyle) ? attrValue.at(kFirstStyleAttribute + ofStyle - 1) : 0;
}

double YiJiHeroData::getStyleShangHaiXiShuValue(int ofStyle) const {
  // Style 2 reads attribute 131 + 2 - 1 = 132.
  return isStyle(ofStyle) ? attrValue.at(kFirstStyleDamage + ofStyle - 1) : 0;
}

// Rounded down to a whole number, so that nowHp, an int, can reach it exactly.
double YiJiHeroData::total_hp() const { return std::floor(total(1)); }

double YiJiHeroData::attrScore() const {
  // Critical hit, toughness, block, break, damage increase and damage reduction.
  constexpr std::pair<int, double> kWeights[] = {{20, 2}, {21, 2}, {22, 1}, {23, 1}, {24, 10}, {25, 10}};
  // Health counts for a tenth and the attribute of the hero's own style fifteenfold. With a style
  // outside 1 to 4, both style terms are 0.
  double score = 0.1 * total_hp() + total_atk() + total_armor() + total_armorPass() + total_speed() +
                 15 * getStyleAttrValue(style);
  for (const auto& [attribute, weight] : kWeights) score += weight * attrValue.at(attribute);
  return score + getStyleShangHaiXiShuValue(style) + starScore;
}

double YiJiHeroData::skillScore() const {
  double score = 0;
  // Relies on the entries being YiJiSkillData; an empty list scores 0.
  for (const Value& skill : skillList.values()) score += skill.as<YiJiSkillData>()->zhanLi;
  return score;
}

double YiJiHeroData::total(int base) const {
  const auto at = [&](int offset) { return attrValue.at(base + offset); };
  // The percentages are added together before they multiply, and the extra is not raised by them.
  // Attack reads 2, 7, 102 and 12: 200 with 0.05, 0.1 and 30 gives 200 * 1.15 + 30 = 260.
  return at(0) * (1 + at(kPercentage) + at(kSharedPercentage)) + at(kExtra);
}

Xml YiJiHeroData::config(std::string_view part) const {
  const Xml* row = cfgData[part].unbox<Xml>();
  // A part that the hero has no row for becomes an empty Xml, so callers need no null test.
  return row ? *row : Xml();
}

YiJiHeroValueHelper::YiJiHeroValueHelper() {
  for (const Xml& row : hero_init_configlist.children("hero_init_config")) {
    // Creates the entries, so this loop must run before addRows, which only extends those already
    // there.
    configData.set(yiji::keyOf("id", row), Value::map({{"hero_init", Value::box(row)}}));
  }
  addRows(hero_upStar_value_configlist, "hero_upStar_value");
  addRows(level_attr_value_configlist, "level_attr_value");
}

void YiJiHeroValueHelper::addRows(const Xml& section, const std::string& part) {
  // One name serves twice: "level_attr_value" reads the level_attr_value_config elements and is
  // also the key they are stored under.
  for (const Xml& row : section.children(part + "_config")) {
    // A row whose id has no "hero_init" entry is skipped. The set relies on entry sharing its map
    // with configData.
    if (const Value entry = configData[yiji::keyOf("id", row)]; entry.isMap()) entry.set(part, Value::box(row));
  }
}

Ref<YiJiHeroData> YiJiHeroValueHelper::getRoleData(int id, int lv, int star) const {
  // Each call makes a new hero, so a change to one's health or level does not touch another's.
  const auto hero = make<YiJiHeroData>();
  hero->readHeroConfig(id, lv, star);
  return hero;
}

}  // namespace tillora
