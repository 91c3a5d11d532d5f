/*
 * Wraps one FileStream with a position of its own, which reads and writes share and move forward.
 * open must come first, since it chooses the file, the starting position and whether reading is
 * allowed.
 */
#include "game/services/resource/IOStream.h"

#include <fmt/core.h>

#include <stdexcept>

#include "runtime/core/Codecs.h"

namespace tillora {

bool IOStream::open(std::string_view path, std::string_view mode) {
  close();
  // Set before the mode is checked, because fail names this file in its message.
  file_ = File(path);
  const bool writing = mode == "write" || mode == "update" || mode == "append";
  if (!writing && mode != "read") fail("open");
  if (writing) file_.parent().createDirectory();

  stream_ = FileStream::open(file_, writing ? FileStream::Mode::Update : FileStream::Mode::Read);
  if (!stream_ || (mode == "write" && !stream_->truncate(0))) fail("open");
  // "update" keeps the content and begins at 0, so writes replace bytes in place; "append" begins
  // at the end.
  position_ = mode == "append" ? stream_->size() : 0;
  readable_ = mode == "read" || mode == "update";
  return true;
}

bool IOStream::hasFile(std::string_view path) {
  return FileStream::open(File(path), FileStream::Mode::Read) != nullptr;
}

bool IOStream::writeByteArray(std::string_view bytes) {
  if (!stream_ || !stream_->write(position_, bytes)) fail("write");
  position_ += bytes.size();
  return true;
}

void IOStream::writeObj(const Value& object) { writeByteArray(amf3Encode(object)); }

// The answer refers to data_, so the next successful read replaces it. A stream opened for "write"
// or "append" is refused here.
const Bytes& IOStream::read(std::string_view mode) {
  if (mode != MODEL_BYTES && mode != MODEL_STRING) return data_;
  auto rest = stream_ && readable_ ? stream_->read(position_, bytesAvailable()) : std::nullopt;
  if (!rest) fail("read");
  position_ += rest->size();
  return data_ = std::move(*rest);
}

// The sizes are unsigned, so a position at or past the end must give 0 instead of wrapping round.
uint64_t IOStream::bytesAvailable() const {
  return stream_ && position_ < stream_->size() ? stream_->size() - position_ : 0;
}

double IOStream::modificationDate() const { return file_.modificationTime(); }

void IOStream::fail(std::string_view action) const {
  throw std::runtime_error(fmt::format("cannot {} the file \"{}\"", action, file_.url()));
}

}  // namespace tillora
