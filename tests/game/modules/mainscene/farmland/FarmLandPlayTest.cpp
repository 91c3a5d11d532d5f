/*
 * Plays the farm scene through journey scripts and direct calls, then checks what the player sees.
 * The random test takes 150 seeded steps, records soils, pictures, balances and stock as a set of
 * strings, restarts, and expects the same set from a fresh sign-in. The other tests each script
 * one situation, such as a failed visit or a sign-out with a request pending. Replies prepared
 * with answer must be in place before the step that sends the request.
 */
#include <fmt/core.h>

#include <random>
#include <set>

#include "game/configs/DataZH.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/login/LoginView.h"
#include "game/modules/mainscene/farmland/FarmLandView.h"
#include "game/modules/mainscene/farmland/SoilRender.h"
#include "runtime/display/Stage.h"
#include "server/Farm.h"
#include "tests/game/modules/mainscene/farmland/FarmlandTest.h"

namespace tillora {
namespace {

class FarmLandPlayTest : public FarmlandTest {
 protected:
  static FarmLandView& view() { return *StageInstance::farmlandLayer.as<FarmLandView>(); }

  // As a finger would, wherever the plot lies and whatever covers it.
  void tapPlot(int index) {
    view()
        .child(fmt::format("soils/plot{}", index))
        .dispatchEvent(EffectiveClickEvent(EffectiveClickEvent::CLICK, false, EffectiveClickEvent::CLICK));
  }

  // The soils, crops and bubbles on the screen, the balances and the stock.
  std::set<std::string> whatShows() {
    // Being a set, the snapshot ignores the order of children and stock entries.
    std::set<std::string> shown;
    for (const auto& soil : view().child<Container>("soils").children()) {
      shown.insert(soil->name() + " " + soil.as<Container>()->getChildAt(0)->name());
    }
    for (const char* layer : {"crops", "bubbles"}) {
      for (const auto& picture : view().child<Container>(layer).children()) shown.insert(picture->name());
    }
    shown.insert(fmt::format("gold {} exp {} land exp {} diamonds {}", app().hostPlayerMoney(), app().hostPlayerExp(),
                             app().hostPlayer()->newexp, app().hostPlayerCash()));
    loadStock();
    for (const auto& [name, shelf] : stock().data()) {
      for (const auto& item : shelf) {
        // A used-up item may linger at amount 0 in the played session and be absent after a
        // restart, so zero amounts are left out.
        if (item->amount > 0) shown.insert(fmt::format("{} {}.{} x{}", name, item->type, item->id, item->amount));
      }
    }
    return shown;
  }

  void closeWhatIsOpen() {
    app().dispatch(Consts::TOUCH_GLINT_SCENE);
    while (find("PickUpGiftWindowUI")) play("tap PickUpGiftWindowUI/btnOK\nwait 500");
  }

  void doSomething(std::mt19937& random);
};

// A choice of 0, 1 or 2 switches farms, shakes or loses an answer; 3 to 19 act on the farm. Away
// from home, 4 does mischief, 8 goes home and 12 taps the plot. At home an empty plot is sown
// whatever the choice, while 3 to 8 use a tool on an unripe crop.
void FarmLandPlayTest::doSomething(std::mt19937& random) {
  // Plain modulo on mt19937 repeats the same draws for a seed on every standard library, which the
  // standard distributions do not promise. Passing by value turns string literals of different
  // lengths into one pointer type, as std::array needs.
  const auto pick = [&](auto... choices) { return std::array{choices...}[random() % sizeof...(choices)]; };
  const int index = int(random() % lands().size());
  const auto plot = land(index);
  const int choice = int(random() % 20);
  if (choice == 0) {
    app().isHostPlayer() ? setOutFor(pick(+kNeighbour, +kDogOwner)) : setOutFor("10001");
  } else if (choice == 1) {
    play("key shake");
  } else if (choice == 2) {
    play(
        fmt::format("answer {} drop", pick("act=harvest", "act=planting", "act=water", "act=scarify", "act=scrounge")));
  } else if (!app().isHostPlayer()) {
    choice < 6 ? app().doBad() : choice < 10 ? setOutFor("10001") : tapPlot(index);
  } else if (plot->isEmpty()) {
    app().farmItemOpreate(pick(1, 2, 3, 11), Consts::ITEM_TYPE_SEED, plot);
  } else if (choice < 9 && plot->step < FarmLand::STEP_RIPE) {
    app().farmItemOpreate(pick(1, 2, 30), Consts::ITEM_TYPE_TOOL, plot);
  } else {
    tapPlot(index);
  }
  // Often the next thing is done before this one has been answered.
  if (const int pause = pick(0, 0, 300, 3000)) play(fmt::format("wait {}", pause));
  closeWhatIsOpen();
}

// Such a crop might look different after the sign-in for no other reason.
bool changesWithinAMinute(const Ref<FarmLand>& land) {
  // Moving the planting time back 60 seconds gives the step the crop will have in a minute:
  // planted at 1000, it is looked up as 940. A plot without a crop config counts as unchanging.
  const auto crop = DataZH::getCropConfigById(land->cId);
  return crop &&
         crop->plantTimeToStep(land->plantTime - 60, land->cropStatus, land->bitmap, land->harvestTimes) != land->step;
}

class RandomPlayTest : public FarmLandPlayTest, public testing::WithParamInterface<int> {};

TEST_P(RandomPlayTest, TheScreenEndsUpAsAFreshSignInShowsIt) {
  enter();
  const auto atFirst = whatShows();
  std::mt19937 random(GetParam());
  for (int i = 0; i < 150; ++i) doSomething(random);
  // Gives late answers time to arrive before the state is compared.
  play("wait 4000");
  if (!app().isHostPlayer()) visit("10001");
  closeWhatIsOpen();
  // The clock moves on at least once, and again while some crop is about to change step, so that
  // the time taken by the restart cannot alter the picture.
  do {
    play("clock +300\nwait 6000");
  } while (std::ranges::any_of(lands(), changesWithinAMinute));
  const auto played = whatShows();
  // Without this, a run in which no step took effect would pass the comparison below.
  EXPECT_NE(played, atFirst);

  play("restart\ninclude common/loaded.journey");
  EXPECT_THAT(played, testing::ContainerEq(whatShows()));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Values(1, 2, 3));

TEST_F(FarmLandPlayTest, AFailedVisitLeavesTheFarmAsItHasBecome) {
  enter();
  // The harvest makes the farm differ from what the sign-in delivered, so a return to the old data
  // after the failed visit would show up as a missing PlantWither.
  play("tap bubble0.harvest\nuntil crop0.PlantWither\nanswer cgi_farm_index status 500");
  setOutFor(kNeighbour);
  play("until \"服务器异常，请稍候再试...\"\nuntil crop0.PlantWither\ntap bubble1.harvest\nsent act=harvest place=1");
}

TEST_F(FarmLandPlayTest, SigningOutWithARequestPendingHarmsNothing) {
  enter();
  // The stalled answer keeps the harvest pending while the weed is tapped and the player signs
  // out.
  play("answer act=harvest stall\ntap bubble0.harvest\ntap bubble12.weed");
  app().dispatch(Consts::EVENT_LOGOUT);
  play("tap Policy/checkBox\ntap enterLumoBtn\ninclude common/consent.journey");
  play("include common/loaded.journey\nwait 12000");
  play("tap bubble0.harvest\nuntil crop0.PlantWither");
}

TEST_F(FarmLandPlayTest, TheExpansionWindowNamesWhatIsMissing) {
  enter();
  // The figures lie on the player's limits: 120000 gold and level 30 are enough, 120001 and 31 are
  // one too many. Each case therefore isolates one shortage or combines both.
  const std::pair<const char*, const char*> cases[] = {
      {R"("level":"31","money":"120001")", "对不起，您的金币和等级均不足。"},
      {R"("level":"31","money":"120000")", "对不起，您的等级不足。"},
      {R"("level":"30","money":"120001")", "对不起，您的金币不足。"}};
  for (const auto& [terms, text] : cases) {
    answer("reclaimpay", fmt::format(R"({{{},"placeid":"18"}})", terms));
    play(fmt::format("tap plot18\nuntil \"{}\"\nabsent WindowReclaimUI/btnOK\ntap btnZhidaole\nabsent WindowReclaimUI",
                     text));
  }
  answer("reclaimpay", R"({"ecode":-10000})");
  play("tap plot18\nuntil \"获取升级条件失败,请稍候再试!\"");
}

TEST_F(FarmLandPlayTest, FromTheTwentyFifthPlotOnExperienceCounts) {
  // Plots 0 to 23 exist before the sign-in reads the farm, so the next one on offer is plot24.
  withPlayer([](const server::Player& player) {
    server::Farm farm(player);
    while (farm.plots().size() < 24) farm.addPlot();
    farm.save();
  });
  enter();
  // 2万 is 20000 and 1.9万 is 19000: the harvest's experience must lower the remainder on the plate
  // without a new sign-in.
  play("until \"需2万经验\"\ntap bubble0.harvest\nuntil \"需1.9万经验\"\nwait 3000\nshot plate");
  play("tap plot24\nuntil \"对不起，您的经验不足。\"\nuntil NewLandMessageT\nwait 600\nshot window");
}

TEST_F(FarmLandPlayTest, TooFewDiamondsLeadToTheShop) {
  enter();
  // With 6 diamonds the dialog names 1 as missing, so the speed-up here costs 7.
  app().setHostPlayerCash(6);
  play("tap plot10\ntap plotPanel/speedUp\nuntil CashTipDialog");
  EXPECT_EQ(find("CashTipDialog/numTF")->caption(), "1");
  play("wait 500\ntap 20,400\nabsent CashTipDialog\nabsent ShopView");

  play("tap dog\ntap BuyDogFoodIcon\ntap numTF\ntype \"9\"\ntap BuyDogFoodPanel/okBtn\nunsent ios_mature");
  play("tap CashTipDialog/btnOK\nuntil ShopView");
}

TEST_F(FarmLandPlayTest, AGuestFarmsOnTheDevice) {
  play("include common/consent.journey\ntap Policy/checkBox");
  const auto enterAsGuest = [this] {
    stage().getChildByName("loginView")->dispatch(LoginView::GUEST_LOGIN);
    // The agreement and the tutorial are played only if they appear, which lets the same steps
    // serve the first entry and the one after the restart.
    if (play("wait 1000"); find("agree")) play("include common/consent.journey");
    play("tap okBtn\ninclude common/loaded.journey");
    if (find("newPlayerIntro")) play("include common/tutorial.journey");
  };
  enterAsGuest();
  EXPECT_EQ(StageInstance::effLayer->numChildren(), 0);
  play("tap bubble0.harvest\nuntil crop0.PlantWither\ntap bubble0.dig\nuntil bubble0.plant");
  app().farmItemOpreate(1, Consts::ITEM_TYPE_SEED, land(0));
  play("until crop0.PlantSeed\ntap plot0\nwait 700\nshot panel");
  app().operate_speedMatrue(land(0), nullptr, 0);
  play("tap btnOK\nuntil crop0.Crop_1_5\ntap bubble1.harvest\nuntil crop1.PlantWither");
  play("tap plot6\nuntil \"请登录游戏账号，体验更多精彩玩法！\"");
  // Planting and speeding up as a guest must have sent neither request.
  EXPECT_THAT(requests("farmlandstatus"), testing::IsEmpty());
  EXPECT_THAT(requests("ios_mature"), testing::IsEmpty());

  play("restart\ninclude common/consent.journey\ntap Policy/checkBox");
  enterAsGuest();
  // The ripe crop and the withered one must both have outlived the restart.
  play("until crop0.Crop_1_5\nuntil crop1.PlantWither");
}

}  // namespace
}  // namespace tillora
