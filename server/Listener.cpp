#include "server/Listener.h"

#include <httplib.h>

#include <stdexcept>

namespace tillora::server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kThreads = 12;
constexpr int kBacklog = 256;
constexpr size_t kLargestBody = 8 << 20;

Request readRequest(const httplib::Request& from, const std::string& scheme, const std::string& body) {
  Request request{
      .method = from.method, .url = scheme + from.get_header_value("Host") + from.target, .path = from.path};
  for (const auto& [name, value] : from.headers) {
    // The library slips the peer's address in among the headers.
    if (!name.starts_with("REMOTE_") && !name.starts_with("LOCAL_")) request.headers[name] = value;
  }
  if (const size_t mark = from.target.find('?'); mark != std::string::npos) {
    request.query = parseFields(from.target.substr(mark + 1));
  }
  if (request.header("Content-Type").starts_with("application/x-www-form-urlencoded")) request.form = parseFields(body);
  request.body = body;
  return request;
}

void writeResponse(const Response& response, httplib::Response& to) {
  to.status = response.status;
  if (response.dropped) {
    to.set_content_provider(1, response.contentType, [](size_t, size_t, httplib::DataSink&) { return false; });
  } else {
    to.set_content(response.body, response.contentType);
  }
}

void route(httplib::Server& server, const std::string& scheme, const Listener::Handler& handler) {
  server.Get(".*", [=](const httplib::Request& request, httplib::Response& response) {
    writeResponse(handler(readRequest(request, scheme, "")), response);
  });
  // Reading the body here avoids the library's limit on forms, which a guest's save exceeds.
  server.Post(".*", [=](const httplib::Request& request, httplib::Response& response,
                        const httplib::ContentReader& read) {
    std::string body;
    const bool hasBody = request.has_header("Content-Length") || request.has_header("Transfer-Encoding");
    const auto append = [&](const char* data, size_t size) { return body.append(data, size).size() <= kLargestBody; };
    if (request.is_multipart_form_data() || (hasBody && !read(append))) {
      response.status = 400;
      return;
    }
    writeResponse(handler(readRequest(request, scheme, body)), response);
  });
}

}  // namespace

Listener::Listener(const Options& options, Handler handler) {
  const bool secure = !options.certificateFile.empty();
  server_ = secure ? std::make_unique<httplib::SSLServer>(options.certificateFile.c_str(), options.keyFile.c_str())
                   : std::make_unique<httplib::Server>();
  if (!server_->is_valid()) {
    throw std::runtime_error("cannot read " + options.certificateFile + " and its key; delete it to get new ones");
  }
  server_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  server_->set_tcp_nodelay(true);
  server_->set_payload_max_length(kLargestBody);
  // An idle kept connection would be polled all the time, and would hold up stopping.
  server_->set_keep_alive_max_count(1);
  route(*server_, secure ? "https://" : "http://", handler);
  bind(options.port);

  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // A stop that comes before the thread runs would be lost.
  while (!server_->is_running()) std::this_thread::yield();
}

void Listener::bind(int port) {
  socket_t listening = INVALID_SOCKET;
  server_->set_socket_options([&listening](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    listening = socket;
  });
  port_ = port == 0 ? server_->bind_to_any_port(kLoopback) : server_->bind_to_port(kLoopback, port) ? port : -1;
  server_->set_socket_options(nullptr);
  if (port_ < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port) + "; choose another one");
  // The library queues five connections, and a sixth would wait a whole second.
  listen(listening, kBacklog);
}

Listener::~Listener() {
  server_->stop();
  thread_.join();
}

}  // namespace tillora::server
