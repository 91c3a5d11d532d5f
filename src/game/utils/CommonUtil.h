// The order of versions and of numbered names, size texts, fitting a display into a box, and art by name.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "runtime/core/Object.h"

namespace tillora {

class DisplayObject;

struct CommonUtil {
  // 1 when `a` is the later, -1 when the earlier. Only the parts that both have count: "1.2" equals "1.2.1".
  static int compareVersionLabel(std::string_view a, std::string_view b);
  // Below 0 when `a` comes first: "run_2" before "run_10", and fewer parts before more.
  static int sort_names(std::string_view a, std::string_view b);
  // "512byte", "3KB", "1.25MB".
  static std::string getSizeStr(double bytes);

  // Gives the display the scale at which its present size would just fit the box.
  static void scaleNativeDisplay(const Ref<DisplayObject>& display, int maxW, int maxH, bool autoCenter = false);
  // A new instance of an art symbol; empty when there is none of that name.
  static Ref<DisplayObject> getInstance(std::string_view className);
};

// What makes instances of an art symbol. Throws std::out_of_range when there is none of that name.
// For scripts, this and getInstance() also find the bound classes; see bindings.cpp.
std::function<Ref<DisplayObject>()> getClass(std::string_view className);

}  // namespace tillora
