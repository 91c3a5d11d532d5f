// The script language's own types: numbers, texts, lists and functions. Texts count in UTF-16 units.
#include <algorithm>
#include <cmath>
#include <list>

#include "runtime/core/Json.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Random.h"
#include "runtime/core/Text.h"
#include "runtime/reflect/Binding.h"

namespace tillora::reflect {
namespace {

using Text = const std::string&;
using Position = std::optional<double>;

// A place from 0 to `length`. With `fromEnd`, a negative one counts from the end.
int clamped(double place, size_t length, bool fromEnd = true) {
  const auto end = static_cast<double>(length);
  // Cut to a whole number first, so -0.5 means 0 and not a place near the end. For length 5, -2
  // gives 3, -9 gives 0 and 9 gives 5; without `fromEnd`, -2 gives 0. Infinity ends up at the
  // length, which callers use to mean the end.
  place = std::trunc(place);
  return toInt(std::clamp(place < 0 && fromEnd ? place + end : place, 0.0, end));
}

// ---- Numbers.

std::string numberText(double number, int radix) {
  constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
  // Comes before the radix check, because infinities and NaN have no digits to divide out.
  if (radix == 10 || !std::isfinite(number)) return toText(number);
  if (radix < 2 || radix > std::ssize(kDigits)) throw Error("RangeError: there is no such radix");
  std::string digits;
  // Digits come out lowest first and are put in front: 255 in radix 16 gives 15 twice, "ff".
  // Fractions are dropped, and the test for empty digits lets 0 yield "0".
  for (int64_t rest = toInt64(std::abs(number)); rest > 0 || digits.empty(); rest /= radix) {
    digits.insert(digits.begin(), kDigits[rest % radix]);
  }
  // Compares with -1 and not 0, since -0.5 has lost its fraction and must read "0", not "-0".
  return number <= -1 ? "-" + digits : digits;
}

// The default of 10 for "toString" sends a call without a radix down the first branch of
// numberText(). The decimals of "toFixed" are held between 0 and 20, so a call with 50 gets 20.
const Binding kNumber({"Number", [](const Value& value) { return value.isNumber(); }},
                      {
                          constructor([](double number) { return number; }),
                          constant("NaN", kNaN),
                          constant("POSITIVE_INFINITY", kInfinity),
                          constant("NEGATIVE_INFINITY", -kInfinity),
                          constant("MAX_VALUE", std::numeric_limits<double>::max()),
                          constant("MIN_VALUE", std::numeric_limits<double>::denorm_min()),
                          method("toFixed", [](double number,
                                               int decimals) { return toFixed(number, std::clamp(decimals, 0, 20)); }),
                          method("toString", &numberText, {{0, 10}}),
                      });

// A value is an int when the conversion leaves it equal to itself: 7 passes, 7.5 does not.
const Binding kInt({"int", [](const Value& value) { return value == Value(value.toInt()); }},
                   {
                       constructor([](int32_t number) { return number; }),
                       constant("MAX_VALUE", INT32_MAX),
                       constant("MIN_VALUE", INT32_MIN),
                   });

// The same test with the unsigned conversion, so -1 is an int but no uint.
const Binding kUint({"uint", [](const Value& value) { return value == Value(value.toUint()); }},
                    {
                        constructor([](uint32_t number) { return number; }),
                        constant("MAX_VALUE", UINT32_MAX),
                        constant("MIN_VALUE", 0),
                    });

const Binding kBoolean({"Boolean", [](const Value& value) { return value.isBoolean(); }},
                       {
                           constructor([](bool flag) { return flag; }),
                       });

// `sign` is 1 for the greatest and -1 for the least.
double extreme(const Value::List& numbers, double sign) {
  // The least is found as the greatest of the negated numbers: for 3 and 5, -3 beats -5, and the
  // sign turns it back into 3. With no numbers the greatest is -Infinity and the least Infinity.
  double best = -kInfinity;
  for (const Value& value : numbers) {
    const double number = numberOf(value);
    // std::max() would keep `best` when compared with NaN and so lose it.
    if (std::isnan(number)) return kNaN;
    best = std::max(best, sign * number);
  }
  return sign * best;
}

// The lambdas choose the overload for doubles; the bare address of an overloaded function such as
// std::abs would be ambiguous.
const Binding kMath(statics("Math"), {
                                         constant("PI", kPi),
                                         constant("E", std::numbers::e),
                                         function("random", &randomNumber),
                                         function("round", &roundHalfUp),
                                         function("abs", [](double x) { return std::abs(x); }),
                                         function("floor", [](double x) { return std::floor(x); }),
                                         function("ceil", [](double x) { return std::ceil(x); }),
                                         function("sqrt", [](double x) { return std::sqrt(x); }),
                                         function("exp", [](double x) { return std::exp(x); }),
                                         function("log", [](double x) { return std::log(x); }),
                                         function("sin", [](double x) { return std::sin(x); }),
                                         function("cos", [](double x) { return std::cos(x); }),
                                         function("tan", [](double x) { return std::tan(x); }),
                                         function("asin", [](double x) { return std::asin(x); }),
                                         function("acos", [](double x) { return std::acos(x); }),
                                         function("atan", [](double x) { return std::atan(x); }),
                                         function("atan2", [](double y, double x) { return std::atan2(y, x); }),
                                         function("pow", [](double x, double y) { return std::pow(x, y); }),
                                         function("max", [](Rest numbers) { return extreme(numbers, 1); }),
                                         function("min", [](Rest numbers) { return extreme(numbers, -1); }),
                                     });

// ---- Texts.

std::string substring(Text text, double from, Position to) {
  const int length = utf16Length(text);
  // Negative places become 0, and places in the wrong order are swapped: for "hello", 4 and 1 give
  // one unit after the start and a length of 3, "ell".
  const int a = clamped(from, length, false), b = clamped(to.value_or(length), length, false);
  return utf16Substr(text, std::min(a, b), std::abs(b - a));
}

std::string sliceText(Text text, double from, Position to) {
  const int length = utf16Length(text), start = clamped(from, length);
  // Unlike substring(), negative places count from the end and nothing is swapped. For "hello", -3
  // and -1 become 2 and 4, giving "ll"; an end before the start gives a length of 0.
  return utf16Substr(text, start, std::max(0, clamped(to.value_or(length), length) - start));
}

// Answers a double so that NaN can stand for an index outside the text. A character beyond 16 bits
// takes two units, and each index gives one half of the pair.
double charCodeAt(Text text, int index) {
  const std::u16string units = toUtf16(text);
  return index >= 0 && index < std::ssize(units) ? units[index] : kNaN;
}

int lastIndexInText(Text text, Text wanted) {
  // Searched in UTF-16, because a place in the UTF-8 text would be a count of bytes. An empty
  // `wanted` is found at the very end.
  const size_t place = toUtf16(text).rfind(toUtf16(wanted));
  return place == std::u16string::npos ? -1 : static_cast<int>(place);
}

std::string fromCharCode(Rest codes) {
  std::u16string units;
  // All units are gathered before the conversion, so that two halves of a pair given as separate
  // codes join into one character. The cast keeps the low 16 bits: 65601 becomes 65, "A".
  for (const Value& code : codes) units += static_cast<char16_t>(code.toUint());
  return toUtf8(units);
}

// The constructor takes Rest because a text parameter would turn undefined and null into "" before
// they could reach textOf(); only a call without arguments gives "". "concat" borrows the "join"
// of lists with an empty separator, so undefined and null add nothing. "split" without a separator
// gives a list of the whole text.
const Binding kString(
    {"String", [](const Value& value) { return value.isText(); }},
    {
        constructor([](Rest values) { return values.empty() ? "" : textOf(values[0]); }),
        function("fromCharCode", &fromCharCode),
        property("length", &utf16Length),
        method("charAt", [](Text text, int index) { return index < 0 ? "" : utf16Substr(text, index, 1); }),
        method("charCodeAt", &charCodeAt),
        method("concat", [](Text text, Rest more) { return text + call(Value::list(more), "join", {""}).toText(); }),
        method("indexOf", &utf16IndexOf),
        method("lastIndexOf", &lastIndexInText),
        method("replace", &replaceFirst),
        method("slice", &sliceText),
        method("split",
               [](Text text, std::optional<std::string> by) { return by ? split(text, *by) : std::vector{text}; }),
        method("substr", &utf16Substr, {{1, -1}}),
        method("substring", &substring),
        method("toLowerCase", &toLower),
        method("toUpperCase", &toUpper),
    });

// ---- Lists.

using List = const Value&;

// The options of sort() and sortOn().
constexpr int kCaseInsensitive = 1;
constexpr int kDescending = 2;
// The options are bits and can be added: 2 + 16 = 18 sorts by number, greatest first. Scripts see
// the same values as constants of Array.
constexpr int kNumeric = 16;

void resize(List list, uint32_t length) {
  // Runs only when the list grows, so `length` is at least 1 here and length - 1 cannot wrap.
  // Shrinking, down to 0 as well, is left to the next line.
  if (length > list.size()) list.setAt(length - 1, {});
  list.items().resize(length);
}

// One number makes a list of that length.
Value newList(Rest items) {
  // So 3 makes three empty places, while "3" makes a list with one text, and 3 and 4 make a list
  // of those two.
  if (items.size() != 1 || !items[0].isNumber()) return Value::list(items);
  const Value list = Value::list();
  resize(list, items[0].toUint());
  return list;
}

// The one place where scripts' additions and removals at a position happen; push, pop, shift,
// unshift and concat() end up here. For [a, b, c, d] with from 1, count 2 and x added, [b, c] is
// returned and [a, x, d] remains.
Value splice(List list, double from, Position count, Rest added) {
  constexpr size_t kMaxItems = 1 << 21;
  Value::List& items = list.items();
  // The limit holds only for additions, so items can be taken out of a list of any length. Items
  // about to be removed still count towards it.
  if (!added.empty() && items.size() + added.size() > kMaxItems) throw Error("RangeError: a list is too long");
  const int start = clamped(from, items.size());
  const auto first = items.begin() + start;
  // The count is held between 0 and what is left after `start`, which keeps `last` inside the
  // list. A count left out means everything to the end.
  const auto last = first + clamped(count.value_or(kInfinity), items.size() - start, false);
  // Must be copied before erase(), which ends the life of the items and invalidates both
  // iterators. The place that erase() returns is where the new items go.
  const Value removed = Value::list({first, last});
  items.insert(items.erase(first, last), added.begin(), added.end());
  return removed;
}

// Infinity as the place appends and 0 puts the items in front, in their given order. The new
// length is what "push" and "unshift" answer.
size_t insertAll(List list, double place, const Rest& items) {
  splice(list, place, 0, items);
  return list.size();
}

Value sliceList(List list, double from, Position to) {
  const Value::List& items = list.items();
  const int start = clamped(from, items.size()), end = clamped(to.value_or(kInfinity), items.size());
  // An end before the start would make a reversed range, so it is raised to the start and gives an
  // empty list.
  return Value::list({items.begin() + start, items.begin() + std::max(start, end)});
}

Value concat(List list, Rest more) {
  const Value joined = Value::list(list.values());
  // Lists are opened one level deep: [1] with [2, [3]] and 4 gives [1, 2, [3], 4]. The additions
  // go to the new list, so `list` keeps its items.
  for (const Value& next : more) insertAll(joined, kInfinity, {next.isList() ? next.values() : Value::List{next}});
  return joined;
}

std::string joinTexts(List list, Text separator) {
  std::vector<std::string> texts;
  // An inner list goes through textOf(), which uses commas whatever the separator: [1, [2, 3]]
  // joined by "-" gives "1-2,3".
  for (const Value& item : list.values()) texts.push_back(item.isNone() ? "" : textOf(item));
  return join(texts, separator);
}

int indexOf(List list, const Value& wanted, double from) {
  // A negative `from` counts from the end: in a list of 4, -1 looks only at the last item.
  for (int i = clamped(from, list.size()); i < std::ssize(list.items()); ++i) {
    if (list[i] == wanted) return i;
  }
  return -1;
}

int lastIndexOf(List list, const Value& wanted) {
  // The length is made signed before subtracting, so an empty list starts at -1, which is already
  // the answer for not found.
  int i = static_cast<int>(list.size()) - 1;
  while (i >= 0 && list[i] != wanted) --i;
  return i;
}

// Changes the list itself and answers the same list, unlike sliceList() and concat(), which answer
// new ones.
Value reversed(List list) {
  std::ranges::reverse(list.items());
  return list;
}

bool comesFirst(const Value& a, const Value& b, int options) {
  // Numbers and texts order differently: 9 comes before 10, but "10" before "9". With this option
  // case is not looked at.
  if (options & kNumeric) return numberOf(a) < numberOf(b);
  const auto key = [&](const Value& item) {
    return toUtf16(options & kCaseInsensitive ? toLower(textOf(item)) : textOf(item));
  };
  return key(a) < key(b);
}

// On a linked copy: a script's order may contradict itself, and may change the list meanwhile.
Value sortBy(List list, int options, const std::function<bool(const Value&, const Value&)>& before) {
  std::list<Value> sorted(list.items().begin(), list.items().end());
  // Descending swaps the two items instead of negating the answer. Equal items then still come
  // before neither, and the stable sort keeps them in their old order.
  sorted.sort([&](const Value& a, const Value& b) { return options & kDescending ? before(b, a) : before(a, b); });
  // Written back only when sorting is done, so an order function that throws leaves the list
  // unsorted but whole, and changes it made to the list are overwritten.
  list.items().assign(sorted.begin(), sorted.end());
  return list;
}

// `order` is a function, or the options.
Value sort(List list, const Value& order, int options) {
  // Without a function the first argument carries the options, as in sort(18), and replaces the
  // second.
  if (!order.isCallable()) options = order.toInt();
  return sortBy(list, options, [&](const Value& a, const Value& b) {
    // A function answers below 0 when `a` belongs first; 0 and above, and NaN, count as not
    // before.
    return order.isCallable() ? numberOf(order.call({a, b})) < 0 : comesFirst(a, b, options);
  });
}

// The property is read anew at each comparison, through get(), so getters run many times and an
// undefined or null item throws.
Value sortOn(List list, Text name, int options) {
  return sortBy(list, options,
                [&](const Value& a, const Value& b) { return comesFirst(get(a, name), get(b, name), options); });
}

Value mapped(List list, const Value& function) {
  const Value results = Value::list();
  // One result has been pushed for each earlier item, so the size of `results` is the index of the
  // current one.
  for (const Value& item : list.values()) results.push(function.call({item, results.size(), list}));
  return results;
}

Value filtered(List list, const Value& function) {
  // Copied first because the function may change the list while mapped() runs, and verdicts[i]
  // must still belong to items[i].
  const Value::List items = list.values();
  const Value verdicts = mapped(list, function), kept = Value::list();
  for (size_t i = 0; i < items.size(); ++i) {
    if (verdicts[i].truthy()) kept.push(items[i]);
  }
  return kept;
}

// "pop" and "shift" cut one item with splice() and answer the first of the removed. Writing
// "length" goes to resize(), so a smaller number drops items from the end. "forEach" is mapped()
// with the results thrown away.
const Binding kArray({"Array", [](const Value& value) { return value.isList(); }},
                     {
                         constructor(&newList),
                         constant("CASEINSENSITIVE", kCaseInsensitive),
                         constant("DESCENDING", kDescending),
                         constant("NUMERIC", kNumeric),
                         property(
                             "length", [](List list) { return list.size(); }, &resize),
                         method("push", [](List list, Rest items) { return insertAll(list, kInfinity, items); }),
                         method("unshift", [](List list, Rest items) { return insertAll(list, 0, items); }),
                         method("pop", [](List list) { return splice(list, -1, 1, {})[0]; }),
                         method("shift", [](List list) { return splice(list, 0, 1, {})[0]; }),
                         method("splice", &splice),
                         method("slice", &sliceList),
                         method("concat", &concat),
                         method("join", &joinTexts, {{0, ","}}),
                         method("indexOf", &indexOf),
                         method("lastIndexOf", &lastIndexOf),
                         method("reverse", &reversed),
                         method("sort", &sort),
                         method("sortOn", &sortOn),
                         method("map", &mapped),
                         method("filter", &filtered),
                         method("forEach", [](List list, const Value& function) { mapped(list, function); }),
                     });

// ---- The rest.

// A callable knows its receiver already, so the one that is passed is ignored.
const Binding kFunction({"Function", [](const Value& value) { return value.isCallable(); }},
                        {
                            method("call", [](const Value& function, const Value&,
                                              Rest arguments) { return function.call(arguments); }),
                            method("apply", [](const Value& function, const Value&,
                                               const Value& list) { return function.call(list.values()); }),
                        });

// Bound as "toString" too, so textOf() of an error gives its bare message instead of "[object
// Error]".
std::string messageOf(Error& error) { return error.what(); }

const Binding kError(type<Error>("Error"), {
                                               constructs<Error, Text>(),
                                               property("message", &messageOf),
                                               method("toString", &messageOf),
                                           });

Value readJson(Text text) {
  const auto value = parseJson(text);
  // Failure to parse comes back as an empty result, and scripts get it as an Error instead.
  if (!value) throw Error("SyntaxError: the text is no JSON");
  return *value;
}

const Binding kJson(statics("JSON"), {function("parse", &readJson), function("stringify", &toJson)});

// These belong to no class, so findDefinition() finds them by their bare names, after looking for
// a class.
const Binding kFunctions({
    function("parseInt", &parseInt),
    function("parseFloat", &parseFloat),
    function("isNaN", [](double number) { return std::isnan(number); }),
    function("isFinite", [](double number) { return std::isfinite(number); }),
    function("encodeURIComponent", &percentEncode),
    function("decodeURIComponent", &percentDecode),
});

}  // namespace
}  // namespace tillora::reflect
