// The numbers that client and gateway agree on.
#pragma once

#include <cstdint>

namespace tillora::Relayd_WebDef::Macros {

inline constexpr uint8_t TWEB_VERSION = 1;
inline constexpr uint8_t TWEB_MAGIC = 202;

// Sizes of texts, the terminator included. Only those of the account and the token are enforced.
inline constexpr uint32_t TWEB_SKEY_LENGTH = 128;
inline constexpr uint32_t TWEB_ACCOUNT_LENGTH = 31;
inline constexpr uint32_t TWEB_TOKEN_LENGTH = 201;
inline constexpr uint32_t TWEB_PASSPORT_LENGTH = 20;

// Which identity the head carries.
inline constexpr int8_t TWEB_USERDATA_UNKNOWN = 0;
inline constexpr int8_t TWEB_USERDATA_LUMOSIMPLE = 1;
inline constexpr int8_t TWEB_USERDATA_COMMON = 2;

// The head's commands.
inline constexpr uint8_t TWEB_CMD_STOP = 1;
inline constexpr uint8_t TWEB_CMD_UPLOAD = 2;
inline constexpr uint8_t TWEB_CMD_DOWNLOAD = 3;

// Why the gateway stops a connection.
inline constexpr int32_t TWEB_ERR_NONE = 0;
inline constexpr int32_t TWEB_ERR_IDLE_CLOSE = 1;
inline constexpr int32_t TWEB_ERR_BAD_PKGLEN = 2;
inline constexpr int32_t TWEB_ERR_OVER_FREQ = 3;
inline constexpr int32_t TWEB_ERR_GAMESVR_CLOSE = 4;
inline constexpr int32_t TWEB_ERR_AUTH_FAIL = 5;
inline constexpr int32_t TWEB_ERR_MAX_CONN = 6;

// The gateway's limits. Only that of the body concerns a package.
inline constexpr uint32_t RELAYD_WAP_MAX_KEY_LENGTH = 30;
inline constexpr uint32_t RELAYD_WAP_MAX_VALUE_LENGTH = 200;
inline constexpr uint32_t RELAYD_WAP_MAX_URI_LENGTH = 1024;
inline constexpr uint32_t RELAYD_WAP_MAX_BODY_LENGTH = 102400;
inline constexpr uint32_t RELAYD_WAP_MAX_PARAMS_COUNT = 20;
inline constexpr uint32_t RELAYD_WAP_MAX_HEADERS_COUNT = 20;
inline constexpr uint32_t RELAYD_WAP_MAX_COOKIES_COUNT = 20;

}  // namespace tillora::Relayd_WebDef::Macros
