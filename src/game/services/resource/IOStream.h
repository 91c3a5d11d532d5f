// Reads and writes one file, blocking. Paths are those of File. Failures throw std::runtime_error.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/core/Value.h"
#include "runtime/storage/File.h"

namespace tillora {

class IOStream {
 public:
  static constexpr std::string_view MODEL_BYTES = "BYTES";
  static constexpr std::string_view MODEL_STRING = "STRING";

  // `mode` is "read", "write" (which empties the file), "update" or "append".
  bool open(std::string_view path, std::string_view mode);
  void close() { stream_.reset(); }
  // Never throws.
  static bool hasFile(std::string_view path);

  bool writeString(std::string_view text) { return writeByteArray(text); }
  bool writeByteArray(std::string_view bytes);
  // As AMF3.
  void writeObj(const Value& object);

  // All that is left, as bytes or as text. Any other mode answers what was read last.
  const Bytes& read(std::string_view mode);
  const Bytes& data() const { return data_; }
  uint64_t bytesAvailable() const;
  // In milliseconds since 1970.
  double modificationDate() const;

 private:
  [[noreturn]] void fail(std::string_view action) const;

  File file_;
  std::unique_ptr<FileStream> stream_;
  uint64_t position_ = 0;
  bool readable_ = false;
  Bytes data_;
};

}  // namespace tillora
