/*
 * Drives the key-value store through its static functions while it is closed, open, restarted and
 * unable to write. Timed records go in through setObject and plain texts through Set, and
 * getObject reads either kind. Expiry is judged by the test loop's clock, so its edge can be
 * checked to the millisecond.
 */
#include "game/mobile/Cookies.h"

#include <filesystem>
#include <fstream>

#include "game/debug/Debugger.h"
#include "game/debug/LogBatch.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {
namespace {

using CookiesTest = RuntimeTest;

TEST_F(CookiesTest, AClosedStoreHoldsNothing) {
  EXPECT_FALSE(Cookies::setObject("a", 1, 0, true));
  EXPECT_FALSE(Cookies::Set("a", "text"));
  EXPECT_FALSE(Cookies::flush());
  EXPECT_TRUE(Cookies::getObject("a").isNull());
}

TEST_F(CookiesTest, RecordsExpireAndPlainTextsDoNot) {
  Cookies::initialize("game");
  // False does not mean refused here, since the next line reads the value back. The setObject
  // calls that return true in these tests pass true as the fourth argument.
  EXPECT_FALSE(Cookies::setObject("brief", 1, kStartTime));
  EXPECT_EQ(Cookies::getObject("brief"), Value(1));
  // At the very millisecond of expiry getObject still answers while hasObject already says no.
  EXPECT_FALSE(Cookies::hasObject("brief"));
  loop().advance(1);
  EXPECT_TRUE(Cookies::getObject("brief").isNull());
  EXPECT_EQ(Cookies::getObject("brief", kStartTime - 1), Value(1)) << "expired records stay";

  Cookies::setObject("lasting", 2);
  EXPECT_EQ(Cookies::getObject("lasting", 2180044800000), Value(2));
  EXPECT_TRUE(Cookies::getObject("lasting", 2180044800001).isNull());
  Cookies::setObject("forgotten", nullptr);
  EXPECT_TRUE(Cookies::hasObject("forgotten"));

  EXPECT_FALSE(Cookies::Set("plain", ""));
  EXPECT_TRUE(Cookies::Set("plain", "text"));
  EXPECT_FALSE(Cookies::hasObject("plain"));
  restart();
  Cookies::initialize("game");
  // A second name changes nothing while a store is open: what was saved under "game" is still
  // found.
  Cookies::initialize("other");
  EXPECT_EQ(Cookies::Get("plain"), "text");
  EXPECT_EQ(Cookies::getObject("plain"), Value("text"));
  EXPECT_EQ(Cookies::getObject("lasting"), Value(2));
  Cookies::clear();
  EXPECT_EQ(Cookies::Get("plain"), std::nullopt);
}

TEST_F(CookiesTest, AFailedWriteLeavesTheKeyAsItWas) {
  Cookies::initialize("game");
  ASSERT_TRUE(Cookies::setObject("save", "old", 0, true));
  Debugger::init(1);
  // With a file in the folder's place, nothing can be written there.
  std::filesystem::remove_all(storageFolder_);
  std::ofstream(storageFolder_) << "a file where the folder was";
  EXPECT_FALSE(Cookies::setObject("save", "new", 0, true));
  EXPECT_FALSE(Cookies::setObject("fresh", "new", 0, true));
  EXPECT_EQ(Cookies::getObject("save"), Value("old"));
  EXPECT_FALSE(Cookies::hasObject("fresh"));
  EXPECT_THAT(Debugger::getLogBatch()->getAllToString(), testing::HasSubstr("Cookies exception: "));
  std::filesystem::remove(storageFolder_);
}

}  // namespace
}  // namespace tillora
