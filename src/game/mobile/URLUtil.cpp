/*
 * Splits by plain text search, so a query string is not treated apart.
 */
#include "game/mobile/URLUtil.h"

namespace tillora {

std::string URLUtil::getName(std::string_view url, bool ext) {
  // Without a slash, npos + 1 wraps to 0 and the whole text is the name.
  const std::string_view name = url.substr(url.rfind('/') + 1);
  // Only the last extension goes: "a.tar.gz" gives "a.tar". Without a dot the name stays whole.
  return std::string(ext ? name : name.substr(0, name.rfind('.')));
}

std::string URLUtil::getPath(std::string_view url) {
  const size_t slash = url.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(url.substr(0, slash));
}

}  // namespace tillora
