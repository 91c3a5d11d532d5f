#include "tests/faults/Disk.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>

namespace {

std::optional<size_t> roomLeft;

}  // namespace

extern "C" ssize_t __real_pwrite(int descriptor, const void* bytes, size_t count, off_t position);

extern "C" ssize_t __wrap_pwrite(int descriptor, const void* bytes, size_t count, off_t position) {
  if (roomLeft == 0u) {
    errno = ENOSPC;
    return -1;
  }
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
  const uint32_t right = CAP_TO_MASK(CAP_DAC_OVERRIDE) & sets[0].permitted;
  sets[0].effective = may ? sets[0].effective | right : sets[0].effective & ~right;
  syscall(SYS_capset, &header, sets);
}

}  // namespace

FullDisk::FullDisk(size_t room) { roomLeft = room; }
FullDisk::~FullDisk() { roomLeft.reset(); }
bool FullDisk::hasRunOut() const { return roomLeft == 0u; }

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
