// The order of versions and of numbered names, and size texts.
#pragma once

#include <string>
#include <string_view>

namespace tillora {

struct CommonUtil {
  // 1 when `a` is the later, -1 when the earlier. Only the parts that both have count: "1.2" equals "1.2.1".
  static int compareVersionLabel(std::string_view a, std::string_view b);
  // Below 0 when `a` comes first: "run_2" before "run_10", and fewer parts before more.
  static int sort_names(std::string_view a, std::string_view b);
  // "512byte", "3KB", "1.25MB".
  static std::string getSizeStr(double bytes);
};

}  // namespace tillora
