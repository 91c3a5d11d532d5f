#include "tests/support/ApplicationTest.h"

#include "game/app/Consts.h"
#include "game/control/Module.h"
#include "game/control/NMXCtrlr.h"
#include "game/control/VRToolProxy.h"
#include "game/managers/ModuleManager.h"
#include "game/services/resource/Resource.h"
#include "runtime/core/Text.h"
#include "runtime/device/RemoteNotifier.h"
#include "runtime/display/Stage.h"

namespace tillora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Journal {
  std::vector<std::string> lines;
};

struct Probe final : FarmModule {
  using FarmModule::FarmModule;
  void initController() override {}
  void onGameLoop(int elapsed) override {
    perRun<Journal>().lines.push_back(fmt::format("{} {}", name(), elapsed));
    notify(std::exchange(duringPass, {}));
  }
  Callback<> duringPass;
};

using ModuleTest = ApplicationTest;

TEST_F(ModuleTest, EachLoadMakesANewModuleAndARunningOneIsLeftAlone) {
  auto layer = make<Sprite>();
  app().registerModule<Probe>("a", layer);
  app().registerModule<Probe>("b", layer);
  EXPECT_EQ(layer->name(), "b");
  EXPECT_THAT([&] { app().registerModule<Probe>("a"); }, ThrowsMessage<std::exception>("a已经被注册了!"));
  EXPECT_FALSE(app().getModule("a"));

  std::string outcomes;
  for (auto name : {"a", "a", "unknown"})
    app().loadModule(
        name, [&] { outcomes += "+"; }, [&] { outcomes += "-"; });
  EXPECT_EQ(outcomes, "+--");
  auto first = app().getModule("a").as<Probe>();
  EXPECT_TRUE(first->container() == layer);
  EXPECT_TRUE(ModuleManager::gi().getModule("a") == first);

  app().unloadModule("a");
  EXPECT_FALSE(first->app());
  EXPECT_FALSE(app().getModule("a") || ModuleManager::gi().getModule("a"));
  app().loadModule("a");
  EXPECT_TRUE(app().getModule("a") && app().getModule("a") != first);
}

TEST_F(ModuleTest, APackageIsFetchedSecurelyBeforeItsModuleStarts) {
  answer("broken.txt", "", 404);
  app().registerModule<Probe>("good", nullptr, "http://assets.tillora.test/good.txt");
  app().registerModule<Probe>("broken", nullptr, "http://assets.tillora.test/broken.txt");
  int failures = 0;
  for (auto name : {"good", "good", "broken"}) app().loadModule(name, {}, [&] { ++failures; });
  EXPECT_FALSE(app().getModule("good"));
  loop().advance(30000);
  EXPECT_TRUE(app().getModule("good"));
  EXPECT_FALSE(app().getModule("broken"));
  EXPECT_EQ(failures, 2);
  EXPECT_THAT(received("good.txt").at(0).url, testing::StartsWith("https:"));
}

TEST_F(ModuleTest, APassSkipsModulesThatCameOrWentDuringIt) {
  for (auto name : {"a", "b", "c"}) app().registerModule<Probe>(name);
  app().loadModule("a");
  app().loadModule("b");
  app().getModule("a").as<Probe>()->duringPass = [&] {
    app().unloadModule("b");
    app().loadModule("c");
  };
  loop().setFrameRate(10);
  loop().advance(1050);
  app().setMainloop(true);
  app().setMainloop(true);
  loop().advance(200);
  app().setMainloop(false);
  loop().advance(200);
  EXPECT_THAT(perRun<Journal>().lines, ElementsAre(testing::MatchesRegex("a 1[01].."), "a 100", "c 100"));
}

TEST_F(ModuleTest, ListenersHearInTheOrderTheyCameWhateverTheirPriority) {
  std::string order;
  app().addEventListener("e", owner(), [&] { order += "1"; });
  app().addEventListener(
      "e", owner(), [&] { order += "2"; }, 10);
  app().dispatch("e");
  EXPECT_EQ(order, "12");
}

TEST_F(ModuleTest, TheTokenOfRemoteNotificationsIsKeptButNotLogged) {
  struct Subscriber final : Application {
    using Application::setupRemoteNotificationService;
  };
  auto subscriber = make<Subscriber>();
  subscriber->setupRemoteNotificationService();
  EXPECT_FALSE(subscriber->isSupportRemoteNotifiction() || subscriber->remoteNotifier()->subscribed());

  RemoteNotifier::supportedNotificationStyles() = {"alert"};
  subscriber->setupRemoteNotificationService();
  EXPECT_TRUE(subscriber->isSupportRemoteNotifiction() && subscriber->remoteNotifier()->subscribed());
  subscriber->remoteNotifier()->dispatch(RemoteNotifier::TOKEN, "s3cret");
  EXPECT_EQ(subscriber->tokenId(), "s3cret");
  EXPECT_THAT(join(traced_, "\n"), testing::Not(HasSubstr("s3cret")));
}

TEST_F(ModuleTest, AControllerReplacesTheLastOfItsClassButNotUnderOtherKeys) {
  struct Controller final : NMXCtrlr {
    using NMXCtrlr::NMXCtrlr;
  };
  app();
  auto& controllers = NMXCtrlrManager::instance();
  auto first = controllers.registerCtrlr<Controller>("first");
  auto second = controllers.registerCtrlr<Controller>();
  EXPECT_TRUE(controllers.getCtrlr<Controller>() == second);
  EXPECT_TRUE(controllers.getCtrlrByKey("first") == first);
  EXPECT_FALSE(controllers.getCtrlrByKey(""));
}

class VRToolProxyTest : public ApplicationTest {
 protected:
  static constexpr char kPath[] = "cgi_farm_get_virtualtools";

  VRToolProxyTest() { app(); }
  bool load() {
    auto called = std::make_shared<bool>();
    VRToolProxy::registered()->requestVRTools([called] { *called = true; });
    loop().settle();
    return *called;
  }
};

TEST_F(VRToolProxyTest, AsksOnceUntilTheNextLogin) {
  auto tools = VRToolProxy::registered();
  answer(kPath, R"({"ecode":0,"virtualtool":[{"id":7,"num":1,"name":"晶石"},{"id":7,"num":"5"}]})");
  EXPECT_TRUE(load() && load());
  EXPECT_EQ(received(kPath).size(), 1u);
  EXPECT_EQ(tools->getVRToolNum(7), 5);
  EXPECT_EQ(tools->getVRTool(7)->itemName, "晶石");

  answer(kPath, R"({"ecode":0})");
  app().loadModule(Consts::MODULE_INITIALZE);
  EXPECT_EQ(received(kPath).size(), 2u);
  EXPECT_EQ(tools->getVRToolNum(7), 5);

  tools->updateVRTool(7, -9);
  tools->updateVRTool(8, -9);
  EXPECT_EQ(tools->getVRToolNum(7), 0);
  EXPECT_EQ(tools->getVRToolNum(8), -9);
}

TEST_F(VRToolProxyTest, ARefusalIsSilentAndAFailureIsNot) {
  answer(kPath, R"({"ecode":-1})");
  EXPECT_FALSE(load());
  EXPECT_FALSE(showing("系统繁忙"));

  stall(kPath);
  EXPECT_FALSE(load());
  loop().advance(9900);
  EXPECT_FALSE(showing("系统繁忙"));
  EXPECT_GT(named("loadingLayer").as<Container>()->numChildren(), 0);
  loop().advance(200);
  EXPECT_TRUE(showing("系统繁忙,请稍后重试!"));
  loop().advance(3000);
  EXPECT_EQ(named("loadingLayer").as<Container>()->numChildren(), 0);
}

}  // namespace
}  // namespace tillora
