// Names that come from servers must not lead out of the folder they are meant for.
#pragma once

#include <string_view>

#include "runtime/storage/File.h"

namespace tillora {

// The file at a relative path in the folder. An empty or absolute path, one with a scheme and one with ".." in it give
// an invalid File.
File fileWithin(const File& folder, std::string_view path);
// Whether the name is not empty and has neither a separator nor ".." in it.
bool isPlainFileName(std::string_view name);

}  // namespace tillora
