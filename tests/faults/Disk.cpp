/*
 * Makes storage fail in three ways, each while its guard object lives. The program's own pwrite
 * calls go through a wrapper that uses up a shared allowance, SQLite's write calls are swapped for
 * ones that just fail, and a folder loses its owner write bits along with the capability that
 * overrides them. The allowance, the error and the failure count are file-wide, so guards of one
 * kind share them.
 */
#include "tests/faults/Disk.h"

#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <optional>

namespace {

// Empty means no limit and zero means full. An empty optional never equals 0u, so without a
// FullDisk the wrapper passes calls straight on.
std::optional<size_t> roomLeft;

// The database's own calls, which the library lets a test replace.
constexpr const char* kWrites[] = {"write", "pwrite", "pwrite64"};
std::atomic<int> writeError = 0;
std::atomic<int> writesFailed = 0;

ssize_t failToWrite(int, const void*, size_t, off_t) {
  ++writesFailed;
  errno = writeError;
  return -1;
}

// write has no position parameter, so its replacement needs this separate signature; the 0 is
// ignored.
ssize_t failToWriteAtCursor(int descriptor, const void* bytes, size_t count) {
  return failToWrite(descriptor, bytes, count, 0);
}

}  // namespace

extern "C" ssize_t __real_pwrite(int descriptor, const void* bytes, size_t count, off_t position);

extern "C" ssize_t __wrap_pwrite(int descriptor, const void* bytes, size_t count, off_t position) {
  if (roomLeft == 0u) {
    errno = ENOSPC;
    return -1;
  }
  // With 10 bytes left and 16 asked for, 10 go through as a short write, and the next call fails
  // with ENOSPC.
  if (roomLeft) {
    count = std::min(count, *roomLeft);
    *roomLeft -= count;
  }
  return __real_pwrite(descriptor, bytes, count, position);
}

namespace tillora {
namespace {

namespace fs = std::filesystem;

void setMayIgnorePermissions(bool may) {
  __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
  __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3] = {};
  if (syscall(SYS_capget, &header, sets) != 0) return;
  // Only a permitted capability can be made effective, so without it this mask is zero and nothing
  // changes. The permitted set stays as it is, which lets the right be raised again later.
  const uint32_t right = CAP_TO_MASK(CAP_DAC_OVERRIDE) & sets[0].permitted;
  sets[0].effective = may ? sets[0].effective | right : sets[0].effective & ~right;
  syscall(SYS_capset, &header, sets);
}

}  // namespace

FullDisk::FullDisk(size_t room) { roomLeft = room; }
FullDisk::~FullDisk() { roomLeft.reset(); }
bool FullDisk::hasRunOut() const { return roomLeft == 0u; }

UnwritableDatabase::UnwritableDatabase(int error) {
  writeError = error;
  writesFailed = 0;
  sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
  for (const char* call : kWrites) {
    const auto replacement = std::string_view(call) == "write"
                                 ? reinterpret_cast<sqlite3_syscall_ptr>(&failToWriteAtCursor)
                                 : reinterpret_cast<sqlite3_syscall_ptr>(&failToWrite);
    if (files->xSetSystemCall(files, call, replacement) != SQLITE_OK) throw std::runtime_error(call);
  }
}

UnwritableDatabase::~UnwritableDatabase() {
  sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
  // A null pointer makes SQLite restore its default for that call.
  for (const char* call : kWrites) files->xSetSystemCall(files, call, nullptr);
}

int UnwritableDatabase::failedWrites() const { return writesFailed; }

ReadOnlyFolder::ReadOnlyFolder(std::string folder) : folder_(std::move(folder)) { setWritable(false); }
ReadOnlyFolder::~ReadOnlyFolder() { setWritable(true); }

void ReadOnlyFolder::setWritable(bool writable) const {
  const auto change = writable ? fs::perm_options::add : fs::perm_options::remove;
  fs::permissions(folder_, fs::perms::owner_write, change);
  for (const auto& entry : fs::recursive_directory_iterator(folder_))
    fs::permissions(entry, fs::perms::owner_write, change);
  setMayIgnorePermissions(writable);
}

}  // namespace tillora
