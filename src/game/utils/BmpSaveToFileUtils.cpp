/*
 * Encodes a bitmap as PNG and writes it, answering false for a disposed bitmap before anything is
 * encoded.
 */
#include "game/utils/BmpSaveToFileUtils.h"

#include "runtime/graphics/BitmapData.h"
#include "runtime/storage/File.h"

namespace tillora {

bool BmpSaveToFileUtils::saveToFile(const BitmapData& bitmap, std::string_view path) {
  return !bitmap.disposed() && File(path).write(bitmap.encodePng());
}

}  // namespace tillora
