#include "server/GatewayListener.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <thread>

#include "game/gateway/Relayd_WebDef/Macros.h"
#include "game/gateway/Relayd_WebDef/PackageStream.h"
#include "server/Gateway.h"

namespace tillora::server {
namespace {

using asio::ip::tcp;

// Reads and answers by turns. Its pending operation keeps it alive, so it closes when it starts no other.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(tcp::socket socket, const GatewayListener::Handler& handler)
      : socket_(std::move(socket)), handler_(handler) {}

  void serve() {
    try {
      std::optional<ByteArray> package = received_.next();
      package ? write(handler_(*package)) : read();
    } catch (const FormatError&) {
      write(stopGateway(Relayd_WebDef::Macros::TWEB_ERR_BAD_PKGLEN));
    }
  }

 private:
  void read() {
    socket_.async_read_some(asio::buffer(buffer_), [self = shared_from_this()](asio::error_code error, size_t size) {
      if (error) return;
      self->received_.append({self->buffer_.data(), size});
      self->serve();
    });
  }

  void write(GatewayAnswer answer) {
    answer_ = std::move(answer);
    asio::async_write(socket_, asio::buffer(answer_.package),
                      [self = shared_from_this()](asio::error_code error, size_t) {
                        if (!error && !self->answer_.last) self->serve();
                      });
  }

  tcp::socket socket_;
  const GatewayListener::Handler& handler_;
  std::array<char, 4096> buffer_;
  Relayd_WebDef::PackageStream received_;
  GatewayAnswer answer_;
};

}  // namespace

struct GatewayListener::State {
  State(int port, Handler handler)
      : handler(std::move(handler)),
        acceptor(context, {asio::ip::address_v4::loopback(), static_cast<uint16_t>(port)}),
        boundPort(acceptor.local_endpoint().port()) {}

  void accept() {
    acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
      if (!error) std::make_shared<Connection>(std::move(socket), handler)->serve();
      accept();
    });
  }

  Handler handler;
  asio::io_context context;
  tcp::acceptor acceptor;
  int boundPort;
  std::thread thread;
};

GatewayListener::GatewayListener(int port, Handler handler) {
  try {
    state_ = std::make_unique<State>(port, std::move(handler));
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

}  // namespace tillora::server
