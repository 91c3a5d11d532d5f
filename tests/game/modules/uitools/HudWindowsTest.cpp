// The windows that the HUD opens, and the two that nothing opens.
#include <fmt/core.h>

#include "game/app/Consts.h"
#include "game/app/GlobalModel.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/configs/DataZH.h"
#include "game/gpu/BitmapRC.h"
#include "game/mobile/Cookies.h"
#include "game/model/LoginData.h"
#include "game/modules/uitools/windows/MobileAppInfoWindow.h"
#include "game/modules/uitools/windows/MoreAppsWindow.h"
#include "game/modules/uitools/windows/NoticeController.h"
#include "game/modules/uitools/windows/PlumeGiftView.h"
#include "game/services/server/RequestRefs.h"
#include "game/utils/Utils.h"
#include "runtime/core/Json.h"
#include "runtime/core/Text.h"
#include "runtime/device/Device.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Opens windows over a loaded farm and checks the texts they show, the links they open and the
// requests they send. Scripted answers are played before the tap that triggers the request, and
// recordLinks() has to run before the tap whose link is to be noted. Two windows, the app
// information and the list of more apps, are put up by their tests directly. A second fixture
// starts the game as iOS for the review button.
class HudWindowsTest : public GameTest {
 protected:
  void SetUp() override { play("include common/farm.journey"); }

  void open(const std::string& button) { play("tap uitools.buttons.view.UIToolsMenuIcon \n tap " + button); }
  void openSettings() {
    open("uitools.buttons.view.SystemConfigIcon");
    play("wait 600");
  }
  // A toggle's first frame is its on state, so the picture itself is what gets checked.
  bool isOn(const std::string& toggle) { return find(toggle).as<BitmapRC>()->currentFrame() == 1; }

  void recordLinks() {
    // Takes the place of the device's opener, so links are noted in order.
    device().linkOpener = [this](const std::string& url) { links_.push_back(url); };
  }

  std::vector<std::string> links_;
};

TEST_F(HudWindowsTest, SwitchesSurviveARestart) {
  openSettings();
  play("tap musicToggleBtn \n tap pushToggleBtn \n tap friendToggleBtn \n wait 500");
  play("restart \n include common/loaded.journey");
  openSettings();
  EXPECT_FALSE(isOn("musicToggleBtn") || isOn("pushToggleBtn") || isOn("friendToggleBtn"));
  // These two were not touched, so one switch being stored off does not carry the others with it.
  EXPECT_TRUE(isOn("soundToggleBtn") && isOn("rankToggleBtn"));
}

TEST_F(HudWindowsTest, ARefusedPrivacySwitchStaysButTheChoiceIsStored) {
  openSettings();
  // The first tap meets a refusal, whose own text is shown; the second a failed request, which
  // gets the general message.
  play(R"(answer cgi_multipkg json {"ecode":-1,"direction":"稍后再来"}
          tap rankToggleBtn
          until "稍后再来"
          answer cgi_multipkg status 500
          tap rankToggleBtn
          until "系统繁忙，请稍后重试！")");
  // What the switch shows and what is stored part here: neither request went through, so it stays
  // on, while the cookie holds 0.
  EXPECT_TRUE(isOn("rankToggleBtn"));
  EXPECT_EQ(Cookies::getObject("rankLimit"), 0);
}

TEST_F(HudWindowsTest, ThePrivacyAssistantGetsTheLoginEscaped) {
  recordLinks();
  // A bare & would cut the token short and start a new parameter, so it has to arrive as a%26b.
  app().loginInfo()->token = "a&b";
  openSettings();
  play("tap veyraBtn \n tap termsBtn");
  EXPECT_THAT(links_, ElementsAre("https://www.tillora.test/corvel/service/redirect?game_id=353&source=corvel_privacy&"
                                  "plat_id=1&role_id=10001&system_id=1&login_type=LumoConect&appid=1000353&"
                                  "access_token=a%26b&openid=" +
                                      app().loginInfo()->openid,
                                  "https://www.tillora.test/privacy/sharing"));
}

TEST_F(HudWindowsTest, AnyOtherAnnouncedVersionCountsAsNewer) {
  // 0.9 is lower than the running 1.0.0 and is still offered as a download: the versions are
  // compared for being different, not for order.
  Addon::xml().child("CurrentVersion").setAttribute("version", "0.9");
  GlobalModel::realname = true;
  openSettings();
  play(R"(until UpdateVersion
          until "您的账号已通过实名认证"
          shot settings
          tap appInfoBtn
          until "最新版本: Tillora v0.9"
          until "有新版本可以下载"
          wait 600
          shot about)");
}

TEST_F(HudWindowsTest, MailWithBrokenMarkupIsShownAsItStands) {
  // Complete tags are dropped and their text kept, while the text with an unclosed tag is shown
  // whole. Both get two leading spaces.
  play(R"(answer feeds_select json {"ecode":0,"data":[{"t":0,"cn":"<b>粗体</b>好"},{"t":0,"cn":"断了<font"}]})");
  open("uitools.buttons.view.MailIcon");
  play(R"(until "  粗体好"
          until "  断了<font")");
}

TEST_F(HudWindowsTest, TheNoticeIsForcedOnceInEachPeriodAndActivitiesWaitForIt) {
  int updates = 0;
  const auto listener = make<EventDispatcher>();
  app().addEventListener(Consts::EVENT_UPDATE_ACT, listener.get(), [&] { ++updates; });
  const Value popUp = DataZH::getPopConfig()[0];
  const double now = std::floor(app().serverTime()), lastYear = now - 365 * 86400;
  // In turn: notice 1 was not seen, so it is forced; seen a year ago, before the period began, so
  // forced again; seen just now, so not; the period ended on 2 June; the end cannot be read as a
  // time. The game's clock must therefore lie between 2 June and 1 July 2026.
  const struct {
    int id;
    double stamp;
    const char* end;
    const char* forcedAs;
  } cases[] = {
      {2, now, "2026-07-01 00:00:00", "手机强弹"},  // Only another pop-up has been seen.
      {1, lastYear, "2026-07-01 00:00:00", "开园公告"}, {1, now, "2026-07-01 00:00:00", nullptr},
      {1, lastYear, "2026-06-02 00:00:00", nullptr},    {1, lastYear, "soon", nullptr},
  };
  for (const auto& [id, stamp, end, forcedAs] : cases) {
    SCOPED_TRACE(fmt::format("{} {} {}", id, stamp, end));
    popUp.set("startTime", "2026-06-01 00:00:00").set("endTime", end);
    play(fmt::format(R"(answer poup_flag json {{"ecode":0,"list":[{{"id":{},"stamp":{}}}]}})", id, stamp));
    // Reset for each case, so that an update from the case before is not counted.
    updates = 0;
    const auto controller = make<NoticeController>(app());
    controller->initialize();
    play("wait 700");
    ASSERT_EQ(bool(find("NoticeView")), forcedAs != nullptr);
    if (forcedAs) {
      EXPECT_EQ(*requests("poup_flag").back().request.field("name"), forcedAs);
      // While the forced notice is open the activities are held back; closing it sends the one
      // update. Without a notice the update comes by itself.
      EXPECT_EQ(updates, 0);
      play("include common/notice.journey");
    }
    EXPECT_EQ(updates, 1);
  }
}

TEST_F(HudWindowsTest, TheGiftLeavesOutWeaponsAndWhatTheLastOneHeld) {
  const std::string button = "uitools.button.view.PlumeGiftIconUI";
  play(R"(answer getpackage json {"ecode":1,"direction":""})");
  open(button);
  play(R"(until "系统繁忙，请稍候再试...")");

  open(button);
  // The gift is taken here so that the next opening has an earlier one whose contents could
  // linger.
  play("until container_3/material \n tap takeBtn \n wait 500");
  // The entry of eType 10 with its 8 is left out and the 9 of eType 3 is shown; x3 or a material
  // in container_1 would be left over from the gift before.
  play(
      R"(answer getpackage json {"ecode":0,"item":[{"eType":10,"eParam":1,"eNum":8},{"eType":3,"eParam":1,"eNum":9}]})");
  open(button);
  play(R"(until "x9"
          absent "x8"
          absent "x3"
          absent container_1/material)");
}

TEST_F(HudWindowsTest, TheGiftsWindowCanBeTakenApart) {
  open("uitools.button.view.PlumeGiftIconUI");
  play("until container_3/material");
  const Ref<PlumeGiftView> view = Ref(find("PlumeGiftNormalUI")->parent()).as<PlumeGiftView>();
  ASSERT_TRUE(view);
  // This reference keeps the art alive past destroy(), so that a late click can still be sent to
  // it and shown to reach no listener.
  const Ref<DisplayObject> art = view->window();
  int closes = 0;
  view->addEventListener(Event::CLOSE, view.get(), [&] { ++closes; });
  view->destroy();
  EXPECT_FALSE(view->window());
  EXPECT_FALSE(art->parent());
  art->dispatchEvent(MouseEvent(MouseEvent::CLICK, {}));
  EXPECT_EQ(closes, 0);
  // destroy() was called on the view directly, so the dialog is taken off the game separately.
  app().removeCustomDialog(view);
}

TEST_F(HudWindowsTest, TheAppInformationClosesAfterEachChoice) {
  const auto window = make<MobileAppInfoWindow>();
  int closes = 0;
  window->addEventListener(Event::CLOSE, window.get(), [&] { ++closes; });
  app().popUpWin(window, Utils::createNatModal);
  play(R"(until "当前版本: Tillora v1.0.0"
          absent appStroeBtn
          tap closeBtn
          shot information
          tap supportBtn
          until webView)");
  // One close from closeBtn and one from supportBtn. The listener just counts, so the window is
  // still there for the second tap.
  EXPECT_EQ(closes, 2);
}

TEST_F(HudWindowsTest, MoreAppsPageBySwipingAndOpenWithAnEscapedLink) {
  // Sixteen apps fill three pages. The last one alone has an app to open; the others have a
  // download address.
  const Value apps = Value::list();
  for (int i = 0; i < 16; ++i) {
    apps.push(Value::map({{"title", fmt::format("应用{}", i)},
                          {"down", "https://www.tillora.test/get"},
                          {"icon", fmt::format("https://assets.tillora.test/avatars/{}.png", i + 1)},
                          {"open", i == 15 ? "test.pasture" : ""}}));
  }
  const auto show = [&] {
    play("answer moreapp json " + toJson(Value::map({{"ecode", "0"}, {"apps", apps}})));
    auto window = stage().addChild(make<MoreAppsWindow>(app()));
    play("wait 500");
    return window;
  };
  RequestRefs::registerRequest(RequestRefs::CMD_GAME_SCRIPT, "https://main.tillora.test/apps");
  recordLinks();
  app().addEventListener(Consts::EVENT_CALLUP_ANDROID_APPLICATION, &app(),
                         [this](Event& event) { links_.push_back(event.data["customURI"].toText()); });
  // Unescaped, this name would add an os parameter of its own to the link.
  app().loginInfo()->nickName = "a&os=b c";

  const auto window = show();
  play("shot apps \n tap 0");
  // The pointer goes down and up at the same x, so the moves in between decide whether the page
  // turns.
  const auto swipe = [&](std::initializer_list<double> track) {
    stage().pointerDown({30, 300});
    for (const double x : track) stage().pointerMove({x, 300});
    stage().pointerUp({30, 300});
    return window->currentPage();
  };
  // One step back from 590 to 595 does not stop the turn. The next track creeps 2.5 in all and
  // stays on page 1, and the fourth cannot pass page 2, the last.
  EXPECT_EQ(swipe({600, 590, 595, 580, 570, 560}), 1);
  EXPECT_EQ(swipe({600, 599.5, 599, 598.5, 598, 597.5}), 1);
  EXPECT_EQ(swipe({600, 590, 580, 570, 560, 550}), 2);
  EXPECT_EQ(swipe({600, 590, 580, 570, 560, 550}), 2);
  play("tap 15");
  // The first app has nothing to open and leads to its download, while app 15 goes out through the
  // call-up event with its parameters escaped.
  EXPECT_THAT(links_, ElementsAre("https://www.tillora.test/get",
                                  AllOf(HasSubstr("test.pasture?source=tillora&"), HasSubstr("&cookies=openid%3D"),
                                        HasSubstr("&nickName=a%26os%3Db%20c"))));
  window->finalize();

  const size_t fetched = requests("/avatars/").size();
  show();
  // The second window shows the same icons without fetching them again, although the first has
  // been finalized.
  EXPECT_EQ(requests("/avatars/").size(), fetched);
  // No parameters leave the address as it is, without a trailing question mark.
  EXPECT_EQ(MoreAppsWindow::appendGetParams("app://x", Value::map()), "app://x");
}

class IosAboutTest : public GameTest {
 protected:
  // The platform is given to the game as it starts, hence a fixture of its own.
  IosAboutTest() : GameTest({.platform = Platform::Ios}) {}
};

TEST_F(IosAboutTest, TheReviewButtonOpensTheStoresReviewPageAndCloses) {
  play("include common/farm.journey");
  std::vector<std::string> links;
  device().linkOpener = [&](const std::string& url) { links.push_back(url); };
  play(R"(tap uitools.buttons.view.UIToolsMenuIcon
          tap uitools.buttons.view.SystemConfigIcon
          tap appInfoBtn
          tap agreementLink
          tap DefaultCloseButton
          absent webView)");
  // The agreement opened in the game's web view, not through the device's link opener.
  EXPECT_TRUE(links.empty());
  play("tap about.EvaluateForIOS \n absent AboutView");
  EXPECT_THAT(links, ElementsAre(Consts::COMMENT_LINK()));
}

}  // namespace
}  // namespace tillora
