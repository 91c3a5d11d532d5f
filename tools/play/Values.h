// Figures that a journey keeps from the requests it sees, and the `{...}` in its words that use them: a whole number
// worked out from whole numbers and kept figures with +, -, * and /, which drops the remainder, as `{506+score/100}`.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace tillora::play {

using Values = std::map<std::string, int64_t, std::less<>>;
using Names = std::set<std::string, std::less<>>;

// A field word `field={NAME}` of `sent`, where no earlier step keeps NAME: it takes the field's value, a whole number,
// and keeps it as NAME.
struct Keeping {
  std::string field;
  std::string name;
};
std::optional<Keeping> keepingOf(std::string_view word, const Names& kept);

// The word with each `{...}` replaced by its figure; throws Failure when one does not work out.
std::string expand(std::string_view word, const Values& values);
// What makes the word's `{...}` unable to work out with the names kept so far (a brace that is not closed, a sum that
// does not read, a name that nothing kept), or "".
std::string flawOfFigures(std::string_view word, const Names& kept);

// The field's value as a whole number.
std::optional<int64_t> wholeNumber(std::string_view text);

}  // namespace tillora::play
