// What File, the stores and the keychain share. These take paths of the system, so only this folder uses them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/ByteArray.h"

namespace tillora {

// The folder inside application storage that File refuses to enter.
inline constexpr std::string_view kPrivateFolder = ".private";

// Nothing for what is no regular file or cannot be read.
std::optional<Bytes> readNativeFile(const std::string& path);
// Writes a file that only the owner can read beside `path`, and renames it. With `durable` it also survives a power
// cut.
bool replaceNativeFile(const std::string& path, std::string_view bytes, bool durable);
// Renames a damaged file to a free name that ends in ".damaged".
void moveAside(const std::string& path);
bool createParentFolders(const std::string& path);

// Tells the storage-failure listener when errno says that the disk is full or must not be written. Answers false.
bool writeFailed();

bool readAt(int descriptor, uint64_t position, Bytes& bytes);
bool writeAt(int descriptor, uint64_t position, std::string_view bytes);

}  // namespace tillora
