#include "game/gateway/Relayd_WebDef/TWebPkg1.h"

#include "game/gateway/Relayd_WebDef/PaktUtil.h"

namespace tillora::Relayd_WebDef {
namespace {

using namespace Macros;
using enum ErrorMap::Code;

constexpr size_t kBodyKeySize = 50;
constexpr size_t kClientVersionSize = 20;

// Ends the steps that resultOf() runs.
struct Refusal {
  int code;
};

void check(int result) {
  if (result != NO_ERROR) throw Refusal{result};
}

void require(bool condition, int codeOtherwise) { check(condition ? NO_ERROR : codeOtherwise); }

template <class Steps>
int resultOf(Steps steps) {
  try {
    steps();
    return NO_ERROR;
  } catch (const Refusal& refusal) {
    return refusal.code;
  } catch (const FormatError&) {
    return ERR_PARTIAL_MSG;
  }
}

template <class Member>
int encodeMember(const std::optional<Member>& member, ByteArray& buffer, int cutVersion) {
  return member ? member->encode(buffer, cutVersion) : ERR_REFERENCE_IS_NULL;
}

void writeText(ByteArray& buffer, std::string_view text, size_t maxSize = std::numeric_limits<uint32_t>::max()) {
  const size_t size = PaktUtil::getStringLength(text) + 1;
  require(size <= maxSize, ERR_STR_SURPASS_DEFINED_SIZE);
  buffer.writeInt32(static_cast<int64_t>(size));
  buffer.writeBytes(text);
  buffer.writeInt8(0);
}

std::string readText(ByteArray& buffer) {
  std::string text = buffer.readBytes(buffer.readUint32());
  require(!text.empty(), ERR_PARTIAL_MSG);
  text.pop_back();
  return text;
}

void checkDataLength(uint32_t length) {
  require(std::in_range<int32_t>(length), ERR_MINUS_REFER_VALUE);
  require(length <= RELAYD_WAP_MAX_BODY_LENGTH, ERR_REFER_BIGGER_THAN_COUNT);
}

void writeData(ByteArray& buffer, uint32_t length, std::string_view data) {
  buffer.writeInt32(length);
  checkDataLength(length);
  require(data.size() >= length, ERR_ARRAY_ELEMENT_UNDEFIND);
  buffer.writeBytes(data.substr(0, length));
}

void readData(ByteArray& buffer, uint32_t& length, Bytes& data) {
  length = buffer.readUint32();
  checkDataLength(length);
  data = buffer.readBytes(length);
}

void checkVersionAt(ByteArray& buffer, size_t offset) {
  const uint8_t version = PaktUtil::directReadTinyuint(buffer, offset);
  require(version >= BASEVERSION && version <= CURRVERSION, ERR_INVALIED_CUTOFF_VERSION);
}

}  // namespace

// The leaves have no member newer than version 1, so every cut version writes and reads them whole.
int LumoUserSim::encode(ByteArray& buffer, int /*cutVersion*/) const {
  return resultOf([&] {
    buffer.writeInt32(Uin);
    writeText(buffer, SKey);
  });
}

int LumoUserSim::decode(ByteArray& buffer, int /*cutVersion*/) {
  return resultOf([&] {
    Uin = buffer.readUint32();
    SKey = readText(buffer);
  });
}

int CommUsr::encode(ByteArray& buffer, int /*cutVersion*/) const {
  return resultOf([&] {
    buffer.writeInt32(Id);
    writeText(buffer, Account, TWEB_ACCOUNT_LENGTH);
    writeText(buffer, Token, TWEB_TOKEN_LENGTH);
  });
}

int CommUsr::decode(ByteArray& buffer, int /*cutVersion*/) {
  return resultOf([&] {
    Id = buffer.readUint32();
    Account = readText(buffer);
    Token = readText(buffer);
  });
}

int WebUserInfo2::encode(int select, ByteArray& buffer, int cutVersion) const {
  switch (select) {
    case TWEB_USERDATA_LUMOSIMPLE: return encodeMember(LumoUserSimple, buffer, cutVersion);
    case TWEB_USERDATA_COMMON: return encodeMember(CommonUser, buffer, cutVersion);
    default: return NO_ERROR;
  }
}

int WebUserInfo2::decode(int select, ByteArray& buffer, int cutVersion) {
  switch (select) {
    case TWEB_USERDATA_LUMOSIMPLE: return LumoUserSimple.emplace().decode(buffer, cutVersion);
    case TWEB_USERDATA_COMMON: return CommonUser.emplace().decode(buffer, cutVersion);
    default: return NO_ERROR;
  }
}

int TWebBase::encode(ByteArray& buffer, int cutVersion) const {
  buffer.writeInt8(Magic);
  buffer.writeInt32(PkgLen);
  buffer.writeInt32(BodyLen);
  buffer.writeInt8(Version);
  buffer.writeInt8(Cmd);
  buffer.writeInt8(UserType);
  return User.encode(UserType, buffer, cutVersion);
}

int TWebBase::decode(ByteArray& buffer, int cutVersion) {
  return resultOf([&] {
    Magic = buffer.readUint8();
    PkgLen = buffer.readUint32();
    BodyLen = buffer.readUint32();
    Version = buffer.readUint8();
    Cmd = buffer.readUint8();
    UserType = buffer.readInt8();
    check(User.decode(UserType, buffer, cutVersion));
  });
}

int TStopExt::encode(ByteArray& buffer, int /*cutVersion*/) const {
  buffer.writeInt32(Reason);
  return NO_ERROR;
}

int TStopExt::decode(ByteArray& buffer, int /*cutVersion*/) {
  return resultOf([&] { Reason = buffer.readInt32(); });
}

int TWebExt::encode(int select, ByteArray& buffer, int cutVersion) const {
  return select == TWEB_CMD_STOP ? encodeMember(StopExt, buffer, cutVersion) : NO_ERROR;
}

int TWebExt::decode(int select, ByteArray& buffer, int cutVersion) {
  return select == TWEB_CMD_STOP ? StopExt.emplace().decode(buffer, cutVersion) : NO_ERROR;
}

int TWebHead::encode(ByteArray& buffer, int cutVersion) const {
  return resultOf([&] {
    const size_t start = buffer.position();
    check(Base.encode(buffer, cutVersion));
    check(Ext.encode(Base.Cmd, buffer, cutVersion));
    PaktUtil::directWriteTinyuint(buffer, start + TWebBase::kVersionOffset, CURRVERSION);
  });
}

int TWebHead::decode(ByteArray& buffer, int cutVersion) {
  return resultOf([&] {
    checkVersionAt(buffer, buffer.position() + TWebBase::kVersionOffset);
    check(Base.decode(buffer, cutVersion));
    check(Ext.decode(Base.Cmd, buffer, cutVersion));
  });
}

int TWebBody::encode(ByteArray& buffer, int /*cutVersion*/) const {
  return resultOf([&] {
    buffer.writeInt8(CURRVERSION);
    buffer.writeInt32(Cmd);
    writeText(buffer, skey, kBodyKeySize);
    buffer.writeInt32(uinlogin);
    buffer.writeInt32(platform);
    buffer.writeInt32(int1);
    buffer.writeInt32(int2);
    writeData(buffer, BodyLength, BodyData);
    writeData(buffer, ExtLength, ExtData);
    writeText(buffer, ClientVersion, kClientVersionSize);
  });
}

int TWebBody::decode(ByteArray& buffer, int /*cutVersion*/) {
  return resultOf([&] {
    checkVersionAt(buffer, buffer.position());
    PrivVersion = buffer.readInt8();
    Cmd = buffer.readUint32();
    skey = readText(buffer);
    uinlogin = buffer.readUint32();
    platform = buffer.readInt32();
    int1 = buffer.readUint32();
    int2 = buffer.readUint32();
    readData(buffer, BodyLength, BodyData);
    readData(buffer, ExtLength, ExtData);
    ClientVersion = readText(buffer);
  });
}

void TWebBody::setData(Bytes data) {
  BodyLength = static_cast<uint32_t>(data.size());
  BodyData = std::move(data);
}

int TWebPkg1::encode(ByteArray& buffer, int cutVersion) const {
  return resultOf([&] {
    const auto writtenSince = [&](size_t offset) { return static_cast<int64_t>(buffer.position() - offset); };
    const size_t start = buffer.position();
    check(Head.encode(buffer, cutVersion));
    const size_t bodyStart = buffer.position();
    check(Body.encode(buffer, cutVersion));
    PaktUtil::directWriteUint(buffer, start + TWebBase::kBodyLenOffset, writtenSince(bodyStart));
    PaktUtil::directWriteUint(buffer, start + TWebBase::kPkgLenOffset, writtenSince(start));
  });
}

int TWebPkg1::decode(ByteArray& buffer, int cutVersion) {
  return resultOf([&] {
    const uint32_t length = PaktUtil::directReadUint(buffer, buffer.position() + TWebBase::kPkgLenOffset);
    require(length <= buffer.bytesAvailable(), ERR_PARTIAL_MSG);
    check(Head.decode(buffer, cutVersion));
    require(Head.Base.BodyLen <= buffer.bytesAvailable(), ERR_PARTIAL_MSG);
    check(Body.decode(buffer, cutVersion));
  });
}

}  // namespace tillora::Relayd_WebDef
