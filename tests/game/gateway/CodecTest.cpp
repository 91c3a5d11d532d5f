/*
 * Holds the byte format of the game messages to hex written out by hand. A field starts with a
 * head byte, its tag in the high four bits and its type in the low four, and readers move forward
 * through rising tags, skipping what they do not want. DataHelp handles single fields, DataType
 * composes them, and the messages build on these with encode and decode. Bad input has to surface
 * as FormatError, whose text the tests compare.
 */
#include <gmock/gmock.h>

#include <random>

#include "game/gateway/Farm_DataIFC/Messages.h"
#include "tests/game/gateway/Hex.h"

namespace tillora {
namespace {

using namespace Farm_DataIFC;
using testing::HasSubstr;

template <class Writer, class Held>
Bytes written(Writer write, const Held& value, int tag = 0) {
  ByteArray buffer;
  write(buffer, value, tag);
  return buffer.bytes();
}

// Only FormatError is turned into text; another exception passes through and fails the test.
std::string failureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const FormatError& error) {
    return error.what();
  }
  return "no failure";
}

TEST(Codec, IntegersTakeTheSmallestForm) {
  // The value picks the form: types 0 to 3 hold one, two, four and eight bytes, and zero is type C
  // with no bytes after the head. A tag of 15 or more does not fit beside the type, so the high
  // bits are all set and the tag follows in its own byte: F1 C8 is type 1 under tag 200.
  const std::tuple<int64_t, int, const char*> cases[] = {
      {0, 3, "3C"},
      {127, 0, "00 7F"},
      {-1, 0, "00 FF"},
      {128, 0, "01 00 80"},
      {-129, 0, "01 FF 7F"},
      {32768, 0, "02 00 00 80 00"},
      {-2147483648, 14, "E2 80 00 00 00"},
      {2147483648, 0, "03 00 00 00 00 80 00 00 00"},
      {-4294967296, 2, "23 FF FF FF FF 00 00 00 00"},
      {1, 15, "F0 0F 01"},
      {300, 200, "F1 C8 01 2C"},
  };
  for (const auto& [value, tag, bytes] : cases) {
    EXPECT_EQ(written(DataHelp::writeInt64, value, tag), hex(bytes)) << value;
    ByteArray buffer = hexBuffer(bytes);
    EXPECT_EQ(DataHelp::readInt64(buffer, tag, true), value);
  }
}

TEST(Codec, WritesTheOtherKinds) {
  EXPECT_EQ(written(DataHelp::writeBoolean, true), hex("00 01"));
  EXPECT_EQ(written(DataHelp::writeUInt8, 200), hex("01 00 C8"));
  EXPECT_EQ(written(DataHelp::writeUInt32, 4294967295u), hex("03 00 00 00 00 FF FF FF FF"));
  // Zero gets no short form when a float is written, although readDouble below accepts type C as
  // 0.
  EXPECT_EQ(written(DataHelp::writeFloat, 0.0), hex("04 00 00 00 00"));
  EXPECT_EQ(written(DataHelp::writeDouble, 1.5), hex("05 3F F8 00 00 00 00 00 00"));
  EXPECT_EQ(written(DataHelp::writeString, "abc", 1), hex("16 03 61 62 63"));
  // The one-byte length is used up to 254; from 255 on, type 7 with four bytes of length takes
  // over.
  EXPECT_EQ(written(DataHelp::writeString, Bytes(254, 'x')), hex("06 FE") + Bytes(254, 'x'));
  EXPECT_EQ(written(DataHelp::writeString, Bytes(255, 'x')), hex("07 00 00 00 FF") + Bytes(255, 'x'));
  EXPECT_EQ(written(DataHelp::writeBytes, "A"), hex("0D 00 00 01 41"));
  using Lists = DataType::List<DataType::List<DataType::Int8>>;
  // Both elements stand under tag 0: an empty list, whose count is the zero form 0C, and a list
  // holding 5.
  EXPECT_EQ(written(Lists::write, Lists::Type{{}, {5}}), hex("09 00 02 09 0C 09 00 01 00 05"));
  EXPECT_EQ(failureOf([] { written(DataHelp::writeUInt8, -1); }), "Out of Range error For UInt8 (-1)");
  EXPECT_EQ(failureOf([] { HistoryData{.historyFriIndex = 32768}.encode(); }), "Out of Range error For Int16 (32768)");
}

TEST(Codec, ReadsTheOtherKindsAndFillsInForAbsentOnes) {
  ByteArray buffer =
      hexBuffer("00 01  14 3F C0 00 00  2C  3D 00 00 01 41  49 00 02 00 42 0C  53 00 00 00 00 FF FF FF FF");
  EXPECT_TRUE(DataHelp::readBoolean(buffer, 0));
  EXPECT_EQ(DataHelp::readFloat(buffer, 1, true), 1.5);
  EXPECT_EQ(DataHelp::readDouble(buffer, 2, true), 0);
  EXPECT_EQ(DataHelp::readBytes(buffer, 3), "A");
  // Bytes may also come as an ordinary list of small integers, in which 0C is a zero element.
  EXPECT_EQ(DataHelp::readBytes(buffer, 4), hex("42 00"));
  EXPECT_EQ(DataHelp::readInt8(buffer, 2, false, 7), 7) << "a tag that has been passed is absent";
  EXPECT_EQ(DataType::UInt32::read(buffer, 5, true), 4294967295u);
  EXPECT_EQ(DataType::String::read(buffer, 6, false), std::nullopt);
}

TEST(Codec, UnsignedFieldsTakeTheSignedFormOfTheNextWidthUp) {
  // As signed numbers, 65535 needs four bytes and 200 needs two, which is also why readUInt8
  // complains of int16 below.
  EXPECT_EQ(written(DataHelp::writeUInt16, 65535), hex("02 00 00 FF FF"));
  EXPECT_EQ(written(DataHelp::writeUInt16, 200), hex("01 00 C8"));
  EXPECT_EQ(failureOf([] { written(DataHelp::writeUInt16, 65536); }), "Out of Range error For UInt16 (65536)");

  ByteArray buffer = hexBuffer("01 00 C8  12 00 00 FF FF  23 00 00 00 00 00 00 00 01");
  EXPECT_EQ(DataHelp::readUInt8(buffer, 0), 200);
  EXPECT_EQ(DataHelp::readUInt16(buffer, 1), 65535);
  EXPECT_EQ(failureOf([&] { DataHelp::readUInt8(buffer, 2); }), "read int16 type mismatch, tag:2, get type:3");
  buffer.setPosition(0);
  EXPECT_EQ(DataHelp::readUInt16(buffer, 4, false), 0);
  EXPECT_EQ(failureOf([&] { DataHelp::readUInt8(buffer, 4); }), "require field not exist, tag:4");
}

TEST(Codec, AByteBufferTravelsAsAString) {
  ByteArray bytes(hex("00 FF 41"));
  // The position is now at the end, yet the writer must still send the whole buffer.
  bytes.setPosition(3);
  EXPECT_EQ(written(DataHelp::writeByteArrayString, bytes, 2), hex("26 03 00 FF 41")) << "from offset 0";

  ByteArray buffer = hexBuffer("26 03 00 FF 41");
  const std::optional<ByteArray> read = DataHelp::readByteArrayString(buffer, 2, true);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->bytes(), hex("00 FF 41"));
  buffer.setPosition(0);
  EXPECT_EQ(DataHelp::readByteArrayString(buffer, 3, false), std::nullopt);
  buffer = hexBuffer("20 05");
  EXPECT_THAT(failureOf([&] { DataHelp::readByteArrayString(buffer, 2, true); }), HasSubstr("type"));
}

TEST(Codec, PassesOverUnknownFieldsOfEveryType) {
  // The unknown field has tag 0 and tag 1 follows with 42, so a skip that ends one byte off does
  // not find it. In the last case the raw bytes are 0B, which must not be taken for the end of a
  // record.
  for (const Bytes& unknown :
       {hex("00 01"), hex("01 01 02"), hex("02 01 02 03 04"), hex("03") + Bytes(8, 1), hex("04 01 02 03 04"),
        hex("05") + Bytes(8, 1), hex("06 C8") + Bytes(200, 1), hex("07 00 00 00 01 41"), hex("08 00 01 00 05 1A 0C 0B"),
        hex("09 00 02 0A 0B 0A 0C 0B"), hex("0A 0A 0C 0B F0 20 01 0B"), hex("0C"), hex("0D 00 00 02 0B 0B")}) {
    ByteArray buffer(unknown + hex("10 2A"));
    EXPECT_EQ(DataHelp::readInt32(buffer, 1), 42) << hexEncode(unknown);
  }
  const auto reply = RspUpGun::decode(hex("0A 00 03 1C 20 04 9A 0C 0B 0B 10 05 20 06 70 01"));
  EXPECT_EQ(reply.wp->level, 4);
  EXPECT_EQ(reply.star, 6);
}

TEST(Codec, SaysWhatIsWrongWithBadInput) {
  using Reader = std::function<void(ByteArray&)>;
  // Since int32 wants tag 1, a field with tag 0 in its input runs into the skipping code.
  const Reader int8 = [](auto&in) { DataHelp::readInt8(in, 0); }, int32 = [](auto&in) { DataHelp::readInt32(in, 1); },
               text = [](auto&in) { DataHelp::readString(in, 0, true); },
               bytes = [](auto&in) { DataHelp::readBytes(in, 0); }, record = [](auto&in) { Slot::readFrom(in); },
               list = [](auto&in) { ReqOneKey::readFrom(in); }, map = [](auto&in) { RspFriList::readFrom(in); };
  // Sizes are signed, so a trailing FE reads as -2. The list that claims 2147483647 elements has
  // only one, and must fail on the absent second.
  const std::tuple<Reader, const char*, const char*> cases[] = {
      {int8, "01 00 80", "read int8 type mismatch, tag:0, get type:1"},
      {int32, "16 00", "read int32 type mismatch, tag:1, get type:6"},
      {int32, "2C", "require field not exist, tag:1"},
      {int32, "0E", "skipField with invalid type, type value: 14"},
      {int32, "0D 01", "skipField with invalid type, type value: 13,1"},
      {int32, "07 FF FF FF FB", "invalid size: -5"},
      {text, "07 FF FF FF FF", "invalid size: -1"},
      {bytes, "0D 00 00 FF", "invalid size, tag:0,type:13,0"},
      {bytes, "0D 02", "type mismatch, tag:0,type:13,2"},
      {record, "09 0C", "read struct type mismatch, tag: 0, get type:9"},
      {list, "08 0C", "type mismatch, tag:0,type:8"},
      {list, "09 00 FF", "invalid size, tag:0,type:9"},
      {list, "09 02 7F FF FF FF 0C", "require field not exist, tag:0"},
      {map, "08 00 FE", "invalid map, tag: 0, size: -2"},
  };
  for (const auto& [read, input, message] : cases) {
    ByteArray buffer = hexBuffer(input);
    EXPECT_EQ(failureOf([&] { read(buffer); }), message) << input;
  }
  // A length far past the end, a text one byte short, and a head that announces a tag byte and has
  // none.
  for (const char* cut : {"07 7F FF FF FF 41", "06 02 41", "F6"}) {
    ByteArray buffer = hexBuffer(cut);
    EXPECT_THROW(text(buffer), FormatError) << cut;
  }
  EXPECT_THROW(Slot::decode(hex("0A 00 09 10 03")), FormatError) << "a record without its end";
}

TEST(Codec, RefusesEndlessNesting) {
  // Repeating a pattern opens level within level: a record, a list of one, a map whose key is
  // again a map. Recursion this deep could exhaust the stack, so the reader has to give up early.
  for (const Bytes& level : {hex("0A"), hex("09 00 01"), hex("08 00 01")}) {
    ByteArray buffer;
    for (int i = 0; i < 100'000; ++i) buffer.writeBytes(level);
    buffer.setPosition(0);
    EXPECT_THAT(failureOf([&] { DataHelp::skipToTag(buffer, 1); }), HasSubstr("nested"));
  }
  // Exactly kMaxNesting levels, all closed again, are still allowed.
  ByteArray deepest(Bytes(DataHelp::kMaxNesting, 0x0A) + Bytes(DataHelp::kMaxNesting, 0x0B) + hex("1C"));
  EXPECT_TRUE(DataHelp::skipToTag(deepest, 1));
}

TEST(SeaMessages, WriteEveryFieldInOrder) {
  const Stone gem{.stoneId = 9, .level = 3, .num = 1};
  EXPECT_EQ(ReqComm{.reserve = 4294967296}.encode(), hex("03 00 00 00 01 00 00 00 00"));
  EXPECT_EQ((ReqUpGun{.gid = 3, .level = 4}.encode()), hex("00 03 10 04"));
  // A stone left at its defaults is still written, with its three fields as zeros: 0A 0C 1C 2C 0B.
  EXPECT_EQ((ReqEquipStone{.index = 2, .type = 2}.encode()), hex("0A 0C 1C 2C 0B 10 02 20 02"));
  EXPECT_EQ((ReqMixStone{.stone = gem, .onekey = 1}.encode()), hex("0A 00 09 10 03 20 01 0B 10 01"));
  EXPECT_EQ(ReqOneKey{.vUin = std::vector<int64_t>{100000}}.encode(), hex("09 00 01 02 00 01 86 A0"));
  EXPECT_EQ((ReqEndGame{{}, 1, 2, 3, 4, 5, 6, "k"}.encode()), hex("00 01 10 02 20 03 30 04 40 05 50 06 66 01 6B"));
  EXPECT_EQ(RspEquipStone{.vSlot = std::vector{Slot{.stone = gem}}}.encode(),
            hex("09 00 01 0A 0A 00 09 10 03 20 01 0B 0B"));
}

// These pieces carry the tags 1 to 4 and must be joined in that order, because reading only moves
// forward. Both entries here have the key 0x0DBBA3, or 900003, and differ in their last field, 1
// and then 4.
constexpr char kWarehouse[] =
    "18 00 02  02 00 0D BB A3 1A 00 09 10 03 20 01 0B  02 00 0D BB A3 1A 00 09 10 03 20 04 0B";
constexpr char kGameData[] = "2A 0C 10 02 29 00 01 0A 0B 0B";
constexpr char kWeapons[] = "38 00 01 00 02 1A 00 02 1C 20 05 38 00 01 00 03 1A 00 03 10 02 0B 0B";
constexpr char kHistory[] = "4A 02 00 00 9C 40 12 00 00 00 03 0B";

TEST(SeaMessages, TellAbsentFromEmpty) {
  // The closing 59 0C is a list under tag 5 with a count of zero, thus present but empty, while
  // the slot 0A 0B holds no stone at all.
  const RspIndex index =
      RspIndex::decode(hex(kWarehouse) + hex(kGameData) + hex(kWeapons) + hex(kHistory) + hex("59 0C"));
  EXPECT_FALSE(index.userBase);
  EXPECT_FALSE(index.text);
  EXPECT_FALSE(index.stGameData.vSlot.value().at(0).stone);
  EXPECT_TRUE(index.vBePresent.value().empty());
  EXPECT_EQ(index.mStone.value().size(), 1u);
  EXPECT_EQ(index.mStone.value().at(900003).num, 4) << "the later of two equal keys counts";
  EXPECT_EQ(index.mWeapon.at(2).mWpattr.value().at(3).attrlevel, 2);
  EXPECT_EQ(index.history.value().historyFriIndex, 3);

  EXPECT_EQ(failureOf([] { RspIndex::decode(hex(kWeapons)); }), "require field not exist, tag:2");
  EXPECT_EQ(failureOf([] { RspIndex::decode(hex(kGameData)); }), "require field not exist, tag:3");
  // Here the game data is present but ends after its tag 0; the tag in the message belongs to that
  // inner record.
  EXPECT_EQ(failureOf([] { RspIndex::decode(hex("2A 0C 0B") + hex(kWeapons)); }), "require field not exist, tag:1");
}

TEST(SeaMessages, DamagedRepliesAreReadOrRefused) {
  const Bytes whole = hex(kWarehouse) + hex(kGameData) + hex(kWeapons) + hex(kHistory);
  // The fixed seed repeats the same damage on each run. Anything thrown other than FormatError
  // escapes failureOf and fails the test, and the count of refusals shows that the damage really
  // reaches the decoder.
  std::mt19937 dice(1);
  int refused = 0;
  for (int round = 0; round < 3000; ++round) {
    Bytes damaged = whole;
    for (int hit = 0; hit < 3; ++hit) damaged[dice() % damaged.size()] = static_cast<char>(dice());
    if (failureOf([&] { RspIndex::decode(damaged); }) != "no failure") ++refused;
  }
  EXPECT_GT(refused, 1000);
}

}  // namespace
}  // namespace tillora
