// The `{...}` expressions of art sources. Every value is a text; arithmetic reads it as a number.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace tillora::artpack {

struct Scope {
  const Scope* outer = nullptr;
  std::map<std::string, std::string, std::less<>> values;

  const std::string* find(std::string_view name) const;
};

// These throw std::invalid_argument.
std::string evaluate(std::string_view expression, const Scope& scope);
// Replaces every `{expression}` in the text by its value.
std::string interpolate(std::string_view text, const Scope& scope);
// 0xRRGGBB of "#rgb" or "#rrggbb".
std::uint32_t toColor(std::string_view text);

bool isTrue(std::string_view value);

}  // namespace tillora::artpack
