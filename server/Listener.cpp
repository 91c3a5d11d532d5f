/*
 * Serves HTTP or HTTPS on a loopback port, one request to a connection. State accepts sockets and
 * gives each to an Exchange, which reads the head, then a body of known length or in chunks, and
 * posts the whole request to the worker pool. The handler's response is posted back to the network
 * thread, written there, and the connection closed. An Exchange needs no lock: while a worker has
 * its request, no operation on its stream is pending. Each phase runs under a deadline except the
 * handler's own work.
 */
#include "server/Listener.h"

#include <fmt/core.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/ssl.hpp>
#include <asio/steady_timer.hpp>
#include <asio/thread_pool.hpp>
#include <asio/write.hpp>
#include <charconv>
#include <stdexcept>
#include <thread>

#include "runtime/core/Text.h"

namespace tillora::server {
namespace {

using asio::ip::tcp;
using std::chrono::milliseconds;

// So many handlers run at once; further requests wait in the pool's queue.
constexpr int kThreads = 12;
constexpr int kBacklog = 256;
// 16 KiB, which also bounds a chunk's size line and the trailing fields after the last chunk.
constexpr size_t kLargestHead = 16 << 10;
// 8 MiB, held against the announced length or the sum of the chunks.
constexpr size_t kLargestBody = 8 << 20;
// For the body, and for writing the answer and closing.
constexpr milliseconds kBodyTime{30'000};
constexpr milliseconds kAnswerTime{30'000};
// When accepting fails, as it does while every file descriptor is in use.
constexpr milliseconds kAcceptPause{100};

std::string reasonOf(int status) {
  switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 413: return "Payload Too Large";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
  }
}

// The whole text must be the number: "", "12a", "-1" and anything too large for size_t give
// nothing. Without the check of `end`, "12a" would pass as 12.
std::optional<size_t> parseSize(std::string_view text, int base) {
  size_t size = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size, base);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return size;
}

// What every connection of one port shares.
struct Port {
  // The references point into Listener::State, which therefore has to declare the workers and the
  // handler before its Port.
  asio::thread_pool& workers;
  const Listener::Handler& handler;
  std::string scheme;
  milliseconds headTime;
};

// One request and its answer, read and written on the port's thread, answered on a worker. Its pending operations keep
// it alive; the deadline does not.
template <class Stream>
class Exchange : public std::enable_shared_from_this<Exchange<Stream>> {
  static constexpr bool kSecure = !std::is_same_v<Stream, tcp::socket>;

 public:
  Exchange(Stream stream, const Port& port)
      : stream_(std::move(stream)), port_(port), deadline_(stream_.get_executor()) {}

  // Works only on an object that a shared_ptr already owns, as the callbacks take
  // shared_from_this; the constructor could not do this.
  void start() {
    expireAfter(port_.headTime);
    if constexpr (kSecure) {
      stream_.async_handshake(asio::ssl::stream_base::server,
                              [self = this->shared_from_this()](asio::error_code error) {
                                if (!error) self->readHead();
                              });
    } else {
      readHead();
    }
  }

 private:
  tcp::socket& socket() {
    if constexpr (kSecure) {
      return stream_.next_layer();
    } else {
      return stream_;
    }
  }

  // Moving the expiry cancels the wait before it, whose callback then comes with an error and
  // closes nothing, so one timer serves all phases. When time runs out, closing the socket makes
  // the pending read or write fail; its callback lets go of the last reference. A strong pointer
  // here would keep a finished exchange in memory until the timer fired.
  void expireAfter(milliseconds time) {
    deadline_.expires_after(time);
    deadline_.async_wait([weak = this->weak_from_this()](asio::error_code error) {
      if (const auto self = weak.lock(); self && !error) {
        asio::error_code ignored;
        self->socket().close(ignored);
      }
    });
  }

  // Reads some more, then goes on with `next`.
  void readMore(void (Exchange::*next)()) {
    stream_.async_read_some(asio::buffer(piece_),
                            [self = this->shared_from_this(), next](asio::error_code error, size_t size) {
                              // The peer has gone or the deadline has closed the socket. Starting
                              // no further operation is what ends the exchange.
                              if (error) return;
                              self->received_.append(self->piece_.data(), size);
                              (self.get()->*next)();
                            });
  }

  // Begins anew after each read, on all that has been received so far.
  void readHead() {
    const size_t end = received_.find("\r\n\r\n");
    // While the empty line is missing, `end` is npos and the bytes received count; once it is
    // there, only the head's own length does. Body bytes that came along in the same read are thus
    // not held against the head.
    if (std::min(end, received_.size()) > kLargestHead) return refuse(431);
    if (end == std::string::npos) return readMore(&Exchange::readHead);
    const std::string head = received_.substr(0, end);
    // What stays behind the empty line is the beginning of the body.
    received_.erase(0, end + 4);
    if (const int status = parseHead(head)) return refuse(status);

    expireAfter(kBodyTime);
    const std::string encoding = toLower(request_.header("Transfer-Encoding"));
    const std::string length = request_.header("Content-Length");
    // Chunks and a length together would leave the body's end in doubt, and no encoding but
    // chunked is understood.
    if (!encoding.empty() && (encoding != "chunked" || !length.empty())) return refuse(400);
    const std::optional<size_t> size = length.empty() ? 0 : parseSize(length, 10);
    if (!size) return refuse(400);
    if (*size > kLargestBody) return refuse(413);
    bodySize_ = *size;
    const auto body = encoding.empty() ? &Exchange::readBody : &Exchange::readChunk;
    // A client that expects "100-continue" may hold its body back until told to go on. It is told
    // only after the checks above, so a body announced as too large is refused before it is sent.
    // With no body to come, the step is left out.
    if (toLower(request_.header("Expect")) != "100-continue" || (encoding.empty() && !bodySize_))
      return (this->*body)();
    asio::async_write(stream_, asio::buffer(kContinue),
                      [self = this->shared_from_this(), body](asio::error_code error, size_t) {
                        if (!error) (self.get()->*body)();
                      });
  }

  // Answers the status that the head deserves, or 0.
  int parseHead(const std::string& head) {
    const std::vector<std::string> lines = split(head, "\r\n");
    const std::vector<std::string> first = split(lines.front(), " ");
    if (first.size() != 3 || first[0].empty() || !first[1].starts_with('/') || !first[2].starts_with("HTTP/1.")) {
      return 400;
    }
    for (size_t i = 1; i < lines.size(); ++i) {
      const size_t colon = lines[i].find(':');
      const std::string name = lines[i].substr(0, colon);
      // Refusing blanks in a name also refuses a header continued on an indented line.
      if (colon == std::string::npos || name.empty() || name.find_first_of(" \t") != std::string::npos) return 400;
      request_.headers[name] = trim(lines[i].substr(colon + 1));
    }
    const std::string& target = first[1];
    const size_t mark = target.find('?');
    request_.method = first[0];
    request_.url = port_.scheme + request_.header("Host") + target;
    // Cut at the '?' before decoding, so that an encoded "%3F" stays part of the path:
    // "/a%3Fb?c=1" has the path "/a?b" and the query field c.
    request_.path = percentDecode(target.substr(0, mark));
    if (mark != std::string::npos) request_.query = parseFields(target.substr(mark + 1));
    if (request_.method == "GET" || request_.method == "HEAD") return 0;
    if (request_.method != "POST") return 405;
    // Only URL-encoded forms are taken apart later, in answer(); other types reach the handler as
    // the plain body.
    return request_.header("Content-Type").starts_with("multipart/form-data") ? 400 : 0;
  }

  void readBody() {
    if (received_.size() < bodySize_) return readMore(&Exchange::readBody);
    // Bytes beyond the announced length are dropped. A second request sent along with the first
    // gets no answer, as the connection closes after this one.
    received_.resize(bodySize_);
    answer(std::move(received_));
  }

  // A chunk is its size in hexadecimal, perhaps with extensions after ';', a line break, its bytes and a line break.
  // The last is of size 0, and trailing fields follow it up to an empty line.
  void readChunk() {
    const size_t lineEnd = received_.find("\r\n");
    if (lineEnd == std::string::npos)
      return received_.size() > kLargestHead ? refuse(400) : readMore(&Exchange::readChunk);
    // The size ends at the first ';' or at the line break: "1a;x=y" is 26 bytes.
    const std::optional<size_t> size = parseSize(trim(received_.substr(0, received_.find_first_of(";\r"))), 16);
    if (!size) return refuse(400);
    if (*size == 0) {
      // The search starts at the size line's own break, so "0\r\n\r\n", with no trailing fields,
      // is complete at once.
      const size_t end = received_.find("\r\n\r\n", lineEnd);
      if (end == std::string::npos) {
        return received_.size() > kLargestHead ? refuse(400) : readMore(&Exchange::readChunk);
      }
      return answer(std::move(chunks_));
    }
    // Subtracting cannot wrap around, since the chunks so far never exceed the limit; adding a
    // huge size to them could.
    if (*size > kLargestBody - chunks_.size()) return refuse(413);
    // A chunk is taken only when it is there with its closing line break. For "5\r\nhello\r\n",
    // lineEnd is 1 and 1 + 2 + 5 + 2 = 10 bytes are needed.
    if (received_.size() < lineEnd + 2 + *size + 2) return readMore(&Exchange::readChunk);
    if (received_.compare(lineEnd + 2 + *size, 2, "\r\n") != 0) return refuse(400);
    chunks_.append(received_, lineEnd + 2, *size);
    received_.erase(0, lineEnd + 2 + *size + 2);
    readChunk();
  }

  void answer(std::string body) {
    // The handler may take as long as it likes; write() sets the next deadline.
    deadline_.cancel();
    if (request_.header("Content-Type").starts_with("application/x-www-form-urlencoded")) {
      request_.form = parseFields(body);
    }
    request_.body = std::move(body);
    asio::post(port_.workers, [self = this->shared_from_this()] {
      Response response;
      try {
        response = self->port_.handler(self->request_);
      } catch (const std::exception&) {
        // An exception must not leave the worker's task, and the client still gets an answer.
        response = {.status = 500, .body = ""};
      }
      // The stream and the timer are used on the network thread, so the worker hands the response
      // back instead of writing it.
      asio::post(self->stream_.get_executor(), [self, response = std::move(response)] { self->write(response); });
    });
  }

  // Called on the network thread, without the handler, and often before the body has been read;
  // close() deals with the rest.
  void refuse(int status) { write({.status = status, .contentType = "", .body = ""}); }

  void write(const Response& response) {
    expireAfter(kAnswerTime);
    // HEAD gets the length of the body it would have had, but no body. A dropped response
    // announces one byte and sends none, so the client sees the connection end too early.
    const bool withBody = request_.method != "HEAD" && !response.dropped;
    const size_t length = response.dropped ? 1 : response.body.size();
    answer_ = fmt::format("HTTP/1.1 {} {}\r\n", response.status, reasonOf(response.status));
    if (!response.contentType.empty()) answer_ += "Content-Type: " + response.contentType + "\r\n";
    answer_ += fmt::format("Content-Length: {}\r\nConnection: close\r\n\r\n", length);
    if (withBody) answer_ += response.body;
    // The text is a member because the buffer only points to it and must last until the write is
    // done.
    asio::async_write(stream_, asio::buffer(answer_),
                      [self = this->shared_from_this()](asio::error_code error, size_t) {
                        if (!error) self->close();
                      });
  }

  // Closing over bytes that the peer sent and nobody read would reset the connection, and the peer might lose the
  // answer; so the peer is let close first.
  void close() {
    // Waits for the peer's part of the TLS closing. The deadline set in write() still runs and
    // limits this wait, as it does drain().
    if constexpr (kSecure) {
      stream_.async_shutdown([self = this->shared_from_this()](asio::error_code) {});
    } else {
      asio::error_code ignored;
      socket().shutdown(tcp::socket::shutdown_send, ignored);
      drain();
    }
  }

  // Reads and discards until the peer closes or the deadline does.
  void drain() {
    stream_.async_read_some(asio::buffer(piece_), [self = this->shared_from_this()](asio::error_code error, size_t) {
      if (!error) self->drain();
    });
  }

  static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

  Stream stream_;
  const Port& port_;
  asio::steady_timer deadline_;
  std::array<char, 8192> piece_;
  // Received but not yet consumed; chunks_ gathers the bodies of the chunks already taken out of
  // it.
  std::string received_;
  std::string chunks_;
  size_t bodySize_ = 0;
  Request request_;
  std::string answer_;
};

}  // namespace

struct Listener::State {
  // The port must refer to the member, hence `this->handler`: the parameter of the same name has
  // been moved from and ends with the constructor.
  State(const Options& options, Handler handler)
      : handler(std::move(handler)),
        port{workers, this->handler, options.certificateFile.empty() ? "http://" : "https://", options.headTime} {}

  // One accept is pending at a time, and each success starts the next. The bare `this` holds
  // because the callbacks run only inside context.run(), which has ended before the State goes.
  void accept() {
    acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
      if (error == asio::error::operation_aborted) return;
      if (error) {
        // Trying again at once would most likely fail again and keep the thread spinning.
        pause.expires_after(kAcceptPause);
        pause.async_wait([this](asio::error_code paused) {
          if (!paused) accept();
        });
        return;
      }
      asio::error_code ignored;
      socket.set_option(tcp::no_delay(true), ignored);
      if (tls) {
        using Secure = asio::ssl::stream<tcp::socket>;
        std::make_shared<Exchange<Secure>>(Secure(std::move(socket), *tls), port)->start();
      } else {
        std::make_shared<Exchange<tcp::socket>>(std::move(socket), port)->start();
      }
      accept();
    });
  }

  asio::io_context context{1};
  tcp::acceptor acceptor{context};
  asio::steady_timer pause{context};
  std::optional<asio::ssl::context> tls;
  asio::thread_pool workers{kThreads};
  Handler handler;
  Port port;
  std::thread thread;
};

// Everything that can fail on the options comes before the thread starts, so an exception leaves
// no running thread behind.
Listener::Listener(const Options& options, Handler handler)
    : state_(std::make_unique<State>(options, std::move(handler))) {
  if (!options.certificateFile.empty()) {
    try {
      state_->tls.emplace(asio::ssl::context::tls_server);
      state_->tls->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                               asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
                               asio::ssl::context::no_tlsv1_1);
      state_->tls->use_certificate_chain_file(options.certificateFile);
      state_->tls->use_private_key_file(options.keyFile, asio::ssl::context::pem);
    } catch (const std::system_error&) {
      throw std::runtime_error("cannot read " + options.certificateFile + " and its key; delete it to get new ones");
    }
  }
  try {
    tcp::acceptor& acceptor = state_->acceptor;
    acceptor.open(tcp::v4());
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    acceptor.bind({asio::ip::address_v4::loopback(), static_cast<uint16_t>(options.port)});
    acceptor.listen(kBacklog);
  } catch (const std::system_error&) {
    throw std::runtime_error("cannot listen on port " + std::to_string(options.port) + "; choose another one");
  }
  // Must come before the thread: run() returns at once when the context has no work.
  state_->accept();
  state_->thread = std::thread([this] { state_->context.run(); });
}

// The order matters: the network thread ends first, then the workers, which still post their
// responses to the context. It exists but no longer runs, so those posts are discarded with it.
// Waits for the handlers of requests already queued.
Listener::~Listener() {
  state_->context.stop();
  state_->thread.join();
  // Answers that are under way finish; nobody writes them.
  state_->workers.join();
}

// Asks the socket and not the options, so for port 0 it gives the port that the system chose.
int Listener::port() const { return state_->acceptor.local_endpoint().port(); }

}  // namespace tillora::server
