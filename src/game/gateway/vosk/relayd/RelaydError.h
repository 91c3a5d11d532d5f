// How a gateway connection can fail, and the texts that more than one kind of connection reports.
#pragma once

#include <string>
#include <string_view>

namespace tillora {

struct RelaydError {
  enum Code : int {
    NO_ERROR = 0,
    ERR_UNKNOWN = -100,
    ERR_INVALID_PARAMETER = -101,
    ERR_INVALIED_STATUS = -102,
    ERR_IOERROR = -103,
    ERR_SECURITY = -104,
    ERR_TIMEOUT = -105,
    ERR_CONNECT_FAIL = -106,
    ERR_LOAD_REQ = -107,
    ERR_CONNECT_CLOSE = -108,
  };

  static RelaydError broken(const std::string& cause) { return {ERR_IOERROR, "Ember与服务器通信时出现错误! " + cause}; }
  static RelaydError notWritten() {
    return {ERR_IOERROR, "Ember与服务器通信时出现错误！" + std::string(kWriteRefused)};
  }
  static RelaydError notConnecting(const std::string& cause) {
    return {ERR_CONNECT_FAIL, "连接服务器时出错！" + cause};
  }
  static RelaydError requestTimedOut() { return {ERR_TIMEOUT, "服务器无响应，请求超时!"}; }
  static RelaydError connectTimedOut() { return {ERR_TIMEOUT, "服务器无响应，连接超时!"}; }
  static RelaydError closedByServer() { return {ERR_CONNECT_CLOSE, "服务端已关闭连接。"}; }

  // Causes, for the end of a text.
  static constexpr char kWriteRefused[] = "the socket is closed";
  static constexpr char kNoHost[] = "no host is set";

  int code = NO_ERROR;
  std::string text;
};

}  // namespace tillora
