// The daily gift, the mailbox and deleting friends.
#include "tests/support/ServiceTest.h"

namespace tillora::server {
namespace {

using ProfileTest = ServiceTest;

TEST_F(ProfileTest, AVipGetsOneGiftADay) {
  // Each call really claims, so the order of the checks matters: d is 1 before the first claim and
  // 0 after it.
  const auto claim = [this] { return post("/cgi-bin/cgi_farm_getpackage")["ecode"].toInt() == 0; };
  const int before = count(Shelf::Fertilisers, 1);
  EXPECT_EQ(home()["d"], 1);
  EXPECT_TRUE(claim());
  EXPECT_FALSE(claim());
  EXPECT_EQ(home()["d"], 0);
  // Two claims were sent but only 3 fertilisers came, so the refused one gave nothing.
  EXPECT_EQ(count(Shelf::Fertilisers, 1), before + 3);
  now_ += kDay;
  EXPECT_TRUE(claim());

  signIn("newcomer");
  post("/cgi-bin/cgi_farm_register");
  EXPECT_EQ(post("/cgi-bin/cgi_farm_getpackage")["direction"], "只有金羽贵族才能领取这个礼包。");
}

TEST_F(ProfileTest, TheMailboxTellsOfVisitorsButNotOfTheOwner) {
  const auto mail = [this] { return post("/cgi-bin/feeds/quelt_feeds_select", "feedsnum=50")["data"]; };
  const size_t before = mail().size();
  // The player's own watering must add no entry, while the veteran's weeding of two places adds a
  // single one, at the front of the list.
  post("/cgi-bin/cgi_farm_opt?mod=farmlandstatus&act=water", "place=14");
  signIn("veteran");
  post("/cgi-bin/cgi_farm_opt?mod=farmlandstatus&act=clearWeed", "ownerId=510001&place=12,15");
  signIn("farmer");
  EXPECT_EQ(mail().size(), before + 1);
  EXPECT_THAT(mail()[0]["cn"].toText(), testing::HasSubstr("老把式</font> 来农场帮忙除草。"));
}

TEST_F(ProfileTest, OnlyAFriendCanBeDeleted) {
  EXPECT_EQ(post("/cgi-bin/cgi_farm_friend?act=del", "fuin=20001")["ecode"], 0);
  // The same request fails now, because the first one has ended the friendship.
  EXPECT_NE(post("/cgi-bin/cgi_farm_friend?act=del", "fuin=20001")["ecode"], 0);
}

}  // namespace
}  // namespace tillora::server
