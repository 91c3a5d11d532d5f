// The mine's scene, its visitor mode and the way in and out, played against the local service.
#include <algorithm>

#include <fmt/core.h>

#include "desktop/Options.h"
#include "game/app/Consts.h"
#include "game/app/ConstsEvent.h"
#include "game/app/IFarmApplication.h"
#include "game/gpu/SingleTexture.h"
#include "game/guest/GuestModeManager.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/mainscene/ModuleMainScene.h"
#include "game/modules/mainscene/mine/MineAPI.h"
#include "game/modules/mainscene/mine/MineController.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/shell/MineResInit.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "runtime/core/Json.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/gpu/Image.h"
#include "runtime/gpu/Sprite.h"
#include "server/Player.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

class MineSceneTest : public GameTest {
 protected:
  using GameTest::GameTest;

  void enterMine(const std::string& account = "farmer") {
    play("account " + account + "\ninclude common/farm.journey\ntap mineEntrance\nuntil mineView 30000\nwait 500");
  }
  Ref<MineView> view() { return app().getMineAPI()->getMineView(); }
  Ref<MineModel> model() { return app().getMineAPI()->getMineModel(); }
  bool has(std::string_view path) { return static_cast<bool>(find(std::string(path))); }
  Ref<DisplayObject> onScene(std::string_view name) {
    return view()->gameLayer()->getChildByName("mineScene").as<Container>()->getChildByName(name);
  }
  // Whether a picture of the scene shows that region of the atlas.
  bool shows(std::string_view name, std::string_view region) {
    const Ref<gpu::Image> image = onScene(name).as<gpu::Image>();
    const Ref<SingleTexture> texture = FarmAssetsManager::findBatchTexture(region);
    return image && texture && image->texture() == texture->texture();
  }
  size_t sent(std::string_view path) { return requests(path).size(); }
};

PitRecord pit(std::string_view json) { return PitRecord(*parseJson(json)); }

TEST(MineSceneRulesTest, TheOreEstimateIsHoursTimesEfficiencyTimesTheMinesShare) {
  // 90 minutes at efficiency 40 on a mine that yields half: ceil(1.5 × 40 × 0.5).
  EXPECT_EQ(MineView::estimateOre(90 * 60, 40, 0.5, 200), 30);
  EXPECT_EQ(MineView::estimateOre(90 * 60, 40, 0.5, 50), 25);  // Capped at half the load.
  EXPECT_EQ(MineView::estimateOre(1, 40, 0.3, 200), 1);
  EXPECT_EQ(MineView::estimateOre(0, 40, 0.3, 200), 0);
}

TEST(MineSceneRulesTest, AnOccupantMayBeChasedOnceItHasWorkedItsShare) {
  const double start = 1'000'000;
  struct Case {
    const char* pit;
    double minutes;
    bool live;
    const char* label;
  };
  const Case kCases[] = {
      {R"({"b_t":1000000,"power":100,"pk_rate":30})", 31, true, "选择我的工人"},
      {R"({"b_t":1000000,"power":100,"pk_rate":30})", 30, false, "剩余0分钟"},
      {R"({"b_t":1000000,"power":100,"pk_rate":30})", 12.9, false, "剩余18分钟"},
      // A negative share stands for 60 per cent.
      {R"({"b_t":1000000,"power":100,"pk_rate":-1})", 61, true, "选择我的工人"},
      {R"({"b_t":1000000,"power":100,"pk_rate":-1})", 60, false, "剩余0分钟"},
      {R"({"b_t":1000000,"power":100,"pk_rate":30,"safe":1})", 500, false, "安全卡生效中"},
      {R"({"b_t":"1000000","power":"100","pk_rate":"30","safe":true})", 500, false, "安全卡生效中"},
  };
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.pit + std::string(" after ") + std::to_string(each.minutes));
    EXPECT_EQ(MineView::canChase(pit(each.pit), start + each.minutes * 60), each.live);
    EXPECT_EQ(MineView::chaseLabel(pit(each.pit), start + each.minutes * 60), each.label);
  }
}

TEST(MineSceneRulesTest, TheLoadingBarShowsWholePerCents) {
  EXPECT_EQ(MineResInit::progressFrame(0.004), 1);
  EXPECT_EQ(MineResInit::progressFrame(0.5), 50);
  EXPECT_EQ(MineResInit::progressFrame(0.999), 99);
  EXPECT_EQ(MineResInit::progressFrame(1.7), 100);
}

TEST_F(MineSceneTest, TheOwnMineShowsItsPitsAndSigns) {
  enterMine();
  for (const std::string pit : {"4", "5", "6"}) {
    EXPECT_TRUE(onScene("unlockVisual" + pit));
    EXPECT_TRUE(shows("pit_pz_" + pit, "mine.mineView.paizi_0"));
    EXPECT_TRUE(shows("pit_num_" + pit, "mine.mineView.kdnum0_" + pit));
  }
  EXPECT_TRUE(shows("pit_pz_1", "mine.mineView.paizi_1"));
  EXPECT_FALSE(onScene("unlockVisual3"));
  EXPECT_TRUE(onScene("plusImg"));
  EXPECT_TRUE(onScene("workingVisual2"));
  EXPECT_TRUE(onScene("tipArea3"));
  EXPECT_FALSE(onScene("tipArea1"));
  EXPECT_TRUE(has("cooperativeBtn"));
  EXPECT_TRUE(has("EquipBt"));
  EXPECT_FALSE(has("dreamyArenaEnterBtn"));  // The arena is switched off.
  // Miner 8's ore waits: the progress tip shows just left of the progress button, level with its middle.
  const Ref<DisplayObject> tip = find("progressTip");
  const Ref<DisplayObject> progress = find("progressBtn");
  ASSERT_TRUE(tip && progress && tip->visible());
  EXPECT_EQ(tip->parent(), progress->parent());
  EXPECT_NEAR(tip->x() + tip->width(), progress->x(), 1e-6);
  EXPECT_NEAR(tip->y() + tip->height() / 2, progress->y() + progress->height() / 2, 1e-6);

  // A locked pit's sign does nothing; a pit below the top level asks for its level-up.
  play("tap pit_pz_5\nwait 300");
  EXPECT_TRUE(view());
  model()->_homeData.pit(1).set("p_lv", model()->getPitMaxLevel());
  play("tap pit_pz_1\nuntil \"矿洞已达最高等级。\"");

  // The tour's places lie on the screen.
  const MineView::NatLocation warehouse = view()->getNatLocationXY("warehouse");
  EXPECT_TRUE(warehouse.found && warehouse.sized);
  EXPECT_GT(warehouse.width, 0);
  const MineView::NatLocation plus = view()->getNatLocationXY("plusImg");
  const MineView::BackgroundScale scale = view()->getBackgroundScale();
  EXPECT_TRUE(plus.found && !plus.sized);
  EXPECT_NEAR(plus.x, view()->gameLayer()->getChildByName("mineScene")->x() + 960 * scale.wscaleX * scale.scaleX, 1e-9);
  EXPECT_FALSE(view()->getNatLocationXY("nothing").found);
}

TEST_F(MineSceneTest, ALevelledPitsSignAndNumberShowItsNewLevel) {
  enterMine();
  EXPECT_TRUE(shows("pit_pz_2", "mine.mineView.paizi_1"));
  EXPECT_TRUE(shows("pit_num_2", "mine.mineView.kdnum1_2"));
  play("tap pit_pz_2\ntap btnLevelUp\nuntil \"升级成功。\"\nabsent mine.mineView.PitLevelUpPanel");
  EXPECT_TRUE(shows("pit_pz_2", "mine.mineView.paizi_2"));
  EXPECT_TRUE(shows("pit_num_2", "mine.mineView.kdnum2_2"));
  EXPECT_TRUE(shows("pit_num_1", "mine.mineView.kdnum1_1"));  // The other pits keep theirs.
}

TEST_F(MineSceneTest, TwoMinersThatFinishInOneSecondReloadTwice) {
  enterMine();
  withPlayer([](const server::Player& player) {
    Value mine = player.record("mine");
    for (const Value& miner : mine["miner"].values()) {
      const int id = miner["id"].toInt();
      if (id != 1 && id != 2) continue;
      miner.set("b_t", player.world().now - miner["power"].toInt() * 60 + 20).set("f_uin", player.uin());
      miner.set("f_index", 1).set("output", 0);
    }
    player.setRecord("mine", mine);
  });
  view()->reloadHome();
  play("wait 1000");
  ASSERT_EQ(view()->workTimer().size(), 2u);
  const size_t before = sent("act=index");
  play("wait 22000");
  EXPECT_EQ(sent("act=index") - before, 2u);
}

TEST_F(MineSceneTest, ThePictureOfTheWarehouseFollowsItsCapacity) {
  enterMine();
  EXPECT_TRUE(shows("warehouse", "mine.mineView.wharehouse3")) << "180 places, level 6";
  model()->_homeData.set("max_rep", 300);
  app().dispatch(MineView::UPGRADE_WAREHOUSE);
  EXPECT_TRUE(shows("warehouse", "mine.mineView.wharehouse5"));
  // A mine car of level 10 shows its last picture.
  model()->_homeData.set("max_bag", 50);
  app().dispatch(MineView::UPGRADE_MINECAR);
  EXPECT_TRUE(shows("minecar", "mine.mineView.minecar4"));
  EXPECT_TRUE(onScene("minecarDiamond"));
  model()->_homeData.set("bag", Value::list());
  app().dispatch(MineView::REMOVE_MINERCAR_DIAMOND);
  EXPECT_FALSE(onScene("minecarDiamond"));
  play("until \"0/50\"");
}

TEST_F(MineSceneTest, AVisitedMineShowsItsOwnerAndComesHome) {
  enterMine();
  int backs = 0;
  auto counter = make<EventDispatcher>();
  app().addEventListener(ConstsEvent::EVENT_BACK_TO_MY_MINE, counter.get(), [&backs] { ++backs; });

  model()->_othersUserData = Value::map({{"uin", 20001}, {"userName", "桃花阿婆的矿山呀"}, {"lv", 8}});
  bool loaded = false;
  model()->gotoOthersMine(20001, [&loaded] { loaded = true; });
  waitUntil([&] { return loaded; });
  model()->_othersHomeData.set("kd", 1234);
  view()->gotoOthers();
  play("until \"桃花阿婆的..\"\nuntil kdVisual/=123");
  EXPECT_TRUE(view()->isInOthersHome());
  for (const char* gone : {"progressBtn", "myWorkerPanel", "recruitmentBtn", "leaderboardBtn", "handbookBtn",
                           "cooperativeBtn", "AttributeIcon", "EquipBt", "EquipRongLuBt", "redPoint"}) {
    EXPECT_FALSE(has(std::string("mineMenus/") + gone)) << gone;
  }
  EXPECT_TRUE(has("othersMineBtn"));
  EXPECT_TRUE(view()->workTimer().empty());
  const auto friends = find("othersMineBtn");
  EXPECT_NEAR(friends->x(), 880 * Consts::GLINT_SCREEN_SCALE, 1e-9);
  play("shot visited");

  // A free visitors' pit takes a miner; the owner's pit answers with its rule.
  if (onScene("tipArea1")) play("tap tipArea1\nuntil \"这个位置只能该矿山主人开采\"");

  // Another visitor's miner in pit 2 may be chased after 60 per cent of its stamina, for a negative share too, and
  // the rule says the share that is applied.
  const PitRecord second = model()->_othersHomeData.pit(2);
  ASSERT_TRUE(second);
  second.raw().set("uin", 30001).set("userName", "路人甲").set("m_id", 5).set("power", 100).set("pk_rate", -1);
  // Too early, the greyed button still opens the offer, which tells how long is left.
  second.raw().set("safe", 0).set("b_t", app().serverTime() - 10 * 60);
  view()->refreshPitInfo();
  ASSERT_TRUE(find("workingVisual2/pkBtn"));
  EXPECT_FALSE(find("workingVisual2/pkBtn")->filters().empty()) << "greyed";
  play("tap workingVisual2/pkBtn\nuntil popupChooseWorker\nuntil confirmBtn/=剩余50分钟");
  play("tap popupChooseWorker/closeBtn\nabsent popupChooseWorker");
  second.raw().set("b_t", app().serverTime() - 70 * 60);
  view()->refreshPitInfo();
  play(
      "tap workingVisual2/pkBtn\nuntil popupChooseWorker\nuntil \"60%时，你可以赶走他\"\nuntil "
      "confirmBtn/=选择我的工人");
  EXPECT_FALSE(has("\"-1%\""));
  play("shot chase\ntap popupChooseWorker/closeBtn\nabsent popupChooseWorker");
  // The owner's own pit shows no duel button.
  EXPECT_FALSE(has("workingVisual1/pkBtn"));

  play("tap backBtn\nuntil progressBtn");
  EXPECT_FALSE(view()->isInOthersHome());
  EXPECT_EQ(backs, 1);
  play("until kdVisual/=40\nuntil gemVisual/=800\nuntil cooperativeBtn");
}

TEST_F(MineSceneTest, AHeartCostRisesAndGoesWithItsOwnTime) {
  enterMine();
  view()->playHeartCostAnimation();
  play("wait 700");
  view()->playHeartCostAnimation();
  const auto costs = [this] {
    const auto menus = view()->gameLayer()->getChildByName("mineMenus").as<Container>()->children();
    return std::ranges::count(menus, std::string("heartCost"), [](const auto& child) { return child->name(); });
  };
  EXPECT_EQ(costs(), 2);
  play("wait 1000");
  EXPECT_EQ(costs(), 1);
  play("wait 700");
  EXPECT_EQ(costs(), 0);
}

TEST_F(MineSceneTest, TheMineIsLeftForTheFarmAndEnteredOnce) {
  enterMine();
  std::vector<std::string> order;
  auto listener = make<EventDispatcher>();
  for (const EventType type : {ConstsEvent::EVENT_EXIT_MY_MINE, ConstsEvent::EVENT_ENTER_MY_MINE}) {
    app().addEventListener(type, listener.get(), [&order, type] { order.emplace_back(type); });
  }
  play("tap backBtn\nabsent mineView\nuntil mine_entrance 30000\nuntil hiveEnterIcon");
  ASSERT_EQ(order, std::vector<std::string>{"exit.my.mine"});

  // Two entries in a row make one swap and one scene.
  auto* scene = app().moduleAs<ModuleMainScene>(Consts::MODULE_MAIN_SCENE);
  ASSERT_TRUE(scene);
  const Ref<MineController> controller = scene->mineController();
  controller->enterGame();
  controller->enterGame();
  play("until mineView 30000\nwait 500");
  const auto views = StageInstance::moduleLayer->children();
  EXPECT_EQ(std::ranges::count(views, std::string("mineView"), [](const auto& child) { return child->name(); }), 1);
  EXPECT_EQ(order.back(), "enter.my.mine");
  EXPECT_EQ(std::ranges::count(order, std::string("enter.my.mine")), 1);
}

class ShortMineTest : public MineSceneTest {
 protected:
  ShortMineTest() : MineSceneTest(desktop::PhoneOptions{.width = 1280, .height = 560}) {}
};

// On a screen lower than the phone's the menu column closes up, and the furnace button stays beside its second button.
TEST_F(ShortMineTest, TheFurnaceButtonKeepsBesideTheSecondButton) {
  enterMine();
  const auto first = find("progressBtn");
  const auto second = find("othersMineBtn");
  ASSERT_TRUE(first && second);
  ASSERT_LT(second->y() - first->y(), first->height()) << "the column has not closed up";
  EXPECT_DOUBLE_EQ(find("EquipRongLuBt")->y(), second->y());
  EXPECT_DOUBLE_EQ(find("EquipBt")->y(), first->y());
  play("shot short");
}

class SquareMineTest : public MineSceneTest {
 protected:
  SquareMineTest() : MineSceneTest(desktop::PhoneOptions{.width = 1024, .height = 768}) {}
};

// On a 4:3 screen the scene is cropped at its sides, and every button stays on the screen, at home and on a visit.
TEST_F(SquareMineTest, TheMenusStayOnTheScreen) {
  enterMine();
  const Rect screen(0, 0, 1024, 768);
  auto onScreen = [&](std::string_view name) {
    const auto button = find(std::string(name));
    if (!button) return false;
    const Rect box = button->getBounds(nullptr);
    return box.x >= screen.x && box.y >= screen.y && box.right() <= screen.right() && box.bottom() <= screen.bottom();
  };
  for (const char* name :
       {"infoVisual", "kdVisual", "gemVisual", "progressBtn", "othersMineBtn", "myWorkerPanel", "recruitmentBtn",
        "backBtn", "leaderboardBtn", "handbookBtn", "cooperativeBtn", "AttributeIcon", "EquipBt", "EquipRongLuBt"}) {
    EXPECT_TRUE(onScreen(name)) << name;
  }
  play("shot mine");

  // The scene is dragged, but never past its edges, and its bottom 15 units stay out of view.
  const auto layer = view()->gameLayer()->getChildByName("mineScene");
  const auto background = onScene("mine_bg");
  const double width = background->width() * layer->scaleX();
  const double height = background->height() * layer->scaleY();
  ASSERT_GT(width, 1024);
  play("drag 300,300 1200,300 300");
  EXPECT_EQ(layer->x(), 0);
  play("drag 1000,300 100,300 300\ndrag 1000,300 100,300 300");
  EXPECT_DOUBLE_EQ(layer->x(), 1024 - width);
  // Here the scene is as tall as the screen: it cannot hide its bottom 15 units, and covers the screen instead of
  // leaving a band above itself.
  ASSERT_LT(height, 768 + 15);
  ASSERT_GE(height, 768);
  play("drag 500,600 500,100 300");
  EXPECT_EQ(layer->y(), 0);
  play("drag 500,100 500,600 300");
  EXPECT_EQ(layer->y(), 0);

  model()->_othersUserData = Value::map({{"uin", 20002}, {"userName", "南瓜大叔"}, {"lv", 5}});
  bool loaded = false;
  model()->gotoOthersMine(20002, [&loaded] { loaded = true; });
  waitUntil([&] { return loaded; });
  view()->gotoOthers();
  play("until \"南瓜大叔\"\nwait 500\nshot visited");
  EXPECT_TRUE(onScreen("othersMineBtn"));
  EXPECT_TRUE(onScreen("backBtn"));
}

// The scene's pictures keep their proportion to the background on every screen, so that on a bigger one nothing that
// stands apart on 1280 by 720 runs into its neighbour; the mine car and its count show where the scene's foot does.
class ScreenSizeMineTest : public MineSceneTest, public testing::WithParamInterface<desktop::PhoneOptions> {
 protected:
  ScreenSizeMineTest() : MineSceneTest(GetParam()) {}
};

TEST_P(ScreenSizeMineTest, TheSceneKeepsItsProportions) {
  enterMine();
  const Rect screen(0, 0, GetParam().width, GetParam().height);
  auto box = [&](std::string_view name) { return onScene(name)->getBounds(nullptr); };
  const double backgroundWidth = box("mine_bg").width;
  // As on 1280 by 720, where the background is as wide as the screen.
  EXPECT_NEAR(box("platform").width / backgroundWidth, 180.0 / 1280, 0.01);
  // The egg table's shadow only touches the furnace's picture.
  EXPECT_LT(box("platform").intersection(box("ronglu")).width / backgroundWidth, 0.012);
  // A 4:3 screen crops the scene's sides, with the car; the widest keep the upper pits below the top bar and leave the
  // scene's foot to a drag.
  if (screen.width / screen.height < 1.5 || screen.width / screen.height > 2.1) return;
  EXPECT_TRUE(screen.contains(box("bagNumTxt")));
  EXPECT_GT(box("minecar").intersection(screen).height, box("minecar").height * 0.9);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenSizeMineTest,
                         testing::Values(desktop::PhoneOptions{.width = 1280, .height = 720},
                                         desktop::PhoneOptions{.width = 1024, .height = 768},
                                         desktop::PhoneOptions{.width = 1920, .height = 1080},
                                         desktop::PhoneOptions{.width = 2436, .height = 1125}));

class BrokenMineTest : public MineSceneTest {};

TEST_F(BrokenMineTest, GuestsAndVisitorsDoNotGetIn) {
  play("include common/farm.journey\nuntil mine_entrance");
  GuestModeManager::gi().setGuestMode(true);
  play("tap mineEntrance\nuntil \"请登录游戏帐号，体验更多精彩玩法！\"\nunsent act=index");
  GuestModeManager::gi().setGuestMode(false);

  // On a neighbour's farm the entrance does nothing.
  play("drag 640,690 900,690 100\nuntil visitedPanel\nwait 1000");
  ASSERT_FALSE(app().isHostPlayer());
  play("tap mineEntrance\nunsent act=index\nabsent popupRepair");
}

// A drag of the farm that begins on the entrance and ends elsewhere leads nowhere; a tap on it goes in.
TEST_F(BrokenMineTest, ADragFromTheEntranceLeadsNowhere) {
  play("include common/farm.journey\nuntil mine_entrance");
  const Point from = find("mineEntrance")->getBounds(nullptr).center();
  play(fmt::format("drag {},{} {},{} 400\nwait 1000\nunsent act=index", toInt(from.x), toInt(from.y),
                   toInt(from.x) - 300, toInt(from.y) - 300));
  play("tap mineEntrance\nsent act=index\nuntil mineView 30000");
}

TEST_F(BrokenMineTest, TheRepairWantsAllItsCoupons) {
  play("account veteran\ninclude common/farm.journey");
  withPlayer(
      [](const server::Player& player) {
        player.spend(server::Currency::Coupons, player.balance(server::Currency::Coupons) - 2999);
      },
      "veteran");
  play("restart\ninclude common/loaded.journey\ntap mineEntrance\nuntil popupRepair");
  EXPECT_EQ(app().hostCoupon(), 2999);
  play("tap repairBtn\nuntil \"您的点券不足\"\nunsent act=reg");
  EXPECT_TRUE(has("popupRepair"));
  play("tap popupRepair/closeBtn\nabsent popupRepair");

  withPlayer([](const server::Player& player) { player.earn(server::Currency::Coupons, 1); }, "veteran");
  app().setHostCoupon(3000);
  play("tap mineEntrance\nuntil popupRepair\ntap repairBtn\nsent act=reg\nuntil \"修复成功\"\nabsent popupRepair");
  EXPECT_EQ(app().hostCoupon(), 0);
  play("until mine_entrance");
}

}  // namespace
}  // namespace tillora
