/*
 * Small helpers that share no state. The two comparisons split their texts and go through the
 * parts from the left as numbers, the first difference deciding; the rest format sizes, fit
 * displays into boxes and find art by name.
 */
#include "game/utils/CommonUtil.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "game/utils/Utils.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/display/DisplayObject.h"

namespace tillora {

// Numbers decide, not letters: "1.10" is later than "1.9", because 10 > 9.
int CommonUtil::compareVersionLabel(std::string_view a, std::string_view b) {
  const auto partsOfA = split(a, "."), partsOfB = split(b, ".");
  for (size_t i = 0; i < std::min(partsOfA.size(), partsOfB.size()); ++i) {
    // A part that is no number is neither greater nor smaller.
    const double x = parseInt(partsOfA[i], 10), y = parseInt(partsOfB[i], 10);
    if (x > y) return 1;
    if (x < y) return -1;
  }
  return 0;
}

int CommonUtil::sort_names(std::string_view a, std::string_view b) {
  const auto partsOfA = split(a, "_"), partsOfB = split(b, "_");
  if (partsOfA.size() != partsOfB.size()) return static_cast<int>(std::ssize(partsOfA) - std::ssize(partsOfB));
  // Starts at 1, so the first part plays no role: "run_2" and "walk_2" compare as equal.
  for (size_t i = 1; i < partsOfA.size(); ++i) {
    const double x = parseInt(partsOfA[i], 10), y = parseInt(partsOfB[i], 10);
    // A number comes before a text, so "run_2" precedes "run_b". Two texts are passed over as
    // equal.
    if (std::isnan(x) != std::isnan(y)) return std::isnan(x) ? 1 : -1;
    // The clamp keeps the sign of a difference too large for an int.
    if (!std::isnan(x) && x != y) return toInt(std::clamp<double>(x - y, -INT32_MAX, INT32_MAX));
  }
  return 0;
}

std::string CommonUtil::getSizeStr(double bytes) {
  if (bytes < 1024) return toFixed(bytes, 0) + "byte";
  const double kilobytes = bytes / 1024;
  // The unit is chosen before rounding, so 1048575 bytes read "1024KB".
  return kilobytes < 1024 ? toFixed(kilobytes, 0) + "KB" : toFixed(kilobytes / 1024, 2) + "MB";
}

void CommonUtil::scaleNativeDisplay(const Ref<DisplayObject>& display, int maxW, int maxH, bool autoCenter) {
  if (!display || maxW == 0 || maxH == 0) return;
  // The smaller ratio lets both sides fit: an unscaled 200 by 100 display in a 100 by 100 box gets
  // 0.5.
  display->setScale(std::min(maxW / display->width(), maxH / display->height()));
  // The size is read again after scaling. The display above is now 100 by 50 and goes to (0, 25).
  if (autoCenter) display->setPosition((maxW - display->width()) / 2, (maxH - display->height()) / 2);
}

Ref<DisplayObject> CommonUtil::getInstance(std::string_view className) { return Utils::getMaterial(className); }

std::function<Ref<DisplayObject>()> getClass(std::string_view className) {
  auto found = Utils::getClass(className);
  if (!found) throw std::out_of_range("ReferenceError: " + std::string(className) + " is not defined");
  return found;
}

}  // namespace tillora
