// The wheel's openings and closes where things go wrong.
#include "game/app/Consts.h"
#include "game/app/FarmVars.h"
#include "game/app/IFarmApplication.h"
#include "game/configs/Addon.h"
#include "game/gpu/GlintPopUpManager.h"
#include "game/modules/mainscene/ModuleMainScene.h"
#include "game/modules/mainscene/mine/MineController.h"
#include "game/modules/superskywheel/ModuleSuperSkywheel.h"
#include "game/modules/superskywheel/SuperSkywheelController.h"
#include "game/modules/superskywheel/SuperSkywheelModel.h"
#include "game/modules/superskywheel/SuperSkywheelView.h"
#include "game/modules/superskywheel/elements/SuperSkywheelChair.h"
#include "game/modules/superskywheel/elements/WheelSprite.h"
#include "game/modules/superskywheel/panels/SkywheelSharePanel.h"
#include "game/modules/superskywheel/panels/SuperSkywheelPanels.h"
#include "runtime/audio/Sound.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/core/Xml.h"
#include "runtime/display/Stage.h"
#include "runtime/gpu/QuadBatch.h"
#include "runtime/graphics/BitmapData.h"
#include "runtime/storage/File.h"
#include "server/Player.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

using testing::ElementsAre;

constexpr char kFailed[] = "网络通信异常，请稍候再试。";
constexpr char kOpen[] = "tap uitools.buttons.view.UIToolsMenuIcon\ntap SkyWheelIcon\n";
constexpr char kRoll[] = "tap againBtn\nwait 1200\ndrag 1100,200 1100,450 200\n";
// The sign-in of the next day, up to the wheel with its free roll.
constexpr char kNextDay[] = R"(clock +86400
include common/consent.journey
tap Policy/checkBox
tap enterLumoBtn
until SuperSkyWheelDialogView 30000
)";

class SkywheelFlowTest : public GameTest {
 protected:
  ModuleSuperSkywheel& wheel() { return *app().moduleAs<ModuleSuperSkywheel>(Consts::MODULE_SKYWHEEL); }
  // Notes each music that starts from now on.
  void hearMusic() {
    loop().addEventListener(Sound::STARTED, &stage(), [this](Event& sound) {
      const std::string name = sound.data.toText();
      if (contains(name, "/music/") || name.ends_with("bgm.mp3")) music_.push_back(name);
    });
  }
  std::string farmMusic() { return app().appData().night ? Consts::MUSIC_MAIN_NIGHT : Consts::MUSIC_MAIN; }
  std::vector<std::string> music_;
  // Drops the add-on file's wheel section.
  static void dropPrizes() {
    Xml addon = Xml::element(Addon::xml().name());
    for (const Xml& section : Addon::xml().children()) {
      if (section.name() != "skywheelGifts") addon.appendCopy(section);
    }
    Addon::setXml(addon);
  }
};

TEST_F(SkywheelFlowTest, WithoutItsPrizesTheWheelClosesAndTheStartUpGoesOn) {
  play(std::string("clock +86400\nanswer SW_prize_atlas_v_ status 404\ninclude common/farm.journey\n") +
       "absent SuperSkyWheelDialogView\nabsent \"" + kFailed + "\"");
  dropPrizes();
  play(std::string(kOpen) + "until \"" + kFailed + "\"\nabsent SuperSkyWheelDialogView\nabsent loadingLayer/*");
  EXPECT_FALSE(wheel().controller()->inshowing());
}

TEST_F(SkywheelFlowTest, ANewPlayersFirstOpeningFromTheGameShowsTheWheel) {
  play("account newcomer\ninclude common/farm.journey");
  EXPECT_TRUE(requests("zhuanpan_index").empty()) << "a new farm skips the wheel at start-up";
  play(std::string(kOpen) + "until SuperSkyWheelDialogView\nuntil panel_closeBtn");
  EXPECT_TRUE(wheel().controller()->fromGame());
  play("tap panel_closeBtn\nabsent SuperSkyWheelDialogView\ntap uitools.buttons.view.ShopIcon\nuntil ShopView");
}

// Each ring's arc is one batch of its segment's copies, below its chairs.
TEST_F(SkywheelFlowTest, EachRingsArcIsOneBatch) {
  play(std::string("include common/farm.journey\n") + kOpen + "until panel_closeBtn");
  const Ref<SuperSkywheelView> view = wheel().controller()->view();
  ASSERT_TRUE(view);
  for (const auto& [ring, copies] : {std::pair{1, 8}, {2, 12}}) {
    const Ref<gpu::QuadBatch> arc = view->ring(ring)->getChildAt(0).as<gpu::QuadBatch>();
    ASSERT_TRUE(arc) << ring;
    EXPECT_EQ(arc->numQuads(), copies);
    EXPECT_GT(arc->bounds().width, 0);
  }
}

TEST_F(SkywheelFlowTest, OpeningAgainDuringTheFadeFinishesTheCloseFirst) {
  play(std::string("include common/farm.journey\n") + kOpen + "until panel_closeBtn\ntap panel_closeBtn\nwait 100");
  wheel().show();
  play("wait 1500\nuntil OneAgainPanel\nuntil panel_closeBtn");
  EXPECT_TRUE(wheel().controller()->inshowing());
  EXPECT_TRUE(wheel().controller()->view());
  play("tap panel_closeBtn\nabsent SuperSkyWheelDialogView");
}

// The sea hub clears the GPU pop-up layer when it comes up, as after a round while the player has opened the wheel on
// the farm that the round brought back: the wheel goes with it, and leaves the farm unlocked and itself ready to open.
TEST_F(SkywheelFlowTest, AWheelTakenAwayWithItsLayerLeavesTheFarmUnlocked) {
  play("include common/farm.journey");
  hearMusic();
  play(std::string(kOpen) + "until panel_closeBtn\nabsent plot3");
  ASSERT_THAT(music_, ElementsAre(Consts::MUSIC_SKY));
  GlintPopUpManager::layer->removeChildren(true);
  play("absent SuperSkyWheelDialogView\nabsent panel_closeBtn\nuntil plot3");
  EXPECT_FALSE(wheel().controller()->inshowing());
  EXPECT_THAT(music_, ElementsAre(Consts::MUSIC_SKY, farmMusic())) << "the hub that takes it plays none of its own";
  wheel().show();
  play("until panel_closeBtn\ntap panel_closeBtn\nabsent SuperSkyWheelDialogView\ntap plot3");
}

// The mine clears the layer and starts its own music in one go, before the wheel's opening ends.
TEST_F(SkywheelFlowTest, TheMineTakingTheWheelAwayKeepsItsMusic) {
  play("include common/farm.journey");
  hearMusic();
  play(std::string(kOpen) + "until panel_closeBtn");
  app().moduleAs<ModuleMainScene>(Consts::MODULE_MAIN_SCENE)->mineController()->enterGame();
  play("until mineView 30000\nwait 1000");
  EXPECT_FALSE(wheel().controller()->inshowing());
  ASSERT_THAT(music_, ElementsAre(Consts::MUSIC_SKY, "res/mine/sounds/bgm.mp3"));
}

// With too few star diamonds for the big pack the roll shop leads to the purchase page, and back; a small pack is
// bought.
TEST_F(SkywheelFlowTest, ThePackThatIsTooDearLeadsToThePurchasePage) {
  withPlayer([](const server::Player& player) { player.spend(server::Currency::Diamonds, 180); });
  play(std::string("include common/farm.journey\nuntil CashBar/=20\n") + kOpen + R"(until rc1/=0
tap againBtn
until PayPanel
tap skywheelBuyBtn3
until "您的星钻不足，请先充值。"
unsent cgi_farm_zhuanpan_pay
until ShopView
tap ShopView/CloseBtn
until PayPanel
tap skywheelBuyBtn1
sent cgi_farm_zhuanpan_pay num=1
until "您成功购买了1次机会。"
until rc1/=1)");
}

TEST_F(SkywheelFlowTest, AFailingRollLetsThePlayerLeave) {
  play(std::string(kNextDay) + "absent panel_closeBtn\nanswer zhuanpan_gift status 500\n" + kRoll + "until \"" +
       kFailed + "\"\ntap panel_closeBtn\ninclude common/loaded.journey");
}

TEST_F(SkywheelFlowTest, SharingSavesTheCardAndSendsNothing) {
  play(std::string(kNextDay) + kRoll + "until AwardPanel 8000\ntap gainBtn\nuntil sharePicture\ntap swGoshareBtn");
  const size_t sent = requests("").size();
  play("tap swShareToFriendsBtn\nuntil OneAgainPanel\nwait 1000");
  EXPECT_EQ(requests("").size(), sent);
  const auto card = BitmapData::decode(File(SkywheelSharePanel::kCardFile).read().value_or(Bytes()));
  ASSERT_TRUE(card);
  EXPECT_GT(card->width(), 100);
  EXPECT_EQ(SuperSkywheelModel::SW_Share_Time, 1) << "an inner prize";
}

// An outer prize that has no chair, or one past the ring's last, still ends the spin: on an empty chair, else on 0.
class UnplacedPrizeTest : public SkywheelFlowTest {
 protected:
  // Rolls with that answer, and answers the slot of the outer chair that has stopped at the pointer.
  int spin(const std::string& ring, const std::string& won) {
    if (!ring.empty()) play("answer zhuanpan_index json " + ring);
    play(std::string(kNextDay) + "answer zhuanpan_gift json " + won + "\n" + kRoll + "until AwardPanel 8000");
    EXPECT_TRUE(find("swhandbookBtn")) << "the buttons come back";
    const double turned = std::fmod(720 - wheel().controller()->view()->ring(2)->rotationDegrees() + 3600, 360);
    return toInt(std::round(turned / 30)) % 12;
  }
};

TEST_F(UnplacedPrizeTest, APrizeOffTheRingStopsOnAnEmptyChair) {
  const int slot = spin("", R"({"ecode":0,"gift":[{"id":99,"num":1,"type":23,"from":2}]})");
  EXPECT_FALSE(wheel().controller()->view()->chair(2, slot)->hasGift()) << slot;
}

TEST_F(UnplacedPrizeTest, APrizePastTheLastChairOfAFullRingStopsOnTheFirst) {
  std::string thirteen = R"({"ecode":0,"days":6,"free_num":1,"list_2":[)";
  for (int i = 1; i <= 13; ++i) {
    thirteen += std::string(i > 1 ? "," : "") + R"({"id":)" + std::to_string(i) + R"(,"num":2,"type":23})";
  }
  EXPECT_EQ(spin(thirteen + "]}", R"({"ecode":0,"gift":[{"id":13,"num":2,"type":23,"from":2}]})"), 0);
}

}  // namespace
}  // namespace tillora
