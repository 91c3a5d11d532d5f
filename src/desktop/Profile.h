// The folder in which one phone keeps its state. It is locked for as long as this object lives, because two games on
// the same stores would corrupt them.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace tillora::desktop {

class Profile {
 public:
  // Creates the folder when it is missing. Throws std::runtime_error when it is full, read-only or in use.
  explicit Profile(const std::string& folder);

  std::string storageFolder() const { return folder_ + "/storage"; }
  std::string serviceFolder() const { return folder_ + "/service"; }

  // Adds a line to trace.log. At every start, and when it grows large, that file becomes trace.old.log.
  void trace(std::string_view line);

 private:
  using OpenFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

  void beginTraceLog();

  std::string folder_;
  OpenFile lock_{nullptr, std::fclose};
  OpenFile traceLog_{nullptr, std::fclose};
};

}  // namespace tillora::desktop
