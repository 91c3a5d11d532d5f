#include "game/app/Consts.h"
#include "game/control/http/BaseServerServices.h"
#include "game/control/http/HttpOpreation.h"
#include "game/control/http/JsonParser.h"
#include "game/control/http/JsonUtil.h"
#include "game/debug/Debugger.h"
#include "game/debug/LogBatch.h"
#include "game/mobile/Cookies.h"
#include "game/model/LoginStore.h"
#include "runtime/net/Network.h"
#include "tests/support/PeerTest.h"

namespace tillora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class TestService final : public BaseServerServices {
 public:
  std::optional<std::string> getRequestURL(int requestId) const override {
    if (requestId != 1) return std::nullopt;
    return "http://main.tillora.test/cgi?x=2";
  }

  std::string cookie = "uin=1";
  std::vector<std::string> steps;

 private:
  void showLoading() override { steps.push_back("show"); }
  void hideLoading() override { steps.push_back("hide"); }
  void requestCompleteHook(const RequestEvent&) override { steps.push_back("hook"); }
  Ref<IParser> getParser(int) override { return make<JsonParser>(); }
  void encodeURLRequest(FormRequest& request) override {
    request.headers.emplace_back("Cookie", cookie);
    if (request.form.isNone()) request.form = Value::map();
    request.form.set("platform", 14);
  }
};

class RequestEngineTest : public PeerTest {
 protected:
  void send(const RequestParams& query = {}, const RequestParams& form = {}, const RequestOptions& options = {},
            int id = 1) {
    results_.clear();
    errors_.clear();
    service_->request(
        id, query, form, [this](const auto& result) { record(results_, result); },
        [this](const auto& error) { record(errors_, error); }, options);
  }
  void record(auto& outcomes, const auto& outcome) {
    outcomes.push_back(outcome);
    service_->steps.push_back("caller");
  }
  // "code text" of each failure, once the loop has settled.
  std::vector<std::string> failures() {
    loop().settle();
    std::vector<std::string> texts;
    for (const auto& error : errors_) texts.push_back(toText(error.errorType) + " " + error.errorContext);
    return texts;
  }

  Ref<TestService> service_ = make<TestService>();
  std::vector<RequestResultEvent> results_;
  std::vector<RequestErrorEvent> errors_;
};

TEST_F(RequestEngineTest, PostsTheCallersFormAndDeliversARefusalAsAResult) {
  const std::string body = R"({"ecode":-3,"direction":"没钱",})";
  answer("/cgi", body);
  const Value form = Value::map({{"n", "萝 卜"}, {"noplatform", 1}});
  send({{"a", "1&b"}}, form, {.isShowLoading = true});

  const auto request = received().at(0);
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.url, "http://main.tillora.test/cgi?x=2&a=1%26b");
  EXPECT_EQ(request.form, (server::Fields{{"n", "萝 卜"}, {"noplatform", "1"}, {"platform", "0"}}));
  EXPECT_THAT(service_->steps, ElementsAre("show", "hide", "hook", "caller"));
  const RequestResultEvent& result = results_.at(0);
  EXPECT_EQ(result.ecode(), -3);
  EXPECT_EQ(result.errorText(), "没钱");
  EXPECT_EQ(result.requestId, 1);
  EXPECT_EQ(result.bytesTotal, body.size());
  EXPECT_TRUE(form.has("platform"));
  EXPECT_THAT(result.postParam.keys(), ElementsAre("n", "noplatform"));
}

TEST_F(RequestEngineTest, AnUnknownIdFailsInsideTheCall) {
  send({}, {}, {.isShowLoading = true}, 706);
  EXPECT_THAT(service_->steps, ElementsAre("caller"));
  EXPECT_THAT(failures(), ElementsAre("12 未知的请求id:706"));
  EXPECT_TRUE(received().empty());
}

TEST_F(RequestEngineTest, TypesStatusesAndUnreadableAnswers) {
  const std::tuple<int, std::string, std::string> cases[] = {
      {401, "{}", "7 401"},
      {499, "{}", "7 499"},
      {500, "{}", "8 500"},
      {510, "{}", "8 510"},
      {400, "{}", ""},
      {511, "{}", ""},
      {200, "0", ""},
      {200, "", "14 数据解析失败!"},
      {200, "null", "14 数据解析失败!"},
      {200, "<html \"", "14 数据解析失败!"},
  };
  for (const auto& [status, body, expected] : cases) {
    SCOPED_TRACE(toText(status) + body);
    answer("/cgi", body, status);
    send();
    EXPECT_EQ(failures(), expected.empty() ? std::vector<std::string>() : std::vector{expected});
    EXPECT_EQ(results_.size() + errors_.size(), 1u);
  }
}

TEST_F(RequestEngineTest, TypesABrokenAndAnUntrustedConnection) {
  drop("/cgi");
  send();
  EXPECT_THAT(failures(), ElementsAre("4 网络io错误"));

  networkOptions().caFile.clear();
  service_->useHttps(true);
  send();
  EXPECT_THAT(failures(), ElementsAre("2 安全错误"));
}

TEST_F(RequestEngineTest, TimesOutOnceAndIgnoresTheLateAnswer) {
  stall("/cgi");
  send({}, {}, {.timeout = 2000});
  loop().advance(1999);
  EXPECT_TRUE(errors_.empty());
  loop().advance(1);
  release();
  EXPECT_THAT(failures(), ElementsAre("3 网络超时"));
  EXPECT_EQ(errors_.at(0).responseTime, 2000);
  EXPECT_THAT(service_->steps, ElementsAre("hide", "hook", "caller"));
}

TEST_F(RequestEngineTest, ACookieThatCannotBeSentDropsTheCachedLoginAndTimesOut) {
  Cookies::initialize("test");
  LoginStore::setCached({.uin = "10001"});
  service_->cookie = "a\r\nX-Injected: 1";
  send();
  loop().advance(BaseServerServices::kDefaultTimeout);
  EXPECT_THAT(failures(), ElementsAre("3 网络超时"));
  EXPECT_FALSE(LoginStore::cached());
  EXPECT_TRUE(received().empty());
}

TEST_F(RequestEngineTest, AParserMayReportARefusalAsAFailure) {
  struct Refusing final : IParser {
    Value parser(const Value&) override { throw ServerLogicError("no", 1, refusal); }
    Ref<ServerLogicErrorVO> refusal = make<ServerLogicErrorVO>();
  };
  const auto parser = make<Refusing>();
  send({}, {}, {.parser = parser});
  EXPECT_THAT(failures(), ElementsAre("13 服务器逻辑失败!"));
  EXPECT_EQ(errors_.at(0).serverLogicErrorVO, parser->refusal);
}

TEST_F(RequestEngineTest, TheSecureSwitchYieldsToTestServerMode) {
  service_->useHttps(true);
  send();
  EXPECT_EQ(received("https://").size(), 1u);
  Consts::DEBUG_SERVER = true;
  send();
  EXPECT_EQ(received("http://").size(), 1u);
}

TEST_F(RequestEngineTest, TheLogNamesSecretsWithoutTheirValues) {
  Debugger::init(1);
  answer("/cgi", R"({"name":"萝卜","access_token" : "SECRET\"SECRET","n":1})");
  send({{"token", "SECRET"}, {"q", 1}}, {{"certId", "SECRET"}, {"name", "SECRET"}, {"farmKey", "SECRET"}, {"cId", 7}});
  loop().settle();
  const std::string log = Debugger::getLogBatch()->getAllToString();
  EXPECT_THAT(log, Not(HasSubstr("SECRET")));
  EXPECT_THAT(log, HasSubstr("?x=2&token=&q=1"));
  EXPECT_THAT(log, HasSubstr("certId : , name : , farmKey : , cId : 7, "));
  EXPECT_THAT(log, HasSubstr(R"({"name":"萝卜","access_token" : "","n":1})"));
}

TEST_F(RequestEngineTest, KeepsTheCallerAliveUntilTheOutcomeAndNoLonger) {
  struct Caller final : Object {};
  auto caller = make<Caller>();
  const Weak<Caller> watch = caller;
  bool answered = false;
  service_->request(1, {}, {}, strong(caller.get(), [&] { answered = true; }));
  caller = nullptr;
  EXPECT_TRUE(watch);
  loop().advance(1);
  EXPECT_TRUE(answered);
  EXPECT_FALSE(watch);
}

TEST_F(RequestEngineTest, ReadsAttributesLeniently) {
  const Value object = Value::map({{"real", "12.7kg"}, {"number", 5}, {"word", "x"}, {"null", nullptr}});
  EXPECT_EQ(JsonUtil::getIntAttribute(object, "real"), 12);
  EXPECT_EQ(JsonUtil::getNumberAttribute(object, "real"), 12.7);
  EXPECT_EQ(JsonUtil::getIntAttribute(object, "word"), 0);
  EXPECT_TRUE(std::isnan(JsonUtil::getNumberAttribute(object, "word")));
  EXPECT_EQ(JsonUtil::getNumberAttribute(object, "null"), 0);
  EXPECT_EQ(JsonUtil::getNumberAttribute(5, "x"), 5);
  EXPECT_EQ(JsonUtil::getStrAttribute(object, "number"), std::nullopt);
  EXPECT_EQ(JsonUtil::getStrAttribute(object, "missing"), "");
}

}  // namespace

}  // namespace tillora
