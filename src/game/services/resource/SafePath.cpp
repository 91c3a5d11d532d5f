#include "game/services/resource/SafePath.h"

#include <algorithm>

#include "runtime/core/Text.h"

namespace tillora {

File fileWithin(const File& folder, std::string_view path) {
  const auto elements = split(path, "/");
  const bool relative = !elements.front().empty() && !elements.front().ends_with(':');
  return relative && std::ranges::count(elements, "..") == 0 ? folder.resolve(path) : File();
}

}  // namespace tillora
