// JSON to and from Value. Safe on any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/Value.h"

namespace tillora {

// Nothing for malformed or absurdly nested text.
std::optional<Value> parseJson(std::string_view text);
// Also takes what servers and hand-written configuration get wrong: comments, trailing commas, raw control characters
// and unknown escapes in texts.
std::optional<Value> parseJsonLenient(std::string_view text);

// Undefined entries are left out; objects, callables, cycles and non-finite numbers are written as null.
std::string toJson(const Value& value);

}  // namespace tillora
