// The rules of the daily gift.
#include "runtime/core/Codecs.h"
#include "tests/support/ServiceTest.h"

namespace tillora::server {
namespace {

// Each test gets its claim key from claim, which ties a claim to the second at which home data was
// served.
class DailyGiftTest : public ServiceTest {
 protected:
  // The key is the MD5 of the decimal time followed by a fixed text, so a key made for any other
  // second does not match.
  Value claim(int64_t homeTime) {
    return post("/cgi-bin/cgi_farm_daily_gift",
                "act=claim&appkey=" + md5Hex(std::to_string(homeTime) + "tillora-local10001"));
  }
};

TEST_F(DailyGiftTest, TheKeyCoversTheLastHomeData) {
  const int64_t first = now_;
  home();
  now_ += kMinute;
  home("ownerId=520001");
  now_ += kMinute;
  // The visit a minute later has replaced the first home data, so the older time no longer serves.
  EXPECT_NE(claim(first)["ecode"], 0);
  // No home data was served at this moment, so the current time is no key either.
  EXPECT_NE(claim(now_)["ecode"], 0);
  EXPECT_EQ(claim(first + kMinute)["ecode"], 0);
}

TEST_F(DailyGiftTest, OneGiftADayGoesRoundAlsoOverMissedDays) {
  const int64_t homeTime = now_;
  home();
  const int64_t gold = balance(Currency::Gold), diamonds = balance(Currency::Diamonds);
  const int seeds = count(Shelf::Seeds, 2);
  for (int gift = 0; gift < 8; ++gift) {
    EXPECT_EQ(claim(homeTime)["left"], 12 * kHour);
    EXPECT_NE(claim(homeTime)["ecode"], 0);
    // The fourth claim is followed by two days instead of one, so the eight claims fall on days 0
    // to 3 and 5 to 8.
    now_ += (gift == 3 ? 2 : 1) * kDay;
  }
  EXPECT_EQ(balance(Currency::Gold), gold + 800 + 3000 + 800);
  EXPECT_EQ(balance(Currency::Diamonds), diamonds + 10);
  EXPECT_EQ(count(Shelf::Seeds, 2), seeds + 5);
}

}  // namespace
}  // namespace tillora::server
