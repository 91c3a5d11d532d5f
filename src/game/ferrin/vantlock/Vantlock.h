// Signs an account in at the account-login service, by password or by a stored credential. The owner calls getIpSig(),
// answers GET_IP_SIG with getLogin() or getA2Login(), and hears the outcome as a VantlockEvent; after ERROR_PICCODE it
// shows picData() and calls submitPicCode(). One request is under way at a time.
#pragma once

#include <string>
#include <string_view>

#include "game/ferrin/vantlock/HttpLoader.h"
#include "game/ferrin/vantlock/StoredAccounts.h"
#include "runtime/core/Timer.h"

namespace tillora::vantlock {

// Those below 90 come from the service, which may also send others.
struct VantlockReplayCode {
  static constexpr int LOGIN_SUCCESS = 0;
  static constexpr int ERROR_PSW = 1;
  static constexpr int ERROR_PICCODE = 2;
  static constexpr int SKEY_ERROR = 15;
  static constexpr int ERROR_USERNAME = 90;
  static constexpr int ERROR_IOERROR = 91;  // Also for a reply that cannot be read.
  static constexpr int ERROR_INPUT = 92;
  static constexpr int A2_LOGIN_ERROR = 93;
  static constexpr int ERROR_TIME_OUT = 94;
  static constexpr int ERROR_STATE = 95;
};

class VantlockEvent final : public Event {
 public:
  static constexpr EventType LOGIN_RESULT = "login_result";
  static constexpr EventType GET_IP_SIG = "GET_IP_SIG";
  static constexpr EventType LOGIN = "LOGIN";

  VantlockEvent(int replayCode, std::string replayMsg, EventType type = LOGIN_RESULT, std::string misc = {})
      : Event(type), replayCode(replayCode), replayMsg(std::move(replayMsg)), misc(std::move(misc)) {}

  int replayCode;
  std::string replayMsg;
  std::string misc;  // The URL, when the network failed.
};

class Vantlock final : public StoredAccounts {
 public:
  static constexpr char CapPicCtrl[] = "1";

  // An empty app id stands for the one in the settings.
  explicit Vantlock(std::string appid = {}, std::string sub_appid = "1");

  void getIpSig(std::string uin = "0", std::string pwd = {});
  void getLogin();
  void getNameToUin(const std::string& name);
  // Without a number, the account given to getIpSig().
  void getA2Login(const std::string& uin = {});
  void getPicCode();
  void submitPicCode(const std::string& str);

  const std::string& sigSession() const { return sigSession_; }
  const Bytes& picData() const { return picData_; }
  const std::string& Skey() const { return skey_; }
  const std::string& CpToken() const { return cpToken_; }
  std::string g_tk() const;
  const std::string& nickName() const { return nickName_; }
  // Of the last sign-in that succeeded.
  const std::string& uin() const { return defaultUin_; }

 private:
  enum class State { Unset, getIpSig, getNameToUin, getLogin, getA2Login };

  Value appEntry() const;
  Bytes passwordBlock() const;
  void postLogin(const std::string& uin, int subCmd, Value::List entries);
  void post(const Value& request, HttpLoader::Kind kind);
  void endRequest();

  void onStatus(Event& event);
  void onReply(Event& event);
  void takeIpSig(const Value& reply);
  void takeLoginReply(const Value& reply);
  bool takeSuccess(const Value& reply);
  void renewCredential(UserLoginInfo& account, const Value& reply) const;

  void failRequest(int code, std::string message);
  void refuseAccountText(int code);
  void askForPassword();

  std::string appid_;
  std::string subAppid_;
  Bytes key_;
  std::string ipSig_;
  uint32_t time_ = 0;
  std::string account_ = "0";
  std::string password_;
  State state_ = State::Unset;
  Bytes stKey_;
  std::string sigSession_;
  Bytes picData_;
  std::string nickName_;
  std::string skey_;
  std::string cpToken_;
  std::string defaultUin_;
  Ref<HttpLoader> request_;
  Ref<Timer> watch_;
  double sentAt_ = 0;
};

}  // namespace tillora::vantlock
