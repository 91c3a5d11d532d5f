/*
 * Carries TCP connections on asio from within the loop: the handlers run inside poll(), so they
 * take turns with the rest of the run. Socket::connect() makes a new Connection for each attempt,
 * which resolves the host, connects, and then keeps one read under way that fills the socket's
 * inbox and raises events. A Connection points back to its Socket until it is closed, and a null
 * owner is the mark of that. The service's list holds a reference to each socket that is opening
 * or open, so closing one may let go of its last reference.
 */
#include "runtime/net/Socket.h"

#include <algorithm>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "runtime/core/Loop.h"
#include "runtime/core/Run.h"
#include "runtime/core/Timer.h"
#include "runtime/net/Network.h"

namespace tillora {
namespace {

using asio::ip::tcp;

// Serves all connections from the loop, and keeps their sockets alive while they are open.
class SocketService final : public LoopSource {
 public:
  SocketService() { loop().addSource(*this); }
  ~SocketService() override {
    loop().removeSource(*this);
    // Walks a copy, since each close() erases its socket from the list.
    for (const auto& socket : std::vector(openSockets)) socket->close();
  }

  void poll() override {
    // Once a context has run out of work it counts as stopped, and would run nothing more without
    // this.
    context.restart();
    context.poll();
  }
  // Counts the sockets that something is expected of: with one still connecting, one idle and one
  // awaiting a reply, it answers 2.
  int outstanding() const override {
    return static_cast<int>(std::ranges::count_if(
        openSockets, [](const Ref<Socket>& socket) { return !socket->connected() || socket->awaitingReply(); }));
  }

  asio::io_context context;
  std::vector<Ref<Socket>> openSockets;
};

}  // namespace

// One attempt to connect and what comes of it. Asio's handlers keep it alive, and find it closed if they come late.
struct Socket::Connection : std::enable_shared_from_this<Connection> {
  Connection(Socket& owner, SocketService& service)
      : owner(&owner), service(service), resolver(service.context), stream(service.context) {}

  // Handlers may capture a bare `this`, because the wrapper holds the Connection, and with it the
  // buffers, until asio has let go of the handler. An error goes to fail(), so the handler itself
  // sees success only.
  template <class Handler>
  auto unlessClosed(Handler handler) {
    return [self = shared_from_this(), handler](const asio::error_code& error, const auto&... results) {
      if (!self->owner) return;
      error ? self->fail(error) : handler(results...);
    };
  }

  void open(const std::string& host, int port, double timeout) {
    service.openSockets.push_back(owner);
    // One timer covers both resolving and connecting. It holds a bare `this`, so close() has to
    // clear it.
    timer = setTimeout(owner, timeout, [this] { fail(asio::error::timed_out); });
    resolver.async_resolve(host, std::to_string(port), unlessClosed([this](const tcp::resolver::results_type& found) {
                             asio::async_connect(stream, found, unlessClosed([this](const auto&) { onConnected(); }));
                           }));
  }

  void onConnected() {
    clearTimer(timer);
    connected = true;
    asio::error_code ignored;
    // Without this, write_some() in flush() could hold up the whole loop instead of answering
    // would_block.
    stream.non_blocking(true, ignored);
    stream.set_option(tcp::no_delay(true), ignored);
    // Reading starts before the event is raised, because a listener may close the socket, and
    // there would be no owner or open stream afterwards.
    read();
    owner->dispatch(CONNECT);
  }

  void read() {
    stream.async_read_some(asio::buffer(buffer), unlessClosed([this](size_t size) {
                             // The bytes are copied out before the next read begins, as that fills
                             // the same buffer. The event comes last, since its listener may close
                             // the socket.
                             owner->inbox_.append(buffer.data(), size);
                             read();
                             owner->dispatch(DATA);
                           }));
  }

  // Writes what the system takes at once, so that bytes sent just before close() still go out.
  void flush() {
    // A wait is under way already, and its handler will send what has been added meanwhile.
    if (awaitingRoom) return;
    asio::error_code error;
    // Drops just what was taken: if the system takes 60000 of 100000 bytes, the other 40000 stay
    // for when there is room.
    outbox.erase(0, stream.write_some(asio::buffer(outbox), error));
    // A connection that has broken is reported by the read that is always under way.
    if (outbox.empty() || (error && error != asio::error::would_block)) return;
    awaitingRoom = true;
    stream.async_wait(tcp::socket::wait_write, unlessClosed([this] {
                        awaitingRoom = false;
                        flush();
                      }));
  }

  void fail(asio::error_code error) {
    // close() clears `owner` and drops the list's reference, so the socket is held here until its
    // event has been raised.
    const Ref<Socket> socket = owner;
    socket->close();
    if (error == asio::error::eof) {
      socket->dispatch(Event::CLOSE);
    } else {
      socket->dispatch(Event::ERROR, error.message());
    }
  }

  void close() {
    std::erase(service.openSockets, Ref(std::exchange(owner, nullptr)));
    clearTimer(timer);
    resolver.cancel();
    asio::error_code ignored;
    stream.close(ignored);
  }

  Socket* owner;
  SocketService& service;
  tcp::resolver resolver;
  tcp::socket stream;
  Ref<Timer> timer;
  std::array<char, 16384> buffer;
  Bytes outbox;
  bool connected = false;
  bool awaitingRoom = false;
  bool awaitingReply = false;
};

Socket::Socket() = default;
Socket::~Socket() = default;

void Socket::connect(const std::string& host, int port, double timeout) {
  close();
  // Done here and not in close(), so that bytes which came before the peer closed can still be
  // received.
  inbox_.clear();
  const HostRoute* route = networkOptions().routeFor(host, port);
  connection_ = std::make_shared<Connection>(*this, perRun<SocketService>());
  // A route without a port of its own keeps the one asked for: 443 stays 443 when `toPort` is 0,
  // and becomes 8443 when `toPort` is that.
  connection_->open(route ? route->toHost : host, route && route->toPort != 0 ? route->toPort : port, timeout);
}

bool Socket::connected() const { return connection_ && connection_->connected; }

void Socket::setAwaitingReply(bool awaiting) {
  if (!connection_) return;
  connection_->awaitingReply = awaiting;
  if (awaiting) ++repliesAwaited_;
}

bool Socket::awaitingReply() const { return connection_ && connection_->awaitingReply; }

bool Socket::send(std::string_view bytes) {
  if (!connected()) return false;
  connection_->outbox += bytes;
  connection_->flush();
  return true;
}

Bytes Socket::receive() { return std::exchange(inbox_, {}); }

void Socket::close() {
  // The local pointer keeps the Connection alive through its own close(). The member is cleared
  // first, so connected() is false from here on.
  if (const auto connection = std::exchange(connection_, nullptr)) connection->close();
}

std::vector<Ref<Socket>> openSockets() { return perRun<SocketService>().openSockets; }

}  // namespace tillora
