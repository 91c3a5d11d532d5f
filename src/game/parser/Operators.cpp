/*
 * Works out the script language's binary operators, choosing the branch by the operator's text.
 * calculate() first reduces both sides to plain values or numbers, while compare() hands the
 * originals to the equality and type tests and takes primitives itself only for ordering. Neither
 * refuses an unknown operator: the last branch takes what is left, as << in one and >= in the
 * other.
 */
#include "game/parser/Operators.h"

#include <cmath>
#include <compare>

#include "game/parser/ScriptError.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/reflect/Reflection.h"

namespace tillora {
namespace {

constexpr size_t kMaxTextBytes = 64 << 20;
constexpr int kShiftMask = 31;

// One text is enough to make + a join: 1 + "2" gives "12". The limit is checked on the joined
// text, and exactly 64 MiB still passes.
Value add(const Value& left, const Value& right) {
  if (!left.isText() && !right.isText()) return left.toNumber() + right.toNumber();
  std::string text = left.toText() + right.toText();
  if (text.size() > kMaxTextBytes) throw ScriptError("RangeError: a text is too long");
  return text;
}

int32_t combineBits(std::string_view op, int32_t left, int32_t right) {
  if (op == "&") return left & right;
  if (op == "|") return left | right;
  // C++ leaves a shift by 32 or more undefined, so only the low five bits count: 1 << 33 shifts by
  // 1 and gives 2.
  const int count = right & kShiftMask;
  return op == ">>" ? left >> count : static_cast<int32_t>(static_cast<uint32_t>(left) << count);
}

// NaN is unordered, which makes <, >, <= and >= all false. Two texts compare by UTF-16 units, so
// "10" comes before "9".
std::partial_ordering order(const Value& left, const Value& right) {
  if (left.isText() && right.isText()) return toUtf16(left.toText()) <=> toUtf16(right.toText());
  return left.toNumber() <=> right.toNumber();
}

// Two objects are equal only when they are one; beside a plain value, an object such as XML stands for its own.
bool equal(const Value& left, const Value& right) {
  if (left.isNone() || right.isNone() || left.isObject() == right.isObject()) {
    if (left.isBoolean() || right.isBoolean())
      return reflect::primitiveOf(left).looseEquals(reflect::primitiveOf(right));
    return left.looseEquals(right);
  }
  const auto plain = [](const Value& value) { return value.isObject() ? reflect::primitiveOf(value) : value; };
  return plain(left).looseEquals(plain(right));
}

bool isOfType(const Value& value, const Value& type) {
  const auto asClass = type.as<reflect::Class>();
  if (!asClass) throw ScriptError("TypeError: " + reflect::textOf(type) + " is not a class");
  return asClass->isInstance(value);
}

}  // namespace

Value calculate(std::string_view op, const Value& left, const Value& right) {
  if (op == "+") return add(reflect::primitiveOf(left), reflect::primitiveOf(right));
  const double a = reflect::numberOf(left), b = reflect::numberOf(right);
  if (op == "-") return a - b;
  if (op == "*") return a * b;
  if (op == "/") return a / b;
  if (op == "%") return std::fmod(a, b);
  return combineBits(op, toInt(a), toInt(b));
}

Value compare(std::string_view op, const Value& left, const Value& right) {
  if (op == "==") return equal(left, right);
  if (op == "!=") return !equal(left, right);
  if (op == "is" || op == "instanceof") return isOfType(left, right);
  // Yields the left value itself or null, but still throws when the right side is not a class.
  if (op == "as") return isOfType(left, right) ? left : nullptr;
  if (op == "in") return reflect::has(right, reflect::textOf(left));
  const std::partial_ordering sign = order(reflect::primitiveOf(left), reflect::primitiveOf(right));
  if (op == "<") return sign < 0;
  if (op == ">") return sign > 0;
  return op == "<=" ? sign <= 0 : sign >= 0;
}

}  // namespace tillora
