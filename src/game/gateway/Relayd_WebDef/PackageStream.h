// Cuts whole packages out of the bytes of a connection, by the length that each begins with.
#pragma once

#include <optional>
#include <string_view>

#include "runtime/core/ByteArray.h"

namespace tillora::Relayd_WebDef {

class PackageStream {
 public:
  // Five times what the two data fields of a body can hold.
  static constexpr size_t kMaxPackageSize = 1 << 20;

  void append(std::string_view bytes);
  // Nothing until a package is complete. Throws FormatError for a length that no package can have, after which the
  // stream is of no more use.
  std::optional<ByteArray> next();

 private:
  Bytes bytes_;
  size_t taken_ = 0;
};

}  // namespace tillora::Relayd_WebDef
