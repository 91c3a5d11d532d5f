/*
 * Splits each key after its last slash and looks it up in two steps, folder first and then name;
 * add() and find() must split alike. "img/a/b.png" lies under "img/a/" as "b.png", and a key
 * without a slash under the empty folder.
 */
#include "game/mobile/VFSIndexInfo.h"

namespace tillora {
namespace {

// Up to and including the last "/".
std::string_view folderOf(std::string_view key) { return key.substr(0, key.rfind('/') + 1); }

}  // namespace

void VFSIndexInfo::add(std::string_view key, FileInfo place) {
  const std::string_view folder = folderOf(key);
  auto names = folders_.find(folder);
  // The map's std::less<> allows a search by string_view, so a folder string is built only for a
  // new folder.
  if (names == folders_.end()) names = folders_.try_emplace(std::string(folder)).first;
  // try_emplace reports whether it inserted, so a repeated key does not raise count_.
  if (names->second.try_emplace(std::string(key.substr(folder.size())), place).second) ++count_;
}

std::optional<FileInfo> VFSIndexInfo::find(std::string_view key) const {
  const std::string_view folder = folderOf(key);
  const auto names = folders_.find(folder);
  if (names == folders_.end()) return std::nullopt;
  const auto found = names->second.find(std::string(key.substr(folder.size())));
  if (found == names->second.end()) return std::nullopt;
  return found->second;
}

}  // namespace tillora
