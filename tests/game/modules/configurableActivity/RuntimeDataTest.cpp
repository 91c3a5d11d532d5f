/*
 * Checks how ConfigurableActivityRuntimeData replaces names in braces and how a parameter string
 * is split into keys and values. One object is first asked with nobody signed in, then again after
 * a sign-in, a cookie, local variables and two responses have been set.
 */
#include "game/app/Consts.h"
#include "game/mobile/Cookies.h"
#include "game/model/PlayerData.h"
#include "game/modules/configurableActivity/entities/ConfigurableActivityRuntimeData.h"
#include "game/modules/configurableActivity/utils/ConfigurableActivityUtil.h"
#include "runtime/core/Json.h"
#include "tests/support/ApplicationTest.h"

namespace tillora {
namespace {

using RuntimeDataTest = ApplicationTest;

TEST_F(RuntimeDataTest, SubstitutesVariables) {
  ConfigurableActivityRuntimeData data(app());
  EXPECT_EQ(data.convert("{self_uin} {isHost}"), "null false");

  signIn()->money = 70;
  // The name carries the version to compare with, underscores for dots: 2.2.0 is above 2_1_0 and
  // gives 1, below 3 and gives -1, and no number at all gives 0.
  Consts::VERSION = "2.2.0";
  Cookies::initialize("test");
  Cookies::setObject("seen", 3);
  // The response below has an ecode too and wins with 0, while step stands only here and stays 2.
  data.setLocalData("ecode", "local");
  data.setLocalData("self_exp", nullptr);
  data.setLocalData("step", "2");
  data.setResponseVariables(R"({"ecode":0,"pkg":[{"num":4},true]})");
  // An empty response is ignored: {pkg.0.num} still gives 4 from the one before.
  data.setResponseVariables("");
  // Braces around anything but a plain name stay as text, so {{step}} gives {2}, and {a b}, {} and
  // an unclosed {step come back unchanged.
  for (const auto& [text, expected] : std::initializer_list<std::pair<std::string, std::string>>{
           {"{self_uin} {self_money} {isHost} {x_center} {os_type} {os_platform}", "10001 70 true 0.5 AND 14"},
           {"{ecode}{step}{self_exp}{unknown}", "02nullnull"},
           {"{pkg.0.num} {pkg.1} {pkg.2.num}", "4 true null"},
           {"{a b} {} {{step}} {step", "{a b} {} {2} {step"},
           {"{cache_seen} {cache} {random} {randomX} {random1}", "3 null 0 NaN 0"},
           {"{compare_version2_1_0} {compare_version3} {compare_version}", "1 -1 0"},
           {"{curDate} {curTime}", "2026/6/15 12:0:0"},
       }) {
    EXPECT_EQ(data.convert(text), expected);
  }
  // Two conversions must differ, so the number is drawn anew each time and not kept with the name.
  EXPECT_THAT(data.convert("{random1000000}"),
              testing::AllOf(testing::MatchesRegex("[0-9]+"), testing::Ne(data.convert("{random1000000}"))));
}

TEST(ActivityParams, AreReadFromTheirString) {
  // The later a wins, an empty key and the key undefined are dropped, and c without a sign gets an
  // empty text. In b the pair @% becomes an equals sign, while the real one after y ends the
  // value.
  EXPECT_EQ(toJson(ConfigurableActivityUtil::unserializeStringParams("a=1&b=x@%y=z&=2&undefined=3&a=4&c")),
            R"({"a":"4","b":"x=y","c":""})");
}

}  // namespace
}  // namespace tillora
