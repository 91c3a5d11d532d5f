#include "game/gateway/vosk/relayd/RelaydConnectionSocketHttp.h"

#include "game/gateway/Relayd_WebDef/PackageStream.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Timer.h"
#include "runtime/net/Socket.h"

namespace tillora {
namespace {

constexpr std::string_view kLengthHeader = "Content-Length:";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kBlankLine = "\r\n\r\n";
constexpr size_t kShortestReply = 35;
constexpr size_t kMaxSize = Relayd_WebDef::PackageStream::kMaxPackageSize;

}  // namespace

RelaydConnectionSocketHttp::~RelaydConnectionSocketHttp() { socket_->close(); }

void RelaydConnectionSocketHttp::init() {
  head_ = fmt::format("POST /data/webpkg HTTP/1.1\r\nContent-Type:application/octet-stream\r\nHost:{}\r\n{}", host_,
                      kLengthHeader);
  socket_ = make<Socket>();
  socket_->addEventListener(Socket::CONNECT, this, &RelaydConnectionSocketHttp::onConnected);
  socket_->addEventListener(Socket::DATA, this, &RelaydConnectionSocketHttp::onData);
  socket_->addEventListener(Event::CLOSE, this, [this] { loseLink(RelaydError::closedByServer()); });
  socket_->addEventListener(Event::ERROR, this,
                            [this](Event& error) { callbacks_.fail(RelaydError::broken(error.data.textOr())); });
}

void RelaydConnectionSocketHttp::send(Bytes req_buf, OnResponse on_resp, OnError on_error, uint32_t timeout) {
  callbacks_ = {std::move(on_resp), std::move(on_error)};
  Bytes request = fmt::format("{}{:<8}{}", head_, req_buf.size(), kBlankLine) + req_buf;
  if (socket_->connected()) return write(request);
  waiting_.push_back(std::move(request));
  if (!connecting_) beginAttempt(timeoutOr(timeout));
}

void RelaydConnectionSocketHttp::beginAttempt(uint32_t timeout) {
  if (host_.empty()) return loseLink(RelaydError::notConnecting(RelaydError::kNoHost));
  connecting_ = tillora::setTimeout(this, timeout, [this] {
    clearTimer(connecting_);
    callbacks_.fail(RelaydError::connectTimedOut());
  });
  received_.clear();
  taken_ = 0;
  socket_->connect(host_, port_);
}

// After a time-out the waiting requests are left for the next attempt.
void RelaydConnectionSocketHttp::onConnected() {
  if (!connecting_) return;
  clearTimer(connecting_);
  const std::vector<Bytes> requests = std::exchange(waiting_, {});
  std::for_each(requests.rbegin(), requests.rend(), [this](const Bytes& request) { write(request); });
}

void RelaydConnectionSocketHttp::write(const Bytes& request) {
  if (!socket_->send(request)) loseLink(RelaydError::notWritten());
}

void RelaydConnectionSocketHttp::onData() {
  received_.erase(0, std::exchange(taken_, 0));
  received_ += socket_->receive();
  try {
    while (std::optional<ByteArray> reply = nextReply()) callbacks_.respond(*reply);
  } catch (const FormatError& malformed) {
    loseLink(RelaydError::broken(malformed.what()));
  }
}

// Only the length header is looked at, in exactly this spelling.
std::optional<ByteArray> RelaydConnectionSocketHttp::nextReply() {
  const std::string_view left = std::string_view(received_).substr(taken_);
  if (left.size() < kShortestReply) return std::nullopt;
  const size_t header = left.find(kLengthHeader, 1);
  const size_t blankLine = left.find(kBlankLine, header);
  if (blankLine == std::string_view::npos) {
    if (left.size() > kMaxSize) throw FormatError("the reply has no length");
    return std::nullopt;
  }
  const std::string_view value = left.substr(header + kLengthHeader.size());
  const double announced = parseNumber(value.substr(0, value.find(kLineEnd)));
  if (!(announced >= 1 && announced <= kMaxSize)) throw FormatError("invalid reply length: " + toText(announced));

  const size_t bodyStart = blankLine + kBlankLine.size(), length = toUint(announced);
  if (left.size() < bodyStart + length) return std::nullopt;
  taken_ += bodyStart + length;
  return ByteArray(Bytes(left.substr(bodyStart, length)));
}

void RelaydConnectionSocketHttp::loseLink(const RelaydError& error) {
  socket_->close();
  callbacks_.fail(error);
}

}  // namespace tillora
