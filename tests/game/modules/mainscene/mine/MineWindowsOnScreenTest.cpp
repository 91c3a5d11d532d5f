// The mine's tall windows stand wholly on the screen, title plate and close button included, on the widest screen and
// on the squarest.
#include <initializer_list>
#include <string>

#include "game/managers/FarmPopUpManager.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/mainscene/mine/popups/ronglu/RLStoneWndMain.h"
#include "game/modules/mainscene/mine/skill/WorkerSkillPanels.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Container.h"
#include "tests/game/modules/mainscene/mine/MineTest.h"

namespace tillora {
namespace {

// Opens the mine's large windows one after another and measures their bounds against the stage at
// several screen sizes. The helpers share one pattern: show the window, wait until its skin has
// settled, then compare the window and its named parts with the stage rectangle. Each window is
// closed before the next group opens, so that names are looked up among the windows meant. The one
// test runs through the whole sequence, and its later steps depend on the model changes made on
// the way.
class MineWindowsOnScreenTest : public MineScreenTest {
 protected:
  // Whether the window and each of those parts of it lie within the stage. A GPU window reports a box of its own, so
  // its paper and title plate are named.
  void expectOnScreen(const std::string& window, std::initializer_list<std::string> parts) {
    // Read at the time of the check, because the stage's size differs from one screen parameter to
    // the next.
    const Rect stage(0, 0, StageInstance::width, StageInstance::height);
    for (const std::string& part : parts) {
      SCOPED_TRACE(part.empty() ? window : window + "/" + part);
      const Ref<DisplayObject> shown = find(part.empty() ? window : window + "/" + part);
      // A failed assertion here leaves this helper alone; the test goes on to the next window.
      ASSERT_TRUE(shown);
      const Rect bounds = shown->getBounds(nullptr);
      // Half a unit of slack on each side absorbs fractions that scaling and centring leave in the
      // bounds.
      EXPECT_GE(bounds.x, stage.x - 0.5);
      EXPECT_GE(bounds.y, stage.y - 0.5);
      EXPECT_LE(bounds.right(), stage.right() + 0.5);
      EXPECT_LE(bounds.bottom(), stage.bottom() + 0.5);
    }
  }
  // The empty part stands for the window itself.
  void expectOnScreen(const std::string& window, const std::string& close) { expectOnScreen(window, {"", close}); }

  // The key identifies the popup to the manager, for closing later, while the skin name is what
  // the script finds on the stage.
  void showNative(const Ref<NativeFarmPopUp>& popup, const std::string& key, const std::string& skin) {
    FarmPopUpManager::showNativePopup(popup, key);
    play("until " + skin + "\nwait 800");
  }
};

TEST_P(MineWindowsOnScreenTest, TheSkillSmeltingAndHandbookWindowsFit) {
  enterMine(500);
  MinerRecord miner = model_->getMinerInfo(1);
  ASSERT_TRUE(miner);
  // Set on the raw record before the panels are made, since both the skill window and its upgrade
  // sheet are given this miner.
  miner.raw().set("skill_list", Value::list({Value::map({{"skillId", 2}, {"lv", 1}, {"isGenius", 0}})}));
  auto skills = make<WorkerSkillPanel>(nullptr, app(), model_, miner, 1);
  showNative(skills, WorkerSkillPanel::KEY, "WorkerSkill");
  expectOnScreen("WorkerSkill", "btnClose");
  // The upgrade and the rules sheets are larger than the kit's panels.
  auto upgrade = make<RemoteWorkerSkillUpdatePanel>(Weak<WorkerSkillPanel>(skills), app(), model_, 1, miner);
  app().popUpWin(upgrade, Utils::createNatModal);
  play("until WorkerSkillUpdate\nwait 800");
  expectOnScreen("WorkerSkillUpdate", "closeBtn");
  app().removePopUpWin(upgrade);
  auto rules = make<RemoteMinesSkillRulePanel>(5, app());
  app().popUpWin(rules, Utils::createNatModal);
  play("until WorkerSkillRule\nwait 800");
  expectOnScreen("WorkerSkillRule", "closeBtn");
  app().removePopUpWin(rules);
  FarmPopUpManager::closePopUp(skills);
  play("absent WorkerSkill");

  scene_->showRongLuPanel();
  play("until WndRongLu\nwait 800");
  expectOnScreen("WndRongLu", "btnClose");
  showNative(make<RLLevelUpPanel>(app(), model_), RLLevelUpPanel::KEY, "WndRLLvUp");
  expectOnScreen("WndRLLvUp", "btnClose");
  showNative(make<RLRulePanel>(), RLRulePanel::KEY, "WndRLRule");
  expectOnScreen("WndRLRule", "btnClose");
  // Closes the three in the reverse of their opening order, from the topmost down.
  for (const char* key : {RLRulePanel::KEY, RLLevelUpPanel::KEY, RLStoneWndMain::KEY}) {
    FarmPopUpManager::closePopUpByKey(key);
  }
  play("absent WndRongLu");
  // With kd_t an hour past the server's time, the same call opens the window of a smelting in
  // progress instead of WndRongLu.
  model_->_homeData.set("kd_t", toInt(app().serverTime()) + 3600);
  scene_->showRongLuPanel();
  play("until WndInRongLian\nwait 800");
  expectOnScreen("WndInRongLian", "btnClose");
  FarmPopUpManager::closePopUpByKey(RLInWorkerPanel::KEY);
  play("absent WndInRongLian");

  scene_->showHandbookPanel();
  play("until handbookRow1/claimBtn\nwait 800");
  // The background and the title are checked in place of the window's own box.
  expectOnScreen("HandbookPanel", {"mine.mineView.panelBg", "mine.mineView.handBookTitle", "closeBtn"});
}

// The ratios of width to height are about 2.17, 2.22 and 1.33, so a window tied to the width and
// one tied to the height are both put under strain.
INSTANTIATE_TEST_SUITE_P(, MineWindowsOnScreenTest,
                         testing::Values(MineScreen{2436, 1125}, MineScreen{2400, 1080}, MineScreen{1024, 768}),
                         mineScreenName);

}  // namespace
}  // namespace tillora
