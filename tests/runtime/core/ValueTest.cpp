/*
 * Pins down how numbers convert and print, and how the dynamic Value type compares, indexes,
 * shares and copies its contents. The rules resemble those of JavaScript, with its truthiness,
 * loose equality and undefined results for absent members. A const Value can still be filled,
 * since lists and maps are shared by the values that refer to them, and only clone separates them.
 */
#include "runtime/core/Value.h"

#include "runtime/core/Json.h"
#include "runtime/core/Numbers.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {
namespace {

using testing::ElementsAre;
using testing::NanSensitiveDoubleEq;

// Conversion cuts the fraction, then wraps modulo 2^32: 4294967297.5 gives 1. The 64-bit form
// stops at its limits instead.
TEST(Numbers, WrapsToIntegers) {
  const std::pair<double, int32_t> cases[] = {{-2.9, -2}, {4294967297.5, 1}, {2147483648.0, INT32_MIN},
                                              {kNaN, 0},  {kInfinity, 0},    {1e300, 0}};
  for (const auto& [number, expected] : cases) EXPECT_EQ(toInt(number), expected) << number;
  EXPECT_EQ(toUint(-1), UINT32_MAX);
  EXPECT_EQ(toInt64(1e300), INT64_MAX);
  EXPECT_EQ(toInt64(-kInfinity), INT64_MIN);
  EXPECT_EQ(roundHalfUp(-2.5), -2);
  // Adding 0.5 and rounding down would give 1 here, because the sum itself rounds up to 1.0.
  EXPECT_EQ(roundHalfUp(0.49999999999999994), 0);
}

// Exponents begin at 1e21 and below 1e-6; between them the digits are written out. Negative zero
// loses its sign.
TEST(Numbers, WritesTheShortestText) {
  const std::pair<double, const char*> cases[] = {
      {-0.0, "0"},     {0.28, "0.28"},           {-12.5, "-12.5"},   {0.1 + 0.2, "0.30000000000000004"},
      {1e21, "1e+21"}, {1e-6, "0.000001"},       {1.5e-7, "1.5e-7"}, {1e20, "100000000000000000000"},
      {kNaN, "NaN"},   {-kInfinity, "-Infinity"}};
  for (const auto& [number, expected] : cases) EXPECT_EQ(toText(number), expected);
}

// Ties go away from zero, as -1.25 shows. But 1.005 is stored slightly below its written value, so
// it is no tie and gives 1.00. A result of zero carries no minus sign.
TEST(Numbers, RoundsFixedDecimalsHalvesUp) {
  const std::tuple<double, int, const char*> cases[] = {{2.5, 0, "3"},       {0.125, 2, "0.13"}, {1.005, 2, "1.00"},
                                                        {99.96, 1, "100.0"}, {-1.25, 1, "-1.3"}, {-0.001, 1, "0.0"}};
  for (const auto& [number, decimals, expected] : cases) EXPECT_EQ(toFixed(number, decimals), expected);
}

TEST(Numbers, ParsesWholeTextsAndPrefixes) {
  struct Case {
    const char* text;
    double whole, integer, real;
  };
  // Read each row as the whole text, the integer prefix and the real prefix. For 0x1F the real
  // reader stops at the x and gives 0; for 1e999 the integer reader stops at the e and gives 1.
  // Only the whole reading takes empty text as 0.
  const Case cases[] = {{" 12 ", 12, 12, 12},      {"", 0, kNaN, kNaN},       {"-1.5e2", -150, -1, -150},
                        {"0x1F", 31, 31, 0},       {"7.5px", kNaN, 7, 7.5},   {".5", 0.5, kNaN, 0.5},
                        {"nan", kNaN, kNaN, kNaN}, {"+-1", kNaN, kNaN, kNaN}, {"1e999", kInfinity, 1, kInfinity},
                        {"1e-999", 0, 1, 0}};
  for (const auto& [text, whole, integer, real] : cases) {
    // NaN does not equal itself, so a plain comparison would fail on it.
    EXPECT_THAT(parseNumber(text), NanSensitiveDoubleEq(whole)) << text;
    EXPECT_THAT(parseInt(text), NanSensitiveDoubleEq(integer)) << text;
    EXPECT_THAT(parseFloat(text), NanSensitiveDoubleEq(real)) << text;
  }
}

TEST(Value, TellsAbsentFromZeroAndFalse) {
  for (const Value& falsy : {Value(), Value(nullptr), Value(false), Value(0), Value(kNaN), Value("")}) {
    EXPECT_FALSE(falsy.truthy());
  }
  EXPECT_TRUE(Value("0").truthy());
  EXPECT_TRUE(Value::list().truthy());
  EXPECT_TRUE(Value().looseEquals(nullptr));
  EXPECT_FALSE(Value(nullptr).looseEquals(0));
  // Against a boolean, text is compared as a number; two texts are compared as text, so "1.0" and
  // "1" differ.
  EXPECT_TRUE(Value("1.0").looseEquals(true));
  EXPECT_FALSE(Value("1.0").looseEquals("1"));
  EXPECT_FALSE(Value("1") == Value(1));
  EXPECT_EQ(Value::list({1, nullptr, Value::list({"a", true})}).toText(), "1,,a,true");
}

TEST(Value, ListsAndMapsStandInForEachOther) {
  const Value list = Value::list({"a", "b"});
  EXPECT_EQ(list["1"], "b");
  EXPECT_EQ(Value::map({{"0", "a"}})[0], "a");
  // Only the plain spelling of an index counts, so "01" finds nothing. Reading past what exists
  // gives undefined, even several steps deep.
  for (const Value& missing : {list["01"], list["x"], list[-1], list[2], Value("text")[0], Value()["a"]["b"]}) {
    EXPECT_TRUE(missing.isUndefined());
  }
  // A far index must throw and not make the list grow to reach it.
  EXPECT_THROW(list.set("4000000000", 1), std::out_of_range);
  EXPECT_THROW(Value(1).set("a", 1), std::logic_error);
}

// Taking out 29 down to 3 leaves 30, 2 and 1. Changing a key keeps its place, while a new one goes
// last.
TEST(Value, LargeMapsKeepTheirOrderThroughRemovals) {
  const Value map = Value::map();
  for (int i = 30; i > 0; --i) map.set(toText(i), i);
  for (int i = 29; i > 2; --i) EXPECT_TRUE(map.remove(toText(i)));
  map.set("new", 0).set("2", "changed");
  EXPECT_THAT(map.keys(), ElementsAre("30", "2", "1", "new"));
  EXPECT_THAT((Value::List{map[30], map[2], map[1], map["new"], map[7]}), ElementsAre(30, "changed", 1, 0, Value()));
}

TEST(Value, CopiesShareAndClonesDoNot) {
  Value outer = Value::map({{"inner", Value::list({1})}});
  const Value copy = outer, clone = outer.clone();
  outer["inner"].push(2);
  EXPECT_EQ(toJson(copy), R"({"inner":[1,2]})");
  EXPECT_EQ(toJson(clone), R"({"inner":[1]})");

  Value only = Value::list({"kept"});
  // The new value lives inside the list that this assignment lets go, so it must be secured before
  // the list is released.
  only = only.items()[0];
  EXPECT_EQ(only, "kept");
}

TEST(Value, SurvivesAListThatContainsItself) {
  const Value list = Value::list({1});
  list.push(list);
  EXPECT_EQ(list.toText(), "1,");
  EXPECT_EQ(toJson(list), "[1,null]");
  EXPECT_EQ(toJson(list.clone()), "[1,null]");
  // The list holds itself, so it has to be emptied by hand to be freed.
  list.items().clear();
}

}  // namespace
}  // namespace tillora
