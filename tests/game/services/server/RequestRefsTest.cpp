/*
 * Checks the table that turns a request id into a url and a parser, including ids handed out at
 * run time for urls that have no fixed one. The table is static, and the test of dynamic ids
 * counts on starting with none handed out.
 */
#include "game/app/Consts.h"
#include "game/model/StartupData.h"
#include "game/services/server/RequestRefs.h"
#include "tests/support/PeerTest.h"

namespace tillora {
namespace {

using RequestRefsTest = PeerTest;

TEST_F(RequestRefsTest, GivesUrlsAndFreshParsers) {
  EXPECT_EQ(RequestRefs::getRequest(160663), "https://main.tillora.test/cgi-bin/cgi_farm_index?mod=user&act=run");
  EXPECT_TRUE(RequestRefs::getParser(160663).as<StartupData>());
  EXPECT_NE(RequestRefs::getParser(160663), RequestRefs::getParser(160663));
  EXPECT_FALSE(RequestRefs::getRequest(RequestRefs::CMD_GAME_SCRIPT));
  EXPECT_FALSE(RequestRefs::getParser(RequestRefs::CMD_GAME_SCRIPT));

  // A factory that throws gives a null parser, and the exception does not reach the caller.
  RequestRefs::registerRequest(4, "/a", []() -> Ref<IParser> { throw std::runtime_error("cannot"); });
  EXPECT_FALSE(RequestRefs::getParser(4));
}

TEST_F(RequestRefsTest, TestServerModeSwapsOnlyTheHostsThatHaveACounterpart) {
  // The main host also appears inside the query here. The url must come back unchanged, so the
  // swap goes by the real host and not by matching text.
  const std::string foreign = "https://other.test/go?to=https://main.tillora.test/";
  Consts::DEBUG_SERVER = true;
  const std::pair<int, std::string> cases[] = {
      {1, "https://test-launch.tillora.test/cgi-bin/"},  {160655, "https://test-cgi.tillora.test/cgi-bin/"},
      {61, "https://test-cgi.tillora.test/cgi-bin/"},    {700001, "http://feed.tillora.test/cgi-bin/"},
      {RequestRefs::dynamicRequestId(foreign), foreign},
  };
  for (const auto& [id, start] : cases) EXPECT_THAT(*RequestRefs::getRequest(id), testing::StartsWith(start));
}

TEST_F(RequestRefsTest, DynamicIdsAreStableAndPassOverTheFixedOnes) {
  const auto hive = RequestRefs::getRequest(RequestRefs::CMD_HIVE_INDEX);
  EXPECT_EQ(RequestRefs::dynamicRequestId("first"), 65536);
  int last = 65536;
  while (last < 70000) last = RequestRefs::dynamicRequestId("after " + toText(last));
  // The loop stops once an id has reached 70000. The next one is 70010, so the ids just below it
  // are passed over.
  EXPECT_EQ(RequestRefs::dynamicRequestId("next"), 70010);
  EXPECT_EQ(RequestRefs::dynamicRequestId("first"), 65536);
  EXPECT_EQ(RequestRefs::getRequest(RequestRefs::CMD_HIVE_INDEX), hive);
}

TEST_F(RequestRefsTest, AnEmptyMapOnlyAddsTheQuestionMark) {
  EXPECT_EQ(RequestRefs::appendGetParams("/a", {}), "/a");
  EXPECT_EQ(RequestRefs::appendGetParams("/a", Value::map()), "/a?");
  EXPECT_EQ(RequestRefs::appendGetParams("/a?", Value::map({{"b", 1}})), "/a?b=1");
}

}  // namespace

}  // namespace tillora
