// What a journey cannot see of the application's life: milestones, music, signatures, the stores and the log.
#include <fstream>
#include <sstream>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/debug/Debugger.h"
#include "game/debug/IConsoleWindow.h"
#include "game/debug/LogBatch.h"
#include "game/model/LoginData.h"
#include "game/utils/EventRecorder.h"
#include "runtime/audio/Sound.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/device/Settings.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/File.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Stands in for the console window to get a call whenever something is logged. It then samples the
// current milestone and notes it if it differs from the last one noted, so a stage that comes and
// goes between two samples is missed.
struct MilestoneLog final : Object, IConsoleWindow {
  void update() override {
    const int milestone = EventRecorder::reportFlag();
    if (milestones.empty() || milestones.back() != milestone) milestones.push_back(milestone);
  }
  void setLogBatch(Ref<LogBatch>) override {}
  void show() override {}
  void hide() override {}
  bool isHidden() const override { return true; }

  std::vector<int> milestones;
};

class WholeGameTest : public GameTest {
 protected:
  // From now on, notes when that happens to that piece of music.
  static void note(EventType happening, std::string music, std::vector<double>& times) {
    // The listener holds on to the vector it is given, which therefore has to live as long as the
    // listening does; the tests pass members of the fixture.
    loop().addEventListener(happening, &stage(), [music, &times](Event& sound) {
      if (sound.data == music) times.push_back(loop().now());
    });
  }

  std::vector<double> starts_, stops_;
};

TEST_F(WholeGameTest, AColdStartPassesItsMilestonesInOrderAndTheSplashMusicEndsEarly) {
  note(Sound::STARTED, Consts::MUSIC_MV, starts_);
  note(Sound::STOPPED, Consts::MUSIC_MV, stops_);
  // Most stages pass within one turn, so they are caught as they log, put something on the screen or hand back.
  const auto log = make<MilestoneLog>();
  // The log and the listeners are in place before the journey starts, since the first milestones
  // would otherwise pass unseen.
  Debugger::setUI(log);
  stage().gpuStage().addEventListener(Event::ADDED, log.get(), &MilestoneLog::update);
  stage().addEventListener(Event::ADDED, log.get(), [&](Event& added) {
    log->update();
    added.target()->addEventListener(Event::ADDED_TO_STAGE, log.get(), &MilestoneLog::update);
  });
  play("until agree");

  // The device's description comes when it comes. The last two are the login module's.
  std::erase(log->milestones, EventRecorder::LOGIN_FLOW_GET_DEVICEINFO);
  // The numbers need not rise: 3 and 4 follow 8. A repeat right after itself would be noted once.
  EXPECT_THAT(log->milestones, ElementsAre(1, 5, 8, 3, 4, 39, 52));
  ASSERT_EQ(starts_.size(), 1u);
  // The music is stopped 4320 ms after it began, give or take one.
  EXPECT_THAT(stops_, ElementsAre(DoubleNear(starts_[0] + 4320, 1)));
}

TEST_F(WholeGameTest, EachAccountsRequestsCarryItsOwnCookieAndTheServersTime) {
  play("include common/farm.journey");
  // Kept as a copy, because the second login brings its own login data.
  const std::string firstCookie = app().loginInfo()->cookies;
  play("include common/log-out.journey\naccount newcomer\ntap Policy/checkBox\ntap enterLumoBtn");
  play("include common/consent.journey\ninclude common/loaded.journey");
  EXPECT_NE(app().loginInfo()->cookies, firstCookie);

  const server::Request first = requests("cgi_farm_index").at(0).request;
  EXPECT_EQ(first.method, "POST");
  // The very first request goes out before any server time is known and carries 0.
  EXPECT_EQ(first.form.at("farmTime"), "0");
  EXPECT_FALSE(first.form.contains("uIdx"));

  const auto later = requests("cgi_farm_get_virtualtools");
  // One request for each account, in the order of their logins, so the two cookies can be told
  // apart by position.
  ASSERT_EQ(later.size(), 2u);
  EXPECT_EQ(later[0].request.header("Cookie"), firstCookie);
  EXPECT_EQ(later[1].request.header("Cookie"), app().loginInfo()->cookies);
  EXPECT_EQ(later[1].request.form.at("uinY"), "10002");
  // The form carries seconds and the loop counts milliseconds. Ten seconds of difference are
  // allowed.
  EXPECT_NEAR(parseNumber(later[1].request.form.at("farmTime")), loop().wallTime() / 1000, 10);
}

TEST_F(WholeGameTest, NoLogOrReportCarriesASecret) {
  app();
  Debugger::init(loop().wallTime());
  play("include common/farm.journey");
  const Ref<LoginData> login = app().loginInfo();
  // The secrets are taken from the run itself: the token of the login, the configured signing text
  // and a key that was really sent.
  const std::string secrets[] = {login->token, setting("request.signing_text"),
                                 requests("cgi_farm_get_virtualtools").at(0).request.form.at("farmKey")};

  std::string told = Debugger::getLogBatch()->getAllToString();
  // The log must hold the login request, or finding no secret in it would prove nothing.
  ASSERT_THAT(told, HasSubstr("cgi_ios_checklogin"));
  for (const auto& report : requests("/cgi-bin/v.cgi")) told += report.request.url + report.request.header("Cookie");
  // The rig is switched off before the trace file is read, so the text covers the run up to its
  // end.
  rig_.switchOff();
  told += (std::ostringstream() << std::ifstream(rig_.folder() + "/profile/trace.log").rdbuf()).str();
  for (const std::string& secret : secrets) EXPECT_FALSE(contains(told, secret));
}

TEST_F(WholeGameTest, TheBackgroundHoldsTheMusicInItsPlaceAndPutsTheStoreOnDisk) {
  note(Sound::STARTED, Consts::MUSIC_MAIN, starts_);
  play("include common/farm.journey");
  const double length = Sound::fromBytes(File(Consts::MUSIC_MAIN).read().value())->length();
  // How far into the piece the music is, counted from its latest start. The list is then emptied,
  // so that the starts noted later belong to the time after the background.
  const double played = loop().now() - starts_.back();
  starts_.clear();

  app().saveToLocalCache("kept", "yes");
  play("key background\nwait 30000");
  EXPECT_THAT(starts_, IsEmpty());
  play("key foreground");
  waitUntil([&] { return starts_.size() == 2; }, length);
  // The first start after the return resumes the piece and the second begins it anew, so what lies
  // between is the unplayed rest: of 90 seconds with 20 played, 70. Music that began from the top
  // would take the full length.
  EXPECT_NEAR(starts_[1] - starts_[0], length - played, 1);

  play("kill");
  // The value was saved before the trip to the background and has to be found after the kill.
  EXPECT_EQ(app().getValueInLocalCache("kept"), "yes");
}

TEST_F(WholeGameTest, TheBackKeyLeavesAWebPageAloneAndOtherwiseQuitsOnceConfirmed) {
  // The first kill falls on the way in, so the next start reports a death. That makes the check at
  // the end of the test, where no such report may be sent, a real contrast.
  play("until agree\nkill\nuntil agree\nsent v.cgi?flag1=161241&flag2=2");
  app().openURL(setting("links.user_agreement"), "_internal");
  // The first press of the back key finds the web page open and must not bring up the question.
  // The second, with the page closed, does, and its OK ends the game.
  play("key back\nabsent okBtn\ntap DefaultCloseButton\nkey back\ntap okBtn\nwait 500");
  EXPECT_TRUE(loop().hasQuit());

  // Unlike the first run, that was no death on the way in.
  play("kill\nuntil studioLogo\nunsent v.cgi?flag1=161241&flag2=2");
}

TEST_F(WholeGameTest, OnlyAGameThatWasNotEnteredInTimeReportsATimeOut) {
  // 601 seconds is just over the ten minutes allowed in the background.
  play("until agree\nkey background\nwait 601000");
  EXPECT_EQ(requests("flag1=161095&flag2=2&flag3=19").size(), 1u);
  play("restart\ninclude common/farm.journey\nkey background\nwait 601000");
  // The count covers both runs, so it stays at 1: the player who had reached the farm adds no
  // report.
  EXPECT_EQ(requests("flag1=161095&flag2=2&flag3=19").size(), 1u);
}

}  // namespace
}  // namespace tillora
