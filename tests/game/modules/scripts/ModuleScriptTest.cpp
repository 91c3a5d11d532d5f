/*
 * Runs the activity module with scripts served by a test peer and judges the result mostly by the
 * events the application sends. A test first lists its scripts with serve() or serveMain(), then
 * calls start(), which hands the list to ScriptConfig, so a script served later is not in it.
 * Events are joined into one string in which each entry ends with a space, so comparing it checks
 * order and number at once. Time moves only when the loop is advanced, which lets the tests cover
 * delays without waiting.
 */
#include "game/modules/scripts/ModuleScript.h"

#include "game/app/Consts.h"
#include "game/configs/ScriptConfig.h"
#include "game/debug/Debugger.h"
#include "game/debug/LogBatch.h"
#include "game/model/LoginData.h"
#include "game/model/PlayerData.h"
#include "game/modules/scripts/ScriptUtil.h"
#include "game/parser/DY.h"
#include "game/parser/Script.h"
#include "game/services/resource/ResourceLoader.h"
#include "runtime/core/Codecs.h"
#include "runtime/core/Json.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Text.h"
#include "runtime/device/Settings.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "runtime/storage/NativeFiles.h"
#include "runtime/tween/Tween.h"
#include "tests/support/ApplicationTest.h"

namespace tillora {
namespace {

using testing::HasSubstr;

// The word by which a main script says that it is ready. Without it, start-up is completed only
// after a delay.
constexpr char kReady[] = R"(ScriptModule.dispatchEventer(app, "scptAllInitComplete");)";

class ModuleScriptTest : public ApplicationTest {
 protected:
  // Lists a script and has the peer serve it.
  Value serve(const std::string& name, const std::string& bytes) {
    answer(name + "_v_1.apt", bytes);
    const Value entry = Value::map({{"url", "http://" + setting("hosts.asset") + "/" + name + "_v_1.apt"}});
    // The list and the caller share this map, so setting "url" or "sha256" on the returned value
    // still changes the listed entry. That works only until start() turns the list into JSON.
    list_.push(entry);
    return entry;
  }

  // Wraps the two pieces of source in a ScptMain class. The first runs as soon as the script is
  // created, the second holds its fields, functions and imports.
  Value serveMain(const std::string& constructor, const std::string& members = "") {
    return serve("ScptMain", "public class ScptMain { function ScptMain() {" + constructor + "}" + members + "}");
  }

  void start() {
    ScriptConfig::parse(toJson(Value::map({{"scpt", list_}})), {});
    ScriptUtil::initialize();
    Debugger::init(0);
    // Listening begins before the module is loaded, as events sent during loading would be missed
    // otherwise. An event is noted by its text if it carries one, else by its type, so "said"
    // never appears by name.
    for (auto type : {"scptInitialize", "scriptInitializeComplete", "scptDestroy", "said"}) {
      app().addEventListener(type, owner(), [this](Event& event) { events_ += event.data.textOr(event.type) + " "; });
    }
    app().loadModule(Consts::MODULE_ACTIVITY);
    loop().advance(200);
  }

  // Lets one test go through several runs: the application is replaced, and neither scripts nor
  // events of the last run carry over.
  void startAfresh() {
    restart();
    list_ = Value::list();
    events_.clear();
  }

  Value list_ = Value::list();
  std::string events_;
};

TEST_F(ModuleScriptTest, RunsTheMainScriptUntilLogout) {
  // Served compressed, so unpacking is tested as well. APP_ID is not declared in the script; it
  // has to come from the class named in extendsSuperClass. The second addListener for the same
  // event must replace the first, or "never" would be noted.
  const std::string bytes = compress(std::string(R"(
      public class ScptMain extends Base {
        var extendsSuperClass = "game.app.Consts";
        function ScptMain() { ScriptModule.addListener(app, "scptInitialize", never); ScriptModule.addListener(app, "scptInitialize", onStart);
                              app.addEventListener("scptDestroy", onEnd); }
        function never() { say("never"); }
        function onEnd() { say("bye"); }
        function say(text) { ScriptModule.dispatchEventer(app, "said", text); }
        function onStart(e) { say(APP_ID); )") +
                                     kReady + "}}");
  // The digest is taken over the compressed bytes as they are served, and its capital letters must
  // not matter.
  serve("ScptMain", bytes).set("sha256", toUpper(sha256Hex(bytes)));
  start();
  EXPECT_EQ(events_, "scptInitialize 353 scriptInitializeComplete ");
  // The entry was listed with http, yet the request has to go out over https.
  EXPECT_THAT(received("ScptMain").at(0).url, testing::StartsWith("https:"));

  const Weak<DY> main = ScriptUtil::getRes("ScptMain").as<DY>();
  ASSERT_TRUE(main);
  events_.clear();
  app().loginOut();
  // Neither a late word of readiness nor 20 seconds, longer than the start-up delay, may complete
  // the start-up after logout.
  app().dispatch("scptAllInitComplete");
  loop().advance(20'000);
  EXPECT_EQ(events_, "scptDestroy bye ");
  // Only a weak reference is held here, so it shows that logout released the script with all its
  // listeners.
  EXPECT_FALSE(main);
}

TEST_F(ModuleScriptTest, SkipsAScriptThatIsFaultyOrNotTrusted) {
  // Registered in the constructor, this listener would say "alive" if a rejected script stayed
  // active. In the second case it is already in place when the constructor fails, so the failure
  // has to undo it.
  const std::string listen = R"(app.addEventListener("scriptInitializeComplete", alive);)";
  const std::string alive = R"(function alive() { ScriptModule.dispatchEventer(app, "said", "alive"); })";
  const auto servedFrom = [&](const std::string& url) {
    serveMain(listen, alive).set("url", url + "/ScptMain_v_1.apt");
  };
  // Each case pairs a way to spoil the script with a piece of the expected log text. In the fifth,
  // the asset host stands before the @ and is merely a user name; the host that counts is
  // elsewhere.test. The last replaces the served script with a 404.
  const std::pair<Callback<>, std::string> cases[] = {
      {[&] { serveMain("if (x) return;"); }, "语法错误"},
      {[&] { serveMain(listen + "no.such.thing();", alive); }, "出错"},
      {[&] { serveMain(listen, alive).set("sha256", sha256Hex("another")); }, "digest"},
      {[&] { servedFrom("https://elsewhere.test"); }, "trusted host"},
      {[&] { servedFrom("https://" + setting("hosts.asset") + "@elsewhere.test"); }, "trusted host"},
      {[&] { serveMain(""), answer("ScptMain", "", 404); }, "ByteArray is null."},
  };
  for (const auto& [prepare, reason] : cases) {
    startAfresh();
    prepare();
    start();
    // Start-up completes at once without scptInitialize, just as it does when no script is listed.
    EXPECT_EQ(events_, "scriptInitializeComplete ") << reason;
    EXPECT_THAT(Debugger::getLogBatch()->getAllToString(), HasSubstr(reason));
    EXPECT_TRUE(ScriptUtil::getRes("ScptMain").isNull());
  }
}

TEST_F(ModuleScriptTest, StartUpGoesOnWithoutAMainScriptOrItsWord) {
  start();
  EXPECT_EQ(events_, "scriptInitializeComplete ");

  startAfresh();
  serveMain("");
  start();
  // The script ran but never gave its word, so only scptInitialize has been sent. Another 15
  // seconds must complete the start-up without it.
  EXPECT_EQ(events_, "scptInitialize ");
  loop().advance(15'000);
  EXPECT_EQ(events_, "scptInitialize scriptInitializeComplete ");
}

TEST_F(ModuleScriptTest, AScriptThatArrivesAfterLogoutIsNotRun) {
  serveMain(R"(app.showAlert("late");)");
  // The answer is held back until release(), which puts the logout between the request and the
  // arrival of the script. No scptInitialize may be sent either.
  stall("ScptMain");
  start();
  app().loginOut();
  release();
  loop().advance(200);
  EXPECT_FALSE(showing("late"));
  EXPECT_EQ(events_, "scptDestroy ");
}

TEST_F(ModuleScriptTest, NothingOutlivesARunThatEndsWithoutLogout) {
  // The script ties itself to the application in several ways: as a listener, as a property of
  // app, as a named API and through a reference to itself. Ending the run must break all of these,
  // or one of the weak references below would survive.
  serveMain(R"(ScriptModule.addListener(app, "said", ScptMain); app.mine = this; Script.addAPI("main", this);)",
            "var self = this;");
  start();
  const Weak<Object> application = &app();
  const Weak<DY> main = ScriptUtil::getRes("ScptMain").as<DY>();
  ASSERT_TRUE(main);
  restart();
  EXPECT_FALSE(application);
  EXPECT_FALSE(main);
}

TEST_F(ModuleScriptTest, LoadsBatchesInOrder) {
  // "Second" is not served. It must be reported as failed in its own place and not keep "Third"
  // from loading.
  serve("First", "public class First\r\n{}");
  serve("Third", "public class Third{}");
  // "Late" is added and loading started again while the first batch is under way. The single
  // result list expected below shows that this neither changes the first batch nor reports a
  // second one by then.
  serveMain(R"(for each (var name in ["First", "Second", "Third"]) { scriptLoader.addScript(name); }
               scriptLoader.startLoadScript(done); scriptLoader.addScript("Late"); scriptLoader.startLoadScript(done);)",
            R"(function done(results) { ScriptModule.dispatchEventer(app, "said", Script.encode(results)); })");
  start();
  EXPECT_EQ(
      events_,
      R"(scptInitialize [{name:"First",isSucceed:true},{name:"Second",isSucceed:false},{name:"Third",isSucceed:true}] )");
  EXPECT_TRUE(ScriptUtil::getRes("Third").as<DY>());
}

TEST_F(ModuleScriptTest, ScriptsUseTheApplicationButCannotReadTheLogin) {
  const auto host = signIn();
  EXPECT_EQ(Script::getAPI("app").as<IFarmApplication>().get(), &app());
  const auto login = make<LoginData>();
  login->uin = "10001";
  // All three fields hold a value, so the gaps in the result come from hiding them and not from
  // their being empty. The script gets the uin, nothing for the next three, and an empty object
  // for the login as a whole.
  login->token = login->cookies = login->g_tk = "secret";
  app().setLoginInfo(login);
  answer("cgi_prize", R"({"ecode":0,"gold":25})");
  serveMain(R"(var info = app.loginInfo;
               ScriptModule.dispatchEventer(app, "said", Script.encode([info.uin, info.token, info.cookies, info.g_tk, info]));
               ScriptUtil.requestByURL("https://)" +
                setting("hosts.main") + R"(/cgi_prize", null, {act:"get"}, onPrize, null);)",
            R"(import game.modules.scripts.ScriptUtil;
               function onPrize(e) { app.showDialog("prize " + e.postParam.act, credit, e.data.gold, true); }
               function credit(gold) { app.updateHostAccount(gold); })");
  // Read before the start, because the script sends its request from the constructor. The 25 gold
  // pass from the answer through the dialog to credit(), and are paid only once okBtn is tapped.
  const double before = host->money;
  start();
  EXPECT_THAT(events_, HasSubstr(R"(["10001",,,,{}])"));

  loop().advance(1000);
  ASSERT_TRUE(showing("prize get"));
  tap(named("okBtn"));
  EXPECT_EQ(host->money, before + 25);
}

TEST_F(ModuleScriptTest, TheLoginsCookieGoesToTheGamesOwnHostsOnly) {
  const auto login = make<LoginData>();
  login->cookies = "token=secret";
  app().setLoginInfo(login);
  const std::string own = setting("hosts.main"), other = "other.tillora.test";
  // In the third case the game's host is only the user name before the @, so the request goes to
  // the other host and must carry no cookie.
  const std::pair<std::string, std::string> cases[] = {
      {"http://" + own, login->cookies},
      {"https://" + other, ""},
      {"https://" + own + "@" + other, ""},
      {"HTTP://" + own, ""},  // This one would travel in the clear.
  };
  size_t sent = 0;
  for (const auto& [origin, cookie] : cases) {
    ScriptUtil::requestByURL(origin + "/cgi_probe");
    // Requests pile up under one name, so the counter picks the one just sent. The loop is not
    // advanced, as the request is recorded during the call.
    EXPECT_EQ(received("cgi_probe").at(sent++).header("Cookie"), cookie) << origin;
  }
}

TEST_F(ModuleScriptTest, ScriptsCannotPlantScriptsLeaveStorageOrReadPasswords) {
  const auto password = app().appStage()->addChild(make<TextField>());
  password->setName("password");
  password->setDisplayAsPassword(true);
  // The field must hold a text, or reading nothing from it below would prove nothing.
  password->setHtmlText("secret");
  app().rsLoader()->start();
  start();
  Script::init(app().appStage());
  Script::execute("import game.utils.Utils;");

  // These calls succeed first, which shows that the refusals below are due to their arguments and
  // not to a function that cannot work here.
  for (auto allowed : {R"(app.appendBytesToVFS("https://a.test/a.bin", "x"))",
                       R"(app.saveVersionResource("a_1.xml", "x"))", R"(Utils.saveToLocal("app-storage:/a", "x"))"}) {
    EXPECT_TRUE(Script::eval(allowed).truthy()) << allowed;
  }
  // Refused are script files and packages by name, paths that climb with "..", and places outside
  // the app's storage. One path climbs only to enter the private folder by a detour.
  const std::string refused[] = {
      R"(app.appendBytesToVFS("https://a.test/ScptMain_v_2.apt", "x"))",
      R"(app.saveVersionResource("update_9.vfs", "x"))",
      R"(app.saveVersionResource("../../../a", "x"))",
      R"(Utils.saveToLocal("app-storage:/../a", "x"))",
      R"(Utils.saveToLocal("app:/a", "x"))",
      fmt::format(R"(Utils.saveToLocal("app-storage:/a/../{}/keychain", "x"))", kPrivateFolder),
      "stageRoot.password.text",
      "stageRoot.password.htmlText",
  };
  for (const std::string& attempt : refused) EXPECT_FALSE(Script::eval(attempt).truthy()) << attempt;
}

TEST_F(ModuleScriptTest, EndlessTweensEndAtLogout) {
  // A repeat of -1 has no end of its own, so only logout can stop it. The sprite is registered as
  // an API to let the test ask for it from outside.
  serveMain(R"(var s = new runtime.display.Sprite(); Script.addAPI("moved", s); Tween.to(s, 1, {x: 9, repeat: -1});)",
            "import runtime.tween.Tween;");
  start();
  ASSERT_TRUE(isTweening(Script::getAPI("moved").object()));
  app().loginOut();
  EXPECT_FALSE(isTweening(Script::getAPI("moved").object()));
}

TEST_F(ModuleScriptTest, ScriptsFillAndTurnPages) {
  // With two entries to a page, initData fills "a" and "b", and nextPage fills "c" at position 0
  // again. Everything is noted before scptInitialize because the constructor does the work.
  serveMain(R"(var page = new game.widgets.NMXPage();
               page.initData(["a", "b", "c"], Sprite, 1, 2, 10, 10, fill); page.nextPage();)",
            R"(import runtime.display.Sprite;
               function fill(item, entry) { ScriptModule.dispatchEventer(app, "said", entry + item.x); })");
  start();
  EXPECT_EQ(events_, "a0 b15 c0 scptInitialize ");
}

TEST_F(ModuleScriptTest, AMissingObjectDoesNotBringTheGameDown) {
  start();
  Script::execute("import game.utils.EffHelper; EffHelper.addBrightenEffect(null); EffHelper.breathGlowEffect();");
  // A missing argument must surface as an exception that the caller can catch.
  EXPECT_THROW(Script::eval("new game.services.resource.NatImage()"), reflect::Error);
}

}  // namespace
}  // namespace tillora
