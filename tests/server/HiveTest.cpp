/*
 * Plays the hive's web calls against a clock that the tests move by hand, and checks the honey,
 * state and balances that come back. A call to refused() carries the action out when it is
 * allowed, so the order of lines within a test matters.
 */
#include "tests/support/ServiceTest.h"

namespace tillora::server {
namespace {

// The farmer's hive is of level 3: an hour of work, half an hour of rest.
constexpr int64_t kWork = kHour;
constexpr int64_t kRest = 30 * kMinute;

class HiveRules : public ServiceTest {
 protected:
  Value hive(const std::string& action, const std::string& form = "") {
    return post("/cgi-bin/cgi_farm_hive_" + action, form);
  }
  bool refused(const std::string& action, const std::string& form = "") {
    return hive(action, form)["ecode"].toInt() != 0;
  }
  int field(const char* name) { return hive("index")[name].toInt(); }
  Value buy(const std::string& form) { return post("/cgi-bin/cgi_ios_hive_pay", form); }
};

TEST_F(HiveRules, WorkAndRestTakeTheirTime) {
  EXPECT_TRUE(refused("harvest"));
  EXPECT_EQ(hive("work")["stamp"].toInt64(), now_);
  EXPECT_EQ(home()["hive_status"], Value(1));
  EXPECT_EQ(hive("upgrade")["ecode"], Value(-104));
  // At exactly kWork the harvest is still refused; one tick later it is allowed and adds 15 honey
  // to the 20 at the start.
  now_ += kWork;
  EXPECT_TRUE(refused("harvest"));
  now_ += 1;
  EXPECT_FALSE(refused("harvest"));
  EXPECT_EQ(field("honey"), 35);

  EXPECT_TRUE(refused("work"));
  EXPECT_TRUE(refused("restend", "free=1"));
  EXPECT_FALSE(refused("restend"));
  EXPECT_EQ(balance(Currency::Gold), 60'000);
  EXPECT_FALSE(refused("work"));
}

TEST_F(HiveRules, TradesAtItsOwnPrices) {
  EXPECT_TRUE(refused("sale", "num=21"));
  EXPECT_FALSE(refused("sale", "num=20"));
  EXPECT_FALSE(refused("upgrade"));
  EXPECT_EQ(balance(Currency::Coupons), 300 + 40 - 150);
  EXPECT_TRUE(refused("upgrade"));
  EXPECT_EQ(field("level"), 4);

  EXPECT_NE(buy("type=1&num=11")["ecode"], Value(0));
  EXPECT_EQ(buy("type=1&num=30")["ecode"], Value(0));
  EXPECT_EQ(balance(Currency::Diamonds), 200 - 27);
  EXPECT_EQ(field("payCD"), 30);
}

TEST_F(HiveRules, TheHelperWorksUntilHerRentalEnds) {
  EXPECT_TRUE(refused("helper", "status=1&type=1"));
  buy("type=2&num=1");
  EXPECT_FALSE(refused("helper", "status=1&type=1"));
  // Two rounds of work and rest bring two harvests, and the extra minute finds the helper in her
  // third spell of work.
  now_ += 2 * (kWork + kRest) + kMinute;
  EXPECT_EQ(field("honey"), 20 + 2 * 15);
  EXPECT_EQ(field("status"), 1);

  now_ += 31 * kDay;
  const int honey = field("honey");
  EXPECT_EQ(field("helperWorktime"), 0);
  now_ += kDay;
  EXPECT_EQ(field("honey"), honey);
  EXPECT_EQ(home()["hiveHelperVaild"], Value(0));
}

TEST_F(HiveRules, TheHelperSpendsNoMoreGoldThanThereIs) {
  buy("type=2&num=1");
  hive("helper", "status=1&type=4");
  // Type 4 pays to skip the rests, so three harvests fit into three hours. At 60'000 gold a rest,
  // two use up the 120'000, and the third has to be waited out.
  now_ += 3 * kWork + kMinute;
  EXPECT_EQ(field("honey"), 20 + 3 * 15);
  EXPECT_EQ(field("status"), 2);
  EXPECT_EQ(hive("helper", "status=0&type=4")["useMoney"], Value(120'000));
  EXPECT_EQ(balance(Currency::Gold), 0);
}

}  // namespace
}  // namespace tillora::server
