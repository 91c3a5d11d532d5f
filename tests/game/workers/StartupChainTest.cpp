/*
 * Tests the steps between pressing login and a running farm, both as a whole chain and one worker
 * at a time. Whole chains are played as journeys, while start runs a single worker and gathers its
 * ending in outcome_. Most single-step tests first play the farm journey, so that the app and its
 * data are in place, then queue spoilt answers and count the requests that result. Request counts
 * add up over a test, so later checks include what earlier steps sent. Events watched through note
 * land in noted_ in the order they were raised.
 */
#include <gmock/gmock.h>

#include "game/app/FarmVars.h"
#include "game/configs/Addon.h"
#include "game/mobile/Cookies.h"
#include "game/model/GameData.h"
#include "game/model/LoginData.h"
#include "game/model/LoginProgress.h"
#include "game/model/LoginStore.h"
#include "game/model/PlayerData.h"
#include "game/model/StartupData.h"
#include "game/model/shop/ShopItem.h"
#include "game/services/resource/Resource.h"
#include "game/services/resource/ResourceLoader.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/EventRecorder.h"
#include "game/utils/StringUtil.h"
#include "game/workers/LoadEmberVarsWorker.h"
#include "game/workers/LoadGameConfigWorker.h"
#include "game/workers/LoadGameMainDataWorker.h"
#include "game/workers/LoadResWorker.h"
#include "game/workers/LoginControlWorker.h"
#include "game/workers/VersionControlWorker.h"
#include "runtime/core/Loop.h"
#include "runtime/device/Device.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/File.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

using testing::ElementsAre;

// Stops at the press of the login button, so a test can wait for a failure where the usual sign-in
// would expect the farm.
constexpr char kPressLogin[] = "include common/consent.journey\ntap Policy/checkBox\ntap enterLumoBtn";

class StartupChainTest : public GameTest {
 protected:
  // Starts a step by itself; `outcome_` then says how it has ended so far.
  template <class Step>
  Ref<Step> start(Ref<Step> step) {
    // Endings are appended, so a step that ended twice would show as two words, and one still
    // running after the 500 ms leaves the text empty.
    outcome_.clear();
    for (EventType type : {Event::COMPLETE, Event::ERROR}) {
      step->addEventListener(type, &app(), [this](Event& event) { outcome_ += event.type; });
    }
    step->start();
    loop().advance(500);
    return step;
  }

  // Each queued answer is used up by one request, so times must match the number of tries
  // expected; the next request reaches the service.
  void refuse(const std::string& path, int ecode, int times = 1) {
    while (times--) play("answer " + path + " json {\"ecode\":" + std::to_string(ecode) + "}");
  }

  void note(EventType type) {
    app().addEventListener(type, &app(), [this](Event& event) {
      // Numbers and texts are kept as they are and other events by their name, which lets progress
      // figures and milestones share one ordered list.
      noted_.push_back(event.data.isNumber() || event.data.isText() ? event.data.toText() : event.type);
    });
  }

  std::string outcome_;
  std::vector<std::string> noted_;
};

TEST_F(StartupChainTest, ASecondLoginSkipsTheCachesAndHasItsOwnFriends) {
  for (EventType type :
       {Consts::LOGIN_PROGRESS, Consts::GET_CONFIG, Consts::EVENT_GET_STARTUPDATA, Consts::LOADING_COMPLETE})
    note(type);
  play("include common/farm.journey");
  EXPECT_THAT(noted_, ElementsAre("0", "20", "gotConfigs", "40", "90", "100", "getStartupdata", "loadingCompelte"));
  EXPECT_EQ(EventRecorder::reportFlag(), EventRecorder::LOGIN_COMPLETE_ENTER_GAME);
  EXPECT_TRUE(std::ranges::is_sorted(GameData::normal, {}, [](const auto& seed) { return seed->level; }));
  EXPECT_FALSE(GameData::normal.empty() || GameData::red.empty());

  app().dispatch(Consts::EVENT_LOGOUT);
  noted_.clear();
  play(
      "account veteran\ntap Policy/checkBox\ntap enterLumoBtn\ninclude common/consent.journey\ninclude "
      "common/loaded.journey");
  // The 40 of the first login is missing, since the caches are already open.
  EXPECT_THAT(noted_, ElementsAre("0", "20", "gotConfigs", "90", "100", "getStartupdata", "loadingCompelte"));
  EXPECT_EQ(app().hostPlayer()->uin, "10003");
  // The list holds the host object itself, and the count below shows that the first account's host
  // did not stay behind in it.
  EXPECT_EQ(GameData::friends.at(0), app().hostPlayer());
  EXPECT_EQ(std::ranges::count_if(GameData::friends, [](const auto& player) { return player->me; }), 1);
}

TEST_F(StartupChainTest, OnlyASuccessfulLoginRecordEndsTheLoginStep) {
  app();
  const auto step = start(make<LoginControlWorker>(app()));
  const auto desc = make<LoginDesc>();
  desc->uin = "3000000001";
  desc->token = desc->cookies = desc->g_tk = "secret";
  const auto hear = [&](int stage, Ref<LoginDesc> with) {
    app().dispatch(Consts::EVENT_LOGINING, make<LoginProgress>(stage, "", with));
  };

  hear(LoginProgress::START_LOGIN, desc);
  // Three near misses must leave the step waiting: the right record at the wrong stage, the right
  // stage without a record, and a record with an error code.
  hear(LoginProgress::LOGIN_COMPLETE, nullptr);
  desc->errCode = 93;
  hear(LoginProgress::LOGIN_COMPLETE, desc);
  EXPECT_EQ(outcome_, "");

  desc->errCode = 0;
  hear(LoginProgress::LOGIN_COMPLETE, desc);
  EXPECT_EQ(outcome_, "complete");
  EXPECT_EQ(app().loginInfo()->uin, "3000000001");
  // token, cookies and g_tk all hold the same word, so one search shows that none of them gets
  // into the text.
  EXPECT_THAT(desc->toString(), testing::Not(testing::HasSubstr("secret")));
}

TEST_F(StartupChainTest, RegistrationIsTriedOnlySoOften) {
  play("include common/farm.journey");
  // Exactly enough for the three runs below: two, three and one registrations.
  for (int i = 0; i < 6; ++i) play("answer cgi_farm_register json {ret:0}");

  refuse("corbel_run_ios.cgi", -29996, 3);
  start(make<LoadEmberVarsWorker>(app()));
  EXPECT_EQ(outcome_, "error");
  // Three refusals allow two registrations, as the third refusal ends the step.
  EXPECT_EQ(requests("cgi_farm_register").size(), 2u);
  EXPECT_EQ(EventRecorder::reportFlag(), 54);

  refuse("cgi_farm_index", -20001, 4);
  start(make<LoadGameMainDataWorker>(app()));
  EXPECT_EQ(outcome_, "error");
  // Here four refusals allow three registrations, and 2 + 3 makes 5 in all.
  EXPECT_EQ(requests("cgi_farm_register").size(), 5u);
  EXPECT_EQ(EventRecorder::reportFlag(), 36);

  // A new worker counts its tries afresh: one refusal, the sixth registration, and then the
  // service's own answer.
  refuse("cgi_farm_index", -20001);
  start(make<LoadGameMainDataWorker>(app()));
  EXPECT_EQ(outcome_, "complete");
  EXPECT_TRUE(app().appData().isNewReigsterUser);
}

TEST_F(StartupChainTest, ARefusedRegistrationKeepsItsMessageAndIsNotRetried) {
  refuse("cgi_farm_index", -20001);
  play("answer cgi_farm_register json {ret:1}");
  note(Consts::LOGIN_FAIL);
  play(kPressLogin);
  // The 3000 leaves time for a retry to show up before the requests are counted.
  play("until \"您尚未开通农场，请登录电脑端Tillora进行注册。\"\nwait 3000\nuntil otherBtn");
  EXPECT_THAT(noted_, testing::IsEmpty());
  EXPECT_FALSE(LoginStore::cached());
  EXPECT_EQ(requests("cgi_farm_index").size(), 1u);
}

// A failed launch request is reported with its time-out, or with the number its failure begins with, such as an HTTP
// status; a failure that names no number, such as a dropped connection or an unreadable body, is not reported.
TEST_F(StartupChainTest, AFailedLaunchRequestReportsOnlyWhatItsFailureNumbers) {
  play("include common/farm.journey");
  const std::pair<const char*, const char*> reported[] = {
      {"stall", "3000003"}, {"drop", nullptr}, {"status 503", "3000503"}, {"json <html>", nullptr}};
  for (const auto& [answer, code] : reported) {
    SCOPED_TRACE(answer);
    // Reports from earlier rounds stay in the list, so each round compares with the count at its
    // start.
    const size_t before = requests("flag1=161239").size();
    play(std::string("answer corbel_run_ios.cgi ") + answer);
    const auto step = start(make<LoadEmberVarsWorker>(app()));
    // A stalled request ends only at its time-out, well after the 500 ms that start allows.
    waitUntil([this] { return !outcome_.empty(); });
    play("wait 1000");
    EXPECT_EQ(outcome_, "error");
    const auto reports = requests("flag1=161239");
    // Must stop the test on a mismatch, because back() on an empty list is undefined.
    ASSERT_EQ(reports.size(), before + (code ? 1 : 0));
    if (code) {
      EXPECT_EQ(reports.back().request.query.at("flag3"), code);
    }
  }
  EXPECT_EQ(EventRecorder::reportFlag(), EventRecorder::LOGIN_FLOW_LOAD_EMBERVAR_FAILED);
}

TEST_F(StartupChainTest, NightGoesByTheDevicesClockUnlessTheServerClosesIt) {
  play("include common/farm.journey");
  // The shifts add up: 17:00 is day, 18:00 and 06:00 are night, 07:00 is day, and 18:00 is night
  // again.
  const std::pair<int, bool> hoursOn[] = {{5, false}, {1, true}, {12, true}, {1, false}, {11, true}};  // From noon.
  for (const auto& [hours, night] : hoursOn) {
    rig_.shiftClock(hours * 3'600'000.0);
    start(make<LoadEmberVarsWorker>(app()));
    EXPECT_EQ(app().appData().night, night) << hours;
  }
  // The clock still stands at 18:00 and the last round left night on, so it is cleared first to
  // show that this answer keeps it off.
  app().appData().night = false;
  play(R"(answer corbel_run_ios.cgi json {"ecode":0,"EMBER_VAR":{"closeNight":0}})");
  start(make<LoadEmberVarsWorker>(app()));
  EXPECT_FALSE(app().appData().night);
}

TEST_F(StartupChainTest, OnlyAFileWithANewVersionIsFetchedAgainAndItsFailureIsNamed) {
  play("include common/farm.journey");
  const size_t fetched = requests("/glenmire/config/").size();
  // Only this address changes, so the other configuration files count as up to date and are not
  // requested.
  app().appData().setAddon_URL("http://assets.tillora.test/glenmire/config/addon_m_v_7.xml");
  play("answer addon_m_v_7 status 404");
  note(Consts::LOGIN_MESSAGE);
  start(make<LoadGameConfigWorker>(app()));
  EXPECT_EQ(outcome_, "error");
  EXPECT_THAT(noted_, ElementsAre("加载关键配置......", "加载addon文件失败"));
  EXPECT_EQ(EventRecorder::reportFlag(), 33);
  EXPECT_EQ(requests("/glenmire/config/").size(), fetched + 1);

  play("answer addon_m_v_7 json <addon><raised/></addon>");
  // The failed version was not recorded as fetched, so the same address is requested once more,
  // which makes two in all.
  start(make<LoadGameConfigWorker>(app()));
  EXPECT_EQ(outcome_, "complete");
  EXPECT_TRUE(Addon::xml().child("raised"));
  EXPECT_EQ(requests("/glenmire/config/").size(), fetched + 2);
  EXPECT_EQ(File::storage(ResourceLoader::VERSION_FOLDER).list().size(), 5u);  // The store and the four files.
}

TEST_F(StartupChainTest, ACacheThatCannotBeOpenedIsShownAndTriedAgain) {
  play("include common/farm.journey\nrestart");
  const File store = File::storage(ResourceLoader::VERSION_FOLDER).resolve("update_7.vfs");
  // A directory in place of the store's file makes opening it fail. The listener below removes it
  // at the first failure, so the next try can succeed.
  ASSERT_TRUE(store.remove() && store.createDirectory());
  app().addEventListener(Consts::LOGIN_FAIL, &app(), [store] { store.remove(); });
  play("until \"加载底层工作流失败!\"\ninclude common/loaded.journey");
}

TEST_F(StartupChainTest, TheVersionGate) {
  play("include common/farm.journey");
  std::vector<std::string> opened;
  // Links are collected here instead of being opened.
  device().linkOpener = [&](const std::string& url) { opened.push_back(url); };
  // The copy shares its contents with the app's variables, so the changes below reach the workers.
  const Value variables = app().appData().emberVars;

  // The entry 1.0 does not match the running version, whereas adding 1.0.0 further down does:
  // entries are compared whole, not by their beginning.
  variables.set("min_version", "2.0").set("expired_version", "1.0");
  start(make<VersionControlWorker>(app()));
  EXPECT_EQ(outcome_, "complete");

  // The offer outlives the step that made it.
  variables.set("current_version", "1.10");
  // This step is not kept, and the single complete after the cancel comes from the second one.
  start(make<VersionControlWorker>(app()));
  const auto second = start(make<VersionControlWorker>(app()));
  EXPECT_EQ(outcome_, "");
  play("until \"Tillora有新的版本 v1.10\"\ntap cancelBtn\nwait 1000");
  EXPECT_EQ(outcome_, "complete");

  variables.set("expired_version", "1.0,1.0.0");
  const auto third = start(make<VersionControlWorker>(app()));
  play("until \"否则将无法继续游戏！\"\ntap okBtn");
  loop().advance(2000);
  // A forced update never ends the step: the button opens the link and quits, so the chain cannot
  // go on to the game.
  EXPECT_EQ(outcome_, "");
  EXPECT_THAT(opened, ElementsAre(Consts::CDN_FARM_LINK()));
  EXPECT_TRUE(loop().hasQuit());
}

TEST_F(StartupChainTest, TheGameStartsWithoutFriendsAfterThreeTries) {
  refuse("cgi_farm_getFriendList", -1, 3);
  play(kPressLogin);
  play("until \"好友数据读取失败!\"");
  EXPECT_EQ(requests("cgi_farm_getFriendList").size(), 3u);
  play("include common/loaded.journey");
}

TEST_F(StartupChainTest, AVisitChangesTheFarmAndAFailedOneRaisesTheSameAgain) {
  play("include common/farm.journey");
  const auto neighbour = GameData::friends.front();
  app().dispatch(Consts::EVENT_GOTO_FRIENDHOME, neighbour);
  play("sent cgi_farm_index uinX=" + neighbour->uin + " ownerId=" + neighbour->uId + "\nwait 2000");
  EXPECT_EQ(app().currentPlayer(), neighbour);
  // Kept to compare by identity: after the failed trip home the event must carry this same object,
  // not a fresh load.
  const auto visited = app().startupData();
  EXPECT_EQ(visited->user->uin, neighbour->uin);

  Ref<StartupData> raised;
  app().addEventListener(Consts::EVENT_GET_STARTUPDATA, &app(),
                         [&](Event& event) { raised = event.data.as<StartupData>(); });
  refuse("cgi_farm_index", -1);
  // Touch is switched off by hand so that the check below can show the failure switching it back
  // on.
  stage().gpuStage().setTouchable(false);
  app().dispatch(Consts::EVENT_GOTO_FRIENDHOME, app().hostPlayer());
  play("until \"服务器异常，请稍候再试...\"");
  EXPECT_EQ(raised, visited);
  EXPECT_EQ(app().currentPlayer(), neighbour);
  EXPECT_TRUE(stage().gpuStage().touchable());

  // An answer that comes after the logout belongs to nobody.
  app().dispatch(Consts::EVENT_GOTO_FRIENDHOME, app().hostPlayer());
  app().dispatch(Consts::EVENT_LOGOUT);
  play("wait 1000");
  EXPECT_FALSE(app().currentPlayer());
}

TEST_F(StartupChainTest, ALoadingWorkTriesEveryFileOnce) {
  play("include common/farm.journey\nanswer avatars/15.png status 404");
  const auto work = make<LoadResWorker>(app());
  for (const char* number : {"14", "14", "15", "16"})
    work->addLoadURL("https://assets.tillora.test/avatars/" + std::string(number) + ".png");
  std::vector<int> progress;
  work->addEventListener(LoadResWorker::PROGRESS, &app(),
                         [&](Event& event) { progress.push_back(event.data.toInt()); });
  start(work);
  // The repeated 14 counts once, leaving three files. 15 fails and reports without adding to the
  // share: 1 / 3, still 1 / 3, then 2 / 3.
  EXPECT_THAT(progress, ElementsAre(33, 33, 66));
  EXPECT_EQ(outcome_, "error");
  // 16 comes after the failed file and is loaded all the same.
  EXPECT_TRUE(FarmAssetsManager::getAsset("16_png").as<Resource>()->hasData());
}

TEST_F(StartupChainTest, ATextureWorkStoresFramesOrNull) {
  play("include common/farm.journey\nanswer avatars/15.png status 404");
  const auto work = make<LoadTextureWorker>(app());
  work->addLoadURL("https://assets.tillora.test/avatars/15.png");
  const std::string threeFrames = "LandUpgradeConfirmPanelUI";
  work->addLoadURL(threeFrames);
  start(work);
  waitUntil([&] { return !outcome_.empty(); });
  EXPECT_EQ(outcome_, "error");
  // The failed picture leaves no frames under its key, while the other work in the same batch
  // still stores its three.
  EXPECT_TRUE(FarmAssetsManager::getAsset("15_png").isNone());
  EXPECT_EQ(FarmAssetsManager::getAsset(StringUtil::getCacheKeyByURL(threeFrames)).size(), 3u);
}

TEST_F(StartupChainTest, TheGameStartsThoughAScriptCannotBePreloaded) {
  play("answer ScptMain status 404\ninclude common/sign-in.journey");
  // Shows that the script was really asked for; without this the test would pass even if nothing
  // were preloaded.
  EXPECT_FALSE(requests("ScptMain").empty());
  EXPECT_TRUE(app().getModule(Consts::MODULE_ACTIVITY));
}

TEST_F(StartupChainTest, ANewFarmIsNewOnlyUntilItsOwnerLogsOut) {
  play("account newcomer\ninclude common/sign-in.journey");
  EXPECT_TRUE(app().appData().isNewReigsterUser);
  app().dispatch(Consts::EVENT_LOGOUT);
  // The flag belongs to the account, so it must be cleared before another one can sign in.
  EXPECT_FALSE(app().appData().isNewReigsterUser);
}

}  // namespace
}  // namespace tillora
