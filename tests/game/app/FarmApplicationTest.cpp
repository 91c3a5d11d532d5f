/*
 * Runs the application against the fixture's simulated device, loop and stage, and checks its
 * choice of texture level, its layers, account, clock, logout, time in the background, addresses
 * and links to modules. Modules are replaced through fakeModules by small recorders that note the
 * calls they get. Calling app() gives the running application and restart() ends that run, so
 * whatever should act on the start has to be set before app().
 */
#include "game/app/Consts.h"
#include "game/app/DeviceProfile.h"
#include "game/app/FarmVars.h"
#include "game/app/ORBExtension.h"
#include "game/app/api/IConfigurableActivityAPI.h"
#include "game/app/api/IWarehouseBagAPI.h"
#include "game/control/Module.h"
#include "game/mobile/Cookies.h"
#include "game/model/LoginData.h"
#include "game/model/LoginStore.h"
#include "game/model/PlayerData.h"
#include "game/model/StartupData.h"
#include "game/services/resource/Resource.h"
#include "game/utils/EventRecorder.h"
#include "runtime/core/Numbers.h"
#include "runtime/device/Device.h"
#include "runtime/device/Settings.h"
#include "runtime/display/Stage.h"
#include "tests/support/ApplicationTest.h"

namespace tillora {
namespace {

using testing::ElementsAre;
using FarmApplicationTest = ApplicationTest;

TEST(DeviceProfileTest, GoesByTheModelOrElseByTheScreen) {
  const std::pair<const char*, DeviceProfile> models[] = {
      {"iPhone2,1", {30, "LQ"}},  {"iPhone3,1", {45, "MQ"}}, {"iPhone3,2", {60, "HQ"}},
      {"iPhone10,3", {60, "HQ"}}, {"iPad1,1", {30, "MQ"}},   {"iPad2,1", {60, "HQ"}},
      {"iPod4,1", {30, "LQ"}},    {"iPod5,1", {60, "MQ"}},   {"Watch1,1", {60, "LQ"}}};
  // Each row gets the same scale of 0.5, so the differences come from the model. The last one
  // belongs to none of the iPhone, iPad or iPod families.
  for (const auto& [model, profile] : models) EXPECT_EQ(DeviceProfile::forIosModel(model, 0.5), profile) << model;

  EXPECT_EQ(DeviceProfile::forScreen(DeviceProfile::screenScale(800, 480)).textureLevel, "MQ");
  EXPECT_EQ(DeviceProfile::screenScale(1024, 768), 1);
  // The screen is 1.5 times as wide as the one above, yet the scale is 1.35, so it does not simply
  // follow the width.
  EXPECT_DOUBLE_EQ(DeviceProfile::screenScale(1536, 768), 1.35);
  EXPECT_NEAR(DeviceProfile::screenScale(2436, 1125), 2.02207, 1e-5);
}

TEST_F(FarmApplicationTest, TheStoredTextureLevelHoldsAndFallsAfterADeathWhileLoading) {
  std::vector<std::string> levels;
  // The level starts at HQ, falls to MQ after the first death, holds through the quiet run, falls
  // to LQ and stays there, as nothing lies below. The flag is set before app() because the level
  // is chosen during the start.
  for (bool died : {false, true, false, true, true}) {
    Consts::CHANGE_TEXUTRE_LEVEL = died;
    app();
    levels.push_back(Consts::TEXTURE_LEVEL);
    restart();
  }
  // Under a debugger the level is HQ, whatever the earlier runs have stored.
  device().capabilities.isDebugger = true;
  app();
  levels.push_back(Consts::TEXTURE_LEVEL);
  EXPECT_THAT(levels, ElementsAre("HQ", "MQ", "MQ", "LQ", "LQ", "HQ"));
}

TEST_F(FarmApplicationTest, BuildsItsLayersAndKeepsNativePressesFromTheScene) {
  std::vector<std::string> names;
  for (const auto& layer : app().appStage()->children()) names.push_back(layer->name());
  EXPECT_THAT(names, ElementsAre("moduleLayer", "dialogLayer", "loadingLayer", "tipLayer", "debugLayer"));
  EXPECT_EQ(app().loginScreensAsked, 1);

  int touches = 0;
  // Only the beginning of a touch counts, so the release after each tap adds nothing. The native
  // square covers 0 to 100, which takes the tap at 50 and leaves the one at 500 to the scene.
  stage().gpuStage().addEventListener(TouchEvent::TOUCH, owner(), [&](TouchEvent& touch) { touches += touch.began(); });
  app().appStage()->addChild(make<Sprite>())->graphics().beginFill(0).drawRect(0, 0, 100, 100);
  stage().tap({50, 50});
  stage().tap({500, 500});
  EXPECT_EQ(touches, 1);
}

TEST_F(FarmApplicationTest, AnAccountUpdateAnnouncesEachBalanceAndNeverOwesDiamonds) {
  // Nobody is signed in yet, and the call has to pass without a player to update.
  app().updateHostAccount(10);
  auto host = signIn();
  host->lumocash = 30;
  host->coupon = 2;
  int changes = 0;
  app().addEventListener(Consts::EVENT_CHANGE_HOSTPLAYER, owner(), [&] { ++changes; });
  // The amounts are added to the balances: money and exp start at 0 and become -10 and 5. 30 less
  // 50 would be -20, but lumocash stops at 0, while money may go below. NaN leaves the coupon at
  // 2.
  app().updateHostAccount(-10, 5, -50, kNaN);
  EXPECT_THAT((std::array{host->money, host->exp, host->lumocash, host->coupon}), ElementsAre(-10, 5, 0, 2));
  EXPECT_EQ(changes, 4);
  EXPECT_TRUE(host->me && app().isHostPlayer());
}

TEST_F(FarmApplicationTest, TheServersClockRunsOnBetweenSynchronisations) {
  app();
  loop().advance(12500);
  EXPECT_EQ(app().serverTime(), 0);
  app().setStartupData(make<StartupData>());
  // 12500 ms have passed and the clock tells whole seconds. Before there was startup data it stood
  // at 0.
  EXPECT_EQ(app().serverTime(), 12);

  app().setServerTime(1000);
  loop().advance(30000);
  // The clock runs at 1030 by now. 1001 is ignored while 1002 is taken further down, though both
  // lie behind 1030, so a new time is measured against the last one taken, 1000, and not against
  // the running clock.
  for (double ignored : {1001.0, kNaN, kInfinity}) app().setServerTime(ignored);
  EXPECT_EQ(app().serverTime(), 1030);
  EXPECT_EQ(Consts::serviceTime, 1000);
  app().setServerTime(1002);
  EXPECT_EQ(app().serverTime(), 1002);

  auto host = signIn();
  host->gamevipLv = 2;
  // The last second still counts: at 1002 the membership holds, at 1003 it is over.
  host->gamevip_endts = 1002;
  EXPECT_TRUE(app().isHostGameVIP() && !app().isHostGameYearVIP());
  loop().advance(1000);
  EXPECT_FALSE(app().isHostGameVIP());
}

TEST_F(FarmApplicationTest, LogoutForgetsThePlayerAndGoesBackToTheLoginScreen) {
  signIn();
  app().setLoginInfo(make<LoginData>());
  app().setServerTime(1000);
  LoginStore::setCached({.uin = "10001"});
  std::vector<std::string> unloaded;
  app().addEventListener(Consts::EVENT_UNLOAD_MODULE, owner(), [&](Event& e) { unloaded.push_back(e.data.toText()); });

  app().loginOut();
  loop().settle();
  EXPECT_EQ(unloaded.size(), 10u);
  // This module is not among the ten that a logout unloads.
  EXPECT_THAT(unloaded, testing::Not(testing::Contains(Consts::MODULE_COUPON_SHOP)));
  EXPECT_FALSE(app().hostPlayer() || app().currentPlayer() || app().loginInfo());
  EXPECT_EQ(app().serverTime(), 0);
  EXPECT_FALSE(LoginStore::cached());
  EXPECT_TRUE(app().appData().isReLogin);
  // One login screen was asked for at the start, the other by the logout.
  EXPECT_EQ(app().loginScreensAsked, 2);
}

TEST_F(FarmApplicationTest, OnlyALongStayInTheBackgroundEndsTheGame) {
  constexpr char kNotice[] = "您已长时间未操作";
  app();
  loop().setFrameRate(1);
  loop().advance(700000);
  // An activation without a stay in the background before it brings no notice, even after 700
  // seconds in the foreground.
  device().dispatch(Device::ACTIVATE);
  EXPECT_FALSE(showing(kNotice));

  // Exactly 600000 ms are still allowed, one more is not. The shorter stay goes first, since a
  // notice left on the screen would spoil its check.
  for (double stay : {600000, 600001}) {
    device().setActive(false);
    EXPECT_EQ(EventRecorder::reportFlag(), EventRecorder::APP_EXIT);
    EXPECT_FALSE(stage().gpuRunning());
    loop().advance(stay);
    device().setActive(true);
    // The rate was set to 1 above, so 60 shows that coming back sets it anew.
    EXPECT_EQ(loop().frameRate(), 60);
    EXPECT_EQ(bool(showing(kNotice)), stay > 600000);
  }
  loop().advance(1000);
  tap(named("okBtn"));
  EXPECT_TRUE(loop().hasQuit());
}

TEST_F(FarmApplicationTest, PackagedIconsAreAnsweredAtOnceAndMissingOnesNever) {
  std::vector<std::string> found;
  for (auto name : {"Tool_3_999999", "Tool_3_1", "Mine_99_999999", "Gem_999999_1"}) {
    // An icon that arrives without data would be noted with a question mark and fail the
    // comparison.
    app().loadResource(name,
                       [&](const Ref<Resource>& icon) { found.push_back(icon->url + (icon->hasData() ? "" : "?")); });
  }
  // Checked before the loop has turned, so the packaged icon was answered within the call. The
  // same check after settling shows that the missing ones are not answered later either.
  EXPECT_THAT(found, ElementsAre("Tool_3_1"));
  loop().settle();
  EXPECT_THAT(found, ElementsAre("Tool_3_1"));
}

TEST_F(FarmApplicationTest, AVersionedFileCannotBeSavedOutsideItsFolder) {
  EXPECT_TRUE(app().saveVersionResource("act/bg.jpg", "x"));
  EXPECT_FALSE(app().saveVersionResource("../../../escaped.jpg", "x"));
}

TEST_F(FarmApplicationTest, TestServerModeMovesAllAssetsButTextureBlobs) {
  setSetting("hosts.asset", "assets.tillora.test");
  setSetting("hosts.test_asset", "test-assets.tillora.test");
  EXPECT_EQ(app().replaceCurlowUrl("http://assets.tillora.test/a.png"), "http://assets.tillora.test/a.png");
  Consts::DEBUG_SERVER = true;
  // A moved address keeps its query and becomes https. A texture blob stays on its host and is
  // turned to http. A host that merely begins with the asset host is another host and is left
  // alone.
  const std::pair<const char*, const char*> cases[] = {
      {"http://assets.tillora.test/a.png?v=1", "https://test-assets.tillora.test/a.png?v=1"},
      {"https://assets.tillora.test/a.texture", "http://assets.tillora.test/a.texture"},
      {"https://assets.tillora.test.example/a.png", "https://assets.tillora.test.example/a.png"}};
  for (const auto& [url, moved] : cases) EXPECT_EQ(app().replaceCurlowUrl(url), moved);
}

TEST_F(FarmApplicationTest, AsksForTheDevicesFactsUntilItHasThem) {
  struct Phone final : NativeExtension {
    Value call(std::string_view function, const Value::List&) override {
      return function == "getDeviceInfo" ? Value(description) : Value();
    }
    std::string description = "unknown";
  };
  auto phone = make<Phone>();
  device().addExtension(ORBExtension::EXTENSION_ID, phone);
  // The answer has no pair of name and value, so nothing is kept and the next call asks the
  // extension again.
  EXPECT_TRUE(app().getPhoneMsg().isNone());
  // The blanks within a value go, the wide one too, which makes X1. The empty piece and the one
  // without a colon give no key.
  phone->description = "MODEL: X　1,,odd,MANUFACTURER:Y2";
  EXPECT_THAT(app().getPhoneMsg().keys(), ElementsAre("MODEL", "MANUFACTURER"));
  phone->description = "MODEL:other";
  // Once there are facts they are kept, and the changed description is not read.
  EXPECT_EQ(app().getPhoneMsg()["MODEL"], "X1");
}

TEST_F(FarmApplicationTest, ALinkOpensOutsideOrInAPageThatTellsItsActivityWhenItCloses) {
  struct Activities final : FarmModule, IConfigurableActivityAPI {
    using FarmModule::FarmModule;
    void showActivityEnter(bool) override {}
    void listenEvent(const std::string&, const std::string&, const std::string&) override {}
    void removeEvent(const std::string&) override {}
    void executeFun(const std::string& function, const std::string& id) override { ran.push_back(id + function); }
    std::vector<std::string> ran;
  };
  auto activities = make<Activities>("");
  app().fakeModules[Consts::MODULE_CONFIGURABLE_ACTIVITY] = activities;
  std::vector<std::string> opened;
  device().linkOpener = [&](const std::string& url) { opened.push_back(url); };
  const std::string url = "https://asset.tillora.test/rules.html";

  app().openURL(url);
  app().openURL(url, "_internal", "thank", "7");
  // The second address went to a page inside the game, so the device was asked to open just one.
  EXPECT_THAT(opened, ElementsAre(url));
  EXPECT_TRUE(activities->ran.empty());
  tap(named("DefaultCloseButton"));
  // The recorder puts the id before the function: 7, then thank.
  EXPECT_THAT(activities->ran, ElementsAre("7thank"));
}

TEST_F(FarmApplicationTest, ShortcutsReachAModuleOnlyWhileItRuns) {
  struct Warehouse final : FarmModule, IWarehouseBagAPI {
    using FarmModule::FarmModule;
    void openView() override {}
    void openBag(const Ref<Object>&, bool) override {}
    void closeBag() override { calls.push_back("close"); }
    void addWarehouseItem(const std::string& type, int id, int num, int subType) override {
      calls.push_back(fmt::format("{} {} {} {}", type, id, num, subType));
    }
    void resetWarhouseBag() override {}
    std::vector<std::string> calls;
  };
  // No warehouse runs yet, so this call does nothing that shows; the same call further down closes
  // the bag.
  app().showHive();
  EXPECT_EQ(app().getActivityInMenu(), 0);

  auto warehouse = make<Warehouse>("");
  app().fakeModules[Consts::MODULE_WAREHOURSE] = warehouse;
  app().removeItemFromWarehouse("crop_product", 2, 5);
  app().showHive();
  // A removal is an addition of a negative number: 5 becomes -5, with -1 for the subtype that was
  // not given.
  EXPECT_THAT(warehouse->calls, ElementsAre("crop_product 2 -5 -1", "close"));
}

}  // namespace
}  // namespace tillora
