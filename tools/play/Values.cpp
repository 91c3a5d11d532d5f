/*
 * Works out the `{...}` in a journey's words. replaceBraces() cuts a word at its braces and hands
 * each inside to a callback, which here runs Sum, a recursive descent: sum() calls product(),
 * product() calls factor(), and a shared position moves past what each has read. expand() and
 * flawOfFigures() take this same path and differ only in the lookup that gives a name its figure,
 * so a change to the syntax reaches both. Nothing is held between calls.
 */
#include "tools/play/Values.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>

#include "tools/play/Journey.h"

namespace tillora::play {
namespace {

using Lookup = std::function<std::optional<int64_t>(std::string_view)>;

// The cast matters: std::isalpha is undefined for a negative char, which a byte of UTF-8 text can
// be.
bool isNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isNamePart(char c) { return isNameStart(c) || std::isdigit(static_cast<unsigned char>(c)); }

bool isName(std::string_view text) {
  return !text.empty() && isNameStart(text.front()) && std::ranges::all_of(text, isNamePart);
}

// Reads a sum at a time; throws Failure naming the whole `{...}`.
class Sum {
 public:
  // Holds a view and a reference, so the text and the lookup must both outlive the Sum.
  Sum(std::string_view text, const Lookup& lookup) : text_(text), lookup_(lookup) {}

  // sum() stops at the first character it cannot use, so anything left over is an error: `1 + 2`
  // fails at its first space, as nothing skips blanks.
  int64_t value() {
    const int64_t result = sum();
    if (at_ != text_.size()) fail("does not read as a sum");
    return result;
  }

 private:
  [[noreturn]] void fail(std::string_view why) const { throw Failure(fmt::format("{{{}}} {}", text_, why)); }

  bool take(char c) {
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }

  // Works from left to right, so `10-3-2` is 5.
  int64_t sum() {
    int64_t result = product();
    while (true) {
      if (take('+')) {
        result += product();
      } else if (take('-')) {
        result -= product();
      } else {
        return result;
      }
    }
  }

  // Binds tighter than sum(): with score at 250, `506+score/100` is 506+2, or 508. Each division
  // drops its remainder before the next step, so `7/2*2` is 6.
  int64_t product() {
    int64_t result = factor();
    while (true) {
      if (take('*')) {
        result *= factor();
      } else if (take('/')) {
        const int64_t divisor = factor();
        if (divisor == 0) fail("divides by 0");
        result /= divisor;
      } else {
        return result;
      }
    }
  }

  // A minus belongs to the factor after it, so `2*-3` is -6.
  int64_t factor() {
    if (take('-')) return -factor();
    const size_t start = at_;
    if (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
      while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) ++at_;
      const std::optional<int64_t> number = wholeNumber(text_.substr(start, at_ - start));
      if (!number) fail("holds a number too large");
      return *number;
    }
    if (at_ < text_.size() && isNameStart(text_[at_])) {
      while (at_ < text_.size() && isNamePart(text_[at_])) ++at_;
      const std::string_view name = text_.substr(start, at_ - start);
      const std::optional<int64_t> value = lookup_(name);
      if (!value) fail(fmt::format("uses {}, which no earlier sent keeps", name));
      return *value;
    }
    fail("does not read as a sum");
  }

  std::string_view text_;
  const Lookup& lookup_;
  size_t at_ = 0;
};

// Replaces each {...} of the word by what `figure` makes of its inside.
std::string replaceBraces(std::string_view word, const std::function<int64_t(std::string_view)>& figure) {
  std::string result;
  size_t at = 0;
  while (at < word.size()) {
    const size_t open = word.find_first_of("{}", at);
    if (open == std::string_view::npos) break;
    if (word[open] == '}') throw Failure(fmt::format("{} has a }} that no {{ opens", word));
    // Looks for either brace, so that a second `{` before the `}` is refused instead of nested.
    const size_t close = word.find_first_of("{}", open + 1);
    if (close == std::string_view::npos || word[close] == '{')
      throw Failure(fmt::format("{} has a {{ that is not closed", word));
    result += word.substr(at, open - at);
    result += std::to_string(figure(word.substr(open + 1, close - open - 1)));
    at = close + 1;
  }
  result += word.substr(at);
  return result;
}

}  // namespace

std::optional<int64_t> wholeNumber(std::string_view text) {
  int64_t number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // from_chars stops at the first character that does not fit, so `12a` leaves stop short of end,
  // and a number beyond int64_t sets error. A leading minus is read; a plus or a blank is not.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return number;
}

std::optional<Keeping> keepingOf(std::string_view word, const Names& kept) {
  const size_t equals = word.find('=');
  // Without this, `field=` would reach front() and back() with an empty value, which is undefined.
  if (equals == std::string_view::npos || word.size() < equals + 3) return std::nullopt;
  const std::string_view value = word.substr(equals + 1);
  if (value.front() != '{' || value.back() != '}') return std::nullopt;
  const std::string_view name = value.substr(1, value.size() - 2);
  // `score={best}` keeps best the first time; once best is in `kept`, the same word is no keeping.
  if (!isName(name) || kept.contains(name)) return std::nullopt;
  return Keeping{.field = std::string(word.substr(0, equals)), .name = std::string(name)};
}

std::string expand(std::string_view word, const Values& values) {
  const Lookup lookup = [&](std::string_view name) -> std::optional<int64_t> {
    const auto found = values.find(name);
    return found == values.end() ? std::nullopt : std::optional(found->second);
  };
  return replaceBraces(word, [&](std::string_view inside) { return Sum(inside, lookup).value(); });
}

// A dry run of expand() whose text is thrown away. A word can pass here and still fail there:
// `{5/score}` works out with 1 but not when score turns out to be 0.
std::string flawOfFigures(std::string_view word, const Names& kept) {
  // Every kept figure counts as 1 here: what divides by 0 then is a 0 that the journey wrote.
  const Lookup lookup = [&](std::string_view name) -> std::optional<int64_t> {
    return kept.contains(name) ? std::optional<int64_t>(1) : std::nullopt;
  };
  try {
    replaceBraces(word, [&](std::string_view inside) { return Sum(inside, lookup).value(); });
  } catch (const Failure& failure) {
    return failure.what();
  }
  return "";
}

}  // namespace tillora::play
