/*
 * Talks to the listener over real loopback sockets, plain and TLS, and checks the bytes it answers
 * with and how long it takes. ListenerServiceTest uses the whole service's two ports, while
 * ListenerTest runs a listener of its own whose handler keeps the request it was given in heard_.
 * A test therefore reads heard_ only after the answer has arrived. The exchange helpers read until
 * the connection ends, so they rely on the listener closing it after one answer.
 */
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/ssl.hpp>
#include <asio/write.hpp>
#include <chrono>
#include <thread>

#include "server/Listener.h"
#include "tests/server/Sockets.h"
#include "tests/support/ServiceTest.h"

namespace tillora::server {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;
using testing::StartsWith;

std::string exchange(int port, std::string_view request) {
  const int peer = connectTo(port);
  send(peer, request.data(), request.size(), MSG_NOSIGNAL);
  std::string answer = readToEnd(peer);
  close(peer);
  return answer;
}

std::string exchangeSecurely(int port, std::string_view request) {
  asio::io_context context;
  asio::ssl::context tls(asio::ssl::context::tls_client);
  asio::ssl::stream<asio::ip::tcp::socket> stream(context, tls);
  stream.next_layer().connect({asio::ip::address_v4::loopback(), static_cast<uint16_t>(port)});
  stream.handshake(asio::ssl::stream_base::client);
  asio::write(stream, asio::buffer(request));
  std::string answer;
  // This read has no length to stop at and ends only with an error, the close of the connection
  // among them; taking the error here keeps it from being thrown.
  asio::error_code end;
  asio::read(stream, asio::dynamic_buffer(answer), end);
  return answer;
}

// Peers that connect and then say nothing, or stop halfway through a request's head.
class Loiterers {
 public:
  Loiterers(int port, int count) {
    for (int i = 0; i < count; ++i) {
      peers_.push_back(connectTo(port));
      // Every second peer stops inside the name of its second line, so 40 peers make 20 silent
      // ones and 20 with half a head.
      if (i % 2) send(peers_.back(), "GET / HTTP/1.1\r\nHo", 18, MSG_NOSIGNAL);
    }
  }
  ~Loiterers() {
    for (const int peer : peers_) close(peer);
  }

 private:
  std::vector<int> peers_;
};

using ListenerServiceTest = ServiceTest;

TEST_F(ListenerServiceTest, AnswersAtOnceWhileManyPeersLoiterOnBothPorts) {
  // Both groups stay connected until the test ends. On the secure port the peers that do speak
  // send plain text where a TLS handshake is due.
  const Loiterers plain(service_->httpPort(), 40), secure(service_->httpsPort(), 40);
  std::this_thread::sleep_for(milliseconds(100));
  const auto started = steady_clock::now();
  const std::string request =
      "GET /glenmire/mobile/module/login/fangChenmi.xml HTTP/1.1\r\nHost: main.tillora.test\r\n\r\n";
  EXPECT_THAT(exchange(service_->httpPort(), request), StartsWith("HTTP/1.1 200 OK\r\n"));
  EXPECT_THAT(exchangeSecurely(service_->httpsPort(), request), StartsWith("HTTP/1.1 200 OK\r\n"));
  EXPECT_LT(steady_clock::now() - started, milliseconds(1000));
}

class ListenerTest : public testing::Test {
 protected:
  // A head has 300 ms to arrive, short enough for a test to wait out.
  Listener listener_{{.headTime = milliseconds(300)}, [this](const Request& request) {
                       heard_ = request;
                       if (request.path == "/drop") return Response{.dropped = true};
                       return Response{.contentType = "text/plain", .body = "answer"};
                     }};
  Request heard_;
};

TEST_F(ListenerTest, ReadsWhatPeersSendAndRefusesWhatItCannotRead) {
  const std::string big(20'000, 'a');
  // Each case pairs a request with the start of its answer. The first two are sent again by index
  // below, so they must keep their places.
  const std::pair<std::string, std::string> cases[] = {
      {"POST /a%20b?x=1&y=%41 HTTP/1.1\r\nHost: h\r\nContent-Type: application/x-www-form-urlencoded\r\n"
       "Content-Length: 7\r\n\r\nb=2&c=3",
       "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 6\r\nConnection: close\r\n\r\nanswer"},
      {"POST /c HTTP/1.1\r\ntransfer-encoding: Chunked\r\n\r\n3\r\nabc\r\n2;x=y\r\nde\r\n0\r\nT: 1\r\n\r\n",
       "HTTP/1.1 200 OK"},
      {"HEAD /d HTTP/1.0\r\n\r\n",
       "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 6\r\nConnection: close\r\n\r\n"},
      {"GET /drop HTTP/1.1\r\n\r\n",
       "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 1\r\n"
       "Connection: close\r\n\r\n"},
      {"HELLO\r\n\r\n", "HTTP/1.1 400 Bad Request"},
      {"GET /e HTTP/1.1\r\nNo colon\r\n\r\n", "HTTP/1.1 400 Bad Request"},
      {"GET /f HTTP/1.1\r\nX: " + big + "\r\n\r\n", "HTTP/1.1 431 Request Header Fields Too Large"},
      {"POST /g HTTP/1.1\r\nContent-Length: 9000000000\r\n\r\n", "HTTP/1.1 413 Payload Too Large"},
      {"POST /h HTTP/1.1\r\nContent-Length: x\r\n\r\n", "HTTP/1.1 400 Bad Request"},
      {"POST /i HTTP/1.1\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", "HTTP/1.1 400"},
      {"POST /j HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", "HTTP/1.1 400"},
      {"PUT /k HTTP/1.1\r\n\r\n", "HTTP/1.1 405 Method Not Allowed"},
      {"POST /l HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=x\r\nContent-Length: 0\r\n\r\n",
       "HTTP/1.1 400"},
  };
  for (const auto& [request, answer] : cases) {
    const std::string received = exchange(listener_.port(), request);
    EXPECT_THAT(received, StartsWith(answer)) << request.substr(0, 60);
    // A matching start would not reveal a body that should be absent, so these two are compared
    // whole: HEAD announces 6 bytes and sends none, and /drop announces 1 and sends none.
    if (request.starts_with("HEAD") || request.find("/drop") != std::string::npos) {
      EXPECT_EQ(received, answer);
    }
  }

  exchange(listener_.port(), cases[0].first);
  // The url keeps the target as it was sent, with the Host put before it, while path and query are
  // decoded: %20 becomes a blank and %41 an A.
  EXPECT_EQ(std::tie(heard_.method, heard_.url, heard_.path, heard_.body),
            std::tuple("POST", "http://h/a%20b?x=1&y=%41", "/a b", "b=2&c=3"));
  EXPECT_EQ(heard_.query, (Fields{{"x", "1"}, {"y", "A"}}));
  EXPECT_EQ(heard_.form, (Fields{{"b", "2"}, {"c", "3"}}));
  exchange(listener_.port(), cases[1].first);
  // The chunks of 3 and 2 bytes are joined; the extension x=y and the trailer T leave no trace in
  // the body.
  EXPECT_EQ(heard_.body, "abcde");
}

TEST_F(ListenerTest, AsksForABodyThatWaitsForLeave) {
  const int peer = connectTo(listener_.port());
  const std::string head = "POST /m HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 4\r\n\r\n";
  send(peer, head.data(), head.size(), MSG_NOSIGNAL);
  char buffer[64] = {};
  // The body is held back until this interim answer is in. Reading one byte less than the zeroed
  // buffer holds keeps the text terminated.
  ASSERT_GT(recv(peer, buffer, sizeof buffer - 1, 0), 0);
  EXPECT_STREQ(buffer, "HTTP/1.1 100 Continue\r\n\r\n");
  send(peer, "body", 4, MSG_NOSIGNAL);
  EXPECT_THAT(readToEnd(peer), StartsWith("HTTP/1.1 200 OK"));
  EXPECT_EQ(heard_.body, "body");
  close(peer);
}

// However steadily a peer sends, its head must be whole in time.
TEST_F(ListenerTest, CutsAHeadThatTakesTooLong) {
  const int peer = connectTo(listener_.port());
  const auto started = steady_clock::now();
  std::thread dribble([peer] {
    send(peer, "GET / HTTP/1.1\r\n", 16, MSG_NOSIGNAL);
    // Forty bytes at 50 ms apiece would last two seconds. If each byte renewed the 300 ms, the
    // connection would outlive the 1500 ms checked below. Once the listener has closed it, send
    // fails and the loop ends early.
    for (int i = 0; i < 40 && send(peer, "X", 1, MSG_NOSIGNAL) == 1; ++i) std::this_thread::sleep_for(milliseconds(50));
  });
  EXPECT_EQ(readToEnd(peer), "");
  const auto took = steady_clock::now() - started;
  // The thread must be done with the socket before it is closed, or it could write to a descriptor
  // that has been given out again.
  dribble.join();
  close(peer);
  EXPECT_GE(took, milliseconds(250));
  EXPECT_LT(took, milliseconds(1500));
}

}  // namespace
}  // namespace tillora::server
