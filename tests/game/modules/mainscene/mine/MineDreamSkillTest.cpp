// The dream-skill window: slots by star, fragment pages, and how successful answers change the home data.
#include "game/app/IFarmApplication.h"
#include "game/managers/FarmPopUpManager.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/mainscene/mine/MineAPI.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/modules/mainscene/mine/scrolls/MineScrollItemRenderer.h"
#include "game/modules/mainscene/mine/skill/WorkerSkillPanels.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "tests/game/modules/mainscene/mine/MineTest.h"

namespace tillora {
namespace {

Value skill(int id, int lv, int genius = 0) { return Value::map({{"skillId", id}, {"lv", lv}, {"isGenius", genius}}); }

TEST(DreamSkillSlotsTest, FollowTheStarAndAnInnateSkill) {
  const std::pair<int, int> plain[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}};
  for (const auto& [star, slots] : plain) {
    EXPECT_EQ(WorkerSkillPanel::slotCount(MinerRecord(Value::map({{"star", star}}))), slots) << star;
    const MinerRecord innate(Value::map({{"star", star}, {"skill_list", Value::list({skill(4, 1, 1)})}}));
    EXPECT_EQ(WorkerSkillPanel::slotCount(innate), slots + 1) << star;
  }
  // A learnt skill first is no innate one.
  EXPECT_EQ(
      WorkerSkillPanel::slotCount(MinerRecord(Value::map({{"star", 1}, {"skill_list", Value::list({skill(2, 1)})}}))),
      1);
}

class MineDreamSkillTest : public MineTest {
 protected:
  Ref<WorkerSkillPanel> open(int minerId) {
    auto panel = make<WorkerSkillPanel>(nullptr, app(), model_, model_->getMinerInfo(minerId), 1);
    FarmPopUpManager::showNativePopup(panel, WorkerSkillPanel::KEY);
    play("until WorkerSkill\nwait 600");
    return panel;
  }
  MovieClip& skin(const Ref<WorkerSkillPanel>& panel) { return dynamic_cast<MovieClip&>(*panel->view()); }
};

TEST_F(MineDreamSkillTest, SevenFragmentKindsMakeTwoPagesAndNoneGreysBoth) {
  enterMine(1000);
  auto empty = open(1);
  EXPECT_TRUE(skin(empty).child("noTipsT").visible());
  EXPECT_FALSE(skin(empty).child("leftBtn2").mouseEnabled());
  EXPECT_FALSE(skin(empty).child("rightBtn2").mouseEnabled());
  FarmPopUpManager::closePopUp(empty);
  play("absent WorkerSkill");
  for (int id = 1401; id <= 1406; ++id) model_->setItemNum(id, id - 1400);
  model_->setItemNum(1405, 0);  // None held: not listed.
  model_->setItemNum(1403, 7);
  model_->_homeData["rep"].push(Value::map({{"id", 1401}, {"num", 2}}));  // A second entry of one kind.
  model_->_homeData["rep"].push(Value::map({{"id", 1404}, {"num", 3}}));
  auto panel = open(1);
  EXPECT_EQ(panel->fragmentList().size(), 7u);
  EXPECT_EQ(panel->allPage(), 2);
  EXPECT_FALSE(skin(panel).child("noTipsT").visible());
  play("tap WorkerSkill/rightBtn2");
  EXPECT_EQ(panel->nowPage(), 2);
  EXPECT_TRUE(skin(panel).child("item1").visible());
  EXPECT_FALSE(skin(panel).child("item2").visible());
  EXPECT_FALSE(skin(panel).child("rightBtn2").mouseEnabled());
}

TEST_F(MineDreamSkillTest, AnswersChangeTheRecordAndTheFragments) {
  enterMine(1000);
  model_->setItemNum(1405, 4);
  MinerRecord miner = model_->getMinerInfo(2);
  miner.raw().remove("skill_list");
  auto panel = open(2);
  EXPECT_EQ(skin(panel).text("skill1/Name").text(), "空");
  // Learning creates the list, and the fragments never go below 0.
  panel->OnSkillMineview(1, 5, Value::map({{"ecode", 0}}));
  ASSERT_TRUE(model_->getMinerInfo(2).has("skill_list"));
  EXPECT_EQ(model_->getItemNum(1405), 0);
  EXPECT_EQ(skin(panel).text("skill1/Name").text(), "洞察1级");
  panel->OnSkillMineview(3, 5, Value::map({{"ecode", 0}}));
  EXPECT_EQ(skin(panel).text("skill1/Name").text(), "洞察2级");
  // A removal without `id` gives nothing back; with one it says so and books it.
  const int own = model_->getItemNum(1002);
  panel->OnSkillMineview(2, 5, Value::map({{"ecode", 0}}));
  EXPECT_EQ(model_->getItemNum(1002), own);
  EXPECT_EQ(model_->getMinerInfo(2).skill_list().size(), 0u);
  panel->OnSkillMineview(1, 5, Value::map({{"ecode", 0}}));
  panel->OnSkillMineview(2, 5, Value::map({{"ecode", 0}, {"id", 1002}, {"num", 4}}));
  play(R"(until "获得搬运工大力碎片x4")");
  EXPECT_EQ(model_->getItemNum(1002), own + 4);
}

TEST_F(MineDreamSkillTest, TheTopLevelAndTheInnateSkillRefuseLocally) {
  enterMine(1000);
  model_->getMinerInfo(7).set("skill_list", Value::list({skill(4, 5, 1), skill(5, 3)}));
  model_->setMinerInfo(7, "dispatch_t", 0);
  model_->setMinerInfo(7, "limit", 3);
  auto panel = open(7);
  EXPECT_EQ(skin(panel).text("state/txt").text(), "累");
  play(R"(
    tap WorkerSkill/skill1/Name
    tap upgradeBtn
    until "技能等级已满。"
    tap WorkerSkill/skill1/Name
    tap RemoveBtn
    until "矿工天生技能无法删除。"
    absent btnOK
  )");
  // Level 3 of a learnt skill: both costs; with too few skill fragments the upgrade is refused before a request.
  auto learnt = make<RemoteWorkerSkillUpdatePanel>(panel, app(), model_, 2, model_->getMinerInfo(7));
  showMinePopup(app(), learnt);
  play(R"(
    until WorkerSkillUpdate
    until "0/20"
    tap WorkerSkillUpdate/UpdateBtn
    until "技能碎片不足!"
  )");
  EXPECT_EQ(learnt->view()->currentFrame(), 2);
  learnt->closePanel();
  play("absent WorkerSkillUpdate");
  // The innate skill at level 5: no next level, no button, and costs shown as "/-" for the miner fragments only.
  auto innate = make<RemoteWorkerSkillUpdatePanel>(panel, app(), model_, 1, model_->getMinerInfo(7));
  showMinePopup(app(), innate);
  play("until WorkerSkillUpdate");
  EXPECT_EQ(innate->view()->currentFrame(), 1);
  EXPECT_FALSE(innate->view()->child("Skill2").visible());
  EXPECT_FALSE(innate->view()->child("UpdateBtn").visible());
  EXPECT_EQ(innate->view()->text("MaterialScience/num2").text(), toText(model_->getItemNum(1007)) + "/-");
}

// The tips of a fragment and of a tool book open at the tap: their top left there, moved only as far as the screen's
// edge needs.
TEST_F(MineDreamSkillTest, TipsOpenAtTheTap) {
  enterMine(1000);
  const auto expectOpensAt = [&](const std::string& tapped, const std::string& tip) {
    SCOPED_TRACE(tapped);
    const Point at = find(tapped)->getBounds(nullptr).center();
    play("tap " + tapped + "\nuntil " + tip);
    const Rect box = find(tip)->getBounds(nullptr);
    EXPECT_NEAR(box.x, std::min(at.x, StageInstance::width - box.width), 0.5);
    EXPECT_NEAR(box.y, std::min(at.y, StageInstance::height - box.height), 0.5);
    EXPECT_LE(box.bottom(), StageInstance::height + 0.5);
  };
  model_->setItemNum(1401, 3);
  auto panel = open(1);
  expectOpensAt("WorkerSkill/itemBtn1", "WorkerSkill/bookTips");
  FarmPopUpManager::closePopUp(panel);
  play("absent WorkerSkill");
  scene_->showWorkerLevelUpPanel(8);
  play("until mine.mineView.WorkerLevelUp\nwait 600");
  expectOpensAt("mine.mineView.WorkerLevelUp/bookCell", "mine.mineView.WorkerLevelUp/bookTips");
  play("shot book-tip");
}

}  // namespace
}  // namespace tillora
