// The buttons over the farm, the left column and the activity icons.
#include <fmt/core.h>

#include "game/app/Consts.h"
#include "game/app/ConstsEvent.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/guest/GuestModeManager.h"
#include "game/model/PlayerData.h"
#include "game/modules/uitools/HudButtons.h"
#include "game/modules/uitools/ModuleUITools.h"
#include "game/modules/uitools/UIToolsController.h"
#include "game/modules/uitools/UIToolsModel.h"
#include "runtime/core/Numbers.h"
#include "runtime/device/Device.h"
#include "runtime/display/Container.h"
#include "runtime/display/Sprite.h"
#include "runtime/gpu/Image.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Works the HUD over a loaded farm and checks which buttons stand there, where icons are placed
// and what a tap sets off. Taps go through journey scripts that find things by name, and callbacks
// from note() collect in heard_, so its order shows what ran and when. Switches changed in the
// add-on data reach the screen through reloadHud(), while visit() moves the player to a friend's
// farm. The layout tests at the end start the game at several screen sizes and compare bounds.
constexpr char kMarker[] = "uitools.reelclip.view.NewIconCN";

class HudTest : public GameTest {
 protected:
  void SetUp() override { play("include common/farm.journey"); }

  // The size of 70 is why slot positions further down add 35, half an icon. Icons for the left
  // column need their name here, since the call that adds them takes none.
  static Ref<gpu::Image> icon(const std::string& name = {}) {
    auto image = make<gpu::Image>(gpu::Texture::empty(70, 70));
    image->setName(name);
    return image;
  }

  Callback<> note(const std::string& what) {
    return [this, what] { heard_.push_back(what); };
  }

  void tap(const std::string& target) { play("tap " + target); }

  // The count reads 0 while the module is out, even with activities registered; they are back
  // after the next load.
  void reloadHud() {
    app().unloadModule(Consts::MODULE_UITOOLS);
    EXPECT_EQ(app().getActivityInMenu(), 0);
    app().loadModule(Consts::MODULE_UITOOLS);
  }

  // Goes through the game's own friend list and event. From the player's own farm, a uin that is
  // not in the list sends no event, and the wait for the new current player cannot be met.
  void visit(int uin) {
    app().getFriendsData([this, uin](const auto* friends) {
      for (const auto& player : *friends) {
        if (player->uin == std::to_string(uin)) app().dispatch(Consts::EVENT_GOTO_FRIENDHOME, player);
      }
    });
    waitUntil([&] { return app().currentPlayer()->uin == std::to_string(uin); });
    play("wait 2000");
  }

  std::vector<std::string> heard_;
};

TEST_F(HudTest, ItsNativeLayerWaitsEmptyInTheModuleLayer) {
  const Ref<Sprite> layer = ModuleUITools::nativeLayer.lock();
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->parent()->name(), "moduleLayer");
  reloadHud();
  // The module has to take up the same layer again after a reload, not put a second one beside it.
  EXPECT_EQ(ModuleUITools::nativeLayer.lock(), layer);
  EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(HudTest, TheButtonsFollowTheSwitchesTheVipStatusAndGuestMode) {
  using namespace hud_button;
  // A new model for each call reads the switches as they are now, without a reload; the buttons on
  // screen need reloadHud().
  const auto foldOut = [this] { return make<UIToolsModel>(app())->downButtonNames(); };
  EXPECT_THAT(foldOut(), ElementsAre(kSettings, kMail, kNotice, kUpgradeLand, kSkyWheel, kVipGift));
  EXPECT_TRUE(find(kFamily));
  Addon::xml().child("family").setAttribute("isopen", "0");
  reloadHud();
  EXPECT_FALSE(find(kFamily));

  Addon::xml().child("openYiJiTestEntry").setAttribute("open", "1");
  Addon::xml().child("family").setAttribute("isopen", "1");
  // With this status at 0 the gift button leaves the fold-out, while the switch set above brings
  // the relic entry in.
  app().hostPlayer()->plumestatus = 0;
  EXPECT_THAT(foldOut(), AllOf(Contains(kRelicTest), Not(Contains(kVipGift))));
  reloadHud();
  app().addEventListener("ShowYiJiModule", &app(), note("relic"));
  tap(kMenu);
  tap(kRelicTest);
  EXPECT_THAT(heard_, ElementsAre("relic"));
  EXPECT_TRUE(find(kFamily));

  // Guest mode outweighs the switches: the family button goes although its isopen is still 1.
  GuestModeManager::gi().setGuestMode(true);
  EXPECT_THAT(foldOut(), ElementsAre(kSettings));
  reloadHud();
  EXPECT_TRUE(find(kWarehouse));
  EXPECT_FALSE(find(kCouponShop) || find(kFamily));
}

TEST_F(HudTest, DisablingIsCountedAndFoldsTheMenu) {
  // The lock is read off the container two levels above the menu button, so it covers the HUD and
  // not one button.
  const auto hud = find(hud_button::kMenu)->parent()->parent();
  tap(hud_button::kMenu);
  play("wait 1100");
  const auto mail = find(hud_button::kMail);
  EXPECT_EQ(mail->x(), -180 * Consts::GLINT_SCREEN_SCALE);

  // The locks count 1, 2, 1, 0, 0, 1, 0. The surplus enable in the fifth step leaves 0 instead of
  // -1; otherwise the next disable would not lock the HUD.
  for (const auto& [enable, touchable] : {std::pair{false, false},
                                          {false, false},
                                          {true, false},
                                          {true, true},
                                          {true, true},
                                          {false, false},
                                          {true, true}}) {
    app().setUIToolsMenuButtonEnabled(enable);
    EXPECT_EQ(hud->touchable(), touchable);
  }
  play("wait 300");
  // Nobody tapped the menu again: disabling alone has folded the mail button back to its origin.
  EXPECT_EQ(mail->position(), Point());
}

TEST_F(HudTest, TheLeftColumnIsOrderedByWeightAndCallsBack) {
  const auto first = icon("first"), light = icon("light"), second = icon("second");
  // The higher weight stands higher, and of two equal weights the one added first does.
  app().addIconToLeftManuBar(first, note("first"), 5);
  app().addIconToLeftManuBar(light, {}, 1);
  app().addIconToLeftManuBar(second, note("second"), 5);
  EXPECT_LT(first->y(), second->y());
  EXPECT_LT(second->y(), light->y());
  // The icon without a callback can be tapped too, and adds nothing to what was heard.
  play("tap light \n tap second");
  EXPECT_THAT(heard_, ElementsAre("second"));

  const double top = first->y();
  play("wait 200");
  app().removeIconFromLeftMenuBar(first);
  // Removing an icon twice does no harm. It leaves the screen undisposed, so it still belongs to
  // the caller, and the next icon moves up into its place.
  app().removeIconFromLeftMenuBar(first);
  EXPECT_FALSE(first->parent() || first->disposed());
  EXPECT_EQ(second->y(), top);
}

TEST_F(HudTest, ActivityEntriesAreNewUntilTappedAndOutliveTheHud) {
  // The entries live in a shared model, so those from the start-up are cleared first; with none
  // left the HUD has no activity button.
  ActivityMenuModel::instance().clearActivitys();
  reloadHud();
  EXPECT_FALSE(find(hud_button::kActivityMenu));
  app().addActivityIconToMenu(icon(), "late", 3, 0, note("late"));
  app().addActivityIconToMenu(icon(), "early", 1);
  // The same key does not add a third entry. The icon on screen keeps its first callback until the
  // HUD is rebuilt, so the first tap notes "late" and the one after the reload "replaced".
  app().addActivityIconToMenu(icon(), "late", 3, 0, note("replaced"));
  EXPECT_EQ(app().getActivityInMenu(), 2);

  tap(hud_button::kActivityMenu);
  tap("early");
  EXPECT_LT(find("early")->parent()->x(), find("late")->parent()->x());
  // One entry tapped is not enough, as "late" is still new. Once that is tapped as well the marker
  // goes, and a reload does not bring it back.
  EXPECT_TRUE(find(kMarker));
  play("tap late \n absent early");
  EXPECT_FALSE(find(kMarker));

  reloadHud();
  EXPECT_FALSE(find(kMarker));
  tap(hud_button::kActivityMenu);
  tap("late");
  EXPECT_THAT(heard_, ElementsAre("late", "replaced"));

  // Its click record has expired by the time it is written.
  app().addActivityIconToMenu(icon(), "over", 9, 1000, note("over"));
  for (int i = 0; i < 5; ++i) app().addActivityIconToMenu(icon(), "unmarked" + std::to_string(i), 0, uint32_t(-1));
  play("wait 600");
  tap(hud_button::kActivityMenu);
  play("wait 600");
  const double scale = Consts::GLINT_SCREEN_SCALE;
  EXPECT_EQ(find("activityBackdrop")->bounds(), Rect(0, 0, 770 * scale, 210 * scale));
  // The entry's holder has the icon as its one child, so no marker was added to it.
  EXPECT_EQ(find("unmarked0")->parent()->numChildren(), 1);
  tap("over");
  EXPECT_FALSE(app().getValueInLocalCache("over"));
}

TEST_F(HudTest, LayerIconsTakeSlotsAndShowWhereTheyBelong) {
  const auto farm = icon(), mine = icon(), other = icon(), free = icon(), refused = icon();
  app().addActivityIconToOut(other, "other", -1, 3);
  app().addActivityIconToOut(farm, "farm", -9, 1);
  app().addActivityIconToOut(mine, "mine", -2, 2);
  app().addActivityIconToOut(free, "free", -10, 1, false);
  // The key "farm" is taken, so this icon is not put on the screen.
  app().addActivityIconToOut(refused, "farm", 0, 1);
  // Row 1, for example, is (50, 210) scaled, plus half an icon because the position is the icon's
  // centre. The icon added with false takes no slot and stays at the origin.
  const auto slot = [](int row) { return Point(50, 110 + 100 * row) * Consts::GLINT_SCREEN_SCALE + Point(35, 35); };
  EXPECT_THAT((std::array{mine->position(), other->position(), farm->position(), free->position()}),
              ElementsAre(slot(0), slot(1), slot(1), Point()));
  EXPECT_FALSE(refused->parent());

  // In the order farm, mine, other. The player's own mine shows the second, another's mine none,
  // the own farm the first and third, and a friend's farm the third.
  const auto shown = [&] { return std::array{farm->visible(), mine->visible(), other->visible()}; };
  app().dispatch(ConstsEvent::EVENT_ENTER_MY_MINE);
  EXPECT_THAT(shown(), ElementsAre(false, true, false));
  app().dispatch(ConstsEvent::EVENT_ENTER_OTHER_MINE);
  EXPECT_THAT(shown(), ElementsAre(false, false, false));
  app().dispatch(ConstsEvent::EVENT_EXIT_MY_MINE);
  EXPECT_THAT(shown(), ElementsAre(true, false, true));
  visit(20001);
  EXPECT_THAT(shown(), ElementsAre(false, false, true));
}

TEST_F(HudTest, LoggingOutTakesEveryActivityIconOffTheScreen) {
  const auto inMenu = icon(), onLayer = icon();
  app().addActivityIconToMenu(inMenu, "inMenu", 1);
  app().addActivityIconToOut(onLayer, "onLayer", 1, 1);
  tap(hud_button::kMenu);
  tap(hud_button::kSettings);
  play("tap logOutBtn \n tap okBtn");
  // The test's own references keep both icons readable after the logout has disposed them.
  EXPECT_TRUE(inMenu->disposed() && onLayer->disposed());
  EXPECT_FALSE(inMenu->parent() || onLayer->parent());
  play(R"(tap Policy/checkBox
          tap enterLumoBtn
          include common/consent.journey
          include common/loaded.journey
          until hostPanel
          absent onLayer)");
}

TEST_F(HudTest, ALogoutThatSkipsTheQuestionClearsTheActivityIconsToo) {
  const auto inMenu = icon(), onLayer = icon();
  app().addActivityIconToMenu(inMenu, "inMenu", 1);
  app().addActivityIconToOut(onLayer, "onLayer", 1, 1);
  tap(hud_button::kMenu);
  play(fmt::format("tap {} \n until MailboxView \n wait 1000", hud_button::kMail));
  // Sent directly, with the mailbox still open, so no question is asked; the window has to go
  // along with the icons.
  app().dispatch(Consts::EVENT_LOGOUT);
  EXPECT_TRUE(inMenu->disposed() && onLayer->disposed());
  play("absent MailboxView \n tap Policy/checkBox");
}

TEST_F(HudTest, AVisitReplacesTheButtonsAndPranksAreLimited) {
  visit(20001);
  EXPECT_FALSE(find(hud_button::kShop) || find(hud_button::kMenu) || find("hostPanel/CashBar"));
  play("until visitedPanel/frame_10");
  // With canbad at 0 the tap ends in the message about the daily limit.
  app().hostPlayer()->canbad = 0;
  tap(hud_button::kPrank);
  play(R"(until "每天最多使坏50次哦")");
  tap(hud_button::kReturnHome);
  play("until hostPanel/CashBar \n absent visitedPanel");
  EXPECT_TRUE(find(hud_button::kShop));
}

TEST_F(HudTest, ADeletionNamesTheFriendWhoWasSent) {
  const auto controller = app().moduleAs<ModuleUITools>(Consts::MODULE_UITOOLS)->controller();
  app().addEventListener("deleteFriend", &app(), [this](Event& event) { heard_.push_back(event.data.toText()); });
  visit(20001);
  // A refused deletion leaves the player on the friend's farm, and the friend can be deleted
  // again.
  play(R"(answer cgi_farm_friend?act=del json {"ecode":-1,"direction":""})");
  controller->deleteFriend();
  play(R"(until "系统繁忙,请稍后重试!")");
  EXPECT_FALSE(app().isHostPlayer());

  // The second call comes while the first is under way and sends nothing: the two requests counted
  // below are the refused one and this one.
  controller->deleteFriend();
  controller->deleteFriend();
  // The current player changes before the answer comes. The event and the server must still name
  // 20001, the friend whose deletion was sent.
  app().setCurrentPlayer(make<PlayerData>(Value::map({{"uin", 20002}})));
  play(R"(until "删除成功！")");
  waitUntil([&] { return app().isHostPlayer(); });
  EXPECT_THAT(heard_, ElementsAre("20001"));
  EXPECT_EQ(requests("act=del").size(), 2);
  withPlayer([](const server::Player& player) {
    EXPECT_FALSE(player.isFriendOf(*server::Player::byUin(player.world(), 20001)));
  });
}

TEST_F(HudTest, CallingOutAnAppThatIsNotInstalledOffersItsDownload) {
  device().linkOpener = [this](const std::string& url) { heard_.push_back(url); };
  app().calloutApp("牧场", "test.pasture", "https://www.tillora.test/pasture");
  play(R"(until "您还未安装牧场现在就去下载?")");
  tap("okBtn");
  play("wait 500");
  EXPECT_THAT(heard_, ElementsAre("https://www.tillora.test/pasture"));
}

class HudLayoutTest : public testing::WithParamInterface<Point>, public GameTest {
 protected:
  // GetParam() is static and set before the fixture is made, so the screen size can go to the base
  // constructor.
  HudLayoutTest() : GameTest({.width = toInt(GetParam().x), .height = toInt(GetParam().y)}) {}
};

TEST_P(HudLayoutTest, TheOpenFriendBarLeavesTheRightColumnClear) {
  play("include common/farm.journey\ninclude common/friend-bar.journey");
  // The coupon shop's lower edge serves as the column's end: it may touch the open friend bar but
  // not reach into it, and the shop button may not be pushed off the top.
  const Rect column = find(hud_button::kCouponShop)->getBounds(nullptr);
  EXPECT_LE(column.bottom(), find("friendBar/WoodListBG")->getBounds(nullptr).y);
  EXPECT_GE(find(hud_button::kShop)->getBounds(nullptr).y, 0);
}

// The right column's last icon, with its caption, ends above the menu's button, and the farm's mine entrance stands
// clear of that button.
TEST_P(HudLayoutTest, TheMenuButtonStandsApartFromTheColumnAndTheMineEntrance) {
  play("include common/farm.journey\nuntil mine_entrance");
  const Rect menu = find(hud_button::kMenu)->getBounds(nullptr);
  EXPECT_LE(find(hud_button::kFamily)->getBounds(nullptr).bottom(), menu.y);
  EXPECT_FALSE(find("mineEntrance")->getBounds(nullptr).intersects(menu));
}

// The shapes run from 4:3 at 1024 by 768 to about 2.22:1 at 2400 by 1080.
INSTANTIATE_TEST_SUITE_P(Screens, HudLayoutTest,
                         testing::Values(Point(1280, 720), Point(1024, 768), Point(2436, 1125), Point(2400, 1080)));

}  // namespace
}  // namespace tillora
