// Storage that is full or read-only for as long as one of these lives, also for the superuser.
#pragma once

#include <cstddef>
#include <string>

namespace tillora {

// The game's writes share `room` bytes and then fail. The program is linked so that its own calls of pwrite come here;
// the service's database, which is a library's, is not affected.
class FullDisk {
 public:
  explicit FullDisk(size_t room);
  ~FullDisk();

  bool hasRunOut() const;
};

// Every write to the service's database fails with `error` for as long as one of these lives: ENOSPC for a full disk,
// EROFS for one that has become read-only.
class UnwritableDatabase {
 public:
  explicit UnwritableDatabase(int error);
  ~UnwritableDatabase();

  int failedWrites() const;
};

// Takes away the write permission of everything in `folder`, and this thread's right to ignore that.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::string folder);
  ~ReadOnlyFolder();

 private:
  void setWritable(bool writable) const;

  std::string folder_;
};

}  // namespace tillora
