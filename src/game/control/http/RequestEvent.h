// Sending a game request and reading its one outcome:
//
//   app.request(RequestRefs::CMD_HIVE_SELL, {}, {{"num", count}}, strong(this, &Hive::onSold), strong(this,
//   &Hive::onFailed));
//
//   void Hive::onSold(const RequestResultEvent& answer) {
//     if (!answer.ok()) return app.showAlert(answer.errorText());
//     addMoney(answer["money"].toInt());
//   }
//
// A refusal by the server is a result like any other; only a request without a readable answer is an error.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Callback.h"
#include "runtime/core/Event.h"
#include "runtime/core/Numbers.h"

namespace tillora {

class IPackage;
class IParser;

// The query or the form of a request: `{}` for none, `{{"a", 1}, {"b", "x"}}`, or a map that exists already.
class RequestParams : public Value {
 public:
  RequestParams() = default;
  RequestParams(std::nullptr_t) {}
  RequestParams(Value fields) : Value(std::move(fields)) {}
  RequestParams(std::initializer_list<Entry> fields) : Value(map(fields)) {}
};

// What few requests need: `{.timeout = 2000, .isShowLoading = true}`.
struct RequestOptions {
  Ref<IPackage> packager;
  Ref<IParser> parser;         // In place of the request id's own.
  std::optional<int> timeout;  // In ms. Unset: 10000 through the application, 15000 straight to the service.
  bool isShowLoading = false;
};

// The values of RequestErrorEvent::errorType.
struct RequestError {
  static constexpr int HTTP_ERR_SECURITY = 2;
  static constexpr int HTTP_ERR_TIMEOUT = 3;
  static constexpr int HTTP_ERR_IOERROR = 4;
  static constexpr int HTTP_ERR_HTTPSTATUS_4 = 7;  // Status 401 to 499.
  static constexpr int HTTP_ERR_HTTPSTATUS_5 = 8;  // Status 500 to 510.
  static constexpr int HTTP_ERR_UNKOWN_REQUESTID = 12;
  static constexpr int HTTP_ERR_LOGIC_ERROR = 13;  // The parser threw a ServerLogicError.
  static constexpr int HTTP_ERR_DATA_PARSER = 14;
  static constexpr int HTTP_ERR_SERVER_LOGIC = 15;
  // These two are the payment manager's.
  static constexpr int HTTP_ERR_GET_CASH_BALANCE = 16;
  static constexpr int HTTP_ERR_GET_BUY_CASH = 17;
  static constexpr char ERR_CONTEXT_GET_CASH_BALANCE[] = "获取星钻余额失败。";
  static constexpr char ERR_CONTEXT_GET_BUY_CASH[] = "充值星钻失败。";
};

// A refusal that a parser chose to report as a failure.
struct ServerLogicErrorVO final : Object {
  int ecode = 0;
  std::string errorContent;
  Value responseData;
};

class RequestEvent : public Event {
 public:
  using Event::Event;

  // Copies of what the caller gave, without the service's common fields.
  Value getParam;
  Value postParam;
  int requestId = 0;
  double bytesLoaded = kNaN;
  double bytesTotal = kNaN;
  double responseTime = kNaN;  // In ms.
};

// `data` is what the parser made of the answer: JSON, a record (`data.as<StartupData>()`) or a list of records.
class RequestResultEvent final : public RequestEvent {
 public:
  static constexpr EventType RESULT = "RequestResultEvent_Result";
  // The `ecode` with which any request is refused once the login is no longer valid.
  static constexpr int ECODE_LOGIN_EXPIRED = -10004;

  explicit RequestResultEvent(Value data = {}) : RequestEvent(RESULT, std::move(data)) {}

  Value operator[](std::string_view key) const { return data[key]; }
  // 0 when the answer has none.
  int ecode() const { return data["ecode"].toInt(); }
  bool ok() const { return ecode() == 0; }
  // A refusal's text for the player: "errorContent", else "direction", else the fallback.
  std::string errorText(std::string_view fallback = "") const;

  // The records of a parser that answers a list of them.
  template <class Record>
  std::vector<Ref<Record>> records() const {
    std::vector<Ref<Record>> found;
    for (const Value& item : data.values()) {
      if (auto record = item.as<Record>()) found.push_back(record);
    }
    return found;
  }
};

class RequestErrorEvent final : public RequestEvent {
 public:
  static constexpr EventType ERROR = "RequestErrorEvent_Error";

  RequestErrorEvent(int errorType, std::string errorContext)
      : RequestEvent(ERROR), errorType(errorType), errorContext(std::move(errorContext)) {}

  int errorType;
  std::string errorContext;                    // A short text, or the HTTP status number.
  Ref<ServerLogicErrorVO> serverLogicErrorVO;  // Only with HTTP_ERR_LOGIC_ERROR.
};

using ResultCallback = Callback<const RequestResultEvent&>;
using ErrorCallback = Callback<const RequestErrorEvent&>;

}  // namespace tillora
