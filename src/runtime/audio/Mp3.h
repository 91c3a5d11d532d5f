// What can be told of MP3 data from its frame headers, without decoding it.
#pragma once

#include <optional>
#include <string_view>

namespace tillora {

// In milliseconds; nothing when the bytes are no MP3.
std::optional<double> mp3Length(std::string_view bytes);

}  // namespace tillora
