/*
 * Drives a socket against the loopback listener and records its events by type in the order they
 * come. The tests cover large sends, a refused connection, the hold on the virtual clock and how
 * long an open socket lives. Connecting finishes only once the loop has run, so each test that
 * talks to the peer settles before it accepts.
 */
#include "runtime/net/Socket.h"

#include <thread>

#include "tests/runtime/net/LoopbackTest.h"

namespace tillora {
namespace {

using testing::ElementsAre;

class SocketTest : public LoopbackTest {
 protected:
  SocketTest() {
    for (const EventType type : {Socket::CONNECT, Socket::DATA, Event::CLOSE, Event::ERROR}) {
      socket_->addEventListener(type, owner(), [this](Event& event) { heard_.push_back(event.type); });
    }
  }

  Ref<Socket> socket_ = make<Socket>();
  std::vector<std::string> heard_;
};

TEST_F(SocketTest, SendsMoreThanTheSystemTakesAtOnceAndHearsThePeerClose) {
  socket_->connect("sea.test", 9000);
  EXPECT_FALSE(socket_->send("too early"));
  loop().settle();
  acceptNext();
  // Six megabytes are more than the system buffers at once, so the rest has to leave while
  // receiveUntil serves the loop. The total of 6291456 + 3 also shows that "too early" was never
  // sent.
  const Bytes large(6 << 20, 'x');
  ASSERT_TRUE(socket_->send(large) && socket_->send("end"));
  EXPECT_EQ(receiveUntil("end").size(), large.size() + 3);

  reply("bye");
  hangUp();
  ASSERT_TRUE(loop().serveUntil([this] { return !socket_->connected(); }));
  EXPECT_THAT(heard_, ElementsAre("connect", "socketData", "close"));
  // What arrived before the peer closed can still be read afterwards.
  EXPECT_EQ(socket_->receive(), "bye");
}

TEST_F(SocketTest, ReportsARefusalButNothingAfterClose) {
  stopListening();
  socket_->connect("sea.test", 9000);
  loop().settle();
  socket_->connect("sea.test", 9000, 100);
  socket_->close();
  // Passes the 100 given to the second attempt, which must stay silent because it was closed.
  loop().advance(200);
  EXPECT_THAT(heard_, ElementsAre("error"));
}

// The virtual clock waits for an answer that is awaited, however long the peer takes in real time.
TEST_F(SocketTest, HoldsTheClockWhileAnAnswerIsAwaited) {
  socket_->connect("sea.test", 9000);
  loop().settle();
  acceptNext();
  double answeredAt = -1;
  socket_->addEventListener(Socket::DATA, owner(), [&] {
    answeredAt = loop().now();
    // Lets the clock run again; until then it stands still at the time of asking.
    socket_->setAwaitingReply(false);
  });
  socket_->send("ask");
  socket_->setAwaitingReply(true);
  const double asked = loop().now();
  // The peer needs its own thread because advance keeps this one busy until the answer has come.
  std::thread peer([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    reply("answer");
  });
  loop().advance(1000);
  peer.join();
  EXPECT_EQ(answeredAt, asked);
  EXPECT_EQ(loop().now(), asked + 1000);
}

TEST_F(SocketTest, AnOpenSocketLivesUntilTheRunEnds) {
  socket_->connect("sea.test", 9000);
  // Gives up the test's only strong reference, so from here on the socket lives only if the
  // runtime holds it.
  const Weak<Socket> weak = std::exchange(socket_, nullptr);
  loop().settle();
  EXPECT_TRUE(weak->connected());
  restart();
  EXPECT_FALSE(weak);
}

}  // namespace
}  // namespace tillora
