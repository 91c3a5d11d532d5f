// An element of an art source, which remembers where it was written so that a fault can be reported there.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tillora::artpack {

// A fault that already names its file and line.
class SourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Node {
  std::string tag;  // empty for a run of text
  std::string text;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<Node> children;
  std::shared_ptr<const std::string> file;
  int line = 0;

  const std::string* find(std::string_view name) const;
  bool has(std::string_view name) const { return find(name) != nullptr; }
  std::string get(std::string_view name, std::string_view fallback = "") const;
  bool flag(std::string_view name, bool fallback = false) const;
  void set(std::string_view name, std::string value);
  void erase(std::string_view name);

  // These fail when the attribute is missing or malformed.
  const std::string& required(std::string_view name) const;
  double number(std::string_view name) const;
  double number(std::string_view name, double fallback) const;
  std::vector<double> numbers(std::string_view name, std::size_t count) const;
  void allowOnly(std::string_view names) const;

  // All the text inside the element.
  std::string content() const;
  // The same for equal elements, wherever they were written.
  std::string canonical() const;
  Node withoutChildren() const;

  std::string where() const;
  [[noreturn]] void fail(const std::string& cause) const;
};

Node parseSource(const std::string& file, const std::string& xml);

// Whether `word` is one of the blank-separated `words`.
bool isOneOf(std::string_view word, std::string_view words);
// The trimmed pieces between separators, without the empty ones.
std::vector<std::string> split(std::string_view text, std::string_view separators);
std::string escapeXml(std::string_view text);
// Throws std::invalid_argument unless the whole text is a finite number.
double toNumber(std::string_view text);
std::string toText(double number);

}  // namespace tillora::artpack
