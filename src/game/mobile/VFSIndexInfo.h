// Where in an EmberFastCache file each key's data lies. Keys are mostly URLs with long common folders, so every folder
// is held only once.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tillora {

struct FileInfo {
  uint32_t offset = 0;
  uint32_t length = 0;
};

class VFSIndexInfo {
 public:
  // A key that is already there keeps its place.
  void add(std::string_view key, FileInfo place);
  std::optional<FileInfo> find(std::string_view key) const;
  int count() const { return count_; }

 private:
  std::map<std::string, std::unordered_map<std::string, FileInfo>, std::less<>> folders_;
  int count_ = 0;
};

}  // namespace tillora
