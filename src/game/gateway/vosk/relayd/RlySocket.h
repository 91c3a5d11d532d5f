// The one link to the sea server. It wraps a command's bytes in a gateway package, keeps one request in flight, times
// out connects and requests on a one-second ticker, sends heartbeats when idle, and raises RlySocketEvents.
//
// Packages have no sequence numbers: whatever arrives next is taken for the reply to the request in flight.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/gateway/vosk/relayd/RlySocketEvent.h"

namespace tillora {

class RelaydClient;
class Timer;

class RlySocket final : public EventDispatcher {
 public:
  // The body command of the opening package and of heartbeats.
  static constexpr uint32_t HEARTBEAT_CMD = 1;
  // The `ecode` of a reply under another command than the request's, which is how the server refuses.
  static constexpr int CMD_NOFIX = -1501;

  static RlySocket& instance();

  // Replaces the client, without connecting. `kind` and `closeMode` are RelaydClient's. The time-out, in milliseconds,
  // only works while it is shorter than the heartbeat interval.
  void initSock(std::string host, uint32_t port, std::string uin, std::string skey, int platform, std::string version,
                int kind = 1, int closeMode = 1, uint32_t timeout = 10000);
  void setHeartbeatTime(uint32_t ms) { heartbeatTimeGap_ = ms; }
  void setPrivVersion(int value) { privVersion_ = value; }

  void connect();
  // Queues a request; those that wait go out newest first. Answers false when the link has to connect first.
  // Needs initSock(), also after dispose().
  bool sendRequest(uint32_t cmd, Bytes bytes);
  // Only when nothing is waiting or in flight.
  void sendHeartbeatPkg();
  // Raises nothing. The request in flight is dropped; those that wait go out after the next connect.
  void closeConnect();
  void dispose();

 private:
  enum class Phase { Idle, Connecting, AwaitingReply };
  struct Settings {
    std::string host;
    uint32_t port = 8865;
    std::string uin;
    std::string skey;
    int platform = 0;
    std::string version;
    int kind = 0;
    int closeMode = 0;
    uint32_t timeout = 10000;
  };
  struct Request {
    uint32_t cmd = 0;
    Bytes byteArr;
  };

  void replaceClient();
  void dropClient();
  std::optional<Bytes> pack(const Request& request) const;
  void enter(Phase phase);
  void raise(EventType type, RlyOutcome outcome);

  void onConnectReply(ByteArray& reply);
  void onConnectError(int code, const std::string& text);
  void onClientClosed();

  void sendNext();
  void onReply(ByteArray& reply);
  void onRequestError(int code, const std::string& text);
  void finishRequest(EventType type, RlyOutcome outcome);

  void onTick();
  void keepAlive();

  Settings settings_;
  int privVersion_ = 1;
  uint32_t heartbeatTimeGap_ = 30000;
  Ref<RelaydClient> client_;
  std::vector<Request> reqList_;          // Those that wait.
  std::optional<Request> currentReqObj_;  // The one in flight.
  Phase actionID_ = Phase::Idle;
  Ref<Timer> ticker_;
  uint32_t timerCnt_ = 0;  // Milliseconds, in whole ticks, since the last send or reply.
  bool bReConn_ = false;   // A waiting request has started a connect.
};

}  // namespace tillora
