/*
 * Reads and replaces whole files by system path, and moves bytes at a position of an open
 * descriptor. A replacement is written to a temporary file and renamed into place, so readers see
 * the old content or the new. Failures leave their cause in errno, which writeFailed() reads, so
 * steps that clean up have to preserve it.
 */
#include "runtime/storage/NativeFiles.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "runtime/core/Diagnostics.h"

namespace tillora {
namespace {

// Repeats a read or write, which may do only part of its job, until all the bytes are through.
template <class Transfer, class Byte>
bool transferAll(Transfer transfer, int descriptor, uint64_t position, Byte* bytes, size_t count) {
  for (size_t done = 0; done < count;) {
    const ssize_t step = transfer(descriptor, bytes + done, count - done, static_cast<off_t>(position + done));
    if (step < 0 && errno == EINTR) continue;
    // pread() answers 0 at the end of the file, so a range that runs past it fails instead of
    // looping for ever.
    if (step <= 0) return false;
    done += step;
  }
  return true;
}

}  // namespace

std::optional<Bytes> readNativeFile(const std::string& path) {
  // Without O_NONBLOCK, opening a named pipe would wait for a writer before the test for a regular
  // file could turn it away.
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) return std::nullopt;
  std::optional<Bytes> bytes;
  if (struct stat status; fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
    if (!readAt(descriptor, 0, bytes.emplace(status.st_size, '\0'))) bytes.reset();
  }
  close(descriptor);
  return bytes;
}

bool replaceNativeFile(const std::string& path, std::string_view bytes, bool durable) {
  if (!createParentFolders(path)) return writeFailed();
  // The temporary file is in the same folder because rename() cannot cross file systems.
  std::string temporary = std::filesystem::path(path).replace_filename(".writing-XXXXXX");
  const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
  if (descriptor < 0) return writeFailed();
  const bool written = writeAt(descriptor, 0, bytes) && (!durable || fdatasync(descriptor) == 0);
  if (close(descriptor) == 0 && written && rename(temporary.c_str(), path.c_str()) == 0) return true;
  // unlink() may change errno, which writeFailed() needs.
  const int cause = errno;
  unlink(temporary.c_str());
  errno = cause;
  return writeFailed();
}

void moveAside(const std::string& path) {
  std::string target = path + ".damaged";
  // For "a" the names tried are "a.damaged", "a.2.damaged", "a.3.damaged" and so on.
  for (int n = 2; access(target.c_str(), F_OK) == 0; ++n) target = fmt::format("{}.{}.damaged", path, n);
  if (rename(path.c_str(), target.c_str()) == 0) trace("a damaged file was moved to " + target);
}

bool createParentFolders(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  // The library reports through its own error object; callers go on to writeFailed(), which looks
  // at errno.
  errno = error.value();
  return !error;
}

bool readAt(int descriptor, uint64_t position, Bytes& bytes) {
  return transferAll(pread, descriptor, position, bytes.data(), bytes.size());
}

bool writeAt(int descriptor, uint64_t position, std::string_view bytes) {
  return transferAll(pwrite, descriptor, position, bytes.data(), bytes.size());
}

}  // namespace tillora
