/*
 * Plays a guest's session through the real screens, with scripted journeys for taps and server
 * answers and direct calls for the state behind them. Entering as a guest goes from the login view
 * over a notice to the loaded farm. From there the tests follow the farm's save to the service and
 * back, and trades that are answered on the device. They also cover failed logins, play time
 * reports and the pond that asks for a sign-in. Tests of the save wipe the local copies before
 * entering again, so that what returns must come from the server.
 */
#include <gmock/gmock.h>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/DataZH.h"
#include "game/guest/GuestDevice.h"
#include "game/guest/GuestModeManager.h"
#include "game/mobile/Cookies.h"
#include "game/model/PlayerData.h"
#include "game/model/StartupData.h"
#include "game/model/warehouse/WareHouseItem.h"
#include "game/modules/login/LoginView.h"
#include "game/services/server/RequestRefs.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/core/Json.h"
#include "runtime/core/Loop.h"
#include "runtime/display/Stage.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

class GuestModeTest : public GameTest {
 protected:
  void SetUp() override { play("include common/consent.journey\nabsent guestBtn\ntap Policy/checkBox"); }

  // The button is hidden, so its event is raised instead.
  void beginAsGuest() {
    stage().getChildByName("loginView")->dispatch(LoginView::GUEST_LOGIN);
    play("include common/consent.journey\nuntil okBtn\nwait 600\nshot notice\ntap okBtn");
  }

  void enterAsGuest() {
    beginAsGuest();
    play("include common/loaded.journey");
  }

  // Leaves the login view as SetUp() does, with the policy box ticked, so that enterAsGuest() can
  // follow directly.
  void logOut() {
    guests().setGuestMode(false);
    app().dispatch(Consts::EVENT_LOGOUT);
    play("tap Policy/checkBox");
  }

  // Counts the exchanges on the path whose form field equals the value exactly. The predicate
  // works on its own copy of each exchange.
  size_t sentWith(const char* path, const char* field, const std::string& value) {
    return std::ranges::count_if(requests(path),
                                 [&](play::Exchange sent) { return sent.request.form[field] == value; });
  }

  static GuestModeManager& guests() { return GuestModeManager::gi(); }
  // The local save lies under the device's id, so it belongs to the device and not to an account.
  static std::string saveKey() { return guestDeviceId() + "guestLocalData"; }
};

TEST_F(GuestModeTest, ANewFarmIsKeptAndComesBackFromTheServer) {
  enterAsGuest();
  play("shot farm");
  EXPECT_EQ(app().hostPlayer()->userName, "游客");
  EXPECT_EQ(app().hostPlayerMoney(), 500);
  EXPECT_EQ(app().startupData()->farmlandStatus.size(), 6u);
  // A guest's farm comes up without fetching the configuration from the server and without the
  // initialization module.
  EXPECT_TRUE(requests("/glenmire/config/").empty());
  EXPECT_FALSE(app().getModule(Consts::MODULE_INITIALZE));

  EXPECT_FALSE(FarmAssetsManager::loginAssetManager);

  // The harvest is settled on the device: no harvest request goes out, yet its result has to be
  // part of the save that is checked at the end.
  play("tap bubble0.harvest\nunsent act=harvest\nwait 2000");
  app().setHostPlayerMoney(777);
  loop().settle();
  logOut();
  // Wipes the stored copy, and the next line the one in memory. The 777 can then come back from
  // the server alone.
  Cookies::setObject(saveKey(), "");
  guests().guestData()->user->money = 0;
  enterAsGuest();
  EXPECT_EQ(app().hostPlayer()->userName, "游客");
  EXPECT_EQ(app().hostPlayerMoney(), 777);
  play("until bubble1.harvest\nabsent bubble0.harvest");
}

// The largest save that the game writes, with every crop of the configuration as a seed and as a product in the
// largest amounts and a farm of the most plots, is kept by the service and comes back whole.
TEST_F(GuestModeTest, TheLargestSaveThatTheGameWritesIsKept) {
  enterAsGuest();
  const Value rows = Value::list();
  for (const auto& [id, crop] : DataZH::getCropConfig()) {
    WareHouseItem item;
    item.id = id;
    item.name = crop->getName();
    // The largest amount also takes the most digits, which makes the text of the save as long as
    // possible.
    item.amount = INT32_MAX;
    item.level = crop->getLevel();
    rows.push(WareHouseItem::converItemVO(item));
  }
  // Guards the test's purpose: with an empty crop configuration the save would be small and would
  // prove nothing about the limit.
  ASSERT_GT(rows.size(), 20u);
  const std::string warehouse = toJson(Value::map({{"crop", rows}}));
  GuestData& save = *guests().guestData();
  save.cropSeed = warehouse;
  save.cropProduct = warehouse;
  save.farmlandStatus = Value::list();
  // Thirty plots, where a new farm has six, with large numbers in several fields to lengthen the
  // save.
  for (int i = 0; i < 30; ++i) {
    save.farmlandStatus.push(Value::map({{"a", 9999},
                                         {"b", 7},
                                         {"c", 0},
                                         {"d", 0},
                                         {"e", 1},
                                         {"f", 0},
                                         {"g", 0},
                                         {"h", 1},
                                         {"i", 100},
                                         {"j", 0},
                                         {"k", 9999},
                                         {"l", 0},
                                         {"m", 9999},
                                         {"n", 2},
                                         {"o", 0},
                                         {"p", 0},
                                         {"q", 2000000000},
                                         {"r", 2000000000}}));
  }
  // 9e15 lies just below 2^53 (about 9.007e15), so a double still holds it exactly.
  save.user->money = 9e15;
  save.user->exp = 9e15;
  guests().updateGuestData();
  play("wait 1000");
  std::vector<play::Exchange> uploads = requests("cgi_ios_guest_zuan");
  // The same address also serves other acts, so these are dropped before the newest upload is
  // picked.
  std::erase_if(uploads, [](play::Exchange sent) { return sent.request.form["act"] != "upload"; });
  ASSERT_FALSE(uploads.empty());
  const std::string sent = uploads.back().request.form["data"];
  RecordProperty("guestSaveBytes", static_cast<int>(sent.size()));
  EXPECT_EQ(parseJson(uploads.back().answer).value_or(Value())["ecode"], Value(0)) << sent.size() << " bytes";

  logOut();
  Cookies::setObject(saveKey(), "");
  // Together with the wiped cookie this removes both local copies. The comparison below is of the
  // whole string, so a save cut short on the way would fail it.
  guests().guestData()->cropSeed.reset();
  enterAsGuest();
  EXPECT_EQ(guests().guestData()->cropSeed, warehouse);
  EXPECT_EQ(guests().guestData()->farmlandStatus.size(), 30u);
}

TEST_F(GuestModeTest, ABadAnswerStoresAndUploadsNothingAndThePlayerCanTryAgain) {
  // Three ways to fail: a lost connection, a body that is not JSON, and a well-formed answer with
  // ecode 0 whose data is still refused.
  for (const char* answer : {"drop", "json <html>", R"(json {"ecode":0,"data":"e2JhZA=="})"}) {
    play(std::string("answer cgi_ios_guest_zuan ") + answer);
    beginAsGuest();
    // Waits until the progress bar has gone too, so that the next round starts from a login view
    // that can be used.
    play("until \"登录失败，请重试\"\nwait 500\nabsent ProgressBarClass");
    EXPECT_TRUE(Cookies::getObject(saveKey()).isNone()) << answer;
    // An upload after a failed load would send a farm that was not read from the server.
    EXPECT_EQ(sentWith("cgi_ios_guest_zuan", "act", "upload"), 0u) << answer;
  }
  play("tap enterLumoBtn\ninclude common/loaded.journey");
  EXPECT_EQ(app().hostPlayer()->uin, "10001");
}

TEST_F(GuestModeTest, TradesAndHarvestsAreAnsweredOnTheDevice) {
  enterAsGuest();
  const auto ask = [](int id, const RequestParams& form, const PlantedCrop& land = {}) {
    // Captured by reference and returned at once, so the callback has to run inside
    // localRequest(). A later answer would leave this empty.
    Value heard;
    guests().localRequest(
        id, [&](const RequestResultEvent& answer) { heard = answer.data; }, form, land);
    return heard;
  };
  // The answer holds the change in money, not the balance: 10 × 3 spent is -30, and 4 × 3 earned
  // below is 12.
  EXPECT_EQ(ask(RequestRefs::BUY_SEEDS, {{"price", 10}, {"number", 3}})["money"].toInt(), -30);
  EXPECT_EQ(ask(RequestRefs::SELL_SEED, {{"sale", 4}, {"number", 3}})["money"].toInt(), 12);
  EXPECT_THAT(ask(RequestRefs::CMD_HIVE_SELL, {}).keys(), testing::ElementsAre("ecode"));

  // Planted at the present server time, so the crop is not ripe and hurrying it has a price.
  const PlantedCrop carrots{.cId = 2, .plantTime = app().serverTime(), .cropStatus = 1};
  const Value hurried = ask(RequestRefs::CMD_OPERATE_MATRUE, {}, carrots);
  EXPECT_GT(hurried["pay"].toInt(), 0);
  const Value harvested = ask(RequestRefs::CMD_OPERATE_HARVEST, {{"index", 4}}, carrots);
  EXPECT_GT(harvested["harvest"].toInt(), 0);
  // Hurrying and harvesting have to agree on the yield of the same plot.
  EXPECT_EQ(harvested["harvest"], hurried["status"]["leavings"]);
  EXPECT_EQ(harvested["farmlandIndex"].toInt(), 4);

  guests().setCacheLumoCash(12);
  EXPECT_EQ(guests().cacheLumoCash(), 12);
  guests().clear();
  EXPECT_EQ(guests().cacheLumoCash(), 0);
}

TEST_F(GuestModeTest, PlayTimeIsReportedAndAForcedRestIsShownAndConfirmed) {
  enterAsGuest();
  // Entering the farm sends one report by itself. The count is kept so that the next one can be
  // told apart.
  const size_t reports = sentWith("cgi_ios_zk", "id", "2");
  EXPECT_EQ(reports, 1u);
  // The expiry is in seconds: 1781597100 is 29100 seconds, or 8 h 5 min, into its UTC day, which
  // the notice shows as 08时05分.
  play(R"(answer cgi_ios_zk json {"ecode":0,"result":{"traceId":"t1","instructions":)"
       R"([{"type":2,"ruleName":"rest","url":"?a=1&action_expire_time=1781597100"}]}})");
  // After 290 seconds nothing is shown yet. The notice comes with the next report, and its
  // confirmation returns the rule's name and the trace id.
  play("wait 290000\nabsent GuestFcmNoticeUI\nuntil \"2026年6月16日08时05分\"");
  play("sent cgi_ios_zk id=3 ruleName=rest instrTraceId=t1\nwait 600\nshot rest");
  EXPECT_EQ(sentWith("cgi_ios_zk", "id", "2"), reports + 1);
}

TEST_F(GuestModeTest, ThePondAsksAGuestToSignIn) {
  enterAsGuest();
  play("tap fishTank\nuntil \"请登录游戏账号，体验更多精彩玩法！\"");
  // The prompt comes before any request for the pond is made.
  EXPECT_TRUE(requests("cgi_fish_").empty());
}

}  // namespace
}  // namespace tillora
