// Bytes written the way a person works them out: "0A 00 09".
#pragma once

#include "runtime/core/Codecs.h"
#include "runtime/core/Text.h"

namespace tillora {

inline Bytes hex(std::string_view digits) { return hexDecode(toLower(replaceAll(digits, " ", ""))).value(); }
inline ByteArray hexBuffer(std::string_view digits) { return ByteArray(hex(digits)); }

}  // namespace tillora
