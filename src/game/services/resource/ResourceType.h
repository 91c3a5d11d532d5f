// The kinds of resource, and how a URL tells which it is.
#pragma once

#include <string>
#include <string_view>

namespace tillora {

struct ResourceType {
  static constexpr char QVF[] = "tQVF";
  static constexpr char BITMAP[] = "tBitmap";
  static constexpr char XML[] = "tXML";
  static constexpr char CSS[] = "tCSS";
  static constexpr char TEXT[] = "tText";
  static constexpr char MP3[] = "tMP3";
  static constexpr char UNKNOWN[] = "tUnknown";
  static constexpr char BINARY[] = "tBinary";  // Never detected; callers ask for it.

  // Goes by words anywhere in the URL, not by its extension: "a/gift.xml" is a picture. Keep such words out of the
  // names of hosts and folders.
  static std::string getType(std::string_view url);
  // Whether the URL names a file of code, by its extension.
  static bool isScript(std::string_view url);
};

}  // namespace tillora
