/*
 * Drives RelaydClient through its four modes against a Peer on loopback, in one process and on one
 * thread. A test calls use() to build the client, starts a request with send() or connect(), and
 * then acts as the server by hand through the Link that accept() returns. Replies, errors and, for
 * modes 1 to 3 here, close events all land in heard_ in order of arrival, so a comparison checks
 * order and number as well as text. Link::write() returns only once the client has taken the
 * bytes, which is why many checks follow it without running the loop again.
 */
#include <csignal>

#include "game/gateway/vosk/relayd/RelaydClient.h"
#include "runtime/net/Network.h"
#include "tests/game/gateway/Hex.h"
#include "tests/game/gateway/Peer.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// The shortest thing that passes for a package.
Bytes frame(char fill) { return hex("CA 0000000C") + Bytes(7, fill); }
Bytes httpReply(const Bytes& body) {
  return fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
}

class ConnectionTest : public RuntimeTest {
 protected:
  // The port is read here, so a test that calls refuse(), which moves the peer to another port,
  // has to do so before this.
  void use(int mode, const std::string& host = Peer::kHost) {
    client_ = make<RelaydClient>(host, peer_.port(), mode);
    client_->addEventListener(Event::CLOSE, owner(), [this] { heard_.push_back("close"); });
  }
  void send(const Bytes& request) { client_->send(request, onReply_, onError_); }
  // Consumes the greeting, so that the next read on the link starts at the first request sent
  // after it.
  Peer::Link& connectKept() {
    client_->connect("hello", onReply_, onError_);
    Peer::Link& link = peer_.accept();
    EXPECT_EQ(link.read(5), "hello");
    return link;
  }
  // Leaves the list empty, so each expectation covers only what came since the last call.
  std::vector<std::string> heard() { return std::exchange(heard_, {}); }
  std::vector<std::string> awaited() {
    EXPECT_TRUE(loop().serveUntil([&] { return !heard_.empty(); }));
    return heard();
  }

  Peer peer_;
  Ref<RelaydClient> client_;
  std::vector<std::string> heard_;
  RelaydClient::OnResponse onReply_ = [this](ByteArray& reply) { heard_.push_back(reply.bytes()); };
  RelaydClient::OnError onError_ = [this](int code, const std::string& text) {
    heard_.push_back(fmt::format("{} {}", code, text));
  };
};

TEST_F(ConnectionTest, MisuseThrows) {
  // A TCP port has 16 bits, so 65536 is the first number out of range.
  EXPECT_THROW(make<RelaydClient>("h", 65536), std::invalid_argument);
  EXPECT_THROW(make<RelaydClient>("h", 1, 4), std::invalid_argument);
  EXPECT_THROW(make<RelaydClient>("h", 1, RelaydClient::PROTOCOL_MODE_SOCKET, 0), std::invalid_argument);
  EXPECT_THROW(make<RelaydClient>("h", 65535)->setCloseMode(2), std::invalid_argument);
}

TEST_F(ConnectionTest, EverySocketKindTakesRepliesSplitAtAnyByte) {
  for (int mode : {1, 2, 3}) {
    use(mode);
    // Mode 1 opens its socket through connect(), while modes 2 and 3 open one only when a request
    // needs it, so there the send has to come before accept().
    Peer::Link& link = mode == 1 ? connectKept() : (send("?"), peer_.accept());
    const Bytes reply = mode == 3 ? httpReply(frame('a')) : frame('a');
    // A 12-byte frame gives cuts 1 to 11: cut 1 delivers only the CA, cuts 2 to 4 split the length
    // field, and cut 5 parts the header from the filling. All cuts share one link, so a byte left
    // over from one reply would spoil the next.
    for (size_t cut = 1; cut < reply.size(); ++cut) {
      // For modes 2 and 3 the request of the first round has already gone out, to open the
      // connection.
      if (mode == 1 || cut > 1) send("?");
      if (mode == 3) link.readHead();
      ASSERT_EQ(link.read(1), "?");
      link.write(reply.substr(0, cut));
      EXPECT_THAT(heard(), IsEmpty());
      link.write(reply.substr(cut));
      EXPECT_THAT(heard(), ElementsAre(frame('a'))) << "mode " << mode << ", cut " << cut;
    }
  }
}

TEST_F(ConnectionTest, EverySocketKindFailsOnImpossibleLengthsAndOnAClosingPeer) {
  // The length counts the whole frame, its own five header bytes included. Mode 1 turns down 0x0B,
  // one less than the 12 that frame() uses, and mode 2 turns down 4, which would not even cover
  // the header.
  const std::pair<int, Bytes> cases[] = {{1, hex("CA 00000000 00")},
                                         {1, hex("CA 0000000B 00")},
                                         {1, hex("CA 7FFFFFFF 00")},
                                         {2, hex("CA 00000004 00")},
                                         {2, hex("CA FFFFFFFF 00")},
                                         {3, httpReply("")},
                                         {3, "HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\n"}};
  for (const auto& [mode, reply] : cases) {
    for (bool hangsUp : {false, true}) {
      use(mode);
      Peer::Link& link = mode == 1 ? connectKept() : (send("?"), peer_.accept());
      if (mode != 1) link.read(1);
      hangsUp ? link.hangUp() : link.write(reply);
      const std::vector<std::string> outcome = awaited();
      // The kept socket reports the error and then its close event; the other two modes report the
      // error alone.
      ASSERT_EQ(outcome.size(), mode == 1 ? 2u : 1u) << mode;
      EXPECT_THAT(outcome[0], StartsWith(hangsUp ? "-108 服务端已关闭连接。" : "-103 "));
      EXPECT_EQ(outcome.back() == "close", mode == 1);
      EXPECT_FALSE(link.isOpen());
    }
  }
}

TEST_F(ConnectionTest, EveryKindReportsAServerThatIsNotThere) {
  peer_.refuse();
  // Both tables are indexed by mode. Only the start of the first outcome is compared, since what
  // follows differs by mode.
  const char* const refused[] = {"-106 Ember无法", "-103 Ember与", "-103 Ember与", "-103 Ember与"};
  const char* const hostless[] = {"-107 请求加载失败：", "-106 连接服务器时出错：", "-106 连接服务器时出错！",
                                  "-106 连接服务器时出错！"};
  for (int mode : {0, 1, 2, 3}) {
    for (const std::string host : {Peer::kHost, ""}) {
      use(mode, host);
      mode == 1 ? client_->connect("?", onReply_, onError_) : send("?");
      EXPECT_THAT(awaited().at(0), StartsWith((host.empty() ? hostless : refused)[mode]));
    }
  }
}

TEST_F(ConnectionTest, KeptSocketHandsEachFrameToTheLatestCallbacks) {
  use(1);
  send("early");
  EXPECT_THAT(heard(), ElementsAre("-103 连接服务器失败。"));
  Peer::Link& link = connectKept();
  // The socket is already open, so this only swaps the callbacks: "again" is not sent, as the read
  // of "next" below shows. Frame a goes to this lambda, whose send() puts onReply_ back in place,
  // and so b and c are recorded but a is not.
  client_->connect("again", [&](ByteArray&) { send("next"); });
  link.write(frame('a') + frame('b') + frame('c') + frame('d').substr(0, 6));
  EXPECT_THAT(heard(), ElementsAre(frame('b'), frame('c')));
  EXPECT_EQ(link.read(4), "next");

  link.hangUp();
  heard();
  // Had the six bytes of d survived, the client would have joined them to the first six of e and
  // delivered a mixed frame of 12.
  connectKept().write(frame('e'));
  EXPECT_THAT(heard(), ElementsAre(frame('e'))) << "the half frame went with its connection";
}

TEST_F(ConnectionTest, KeptSocketCanBeDroppedFromItsOwnCallback) {
  use(1);
  Peer::Link& link = connectKept();
  // Both frames arrive in one write, so the client has to stop parsing as soon as the callback for
  // a has disposed of it.
  client_->send("", [&](ByteArray& reply) {
    onReply_(reply);
    std::exchange(client_, nullptr)->dispose();
  });
  link.write(frame('a') + frame('b'));
  EXPECT_THAT(heard(), ElementsAre(frame('a')));
  EXPECT_FALSE(link.isOpen());
}

TEST_F(ConnectionTest, WritingToAPeerThatHasGoneIsAnErrorNotASignal) {
  // With the default action, a write to a closed socket would end the whole test process, so
  // getting past the sends is part of the check.
  const auto earlier = std::signal(SIGPIPE, SIG_DFL);
  use(1);
  connectKept().close();
  // The first write after the peer's close can still succeed, because the reset comes back only
  // afterwards; a later one meets the error.
  for (int i = 0; i < 3; ++i) send("?");
  EXPECT_THAT(awaited(), testing::Contains(StartsWith("-10")));
  std::signal(SIGPIPE, earlier);
}

TEST_F(ConnectionTest, PoolUsesASocketForEachRequestAndClosesIdleOnes) {
  use(2);
  send("1");
  Peer::Link& first = peer_.accept();
  send("2");
  Peer::Link& second = peer_.accept();
  EXPECT_EQ(first.read(1) + second.read(1), "12");
  first.write(frame('a'));
  // Only the second request is still unanswered, so it alone times out, and its socket is closed
  // with it.
  loop().advance(1000);
  EXPECT_THAT(heard(), ElementsAre(frame('a'), "-105 服务器无响应，请求超时!"));
  EXPECT_FALSE(second.isOpen());

  // Bytes that reach an idle socket belong to no request. They must be dropped, or they would be
  // read as the start of the reply to "3".
  first.write("stray");
  send("3");
  EXPECT_EQ(first.read(1), "3");
  first.write(frame('b'));
  EXPECT_THAT(heard(), ElementsAre(frame('b')));
  loop().setFrameRate(0.1);
  // The idle socket is still open after 499 seconds and gone by 510.
  loop().advance(499'000);
  EXPECT_TRUE(first.isOpen());
  loop().advance(11'000);
  EXPECT_FALSE(first.isOpen());

  client_->setCloseMode(RelaydClient::CONNECTION_CLOSE_AFTER_RESP);
  send("4");
  Peer::Link& third = peer_.accept();
  third.read(1);
  third.write(frame('c'));
  EXPECT_FALSE(third.isOpen());
}

TEST_F(ConnectionTest, SocketHttpSendsWaitingRequestsNewestFirst) {
  use(3);
  for (const char* request : {"1", "22"}) send(request);
  Peer::Link& link = peer_.accept();
  const Bytes head = "POST /data/webpkg HTTP/1.1\r\nContent-Type:application/octet-stream\r\nHost:127.0.0.1\r\n";
  // Both requests are on the wire before any reply, the later one first. The length is padded with
  // spaces to eight characters.
  const Bytes expected = head + "Content-Length:2       \r\n\r\n22" + head + "Content-Length:1       \r\n\r\n1";
  EXPECT_EQ(link.read(expected.size()), expected);
  // The third reply has no request left to answer and must raise neither a reply nor an error.
  link.write(httpReply("a") + httpReply("b") + toLower(httpReply("c")));
  EXPECT_THAT(heard(), ElementsAre("a", "b"));
}

TEST_F(ConnectionTest, SocketHttpKeepsItsRequestsWhenAnAttemptTimesOut) {
  peer_.refuse();
  use(3);
  send("old");
  loop().advance(1000);
  EXPECT_EQ(heard().back(), "-105 服务器无响应，连接超时!");

  peer_.listen();
  send("new");
  Peer::Link& link = peer_.accept();
  // The request from the failed attempt was kept, and it follows the newer one.
  for (const char* body : {"new", "old"}) {
    link.readHead();
    EXPECT_EQ(link.read(3), body);
  }
}

TEST_F(ConnectionTest, HttpReportsOneOutcomeForEachPost) {
  use(0, "gateway.test");
  networkOptions().routes = {{".test", 0, Peer::kHost, static_cast<int>(peer_.port())}};
  client_->setCloseMode(RelaydClient::CONNECTION_CLOSE_AFTER_RESP);
  const std::pair<Bytes, std::string> cases[] = {
      {httpReply("pong"), "pong"},
      {"HTTP/1.1 404 Not Found\r\nContent-Length: 1\r\n\r\nx", "-102 错误的HTTP状态码:404！"},
      {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nx", "-103 Ember与服务器通信时出现错误! "}};
  for (const auto& [reply, outcome] : cases) {
    send("ping");
    Peer::Link& link = peer_.accept();
    EXPECT_THAT(link.readHead(), AllOf(StartsWith("POST /data/webpkg "), HasSubstr("XConnection: Close"),
                                       HasSubstr("application/octet-stream")));
    EXPECT_EQ(link.read(4), "ping");
    link.write(reply);
    link.close();
    // Runs beyond the 1000 ms time-out, so a second outcome for the same post would show up in the
    // list.
    loop().advance(2000);
    EXPECT_THAT(heard(), ElementsAre(StartsWith(outcome)));
  }

  send("ping");
  peer_.accept().readHead();
  loop().setStalledCount([] { return 1; });
  loop().advance(1000);
  EXPECT_THAT(heard(), ElementsAre("-105 服务器无响应，请求超时!"));
}

}  // namespace
}  // namespace tillora
