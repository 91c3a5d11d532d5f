// The request engine: it takes a request from its id to its one outcome. A concrete service says which URL and parser
// an id has, what every request carries, and what follows every outcome. Nothing is queued, retried or cancelled.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/control/http/IServerServices.h"

namespace tillora {

struct FormRequest;

class BaseServerServices : public IServerServices {
 public:
  static constexpr int kDefaultTimeout = 15000;

  void request(int requestId, const RequestParams& getParams = {}, const RequestParams& postParams = {},
               ResultCallback onComplete = {}, ErrorCallback onNetError = {},
               const RequestOptions& options = {}) override;
  std::optional<std::string> getRequestURL(int requestId) const override;
  void useHttps(bool value) override { bHttps_ = value; }

  // The URL with the parameters joined to its query. An empty map only makes sure of the "?"; no map changes nothing.
  static std::string appendGetParams(std::string_view url, const Value& getParams);

 protected:
  virtual void showLoading() {}
  virtual void hideLoading() {}
  // These two throw unless overridden. Without a parser the caller receives the raw text.
  virtual Ref<IParser> getParser(int requestId);
  virtual void encodeURLRequest(FormRequest& request);
  // Runs before the caller's callback, for every request that was sent.
  virtual void requestCompleteHook(const RequestEvent&) {}

 private:
  class Exchange;

  bool bHttps_ = false;
};

}  // namespace tillora
