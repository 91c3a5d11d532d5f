// The views, icons and movies of activities: dimming, property settings, countdowns and forms.
#include "game/control/IModule.h"
#include "game/gpu/GlintPopUpManager.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "tests/game/modules/configurableActivity/ActivityTest.h"
#include "tools/play/Screen.h"

namespace tillora {
namespace {

using testing::ElementsAre;

// Views, icons and movies are put on the stage by actions, then found by name, tapped and
// measured. The functions under test are run with call() or by a tap, play() gives loading and
// tweens their time, and said() tells which callbacks ran. Several tests end by opening the shop
// from the farm, which fails if a dimming sheet still covers it.
class ActivityViewTest : public ActivityTest {
 protected:
  static std::string show(const std::string& operands = "") {
    // The panel is not preloaded, so it appears some time after the action. Further operands must
    // not repeat an attribute given here, as XML allows each one once.
    return action("showView",
                  "viewName='view' resourceID='panel' x='0.5' y='300' onclick_claimBtn='clicked' " + operands);
  }
  static std::string hide(const std::string& operands = "") {
    return action("hideView", "viewName='view' " + operands);
  }

  Ref<MovieClip> view() {
    // Waits for the panel to load before looking it up.
    play("until view");
    return find("view").as<MovieClip>();
  }
  static bool farmTakesTouches() { return stage().gpuStage().touchable(); }
};

TEST_F(ActivityViewTest, AViewThatFloatedAwayOrIsFloatingAwayShowsAgain) {
  start(function("init", show("bgmask='true' tweenType='float'")) + function("plain", show()) +
        function("hide", hide("tweenType='float'")) + function("clicked", say("clicked")));
  const auto clip = view();
  // An x of 0.5 is a share of the width and comes out at 640, while a y of 300 is a distance that
  // gets scaled.
  const Point place(640, 300 * Consts::NATIVE_SCREEN_SCALE);
  EXPECT_FALSE(farmTakesTouches());
  play("tap claimBtn");
  EXPECT_THAT(said(), ElementsAre("clicked"));

  // The first wait catches the view in the middle of floating away, the second after it has gone.
  // In both cases the same clip must come back to full alpha and to its exact place, with nothing
  // left over from the tween.
  for (const char* wait : {"wait 300", "wait 1000"}) {
    call("hide");
    play(wait);
    EXPECT_LT(clip->alpha(), 1);
    call("init");
    play("wait 1000");
    EXPECT_TRUE(clip->isOnStage());
    EXPECT_EQ(clip->alpha(), 1);
    EXPECT_EQ(clip->position(), place);
  }
  call("hide");
  play("wait 1000\ntap uitools.buttons.view.UIToolsMenuIcon");
  // Shown this time without tween or mask, the view must not keep the faded alpha or the dimming
  // sheet of the time before.
  call("plain");
  EXPECT_EQ(clip->alpha(), 1);
  EXPECT_FALSE(find("dimmingSheet"));

  // While a window is open the whole layer leaves the stage, and the view returns by itself when
  // the window closes.
  stage().gpuStage().dispatch(GlintPopUpManager::VIEW_STATUS_CHANGE, "open");
  EXPECT_FALSE(find("view"));
  stage().gpuStage().dispatch(GlintPopUpManager::VIEW_STATUS_CHANGE, "close");
  EXPECT_TRUE(find("view"));
}

// A dimmed view whose answer comes after a window has hidden the layer, as the gift's panel asked for just before the
// sea hub opened: out of sight, it leaves the scene to the window, and it covers the farm once the window has closed.
TEST_F(ActivityViewTest, ADimmedViewWaitsWhileTheLayerIsHidden) {
  constexpr char kShop[] = "uitools.buttons.view.ShopIcon";
  // Asks whether a tap could hit the target, which is not the case while a dimming sheet lies
  // above it.
  const auto reachable = [](const std::string& name) {
    return play::Screen().aimAt(play::Target({name})).point.has_value();
  };
  play("tap seaEnter\nuntil \"您是否愿意参加游戏排名?\" 30000\ntap okBtn\nsent gateway:118");
  // The gift may have been asked for before, so the count is taken first and the test waits for
  // one request more. Nothing is installed here: "open" belongs to the served activity.
  const size_t asked = requests("cgi_farm_daily_gift").size();
  app().callActionByAId("open", "dailyGift");
  waitUntil([&] { return requests("cgi_farm_daily_gift").size() > asked; });
  // The answer has had time to arrive, but the panel stays out of sight and must not block the
  // window's touches.
  play("wait 1000\nabsent dailyGiftPanel");
  EXPECT_TRUE(farmTakesTouches());
  play("tap SeaMainView/closeBtn\nabsent SeaMainView\nuntil dailyGiftPanel/dimmingSheet\nwait 1000");
  EXPECT_FALSE(reachable(kShop));

  stage().gpuStage().dispatch(GlintPopUpManager::VIEW_STATUS_CHANGE, "open");
  // An open window frees the farm's buttons from the sheet, and closing it covers them again.
  EXPECT_TRUE(reachable(kShop));
  stage().gpuStage().dispatch(GlintPopUpManager::VIEW_STATUS_CHANGE, "close");
  EXPECT_FALSE(reachable(kShop));
  EXPECT_FALSE(farmTakesTouches());
  play("tap dailyGiftPanel/closeBtn\nabsent dailyGiftPanel\ntap uitools.buttons.view.ShopIcon\nuntil PayBmdClass");
}

TEST_F(ActivityViewTest, SettingsReachChildrenAndPropertiesAreCopiedBack) {
  const std::string copy = action("pushProperty", "pushKey='v' instanceName='clockTF' property='text'") + say("{v}");
  // A setting whose path leads nowhere is skipped and the following ones still apply. "@%" stands
  // for "=", which would otherwise split the pair, so the text becomes "a=b". A method is set like
  // a property: nextFrame moves day1 from frame 1 to 2.
  start(function("init", show("paramsSet='absent.child.x=1&clockTF.text=a@%b&clockTF.numLines=3&day1.nextFrame=null&"
                              "day2.visible=false&day3.x=7&day4.gotoAndStop=claimed&day5.icon.addIcon=3_1_40&"
                              "day6.prizeTF.visible=false&day6.addChild=null'")) +
        function("again", show("paramsSet='day2.visible=true&day6.prizeTF.visible=true'")) + function("copy", copy) +
        function("hide", hide() + action("pushValue", "value='unset'") + action("setLocal", "key='v'") + copy));
  const auto clip = view();
  EXPECT_EQ(clip->clip("day1").currentFrame(), 2);
  EXPECT_EQ(clip->child("day3").x(), 7);
  EXPECT_EQ(clip->clip("day4").currentFrame(), 3);
  EXPECT_EQ(clip->child("day5/icon").localBounds().width, 40);
  EXPECT_FALSE(clip->child("day6/prizeTF").visible());
  call("again");
  // Both were set to visible again, but only prizeTF comes back.
  EXPECT_FALSE(clip->child("day2").visible());
  EXPECT_TRUE(clip->child("day6/prizeTF").visible());

  call("copy");
  call("hide");
  EXPECT_THAT(said(), ElementsAre("a=b", "unset"));
}

TEST_F(ActivityViewTest, CountdownsReachZeroAtAnyInterval) {
  const auto countdown = [](const std::string& id, const std::string& numbers) {
    // The first number is the step in seconds and the second the time to count down from.
    return function(id, show("paramsSet='clockTF.text=start&clockTF.tick=" + numbers + ",1,done'"));
  };
  const std::string sayClock =
      action("pushProperty", "pushKey='v' instanceName='clockTF' property='text'") + say("{v}");
  // The event clockTF_tick comes with each step, and "tick" then reads the text that the clock
  // shows.
  start(function("init", show() + action("listenEvent", "value='clockTF_tick' successCallBack='tick'")) +
        function("tick", sayClock) + function("done", say("done")) + function("hide", hide()) +
        countdown("seconds", "1,3,2,true") + countdown("uneven", "2,7,1,false") + countdown("short", "5,3,1,false") +
        countdown("still", "0,3,1,false"));
  view();
  const auto run = [this](const std::string& id) {
    // Eight seconds outlast the longest countdown, which starts at 7.
    call(id);
    play("wait 8000");
    return join(said(), " ");
  };
  // "done" runs before the tick that shows zero.
  EXPECT_EQ(run("seconds"), "00:02 00:01 done 00:00");
  call("seconds");
  // The new countdown replaces the one just begun, or "00:02" would be heard as well. From 7 in
  // steps of 2 there are three whole steps: 5, 3, and a last one that shows 0 instead of 1.
  EXPECT_EQ(run("uneven"), "5 3 done 0");
  // A step of 5 does not fit into 3 seconds, and a step of 0 never moves on, so neither countdown
  // ticks or ends.
  EXPECT_EQ(run("short"), "");
  EXPECT_EQ(run("still"), "");
  call("seconds");
  // Hiding the view stops its countdown, so "done" is not called either.
  EXPECT_EQ(run("hide"), "");
}

TEST_F(ActivityViewTest, AFormIsSentOnceAndOnlyWhenFilledIn) {
  // Setting a field to "order" enters it in the form of that key, which submitForm then collects.
  start(function("init", show()) + function("register", show("paramsSet='phone=order&street=order&street.text=true'")) +
        function("submit",
                 action("submitForm", "url='https://main.tillora.test/probe' key='order' successCallBack='sent'")) +
        function("sent", say("{ticket}")));
  const auto clip = view();
  for (const char* name : {"phone", "street"}) {
    // The fields have to be on the panel before "register" runs, since settings without a target
    // are skipped.
    const auto field = clip->addChild(make<TextField>());
    field->setName(name);
    field->setInput(true);
  }
  call("register");
  // "phone" is still empty, so a message appears and nothing is sent.
  call("submit");
  play(R"(until "错误，请检查您的填写是否有误"
          answer /probe json {"ticket":5})");
  clip->text("phone").setText("123");
  // The second submit comes before the answer to the first and must not send again. The count of
  // one request below also covers the refused attempt.
  call("submit");
  call("submit");
  play("sent /probe phone=123 street=true\nwait 500");
  EXPECT_THAT(said(), ElementsAre("5"));
  ASSERT_EQ(requests("/probe").size(), 1);
  EXPECT_TRUE(requests("/probe")[0].request.form.contains("appkey"));
}

TEST_F(ActivityViewTest, MoviesPlayOnceAndMessagesShow) {
  // "absent" names no resource, so its completeFunction is not called and "loaded" is heard once.
  start(function("init", action("loadMovie", "resourceID='confetti' completeFunction='loaded'") +
                             action("loadMovie", "resourceID='absent' completeFunction='loaded'")) +
        function("loaded", say("loaded") + action("playMovie", "resourceID='confetti' completeFunction='played'")) +
        function("played", say("played") + action("showAlert", "text='{self_lv}级'")));
  const auto layer = app().getModule(Consts::MODULE_CONFIGURABLE_ACTIVITY)->container();
  play("wait 500");
  // The movie is the layer's only child while it plays, and it is taken off when it ends.
  EXPECT_EQ(layer->numChildren(), 1);
  play(R"(until "30级")");
  EXPECT_THAT(said(), ElementsAre("loaded", "played"));
  EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(ActivityViewTest, IconsOutliveTheirRuntimeButNothingOutlivesTheModule) {
  const std::string icon = action("showIcon", "viewName='gift' resourceID='icon' onclick_gift='open'");
  start(function("init", icon) + function("open", say("open") + show("bgmask='true'")) +
        function("finish", action("finishRunning")));
  play("until gift");
  // Showing the icon again replaces or keeps the first one, but must not add a second.
  call("init");
  EXPECT_EQ(find("gift")->parent()->numChildren(), 1);
  play("tap gift\nuntil view");
  // Finishing takes the view away and leaves the icon, whose tap then does nothing: "open" has
  // been heard only from the first tap.
  call("finish");
  play("absent view\ntap gift");
  EXPECT_THAT(said(), ElementsAre("open"));

  // A new runtime makes the remaining icon work again. The module is then unloaded while its
  // dimmed view is open, and the farm must still take touches afterwards.
  trigger();
  play("wait 500\ntap gift\nuntil view");
  app().unloadModule(Consts::MODULE_CONFIGURABLE_ACTIVITY);
  play("absent view\nabsent gift\ntap uitools.buttons.view.ShopIcon\nuntil PayBmdClass");
}

TEST_F(ActivityViewTest, AFailingSettingDoesNotKeepTheViewOffTheScreen) {
  // The failing setting stands before the alpha, so 0.5 shows that the rest is still applied.
  // Hiding first makes the view depend on the second show to return to the screen.
  start(function("init", show()) +
        function("again", hide() + show("bgmask='true' paramsSet='gotoAndStop=nowhere&alpha=0.5'")));
  view();
  call("again");
  EXPECT_THAT(rig_.takeProblems(), ElementsAre(testing::HasSubstr("nowhere")));
  EXPECT_EQ(view()->alpha(), 0.5);
}

}  // namespace
}  // namespace tillora
