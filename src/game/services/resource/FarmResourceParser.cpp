/*
 * Decides by URL whether downloaded bytes are kept as they are or re-packed first. Both forms of
 * netToLocal pass through bytesToKeep and differ only in what their callback hears.
 */
#include "game/services/resource/FarmResourceParser.h"

#include <algorithm>

#include "game/gpu/QVFUtil.h"
#include "runtime/core/Text.h"
#include "runtime/movie/MovieFile.h"

namespace tillora {
namespace {

// The crop folder also holds plain pictures.
constexpr std::string_view kCropFolder = "glenmire/module/ui/allcrops";
// Matched anywhere in the URL and whatever the extension, unlike the crop folder, which also needs
// ".qvf".
constexpr std::string_view kRepackedPaths[] = {"glenmire/module/ui/farm/fish", "rk/module/rk/farm/wild/weapon",
                                               "glenmire/module/ui/allcards", "mobile/qvk", "qvk_"};

bool needsRepacking(std::string_view url) {
  return (contains(url, kCropFolder) && contains(url, ".qvf")) ||
         std::ranges::any_of(kRepackedPaths, [url](std::string_view path) { return contains(url, path); });
}

// Bytes of other URLs pass through untouched. An empty result means that re-packing raised a
// MovieError; other exceptions go on to the caller.
std::optional<Bytes> bytesToKeep(Bytes bytes, std::string_view url) {
  if (!needsRepacking(url)) return bytes;
  try {
    return QVFUtil::repackQvf(bytes, "*");
  } catch (const MovieError&) {
    return std::nullopt;
  }
}

}  // namespace

void FarmResourceParser::netToLocal(Bytes bytes, const std::string& url, BytesCallback parserComplete) {
  notify(std::move(parserComplete), bytesToKeep(std::move(bytes), url));
}

void FarmResourceParser::netToLocal(Bytes bytes, const std::string& url,
                                    Callback<std::optional<Bytes>, const std::string&> parserComplete) {
  notify(std::move(parserComplete), bytesToKeep(std::move(bytes), url), url);
}

}  // namespace tillora
