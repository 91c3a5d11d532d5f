/*
 * Runs a real listener on a free local port and talks to it over sockets, to see whom it serves
 * and whom it stops. A peer that is stopped receives one package with the reason and then the end
 * of the stream, which readToEnd collects for comparison. The waits are real time, so the limits
 * are set short and the bounds checked leave room for a slow machine.
 */
#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "game/gateway/Relayd_WebDef/Macros.h"
#include "game/gateway/Relayd_WebDef/PaktUtil.h"
#include "game/gateway/Relayd_WebDef/TWebPkg1.h"
#include "server/Gateway.h"
#include "tests/server/Sockets.h"

namespace tillora::server {
namespace {

using namespace Relayd_WebDef;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

// Gives each package back unchanged, so a peer that reads its own package knows that it was
// served.
GatewayAnswer echo(ByteArray& package) { return {package.bytes()}; }

// The shortest whole package there is.
Bytes package() { return stopGateway(Macros::TWEB_ERR_NONE).package; }

Bytes stop(int reason) { return stopGateway(reason).package; }

// Counts the processor time of all threads, the listener's included. Sleeping adds nothing to it,
// so a busy loop stands out.
double cpuSeconds() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return time.tv_sec + time.tv_nsec / 1e9;
}

TEST(GatewayListenerTest, StopsWhomeverBringsNoWholePackageInTime) {
  GatewayListener listener(0, echo, {.idleTime = milliseconds(300)});
  const auto started = steady_clock::now();
  const int silent = connectTo(listener.port()), unfinished = connectTo(listener.port()),
            lively = connectTo(listener.port());
  ByteArray claim(package());
  // The length field now claims 1000 bytes, so the listener goes on waiting for the rest of the
  // package.
  PaktUtil::directWriteUint(claim, TWebBase::kPkgLenOffset, 1000);
  sendAll(unfinished, claim.bytes());
  // A byte every 50 ms keeps the connection busy well within the idle time of 300 ms, yet must not
  // extend it, as no package is completed. The loop ends early once sending fails; MSG_NOSIGNAL
  // keeps that failure from killing the process.
  std::thread dribble([&] {
    for (int i = 0; i < 30 && send(unfinished, "x", 1, MSG_NOSIGNAL) == 1; ++i) {
      std::this_thread::sleep_for(milliseconds(50));
    }
  });
  // Six whole packages 150 ms apart take 900 ms, three times the idle time, and each of them
  // starts the wait afresh.
  for (int i = 0; i < 6; ++i) {
    std::this_thread::sleep_for(milliseconds(150));
    sendAll(lively, package());
    EXPECT_EQ(readSome(lively, package().size()), package()) << i;
  }

  EXPECT_EQ(readToEnd(silent), stop(Macros::TWEB_ERR_IDLE_CLOSE));
  EXPECT_EQ(readToEnd(unfinished), stop(Macros::TWEB_ERR_IDLE_CLOSE));
  EXPECT_LT(steady_clock::now() - started, milliseconds(1500));
  dribble.join();
  EXPECT_EQ(readToEnd(lively), stop(Macros::TWEB_ERR_IDLE_CLOSE));
  for (const int peer : {silent, unfinished, lively}) close(peer);
}

TEST(GatewayListenerTest, StopsThoseBeyondItsConnectionsUntilOneLeaves) {
  GatewayListener listener(0, echo, {.connections = 2});
  const auto answered = [&](int peer) {
    sendAll(peer, package());
    return readSome(peer, package().size()) == package();
  };
  const int first = connectTo(listener.port()), second = connectTo(listener.port());
  EXPECT_TRUE(answered(first) && answered(second));
  const int third = connectTo(listener.port());
  EXPECT_EQ(readToEnd(third), stop(Macros::TWEB_ERR_MAX_CONN));
  close(third);

  close(first);
  bool admitted = false;
  // The listener notices the closed connection in its own time, so admission is tried up to 50
  // times with a pause between, and each refused socket is closed before the next.
  for (int tries = 0; tries < 50 && !admitted; ++tries) {
    const int next = connectTo(listener.port());
    admitted = answered(next);
    close(next);
    std::this_thread::sleep_for(milliseconds(20));
  }
  EXPECT_TRUE(admitted);
  EXPECT_TRUE(answered(second));
  close(second);
}

// Connections that have not signed in hold only a few places, each only for the sign-in time, and the oldest of them
// makes room for the next: a peer that keeps connecting without signing in keeps no player out.
TEST(GatewayListenerTest, KeepsRoomForPlayersThatSignIn) {
  // A package whose login fails is answered with a stop.
  const auto signIn = [](ByteArray& bytes) {
    return bytes.bytes() == package() ? GatewayAnswer{package()} : stopGateway(Macros::TWEB_ERR_AUTH_FAIL);
  };
  // The idle time is a full minute, so a stop within the two seconds checked below can only come
  // from the sign-in time.
  GatewayListener listener(
      0, signIn, {.idleTime = milliseconds(60'000), .waitingConnections = 2, .signInTime = milliseconds(300)});
  const auto answered = [](int peer) {
    sendAll(peer, package());
    return readSome(peer, package().size()) == package();
  };
  const auto started = steady_clock::now();
  const int player = connectTo(listener.port());
  ASSERT_TRUE(answered(player));
  // These two fill both waiting places. The player has signed in and takes up none of them.
  const int first = connectTo(listener.port()), second = connectTo(listener.port());
  // The pause lets the listener take in both before the latecomer arrives, so that it is clear who
  // has waited longest.
  std::this_thread::sleep_for(milliseconds(50));
  const int latecomer = connectTo(listener.port());
  EXPECT_EQ(readToEnd(first), stop(Macros::TWEB_ERR_MAX_CONN)) << "the longest waiting makes room";
  EXPECT_TRUE(answered(latecomer));
  EXPECT_EQ(readToEnd(second), stop(Macros::TWEB_ERR_IDLE_CLOSE));
  EXPECT_LT(steady_clock::now() - started, milliseconds(2000)) << "stopped by the sign-in time, not the idle time";
  EXPECT_TRUE(answered(player)) << "the player that signed in stays";
  for (const int peer : {player, first, second, latecomer}) close(peer);
}

// Accepting fails while the process has no file descriptor left; trying again at once would spin.
TEST(GatewayListenerTest, WaitsWhileItCannotAccept) {
  GatewayListener listener(0, echo);
  std::vector<int> peers;
  // The sockets are made before the limit is lowered, because connecting them later needs no new
  // descriptor on this side.
  for (int i = 0; i < 4; ++i) peers.push_back(socket(AF_INET, SOCK_STREAM, 0));
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  const rlimit lowered{.rlim_cur = static_cast<rlim_t>(peers.back() + 8), .rlim_max = limit.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
  std::vector<int> fillers;
  // Duplicating one descriptor until it fails uses up every number below the limit, so the
  // listener has none left to accept with.
  for (int filler; (filler = dup(peers.front())) >= 0;) fillers.push_back(filler);
  for (const int peer : peers) {
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(listener.port()), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // The system completes the connection while it is still queued, so this succeeds although
    // nobody has accepted it.
    EXPECT_EQ(connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  }
  const double before = cpuSeconds();
  std::this_thread::sleep_for(milliseconds(500));
  const double spent = cpuSeconds() - before;
  // Descriptors are freed and the limit is restored before anything is checked, so the listener
  // can accept again and later tests in this process are not starved.
  for (const int filler : fillers) close(filler);
  setrlimit(RLIMIT_NOFILE, &limit);
  EXPECT_LT(spent, 0.15);

  // The four peers stayed in the queue all the while and must now be served.
  for (const int peer : peers) {
    sendAll(peer, package());
    EXPECT_EQ(readSome(peer, package().size()), package());
    close(peer);
  }
}

}  // namespace
}  // namespace tillora::server
