/*
 * Pins down the byte layout of TWebPkg1, its limits and its result codes. kSample is the
 * reference: sample() must encode to it, and the decoding tests cut it short or patch it at fixed
 * offsets. The other cases start from sample() and change one thing, so a code other than 0 can be
 * traced to that change.
 */
#include <gmock/gmock.h>

#include "game/gateway/Relayd_WebDef/PaktUtil.h"
#include "game/gateway/Relayd_WebDef/TWebPkg1.h"
#include "tests/game/gateway/Hex.h"

namespace tillora::Relayd_WebDef {
namespace {

// 61 bytes, 0x3D, of which the last 40, 0x28, are the body starting at offset 21. A change of
// layout moves the offsets patched in the decoding test.
const Bytes kSample =
    hex("CA 0000003D 00000028 01 02 01 00000007 00000001 00"
        "01 00000064 0000000100 00000000 00000000 00000000 00000000 00000001 0C 00000000 0000000100");

TWebPkg1 sample() {
  TWebPkg1 package;
  package.Head.Base = {.Magic = 202, .Version = 9, .Cmd = 2, .UserType = 1, .User = {LumoUserSim{7}}};
  package.Body.Cmd = 100;
  package.Body.setData(hex("0C"));
  return package;
}

int decodeResult(Bytes bytes) {
  ByteArray buffer(std::move(bytes));
  return TWebPkg1().decode(buffer);
}

TEST(GatewayPackage, EveryCutVersionWritesAndReadsTheOneVersion) {
  for (const int cutVersion : {0, 1, 2, -1}) {
    ByteArray buffer;
    ASSERT_EQ(sample().encode(buffer, cutVersion), 0) << cutVersion;
    EXPECT_EQ(buffer.bytes(), kSample) << cutVersion;
    // Encoding leaves the position at the end, so it is set back before reading.
    buffer.setPosition(0);
    TWebPkg1 read;
    ASSERT_EQ(read.decode(buffer, cutVersion), 0) << cutVersion;
    EXPECT_EQ(read.Body.BodyData, hex("0C")) << cutVersion;
  }
}

TEST(GatewayPackage, OffsetAccessorsLeaveThePositionWhereItWas) {
  ByteArray buffer(Bytes(8, '\0'));
  buffer.setPosition(5);
  // Only the low 32 bits fit, FFFFFFFE, which reads back as -2 signed and 4294967294 unsigned.
  PaktUtil::directWriteInt(buffer, 0, 0x1'FFFF'FFFE);
  PaktUtil::directWriteSmallint(buffer, 4, -2);
  PaktUtil::directWriteTinyuint(buffer, 6, 0x1FE);
  PaktUtil::directWriteTinyint(buffer, 7, 127);
  EXPECT_EQ(buffer.bytes(), hex("FF FF FF FE FF FE FE 7F")) << "the low bits of each value";
  EXPECT_EQ(buffer.position(), 5u);

  EXPECT_EQ(PaktUtil::directReadInt(buffer, 0), -2);
  EXPECT_EQ(PaktUtil::directReadUint(buffer, 0), 0xFFFFFFFEu);
  EXPECT_EQ(PaktUtil::directReadSmallint(buffer, 4), -2);
  EXPECT_EQ(PaktUtil::directReadSmalluint(buffer, 4), 0xFFFE);
  EXPECT_EQ(PaktUtil::directReadTinyint(buffer, 6), -2);
  EXPECT_EQ(PaktUtil::directReadTinyuint(buffer, 6), 0xFE);
  EXPECT_EQ(buffer.position(), 5u);

  PaktUtil::directWriteUint(buffer, 2, 0x01020304);
  PaktUtil::directWriteSmalluint(buffer, 6, 0xABCD);
  EXPECT_EQ(buffer.bytes(), hex("FF FF 01 02 03 04 AB CD"));
  // Counts UTF-8 bytes, three for the first character and one for the second, without a closing
  // zero.
  EXPECT_EQ(PaktUtil::getStringLength("鱼a"), 4u);
}

TEST(GatewayPackage, EncodesAndDecodesAtTheBuffersPosition) {
  ByteArray buffer;
  ASSERT_EQ(sample().encode(buffer), 0);
  ASSERT_EQ(sample().encode(buffer), 0);
  // The second copy equals the first, so lengths count from the package's own start and not from
  // the buffer's.
  EXPECT_EQ(buffer.bytes(), kSample + kSample);

  buffer.setPosition(0);
  for (size_t end : {61, 122}) {
    TWebPkg1 package;
    ASSERT_EQ(package.decode(buffer), 0);
    EXPECT_EQ(buffer.position(), end);
    EXPECT_EQ(package.Head.Base.User.LumoUserSimple.value().Uin, 7u);
    EXPECT_EQ(package.Body.Cmd, 100u);
    EXPECT_EQ(package.Body.BodyData, hex("0C"));
  }
}

TEST(GatewayPackage, CarriesTheCommonIdentityTheStopReasonAndEveryBodyField) {
  // UserType 2 selects CommonUser, and head command 1 adds the stop reason as the last four bytes
  // of the head.
  const TWebPkg1 package{{{.Cmd = 1, .UserType = 2, .User = {.CommonUser = CommUsr{5, "a", "鱼"}}}, {TStopExt{-2}}},
                         {0, 1, "k", 2, -3, 4, 5, 1, "XY", 1, "E", "v"}};
  const Bytes expected =
      hex("00 0000004D 0000002B 01 01 02 00000005 00000002 6100 00000004 E9B1BC00 FFFFFFFE"
          "01 00000001 000000026B00 00000002 FFFFFFFD 00000004 00000005 0000000158 0000000145 000000027600");
  ByteArray buffer;
  ASSERT_EQ(package.encode(buffer), 0);
  EXPECT_EQ(hexEncode(buffer.bytes()), hexEncode(expected));

  // Encoding the decoded package again shows up any field that decoding lost.
  ByteArray input(expected), again;
  TWebPkg1 decoded;
  ASSERT_EQ(decoded.decode(input), 0);
  ASSERT_EQ(decoded.encode(again), 0);
  EXPECT_EQ(again.bytes(), expected);
}

TEST(GatewayPackage, RefusesToEncodeWhatDoesNotFit) {
  const auto common = [](size_t account, size_t token) {
    return [=](TWebPkg1& p) {
      p.Head.Base.UserType = 2;
      p.Head.Base.User.CommonUser = CommUsr{1, Bytes(account, 'a'), Bytes(token, 't')};
    };
  };
  // String limits leave room for the closing zero, so a 50-byte key field holds 49 characters.
  // setData() keeps length and data in step; setting a length alone gives -9 when the data is
  // shorter and -10 for 0x80000000. The -3 cases name a variant, by command or user type, whose
  // value is absent, while user type 3 needs none.
  const std::pair<std::function<void(TWebPkg1&)>, int> cases[] = {
      {common(30, 200), 0},
      {common(31, 0), -6},
      {common(0, 201), -6},
      {[](auto& p) { p.Body.skey.assign(49, 'k'); }, 0},
      {[](auto& p) { p.Body.skey.assign(50, 'k'); }, -6},
      {[](auto& p) { p.Body.ClientVersion.assign(19, 'v'); }, 0},
      {[](auto& p) { p.Body.ClientVersion.assign(20, 'v'); }, -6},
      {[](auto& p) { p.Body.setData(Bytes(102400, 0)); }, 0},
      {[](auto& p) { p.Body.setData(Bytes(102401, 0)); }, -8},
      {[](auto& p) { p.Body.ExtLength = 1; }, -9},
      {[](auto& p) { p.Body.BodyLength = 0x80000000; }, -10},
      {[](auto& p) { p.Head.Base.Cmd = 1; }, -3},
      {[](auto& p) { p.Head.Base.User = {}; }, -3},
      {[](auto& p) { p.Head.Base = {.UserType = 3}; }, 0},
  };
  for (const auto& entry : cases) {
    TWebPkg1 package = sample();
    entry.first(package);
    ByteArray buffer;
    EXPECT_EQ(package.encode(buffer), entry.second) << "case " << &entry - cases;
  }
}

TEST(GatewayPackage, RefusesToDecodeWhatIsCutOrWrong) {
  // Covers lengths 0 to 60, so a cut inside any field has to be noticed.
  for (size_t length = 0; length < kSample.size(); ++length) EXPECT_EQ(decodeResult(kSample.substr(0, length)), -1);
  // The magic at 0 is not checked. At 47, the data length, 0x19000 is 102400 and allowed but more
  // than the buffer holds, so it gives -1; one more breaks the limit itself and gives -8.
  const std::tuple<size_t, const char*, int> patches[] = {
      {0, "00", 0},         {5, "00000029", -1},  {9, "02", -2},        {21, "00", -2},        {16, "00000000", -1},
      {16, "FFFFFFFF", -1}, {47, "00019000", -1}, {47, "00019001", -8}, {52, "80000000", -10},
  };
  for (const auto& [offset, patch, result] : patches) {
    EXPECT_EQ(decodeResult(Bytes(kSample).replace(offset, hex(patch).size(), hex(patch))), result) << offset;
  }
}

}  // namespace
}  // namespace tillora::Relayd_WebDef
