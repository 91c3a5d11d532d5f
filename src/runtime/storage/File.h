// Files of the read-only application folder ("app:/") and of the application's storage ("app-storage:/"). No path
// leads out of its folder: one that would is invalid, and every operation on it fails.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/ByteArray.h"
#include "runtime/core/Callback.h"

namespace tillora {

// Says where the two folders are, for this run.
void mountFolders(const std::string& applicationFolder, const std::string& storageFolder);
// Until the run ends, `listener` hears of every write that fails because storage is full or read-only.
void setStorageFailureListener(Callback<> listener);

class File {
 public:
  File() = default;
  // "app:/res/a.png", "app-storage:/Caches/b", or a relative path, which is in the application folder.
  explicit File(std::string_view url);
  static File application(std::string_view path = {});
  static File storage(std::string_view path = {});

  bool valid() const;
  bool isInStorage() const;
  std::string url() const;
  // The last element, with its extension, and the extension without the dot.
  std::string name() const;
  std::string extension() const;
  File parent() const;
  File resolve(std::string_view relativePath) const;
  // Where the system has it, for libraries that open files themselves.
  std::string nativePath() const;

  bool exists() const;
  bool isDirectory() const;
  uint64_t size() const;
  // In milliseconds since 1970; 0 when there is no such file.
  double modificationTime() const;
  // What the folder holds, in name order.
  std::vector<File> list() const;

  std::optional<Bytes> read() const;
  // Reads on a worker and answers in a later turn.
  void readAsync(Callback<std::optional<Bytes>> done) const;

  // These work in storage only, create missing folders, and say whether they succeeded.
  // write() replaces the file in one step, so a crash leaves the old content or the new.
  bool write(std::string_view bytes) const;
  bool append(std::string_view bytes) const;
  bool createDirectory() const;
  bool moveTo(const File& target) const;
  // A folder goes with all it holds.
  bool remove() const;

  bool operator==(const File&) const = default;

 private:
  enum class Root { None, Application, Storage };

  File(Root root, std::string_view path);

  Root root_ = Root::None;
  std::string path_;
};

// A file kept open for reading and writing at any position.
class FileStream {
 public:
  enum class Mode { Read, Update };

  // Nothing when it cannot be opened. Update creates a missing file.
  static std::unique_ptr<FileStream> open(const File& file, Mode mode);
  FileStream(const FileStream&) = delete;
  FileStream& operator=(const FileStream&) = delete;
  ~FileStream();

  uint64_t size() const;
  // Nothing unless all `count` bytes are there.
  std::optional<Bytes> read(uint64_t position, size_t count) const;
  bool write(uint64_t position, std::string_view bytes);
  bool truncate(uint64_t size);

 private:
  explicit FileStream(int descriptor) : descriptor_(descriptor) {}

  int descriptor_;
};

}  // namespace tillora
