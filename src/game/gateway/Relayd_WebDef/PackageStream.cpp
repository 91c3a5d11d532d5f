#include "game/gateway/Relayd_WebDef/PackageStream.h"

#include "game/gateway/Relayd_WebDef/TWebPkg1.h"

namespace tillora::Relayd_WebDef {

void PackageStream::append(std::string_view bytes) {
  bytes_.erase(0, std::exchange(taken_, 0));
  bytes_ += bytes;
}

std::optional<ByteArray> PackageStream::next() {
  const std::string_view left = std::string_view(bytes_).substr(taken_);
  if (left.size() < TWebBase::kPkgLenOffset + sizeof(uint32_t)) return std::nullopt;
  const uint32_t length = ByteArray(Bytes(left.substr(TWebBase::kPkgLenOffset, sizeof(uint32_t)))).readUint32();
  if (length < TWebBase::kMinSize || length > kMaxPackageSize) {
    throw FormatError(fmt::format("invalid package length: {}", length));
  }
  if (left.size() < length) return std::nullopt;
  taken_ += length;
  return ByteArray(Bytes(left.substr(0, length)));
}

}  // namespace tillora::Relayd_WebDef
