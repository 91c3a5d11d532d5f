// Who is signed in. `cookies` is sent unchanged with every game request. Never log it, the token or `g_tk`.
#pragma once

#include <string>

#include "runtime/core/Object.h"

namespace tillora {

struct LoginData final : Object {
  std::string openid;
  std::string nickName;
  std::string g_tk;
  std::string uin;
  std::string cookies;
  std::string token;
};

}  // namespace tillora
