// Which activities start and when, what their actions compute, and their requests and signals.
#include "game/modules/configurableActivity/entities/ConfigurableActivityRuntime.h"
#include "runtime/core/Codecs.h"
#include "tests/game/modules/configurableActivity/ActivityTest.h"

namespace tillora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Activities written as XML are installed into the running farm, and what they say is compared
// with the expected texts. install() and start() load the module anew and trigger it, call() runs
// one function of a running activity, and said() hands over the collected texts and empties them.
// Loading, delays and answers take time, which passes in the "wait" lines given to play(), so an
// expectation placed before such a wait checks that something has not happened yet.
class ActivityFlowTest : public ActivityTest {
 protected:
  // Says its id when it starts, and "/" and its id when it ends.
  static std::string announced(const std::string& id, const std::string& attributes,
                               const std::string& resources = "") {
    // The resources are empty by default, unlike those of activity(), so nothing has to load
    // before such an activity starts.
    return activity("id='" + id + "' " + attributes, function("init", say(id)) + function("fin", say("/" + id)),
                    resources);
  }
};

TEST_F(ActivityFlowTest, TriggersFollowTheRunTypeAndTheWindowAndAreLostWhileTheLayerIsHidden) {
  // "night" spans midnight and "never" has an empty window, which is not the same as the missing
  // one of "c". Neither of them is expected to start, nor is "other" with its unknown run type.
  install(announced("c", "type='Concurrent'") + announced("p", "type='Preemtive' vaildTime='10:00:00-22:00:00'") +
          announced("n", "type='Non-preemtive' vaildTime='2026/6/1 0:00:00'") + announced("other", "type='Sometimes'") +
          announced("night", "type='Concurrent' vaildTime='22:00:00-2:00:00'") +
          announced("never", "type='Concurrent' vaildTime=''"));
  EXPECT_THAT(said(), ElementsAre("c", "p", "n"));

  // An event without startup data starts nothing. A trigger sent while the layer is hidden is not
  // made up for when the layer shows again, so the silence is checked only after that.
  app().dispatch(Consts::EVENT_UPDATE_ACT);
  app().showActivityEnter(false);
  trigger();
  app().showActivityEnter(true);
  EXPECT_THAT(said(), IsEmpty());
  trigger();
  // The new trigger adds a second "c", ends "p" and starts it afresh, and leaves the running "n"
  // alone.
  EXPECT_THAT(said(), ElementsAre("c", "/p", "p"));

  play("include common/log-out.journey");
  // Logging out ends what still runs in the order of starting: the first "c", "n", the second "c"
  // and the second "p".
  EXPECT_THAT(said(), ElementsAre("/c", "/n", "/c", "/p"));
}

TEST_F(ActivityFlowTest, AnActivityWithoutFunctionsLeavesTheEngineIdle) {
  // "good" comes first and is well formed, yet it stays silent too: one activity without functions
  // stops the whole set.
  install(announced("good", "type='Concurrent'") + "<Activity id='bad'><Resources/></Activity>");
  EXPECT_THAT(said(), IsEmpty());
  play("absent dailyGiftWaitingIcon\ntap uitools.buttons.view.ShopIcon\nuntil PayBmdClass");
}

TEST_F(ActivityFlowTest, AnActivityWaitsForItsPreloadAndIsDroppedWhenThatFails) {
  play("answer lost.qvf status 404");
  // One failed resource is enough to drop "broken", although its icon loads. "sound" does not
  // depend on "unused", whose preload is not "true".
  install(announced("broken", "type='Concurrent'", resource("icon", true) + resource("lost", true)) +
          announced("sound", "type='Non-preemtive'", resource("panel", true) + resource("unused")));
  EXPECT_THAT(said(), IsEmpty());
  play("wait 2000");
  trigger();
  play("wait 500");
  EXPECT_THAT(said(), ElementsAre("sound"));

  // Triggered twice while its resource is loading, a Non-preemtive activity starts once, so a
  // waiting one already counts as running. Unloading the module does not run "fin", or "/sound"
  // would be heard here.
  install(announced("once", "type='Non-preemtive'", resource("confetti", true)));
  trigger();
  play("wait 500");
  EXPECT_THAT(said(), ElementsAre("once"));
}

TEST_F(ActivityFlowTest, ActionsComputeAndJump) {
  const auto push = [](const std::string& value) { return action("pushValue", "value='" + value + "'"); };
  // Without a value, setLocal takes the top of the stack.
  const std::string sayTop = action("setLocal", "key='top'") + say("{top}");
  // Jump targets count actions from 1, and the action under test is number 1. The texts tell where
  // the run went on: "3 4" means a jump to action 3, "4" a jump to action 4.
  const auto branch = [](const std::string& type, const std::string& operands) {
    return action(type, operands) + say("2") + say("3") + say("4");
  };
  const auto test = [&](const std::string& type, const std::string& a, const std::string& b) {
    return branch(type, "valueA='" + a + "' valueB='" + b + "' targetAction='4'");
  };
  const auto version = [&](const std::string& other) {
    return branch("compareVersion", "comparedVersion='" + other +
                                        "' targetActionIfLess='2' targetActionIfEqual='3' targetActionIfGreater='4'");
  };
  // Equality compares texts, so "1" and "1.0" differ, while less and greater compare numbers: 9 is
  // below 10, and "x" is never below anything. In the second case 3 + 4 = 7, times the level 30,
  // gives 210. A jump target that is missing or out of range ends the function.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {push("3") + push("4") + action("stackSub") + sayTop, "-1"},
      {push("3") + push("4") + action("stackAdd") + push("{self_lv}") + action("stackMul") + sayTop, "210"},
      {push("3") + push("4") + action("stackDiv") + sayTop, "0.75"},
      {push("3") + push("0") + action("stackDiv") + sayTop, "null"},
      {push("3") + action("stackAdd") + sayTop, "NaN"},
      {action("unheardOf") + action("sendSignal", "target='test'") + action("endFunction") + say("no"), "undefined"},
      {action("setCacheValue", "key='k' value='v'") + say("{cache_k}") + action("clearCacheValue", "key='k'") +
           say("{cache_k}"),
       "v null"},
      {test("jumpIfEqual", "1", "1.0"), "2 3 4"},
      {test("jumpIfNotEqual", "1", "1.0"), "4"},
      {test("jumpIfLess", "9", "10"), "4"},
      {test("jumpIfLess", "x", "10"), "2 3 4"},
      {test("jumpIfGreater", "{self_lv}", "4"), "4"},
      {branch("validatePlatform", "targetActionIfIOS='4' targetActionIfAndroid='3'"), "3 4"},
      {version("2.1"), "3 4"},
      {version("2.1.1"), "2 3 4"},
      {version("2.x.9"), "4"},
      {branch("jump", "targetAction='5'"), ""},
      {branch("jump", "targetAction='-2147483648'"), ""},
      {branch("jump", ""), ""},
      {action("callFunction", "module='absent' funName='x'") + action("callFunction", "funName='absent'") +
           action("callFunction", "module='api' funName='updateHostAccount' funParams='{self_lv},0,1'") +
           say("{self_money} {self_cash}"),
       "120030 201"},
      {action("callFunction", "module='moduleConfigurableActivity' funName='executeFun' funParams='5'"), "undefined"},
      // The first argument is no display object.
      {say("before") + action("callFunction", "funName='popUpWin' funParams='x'") + say("after"), "before"},
  };
  std::string functions;
  // The position of a case is the id of its function. The executeFun case calls function 5, the
  // one that says "undefined", so a case inserted above that one would break it.
  for (size_t i = 0; i < cases.size(); ++i) functions += function(std::to_string(i), cases[i].first);
  start(functions);
  // The version is shared by the whole program and is put back after the loop. The loop uses
  // EXPECT_EQ, which goes on after a mismatch, so the line that restores it is still reached.
  const std::string ownVersion = std::exchange(Consts::VERSION, "2.1.0");
  for (size_t i = 0; i < cases.size(); ++i) {
    call(std::to_string(i));
    EXPECT_EQ(join(said(), " "), cases[i].second) << cases[i].first;
  }
  Consts::VERSION = ownVersion;
}

TEST_F(ActivityFlowTest, CyclesAndRecursionAreCutOff) {
  // Two calls in a row tell whether the whole chain is cut off or just the innermost call. If each
  // level went on to its second call, "x" would be heard far more than kMaxNesting times.
  const std::string recurse = action("callFunction", "funName='callActionByAId' funParams='deep'");
  start(function("cycle", say("x") + action("jump", "targetAction='1'")) +
        function("deep", say("x") + recurse + recurse));
  call("cycle");
  // A round takes two actions, one "x" and one jump, so half of the allowed actions speak.
  EXPECT_EQ(said().size(), ConfigurableActivityRuntime::kMaxActionsPerRun / 2);
  call("deep");
  EXPECT_EQ(said().size(), ConfigurableActivityRuntime::kMaxNesting);
}

TEST_F(ActivityFlowTest, AnActivityEndsItselfOnceAndOnlyAClearedOneStaysAway) {
  // "fin" asks to finish while the activity is already ending, and must still be heard just once.
  start(function("init", say("init") + action("delayedCall", "delayedSeconds='1.5' delayedFunction='late'")) +
        function("late", say("late")) + function("fin", say("fin") + action("finishRunning")) +
        function("finish", action("finishRunning") + say("no")) +
        function("clear", action("clearActivity") + say("no")));
  // The delayed call is due at 1500 ms. Finishing at 1400 ms cancels it, so the next wait passes
  // that time in silence.
  play("wait 1400");
  call("finish");
  call("late");
  play("wait 1000");
  EXPECT_THAT(said(), ElementsAre("init", "fin"));
  // A finished activity starts again at the next trigger. A cleared one also runs "fin", but then
  // ignores the trigger, or a second "init" would follow.
  trigger();
  play("wait 1600");
  call("clear");
  trigger();
  EXPECT_THAT(said(), ElementsAre("init", "late", "fin"));
}

TEST_F(ActivityFlowTest, AnEventKeepsItsLastBindingAndLosesItWithTheModule) {
  // The replaced binding of "rain" and the removed one of "snow" both lead to "a", so hearing "b"
  // alone shows that both are gone.
  start(function("init", action("listenEvent", "value='rain' successCallBack='a'") +
                             action("listenEvent", "value='rain' successCallBack='b'") +
                             action("listenEvent", "value='snow' successCallBack='a'")) +
        function("a", say("a")) + function("b", say("b")));
  app().actionRmoveEvent("snow");
  app().dispatch("snow");
  app().dispatch("rain");
  EXPECT_THAT(said(), ElementsAre("b"));

  const auto module = app().getModule(Consts::MODULE_CONFIGURABLE_ACTIVITY);
  app().unloadModule(Consts::MODULE_CONFIGURABLE_ACTIVITY);
  EXPECT_FALSE(app().willTrigger("rain"));
}

TEST_F(ActivityFlowTest, RequestsAreSignedAndEndInTheFunctionsOfTheLast) {
  const auto send = [](const std::string& method) {
    // "lv={self_lv}=cut" arrives as 30, without what follows the second "=", and "bare", which has
    // no value, is left out.
    return action("networkRequest", "url='https://main.tillora.test/probe_" + method + "' method='" + method +
                                        "' params='lv={self_lv}=cut&bare' successCallBack='" + method +
                                        "' failCallBack='failed'");
  };
  const std::string homeTime = toText(app().startupData()->serverTime);
  // The two seconds move the clock away from the startup time. Without them the last check, that
  // the post carries another farmTime, could meet equal times.
  play(R"(answer probe_get json {"ecode":-1,"list":[7,8]}
          answer probe_post status 500
          wait 2000)");
  start(function("init", send("get") + send("post")) + function("get", say("no")) +
        function("post", say("{ecode} {list.1}")) + function("failed", say("{errorType} {ecode}")));
  play("wait 500");
  // Both requests end in the functions named by the second, so "get" never says "no". An ecode of
  // -1 still counts as success, and list.1 is 8 because items count from 0. The failed request
  // finds no ecode left over from the other answer.
  EXPECT_THAT(said(), testing::UnorderedElementsAre("-1 8", "8 null"));

  const std::string appkey = md5Hex(homeTime + "key10001");
  const server::Request get = requests("probe_get").at(0).request;
  EXPECT_EQ(get.method, "POST");
  EXPECT_EQ(get.query, (server::Fields{{"appkey", appkey},
                                       {"farmTime", homeTime},
                                       {"lv", "30"},
                                       {"requestMethod", "get"},
                                       {"showLoading", "false"}}));
  const server::Request post = requests("probe_post").at(0).request;
  EXPECT_EQ(post.form.at("appkey"), appkey);
  EXPECT_NE(post.form.at("farmTime"), homeTime);
}

TEST_F(ActivityFlowTest, ASignalGetsOneReply) {
  start(function("init", say("first") + say("second")) + function("replied", say("replied")));
  // Copied before the replies, because "replied" sends a signal itself and so changes lastSeq_.
  const uint32_t seq = lastSeq_;
  const auto reply = [this](const std::string& type, uint32_t to) {
    const auto signal = make<ConfigurableActivitySignalData>();
    signal->target = "control";
    signal->type = type;
    signal->data = "replied";
    signal->seq = to;
    app().dispatch(Consts::EVENT_CONFIGURABLE_ACTIVITY_CUSTOM_SIGNAL, signal);
  };
  reply("other", seq - 1);
  // Four replies bring one call, although both seq - 1 and seq stand for signals that were sent.
  for (const uint32_t to : {seq - 1, seq, seq, seq + 9}) reply("callbackFunction", to);
  EXPECT_THAT(said(), ElementsAre("first", "second", "replied"));
}

TEST_F(ActivityFlowTest, AFailingStartOrFinishIsReportedAndTheOthersGoOn) {
  const std::string fail = action("callFunction", "funName='showBag' funParams='no plot'") + say("never");
  install(activity("id='faulty' type='Preemtive'", function("init", fail) + function("fin", fail)) +
          announced("sound", "type='Preemtive'"));
  trigger();
  EXPECT_THAT(said(), ElementsAre("sound", "/sound", "sound"));
  // The three problems are "init" at the install, then "fin" and "init" at the next trigger. An
  // activity whose "init" failed therefore still counts as running and is ended like the others.
  EXPECT_THAT(rig_.takeProblems(), AllOf(testing::SizeIs(3), Each(testing::HasSubstr("activity faulty"))));
}

}  // namespace
}  // namespace tillora
