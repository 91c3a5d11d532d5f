// Saves pictures as PNG files.
#pragma once

#include <string_view>

namespace tillora {

class BitmapData;

struct BmpSaveToFileUtils {
  // Says whether the file was written. A path outside "app-storage:/" is refused.
  static bool saveToFile(const BitmapData& bitmap, std::string_view path);
};

}  // namespace tillora
