// Secrets, kept in application storage under AES-GCM with a key in a separate file that only the owner can read.
// Both files lie where File cannot reach them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tillora::keychain {

std::optional<std::string> read(std::string_view key);
// These write through at once and say whether that succeeded.
bool write(std::string_view key, std::string_view secret);
bool remove(std::string_view key);

}  // namespace tillora::keychain
