// The course grid, the course guide and the handbook rows, in lists that a panel of the test's own shows.
#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/gpu/GlintFactory.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/mainscene/mine/MineAPI.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/base/GlintMainViewBase.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/scrolls/HandbookRows.h"
#include "game/modules/mainscene/mine/scrolls/MineScrollHosts.h"
#include "game/modules/mainscene/mine/scrolls/MineScrolls.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/Utils.h"
#include "runtime/core/Xml.h"
#include "runtime/gpu/Image.h"
#include "runtime/ui/List.h"
#include "tests/game/modules/mainscene/mine/MineTest.h"

namespace tillora {
namespace {

// Shows the mine's training lists in a bare panel and plays them as a player would, on both screen
// sizes. Each test calls `enterMine` first, since the model and scene it uses are set there. The
// list tests then build rows from the configuration, show a list in a new host and run a journey
// of taps and waits, after which the model is checked. The host stands in for the handbook panel
// and counts how often a claim reports to it. Rewards are also credited directly, with no list on
// screen.
class Handbook final : public GlintMainViewBase, public IHandbookPanel {
 public:
  void completebook() override { ++completed; }
  int completed = 0;
};

class MineTrainingRowsTest : public MineRowsTest<Handbook> {
 protected:
  // A list box of that nominal size in the middle of the screen.
  Rect box(double width, double height) const {
    const double s = Consts::GLINT_SCREEN_SCALE;
    // The offset is half of what the scaled size leaves free: at a scale of 1 on a stage 1280
    // wide, a box of 1240 starts at x = 20.
    return {(StageInstance::width - width * s) / 2, (StageInstance::height - height * s) / 2, width * s, height * s};
  }

  static Value course(int id) { return MineCfg::getCourseCfg(id).attributes(); }
};

TEST_P(MineTrainingRowsTest, AnOwnedCourseIsStartedForItsGemsAndThenCoolsDown) {
  enterMine();
  Value rows = Value::list();
  for (int id = 1; id <= 25; ++id) {
    // Four courses to a row: a new row starts at ids 1, 5, 9 and so on up to 25, which stands
    // alone in the seventh.
    if ((id - 1) % 4 == 0) rows.push(Value::list());
    rows[rows.size() - 1].push(course(id));
  }
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[6].size(), 1u);
  const Rect area = box(1240, 420);
  newHost();
  show(make<CoursePanelScroll>(scene_, 1, app(), model_, rows, area.width, area.height, area.x, area.y));
  // Course 6 is not owned, so a tap on it opens no confirmation. Course 1 is owned and costs 20
  // gems, which leaves 780.
  play(R"(
    until courseRow2/course6
    until "暂无该课程"
    shot courses
    tap courseRow2/course6
    absent studyConfirmPanel
    tap courseRow1/course1
    until "确定花费20宝石进行本课程学习吗？"
    wait 600
    shot confirm
    tap confirmBtn
    sent cgi_ios_mine?act=study id=1 sid=1
    absent studyConfirmPanel
    until gemVisual/=780
  )");
  EXPECT_EQ(model_->_homeData.baoshi(), 780);
  // `study_t` holds the end of the cooldown, not its start: an absolute server time in whole
  // seconds, two hours ahead here.
  EXPECT_EQ(double(model_->getMinerInfo(1).study_t()), std::floor(app().serverTime()) + 2 * 3600);
  // The training plays out in its own window, which closes once it has ended.
  play(R"(
    until StudyPanel/closeBtn
    until "需要休息,距下次可培训时间还剩:"
    tap StudyPanel/closeBtn
    absent StudyPanel/closeBtn
    tap courseRow1/course2
    until "培训冷却中"
  )");
  // A second before the cooldown ends is too soon; at its end, gems decide.
  model_->setMinerInfo(1, "study_t", static_cast<int64_t>(app().serverTime()) + 1);
  play(R"(
    tap courseRow1/course3
    until "培训冷却中"
  )");
  // A cooldown that ends in this very second counts as over, so the refusal is now about gems: 19
  // is one short of the price. Exactly 20, set further down, opens the confirmation.
  model_->setMinerInfo(1, "study_t", static_cast<int64_t>(app().serverTime()));
  model_->_homeData.set("baoshi", 19);
  play(R"(
    tap courseRow1/course3
    until "您的宝石不足"
    absent studyConfirmPanel
  )");
  model_->_homeData.set("baoshi", 20);
  play(R"(
    tap courseRow1/course3
    until studyConfirmPanel
  )");
}

TEST_P(MineTrainingRowsTest, TheGuideTicksTheOwnedCards) {
  enterMine();
  Value rows = Value::list();
  for (int id = 1; id <= 25; ++id) {
    // Ids start at 1 and the card list at 0, hence `id - 1`. Card 5 is owned and card 6 is not, so
    // the journey looks for a tick in row 5 and for none in row 6.
    rows.push(Value::map({{"cfg", course(id)}, {"got", model_->_homeData.card()[id - 1]["s"].toInt() == 1}}));
  }
  const Rect area = box(500, 240);
  newHost();
  show(make<CourseGuideScroll>(app(), rows, area.width, area.height, area.x, area.y));
  play(R"(
    until guideRow5/check
    until "1. 基础寻宝课"
    absent guideRow6/check
    shot guide
  )");
}

TEST_P(MineTrainingRowsTest, AFullyLitHandbookRowIsClaimedOnce) {
  enterMine();
  // Builds a row in the shape the list reads: the handbook entry, a found flag for each of its
  // three items, and whether the reward was claimed.
  const auto line = [](int id, bool a, bool b, bool c, bool got) {
    return Value::map(
        {{"cfg", MineCfg::getHandbookCfg(id).attributes()}, {"has1", a}, {"has2", b}, {"has3", c}, {"hasGet", got}});
  };
  // The server lists the second row as claimed, but not all its items are found: it reads "领取", greyed.
  const Value rows = Value::list({line(1, true, true, true, false), line(2, true, false, true, true),
                                  line(3, true, true, true, true), line(4, false, false, false, false)});
  const Rect area = box(620, 360);
  // `newHost()` runs before `show` is entered, so the list reports to the same host that `show`
  // puts on screen and whose `completed` is checked below.
  auto list =
      show(make<HandbookPanelScroll>(newHost(), app(), model_, Value::list(), area.width, area.height, area.x, area.y));
  // The panel fills its list once the handbook has answered.
  for (const Value& row : rows.values()) list->list()->dataProvider()->addItem(row);
  play(R"(
    until handbookRow2/claimBtn
    until "未获得"
    shot handbook
  )");
  // The missing item outweighs the claimed flag: row 2 keeps the unclaimed label but cannot be
  // pressed. Row 3, complete and claimed, reads as claimed.
  EXPECT_FALSE(find("handbookRow2/claimBtn")->touchable());
  EXPECT_EQ(find("handbookRow2/claimBtn").as<MineCommonButton>()->text(), "领取");
  EXPECT_FALSE(find("handbookRow3/claimBtn")->touchable());
  EXPECT_EQ(find("handbookRow3/claimBtn").as<MineCommonButton>()->text(), "已领取");
  play(R"(
    until "已领取"
    tap handbookRow1/claimBtn
    sent cgi_ios_mine?act=bget id=1
    until "领取成功"
    until gemVisual/=900
  )");
  EXPECT_EQ(find("handbookRow1/claimBtn").as<MineCommonButton>()->text(), "已领取");
  EXPECT_FALSE(find("handbookRow1/claimBtn")->touchable());
  // The claim is marked in the row value itself, which `rows` shares with the list, and the host
  // hears of it once.
  EXPECT_TRUE(rows[0]["hasGet"].truthy());
  EXPECT_EQ(host_->completed, 1);
  EXPECT_EQ(model_->_homeData.baoshi(), 900);
}

TEST_P(MineTrainingRowsTest, AClaimCreditsTheMinesOwnRewardsHere) {
  enterMine();
  struct Case {
    int type, id, num;
    const char* field;
    int change;
  };
  // The first three rewards belong to the mine's home record and raise their field by `num`. The
  // last three have to leave the named field as it is, even where `num` is 1.
  const Case cases[] = {{110, 1, 50, "baoshi", 50}, {110, 5, 3, "love", 3},      {110, 6, 4, "ljs", 4},
                        {20, 0, 0, "baoshi", 0},    {110, 3, 1, "safe_card", 0}, {99, 202, 1, "ljs", 0}};
  for (const Case& one : cases) {
    // Read afresh on each pass, because the cases share one model and their credits add up;
    // `baoshi` comes up twice.
    const int before = model_->_homeData.num(one.field);
    HandbookPanelScrollItemRenderer::creditReward(
        app(), *model_, Value::list({Value::map({{"type", one.type}, {"id", one.id}, {"num", one.num}})}));
    EXPECT_EQ(model_->_homeData.num(one.field), before + one.change) << one.type << " " << one.id;
  }
  const double gold = app().hostPlayerMoney();
  // A reward of type 6 goes to the player's money instead of the mine's record, and it needs no
  // `id`.
  HandbookPanelScrollItemRenderer::creditReward(app(), *model_, Value::list({Value::map({{"type", 6}, {"num", 70}})}));
  EXPECT_EQ(app().hostPlayerMoney(), gold + 70);
}

// Runs each test above once at 1280 × 720 and once at 1024 × 768; `TEST_P` bodies do not run
// without an instantiation.
INSTANTIATE_MINE_SCREENS(MineTrainingRowsTest);

}  // namespace
}  // namespace tillora
