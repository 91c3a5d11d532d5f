#include "server/GatewayListener.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <atomic>
#include <deque>
#include <thread>
#include <unordered_map>
#include <utility>

#include "game/gateway/Relayd_WebDef/Macros.h"
#include "game/gateway/Relayd_WebDef/PackageStream.h"
#include "server/Gateway.h"

namespace tillora::server {
namespace {

using asio::ip::tcp;

// When accepting fails, as it does while every file descriptor is in use.
constexpr std::chrono::milliseconds kAcceptPause{100};

using Relayd_WebDef::Macros::TWEB_ERR_BAD_PKGLEN;
using Relayd_WebDef::Macros::TWEB_ERR_IDLE_CLOSE;
using Relayd_WebDef::Macros::TWEB_ERR_MAX_CONN;

struct Counts {
  int open = 0;
  int waiting = 0;              // Not signed in yet.
  std::atomic<int> ending = 0;  // Handed their last answer and not closed yet; any thread may read it.
};

class Connection;
// The connection that each account was last let in on. An account holds one place, however often it connects.
using Holders = std::unordered_map<int64_t, std::weak_ptr<Connection>>;

// Reads and answers by turns. Its pending operations keep it alive, so it closes when it starts no other; its deadline
// does not. The first answered package must be whole within the sign-in time after connecting, every later one within
// the idle time after the one before it. A package whose login fails is answered with a stop. After its last answer
// it closes at once, and counts as ending until then. When its account is let in on a newer connection, it is stopped.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(tcp::socket socket, const GatewayListener::Handler& handler, const GatewayLimits& limits, Counts& counts,
             Holders& holders)
      : socket_(std::move(socket)),
        handler_(handler),
        limits_(limits),
        deadline_(socket_.get_executor()),
        counts_(counts),
        holders_(holders) {
    ++counts_.open;
    ++counts_.waiting;
  }
  ~Connection() {
    --counts_.open;
    leaveWaiting();
    if (const auto held = holders_.find(account_); held != holders_.end() && held->second.expired()) {
      holders_.erase(held);
    }
  }

  void start() {
    awaitPackage();
    serve();
  }

  bool waiting() const { return waiting_; }

  // Stopped to make room for a newer one that has not signed in either.
  void evict() {
    leaveWaiting();
    if (writing_) {
      asio::error_code ignored;
      socket_.close(ignored);
    } else {
      socket_.cancel();
      write(stopGateway(TWEB_ERR_MAX_CONN));
    }
  }

 private:
  void leaveWaiting() {
    if (std::exchange(waiting_, false)) --counts_.waiting;
  }

  void serve() {
    try {
      std::optional<ByteArray> package = received_.next();
      if (!package) return read();
      GatewayAnswer answer = handler_(*package);
      if (!answer.last && !signedIn_) {
        signedIn_ = true;
        leaveWaiting();
      }
      if (!answer.last && answer.account != 0) hold(answer.account);
      awaitPackage();
      write(std::move(answer));
    } catch (const FormatError&) {
      write(stopGateway(TWEB_ERR_BAD_PKGLEN));
    }
  }

  // The account's older connection makes room for this one.
  void hold(int64_t account) {
    std::weak_ptr<Connection>& holder = holders_[account];
    const auto older = holder.lock();
    if (older.get() == this) return;
    if (older) older->retire();
    holder = weak_from_this();
    account_ = account;
  }

  // Its account has been let in on another connection: it writes the answer under way, if any, and then a stop.
  void retire() {
    if (writing_) {
      retiring_ = true;
      return;
    }
    asio::error_code ignored;
    socket_.cancel(ignored);
    write(stopGateway(TWEB_ERR_MAX_CONN));
  }

  void awaitPackage() {
    deadline_.expires_after(signedIn_ ? limits_.idleTime : std::min(limits_.signInTime, limits_.idleTime));
    deadline_.async_wait([weak = weak_from_this()](asio::error_code error) {
      const auto self = weak.lock();
      if (!self || error) return;
      if (self->writing_) {
        asio::error_code ignored;
        self->socket_.close(ignored);
      } else {
        // The peer gets the time once more to take the stop, and holds no place meanwhile.
        self->leaveWaiting();
        self->socket_.cancel();
        self->write(stopGateway(TWEB_ERR_IDLE_CLOSE));
        self->awaitPackage();
      }
    });
  }

  void read() {
    socket_.async_read_some(asio::buffer(buffer_), [self = shared_from_this()](asio::error_code error, size_t size) {
      if (error) return;
      self->received_.append({self->buffer_.data(), size});
      self->serve();
    });
  }

  void write(GatewayAnswer answer) {
    answer_ = std::move(answer);
    writing_ = true;
    if (answer_.last) ++counts_.ending;
    asio::async_write(socket_, asio::buffer(answer_.package),
                      [self = shared_from_this()](asio::error_code error, size_t) {
                        self->writing_ = false;
                        if (self->answer_.last) return self->end();
                        if (error) return;
                        if (self->retiring_) return self->write(stopGateway(TWEB_ERR_MAX_CONN));
                        self->serve();
                      });
  }

  void end() {
    asio::error_code ignored;
    socket_.close(ignored);
    --counts_.ending;
  }

  tcp::socket socket_;
  const GatewayListener::Handler& handler_;
  const GatewayLimits& limits_;
  asio::steady_timer deadline_;
  Counts& counts_;
  Holders& holders_;
  int64_t account_ = 0;
  bool retiring_ = false;
  bool signedIn_ = false;
  bool waiting_ = true;
  std::array<char, 4096> buffer_;
  Relayd_WebDef::PackageStream received_;
  GatewayAnswer answer_;
  bool writing_ = false;
};

}  // namespace

struct GatewayListener::State {
  State(int port, Handler handler, GatewayLimits limits)
      : handler(std::move(handler)),
        limits(limits),
        acceptor(context, {asio::ip::address_v4::loopback(), static_cast<uint16_t>(port)}),
        boundPort(acceptor.local_endpoint().port()) {}

  void accept() {
    acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
      if (error == asio::error::operation_aborted) return;
      if (error) {
        pause.expires_after(kAcceptPause);
        pause.async_wait([this](asio::error_code paused) {
          if (!paused) accept();
        });
        return;
      }
      if (counts.open < limits.connections) {
        admit(std::move(socket));
      } else {
        refuse(std::move(socket));
      }
      accept();
    });
  }

  // When too many wait to sign in, the one that has waited longest makes room: a peer that keeps connecting without
  // signing in cannot keep players out.
  void admit(tcp::socket socket) {
    std::erase_if(waiting, [](const std::weak_ptr<Connection>& weak) {
      const auto connection = weak.lock();
      return !connection || !connection->waiting();
    });
    if (counts.waiting >= limits.waitingConnections && !waiting.empty()) {
      waiting.front().lock()->evict();
      waiting.pop_front();
    }
    const auto connection = std::make_shared<Connection>(std::move(socket), handler, limits, counts, holders);
    waiting.push_back(connection);
    connection->start();
  }

  static void refuse(tcp::socket socket) {
    const auto refused =
        std::make_shared<std::pair<tcp::socket, Bytes>>(std::move(socket), stopGateway(TWEB_ERR_MAX_CONN).package);
    asio::async_write(refused->first, asio::buffer(refused->second), [refused](asio::error_code, size_t) {});
  }

  Handler handler;
  GatewayLimits limits;
  // Before the context, whose end ends the connections that are left.
  Counts counts;
  Holders holders;
  std::deque<std::weak_ptr<Connection>> waiting;  // Oldest first.
  asio::io_context context;
  tcp::acceptor acceptor;
  asio::steady_timer pause{context};
  int boundPort;
  std::thread thread;
};

GatewayListener::GatewayListener(int port, Handler handler, GatewayLimits limits) {
  try {
    state_ = std::make_unique<State>(port, std::move(handler), limits);
  } catch (const std::system_error& error) {
    throw std::runtime_error(
        fmt::format("cannot listen on port {} ({}); choose another", port, error.code().message()));
  }
  state_->accept();
  state_->thread = std::thread([this] { state_->context.run(); });
}

GatewayListener::~GatewayListener() {
  state_->context.stop();
  state_->thread.join();
}

int GatewayListener::port() const { return state_->boundPort; }
int GatewayListener::connectionsEnding() const { return state_->counts.ending; }

}  // namespace tillora::server
