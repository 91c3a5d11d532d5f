/*
 * Gathers calculations and lookups that keep no state of their own: experience and levels, gem
 * prices for a span of time, display names and bonus texts, sorting, rounding, angles and
 * distances. The level functions share one formula and must change together. Names and bonus texts
 * fall back on a fixed text when nothing matches, and a display without a global position leads to
 * a fixed no-distance value.
 */
#include "game/utils/GameMathUtil.h"

#include <algorithm>
#include <cmath>

#include "game/app/Consts.h"
#include "game/configs/CashConfig.h"
#include "game/configs/DataZH.h"
#include "game/configs/SeaConfig.h"
#include "game/mobile/StageInstance.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Random.h"
#include "runtime/display/Container.h"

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

constexpr char kUnknownItem[] = "物品";

std::string seaItemName(int id) {
  if (id == Consts::ITEM_TYPE_SEA_HP_ID) return "体力";
  if (id == Consts::ITEM_TYPE_SEA_SHELL_ID) return "贝壳";
  return SeaConfig::getGemCfg(id)["name"].textOr(kUnknownItem);
}

template <class Config>
std::string nameOf(const Ref<Config>& config) {
  return config ? config->getName() : kUnknownItem;
}

Rect stageRect() { return {0, 0, StageInstance::width, StageInstance::height}; }

}  // namespace

// Inverts 100 * n * (n + 1), the experience at which level n starts, and cuts off the fraction:
// 200 gives 1.5 - 0.5 = 1, while 199 ends just below 1 and gives 0.
int GameMathUtil::expToLevel(double exp) { return toInt(std::sqrt((exp + 25) / 100) - 0.5); }

// The product is formed in doubles, since an int would overflow at high levels; the result fits 32
// unsigned bits up to level 6553.
uint32_t GameMathUtil::levelToExp(int level) { return toUint(100.0 * level * (level + 1.0)); }

LevelInfo GameMathUtil::getLevelInfo(double exp) {
  const int level = expToLevel(exp);
  // In doubles, since the bounds pass 2^31 from level 4634 on; the progress stays within 0 to 1 even when the
  // experience is no sound number.
  const auto start = [](double n) { return 100.0 * n * (n + 1.0); };
  // An experience of 300 is level 1, which runs from 200 to 600, so the progress is 0.25 and the
  // text 100/400.
  const double begin = start(level), end = start(level + 1.0), progress = (exp - begin) / (end - begin);
  return {level, progress > 0 ? std::min(progress, 1.0) : 0, toText(exp - begin) + "/" + toText(end - begin)};
}

int GameMathUtil::calcTimeToGems(int seconds, std::string_view type) {
  const auto marks = CashConfig::getCashTimes(type), prices = CashConfig::getCashValues(type);
  if (seconds <= 0 || !marks || !prices || marks->empty()) return 0;
  const auto markAt = [&](size_t i) { return parseInt((*marks)[i], 10); };
  const auto priceAt = [&](size_t i) { return i < prices->size() ? parseInt((*prices)[i], 10) : kNaN; };

  // Up to the first mark it is 1; then the price follows a line from mark to mark, and on beyond the last.
  double price = 1;
  // Each pass overwrites the price, so the last stretch entered decides. With marks 60, 660, 3660
  // and prices 1, 11, 31, a time of 960 lies 300 past the second mark at 150 seconds a diamond,
  // which gives 2 + 11 = 13. A single mark leaves the price at 1 for any longer time.
  for (size_t i = 1; i < marks->size() && !(seconds <= parseNumber((*marks)[i - 1])); ++i) {
    const double secondsPerDiamond = (markAt(i) - markAt(i - 1)) / (priceAt(i) - priceAt(i - 1));
    price = std::floor((seconds - markAt(i - 1)) / secondsPerDiamond + priceAt(i - 1));
  }
  return toInt(price);
}

std::string GameMathUtil::getItemName(int type, int id) {
  switch (type) {
    case Consts::ITEM_TYPE_SEED: return nameOf(DataZH::getCropConfigById(id));
    case Consts::ITEM_TYPE_FISH: return nameOf(DataZH::getFishConfigById(id));
    case Consts::ITEM_TYPE_MONEY: return "金币";
    case Consts::ITEM_TYPE_EXP: return "经验";
    case Consts::ITEM_TYPE_CASH: return "星钻";
    case Consts::ITEM_TYPE_COUPON: return "点券";
    case Consts::ITEM_TYPE_DOGFOOD: return "狗粮";
    case Consts::ITEM_TYPE_FISHFEED: return "鱼食";
    case Consts::ITEM_TYPE_TOOL: return "化肥";
    case Consts::ITEM_TYPE_VIRTUAL: return DataZH::getVirtualCfgById(id)["name"].textOr(kUnknownItem);
    case Consts::ITEM_TYPE_SEA_ITEM: return seaItemName(id);
    default: return kUnknownItem;
  }
}

std::string GameMathUtil::getGunPropteryStrByType(std::string_view key, double value) {
  for (const GunProperty& property : kGunProperties) {
    if (property.key == key) return property.label + toText(value) + property.unit;
  }
  return kNoBonus;
}

std::string GameMathUtil::getGemPropteryStrByType(int type, double value) {
  if (type < 1 || type > std::ssize(kGemLabels)) return kNoBonus;
  // A value of -1 or less asks for the bare label, while 0 is still shown; type 3 with 20 gives
  // 攻击力20.
  return kGemLabels[type - 1] + (value > -1 ? toText(value) : "");
}

// Ids count from 1 and indexes from 0: id 3 gives 2, and an id of 0 or below gives 0.
int GameMathUtil::getPreGunIndex(const Value& properties) { return std::max(properties["preGunId"].toInt(), 1) - 1; }

Value GameMathUtil::getGunLevelupData(const Value& properties, int level) {
  // The entry wanted is the one whose range holds the next level, capped at the maximum: level 4
  // looks for 5, and level 10 of 10 looks for 10 again.
  const double next = std::min(properties["maxLevel"].toNumber(), level + 1.0);
  for (const Value& entry : properties["levelup"].values()) {
    if (entry["beginLevel"].toNumber() <= next && next <= entry["endLevel"].toNumber()) return entry;
  }
  return {};
}

// Higher scores come first, and equal scores are ordered by the smaller uin. Comparing instead of
// subtracting keeps large values from overflowing.
int GameMathUtil::sortSeaList(const Value& a, const Value& b) {
  if (a.isNone() || b.isNone()) return 0;
  const uint32_t scoreOfA = a["score"].toUint(), scoreOfB = b["score"].toUint();
  if (scoreOfA != scoreOfB) return scoreOfA > scoreOfB ? -1 : 1;
  const int uinOfA = a["uin"].toInt(), uinOfB = b["uin"].toInt();
  return (uinOfA > uinOfB) - (uinOfA < uinOfB);
}

double GameMathUtil::getRandom(double max, double min) { return randomNumber() * (max - min) + min; }

double GameMathUtil::formatFloatLength(double value, int length) {
  // The value is cut, not rounded: 3.789 at length 2 becomes 378 and then 3.78, and -3.789 becomes
  // -3.78. The length must be 0 to 9, so that the factor is at least 1 and fits an int.
  const double factor = toInt(std::pow(10, length));
  return std::trunc(value * factor) / factor;
}

// The angle points from p2 to p1, so swapping the arguments turns it by half a circle.
double GameMathUtil::getRadiansBetween(Point p1, Point p2) { return std::atan2(p1.y - p2.y, p1.x - p2.x); }
double GameMathUtil::getAngelBetween(Point p1, Point p2) { return radianToAngle(getRadiansBetween(p1, p2)); }
double GameMathUtil::angleToRadian(double degrees) { return degrees * (kPi / 180); }
double GameMathUtil::radianToAngle(double radians) { return radians * (180 / kPi); }

std::optional<Point> GameMathUtil::getGlobalPoint(const Ref<DisplayObject>& display) {
  if (!display || !display->parent()) return std::nullopt;
  // A display's position is given in its parent's coordinates, so it is the parent that has to
  // convert it.
  return display->parent()->localToGlobal(display->position());
}

double GameMathUtil::getGlobelDistanceBetween(const Ref<DisplayObject>& a, const Ref<DisplayObject>& b) {
  return getDistanceBetweenPoint(getGlobalPoint(a), getGlobalPoint(b));
}

double GameMathUtil::getDistanceBetweenPoint(std::optional<Point> a, std::optional<Point> b) {
  return a && b ? (*a - *b).length() : kNoDistance;
}

bool GameMathUtil::rectInStageRect(const Rect& rect) { return stageRect().contains(rect); }
bool GameMathUtil::pointInStageRect(Point point) { return stageRect().contains(point); }

}  // namespace tillora
