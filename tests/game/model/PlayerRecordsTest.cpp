/*
 * Reads player and home answers from JSON and checks how odd values end up in the records: numbers
 * given as text, large ids, missing keys and refusals.
 */
#include "game/model/StartupData.h"
#include "runtime/core/Json.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {
namespace {

using PlayerRecordsTest = RuntimeTest;

Ref<PlayerData> player(std::string_view json) { return make<PlayerData>(*parseJson(json)); }
Value home(std::string_view json) { return make<StartupData>()->parser(json); }

TEST_F(PlayerRecordsTest, TheFarmIdWrapsAndTheAccountNumberDoesNot) {
  const auto data = player(R"({"uId":2147483648,"uin":"3000000001","userName":7,"exp":"600","money":5e9})");
  // The id is kept as a signed 32-bit number, so 2147483648 becomes -2147483648; uin keeps its
  // digits.
  EXPECT_EQ(data->uId, "-2147483648");
  EXPECT_EQ(data->uin, "3000000001");
  EXPECT_EQ(data->userName, "");
  EXPECT_EQ(data->lv(), 2);
  EXPECT_EQ(data->money, 5e9);
}

TEST_F(PlayerRecordsTest, GroupsOfFieldsAreReadOnlyWithTheirLeadingKey) {
  const auto data = player(R"({"m_vip_s":1,"m_vip_e":9,"vip":2,"last_t":8,"frameid":4})");
  // Neither m_vip_s nor vip is present in this import, so m_vip_e and last_t are ignored and the
  // earlier 9 and 8 stay.
  data->importObject(*parseJson(R"({"m_vip_e":1,"last_t":1})"));
  EXPECT_EQ(data->m_vip_e, 9);
  EXPECT_EQ(data->gamevip_endts, 8);
  EXPECT_EQ(data->headFrame, 4);
  // A frame of 0 still counts as present and wins over frameid.
  EXPECT_EQ(player(R"({"frame":0,"frameid":4})")->headFrame, 0);
}

TEST_F(PlayerRecordsTest, HomeDataFillsTheRecord) {
  // The outer frame 3 overrides the user's own 1, and the server time is found inside healthMode.
  const auto data = home(R"({"ecode":0,"frame":3,"user":{"uin":12,"frame":1,"healthMode":{"serverTime":99}},"exp":"7.9",
      "farmlandStatus":[{},{}],"dog":{"dogId":"2","isHungry":1},"hive_stamp":4000000000,"unknown":1})")
                        .as<StartupData>();
  EXPECT_EQ(data->user->uin, "12");
  EXPECT_EQ(data->user->headFrame, 3);
  EXPECT_EQ(data->serverTime, 99);
  EXPECT_EQ(data->exp, 7);
  EXPECT_EQ(data->farmlandStatus.size(), 2u);
  EXPECT_EQ(data->dog->dogId, 2);
  EXPECT_EQ(data->hive_stamp, 4000000000u);
  EXPECT_EQ(home(R"({"user":{},"serverTime":{"time":5}})").as<StartupData>()->serverTime, 5);
  // With no time anywhere in the answer, the value is NaN, so it has to be tested with isnan and
  // not by comparison.
  EXPECT_TRUE(std::isnan(home(R"({"user":{}})").as<StartupData>()->serverTime));
}

TEST_F(PlayerRecordsTest, ARefusalStaysJsonAndGarbageIsUnreadable) {
  EXPECT_EQ(home(R"({"ecode":-20001})")["ecode"], -20001);
  for (const char* garbage : {"<html>", "5", "[]", R"({"farmlandStatus":{}})"})
    EXPECT_TRUE(home(garbage).isNone()) << garbage;
}

}  // namespace

}  // namespace tillora
