/*
 * Compares the farmer, who has no VIP fields, with the veteran, who is both a member and a game
 * VIP. The tests move the clock past the end of the VIP and read the effects in the home answer,
 * in the hive's resting time and in the mine's prices and limits.
 */
#include "server/Refusal.h"
#include "tests/support/ServiceTest.h"

namespace tillora::server {
namespace {

constexpr int64_t kYear = 365 * kDay;
// The veteran's hive is of level 21: four hours of work and two of rest, of which a VIP of level 3 is spared 900 s.
constexpr int64_t kWork = 4 * kHour;
// That is 7200 - 900 = 6300 seconds.
constexpr int64_t kVipRest = 2 * kHour - 900;

class Vips : public ServiceTest {
 protected:
  Value mine(const std::string& action, const std::string& form = "") {
    return post("/cgi-bin/cgi_ios_mine?act=" + action, form);
  }
  bool hive(const std::string& action) { return post("/cgi-bin/cgi_farm_hive_" + action)["ecode"] == Value(0); }
};

TEST_F(Vips, TheVeteranIsAMemberAndAYearlyGameVipForAYear) {
  const Value farmer = home()["user"];
  for (const char* key : {"m_vip_s", "vip", "last_t"}) EXPECT_FALSE(farmer.has(key)) << key;
  const int64_t start = now_;
  signIn("veteran");
  const Value veteran = home()["user"];
  EXPECT_EQ(veteran["m_vip_s"], Value(1));
  EXPECT_EQ(veteran["vip"], Value(3));
  EXPECT_EQ(veteran["vip_y"], Value(1));
  EXPECT_EQ(veteran["last_t"].toInt64(), start + kYear);
}

TEST_F(Vips, AGameVipsBeesRestTheShorterUntilTheLastDay) {
  signIn("veteran");
  // The first round runs as a VIP and the second after the VIP has ended, when the full two hours
  // apply.
  for (const int64_t rest : {kVipRest, 2 * kHour}) {
    ASSERT_TRUE(hive("work"));
    now_ += kWork + 1;
    ASSERT_TRUE(hive("harvest"));
    // After exactly the resting time work is still refused, and one second later it is accepted,
    // which pins the limit to the second.
    now_ += rest;
    EXPECT_FALSE(hive("work")) << rest;
    now_ += 1;
    EXPECT_TRUE(hive("work")) << rest;
    now_ += kWork + 1;
    ASSERT_TRUE(hive("harvest"));
    now_ = std::max(now_.load(), home()["user"]["last_t"].toInt64() + 1);  // The VIP ends; the bees have rested.
    // The jump of about a year outlasts the login, so the second round needs a new one.
    signIn("veteran");
  }
}

TEST_F(Vips, AMemberPaysFourFifthsForConstructionAndMayBuyMoreCoupons) {
  EXPECT_EQ(mine("buyTool", "type=1&num=11")["ecode"], Value(ecode::kCannotAfford)) << "ten a day for the farmer";
  signIn("veteran");
  ASSERT_EQ(mine("reg")["ecode"], Value(0));
  const int64_t diamonds = balance(Currency::Diamonds);
  ASSERT_EQ(mine("buytool", "id=101&num=5")["ecode"], Value(0));
  // Five at 15 are 75 diamonds, and four fifths of that are 60. The multiplication must come
  // first, as 4 / 5 alone is 0 in integers.
  EXPECT_EQ(balance(Currency::Diamonds), diamonds - 5 * 15 * 4 / 5);
  EXPECT_EQ(mine("buyTool", "type=1&num=11")["ecode"], Value(0));
}

}  // namespace
}  // namespace tillora::server
