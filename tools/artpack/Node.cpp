/*
 * Turns XML text into a tree of Node values and gives checked access to what they hold. Parsing
 * copies everything out of the pugixml document, so the tree outlives it, and stamps a file and
 * line on each node. Attribute lookups go through find, and a missing or malformed value ends in
 * fail, which throws a SourceError naming that position. The free functions at the end handle the
 * word lists and numbers written inside attributes.
 */
#include "tools/artpack/Node.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>

namespace tillora::artpack {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

class Parser {
 public:
  // Notes the offset of each newline once, so that at() can find a line by binary search. The file
  // name is held by a shared pointer, and all nodes of a source share the one string.
  Parser(const std::string& file, const std::string& xml) : file_(std::make_shared<std::string>(file)) {
    for (std::size_t i = 0; i < xml.size(); ++i) {
      if (xml[i] == '\n') lineEnds_.push_back(static_cast<std::ptrdiff_t>(i));
    }
  }

  Node at(std::ptrdiff_t offset) const {
    return {.file = file_,
            .line = 1 + static_cast<int>(std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin())};
  }

  Node convert(pugi::xml_node source) const {
    Node node = at(source.offset_debug());
    node.tag = source.name();
    node.text = source.value();
    for (pugi::xml_attribute attribute : source.attributes()) {
      // A repeat must be refused here, since find returns the first match and would hide the
      // second value.
      if (node.has(attribute.name())) node.fail(std::string("the attribute ") + attribute.name() + " is given twice");
      node.attributes.emplace_back(attribute.name(), attribute.value());
    }
    for (pugi::xml_node child : source.children()) node.children.push_back(convert(child));
    return node;
  }

 private:
  std::shared_ptr<const std::string> file_;
  std::vector<std::ptrdiff_t> lineEnds_;
};

// The control characters mark where a node starts, where a field starts and where the node ends.
// Without them, tag "ab" with text "c" would read the same as tag "a" with text "bc". File and
// line are left out, but the order of attributes and children counts.
void writeCanonical(const Node& node, std::string& out) {
  out.append(1, '\1').append(node.tag).append(1, '\2').append(node.text);
  for (const auto& [name, value] : node.attributes) out.append(1, '\2').append(name).append(1, '=').append(value);
  for (const Node& child : node.children) writeCanonical(child, out);
  out += '\3';
}

}  // namespace

const std::string* Node::find(std::string_view name) const {
  for (const auto& [key, value] : attributes) {
    if (key == name) return &value;
  }
  return nullptr;
}

std::string Node::get(std::string_view name, std::string_view fallback) const {
  const std::string* value = find(name);
  return value ? *value : std::string(fallback);
}

bool Node::flag(std::string_view name, bool fallback) const {
  const std::string* value = find(name);
  if (!value) return fallback;
  if (!isOneOf(*value, "true false 1 0")) fail(std::string(name) + " must be true or false");
  return isOneOf(*value, "true 1");
}

void Node::set(std::string_view name, std::string value) {
  // Erasing first keeps names unique. The attribute moves to the end of the list, which also
  // changes the canonical text.
  erase(name);
  attributes.emplace_back(name, std::move(value));
}

void Node::erase(std::string_view name) {
  std::erase_if(attributes, [&](const auto& attribute) { return attribute.first == name; });
}

// The reference points into the attribute list, so it must not be kept across set or erase.
const std::string& Node::required(std::string_view name) const {
  const std::string* value = find(name);
  if (!value) fail("<" + tag + "> needs the attribute " + std::string(name));
  return *value;
}

double Node::number(std::string_view name) const { return numbers(name, 1)[0]; }

double Node::number(std::string_view name, double fallback) const { return has(name) ? number(name) : fallback; }

std::vector<double> Node::numbers(std::string_view name, std::size_t count) const {
  std::vector<double> values;
  try {
    for (const std::string& piece : split(required(name), ", ")) values.push_back(toNumber(piece));
  } catch (const std::invalid_argument& error) {
    fail(std::string(name) + ": " + error.what());
  }
  if (values.size() != count) fail(std::string(name) + " must hold " + std::to_string(count) + " number(s)");
  return values;
}

void Node::allowOnly(std::string_view names) const {
  for (const auto& [name, value] : attributes) {
    if (!isOneOf(name, names)) fail("<" + tag + "> has no attribute " + name + "; it takes: " + std::string(names));
  }
}

std::string Node::content() const {
  std::string all = text;
  for (const Node& child : children) all += child.content();
  return all;
}

std::string Node::canonical() const {
  std::string out;
  writeCanonical(*this, out);
  return out;
}

// The values are matched to the members by position, so this line depends on their order in the
// struct. File and line are kept so that the copy can still report faults.
Node Node::withoutChildren() const { return {tag, text, attributes, {}, file, line}; }

std::string Node::where() const { return (file ? *file : "?") + ":" + std::to_string(line); }

void Node::fail(const std::string& cause) const { throw SourceError(where() + ": " + cause); }

Node parseSource(const std::string& file, const std::string& xml) {
  Parser parser(file, xml);
  pugi::xml_document document;
  // Trimming strips the blanks around each run of text, so indentation in the source does not
  // reach the nodes.
  auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata);
  if (!result) parser.at(result.offset).fail(result.description());
  return parser.convert(document.document_element());
}

// A hit inside a longer word does not count. Looking for "gain" in "regain gain" first hits at 2,
// where the letter before it rules it out, and then at 7, where it stands alone.
bool isOneOf(std::string_view word, std::string_view words) {
  if (word.empty()) return false;
  for (std::size_t at = words.find(word); at != words.npos; at = words.find(word, at + 1)) {
    std::size_t end = at + word.size();
    if ((at == 0 || words[at - 1] == ' ') && (end == words.size() || words[end] == ' ')) return true;
  }
  return false;
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  for (std::size_t start = 0; start < text.size();) {
    // Without a further separator the piece runs to the end of the text, and the step past it
    // below ends the loop.
    std::size_t end = std::min(text.find_first_of(separators, start), text.size());
    std::string_view piece = text.substr(start, end - start);
    if (std::size_t first = piece.find_first_not_of(kBlanks); first != piece.npos) {
      pieces.emplace_back(piece.substr(first, piece.find_last_not_of(kBlanks) - first + 1));
    }
    start = end + 1;
  }
  return pieces;
}

std::string escapeXml(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

double toNumber(std::string_view text) {
  double number = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops at the first character it can't use, so "12px" is caught by comparing the
  // end. It also reads "inf" and "nan", which the last test refuses.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
    throw std::invalid_argument("\"" + std::string(text) + "\" is not a number");
  }
  return number;
}

// Rounds to five decimals and writes the shortest plain form, without an exponent: 1.234567 gives
// "1.23457" and 3.0 gives "3". The buffer has room for the 309 digits of the largest double.
std::string toText(double number) {
  constexpr double kSteps = 1e5;
  char buffer[400];
  double rounded = std::round(number * kSteps) / kSteps + 0.0;  // adding zero turns -0 into 0
  return {buffer, std::to_chars(buffer, std::end(buffer), rounded, std::chars_format::fixed).ptr};
}

}  // namespace tillora::artpack
