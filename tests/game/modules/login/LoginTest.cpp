/*
 * Runs the login from the consent pages to the loaded farm and checks what is stored, sent and
 * shown on the way. Most tests drive the whole game through journey steps that queue server
 * answers, tap buttons and look for texts. Others write the keychain record themselves or build a
 * LoginController in place of the module's own, to reach states that are hard to meet by tapping.
 * An answer has to be queued before the step that sends its request. The two layout suites at the
 * end repeat one check on several screen sizes.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "game/app/Consts.h"
#include "game/app/FarmVars.h"
#include "game/app/IFarmApplication.h"
#include "game/app/ORBExtension.h"
#include "game/control/IModule.h"
#include "game/guest/GuestModeManager.h"
#include "game/mobile/Cookies.h"
#include "game/mobile/DeviceInfoReport.h"
#include "game/mobile/StageInstance.h"
#include "game/model/LoginData.h"
#include "game/model/LoginStore.h"
#include "game/model/PlayerData.h"
#include "game/modules/login/LoginController.h"
#include "game/modules/login/LoginFerrin.h"
#include "game/modules/login/LoginView.h"
#include "game/modules/login/PicDataPanel.h"
#include "game/services/texture/LoginTextureConsts.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/device/Device.h"
#include "runtime/device/Settings.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/graphics/BitmapData.h"
#include "runtime/storage/Keychain.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

using testing::ElementsAre;

// The policy box is ticked before the login button is tapped, since a login needs that agreement.
constexpr char kPressLogin[] = "include common/consent.journey\ntap Policy/checkBox\ntap enterLumoBtn";
// Each play of this line queues one refusal of the launch request, so a test plays it as often as
// it wants to be refused.
constexpr char kLaunchRefused[] = R"(answer corbel_run_ios.cgi json {"ecode":-20004})";

class LoginTest : public GameTest {
 protected:
  // Valid only while the login screen is on the stage; after the farm has loaded there is none to
  // find.
  LoginView& view() { return *stage().getChildByName("loginView").as<LoginView>(); }

  // Stands in for the platform's login: the tag travels as the event's code, with no further data.
  void nativeSays(const std::string& tag) {
    ORBExtension::getInstance().dispatchEvent(ORBExtensionEvent(ORBExtensionEvent::ANDROID_LOGIN, tag, nullptr));
  }

  // The files of the game's own storage in which the text stands.
  std::vector<std::string> filesHolding(const std::string& text) {
    // Walks through all folders of the profile. A folder entry leaves the content empty, so it
    // cannot match a text that has any letters.
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(rig_.folder() + "/profile")) {
      std::ostringstream content;
      if (entry.is_regular_file()) content << std::ifstream(entry.path()).rdbuf();
      if (contains(content.str(), text)) found.push_back(entry.path());
    }
    return found;
  }
};

TEST_F(LoginTest, TheTokenIsNeverOnDiskInTheClearAndGoesAtLogout) {
  play("include common/farm.journey\nkey background\nkey foreground");
  const auto login = app().loginInfo();
  // The cookie carries the number padded with zeros to ten digits: 10001 becomes 0000010001.
  EXPECT_EQ(login->cookies, "openid=" + login->openid + ";token=" + login->token + ";uin=0000010001");
  EXPECT_EQ(requests("cgi_ios_checklogin").size(), 2u);
  EXPECT_THAT(filesHolding(login->token), testing::IsEmpty());
  // The nickname is found in the same storage, which proves that the search reads what the game
  // writes. Without this line an empty result for the token would say little.
  EXPECT_THAT(filesHolding("麦田守望"), testing::Not(testing::IsEmpty()));

  app().dispatch(Consts::EVENT_LOGOUT);
  play("until enterLumoBtn");
  // Logging out must clear both keychain entries, and the cookie below as well; one left behind
  // could offer the old login again.
  EXPECT_FALSE(keychain::read("Login") || keychain::read("cacheLoginInfo"));
  EXPECT_TRUE(Cookies::getObject("GetUserInfo").isNone());
}

TEST_F(LoginTest, ANicknameMayHoldTheRecordsSeparator) {
  // The record's fields are joined by &, so this name would shift the fields after it if it were
  // stored as it is. The %26 shows that a name which already looks escaped comes back unchanged
  // too.
  play(R"(answer /desktop/user-info json {"ecode":0,"nickname":"A&B%26"})");
  play("include common/sign-in.journey");
  EXPECT_EQ(app().loginInfo()->nickName, "A&B%26");
  EXPECT_EQ(app().hostPlayer()->uin, "10001");
  // Read back from the stored record: the number behind the nickname is still in its own place.
  EXPECT_EQ(make<LoginFerrin>("1", "1")->loginObject, "10001");
}

TEST_F(LoginTest, AShortRecordIsNoLogin) {
  play("include common/consent.journey");
  // Three fields are too few. The fourth, the token, makes it count as a login to renew, but
  // entering with it is still refused without asking the server.
  keychain::write("cacheLoginInfo", "name&7&open");
  EXPECT_FALSE(make<LoginFerrin>("1", "1")->isRelogin);
  keychain::write("cacheLoginInfo", "name&7&open&token");
  EXPECT_TRUE(make<LoginFerrin>("1", "1")->isRelogin);
  play("tap Policy/checkBox\nkey enter\nuntil \"授权失效，请点击注销按钮重新登录。\"\nunsent cgi_ios_checklogin");

  keychain::write("cacheLoginInfo", "name&7&open&token&cookie");
  // With the fifth field the record can be read, and it has no expiry, as none was stored. value()
  // would throw if the record were not accepted.
  EXPECT_FALSE(LoginStore::cached().value().expiry);
}

// The dialog's enter button shows without a cached login too, and is refused; the characters stand centred beneath.
TEST_F(LoginTest, TheEnterButtonWithoutACachedLogin) {
  play("include common/consent.journey\ntap Policy/checkBox\ntap LoginDialogUIClass/enterBtn");
  play("until \"授权失效，请点击注销按钮重新登录。\"\nunsent cgi_ios_checklogin");
  // The girl's parent holds the whole group, so its centre is measured and not hers.
  const Rect cast = find("login.Gril")->parent()->getBounds(nullptr);
  EXPECT_NEAR(cast.center().x, stage().stageWidth() / 2, 1);
}

TEST_F(LoginTest, NativeFailuresShowInTheDialog) {
  play("include common/consent.journey");
  // A tag that is not known gets the same text as a missing app, so the player is told something
  // in each case.
  const std::pair<std::string, std::string> cases[] = {
      {"onCancel", " 登陆取消"}, {"onNotInstall", "Lumo或Tarsin未安装"}, {"onSomethingElse", "Lumo或Tarsin未安装"}};
  for (const auto& [tag, text] : cases) {
    nativeSays(tag);
    EXPECT_EQ(find("errTip").as<TextField>()->text(), text);
  }
}

TEST_F(LoginTest, ALoginThatRunsOutOnTheWayInIsRenewed) {
  // Queued before the button is pressed, so the first launch is refused and the second goes
  // through.
  play(kLaunchRefused);
  play(kPressLogin);
  play("include common/loaded.journey");
  // Two sign-ins, the first and the renewal, but the farm is loaded once: the refused attempt must
  // not leave a second loading chain running.
  EXPECT_EQ(requests("/desktop/sign-in").size(), 2u);
  EXPECT_EQ(requests("cgi_farm_index").size(), 1u);
}

TEST_F(LoginTest, RenewingGivesUpAtTheThirdRefusal) {
  // One refusal for each launch. Two of them lead to a renewal; the third ends the attempt, and
  // the wait of 5000 shows that no fourth follows.
  for (int i = 0; i < 3; ++i) play(kLaunchRefused);
  play(kPressLogin);
  play("until \"此帐号长期未登录游戏，请重新输入密码\"\nwait 5000\nuntil otherBtn\nabsent ProgressBarClass");
  EXPECT_EQ(requests("corbel_run_ios.cgi").size(), 3u);
}

TEST_F(LoginTest, ARenewalThatFailsBringsTheDialogBack) {
  play(kLaunchRefused);
  play(kPressLogin);
  // The sign-in is set to fail only once the launch request is out; queued earlier, the answer
  // would go to the first sign-in and not to the renewal.
  play("sent corbel_run_ios.cgi\nanswer /desktop/sign-in status 503\nuntil \" 网络异常\"\nabsent ProgressBarClass");
  // Two taps leave the box as it was. The login button must then work again, so the failed renewal
  // may not leave the dialog locked.
  play("tap Policy/checkBox\ntap Policy/checkBox\ntap enterLumoBtn\ninclude common/consent.journey");
  play("include common/loaded.journey");
}

TEST_F(LoginTest, UserInformationThatComesLateDoesNotStartOver) {
  // The user information hangs while the restarted game goes on with the stored login and reaches
  // its loading text.
  play("include common/farm.journey\nanswer /desktop/user-info stall\nrestart\nuntil \"初始化游戏...\"");
  // Kept to compare the object itself: a login that started over would put a new player in its
  // place, even with the same number.
  const auto host = app().hostPlayer();
  nativeSays("onUserInfo");
  play("include common/loaded.journey");
  EXPECT_EQ(app().hostPlayer(), host);
  EXPECT_EQ(app().loginInfo()->uin, "10001");
}

// The restored platform login answers while the chain runs: its check must not start the chain a second time.
TEST_F(LoginTest, ARelaunchSignsInAndLoadsTheFarmOnce) {
  play("include common/farm.journey");
  // The first run has already sent these requests, so they are counted before the restart and only
  // the difference is checked. at() throws for a path that was not counted here.
  std::map<std::string, std::size_t> before;
  for (const char* path :
       {"cgi_ios_checklogin", "corbel_run_ios.cgi", "cgi_farm_index?mod=user", "cgi_multipkg", "cgi_app_report"}) {
    before[path] = requests(path).size();
  }
  const auto sentSince = [&](const std::string& path) { return requests(path).size() - before.at(path); };
  // The extra 5000 give a second chain, if one were started, time to show up in the counts.
  play("restart\ninclude common/loaded.journey\nwait 5000");
  // The relogin panel's check, and the first check of the restored platform login.
  EXPECT_EQ(sentSince("cgi_ios_checklogin"), 2u);
  EXPECT_EQ(sentSince("corbel_run_ios.cgi"), 1u);
  EXPECT_EQ(sentSince("cgi_farm_index?mod=user"), 1u);
  EXPECT_EQ(sentSince("cgi_multipkg"), 2u);  // One pair of privacy switches.
  EXPECT_EQ(sentSince("cgi_app_report"), 1u);
  EXPECT_EQ(app().loginInfo()->uin, "10001");
}

// A new install whose consent pages came up before the screen started has not agreed yet.
TEST_F(LoginTest, ConsentOpenedBeforeTheScreenStartsIsNotTakenAsGiven) {
  play("include common/consent.journey");
  // The module goes first, so that the controller made below is the only one that answers the
  // events.
  app().unloadModule(Consts::MODULE_LOGIN);
  // Writing null empties the entry, as on a new install; the last line of the test expects it to
  // be still empty.
  Cookies::setObject("isYsNewApp_", nullptr);
  LoginController::firstLogin = true;  // The first screen of the run, with its logo phase.
  const auto controller = make<LoginController>(app());
  controller->initialize();
  // Sent straight after initialize, so the consent pages open while the logo phase is still
  // running.
  app().dispatch("NewAppShowClause");
  ASSERT_TRUE(controller->newAppShow);
  // The wait lets the logo phase end with the pages still open. Its end must not store the
  // agreement that the player has not given.
  play("until agree\nwait 1600");
  EXPECT_TRUE(app().appData().isYsNewApp);
  EXPECT_TRUE(Cookies::getObject("isYsNewApp_").isNone());
}

TEST_F(LoginTest, UnloadingEmptiesTheModulesContainer) {
  play("include common/consent.journey");
  const auto box = app().getModule(Consts::MODULE_LOGIN)->container();
  // Something that the module did not add itself. The reference keeps it alive after the
  // unloading, so that its parent can be looked at.
  const auto left = box->addChild(make<Sprite>());
  app().unloadModule(Consts::MODULE_LOGIN);
  EXPECT_EQ(box->numChildren(), 0);
  EXPECT_FALSE(left->parent());
}

TEST_F(LoginTest, TheProgressBarAndTheAccountRows) {
  play("include common/consent.journey");
  // Frames count from 1, so a progress of 0 shows the first.
  view().showProgress(0);
  const auto bar = find("progressBar").as<MovieClip>();
  EXPECT_EQ(bar->currentFrame(), 1);
  view().showErrTip();
  play("until \"登录失败，请重试！\"\nabsent progressBar");
  // Progress brings back the bar that the error removed, and it is the same object. The 0 that
  // follows must not set it back from 20.
  app().dispatch(Consts::LOGIN_PROGRESS, 20);
  app().dispatch(Consts::LOGIN_PROGRESS, 0);
  EXPECT_TRUE(find("progressBar"));
  EXPECT_EQ(bar->currentFrame(), 20);

  std::vector<std::string> heard;
  for (EventType type : {LoginView::SELECT_UIN, LoginView::DEL_UIN}) {
    view().addEventListener(type, &view(), [&](Event& event) { heard.push_back(event.type + event.data.toText()); });
  }
  // The button is made visible by hand, as the test gives the view its accounts only later.
  view().child("LoginDialogUIClass/downBtn").setVisible(true);
  for (const char* tap : {"tap uintf_1", "tap del_0"}) {
    play("tap downBtn");
    // The rows are numbered from 0, so two accounts give uintf_0 and uintf_1 and no del_2.
    // Choosing row 1 reports 22 and deleting row 0 reports 11. Either tap closes the rows, so they
    // are opened and filled again for the second.
    view().fillUins(std::vector<std::string>{"11", "22"});
    play("absent del_2");
    play(tap);
    play("absent uintf_0");
  }
  EXPECT_THAT(heard, ElementsAre("selectUin22", "delUin11"));
}

TEST_F(LoginTest, AVerificationPictureOpensItsPanel) {
  play("include common/consent.journey");
  app().unloadModule(Consts::MODULE_LOGIN);
  const auto controller = make<LoginController>(app());
  controller->initialize();
  // The picture must be in place before the error is raised, since that opens the panel which
  // shows it.
  controller->holder().loginInfo->picData = make<BitmapData>(130, 53, 0xFF3366AA)->encodePng();
  controller->holder().raise(LoginProgress::PIC_CODE_ERR, "验证码错误");
  play("until \"请输入验证码\"\ntap piccode\ntype \"x7Kp\"\nshot panel");
  // The picture is the last child added to its box and is drawn 1.8 times as large: 130 becomes
  // 234.
  EXPECT_NEAR(find("picBox").as<Container>()->children().back()->width(), 130 * 1.8, 0.01);

  std::string code;
  // The panel's parent hears the event, and the listener is there before the tap, because sending
  // the code closes the panel.
  find("PicCodeViewUI")->parent()->addEventListener(PicDataPanel::COMMIT, &app(), [&](Event& event) {
    code = event.data.toText();
  });
  play("answer account.tillora.test stall\ntap submitBtn\nabsent PicCodeViewUI");
  EXPECT_EQ(code, "x7Kp");
}

TEST_F(LoginTest, TheLinksOpenTheirPages) {
  play("include common/consent.journey");
  std::vector<std::string> opened;
  // Notes the addresses in place of opening them, so their order can be checked against the
  // settings.
  device().linkOpener = [&](const std::string& url) { opened.push_back(url); };
  play("tap btnProtocol\ntap btnPolicy\ntap btnChildPolicy\ntap btnThirdShare\ntap AgeTips");
  EXPECT_THAT(opened, ElementsAre(setting("links.user_agreement"), setting("links.privacy_policy"),
                                  setting("links.children_privacy"), setting("links.information_sharing"),
                                  setting("links.age_rating")));
  // The links stand beside the policy box, and tapping them must not tick it.
  EXPECT_FALSE(view().userPolicySelected());

  // These two pages open in a web view inside the game, so each is closed again before the next
  // tap.
  for (const std::string button : {"regBtn", "getPswBtn"}) {
    play("tap " + button + "\nuntil webView\nwait 500\nshot " + button + "\ntap DefaultCloseButton\nabsent webView");
  }
}

TEST_F(LoginTest, TheNoticeFileSetsTextsAndSwitches) {
  // The notice must be queued before the game starts to read it. Its two messages become the two
  // lines of one text field, and its switches end up in static members that other parts of the
  // game read.
  play(
      "answer fangChenmi.xml json <notice><top_msg>早睡</top_msg><bottom_msg>早起</bottom_msg>"
      "<guest_realname>1</guest_realname><use_https>1</use_https></notice>");
  play("include common/consent.journey\nuntil \"早起\"");
  EXPECT_EQ(find("BanHaoWordBottom/msgT")->caption(), "早睡\n早起");
  EXPECT_TRUE(GuestModeManager::guestRealname);
  EXPECT_THAT(DeviceInfoReport::CGI(), testing::StartsWith("https:"));
}

// The parameter is the screen's size. It is handed to GameTest in the constructor, so the game
// starts at that size and is not resized later.
class ConsentLayoutTest : public testing::WithParamInterface<Point>, public GameTest {
 protected:
  ConsentLayoutTest() : GameTest({.width = toInt(GetParam().x), .height = toInt(GetParam().y)}) {}

  // The page on show, on the stage.
  Rect page() { return find("PrivacyClause/info")->getBounds(nullptr); }
};

// Each page stays whole on the screen and clear of the two notice lines at its foot, and keeps the size it opened at
// wherever it fits.
TEST_P(ConsentLayoutTest, EachPageLeavesTheNoticeLinesClear) {
  play("account newcomer\nuntil agree\nwait 1500");
  // The size that the first page opened at, as the measure for those after it.
  const double scale = find("PrivacyClause")->scaleX();
  for (const char* button : {"agree", "agreeFriend", "agreeRank", "agreeAccelerator"}) {
    play(std::string("until ") + button + "\nwait 600");
    const Rect shown = page();
    EXPECT_LE(shown.bottom(), find("BanHaoWordBottom")->getBounds(nullptr).y) << button;
    EXPECT_GE(shown.y, 0) << button;
    // 1280x720 gives 1.78 and 1024x768 gives 1.33, so both must keep the size. 2436x1125 gives
    // 2.17, and there a page may shrink to stay clear of the notice lines.
    if (GetParam().x / GetParam().y < 2) {
      EXPECT_DOUBLE_EQ(find("PrivacyClause")->scaleX(), scale) << button;
    }
    play(std::string("tap ") + button);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ConsentLayoutTest,
                         testing::Values(Point(1280, 720), Point(1024, 768), Point(2436, 1125)));

using CastLayoutTest = ConsentLayoutTest;

// The girl and her animals stand below the login dialog all the way through their bob, whatever the screen's shape.
TEST_P(CastLayoutTest, TheCastStaysBelowTheLoginDialog) {
  using Regions = LoginTextureConsts;
  play("include common/consent.journey\nuntil enterLumoBtn\nwait 1500");
  const double foot = find("LoginDialogUIClass")->getBounds(nullptr).bottom();
  // y grows downwards, so the highest point is the smallest y; starting from the stage's foot lets
  // the first figure replace it.
  double highest = StageInstance::height;
  // The figures move, so one look is not enough: 50 looks, 50 apart, follow the bob for 2500.
  for (int step = 0; step < 50; ++step) {
    for (const char* figure : {Regions::LOGIN_SMALLCHECK, Regions::LOGIN_GRIL, Regions::LOGIN_DOG,
                               Regions::LOGIN_BLUEBIRD, Regions::LOGIN_YELLOWBIRD, Regions::LOGIN_OLDCHECK}) {
      highest = std::min(highest, find(figure)->getBounds(nullptr).y);
    }
    play("wait 50");
  }
  // The cast must stay below the dialog, but by less than a tenth of the stage's height: under 72
  // on a stage 720 high.
  EXPECT_GT(highest, foot);
  EXPECT_LT(highest, foot + 0.1 * StageInstance::height) << "the cast is kept as large as the room allows";
}

// The alias gives this check a suite name of its own, and so its own list of screens, longer than
// the one for the consent pages.
INSTANTIATE_TEST_SUITE_P(Screens, CastLayoutTest,
                         testing::Values(Point(1280, 720), Point(1024, 768), Point(960, 540), Point(1920, 1080),
                                         Point(1280, 800), Point(2436, 1125), Point(2400, 1080)));

}  // namespace
}  // namespace tillora
