// What a player meets before the farm: the consent screens and the tutorial.
#include "game/app/Consts.h"
#include "game/app/FarmVars.h"
#include "game/mobile/Cookies.h"
#include "game/modules/login/PrivacyClauseView.h"
#include "game/modules/mainscene/intro/NewPlayerIntroController.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/device/Device.h"
#include "runtime/device/Settings.h"
#include "runtime/display/Stage.h"
#include "tests/support/ApplicationTest.h"

namespace tillora {
namespace {

using testing::ElementsAre;

// Tests the views and the controller on the bare application, without a server's journey. Events
// go into one list in the order they come, and time moves only when a test advances the loop.
class FirstRunTest : public ApplicationTest {
 protected:
  // The event names of all sources land in the same list, so a test can check their order and also
  // that nothing else was heard.
  void record(EventDispatcher& source, std::initializer_list<EventType> types) {
    for (EventType type : types) {
      source.addEventListener(type, owner(), [this](Event& event) { heard_.push_back(event.type); });
    }
  }

  // Listens for all three events that can end the consent, so that a wrong one would show up in
  // the list as well.
  Ref<PrivacyClauseView> showConsent() {
    auto view = app().appStage()->addChild(make<PrivacyClauseView>());
    record(*view, {"newAppAgreeClause", "agreeGuestClause", "agreeClause"});
    return view;
  }

  // Each button is looked up just before its tap, because the tap before it may have brought up
  // the page it stands on.
  static void press(std::initializer_list<const char*> buttons) {
    for (const char* button : buttons) tap(named(button));
  }

  void startTutorial(bool isNew) {
    signIn();
    FarmAssetsManager::loadCommonTexture();
    loop().settle();
    // The listeners must be there before the controller is made, since it reports that it is ready
    // soon after. isNewApp is set before it too, as it decides whether there is a tutorial.
    record(app(), {Consts::INTRO_INIT_COMPLETE, Consts::EVENT_INTRO_PLAYED});
    app().appData().isNewApp = isNew;
    // The reference is dropped at once: the controller has to keep itself alive until the tutorial
    // is over.
    make<NewPlayerIntroController>(app());
    loop().advance(100);
  }

  std::vector<std::string> heard_;
};

TEST_F(FirstRunTest, ConsentStoresEachAnswerAsItIsGiven) {
  showConsent();
  // Walks back and forth through the pages. Refusing friends stores 0 and agreeing to ranks stores
  // 1, each at once; refusing the accelerator only opens a further question, and going back from
  // that stores nothing.
  press({"disagree", "disagreeLimitBtn", "BackBtn", "disagree", "agreeLimitBtn", "disagreeFriend", "agreeRank",
         "disagreeAccelerator", "returnAccelerator", "disagreeAccelerator"});
  EXPECT_EQ(Cookies::getObject("friendLimit"), 0);
  EXPECT_EQ(Cookies::getObject("rankLimit"), 1);
  EXPECT_TRUE(Cookies::getObject("acceleratorLimit").isNone());

  // Only the confirmation stores the refusal, and the final event is heard once although the
  // button is pressed twice.
  press({"confirmAccelerator", "confirmAccelerator"});
  EXPECT_EQ(Cookies::getObject("acceleratorLimit"), 0);
  EXPECT_THAT(heard_, ElementsAre("agreeClause"));
}

TEST_F(FirstRunTest, HowConsentWasOpenedDecidesItsLastEvent) {
  // The guest flag is set both times. At start-up newAppShow goes before it and gives
  // newAppAgreeClause; without it the guest's event comes. Finishing clears newAppShow.
  for (bool atStartUp : {true, false}) {
    const auto view = showConsent();
    view->isGuset = true;
    view->newAppShow = atStartUp;
    press({"agree", "agreeFriend", "disagreeRank", "agreeAccelerator"});
    EXPECT_FALSE(view->newAppShow);
    // Taken off the stage so that the next round's buttons are found in the new view.
    view->removeFromParent();
  }
  EXPECT_THAT(heard_, ElementsAre("newAppAgreeClause", "agreeGuestClause"));
}

TEST_F(FirstRunTest, ConsentLinksOpenTheirDocuments) {
  std::vector<std::string> opened;
  showConsent();
  device().linkOpener = [&](const std::string& url) { opened.push_back(url); };
  // Changed after the view is up, so the links are read from the settings when tapped and not when
  // the view is made.
  setSetting("links.user_agreement", "https://a.test/terms");
  setSetting("links.information_sharing", "https://a.test/sharing");
  press({"userAgreement", "userAgreement1", "btnThirdShare"});
  EXPECT_THAT(opened, ElementsAre("https://a.test/terms", "https://a.test/terms", "https://a.test/sharing"));
}

TEST_F(FirstRunTest, AReturningPlayerGetsNoTutorial) {
  startTutorial(false);
  // With no tutorial to show, the intro counts as played once the opening cartoon is over, and no
  // entry is stored for the player.
  app().dispatch(Consts::ENTER_CARTOON_PLAYED);
  EXPECT_THAT(heard_, ElementsAre("introInitComplete", "introPlayed"));
  EXPECT_FALSE(named("newPlayerIntro"));
  EXPECT_FALSE(Cookies::hasObject("isNewApp_10001"));
}

TEST_F(FirstRunTest, TheTutorialNeedsNoOwnerAndEndsOnceHoweverOftenItIsTapped) {
  startTutorial(true);
  app().dispatch(Consts::ENTER_CARTOON_PLAYED);
  // Stored as soon as the tutorial starts, under the player's number, so leaving halfway does not
  // bring it back.
  EXPECT_EQ(Cookies::getObject("isNewApp_10001"), false);
  for (int taps = 0; taps < 11; ++taps) {
    // Checked before each of the 11 taps, so none of the first ten may end the tutorial.
    EXPECT_THAT(heard_, ElementsAre("introInitComplete"));
    stage().tap({10, 10});
    loop().advance(200);
  }
  loop().advance(1000);
  // The cartoon's event comes a second time and must neither start the tutorial again nor report
  // its end twice.
  app().dispatch(Consts::ENTER_CARTOON_PLAYED);
  EXPECT_THAT(heard_, ElementsAre("introInitComplete", "introPlayed"));
  EXPECT_FALSE(named("newPlayerIntro"));
}

TEST_F(FirstRunTest, LoggingOutEndsTheTutorial) {
  startTutorial(true);
  app().dispatch(Consts::ENTER_CARTOON_PLAYED);
  // Makes sure that the tutorial is showing; otherwise its absence after the logout would prove
  // nothing.
  ASSERT_TRUE(named("newPlayerIntro"));
  app().dispatch(Consts::EVENT_LOGOUT);
  EXPECT_FALSE(named("newPlayerIntro"));
}

}  // namespace
}  // namespace tillora
