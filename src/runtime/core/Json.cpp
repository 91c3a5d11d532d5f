/*
 * Turns text into a Value and a Value back into text. Reading runs the nlohmann SAX parser, whose
 * events ValueBuilder assembles into a tree. The lenient way tries that strict parser first and,
 * only after a refusal, rewrites the text with toStrictForm and parses again, so what the rewrite
 * cannot mend is still refused. Writing is a recursive walk by JsonWriter, which shares
 * appendEscaped with the rewrite.
 */
#include "runtime/core/Json.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"

namespace tillora {
namespace {

constexpr size_t kMaxDepth = 200;

// Each handler answers whether to go on; false ends sax_parse with false. parse_error does so too,
// which makes bad text an empty result instead of an exception.
class ValueBuilder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  const Value& result() const { return root_; }

  bool null() override { return add(nullptr); }
  bool boolean(bool flag) override { return add(flag); }
  bool number_integer(number_integer_t number) override { return add(number); }
  bool number_unsigned(number_unsigned_t number) override { return add(number); }
  bool number_float(number_float_t number, const string_t&) override { return add(number); }
  bool string(string_t& text) override { return add(text); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return open(Value::map()); }
  bool end_object() override { return close(); }
  bool start_array(size_t) override { return open(Value::list()); }
  bool end_array() override { return close(); }
  bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override { return false; }
  bool key(string_t& text) override {
    key_ = text;
    return true;
  }

 private:
  bool add(Value value) {
    if (open_.empty()) {
      root_ = std::move(value);
    } else if (open_.back().isList()) {
      open_.back().push(std::move(value));
    } else {
      open_.back().set(key_, std::move(value));
    }
    return true;
  }
  // Stores the collection in its parent at once and fills it later through the stack, which needs
  // copies of a list or map Value to share their contents.
  bool open(const Value& collection) {
    add(collection);
    open_.push_back(collection);
    // The new collection is already counted, so 200 levels pass and the 201st stops the parse.
    return open_.size() <= kMaxDepth;
  }
  bool close() {
    open_.pop_back();
    return true;
  }

  Value root_;
  std::vector<Value> open_;
  // One key is enough without a stack: in {"a":{"b":1}} the inner map is stored under a before b
  // replaces it.
  std::string key_;
};

void appendEscaped(std::string& out, char character) {
  // The two texts run in parallel: a newline is at index 4 of the first, and index 4 of the second
  // is n.
  constexpr std::string_view kSpecial = "\"\\\b\f\n\r\t", kLetters = "\"\\bfnrt";
  if (const size_t index = kSpecial.find(character); index != std::string_view::npos) {
    out += {'\\', kLetters[index]};
  } else if (static_cast<unsigned char>(character) < ' ') {
    out += fmt::format("\\u{:04x}", static_cast<int>(character));
  } else {
    // Bytes of multi-byte UTF-8 characters arrive here; the unsigned comparison above keeps them
    // from passing for control characters where char is signed.
    out += character;
  }
}

// Takes a run of \uXXXX escapes off the front. Going through UTF-16 repairs a surrogate that lost its partner.
std::string takeUnicodeEscapes(std::string_view& text) {
  std::u16string units;
  while (text.size() >= 6 && text.starts_with("\\u") &&
         std::ranges::all_of(text.substr(2, 4), [](unsigned char digit) { return std::isxdigit(digit); })) {
    units += static_cast<char16_t>(toInt(parseInt(text.substr(2, 4), 16)));
    text.remove_prefix(6);
  }
  return toUtf8(units);
}

// Moves the inside of a quoted text to `out` in strict form. An unknown escape stands for its second character.
void copyQuoted(std::string_view& text, std::string& out) {
  while (!text.empty() && text.front() != '"') {
    if (const std::string decoded = takeUnicodeEscapes(text); !decoded.empty()) {
      for (const char byte : decoded) appendEscaped(out, byte);
      continue;
    }
    const size_t length = text.front() == '\\' && text.size() > 1 ? 2 : 1;
    if (length == 2 && contains("bfnrt", text.substr(1, 1))) {
      out += text.substr(0, 2);
    } else {
      appendEscaped(out, text[length - 1]);
    }
    text.remove_prefix(length);
  }
}

void skipPast(std::string_view& text, std::string_view end) {
  // The search begins behind the two opening characters, so the star that opens a block comment
  // cannot also close it. An unclosed comment swallows the rest.
  const size_t found = text.find(end, 2);
  text.remove_prefix(found == std::string_view::npos ? text.size() : found + end.size());
}

void dropTrailingComma(std::string& out) {
  // Comments have already become spaces, so a comma in front of one is found too. A comma inside a
  // text is not touched, since the closing quote follows it in `out`.
  const size_t last = out.find_last_not_of(" \t\r\n");
  if (last != std::string::npos && out[last] == ',') out.resize(last);
}

std::string toStrictForm(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    if (text.starts_with("//") || text.starts_with("/*")) {
      skipPast(text, text[1] == '/' ? "\n" : "*/");
      // Keeps the neighbours apart: digits on both sides of a comment must not join into one
      // number.
      out += ' ';
      continue;
    }
    const char character = text.front();
    text.remove_prefix(1);
    if (character == '}' || character == ']') dropTrailingComma(out);
    out += character;
    if (character == '"') {
      copyQuoted(text, out);
      // A text that never ends gets no closing quote, so the strict parser refuses it.
      if (text.empty()) break;
      out += '"';
      text.remove_prefix(1);
    }
  }
  return out;
}

class JsonWriter {
 public:
  std::string take() { return std::move(out_); }

  void write(const Value& value) {
    if (value.isText()) {
      writeText(value.toText());
    } else if (value.isBoolean() || (value.isNumber() && std::isfinite(value.toNumber()))) {
      out_ += value.toText();
    } else if ((value.isList() || value.isMap()) && std::ranges::find(open_, value) == open_.end()) {
      // Holds the collections being written, outermost first, so one met again inside itself
      // becomes null instead of endless recursion. The pop afterwards lets a list that occurs
      // twice side by side be written twice.
      open_.push_back(value);
      value.isList() ? writeList(value) : writeMap(value);
      open_.pop_back();
    } else {
      out_ += "null";
    }
  }

 private:
  void writeText(std::string_view text) {
    out_ += '"';
    for (const char byte : repairUtf8(text)) appendEscaped(out_, byte);
    out_ += '"';
  }

  void writeList(const Value& list) {
    out_ += '[';
    const char* separator = "";
    for (const Value& item : list.items()) {
      out_ += std::exchange(separator, ",");
      write(item);
    }
    out_ += ']';
  }

  void writeMap(const Value& map) {
    out_ += '{';
    const char* separator = "";
    for (const auto& [key, value] : map.entries()) {
      // Skipped before the separator is used, so a leading undefined entry leaves no stray comma.
      // Lists have no such check, which keeps each item at its index.
      if (value.isUndefined()) continue;
      out_ += std::exchange(separator, ",");
      writeText(key);
      out_ += ':';
      write(value);
    }
    out_ += '}';
  }

  std::string out_;
  std::vector<Value> open_;
};

}  // namespace

std::optional<Value> parseJson(std::string_view text) {
  // The parser would take a zero byte for the end of the text.
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
  ValueBuilder builder;
  if (!nlohmann::json::sax_parse(text, &builder)) return std::nullopt;
  // Read only after a complete parse, so a half-built tree never gets out.
  return builder.result();
}

std::optional<Value> parseJsonLenient(std::string_view text) {
  if (auto value = parseJson(text)) return value;
  return parseJson(toStrictForm(repairUtf8(text)));
}

std::string toJson(const Value& value) {
  JsonWriter writer;
  writer.write(value);
  return writer.take();
}

}  // namespace tillora
