#include "game/services/resource/SafePath.h"

#include <algorithm>

#include "runtime/core/Text.h"

namespace tillora {

File fileWithin(const File& folder, std::string_view path) {
  const auto elements = split(path, "/");
  const bool relative = !elements.front().empty() && !elements.front().ends_with(':');
  return relative && std::ranges::count(elements, "..") == 0 ? folder.resolve(path) : File();
}

bool isPlainFileName(std::string_view name) {
  return !name.empty() && name.find_first_of("/\\:") == std::string_view::npos && !contains(name, "..");
}

}  // namespace tillora
