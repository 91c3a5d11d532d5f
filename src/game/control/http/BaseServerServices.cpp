/*
 * Sends a game request and brings its outcome back to the caller. request() finds the address,
 * builds and encodes the form, and ties an Exchange to the operation before sending. The Exchange
 * then hides the loading display, parses the answer, restores the request's id and parameters on
 * the outcome, and passes it first to requestCompleteHook() and then to one of the two callbacks.
 * A subclass supplies the addresses, the encoding and the default parsers.
 */
#include "game/control/http/BaseServerServices.h"

#include <stdexcept>

#include "game/app/Consts.h"
#include "game/control/http/HttpOpreation.h"
#include "game/control/http/IParser.h"
#include "game/control/http/RequestLog.h"
#include "game/debug/Debugger.h"
#include "runtime/core/Text.h"

namespace tillora {
namespace {

// Builds a new top-level map, so entries set later in the request's form do not show up in the
// parameters returned with the outcome. No parameters stay none and do not become an empty map.
Value clone(const Value& fields) {
  if (fields.isNone()) return {};
  Value copy = Value::map();
  for (const auto& [name, value] : fields.entries()) copy.set(name, value);
  return copy;
}

}  // namespace

// The way back of one request: from the operation's outcome, through the parser and the hook, to the caller.
class BaseServerServices::Exchange final : public Object {
 public:
  // The operation keeps the exchange alive for as long as it has an outcome to raise.
  void follow(HttpOpreation& operation) {
    operation.addEventListener(RequestResultEvent::RESULT, &operation, strong(this, &Exchange::onResult));
    operation.addEventListener(RequestErrorEvent::ERROR, &operation, strong(this, &Exchange::onError));
  }

  Ref<BaseServerServices> service;
  int requestId = 0;
  Value getParam;
  Value postParam;
  Ref<IParser> parser;
  ResultCallback onComplete;
  ErrorCallback onNetError;
  std::string loggedUrl;
  std::string loggedForm;

 private:
  void onResult(RequestResultEvent& result) {
    service->hideLoading();
    // Taken before parse(), which overwrites result.data with the parsed value; the failure log
    // below still needs the raw answer.
    const std::string loggedAnswer = loggableAnswer(result.data.toText());
    Debugger::log("request complete ", toText(std::floor(result.responseTime)) + "ms  , ", loggedUrl,
                  "\npostParams : " + loggedForm, "\nrespose : " + loggedAnswer, LogType::NETWORK);
    if (auto failure = parse(result.data)) {
      Debugger::log("response parser failed:", loggedUrl, "respose content:", loggedAnswer, LogType::NETWORK);
      // An answer that arrived but could not be parsed, or that the parser refused, reaches the
      // caller through onNetError like a network error.
      return deliver(*failure, onNetError);
    }
    deliver(result, onComplete);
  }

  void onError(RequestErrorEvent& error) {
    service->hideLoading();
    Debugger::log("request error:", loggedUrl, error.errorType, error.errorContext, LogType::NETWORK);
    deliver(error, onNetError);
  }

  // Replaces the raw answer with the parsed one, or says why it could not.
  std::optional<RequestErrorEvent> parse(Value& data) const {
    try {
      // Without a parser the raw answer is passed on as it is.
      if (parser) data = parser->parser(data);
      // A parser that yields nothing counts as failed and falls through to the parser error at the
      // end.
      if (!data.isNone()) return std::nullopt;
    } catch (const ServerLogicError& refusal) {
      Debugger::log(refusal.what(), LogType::ERROR);
      RequestErrorEvent error(RequestError::HTTP_ERR_LOGIC_ERROR, "服务器逻辑失败!");
      error.serverLogicErrorVO = refusal.serverLogicErrorVO;
      return error;
    } catch (const std::exception& error) {
      // Goes on to the same parser error as an empty result; the exception's text is only logged.
      Debugger::log(error.what(), LogType::ERROR);
    }
    return RequestErrorEvent(RequestError::HTTP_ERR_DATA_PARSER, "数据解析失败!");
  }

  // Serves results and errors alike, the outcome's type fixing which callback fits. The hook sees
  // the outcome with its id and parameters filled in, and before the caller does.
  template <class Outcome>
  void deliver(Outcome& outcome, const Callback<const Outcome&>& callback) const {
    outcome.getParam = getParam;
    outcome.postParam = postParam;
    outcome.requestId = requestId;
    service->requestCompleteHook(outcome);
    notify(callback, outcome);
  }
};

void BaseServerServices::request(int requestId, const RequestParams& getParams, const RequestParams& postParams,
                                 ResultCallback onComplete, ErrorCallback onNetError, const RequestOptions& options) {
  std::optional<std::string> url = getRequestURL(requestId);
  if (!url) {
    // No exchange exists yet, so this error skips requestCompleteHook() and carries no parameters.
    return notify(onNetError,
                  RequestErrorEvent(RequestError::HTTP_ERR_UNKOWN_REQUESTID, "未知的请求id:" + toText(requestId)));
  }
  if (bHttps_ && !Consts::DEBUG_SERVER) url = replaceFirst(*url, "http:", "https:");

  auto exchange = make<Exchange>();
  exchange->service = this;
  exchange->requestId = requestId;
  exchange->getParam = clone(getParams);
  exchange->postParam = clone(postParams);
  exchange->onComplete = std::move(onComplete);
  exchange->onNetError = std::move(onNetError);

  FormRequest request{.url = appendGetParams(*url, getParams), .form = postParams};
  // Encoding comes after the query is complete and before the log texts are made, so the log
  // describes the encoded request.
  encodeURLRequest(request);
  exchange->loggedUrl = loggableUrl(request.url);
  exchange->loggedForm = loggableForm(request.form);
  // Reads the caller's parameters but changes the form, after encoding and logging, so this value
  // is neither seen by encodeURLRequest() nor shown in the logged form.
  if (postParams["noplatform"].looseEquals(1)) request.form.set("platform", 0);

  auto operation = make<HttpOpreation>();
  // Connected before send(), so that no outcome can be raised unheard.
  exchange->follow(*operation);
  if (options.packager) options.packager->pack(request, *operation);
  // A parser in the options wins over the one for the request id.
  exchange->parser = options.parser ? options.parser : getParser(requestId);
  operation->send(request, options.timeout.value_or(kDefaultTimeout));
  if (options.isShowLoading) showLoading();
}

// The base class knows no ids, so without an override each request ends in the unknown id error.
std::optional<std::string> BaseServerServices::getRequestURL(int) const { return std::nullopt; }

// Keeps a query that the address already has and adds to it: "a?x=1" with y=2 gives "a?x=1&y=2",
// and "a" gives "a?y=2". Only the added names and values are encoded, and a name already present
// is repeated, not replaced.
std::string BaseServerServices::appendGetParams(std::string_view url, const Value& getParams) {
  if (getParams.isNone()) return std::string(url);
  const size_t mark = url.find('?');
  std::string query(mark == std::string_view::npos ? "" : url.substr(mark + 1));
  for (const auto& [name, value] : getParams.entries()) {
    if (!query.empty()) query += '&';
    query += percentEncode(name) + "=" + percentEncode(value.toText());
  }
  return std::string(url.substr(0, mark)) + "?" + query;
}

// Reached only when the options bring no parser. It throws out of request() before anything is
// sent.
Ref<IParser> BaseServerServices::getParser(int) {
  throw std::logic_error("getParser method must implements by subclass!!");
}

// Called for each request with a known id, so a subclass that sends requests has to override it.
void BaseServerServices::encodeURLRequest(FormRequest&) {
  throw std::logic_error("pls override encodeURLRequest method!!");
}

}  // namespace tillora
