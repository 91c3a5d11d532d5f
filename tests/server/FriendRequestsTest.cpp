// Finding players, and making and ending friendships.
#include "tests/support/ServiceTest.h"

namespace tillora::server {
namespace {

// The tests switch between sender and receiver with signIn, as each sees a list of requests of his
// own.
class FriendRequestsTest : public ServiceTest {
 protected:
  // The query may carry more than the action, as in "accept&id=1", while the other player's number
  // and the request's time go in the form.
  Value act(const std::string& query, const std::string& form = "") {
    return post("/cgi-bin/cgi_farm_friend?act=" + query, form);
  }
  Value requests() { return act("invitlist")["list"]; }
  size_t friendCount() { return post("/cgi-bin/cgi_farm_getFriendList").size(); }
};

TEST_F(FriendRequestsTest, OnlyTheReceiverAnswersARequestAndOnlyOnce) {
  // The two start as friends, and a request to a friend would be refused, so the friendship is
  // ended first.
  act("del", "fuin=10003");
  const size_t before = friendCount();
  EXPECT_EQ(act("invit", "fuin=10003")["ecode"], 0);
  const std::string time = "&t=" + requests()[1]["t"].toText();
  // The sender cannot accept his own request.
  EXPECT_NE(act("accept&id=1", "fuin=10003" + time)["ecode"], 0);

  signIn("veteran");
  EXPECT_EQ(requests()[1]["owner"], 2);
  EXPECT_EQ(act("accept&id=1", "fuin=10001" + time)["ecode"], 0);
  // The request is already answered, so a second answer is refused, and answering all at once
  // below finds nothing left to do.
  EXPECT_NE(act("accept&id=2", "fuin=10001" + time)["ecode"], 0);
  act("acceptonekey&id=3");
  EXPECT_EQ(requests().size(), 0u);

  signIn("farmer");
  // The receiver's list is empty now, but the sender still sees his request, marked as accepted.
  EXPECT_EQ(requests()[1]["status"], 1);
  EXPECT_EQ(friendCount(), before + 1);
}

TEST_F(FriendRequestsTest, PointlessRequestsAreRefused) {
  // This first request makes the one to 30001 in the list below a repetition.
  act("invit", "fuin=30001");
  for (const char* uin : {"10001", "20001", "30001", "30002", "10002", "7"}) {
    EXPECT_NE(act("invit", std::string("fuin=") + uin)["ecode"], 0) << uin;
  }
  EXPECT_NE(act("del", "fuin=10001")["ecode"], 0);
}

TEST_F(FriendRequestsTest, AStrangerAcceptsAfterAMinuteAndIsThenNoLongerFound) {
  const size_t before = friendCount();
  EXPECT_EQ(act("s", "id=1")["list"].toText(), "30001");
  act("invit", "fuin=30001");
  EXPECT_EQ(requests()[1]["status"], 0);
  now_ += kMinute;
  // The stranger's answer is due after the minute and is settled by the next request.
  home();
  EXPECT_EQ(friendCount(), before + 1);
  EXPECT_EQ(act("s", "id=1")["list"].size(), 0u);
}

TEST_F(FriendRequestsTest, ALookupSkipsWhatIsNobodysNumberAndShowsNoBalance) {
  // Text that is no number, a number without a player and the empty piece after the last comma are
  // passed over without spoiling the rest.
  const Value found = post("/cgi-bin/cgi_farm_getFriendList", "uinlist=x,7,10003,");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]["vip"], 7);
  EXPECT_FALSE(found[0].has("money"));
}

}  // namespace
}  // namespace tillora::server
