// The replay of a remote-mine battle, stepped frame by frame, and its won and lost windows.
#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/modules/mainscene/mine/MineAPI.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/battle/RemoteMinesBattlePanels.h"
#include "game/utils/Utils.h"
#include "runtime/core/Loop.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "tests/support/GameTest.h"

namespace tillora {
namespace {

Value fighter(int type, int blood, int maxBlood) {
  return Value::map({{"selfid", type}, {"blood", blood}, {"max_blood", maxBlood}, {"skill_List", Value::list()}});
}

// `blood` is what the fighter has left after the round, not what it loses: the attack of 50 takes
// the player's first from 200 to 150. Every turn carries the same heal figure of 15.
Value turn(int type, int blood, int attact, std::initializer_list<int> skills = {}) {
  Value used = Value::list();
  for (const int id : skills) used.push(Value::map({{"id", id}}));
  return Value::map({{"selfid", type}, {"blood", blood}, {"attact", attact}, {"useSkill", used}, {"zhiliao", 15}});
}

// Round 0 both attack, with a critical hit and a dodge; round 1 the defenders' first falls and their second comes in;
// round 2 both fall, which ends the battle. The defenders' shield of round 1 breaks at its hit.
Value report(int win) {
  // The player's second fighter comes with 0 of 180 HP and so counts as fallen from the start.
  // Item 10 is in the loot twice, 3 and 2, and the won window must show it once as x5 beside the
  // x4 of item 2.
  return Value::map(
      {{"myOriginData", Value::list({fighter(1, 200, 200), fighter(2, 0, 180)})},
       {"enemyOriginData", Value::list({fighter(5, 150, 150), fighter(8, 160, 160)})},
       {"myCombatData", Value::list({turn(1, 150, 30, {10, 102}), turn(1, 120, 150), turn(1, 0, 40)})},
       {"enemyCombatData",
        Value::list({turn(5, 120, 50, {11}), turn(5, 0, 30, {14}).set("hudun", 0), turn(8, 0, 120)})},
       {"isMyWin", win},
       {"rob_List", Value::list({Value::map({{"id", 10}, {"value", 3}}), Value::map({{"id", 2}, {"value", 4}}),
                                 Value::map({{"id", 10}, {"value", 2}})})}});
}

TEST(BattleBarTest, ShowsTheShareOfHpLeft) {
  // Frame 1 is a full bar and 101 an empty one, so the frame is 101 less the percentage, cut to a
  // whole number afterwards. For 1 of 300 that is 100.67, hence 100. Cutting the percentage first
  // would turn 145 of 500 into 28 and frame 73. A maximum of 0 reads as full.
  EXPECT_EQ(RemoteMinesBattlePanel::bloodFrame(200, 200), 1);
  EXPECT_EQ(RemoteMinesBattlePanel::bloodFrame(0, 200), 101);
  EXPECT_EQ(RemoteMinesBattlePanel::bloodFrame(145, 500), 72);  // 145 / 500 × 100 is just below 29.
  EXPECT_EQ(RemoteMinesBattlePanel::bloodFrame(1, 300), 100);
  EXPECT_EQ(RemoteMinesBattlePanel::bloodFrame(50, 0), 1);
}

struct Screen {
  int width, height;
};

// GoogleTest finds this by its name and argument type, and prints a failing case's screen as
// 1280x720 instead of raw bytes.
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.width << "x" << screen.height; }

class MineBattleTest : public GameTest, public testing::WithParamInterface<Screen> {
 protected:
  MineBattleTest() : GameTest({.width = GetParam().width, .height = GetParam().height}) {}

  void enterMine() {
    play(R"(
      include common/farm.journey
      until mine_entrance
      tap mineEntrance
      until mineView 30000
      wait 1000
    )");
    // Taken only once the mine view is up. The tests hand it to the battle panels they make
    // themselves.
    model_ = app().getMineAPI()->getMineModel();
  }
  Ref<MineModel> model_;
};

TEST_P(MineBattleTest, ReplaysRoundByRoundToTheWonWindow) {
  enterMine();
  auto battle = make<RemoteMinesBattlePanel>(nullptr, app(), model_, report(1));
  // Making the panel already changes the loop's frame rate, before anything is shown. The rate
  // comes back only with the closing of the result window, which both replay tests check.
  EXPECT_EQ(loop().frameRate(), 24);
  EXPECT_EQ(battle->counted(1), 1) << "the second fighter came in with no HP";
  EXPECT_EQ(battle->view()->text("Title").text(), "第1回合");
  // Counts afresh on each call, and only direct children of the view, as marks come and go during
  // the replay.
  const auto marks = [&](const char* name) {
    int found = 0;
    for (int i = 0; i < battle->view()->numChildren(); ++i) found += battle->view()->getChildAt(i)->name() == name;
    return found;
  };
  const auto shield = [&](int side) {
    return battle->fighter(side).child<Container>("icon/miner").getChildByName("Shield") != nullptr;
  };
  std::vector<std::pair<int, int>> rounds;  // (step, index) whenever the round changes.
  int steps = 0;
  int hitAt = 0;
  bool shieldStood = false;
  bool shieldBroke = false;
  // The limit only ends a replay that would never stop; this one takes 257 steps.
  while (battle->running() && steps < 2000) {
    const int before = battle->index();
    // Stepped by hand and not by the loop, so that frames can be counted exactly whatever the
    // clock does.
    battle->step();
    ++steps;
    if (battle->index() != before) rounds.emplace_back(steps, battle->index());
    // Looks at the player's fighter only the first time it reaches frame 21, since later rounds
    // may pass that frame again.
    if (!hitAt && battle->fighter(1).currentFrame() == 21) {
      hitAt = steps;
      // The player's critical hit marks the defender, who dodges, so only the player's side shows its damage.
      EXPECT_EQ(marks("criticalStrike"), 1);
      EXPECT_EQ(marks("dodge"), 1);
      EXPECT_EQ(marks("attactNum"), 1);
    }
    // Breaking counts only after the shield has been seen in the same round. Otherwise a shield
    // that was never drawn would pass for a broken one.
    if (battle->index() == 1 && shield(2)) shieldStood = true;
    if (shieldStood && battle->index() == 1 && !shield(2)) shieldBroke = true;
    // Step 99 is the one at which round 0 gives way to round 1.
    if (steps == 61 + 38) {
      EXPECT_EQ(marks("Rebleeding"), 1) << "the player's heal at the end of round 0";
    }
  }
  EXPECT_TRUE(shieldStood);
  EXPECT_TRUE(shieldBroke);
  EXPECT_EQ(marks("Rebleeding"), 0) << "heal marks go at their frame 30";
  // The intro ends at its frame 62; an attack round lasts to the defenders' frame 40, a round with one fall to the
  // winner's frame 120, and the last, with both falling, to frame 200.
  ASSERT_EQ(rounds.size(), 3u);
  EXPECT_EQ(rounds[0], (std::pair{61, 0}));
  // Reaching frame 21 after 19 steps puts the round's start at frame 2, and frame 40 is 38 further
  // on. Counting 79 back from 120 and from 200 gives starts at 41 and 121. The changes thus fall
  // on steps 61, 99 and 178, and the end on 257.
  EXPECT_EQ(hitAt, 61 + 19);
  EXPECT_EQ(rounds[1], (std::pair{61 + 38, 1}));
  EXPECT_EQ(rounds[2], (std::pair{61 + 38 + 79, 2}));
  EXPECT_EQ(steps, 61 + 38 + 79 + 79);
  EXPECT_EQ(battle->counted(2), 1) << "the defenders' first fell in round 1";
  EXPECT_EQ(battle->view()->text("Title").text(), "第3回合");
  play(R"(
    until BattleSucc
    absent remoteMinesBattle
    until BattleSucc/=x5
    until BattleSucc/=x4
    wait 600
    shot won
    tap BattleSucc/closeBtn
    absent BattleSucc
  )");
  EXPECT_EQ(loop().frameRate(), Consts::FRAME_RATE);
}

TEST_P(MineBattleTest, TheCloseButtonLeadsToTheLostWindowAtOnce) {
  enterMine();
  auto battle = make<RemoteMinesBattlePanel>(nullptr, app(), model_, report(0));
  app().popUpWin(battle, Utils::createNatModal);
  play(R"(
    until remoteMinesBattle
    wait 2500
    shot replay
    tap infoBtn
    until remoteMinesBattleRule
    tap remoteMinesBattleRule/closeBtn
    absent remoteMinesBattleRule
    tap remoteMinesBattle/closeBtn
    until Battlefail
    absent remoteMinesBattle
    wait 600
    shot lost
  )");
  // Closing stops the replay where it stands, but the lost window still runs at the battle's frame
  // rate.
  EXPECT_FALSE(battle->running());
  EXPECT_EQ(loop().frameRate(), 24);
  play(R"(
    tap Battlefail/closeBtn
    absent Battlefail
  )");
  EXPECT_EQ(loop().frameRate(), Consts::FRAME_RATE);
}

// The service fights with the miners' dream skills: the replay shows their rows, the shield of 坚韧 and the heals of
// 急救.
TEST_P(MineBattleTest, TheServicesBattleShowsTheMinersDreamSkills) {
  play("include common/farm.journey");
  withPlayer([](const server::Player& player) {
    // The miners are changed in place inside `mine`, which then goes back as a whole. This has to
    // happen before the mine is entered, so that the battle is fought with the new skills.
    const Value mine = player.record("mine");
    for (const Value& miner : mine["miner"].values()) {
      miner.set("skill_list", Value::list({Value::map({{"skillId", 1}, {"lv", 5}, {"isGenius", 0}}),
                                           Value::map({{"skillId", 4}, {"lv", 5}, {"isGenius", 0}})}));
    }
    player.setRecord("mine", mine);
  });
  play(R"(
    until mine_entrance
    tap mineEntrance
    until mineView 30000
    tap remoteminesBtn
    until RemoteMinesPanel
    wait 1000
    clock +3000
    tap remoteMine1/KsBtn
    until RemoteMineOccupationPanel
    wait 1000
    tap MinesIcon3/img
    until battleBtn
    tap battleBtn
    tap MinesList/panel1
    tap MinesList/panel2
    tap setOutBtn
    tap btnOK
    sent cgi_distant_mine?act=dispatch type=2
    until remoteMinesBattle
    until "坚韧5级"
    until "急救5级"
    until Shield 10000
  )");
  const std::string screen = std::to_string(GetParam().width);
  play("shot shield-" + screen);
  bool healed = false;
  // A heal mark goes again after some 30 frames, little more than a second at 24 a second. Looking
  // every 50 ms for up to 20 seconds cannot easily miss it.
  for (int wait = 0; wait < 400 && !healed; ++wait) {
    play("wait 50");
    healed = static_cast<bool>(find("Rebleeding"));
  }
  EXPECT_TRUE(healed) << "a heal mark";
  play("shot heal-" + screen);
}

// Each test runs on a wide and on a 4:3 screen, and the screen's size becomes part of the test's
// name.
INSTANTIATE_TEST_SUITE_P(, MineBattleTest, testing::Values(Screen{1280, 720}, Screen{1024, 768}), [](const auto& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
});

}  // namespace
}  // namespace tillora
