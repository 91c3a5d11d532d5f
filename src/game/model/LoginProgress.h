// A login as its listeners hear it, stage by stage.
#pragma once

#include <string>

#include "runtime/core/ByteArray.h"
#include "runtime/core/Event.h"

namespace tillora {

struct LoginDesc final : Object {
  // For logs, so without the token, the cookie text and `g_tk`.
  std::string toString() const {
    return "[LoginResult]:(uin=" + uin + ", nickName=" + nickName + ", openid=" + openid +
           ", errCode=" + std::to_string(errCode) + ", errMsg=" + errMsg + ")";
  }

  std::string uin;
  std::string nickName;
  std::string openid;
  std::string cookies;
  std::string times;
  std::string g_tk;  // The request token that is derived from the session key.
  std::string a2;    // The account login's stored credential.
  Bytes picData;     // The verification picture.
  int errCode = 0;   // 0, or the account login's reply code.
  std::string errMsg;
  std::string misc;
  std::string token;
};

struct LoginProgress final : Object {
  static constexpr int START_LOGIN = 1;
  static constexpr int LOGIN_COMPLETE = 2;  // In success or in failure: see the descriptor's `errCode`.
  static constexpr int NEED_PIC_CODE = 3;
  static constexpr int PIC_CODE_ERR = 4;

  LoginProgress(int progress, std::string msg, Ref<LoginDesc> desc = nullptr)
      : progress(progress), msg(std::move(msg)), desc(std::move(desc)) {}

  int progress;
  std::string msg;
  Ref<LoginDesc> desc;
};

// Raised on whoever runs the login. The application's event of the same name carries a percentage instead.
class FerrinEvent final : public Event {
 public:
  static constexpr EventType LOGIN_PROGRESS = "loginProgress";

  FerrinEvent(EventType type, Ref<LoginProgress> progress) : Event(type), progress(std::move(progress)) {}

  Ref<LoginProgress> progress;
};

}  // namespace tillora
