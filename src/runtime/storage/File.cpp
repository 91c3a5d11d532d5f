/*
 * Turns URLs and relative paths into File values under two root folders and does the disk work for
 * them. The constructors pass a path through normalised(), so a File holds a root and a path free
 * of "..", or is invalid. nativePath() puts the folder given to mountFolders() in front, so
 * mounting has to come before any disk access. Calls that change a file first ask writablePath()
 * or isInStorage(), and a FileStream holds one open descriptor for reads and writes at given
 * positions.
 */
#include "runtime/storage/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "runtime/core/Loop.h"
#include "runtime/core/Run.h"
#include "runtime/core/Text.h"
#include "runtime/storage/NativeFiles.h"

namespace tillora {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kApplicationScheme = "app:", kStorageScheme = "app-storage:";

std::string mountedApplicationFolder;
std::string mountedStorageFolder;
Callback<> storageFailureListener;
const ResetEachRun kReset(mountedApplicationFolder, mountedStorageFolder, storageFailureListener);

// The path without empty, "." and ".." elements; nothing when it leads where it must not.
std::optional<std::string> normalised(std::string_view path) {
  // System calls take the path as a C string that ends at the first zero byte, so they would open
  // a different path from the one checked here.
  if (path.find('\0') != std::string_view::npos) return std::nullopt;
  std::vector<std::string> elements;
  for (std::string& element : split(path, "/")) {
    if (element == "..") {
      if (elements.empty()) return std::nullopt;
      elements.pop_back();
    } else if (!element.empty() && element != ".") {
      elements.push_back(std::move(element));
    }
  }
  // This comes after ".." is resolved, so "a/../.private" is refused too. Only the first element
  // counts: a folder of that name deeper down is allowed.
  if (!elements.empty() && elements.front() == kPrivateFolder) return std::nullopt;
  return join(elements, "/");
}

// Where a file that may be changed lies: one in storage, other than that folder itself. Empty for any other.
std::string writablePath(const File& file) {
  // The name is empty just for the root folder, and leaving that out keeps remove() and moveTo()
  // from taking away the whole storage.
  return file.isInStorage() && !file.name().empty() ? file.nativePath() : "";
}

}  // namespace

void mountFolders(const std::string& applicationFolder, const std::string& storageFolder) {
  mountedApplicationFolder = applicationFolder;
  mountedStorageFolder = storageFolder;
}

void setStorageFailureListener(Callback<> listener) { storageFailureListener = std::move(listener); }

bool writeFailed() {
  constexpr int kCauses[] = {ENOSPC, EDQUOT, EFBIG, EROFS, EACCES, EPERM};
  // Saved before notify(), which may change errno, and put back after it, because
  // SharedObject::flush() still reads errno to say why the write failed.
  const int cause = errno;
  if (std::ranges::count(kCauses, cause) > 0) notify(storageFailureListener);
  errno = cause;
  return false;
}

// The file stays invalid unless a branch assigns one. The last branch wants no colon in the first
// element, so "res/a:b.png" is an application file while "other:a" and "/a" are invalid. An empty
// URL means the application folder itself.
File::File(std::string_view url) {
  if (url.starts_with(kStorageScheme)) {
    *this = storage(url.substr(kStorageScheme.size()));
  } else if (url.starts_with(kApplicationScheme)) {
    *this = application(url.substr(kApplicationScheme.size()));
  } else if (!url.starts_with('/') && !contains(url.substr(0, url.find('/')), ":")) {
    *this = application(url);
  }
}

File File::application(std::string_view path) { return File(Root::Application, path); }
File File::storage(std::string_view path) { return File(Root::Storage, path); }

// A refused path leaves both fields at their defaults, so invalid files compare equal. The root is
// tested because resolve() passes on that of an invalid file, which must stay invalid.
File::File(Root root, std::string_view path) {
  if (auto inside = normalised(path); inside && root != Root::None) {
    root_ = root;
    path_ = std::move(*inside);
  }
}

bool File::valid() const { return root_ != Root::None; }
bool File::isInStorage() const { return root_ == Root::Storage; }

std::string File::url() const {
  return valid() ? std::string(isInStorage() ? kStorageScheme : kApplicationScheme) + "/" + path_ : "";
}

std::string File::name() const { return path_.substr(path_.rfind('/') + 1); }

std::string File::extension() const {
  const std::string last = name();
  const size_t dot = last.rfind('.');
  return dot == std::string::npos ? "" : last.substr(dot + 1);
}

// The parent of "a" is the root folder, with an empty path; the parent of that is invalid, since
// ".." has nothing left to drop.
File File::parent() const { return resolve(".."); }
File File::resolve(std::string_view relativePath) const { return File(root_, path_ + "/" + std::string(relativePath)); }

// The empty path, which an invalid or unmounted file has, fails every system call.
std::string File::nativePath() const {
  const std::string& folder = isInStorage() ? mountedStorageFolder : mountedApplicationFolder;
  if (!valid() || folder.empty()) return {};
  return path_.empty() ? folder : folder + "/" + path_;
}

bool File::exists() const { return access(nativePath().c_str(), F_OK) == 0; }

bool File::isDirectory() const {
  std::error_code error;
  return fs::is_directory(nativePath(), error);
}

double File::modificationTime() const {
  struct stat status {};
  if (::stat(nativePath().c_str(), &status) != 0) return 0;
  return static_cast<double>(status.st_mtim.tv_sec * 1000 + status.st_mtim.tv_nsec / 1'000'000);
}

uint64_t File::size() const {
  std::error_code error;
  const uint64_t size = fs::file_size(nativePath(), error);
  return error ? 0 : size;
}

std::vector<File> File::list() const {
  std::vector<File> files;
  std::error_code error;
  // An error turns the iterator into the end iterator, so a folder that cannot be opened gives an
  // empty list.
  for (fs::directory_iterator entry(nativePath(), error); entry != fs::directory_iterator(); entry.increment(error)) {
    // resolve() refuses the private folder, which keeps it out of the storage folder's list.
    if (File file = resolve(entry->path().filename().string()); file.valid()) files.push_back(std::move(file));
  }
  std::ranges::sort(files, {}, &File::path_);
  return files;
}

std::optional<Bytes> File::read() const { return readNativeFile(nativePath()); }

void File::readAsync(Callback<std::optional<Bytes>> done) const {
  const auto bytes = std::make_shared<std::optional<Bytes>>();
  // The path is worked out before the worker starts, so the worker does not read the mounted
  // folder names.
  loop().runInBackground([bytes, path = nativePath()] { *bytes = readNativeFile(path); },
                         [bytes, done = std::move(done)] { notify(done, std::move(*bytes)); });
}

bool File::write(std::string_view bytes) const {
  const std::string path = writablePath(*this);
  return !path.empty() && replaceNativeFile(path, bytes, false);
}

bool File::append(std::string_view bytes) const {
  const auto stream = FileStream::open(*this, FileStream::Mode::Update);
  return stream && stream->write(stream->size(), bytes);
}

bool File::createDirectory() const {
  std::error_code error;
  if (isInStorage()) fs::create_directories(nativePath(), error);
  return isInStorage() && !error;
}

bool File::moveTo(const File& target) const {
  const std::string from = writablePath(*this), to = writablePath(target);
  // exists() comes before createParentFolders(), so a missing source leaves no new folders behind.
  // rename() replaces a file already at the target.
  return !from.empty() && !to.empty() && exists() && createParentFolders(to) && rename(from.c_str(), to.c_str()) == 0;
}

bool File::remove() const {
  const std::string path = writablePath(*this);
  std::error_code error;
  // remove_all() counts what it deleted, so removing a file that is not there answers false.
  return !path.empty() && fs::remove_all(path, error) > 0 && !error;
}

std::unique_ptr<FileStream> FileStream::open(const File& file, Mode mode) {
  const bool update = mode == Mode::Update;
  const std::string path = update ? writablePath(file) : file.nativePath();
  if (path.empty() || file.isDirectory() || (update && !createParentFolders(path))) return nullptr;
  const int descriptor = ::open(path.c_str(), O_CLOEXEC | (update ? O_RDWR | O_CREAT : O_RDONLY), S_IRUSR | S_IWUSR);
  return descriptor < 0 ? nullptr : std::unique_ptr<FileStream>(new FileStream(descriptor));
}

FileStream::~FileStream() { close(descriptor_); }

uint64_t FileStream::size() const {
  struct stat status;
  return fstat(descriptor_, &status) == 0 ? status.st_size : 0;
}

std::optional<Bytes> FileStream::read(uint64_t position, size_t count) const {
  // Asking for the size costs as much as a small read, so it is done only where it can save a large allocation.
  constexpr size_t kSmallRead = 4096;
  // A count of 0 is checked as well, because readAt() succeeds for no bytes at any position. A
  // small read past the end fails in readAt() itself.
  if (count == 0 || count > kSmallRead) {
    const uint64_t total = size();
    // The first test keeps the subtraction from wrapping. With 10000 bytes in all and position
    // 8000, a count of 5000 is more than the 2000 left.
    if (position > total || count > total - position) return std::nullopt;
  }
  Bytes bytes(count, '\0');
  if (!readAt(descriptor_, position, bytes)) return std::nullopt;
  return bytes;
}

bool FileStream::write(uint64_t position, std::string_view bytes) {
  return writeAt(descriptor_, position, bytes) || writeFailed();
}
bool FileStream::truncate(uint64_t size) { return ftruncate(descriptor_, static_cast<off_t>(size)) == 0; }

}  // namespace tillora
