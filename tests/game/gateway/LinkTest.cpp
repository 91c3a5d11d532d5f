/*
 * Tests RlySocket, the single shared link to the gateway, first against a hand-worked Peer and
 * then against the local server. In LinkTest a connection opens with command 1, which welcome()
 * answers; after that requests go out one at a time, read with nextPackage() and answered with
 * answer(). Events turns what the link raises into short lines, and take() hands them over and
 * clears them. Because the link is one instance for all tests, each fixture sets it up again with
 * initSock() before use.
 */
#include "game/gateway/Relayd_WebDef/TWebPkg1.h"
#include "game/gateway/vosk/relayd/RlySocket.h"
#include "server/Accounts.h"
#include "tests/game/gateway/Hex.h"
#include "tests/game/gateway/Peer.h"
#include "tests/support/ServiceTest.h"

namespace tillora {
namespace {

using Relayd_WebDef::TWebPkg1;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

RlySocket& link() { return RlySocket::instance(); }

// The link's events, as "type ecode #cmd msg".
class Events {
 public:
  explicit Events(Object* owner) {
    for (EventType type : {RlySocketEvent::EVENT_CONNECT_SUCCESS, RlySocketEvent::EVENT_CONNECT_ERROR,
                           RlySocketEvent::EVENT_SOCKET_CLOSE, RlySocketEvent::EVENT_SEND_MSG_SUCCESS,
                           RlySocketEvent::EVENT_SEND_MSG_ERROR}) {
      link().addEventListener(type, owner, [this](RlySocketEvent& event) {
        last = event.data;
        const std::string command = last.cmd ? fmt::format("#{} ", *last.cmd) : "";
        // Trimming matters when there is no message: a connect success would otherwise end in a
        // space.
        lines_.push_back(trim(fmt::format("{} {} {}{}", event.type, last.ecode, command, last.msg)));
      });
    }
  }

  std::vector<std::string> take(size_t atLeast = 0) {
    // With 0 the condition already holds, so this returns what has been heard so far. Otherwise
    // the loop runs until that many lines are there; if they never come, the shorter list fails
    // the caller's comparison.
    loop().serveUntil([&] { return lines_.size() >= atLeast; });
    return std::exchange(lines_, {});
  }

  RlyOutcome last;

 private:
  std::vector<std::string> lines_;
};

class LinkTest : public RuntimeTest {
 protected:
  // The peer is worked by hand from the test's thread, so it keeps the link waiting on purpose whenever time passes.
  LinkTest() {
    loop().setStalledCount([] { return 1; });
    init("1.0");
  }

  void init(const std::string& version) {
    // 4000000000 is above the signed 32-bit range and has to travel as EE6B2800. The final 3000 is
    // the time limit in milliseconds that the time-out tests rely on.
    link().initSock(Peer::kHost, peer_.port(), "4000000000", "id|key", 14, version, 1, 1, 3000);
  }
  TWebPkg1 nextPackage() {
    // The first five bytes are the magic and a length that counts the whole package, these five
    // included: for 0x47, which is 71, another 66 bytes are read.
    const Bytes start = server_->read(5);
    ByteArray bytes(start + server_->read(ByteArray(start.substr(1)).readUint32() - 5));
    TWebPkg1 package;
    EXPECT_EQ(package.decode(bytes), 0);
    return package;
  }
  uint32_t nextCommand() { return nextPackage().Body.Cmd; }
  void answer(uint32_t command, Bytes data = {}) {
    TWebPkg1 package;
    package.Body.Cmd = command;
    package.Body.setData(std::move(data));
    ByteArray bytes;
    package.encode(bytes);
    // The client has handled the reply when this returns, so its events can be taken at once.
    server_->write(bytes.bytes());
  }
  void welcome() {
    // The pointer stays valid when later connections are accepted, since Peer keeps its links in a
    // deque and only appends to it. It has to be set anew for each connection, or reads would go
    // to the old one.
    server_ = &peer_.accept();
    ASSERT_EQ(nextCommand(), 1u);
    answer(1, "hello");
    // The list must hold nothing else, so callers take any earlier events before they connect
    // again.
    ASSERT_THAT(events_.take(), ElementsAre("rly.connect.success 0"));
    EXPECT_EQ(events_.last.data, "hello") << "the connect reply's payload is the event's data";
    EXPECT_FALSE(events_.last.bytes);
  }
  void connect() {
    link().connect();
    welcome();
  }

  Peer peer_;
  Peer::Link* server_ = nullptr;
  Events events_{owner()};
};

TEST_F(LinkTest, ConnectsForARequestAndDressesIt) {
  // False means not sent yet, but the request is queued and starts the connection by itself, so
  // welcome() follows without connect().
  EXPECT_FALSE(link().sendRequest(101, hex("00 FF")));
  welcome();
  // After the total of 71 comes the body's length, 0x2C or 44, which leaves 27 bytes of head.
  // Strings are sent with a closing zero that their length includes: "id|key" has length 7 and
  // "1.0" has length 4.
  EXPECT_EQ(server_->read(71), hex("CA 00000047 0000002C 01 02 01 EE6B2800 00000007 69647C6B657900"
                                   "01 00000065 0000000100 00000000 0000000E 00000000 00000000 00000002 00FF 00000000"
                                   "00000004 312E3000"));
  answer(101, "reply");
  EXPECT_THAT(events_.take(), ElementsAre("rly.send.success 0 #101"));
  EXPECT_EQ(events_.last.bytes, "reply");
}

TEST_F(LinkTest, SendsOneRequestAtATimeNewestFirst) {
  connect();
  for (uint32_t command : {100, 101, 102}) EXPECT_TRUE(link().sendRequest(command, {}));
  link().addEventListener(RlySocketEvent::EVENT_SEND_MSG_SUCCESS, owner(), [](RlySocketEvent& event) {
    if (event.data.cmd == 102u) link().sendRequest(103, {});
  });
  // 100 leaves at once because the link is idle, while 101 and 102 wait. The listener adds 103
  // during the reply to 102, so it overtakes 101.
  for (uint32_t command : {100, 102, 103, 101}) {
    EXPECT_EQ(nextCommand(), command);
    EXPECT_TRUE(server_->isQuiet());
    answer(command);
  }
}

TEST_F(LinkTest, RefusalsAndUnreadableRepliesComeAsRepliesWithACode) {
  connect();
  for (int i = 0; i < 3; ++i) link().sendRequest(100, {});
  // All three arrive as send successes, so a listener has to look at ecode to tell a refusal from
  // a real answer.
  answer(0xFFFFFFFF, hex("00 05 16 03 61 62 63"));
  answer(7, hex("0E"));
  // Written raw, because answer() can only build well-formed packages. The 02 stands where the
  // head's version must be 1.
  server_->write(hex("CA 0000000C 00000000 02 03 00"));
  EXPECT_THAT(events_.take(), ElementsAre("rly.send.success -1501 #100 abc", "rly.send.success -1501 #100",
                                          "rly.send.success -2 #100 version-indicator is invalid"));
  EXPECT_FALSE(events_.last.bytes);
}

TEST_F(LinkTest, ARequestTimesOutAtTheFirstTickPastTheLimitAndItsLateReplyAnswersTheNext) {
  connect();
  link().sendRequest(100, {});
  link().sendRequest(101, {});
  // The limit is 3000, yet nothing happens until 4000.
  loop().advance(3999);
  EXPECT_THAT(events_.take(), IsEmpty());
  loop().advance(1);
  // Replies are matched by order and not by command. By now 101 is in flight, so the late reply to
  // 100 is taken as its answer and reported with -1501; the reply to 101 then finds nothing
  // waiting and raises no event.
  answer(100);
  answer(101);
  EXPECT_THAT(events_.take(),
              ElementsAre("rly.send.error -1 #100 服务器无响应，发送超时!", "rly.send.success -1501 #101"));
}

TEST_F(LinkTest, HeartbeatsGoOutWhenIdleAndRaiseNothing) {
  link().setHeartbeatTime(5000);
  connect();
  // The first heartbeat is left unanswered and holds the link until it times out after 4000 ms.
  // Only then do the 5000 idle ms start again, so the second one leaves 9000 ms after the first.
  for (double wait : {5000, 4000 + 5000}) {
    loop().advance(wait - 1);
    EXPECT_TRUE(server_->isQuiet());
    loop().advance(1);
    EXPECT_EQ(nextCommand(), 1u);
  }
  answer(1);
  EXPECT_THAT(events_.take(), IsEmpty());
}

TEST_F(LinkTest, ASilentGatewayTimesTheConnectOut) {
  link().sendRequest(100, {});
  server_ = &peer_.accept();
  loop().advance(4000);
  // Only the connect is reported; the waiting request gets no error of its own.
  EXPECT_THAT(events_.take(), ElementsAre("rly.connect.error -1 服务器无响应，连接超时!"));
  EXPECT_FALSE(server_->isOpen());
}

TEST_F(LinkTest, AFailedConnectFailsTheRequestThatAskedForItAndIsTriedAgainLater) {
  link().setHeartbeatTime(5000);
  peer_.refuse();
  // refuse() moved the peer to another port, so the link has to be given the new one.
  init("1.0");
  link().sendRequest(100, {});
  EXPECT_THAT(events_.take(2),
              ElementsAre(StartsWith("rly.connect.error -103 E"), StartsWith("rly.send.error -103 E")));

  peer_.listen();
  // The heartbeat interval also brings the next connection attempt.
  loop().advance(5000);
  server_ = &peer_.accept();
  answer(nextCommand());
  // Although 100 was reported as failed, it stayed queued and goes out on the new connection.
  EXPECT_EQ(nextCommand(), 100u);
}

TEST_F(LinkTest, AClosingServerDrainsTheQueue) {
  connect();
  for (uint32_t command : {100, 101}) link().sendRequest(command, {});
  // Reading the request first makes the hang-up an orderly close and not a reset.
  EXPECT_EQ(nextCommand(), 100u);
  server_->hangUp();
  EXPECT_THAT(events_.take(),
              ElementsAre("rly.send.error -108 #100 服务端已关闭连接。", "rly.send.error -103 #101 连接服务器失败。",
                          "rly.connect.close -1 服务器连接已关闭。"));
}

TEST_F(LinkTest, ClosingKeepsWaitingRequestsAndDisposingDropsThem) {
  connect();
  for (uint32_t command : {100, 101, 102}) link().sendRequest(command, {});
  link().closeConnect();
  connect();
  EXPECT_EQ(nextCommand(), 102u);

  // Disposing empties the queue but leaves the listeners, since connect() below still expects its
  // success event.
  link().addEventListener(RlySocketEvent::EVENT_SEND_MSG_SUCCESS, owner(), [] { link().dispose(); });
  answer(102);
  events_.take();
  connect();
  EXPECT_TRUE(server_->isQuiet());
}

TEST_F(LinkTest, AListenerThatClosesTheLinkKeepsTheWaitingRequests) {
  connect();
  for (uint32_t command : {100, 101}) link().sendRequest(command, {});
  link().addEventListener(RlySocketEvent::EVENT_SEND_MSG_SUCCESS, owner(), [] { link().closeConnect(); });
  answer(nextCommand());
  // There is no close event: closing from this side is silent, and 101 is neither sent nor failed.
  EXPECT_THAT(events_.take(), ElementsAre("rly.send.success 0 #100"));
  connect();
  EXPECT_EQ(nextCommand(), 101u);
}

TEST_F(LinkTest, WhatCannotBePackedIsNotSent) {
  connect();
  // One byte over the 102400 that a body may hold.
  link().sendRequest(100, Bytes(102401, 0));
  EXPECT_TRUE(server_->isQuiet());
  // A version of 20 characters is one too many, so here the connect package itself cannot be
  // built.
  init(std::string(20, '9'));
  link().connect();
  EXPECT_THAT(events_.take(),
              ElementsAre("rly.send.error -1 #100 请求数据打包出错。", "rly.connect.error -1 请求数据打包出错。"));
}

class LocalGatewayTest : public server::ServiceTest {
 protected:
  LocalGatewayTest() {
    withPlayer([&](const server::Player& player) { login_ = server::signIn(player); });
  }

  void connectAs(const std::string& uin, const std::string& key) {
    link().initSock(Peer::kHost, service_->gatewayPort(), uin, key, 14, "1.0");
    link().connect();
  }

  server::Login login_;
  Events events_{owner()};
};

TEST_F(LocalGatewayTest, AnswersTheSignedInUntilTheySignOut) {
  connectAs("10001", login_.openId + "|" + login_.token);
  EXPECT_THAT(events_.take(1), ElementsAre("rly.connect.success 0"));
  link().sendHeartbeatPkg();
  link().sendRequest(999, {});
  // The heartbeat's answer raises nothing, so the first line is already the one for 999.
  EXPECT_THAT(events_.take(1), ElementsAre("rly.send.success -1501 #999 未知的请求。"));

  // The login is checked on each request and not just at the connect, so the open connection ends
  // at the next one.
  service_->transact([&](server::World& world) { server::signOut(world, login_.token); });
  link().sendRequest(999, {});
  EXPECT_THAT(events_.take(2), ElementsAre(StartsWith("rly.send.success -1 #999"), StartsWith("rly.connect.close")));
}

TEST_F(LocalGatewayTest, StopsEveryoneElse) {
  const std::pair<std::string, std::string> logins[] = {
      {"10003", login_.openId + "|" + login_.token}, {"10001", login_.openId + "|guess"}, {"10001", ""}};
  for (const auto& [uin, key] : logins) {
    connectAs(uin, key);
    EXPECT_THAT(events_.take(3), ElementsAre("rly.connect.error -1 用户信息验证失败。",
                                             StartsWith("rly.connect.error -108"), StartsWith("rly.connect.close")));
  }
}

}  // namespace
}  // namespace tillora
