// The game's shared formulas. The server computes the same numbers, so the order of their arithmetic must stay.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/Geometry.h"
#include "runtime/core/Value.h"

namespace tillora {

class DisplayObject;

struct LevelInfo {
  int level = 0;
  double progress = 0;  // From 0 up to 1.
  std::string desc;     // "50/400".
};

struct GameMathUtil {
  // What a distance is when one of its ends is missing.
  static constexpr double kNoDistance = 4294967295;

  // Level n begins at 100 · n · (n + 1) experience.
  static int expToLevel(double exp);
  static uint32_t levelToExp(int level);
  static LevelInfo getLevelInfo(double exp);

  // The star diamonds it costs to finish that many seconds at once; `type` is "crop" or "fish".
  static int calcTimeToGems(int seconds, std::string_view type);
  // "物品" for what the configuration does not know.
  static std::string getItemName(int type, int id);

  static std::string getGunPropteryStrByType(std::string_view key, double value);
  static std::string getGemPropteryStrByType(int type, double value = -1);
  // These take the map of a gun's properties. The index is that of the gun that must be owned first.
  static int getPreGunIndex(const Value& properties);
  static Value getGunLevelupData(const Value& properties, int level);
  // Below 0 when the ranking entry `a` comes first: by "score", highest first, then by "uin" as a signed 32-bit number.
  static int sortSeaList(const Value& a, const Value& b);

  // The maximum comes first, and is never reached.
  static double getRandom(double max, double min);
  // Cut, not rounded, to `length` decimals.
  static double formatFloatLength(double value, int length);

  // The direction from p2 towards p1.
  static double getRadiansBetween(Point p1, Point p2);
  static double getAngelBetween(Point p1, Point p2);
  static double angleToRadian(double degrees);
  static double radianToAngle(double radians);
  // Where the display stands on the stage; nothing without a parent.
  static std::optional<Point> getGlobalPoint(const Ref<DisplayObject>& display);
  static double getGlobelDistanceBetween(const Ref<DisplayObject>& a, const Ref<DisplayObject>& b);
  static double getDistanceBetweenPoint(std::optional<Point> a, std::optional<Point> b);
  static bool rectInStageRect(const Rect& rect);
  static bool pointInStageRect(Point point);
};

}  // namespace tillora
