// The file name and the folder of a URL or path.
#pragma once

#include <string>
#include <string_view>

namespace tillora {

class URLUtil {
 public:
  // What follows the last "/", with or without its extension.
  static std::string getName(std::string_view url, bool ext = true);
  // What precedes the last "/"; empty when there is none.
  static std::string getPath(std::string_view url);
};

}  // namespace tillora
