/*
 * Runs real HTTP transfers against the loopback listener, where the test plays the server by hand.
 * A test starts a request, takes it from the connection, answers it and lets the loop settle; the
 * callbacks leave a trace in two lists, which are then compared. The loop delivers the callbacks,
 * so nothing is heard until it is served. The last test covers address and form parsing, which
 * needs no connection.
 */
#include "runtime/net/Http.h"

#include <thread>

#include "runtime/core/Json.h"
#include "tests/runtime/net/LoopbackTest.h"

namespace tillora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using Failure = HttpResponse::Failure;

class HttpTest : public LoopbackTest {
 protected:
  // Stages go to heard_ as text, such as "404" or "2/4", so one list shows their order across all
  // transfers. The callbacks copy note because they run after this method has returned.
  Ref<HttpTransfer> start(HttpRequest request) {
    const auto note = [this](std::string what) { heard_.push_back(std::move(what)); };
    return fetch(std::move(request),
                 {.onOpen = [=] { note("open"); },
                  .onStatus = [=](int status) { note(std::to_string(status)); },
                  .onProgress = [=](uint64_t got, uint64_t all) { note(fmt::format("{}/{}", got, all)); },
                  .onDone = [this](const HttpResponse& response) { answers_.push_back(response); }});
  }
  // A request with a body needs the end of that body as its argument, since the blank line comes
  // before it.
  std::string nextRequest(std::string_view end = "\r\n\r\n") {
    acceptNext();
    return receiveUntil(end);
  }
  // Closing the connection also marks the end of a body that has no Content-Length.
  void answer(std::string_view response) {
    reply(response);
    hangUp();
  }

  std::vector<std::string> heard_;
  std::vector<HttpResponse> answers_;
};

TEST_F(HttpTest, PostsAndReportsEachStage) {
  start({.url = "http://farm.test/cgi?name=a 农", .method = "POST", .headers = {{"Cookie", "k=v"}}, .body = "a=1"});
  EXPECT_THAT(nextRequest("a=1"),
              AllOf(StartsWith("POST /cgi?name=a%20%E5%86%9C "), HasSubstr("Host: farm.test\r\n"),
                    HasSubstr("Cookie: k=v\r\n"), HasSubstr("Content-Type: application/x-www-form-urlencoded\r\n")));
  reply("HTTP/1.1 404 No\r\nX-Why: gone\r\nContent-Length: 4\r\n\r\nab");
  // Waits until the first half of the body has been reported. Otherwise both halves could arrive
  // together and "2/4" would be missing.
  ASSERT_TRUE(loop().serveUntil([this] { return heard_.size() == 3; }));
  answer("cd");
  loop().settle();
  EXPECT_THAT(heard_, ElementsAre("open", "404", "2/4", "4/4"));
  ASSERT_EQ(answers_.size(), 1u);
  // A 404 is still a complete answer; failure tells only whether the transfer itself went wrong.
  EXPECT_EQ(answers_[0].failure, Failure::None);
  EXPECT_EQ(answers_[0].body, "abcd");
  EXPECT_EQ(answers_[0].header("x-why"), "gone");
}

TEST_F(HttpTest, ABodyCutShortIsAFailure) {
  start({.url = "http://farm.test/?secret=1"});
  nextRequest();
  answer("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nab");
  loop().settle();
  // Nine bytes were promised and two came, so the status of 200 does not count.
  EXPECT_EQ(answers_.at(0).failure, Failure::Io);
  EXPECT_FALSE(answers_[0].ok());
}

TEST_F(HttpTest, RefusesOtherSchemesAndSmuggledHeaders) {
  start({.url = "file:///etc/passwd"});
  start({.url = "http://farm.test/", .headers = {{"Cookie", "a\r\nX-Admin: 1"}}});
  start({.url = "http://farm.test/", .method = "GET / HTTP/1.1\r\n"});
  // Even a request refused at once is answered through the loop, not from within the call that
  // starts it.
  EXPECT_TRUE(answers_.empty());
  loop().settle();
  ASSERT_EQ(answers_.size(), 3u);
  for (const HttpResponse& answer : answers_) EXPECT_EQ(answer.failure, Failure::Security);
}

TEST_F(HttpTest, FollowsARedirectOnlyWhenAskedAndKeepsTheCookieHome) {
  constexpr std::string_view kMoved =
      "HTTP/1.1 302 Found\r\nLocation: http://other.test/b\r\nContent-Length: 0\r\n\r\n";
  start({.url = "http://farm.test/a"});
  nextRequest();
  answer(kMoved);
  loop().settle();

  start({.url = "http://farm.test/a", .headers = {{"Cookie", "k=v"}}, .followRedirects = true});
  nextRequest();
  answer(kMoved);
  // Both hosts end in ".test" and so reach the same listener. The cookie was meant for the first
  // host and must not go to the second.
  EXPECT_THAT(nextRequest(), AllOf(StartsWith("GET /b "), HasSubstr("other.test"), Not(HasSubstr("k=v"))));
  answer("HTTP/1.1 200 OK\r\n\r\nhere");
  loop().settle();
  // The followed redirect shows neither its 302 nor a second "open". In "4/0" the total is 0
  // because the answer gave no length.
  EXPECT_THAT(heard_, ElementsAre("open", "302", "open", "200", "4/0"));
}

TEST_F(HttpTest, TimesOutOnTheLoopsClockUnlessSomethingComes) {
  loop().setStalledCount([] { return 1; });
  start({.url = "http://farm.test/", .idleTimeout = 1000});
  nextRequest();
  loop().advance(900);
  reply("HTTP/1.1 200 OK\r\n\r\n");
  ASSERT_TRUE(loop().serveUntil([this] { return !heard_.empty(); }));
  // The reply at 900 starts the idle time anew. At 1899 the request is still waiting, and at 1900
  // a full 1000 have passed in silence.
  loop().advance(999);
  EXPECT_TRUE(answers_.empty());
  loop().advance(1);
  EXPECT_EQ(answers_.at(0).failure, Failure::Timeout);
}

TEST_F(HttpTest, SettlingDeliversAnswersInTheOrderTheyWereAskedFor) {
  start({.url = "http://farm.test/slow"});
  nextRequest();
  // Taking the descriptor out keeps acceptNext from closing the slow connection when it accepts
  // the quick one.
  const int slow = std::exchange(connection_, -1);
  start({.url = "http://farm.test/quick"});
  nextRequest();
  answer("HTTP/1.1 202 Quick\r\n\r\n");

  connection_ = slow;
  int waits = 0;
  // The loop asks for this count repeatedly while it settles. The slow answer leaves only at the
  // 50th time, long after the quick one was sent, yet 201 has to be heard first.
  loop().setStalledCount([&] {
    if (++waits == 50) answer("HTTP/1.1 201 Slow\r\n\r\n");
    return 0;
  });
  loop().settle();
  EXPECT_THAT(heard_, ElementsAre("open", "201", "open", "202"));
}

// A server's patience runs by the real clock, so a request goes out and its answer comes in while background work keeps
// the loop from delivering anything; the answer is delivered after that work.
TEST_F(HttpTest, TheRequestGoesOutWhileBackgroundWorkHoldsTheLoop) {
  start({.url = "http://farm.test/"});
  std::string received;
  loop().runInBackground(
      [this, &received] {
        // This runs beside the loop, so it cannot use acceptNext or receiveUntil, which serve the
        // loop. It polls the sockets itself, and the limit of five real seconds makes a missing
        // request fail the test instead of hanging it.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!received.ends_with("\r\n\r\n") && std::chrono::steady_clock::now() < end) {
          char buffer[4096];
          if (connection_ < 0) connection_ = accept(listener_, nullptr, nullptr);
          if (const ssize_t size = recv(connection_, buffer, sizeof buffer, MSG_DONTWAIT); size > 0) {
            received.append(buffer, size);
          }
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        answer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
      },
      [this] { heard_.push_back("work done"); });
  loop().settle();
  EXPECT_THAT(received, StartsWith("GET / "));
  EXPECT_THAT(heard_, ElementsAre("work done", "open", "200", "2/2"));
}

TEST_F(HttpTest, NothingIsHeardAfterCancelling) {
  // Declared first so that onOpen can reach the transfer it belongs to. By the time the loop calls
  // it, the assignment is done.
  Ref<HttpTransfer> transfer;
  transfer = fetch({.url = "http://farm.test/"}, {.onOpen = [&] { transfer->cancel(); },
                                                  .onStatus = [](int) { ADD_FAILURE(); },
                                                  .onDone = [](const HttpResponse&) { ADD_FAILURE(); }});
  nextRequest();
  answer("HTTP/1.1 200 OK\r\n\r\n");
  loop().settle();
  // Nobody answers this one, so it is still in flight when the fixture is torn down.
  start({.url = "http://farm.test/still-running-when-the-run-ends"});
}

TEST(Url, ParsesAddressesAndForms) {
  // Scheme and host are lowered while the path keeps its case. The user part before "@" and the
  // fragment end up in none of these fields.
  const Url url = Url::parse("HTTPS://trusted.test:x@Farm.Test:8443/a/B?q=1#top");
  EXPECT_THAT((std::vector{url.scheme, url.host, url.path, url.query}),
              ElementsAre("https", "farm.test", "/a/B", "q=1"));
  EXPECT_EQ(url.port, 8443);
  // The "?" ends the host, so what follows it, "@" included, belongs to the query.
  EXPECT_EQ(Url::parse("http://evil.test?@farm.test").host, "evil.test");
  EXPECT_EQ(Url::parse("res/a.png?t=1:2").scheme, "");

  EXPECT_EQ(encodeForm(Value::map({{"a", Value::list({1, 2})}, {"b", "x y&"}})), "a=1&a=2&b=x%20y%26");
  // Only the first "=" of a pair splits it, so "b=x+y%2B=" becomes "x y+=". The empty pair between
  // "&&" is dropped, and a bare name gets an empty value.
  EXPECT_EQ(toJson(decodeForm("a=1&a=2&&b=x+y%2B=&c")), R"({"a":["1","2"],"b":"x y+=","c":""})");
}

}  // namespace
}  // namespace tillora
