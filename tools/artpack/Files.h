// Reading and writing whole files, and the keys of the cache.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tillora::artpack {

std::optional<std::string> readFile(const std::string& path);

// Makes the folder if need be. A reader, or another artpack, never sees half a file.
void writeFile(const std::string& path, std::string_view content);

// A digest of the text and of artpack's own code.
std::string cacheKey(std::string_view text);

// Under the XDG cache folder, so that every build folder and work tree shares it.
std::string defaultCacheFolder();

}  // namespace tillora::artpack
