/*
 * Lists inputs and exact outputs for the time, text, address and version helpers. Most cases go
 * through one table function that compares pairs. Time cases count from kStartTime, noon on 15
 * June 2026, which is in milliseconds, while several of the helpers take seconds. The tables
 * record edge cases as they behave, so a change in padding or rounding shows up at once.
 */
#include "game/app/Consts.h"
#include "game/utils/CommonUtil.h"
#include "game/utils/DateTimeUtils.h"
#include "game/utils/StringUtil.h"
#include "game/utils/TimeUtils.h"
#include "game/utils/Utils.h"
#include "runtime/core/Numbers.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {
namespace {

using TextHelpersTest = RuntimeTest;

// The first text of a pair is the result, the second the expectation. A mismatch does not stop the
// remaining pairs.
void expectTexts(std::initializer_list<std::pair<std::string, std::string>> cases) {
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST_F(TextHelpersTest, ValidityWindowsGoByTheLastServerTime) {
  constexpr double kNoon = kStartTime / 1000, kHour = 3600;
  // A window includes its start and excludes its end: 10 to 14 o'clock is over at 14:00:00. One
  // whose end is earlier than its start runs past midnight, so 23:00 lies in 22 to 6. A single
  // date is a start without an end, and text that cannot be read is not valid.
  const std::tuple<double, const char*, bool> cases[] = {
      {kNoon, "10:00:00-14:00:00", true},
      {kNoon + 2 * kHour, "10:00:00-14:00:00", false},
      {kNoon, "22:00:00-06:00:00", false},
      {kNoon + 11 * kHour, "22:00:00-06:00:00", true},
      {0, "22:00:00-06:00:00", true},
      {kNoon, "2026/06/15 12:00:00", true},
      {kNoon, "2026/06/15 12:00:01", false},
      {kNoon, "2026/06/01 00:00:00-2026/06/15 12:00:00", false},
      {kNoon, "2026/07/01 00:00:00-2026/06/01 00:00:00", true},
      {kNoon, "10:00:00-soon", false},
      {kNoon, "", false},
  };
  for (const auto& [now, window, valid] : cases) {
    // checkVaild() takes no time argument and reads this value, so it has to be set before each
    // case.
    Consts::serviceTime = now;
    EXPECT_EQ(TimeUtils::checkVaild(window), valid) << window;
  }
  // From midnight to 23:59:59 is one day; one second more is the next.
  EXPECT_TRUE(TimeUtils::checkIsSameDay(kNoon - 12 * kHour, kNoon + 12 * kHour - 1));
  EXPECT_FALSE(TimeUtils::checkIsSameDay(kNoon, kNoon + 12 * kHour));
}

TEST_F(TextHelpersTest, Countdowns) {
  // 90061 is 86400 + 3600 + 60 + 1, one of each unit. The second argument picks how many units are
  // shown, but a day that has begun is not dropped: 86405 with two units still shows it. Passing
  // false turns padding off. Whole days keep their last day as hours, so 48 becomes 1 day and 24
  // hours, and 4505999 ms lose their 999 to give 75 * 60 + 5 seconds.
  expectTexts({
      {TimeUtils::formatTimeCount(0), "00天 00:00:00"},
      {TimeUtils::formatTimeCount(90061), "01天 01:01:01"},
      {TimeUtils::formatTimeCount(3725, 3), "01:02:05"},
      {TimeUtils::formatTimeCount(5, 1), "05"},
      {TimeUtils::formatTimeCount(-5, 2), "00:00"},
      {TimeUtils::formatTimeCount(86405, 2), "01天 00:05"},
      {TimeUtils::formatTimeCount(3725, 4, false), "0天 1:2:5"},
      {TimeUtils::formatTimeCount2(3903), "0天 1:5:03"},
      {TimeUtils::formatTimeCount2(3903, 4, false), "1:5:3"},
      {TimeUtils::formatTimeByHour(360000), "100:00:00"},
      {TimeUtils::formatDayByHour(24), "24小时"},
      {TimeUtils::formatDayByHour(48), "1天24小时"},
      {TimeUtils::formatDayByHour(49), "2天1小时"},
      {DateTimeUtils::formatMillisecond(4505999), "75:05"},
  });
}

TEST_F(TextHelpersTest, Dates) {
  expectTexts({
      {TimeUtils::formatTimeToString(kStartTime / 1000, true), "2026-06-15 12:00"},
      {TimeUtils::getDateFormatStr(kStartTime, "full"), "2026年6月15日12时0分0秒"},
      {TimeUtils::getNowTime("_"), "2026_06_15_12_00"},
      {DateTimeUtils::getDateTime(), "2026-06-1512:00:00"},
      {DateTimeUtils::formatDate(DateTimeUtils::parseDate("2024-02-09"), "/"), "2024/02/09"},
  });
  // A century year is a leap year when 400 divides it, which holds for 2000 but not for 1900.
  EXPECT_TRUE(DateTimeUtils::isLeapYear(2000));
  EXPECT_FALSE(DateTimeUtils::isLeapYear(1900));
}

TEST_F(TextHelpersTest, ShortenedNames) {
  // Six Latin letters fit, while a seventh causes a cut to four characters. The flower takes two
  // UTF-16 units and would be split by that cut, so it is left out whole. truncateString() counts
  // a Chinese character as two, so two of them already exceed 3.
  expectTexts({
      {StringUtil::formatName("abcdef"), "abcdef"},
      {StringUtil::formatName("abcdefg"), "abcd.."},
      {StringUtil::formatName("一二三四"), "一二三四"},
      {StringUtil::formatName("一二三四五六"), "一二三四.."},
      {StringUtil::formatName("a一二三四"), "a一二三.."},
      {StringUtil::formatName("abc🌻defg"), "abc.."},
      {Utils::truncateString("abcdef", 3), "abc..."},
      {Utils::truncateString("abc", 3), "abc"},
      {Utils::truncateString("一二三", 3), "一二..."},
  });
}

TEST_F(TextHelpersTest, UrlsPlaceholdersAndSizes) {
  // Inserted text is not searched for placeholders again, so "{1}" stays as it is. Escaping covers
  // &, < and > but leaves quotes alone. Unescaping goes over the text once, which turns "&amp;gt;"
  // into "&gt;" and no further, and so restores what was escaped. The size unit is chosen before
  // rounding: 1023.6 is below 1024 and is shown as 1024byte.
  expectTexts({
      {StringUtil::getCacheKeyByURL("https://a.test/crop_v_12.png"), "crop_png"},
      {StringUtil::getCacheKeyByURL("a.tar.gz"), "a_tar"},
      {Utils::getExtensionOf("a/b/c.png"), "b"},
      {Utils::getNameOf("c.png"), ""},
      {Utils::debugURL("https://a.test/glenmire/x"), "glenmire/x"},
      {Utils::debugURL("abc"), "c"},
      {StringUtil::substitute("a{0}b{1}{2}{0}", "X"), "aXb{2}X"},
      {StringUtil::substitute("{0} {1}", "{1}", 2.5), "{1} 2.5"},
      {StringUtil::htmlEscape("<a&b>"), "&lt;a&amp;b&gt;"},
      {StringUtil::htmlEscape("  a < b\n"), "  a &lt; b\n"},
      {StringUtil::htmlEscape("\"it's\" &amp;"), "\"it's\" &amp;amp;"},
      {StringUtil::htmlUnescape("天天挖矿&lt;b&gt;&amp;"), "天天挖矿<b>&"},
      {StringUtil::htmlUnescape(StringUtil::htmlEscape("&lt; &amp;gt; &")), "&lt; &amp;gt; &"},
      {StringUtil::htmlUnescape("&quot;&amp &#60;"), "&quot;&amp &#60;"},
      {Utils::formatNumber(7, 3), "007"},
      {Utils::formatNumber(1234, 2), "33"},
      {CommonUtil::getSizeStr(1023.6), "1024byte"},
      {CommonUtil::getSizeStr(2560), "3KB"},
      {CommonUtil::getSizeStr(1.125 * 1024 * 1024), "1.13MB"},
      {StringUtil::toMemStr(kNaN), "0byte"},
  });
}

TEST_F(TextHelpersTest, VersionsAndNumberedNamesCompareAsNumbers) {
  // Parts are compared as numbers, 10 against 9, and only as far as both labels have them, so 1.2
  // equals 1.2.1. An empty part decides nothing, which leaves 2 against 3 in the last case.
  EXPECT_EQ(CommonUtil::compareVersionLabel("1.10", "1.9"), 1);
  EXPECT_EQ(CommonUtil::compareVersionLabel("1.2", "1.2.1"), 0);
  EXPECT_EQ(CommonUtil::compareVersionLabel("1.5.2", "1..3"), -1);

  std::vector<std::string> names = {"a_1_1", "a_x", "a_10", "a_2", "a_1"};
  // sort_names() gives a signed result, while the sort wants a yes or no for "comes before". Being
  // stable, the sort would leave names that compare equal in their given order.
  std::ranges::stable_sort(names, [](const auto& a, const auto& b) { return CommonUtil::sort_names(a, b) < 0; });
  EXPECT_THAT(names, testing::ElementsAre("a_1", "a_2", "a_10", "a_x", "a_1_1"));
}

}  // namespace

}  // namespace tillora
