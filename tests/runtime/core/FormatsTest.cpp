/*
 * Checks the text, JSON, XML, binary and date formats against fixed answers, mostly by writing a
 * value and reading it back. Damaged input is as much the subject as good input: it must come back
 * repaired, refused or thrown upon, and must not yield half a value. The tests share no objects,
 * but the date test sets the time zone for the whole process.
 */
#include <ctime>

#include "runtime/core/Codecs.h"
#include "runtime/core/Date.h"
#include "runtime/core/Json.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/core/Xml.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {
namespace {

using testing::ElementsAre;

// Lengths and positions count UTF-16 units: 1 for a, 1 for 农, 2 for the emoji and 1 for b make 5.
// A start of -2 therefore lands on the emoji's second half, and that half turns into U+FFFD.
TEST(Text, CountsAndCutsInUtf16Units) {
  const std::string text = "a农😀b";
  EXPECT_EQ(utf16Length(text), 5);
  EXPECT_EQ(utf16Substr(text, 1, 3), "农😀");
  EXPECT_EQ(utf16Substr(text, -2), "\uFFFDb");
  EXPECT_EQ(utf16Substr(text, 9), "");
  EXPECT_EQ(utf16IndexOf(text, "b"), 4);
  EXPECT_EQ(gb2312Length(text), 5);
  // An overlong zero, a sequence cut short and an encoded surrogate: each becomes one U+FFFD for
  // the whole sequence, not one per byte.
  EXPECT_EQ(repairUtf8("\xc0\x80|\xe5\x86|\xed\xa0\x80"), "\uFFFD|\uFFFD|\uFFFD");
}

TEST(Text, SplitsAndEscapes) {
  EXPECT_THAT(split("a,,b,", ","), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(split("农场", ""), ElementsAre("农", "场"));
  // The text put in is not searched again, or this would not end.
  EXPECT_EQ(replaceAll("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(withoutWhiteSpace(" 张\t三\u3000丰\u00a0\r\n"), "张三丰");
  EXPECT_EQ(percentEncode("a b&农~"), "a%20b%26%E5%86%9C~");
  // Escapes that are not two hex digits stay as they stand. The "-1" matters because a common
  // number parser would accept the sign.
  EXPECT_EQ(percentDecode("%E5%86%9c%zz%-1%4"), "农%zz%-1%4");
  EXPECT_EQ(escapeMarkup("<a b='&'>"), "&lt;a b=&apos;&amp;&apos;&gt;");
}

TEST(Json, KeepsOrderAndEscapes) {
  const std::string text = R"({"z":[1,2.5,null,true],"a":{"q\"\\\n\u0001":"农"}})";
  EXPECT_EQ(toJson(parseJson(text).value()), text);
  // An absent member is left out while NaN is written as null, so the two stay distinguishable.
  EXPECT_EQ(toJson(Value::map({{"gone", Value()}, {"nan", kNaN}, {"bad", "\xff"}})),
            "{\"nan\":null,\"bad\":\"\uFFFD\"}");
}

// The lenient reader takes trailing commas, comments, raw line breaks in strings, \' and a lone
// surrogate. Comment signs and ",]" inside a string must survive untouched.
TEST(Json, OnlyTheLenientReaderForgives) {
  const std::pair<std::string, std::string> cases[] = {
      {"[1,2, /* last */ ]", "[1,2]"},
      {"{\"a\":\"//x,]\", // note\n}", R"({"a":"//x,]"})"},
      {"\"a\nb\\'\\\"\\\\\\t\"", R"("a\nb'\"\\\t")"},
      {R"("\ud83d\ude00\ud83d")", "\"😀\uFFFD\""},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_FALSE(parseJson(text)) << text;
    EXPECT_EQ(toJson(parseJsonLenient(text).value_or("refused")), expected);
  }
  // Leniency ends at input that is empty, unclosed, broken off after a backslash, or followed by a
  // zero byte and more. The last text is well balanced, so only its depth can be the reason to
  // refuse it.
  for (const std::string& text : {std::string(), std::string("[1"), std::string("\"open\\"), std::string("1\0x", 3),
                                  std::string(100000, '[') + std::string(100000, ']')}) {
    EXPECT_FALSE(parseJsonLenient(text)) << text.substr(0, 10);
  }
}

TEST(Xml, AnswersQueriesAndSkipsAnInnerDeclaration) {
  // The handle kept here outlives the temporary document it came from, and still has to climb to
  // its parents below.
  const Xml item = Xml::parse(R"(<?xml version="1.0"?><root><?xml version="1.0" encoding="utf-8"?><!-- c -->
      <list><item id="1"/><item id="2" price="30"> a&amp;<![CDATA[<b>]]> </item></list><item/></root>)")
                       .child("list")
                       .childWhere("item", "id", "2");
  EXPECT_EQ(item.text(), "a&<b>");
  EXPECT_EQ(toJson(item.attributes()), R"({"id":"2","price":"30"})");
  EXPECT_TRUE(item.value("absent").isUndefined());
  const Xml root = item.parent().parent();
  EXPECT_EQ(root.children().size(), 2u);
  EXPECT_EQ(root.descendants("item").size(), 3u);
  EXPECT_EQ(item.parent().descendants().size(), 2u);
  EXPECT_FALSE(root.parent());
  // A missing child answers as an empty element, so a chain of lookups needs no check at each
  // step.
  EXPECT_EQ(root.child("no").child("such").attribute("id"), "");
  EXPECT_FALSE(Xml::parse("<a><b></a>"));
}

TEST(Xml, CopiesAreSeparateDocuments) {
  Xml root = Xml::element("root");
  root.appendChild("a").setAttribute("k", "<\"");
  Xml copy = root.copy();
  copy.child("a").setText("x");
  EXPECT_EQ(Xml::parse(root.toXmlString()).child("a").attribute("k"), "<\"");
  EXPECT_EQ(root.child("a").text(), "");
  EXPECT_EQ(root.appendCopy(copy.child("a")).text(), "x");
}

TEST(ByteArray, IsBigEndianAndRefusesToReadPastTheEnd) {
  ByteArray bytes;
  bytes.writeInt16(-2);
  bytes.writeDouble(1.5);
  bytes.writeUtf("hi");
  bytes.setPosition(0);
  // Only the low eight bits are written, so 0x17f overwrites the first byte with 7f.
  bytes.writeInt8(0x17f);
  EXPECT_EQ(hexEncode(bytes.bytes()), "7ffe3ff800000000000000026869");

  // Drops the first and the last byte. One byte and a double bring the position to 9, where a text
  // claims two bytes but has one. The failed read must also give back the length it had already
  // taken, so the position is still 9.
  ByteArray cut(bytes.bytes().substr(1, 12));
  EXPECT_EQ(cut.readInt8(), -2);
  EXPECT_EQ(cut.readDouble(), 1.5);
  EXPECT_THROW(cut.readUtf(), FormatError);
  EXPECT_THROW(cut.readInt32(), FormatError);
  EXPECT_EQ(cut.position(), 9u);
}

TEST(Codecs, MatchKnownAnswers) {
  EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(sha256Hex("abc").substr(0, 16), "ba7816bf8f01cfea");
  EXPECT_EQ(base64Encode("foob"), "Zm9vYg==");
  EXPECT_EQ(base64Decode("Zm9v\nYg=="), "foob");
  EXPECT_EQ(base64Decode("Zm9vYg"), "foob");
  EXPECT_FALSE(base64Decode("Zm=v"));
  // Five characters leave a last one with 6 bits, too few for a byte. Missing padding alone is
  // forgiven.
  EXPECT_FALSE(base64Decode("Zm9vY"));
}

TEST(Codecs, UncompressRefusesDamageAndBombs) {
  const Bytes plain(100000, 'x');
  for (const Compression format : {Compression::Zlib, Compression::RawDeflate}) {
    const Bytes packed = compress(plain, format);
    EXPECT_EQ(uncompress(packed, format), plain);
    EXPECT_FALSE(uncompress(packed.substr(0, packed.size() - 1), format));
    // The third argument limits the unpacked size; one byte below the true size must already fail.
    EXPECT_FALSE(uncompress(packed, format, plain.size() - 1));
    EXPECT_EQ(uncompress(compress("", format), format), "");
  }
}

TEST(Codecs, Amf3RoundTripsAndFollowsReferences) {
  EXPECT_EQ(hexEncode(amf3Encode(Value::map({{"a", 300}}))), "0a0b01036104822c01");
  // The numbers sit where the AMF3 integer grows by a byte (128, 16384, 2097152) and at its ends:
  // 268435455 is the largest, so 268435456 has to travel as a double.
  const Value value = *parseJson(R"({"n":[0,-1,127,128,16384,2097152,268435455,268435456,-268435456,0.5],"t":"农"})");
  const Bytes encoded = amf3Encode(value);
  EXPECT_EQ(toJson(amf3Decode(encoded).value()), toJson(value));
  for (size_t size = 0; size < encoded.size(); ++size) EXPECT_FALSE(amf3Decode(encoded.substr(0, size))) << size;

  // The value is a reference back to the string first read as the key, so keys must enter the
  // string table too.
  EXPECT_EQ(toJson(amf3Decode(*hexDecode("0a0b010361060001")).value()), R"({"a":"a"})");
  EXPECT_FALSE(amf3Decode(*hexDecode("09ffffffff01"))) << "a list that claims to be huge";
}

TEST(Date, UsesTheLocalTimeZoneAndCarriesOver) {
  // In POSIX notation CST-8 lies eight hours ahead of UTC. The C library reads the change at
  // tzset.
  setenv("TZ", "CST-8", 1);
  tzset();
  // February 2024 has 29 days, so the 30th carries over to Friday, March 1, at 1:00, which is
  // February 29, 17:00 in UTC.
  const double time = Date{.year = 2024, .month = 2, .day = 30, .hours = 1}.time();
  const Date local = Date::at(time), utc = Date::atUtc(time);
  EXPECT_THAT((std::vector{local.month, local.day, local.hours, local.weekday}), ElementsAre(3, 1, 1, 5));
  EXPECT_THAT((std::vector{utc.month, utc.day, utc.hours}), ElementsAre(2, 29, 17));
  for (const char* text : {"2024/3/1 1:00", "2024-03-01 01:00:00", "3/1/2024 01:00"})
    EXPECT_EQ(Date::parse(text), time);
  for (const char* text : {"", "2024/3", "2024/3/x", "2024/3/1 1"}) EXPECT_TRUE(std::isnan(Date::parse(text))) << text;
  // Times before 1970 round down: -1 is the last millisecond of the second before, not a negative
  // remainder.
  EXPECT_EQ(Date::atUtc(-1).milliseconds, 999);
  EXPECT_EQ(Date::atUtc(kNaN).year, 1970);
}

}  // namespace
}  // namespace tillora
