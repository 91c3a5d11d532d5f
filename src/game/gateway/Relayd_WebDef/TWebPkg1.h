// The package in which everything travels to and from the gateway: a head that says who is speaking, and a body with a
// game command and its data. Members go on the wire in the order and width in which they are declared, big-endian; a
// text as a 32-bit length that counts its terminator, the bytes, and a zero.
//
// encode() and decode() work at the buffer's position and answer an ErrorMap code. Safe on any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/gateway/Relayd_WebDef/ErrorMap.h"
#include "game/gateway/Relayd_WebDef/Macros.h"
#include "runtime/core/ByteArray.h"

namespace tillora::Relayd_WebDef {

// The oldest version that can be read, and the one that is written.
inline constexpr uint8_t BASEVERSION = 1;
inline constexpr uint8_t CURRVERSION = Macros::TWEB_VERSION;

struct LumoUserSim {
  int encode(ByteArray& buffer) const;
  int decode(ByteArray& buffer);

  uint32_t Uin = 0;
  std::string SKey;
};

struct CommUsr {
  int encode(ByteArray& buffer) const;
  int decode(ByteArray& buffer);

  uint32_t Id = 0;
  std::string Account;
  std::string Token;
};

// One of two identities, or none, as the head's `UserType` selects.
struct WebUserInfo2 {
  int encode(int select, ByteArray& buffer) const;
  int decode(int select, ByteArray& buffer);

  std::optional<LumoUserSim> LumoUserSimple;
  std::optional<CommUsr> CommonUser;
};

struct TWebBase {
  static constexpr size_t kPkgLenOffset = 1;
  static constexpr size_t kBodyLenOffset = 5;
  static constexpr size_t kVersionOffset = 9;
  // Without an identity.
  static constexpr size_t kMinSize = 12;

  int encode(ByteArray& buffer) const;
  int decode(ByteArray& buffer);

  uint8_t Magic = 0;
  uint32_t PkgLen = 0;  // Of the whole package.
  uint32_t BodyLen = 0;
  uint8_t Version = 0;
  uint8_t Cmd = 0;
  int8_t UserType = 0;
  WebUserInfo2 User;
};

struct TStopExt {
  int encode(ByteArray& buffer) const;
  int decode(ByteArray& buffer);

  int32_t Reason = 0;
};

// Empty unless the head's `Cmd` selects the stop extension.
struct TWebExt {
  int encode(int select, ByteArray& buffer) const;
  int decode(int select, ByteArray& buffer);

  std::optional<TStopExt> StopExt;
};

struct TWebHead {
  int encode(ByteArray& buffer) const;
  int decode(ByteArray& buffer);

  TWebBase Base;
  TWebExt Ext;
};

struct TWebBody {
  int encode(ByteArray& buffer) const;
  int decode(ByteArray& buffer);
  // Sets `BodyData` and its length.
  void setData(Bytes data);

  int8_t PrivVersion = 0;
  uint32_t Cmd = 0;
  std::string skey;
  uint32_t uinlogin = 0;
  int32_t platform = 0;
  uint32_t int1 = 0;
  uint32_t int2 = 0;
  uint32_t BodyLength = 0;
  Bytes BodyData;
  uint32_t ExtLength = 0;
  Bytes ExtData;
  std::string ClientVersion;
};

struct TWebPkg1 {
  // Works out `PkgLen`, `BodyLen`, `Version` and `PrivVersion` on the wire, whatever the members hold.
  int encode(ByteArray& buffer) const;
  // `Magic` is not checked.
  int decode(ByteArray& buffer);

  TWebHead Head;
  TWebBody Body;
};

}  // namespace tillora::Relayd_WebDef
