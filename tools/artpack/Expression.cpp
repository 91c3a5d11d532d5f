/*
 * Evaluates the expressions inside braces while parsing them, without building a tree. interpolate
 * cuts a text at its braces and hands each piece to evaluate, which runs an Evaluator over it. The
 * Evaluator's methods descend from the loosest construct to the tightest, choice, binary, operand,
 * and each removes what it has read from the front of rest_. Values pass between them as strings
 * and become numbers only where an operator or function needs one.
 */
#include "tools/artpack/Expression.h"

#include <glib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "tools/artpack/Node.h"

namespace tillora::artpack {
namespace {

using Arguments = std::vector<std::string>;

double radians(const std::string& degrees) { return toNumber(degrees) * std::numbers::pi / 180; }

// A number in [0, 1) that depends only on the seed, so that scattered things stay where they are.
double scatter(const std::string& seed) {
  // The seed is hashed as text, so '1' and '01' are different seeds. The two extra rounds carry
  // changes in the low bits up into the top 16, which alone form the result, so the largest is
  // 65535/65536.
  std::uint64_t hash = 1469598103934665603u;
  for (unsigned char c : seed) hash = (hash ^ c) * 1099511628211u;
  for (int round = 0; round < 2; ++round) hash = (hash ^ hash >> 31) * 0x9e3779b97f4a7c15u;
  return static_cast<double>(hash >> 48) / 65536;
}

std::string mixColors(std::string_view from, std::string_view to, double share) {
  std::uint32_t a = toColor(from), b = toColor(to);
  auto channel = [&](int shift) {
    // The share is clamped, so no channel can leave 0 to 255 and each fits two hex digits. Half
    // way from #000000 to #ffffff is 127.5, which rounds to 128 and gives #808080.
    return static_cast<unsigned>(std::lround(std::lerp(a >> shift & 255, b >> shift & 255, std::clamp(share, 0., 1.))));
  };
  char text[16];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(16), channel(8), channel(0));
  return text;
}

std::string pick(const Arguments& a) {
  Arguments items = split(a[0], " ");
  // An empty list must stop here, since fmod by 0 gives no usable index.
  if (items.empty()) throw std::invalid_argument("pick from an empty list");
  // The number wraps around the list and its fraction is dropped: 4 in a list of three gives index
  // 1. A bare rand result is below 1 and so picks the first item; it has to be multiplied by the
  // list's length first.
  return items[static_cast<std::size_t>(std::fmod(std::abs(toNumber(a[1])), static_cast<double>(items.size())))];
}

struct Function {
  std::string_view name;
  // Evaluator::call compares this with the argument count before calling, so the functions index
  // their arguments without a check.
  std::size_t arity;
  std::string (*call)(const Arguments&);
};

constexpr Function kFunctions[] = {
    {"sin", 1, [](const Arguments& a) { return toText(std::sin(radians(a[0]))); }},
    {"cos", 1, [](const Arguments& a) { return toText(std::cos(radians(a[0]))); }},
    {"abs", 1, [](const Arguments& a) { return toText(std::abs(toNumber(a[0]))); }},
    {"floor", 1, [](const Arguments& a) { return toText(std::floor(toNumber(a[0]))); }},
    {"min", 2, [](const Arguments& a) { return toText(std::min(toNumber(a[0]), toNumber(a[1]))); }},
    {"max", 2, [](const Arguments& a) { return toText(std::max(toNumber(a[0]), toNumber(a[1]))); }},
    {"ramp", 3,
     [](const Arguments& a) {
       // The position of the first value between the other two, kept within 0 and 1: ramp(15, 10,
       // 20) is 0.5. The limits may fall as well: ramp(12, 20, 10) is 0.8.
       return toText(std::clamp((toNumber(a[0]) - toNumber(a[1])) / (toNumber(a[2]) - toNumber(a[1])), 0., 1.));
     }},
    {"rand", 1, [](const Arguments& a) { return toText(scatter(a[0])); }},
    {"pick", 2, pick},
    {"length", 1, [](const Arguments& a) { return std::to_string(g_utf8_strlen(a[0].c_str(), -1)); }},
    {"code", 1, [](const Arguments& a) { return std::to_string(g_utf8_get_char(a[0].c_str())); }},
    {"mix", 3, [](const Arguments& a) { return mixColors(a[0], a[1], toNumber(a[2])); }},
    {"lighter", 2, [](const Arguments& a) { return mixColors(a[0], "#ffffff", toNumber(a[1])); }},
    {"darker", 2, [](const Arguments& a) { return mixColors(a[0], "#1e0a00", toNumber(a[1])); }},
};

// Binary operators, loosest first. Where one sign begins another, the longer comes first.
constexpr std::array<std::array<std::string_view, 6>, 5> kOperators{
    {{"or"}, {"and"}, {"==", "!=", "<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}}};

// Both sides are already evaluated, so "or" and "and" do not spare the right side from raising a
// fault. Equality compares texts and must come before the conversion to numbers, or words could
// not be compared.
std::string apply(std::string_view op, const std::string& left, const std::string& right) {
  if (op == "or") return toText(isTrue(left) || isTrue(right));
  if (op == "and") return toText(isTrue(left) && isTrue(right));
  if (op == "==" || op == "!=") return toText((left == right) == (op == "=="));
  double a = toNumber(left), b = toNumber(right);
  switch (op[0]) {
    case '<': return toText(op == "<" ? a < b : a <= b);
    case '>': return toText(op == ">" ? a > b : a >= b);
    case '+': return toText(a + b);
    case '-': return toText(a - b);
    case '*': return toText(a * b);
    default:
      if (b == 0) throw std::invalid_argument("division by zero");
      // The remainder takes the sign of the left side: -1 % 3 is -1.
      return toText(op == "/" ? a / b : std::fmod(a, b));
  }
}

class Evaluator {
 public:
  Evaluator(std::string_view text, const Scope& scope) : rest_(text), scope_(scope) {}

  // Text left over after a complete value is a fault, so "1 2" is refused.
  std::string whole() {
    std::string value = choice();
    skipBlanks();
    if (!rest_.empty()) throw std::invalid_argument("unexpected \"" + std::string(rest_) + "\"");
    return value;
  }

 private:
  // Both branches are read and evaluated, because reading is what moves rest_ past them. A fault
  // in the branch not chosen still counts: n == 0 ? 0 : 1 / n throws when n is 0.
  std::string choice() {
    std::string condition = binary(0);
    if (!accept("?")) return condition;
    std::string yes = choice();
    expect(":");
    std::string no = choice();
    return isTrue(condition) ? yes : no;
  }

  // Each level takes its operands from the next tighter one and folds from the left, so 10 - 4 - 3
  // is 3.
  std::string binary(std::size_t level) {
    if (level == kOperators.size()) return operand();
    std::string value = binary(level + 1);
    for (;;) {
      // A sign that matches is consumed by the search itself. The rows are padded with empty
      // signs, which accept would always match, hence the test.
      auto op = std::ranges::find_if(kOperators[level], [&](auto sign) { return !sign.empty() && accept(sign); });
      if (op == kOperators[level].end()) return value;
      value = apply(*op, value, binary(level + 1));
    }
  }

  std::string operand() {
    // The sign applies to the next operand alone, so -2 * 3 is (-2) * 3.
    if (accept("-")) return toText(-toNumber(operand()));
    if (accept("!")) return toText(!isTrue(operand()));
    if (accept("(")) return closedBy(")", choice());
    if (accept("'")) return closedBy("'", take([](char c) { return c != '\''; }));
    std::string word = take([](char c) { return g_ascii_isalnum(c) || c == '_' || c == '.' || c == '#'; });
    if (word.empty()) throw std::invalid_argument("a value is missing");
    if (word[0] == '#') return word;
    // A number goes through toNumber and toText so that it is spelled like a computed one, which
    // the textual == depends on.
    if (!g_ascii_isalpha(word[0])) return toText(toNumber(word));
    if (accept("(")) return call(word);
    if (const std::string* value = scope_.find(word)) return *value;
    throw std::invalid_argument("unknown name " + word);
  }

  std::string call(const std::string& name) {
    Arguments arguments;
    // At least one argument is read, so empty brackets fail with a missing value.
    do arguments.push_back(choice());
    while (accept(","));
    expect(")");
    auto function = std::ranges::find(kFunctions, name, &Function::name);
    if (function == std::end(kFunctions)) throw std::invalid_argument("unknown function " + name);
    if (function->arity != arguments.size()) throw std::invalid_argument("wrong number of arguments to " + name);
    return function->call(arguments);
  }

  std::string take(bool (*belongs)(char)) {
    std::string taken(rest_.begin(), std::ranges::find_if_not(rest_, belongs));
    rest_.remove_prefix(taken.size());
    return taken;
  }
  void skipBlanks() {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
  }
  // Blanks are skipped even when the sign does not match; operand relies on this before it takes a
  // word.
  bool accept(std::string_view sign) {
    skipBlanks();
    if (!rest_.starts_with(sign)) return false;
    rest_.remove_prefix(sign.size());
    return true;
  }
  void expect(std::string_view sign) {
    if (!accept(sign)) throw std::invalid_argument(std::string(sign) + " is missing");
  }
  // The value is an argument, so it has been read before the closing sign is expected.
  std::string closedBy(std::string_view sign, std::string value) {
    expect(sign);
    return value;
  }

  std::string_view rest_;
  const Scope& scope_;
};

}  // namespace

// Inner scopes hide outer ones; null means that no scope in the chain has the name.
const std::string* Scope::find(std::string_view name) const {
  auto found = values.find(name);
  if (found != values.end()) return &found->second;
  return outer ? outer->find(name) : nullptr;
}

std::string evaluate(std::string_view expression, const Scope& scope) {
  try {
    return Evaluator(expression, scope).whole();
  } catch (const std::invalid_argument& error) {
    throw std::invalid_argument(error.what() + (" in {" + std::string(expression) + "}"));
  }
}

std::string interpolate(std::string_view text, const Scope& scope) {
  std::string out;
  for (std::size_t open; (open = text.find('{')) != text.npos;) {
    std::size_t close = text.find('}', open);
    if (close == text.npos) throw std::invalid_argument("} is missing");
    // Values go to the output and are not scanned again, so braces within them stay as text.
    // "a{1+1}b" gives "a2b".
    out.append(text.substr(0, open)).append(evaluate(text.substr(open + 1, close - open - 1), scope));
    text.remove_prefix(close + 1);
  }
  return out.append(text);
}

std::uint32_t toColor(std::string_view text) {
  std::string digits;
  if (text.starts_with('#')) {
    // With the # a short colour has four characters, and each digit is doubled: #1af becomes
    // 11aaff. Without a # there are no digits and the length test fails.
    for (char c : text.substr(1)) digits.append(text.size() == 4 ? 2 : 1, c);
  }
  std::uint32_t color = 0;
  const char* end = digits.data() + digits.size();
  if (digits.size() != 6 || std::from_chars(digits.data(), end, color, 16).ptr != end) {
    throw std::invalid_argument("\"" + std::string(text) + "\" is not a colour like #rrggbb");
  }
  return color;
}

// This is a test of the text, so "0.0" counts as true.
bool isTrue(std::string_view value) { return !value.empty() && value != "0" && value != "false"; }

}  // namespace tillora::artpack
