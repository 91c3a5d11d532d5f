/*
 * Creates and locks the profile folder, proves that it takes data, and then keeps a trace log in
 * it. Failure to do any of the first three throws from the constructor, so a finished object holds
 * the lock until its file closes.
 */
#include "desktop/Profile.h"

#include <fmt/core.h>
#include <sys/file.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace tillora::desktop {
namespace {

namespace fs = std::filesystem;

// 8 << 20 is 8,388,608 bytes. The size is tested before a line is written, so the last line may
// pass it.
constexpr long kLargestTraceLog = 8 << 20;
constexpr size_t kLeastRoom = 256 << 10;

[[noreturn]] void refuse(const std::string& folder, int cause) {
  throw std::runtime_error(fmt::format("cannot write to {} ({}); put that right, or choose another --profile", folder,
                                       std::strerror(cause)));
}

// Only writing tells: permissions, mounts, quotas and limits all have a say.
void requireRoom(const std::string& folder) {
  const std::string path = folder + "/.room";
  // Without the flush, a full disk might show only when the stream closes, after good() has
  // answered.
  const bool written = (std::ofstream(path, std::ios::binary) << std::string(kLeastRoom, '\0') << std::flush).good();
  // Saved at once, because std::remove may overwrite errno.
  const int cause = errno;
  std::remove(path.c_str());
  if (!written) refuse(folder, cause);
}

}  // namespace

Profile::Profile(const std::string& folder) : folder_(fs::absolute(folder)) {
  std::error_code error;
  // create_directories answers true only when it made the folder, so an existing one keeps its
  // permissions.
  if (fs::create_directories(folder_, error)) fs::permissions(folder_, fs::perms::owner_all, error);
  fs::create_directory(storageFolder(), error);
  // "e": a browser that the game opens must not inherit the lock.
  lock_.reset(std::fopen((folder_ + "/lock").c_str(), "ae"));
  if (error || !lock_) refuse(folder_, error ? error.value() : errno);
  // LOCK_NB fails at once instead of waiting. Locking precedes the log's renaming, so a second
  // copy leaves the first one's log alone.
  if (flock(fileno(lock_.get()), LOCK_EX | LOCK_NB) != 0) {
    throw std::runtime_error(
        fmt::format("another copy of the game is using {}; close it, or choose another --profile", folder_));
  }
  requireRoom(folder_);
  requireRoom(storageFolder());
  beginTraceLog();
}

void Profile::beginTraceLog() {
  const std::string path = folder_ + "/trace.log";
  // Replaces the older log, so at most two remain. On a first start there is nothing to rename,
  // and the failure is ignored.
  std::rename(path.c_str(), (folder_ + "/trace.old.log").c_str());
  traceLog_.reset(std::fopen(path.c_str(), "we"));
}

void Profile::trace(std::string_view line) {
  if (traceLog_ && std::ftell(traceLog_.get()) > kLargestTraceLog) beginTraceLog();
  if (!traceLog_) return;
  std::fwrite(line.data(), 1, line.size(), traceLog_.get());
  std::fputc('\n', traceLog_.get());
  std::fflush(traceLog_.get());
}

}  // namespace tillora::desktop
