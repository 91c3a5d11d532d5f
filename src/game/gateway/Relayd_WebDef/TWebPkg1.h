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

// Each part also names its versions and the version since which each member is on the wire. Version 1 is the only
// one, and every member has been there since, so a cut version (0, or above CURRVERSION, counting as CURRVERSION)
// leaves every member in.

struct LumoUserSim {
  static constexpr uint8_t BASEVERSION = 1;
  static constexpr uint8_t CURRVERSION = 1;
  static constexpr uint8_t VERSION_Uin = 1;
  static constexpr uint8_t VERSION_SKey = 1;

  int encode(ByteArray& buffer, int cutVersion = 0) const;
  int decode(ByteArray& buffer, int cutVersion = 0);

  uint32_t Uin = 0;
  std::string SKey;
};

struct CommUsr {
  static constexpr uint8_t BASEVERSION = 1;
  static constexpr uint8_t CURRVERSION = 1;
  static constexpr uint8_t VERSION_Id = 1;
  static constexpr uint8_t VERSION_Account = 1;
  static constexpr uint8_t VERSION_Token = 1;

  int encode(ByteArray& buffer, int cutVersion = 0) const;
  int decode(ByteArray& buffer, int cutVersion = 0);

  uint32_t Id = 0;
  std::string Account;
  std::string Token;
};

// One of two identities, or none, as the head's `UserType` selects.
struct WebUserInfo2 {
  static constexpr uint8_t BASEVERSION = 1;
  static constexpr uint8_t CURRVERSION = 1;
  static constexpr uint8_t VERSION_LumoUserSimple = 1;
  static constexpr uint8_t VERSION_CommonUser = 1;

  int encode(int select, ByteArray& buffer, int cutVersion = 0) const;
  int decode(int select, ByteArray& buffer, int cutVersion = 0);

  std::optional<LumoUserSim> LumoUserSimple;
  std::optional<CommUsr> CommonUser;
};

struct TWebBase {
  static constexpr uint8_t BASEVERSION = 1;
  static constexpr uint8_t CURRVERSION = 1;
  static constexpr uint8_t VERSION_Magic = 1;
  static constexpr uint8_t VERSION_PkgLen = 1;
  static constexpr uint8_t VERSION_BodyLen = 1;
  static constexpr uint8_t VERSION_Version = 1;
  static constexpr uint8_t VERSION_Cmd = 1;
  static constexpr uint8_t VERSION_UserType = 1;
  static constexpr uint8_t VERSION_User = 1;

  static constexpr size_t kPkgLenOffset = 1;
  static constexpr size_t kBodyLenOffset = 5;
  static constexpr size_t kVersionOffset = 9;
  // Without an identity.
  static constexpr size_t kMinSize = 12;

  int encode(ByteArray& buffer, int cutVersion = 0) const;
  int decode(ByteArray& buffer, int cutVersion = 0);

  uint8_t Magic = 0;
  uint32_t PkgLen = 0;  // Of the whole package.
  uint32_t BodyLen = 0;
  uint8_t Version = 0;
  uint8_t Cmd = 0;
  int8_t UserType = 0;
  WebUserInfo2 User;
};

struct TStopExt {
  static constexpr uint8_t BASEVERSION = 1;
  static constexpr uint8_t CURRVERSION = 1;
  static constexpr uint8_t VERSION_Reason = 1;

  int encode(ByteArray& buffer, int cutVersion = 0) const;
  int decode(ByteArray& buffer, int cutVersion = 0);

  int32_t Reason = 0;
};

// Empty unless the head's `Cmd` selects the stop extension.
struct TWebExt {
  static constexpr uint8_t BASEVERSION = 1;
  static constexpr uint8_t CURRVERSION = 1;
  static constexpr uint8_t VERSION_StopExt = 1;

  int encode(int select, ByteArray& buffer, int cutVersion = 0) const;
  int decode(int select, ByteArray& buffer, int cutVersion = 0);

  std::optional<TStopExt> StopExt;
};

struct TWebHead {
  static constexpr uint8_t BASEVERSION = 1;
  static constexpr uint8_t CURRVERSION = 1;
  static constexpr uint8_t VERSION_Base = 1;
  static constexpr uint8_t VERSION_Ext = 1;

  int encode(ByteArray& buffer, int cutVersion = 0) const;
  int decode(ByteArray& buffer, int cutVersion = 0);

  TWebBase Base;
  TWebExt Ext;
};

struct TWebBody {
  static constexpr uint8_t BASEVERSION = 1;
  static constexpr uint8_t CURRVERSION = 1;
  static constexpr uint8_t VERSION_PrivVersion = 1;
  static constexpr uint8_t VERSION_Cmd = 1;
  static constexpr uint8_t VERSION_skey = 1;
  static constexpr uint8_t VERSION_uinlogin = 1;
  static constexpr uint8_t VERSION_platform = 1;
  static constexpr uint8_t VERSION_int1 = 1;
  static constexpr uint8_t VERSION_int2 = 1;
  static constexpr uint8_t VERSION_BodyLength = 1;
  static constexpr uint8_t VERSION_BodyData = 1;
  static constexpr uint8_t VERSION_ExtLength = 1;
  static constexpr uint8_t VERSION_ExtData = 1;
  static constexpr uint8_t VERSION_ClientVersion = 1;

  int encode(ByteArray& buffer, int cutVersion = 0) const;
  int decode(ByteArray& buffer, int cutVersion = 0);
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
  static constexpr uint8_t BASEVERSION = 1;
  static constexpr uint8_t CURRVERSION = 1;
  static constexpr uint8_t VERSION_Head = 1;
  static constexpr uint8_t VERSION_Body = 1;

  // Works out `PkgLen`, `BodyLen`, `Version` and `PrivVersion` on the wire, whatever the members hold.
  int encode(ByteArray& buffer, int cutVersion = 0) const;
  // `Magic` is not checked.
  int decode(ByteArray& buffer, int cutVersion = 0);

  TWebHead Head;
  TWebBody Body;
};

}  // namespace tillora::Relayd_WebDef
