#include "game/utils/GameMathUtil.h"

#include <algorithm>
#include <cmath>

#include "game/app/Consts.h"
#include "game/mobile/StageInstance.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Random.h"

namespace tillora {
namespace {

constexpr char kNoBonus[] = "没有任何加成属性";

struct GunProperty {
  std::string_view key;
  const char* label;
  const char* unit;
};

constexpr GunProperty kGunProperties[] = {
    {"exp", "获得经验 +", "%"},  {"score", "获得积分 +", "%"},  {"attack", "攻击力 +", ""},
    {"big", "暴击伤害 +", "%"},  {"hurt", "攻击加成 +", "%"},   {"dot", "毒气概率 +", "%"},
    {"slow", "减速概率 +", "%"}, {"freeze", "冰冻概率 +", "%"},
};

// By attribute type, from 1.
constexpr const char* kGemLabels[] = {"获得经验", "获得积分", "攻击力",   "暴击伤害", "基础伤害加成",
                                      "毒气触发", "减速触发", "冰冻触发", "获得金币", "获得点券",
                                      "获得贝壳", "攻击速度", "秒杀概率", "暴击概率"};

Rect stageRect() { return {0, 0, StageInstance::width, StageInstance::height}; }

}  // namespace

int GameMathUtil::expToLevel(double exp) { return toInt(std::sqrt((exp + 25) / 100) - 0.5); }

uint32_t GameMathUtil::levelToExp(int level) { return toUint(100.0 * level * (level + 1.0)); }

LevelInfo GameMathUtil::getLevelInfo(double exp) {
  const int level = expToLevel(exp);
  const double begin = toInt(levelToExp(level)), end = toInt(levelToExp(toInt(level + 1.0)));
  return {level, (exp - begin) / (end - begin), toText(exp - begin) + "/" + toText(end - begin)};
}

std::string GameMathUtil::getGunPropteryStrByType(std::string_view key, double value) {
  for (const GunProperty& property : kGunProperties) {
    if (property.key == key) return property.label + toText(value) + property.unit;
  }
  return kNoBonus;
}

std::string GameMathUtil::getGemPropteryStrByType(int type, double value) {
  if (type < 1 || type > std::ssize(kGemLabels)) return kNoBonus;
  return kGemLabels[type - 1] + (value > -1 ? toText(value) : "");
}

int GameMathUtil::getPreGunIndex(const Value& properties) { return std::max(properties["preGunId"].toInt(), 1) - 1; }

Value GameMathUtil::getGunLevelupData(const Value& properties, int level) {
  const double next = std::min(properties["maxLevel"].toNumber(), level + 1.0);
  for (const Value& entry : properties["levelup"].values()) {
    if (entry["beginLevel"].toNumber() <= next && next <= entry["endLevel"].toNumber()) return entry;
  }
  return {};
}

int GameMathUtil::sortSeaList(const Value& a, const Value& b) {
  if (a.isNone() || b.isNone()) return 0;
  const uint32_t scoreOfA = a["score"].toUint(), scoreOfB = b["score"].toUint();
  if (scoreOfA != scoreOfB) return scoreOfA > scoreOfB ? -1 : 1;
  const int uinOfA = a["uin"].toInt(), uinOfB = b["uin"].toInt();
  return (uinOfA > uinOfB) - (uinOfA < uinOfB);
}

double GameMathUtil::getRandom(double max, double min) { return randomNumber() * (max - min) + min; }

double GameMathUtil::formatFloatLength(double value, int length) {
  const double factor = toInt(std::pow(10, length));
  return std::trunc(value * factor) / factor;
}

double GameMathUtil::getRadiansBetween(Point p1, Point p2) { return std::atan2(p1.y - p2.y, p1.x - p2.x); }
double GameMathUtil::getAngelBetween(Point p1, Point p2) { return radianToAngle(getRadiansBetween(p1, p2)); }
double GameMathUtil::angleToRadian(double degrees) { return degrees * (kPi / 180); }
double GameMathUtil::radianToAngle(double radians) { return radians * (180 / kPi); }

double GameMathUtil::getDistanceBetweenPoint(std::optional<Point> a, std::optional<Point> b) {
  return a && b ? (*a - *b).length() : kNoDistance;
}

bool GameMathUtil::rectInStageRect(const Rect& rect) { return stageRect().contains(rect); }
bool GameMathUtil::pointInStageRect(Point point) { return stageRect().contains(point); }

}  // namespace tillora
