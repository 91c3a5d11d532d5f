/*
 * Checks the tools beneath account sign-in: a block cipher, arithmetic on strings of binary
 * digits, and text helpers that count in UTF-16 units. The tests share only the cipher key, and
 * the expected values settle the edge cases.
 */
#include "game/ferrin/vantlock/LongInt.h"
#include "game/ferrin/vantlock/StringUtil.h"
#include "game/ferrin/vantlock/TeaEncrypt.h"
#include "runtime/core/Codecs.h"
#include "tests/support/RuntimeTest.h"

namespace tillora::vantlock {
namespace {

using AccountToolsTest = RuntimeTest;
using S = StringUtil;

const Bytes kKey = "0123456789abcdef";

TEST_F(AccountToolsTest, TheCipherReadsAKnownCiphertextAndItsOwn) {
  EXPECT_EQ(TeaEncrypt::decrypt(*hexDecode("bdf78be1b8f28a10083efadd12c88d65409782868995d353"), kKey), "tillora");
  // A ciphertext is the text plus at least ten bytes, rounded up to a multiple of eight: 6 gives
  // 16 and 7 gives 24.
  for (const auto& [plain, cipher] : {std::pair(0u, 16u), {6, 16}, {7, 24}, {69, 80}}) {
    const Bytes text(plain, '\xe7'), sealed = TeaEncrypt::encrypt(text, kKey);
    EXPECT_EQ(sealed.size(), cipher);
    EXPECT_EQ(TeaEncrypt::decrypt(sealed, kKey), text);
  }
  // Its full ciphertext has 24 bytes. A cut at 16 leaves whole blocks and must be refused all the
  // same.
  const Bytes paddedWithSeven = TeaEncrypt::encrypt("7 bytes", kKey);
  for (size_t length : {0, 8, 15, 16, 17})
    EXPECT_THROW(TeaEncrypt::decrypt(paddedWithSeven.substr(0, length), kKey), FormatError);
}

TEST_F(AccountToolsTest, ComputesOnBitStrings) {
  EXPECT_EQ(LongInt::HextoBin("0f"), "00001111");
  EXPECT_EQ(LongInt::BintoHex("0000" + LongInt::DectoBin(0x2701)), "2701");
  // Leading zeros are dropped in both directions, so zero becomes the empty string.
  EXPECT_EQ(LongInt::BintoHex("000") + LongInt::DectoBin(0), "");
  // The shorter operand is filled with zeros on the left: 11 ^ 1010 is 0011 ^ 1010, which gives
  // 1001.
  EXPECT_EQ(LongInt::binOperator("1", "1010") + LongInt::binOperator("11", "1010", '^'), "00001001");
  EXPECT_EQ(LongInt::binMove("101", 2) + " " + LongInt::binMove("101", -1) + " " + LongInt::binMove("101", -5),
            "10100 010 0");
}

TEST_F(AccountToolsTest, ValidatorsTellTheirTextsApart) {
  // Many texts sit right at a limit: Ā counts as a double character and ÿ just below it does not,
  // sixteen account characters pass and seventeen fail.
  const struct {
    bool (*validator)(std::string_view);
    std::vector<const char*> good, bad;
  } cases[] = {
      {S::isEmail, {"write to a.b@c-d.example now"}, {"a@host", "@a.bc", "a@b.c"}},
      {S::isNumber, {"", " 12 ", "0x1F"}, {"12px"}},
      {S::isDouble, {"-1.5", "+3"}, {"1.", ".5", "+-1"}},
      {S::isInteger, {" -12 "}, {"1.0", ""}},
      {S::isEnglish, {"Farm"}, {"a b"}},
      {S::isChinese, {" 小禾 "}, {"小h", ""}},
      {S::hasChineseChar, {"a禾"}, {"é"}},
      {S::isDoubleChar, {" 小禾 ", "Ā"}, {"小h", "", "ÿ"}},
      {S::isWhitespace, {"\f", "\r"}, {"  ", "\v", ""}},
      {S::isCertId,
       {"990101900101123", "99010119901231123X"},
       {"990101901301123", "99010119901231123x", "990101099012311234"}},
      {S::isURL, {"HTTP://A.test/x"}, {"https://a.test", "http://host", "http://a.test/<"}},
      {[](std::string_view name) { return S::hasAccountChar(name, 5); },
       {"a23456789_123456"},
       {"a23456789_1234567", "_a"}},
  };
  for (const auto& [validator, good, bad] : cases) {
    for (const char* text : good) EXPECT_TRUE(validator(text)) << text;
    for (const char* text : bad) EXPECT_FALSE(validator(text)) << text;
  }
}

TEST_F(AccountToolsTest, EditsByUtf16Units) {
  EXPECT_EQ(S::replace("小禾a", "", "-"), "小-禾-a");
  EXPECT_EQ(S::addAt("小禾", "x", 9) + S::addAt("小禾", "x", -1), "小禾xx小禾");
  // An end before the start repeats what lies between them: abcd, the dash, then everything from
  // index 2.
  EXPECT_EQ(S::replaceAt("abcdef", "-", 4, 2), "abcd-cdef");
  // A negative end counts back from the end of the text, so -2 means 4 and bcd goes.
  EXPECT_EQ(S::removeAt("abcdef", 1, -2), "aef");
  EXPECT_EQ(S::trim("\v a \f\n") + "|" + S::ltrim(" \ta ") + "|" + S::rtrim(" a\r"), "\v a|a | a");
  EXPECT_EQ(S::remove("banana", "an") + S::fixNewlines("\r\n\r\r\n"), "ba\n\r\n");
  EXPECT_TRUE(S::equalsIgnoreCase("Farm", "fARM") && S::beginsWith("禾a", "禾") && !S::endsWith("a", "ba"));
  const std::u16string units(u"\0é禾", 3);
  // One unit of the result holds one byte. A zero unit becomes the pair c0 80, and the stray 80
  // appended below is dropped on the way back.
  EXPECT_TRUE(S::utf16to8(units) == u"\xc0\x80\xc3\xa9\xe7\xa6\xbe");
  EXPECT_TRUE(S::utf8to16(S::utf16to8(units) + u"\x80") == units);
  EXPECT_EQ(S::encodeCharset("é", "iso-8859-1"), "Ã©");
}

}  // namespace
}  // namespace tillora::vantlock
