// One entry of a LoadManager: it fetches and decodes its resource, watches for a stall, and tells its queue.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/services/resource/Resource.h"

namespace tillora {

class HttpTransfer;
class LoadManager;
class Timer;
struct HttpResponse;

class LoadItem final : public Object {
 public:
  explicit LoadItem(Ref<Resource> resource) : resource_(std::move(resource)) {}

  // Reports nothing before it returns.
  void start(LoadManager& queue);
  // The queue hears no more of it.
  void detach();

  const Ref<Resource>& resource() const { return resource_; }
  double percent() const { return percent_; }
  // Whether the server has answered with an error.
  bool refused() const { return httpStatus_ >= 400; }

 private:
  template <class Handler>
  auto whileAttached(Handler handler);

  void request();
  void readFromPackage();
  void onStatus(int status);
  void onData(uint64_t loaded, uint64_t total);
  void onResponse(const HttpResponse& response);
  void takeContent(Bytes bytes);
  void takeArt(Bytes bytes);
  void takeSound(Bytes bytes);
  void finish(Value content);
  void fail(std::string_view message);
  void watchForStall();
  void onStalled();

  Ref<Resource> resource_;
  Weak<LoadManager> queue_;
  Weak<HttpTransfer> transfer_;
  Ref<Timer> stallTimer_;
  double percent_ = 0;
  bool bytesMissing_ = false;  // Of those that were announced.
  int httpStatus_ = -1;
  int extraWaits_ = 0;
};

}  // namespace tillora
