// The mine's lists and the rows of the work-progress panel, shown in a panel of the test's own that records what the
// rows ask of it.
#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/gpu/GlintFactory.h"
#include "game/modules/mainscene/mine/MineAPI.h"
#include "game/modules/mainscene/mine/MineCommonButton.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/base/GlintMainViewBase.h"
#include "game/modules/mainscene/mine/kit/MineLabels.h"
#include "game/modules/mainscene/mine/scrolls/MineScrollHosts.h"
#include "game/modules/mainscene/mine/scrolls/MineScrolls.h"
#include "game/modules/mainscene/mine/scrolls/ProgressNewPanelScrollItemRenderer.h"
#include "game/modules/mainscene/mine/scrolls/ProgressPanelScrollItemRenderer.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/Utils.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Stage.h"
#include "runtime/gpu/Image.h"
#include "runtime/ui/List.h"
#include "tests/game/modules/mainscene/mine/MineTest.h"

namespace tillora {
namespace {

using Row = ProgressPanelScrollItemRenderer;

TEST(ProgressRowTextTest, TellsWhenTheMinerComesHome) {
  struct Case {
    double now;
    int64_t start;
    int power;
    const char* text;
  };
  const Case cases[] = {
      {10'000, 10'000 - 1'800, 150, "预计2小时1分钟回家"},  // 7,200 s left, whose 0 minutes read 1.
      {10'000, 10'000 - 9'999, 60, "预计0小时1分钟回家"},   // Past its end.
      {10'000, 10'000 - 59, 130, "预计2小时9分钟回家"},
      {10'000, 10'000, 1, "预计0小时1分钟回家"},
  };
  for (const Case& one : cases) EXPECT_EQ(Row::homeComingText(one.now, one.start, one.power), one.text) << one.text;
  EXPECT_EQ(cutName("桃花阿婆", 5), "桃花阿婆");
  EXPECT_EQ(cutName("一二三四五六", 5), "一二三四五..");
}

TEST(ProgressRowTextTest, AnExpeditionEndsAtTheEarlierOfItsStayAndTheMinesEnd) {
  EXPECT_EQ(ProgressNewPanelScrollItemRenderer::endOf(Value::map({{"overTime", 500}, {"mineOverTime", 400}})), 400);
  EXPECT_EQ(ProgressNewPanelScrollItemRenderer::endOf(Value::map({{"overTime", 500}, {"mineOverTime", 900}})), 500);
}

// A progress panel of the test: the list in its place, and a log of what the rows asked.
class ProgressHost final : public GlintMainViewBase, public IProgressPanel {
 public:
  void harvest(int minerId) override { calls.push_back("harvest " + toText(double(minerId))); }
  void reqWKComplete(int minerId) override { calls.push_back("speedUp " + toText(double(minerId))); }
  void onProgressRef(int index) override { calls.push_back("drop " + toText(double(index))); }

  std::vector<std::string> calls;
};

class MineProgressRowsTest : public MineRowsTest<ProgressHost> {
 protected:
  // The farmer's miner 1 at work in the own mine for ten minutes of a two-hour stint, and miner 2 in a friend's.
  void sendMinersOut() {
    const double now = app().serverTime();
    model_->getMinerInfo(1).set("b_t", now - 600);
    model_->setMinerInfo(1, "f_uin", 10001);
    model_->setMinerInfo(1, "power", 120);
    model_->setMinerInfo(1, "out_id", 2);
    model_->setMinerInfo(2, "b_t", now - 600);
    model_->setMinerInfo(2, "f_uin", 20002);
    model_->setMinerInfo(2, "f_index", 2);
    model_->setMinerInfo(2, "userName", "南瓜大叔");
  }

  // The rows of the miners out working, as the panel lists them.
  Value classicRows() const {
    Value rows = Value::list();
    for (const MinerRecord& miner : model_->_homeData.miners()) {
      if (miner.f_uin() == 0) continue;
      rows.push(Value::map({{"miner", miner.raw()}, {"index", static_cast<int>(rows.size()) + 1}}));
    }
    return rows;
  }

  // The rows in the panel's list box; without a scene, as the tour shows the panel.
  template <class List>
  Ref<List> showRows(Value rows, bool withScene = true) {
    const Ref<ProgressHost>& host = newHost();
    return show(make<List>(host, withScene ? scene_ : nullptr, app(), model_, std::move(rows), 500 * s(), 294 * s(),
                           46 * s(), 110 * s()));
  }
};

TEST_P(MineProgressRowsTest, PagesRowsOfFixedHeightFromTheCentreLine) {
  enterMine();
  const Ref<ProgressNewPanelScroll> list = showRows<ProgressNewPanelScroll>(Value::list());
  const double s = Consts::GLINT_SCREEN_SCALE;
  EXPECT_EQ(list->list()->rendererAt(0), nullptr);
  // Pushed later, one at a time: three rows fill a page and the fourth starts the next.
  const double now = app().serverTime();
  for (int index = 1; index <= 4; ++index) {
    list->list()->dataProvider()->addItem(
        Value::map({{"miner", Value::map({{"overTime", now + 30},
                                          {"mineOverTime", now + 9000},
                                          {"destUin", 20001},
                                          {"mineId", 1300},
                                          {"minerList", Value::list({Value::map({{"mineId", index}})})}})},
                    {"index", index}}));
  }
  list->list()->validate();
  const Ref<ui::ItemRenderer> first = list->list()->rendererAt(0);
  ASSERT_TRUE(first);
  const Point origin = list->list()->localToGlobal({});
  EXPECT_NEAR(first->localToGlobal({}).x - origin.x, 250 * s, 0.01);
  EXPECT_NEAR(list->list()->rendererAt(2)->localToGlobal({}).y - origin.y, 2 * 98 * s, 0.01);
  EXPECT_EQ(list->list()->rendererAt(3), nullptr);
  list->list()->scrollToDisplayIndex(3);
  list->list()->validate();
  // The second page starts at the list's full height, below the empty foot of the first.
  EXPECT_NEAR(list->list()->rendererAt(3)->y(), 294 * s, 0.01);
  list->list()->scrollToDisplayIndex(0);
  play(R"(
    until expeditionRow1/detailsBtn
    until "小于一分钟"
    shot expeditions
  )");
}

TEST_P(MineProgressRowsTest, AFinishedMinerIsHarvestedAvengedAndItsStintShown) {
  enterMine();
  sendMinersOut();
  showRows<ProgressPanelScroll>(classicRows());
  play(R"(
    until progressRow3/revengeBtn
    until "预计1小时50分钟回家"
    shot miners
    tap progressRow3/harvestBtn
  )");
  EXPECT_EQ(host_->calls, std::vector<std::string>{"harvest 8"});
  play(R"(
    tap progressRow3/headFrame
    until workingEndPanel
    until "0小时40分钟"
    until "本次采矿被【桃花阿婆】赶走"
    until "在桃花阿婆家开采结束"
    wait 600
    shot stint
    tap workingEndPanel/closeBtn
    absent workingEndPanel
    tap progressRow3/revengeBtn
    sent cgi_ios_mine?act=index fuin=20001
    until "您的复仇对象在第3个矿洞位置"
    shot revenge
    tap btnOK
  )");
  waitUntil([&] { return scene_->isInOthersHome(); });
  EXPECT_EQ(model_->_othersUserData["uin"].toUint(), 20001u);
  EXPECT_EQ(model_->_othersUserData["userName"].textOr(), "桃花阿婆");
}

TEST_P(MineProgressRowsTest, RevengeOnAChaserWhoHasLeftOnlyTellsSo) {
  enterMine();
  model_->setMinerInfo(8, "pk_mine_index", 2);  // 桃花阿婆 holds pit 3 of her mine, not pit 2.
  showRows<ProgressPanelScroll>(classicRows());
  play(R"(
    tap progressRow1/revengeBtn
    until "对不起，您复仇的玩家已离开矿洞！"
    absent btnOK
  )");
  EXPECT_FALSE(scene_->isInOthersHome());
  // A refused look into that mine ends the action; the next tap works.
  play(R"(
    answer cgi_ios_mine?act=index json {"ecode":-101,"direction":"没有找到这座矿山"}
    tap progressRow1/revengeBtn
    wait 1000
    absent btnOK
    tap progressRow1/harvestBtn
  )");
  EXPECT_EQ(host_->calls, std::vector<std::string>{"harvest 8"});
}

TEST_P(MineProgressRowsTest, AWorkingMinerIsEstimatedAndSpedUpInTheOwnMineOnly) {
  enterMine();
  sendMinersOut();
  showRows<ProgressPanelScroll>(classicRows());
  play(R"(
    until progressRow1/speedUpBtn
    absent progressRow2/speedUpBtn
    until progressRow1/headFrame/minerHead
  )");
  // The head picture keeps its own size, drawn at the screen scale (less for MQ), in the middle of the frame.
  const Ref<DisplayObject> frame = find("progressRow1/headFrame");
  const Ref<DisplayObject> head = find("progressRow1/headFrame/minerHead");
  const double scale = Consts::GLINT_SCREEN_SCALE * (Consts::TEXTURE_LEVEL == "MQ" ? 0.8 : 1);
  EXPECT_DOUBLE_EQ(head->scaleX(), scale);
  const Rect box = frame->getBounds(frame.get());
  const Rect picture = head->bounds();
  EXPECT_NEAR(picture.x + picture.width / 2, box.x + box.width / 2, 0.01);
  EXPECT_NEAR(picture.y + picture.height / 2, box.y + box.height / 2, 0.01);
  play(R"(
    tap progressRow1/headFrame
    until workingPanel
    until "开采中"
    wait 600
    shot estimate
    tap workingPanel/closeBtn
    absent workingPanel
    tap progressRow1/speedUpBtn
    until "消耗1张加速卡，立即完成开采。"
    tap okBtn
  )");
  EXPECT_EQ(host_->calls, std::vector<std::string>{"speedUp 1"});
  model_->_homeData.set("jia_su", 0);
  play(R"(
    tap progressRow1/speedUpBtn
    until "您的加速卡不足。"
  )");
  EXPECT_EQ(host_->calls.size(), 1u);
}

TEST_P(MineProgressRowsTest, ACollectedExpeditionBooksItsLootAndLeavesTheList) {
  enterMine();
  const double now = app().serverTime();
  const Value rows = Value::list({Value::map({{"miner", Value::map({{"overTime", now - 10},
                                                                    {"mineOverTime", now + 50},
                                                                    {"destUin", 20001},
                                                                    {"mineId", 1300},
                                                                    {"minerList", Value::list()}})},
                                              {"index", 1}})});
  const Ref<ProgressNewPanelScroll> list = showRows<ProgressNewPanelScroll>(rows, false);
  play("until expeditionRow1/collectBtn");
  const int ore = model_->getItemNum(3);
  bool collected = false;
  auto row = list->list()->rendererAt(0).as<ProgressNewPanelScrollItemRenderer>();
  play(R"(answer cgi_distant_mine?act=reward json {"ecode":0,"reward_list":[{"id":3,"num":7}]})");
  const size_t reloads = requests("cgi_ios_mine?act=index").size();
  row->getRewardMineview([&] { collected = true; });
  play("wait 1000");
  EXPECT_EQ(requests("cgi_ios_mine?act=index").size(), reloads);
  EXPECT_TRUE(collected);
  EXPECT_EQ(model_->getItemNum(3), ore + 7);
  EXPECT_EQ(host_->calls, std::vector<std::string>{"drop 1"});
  // A refused collection books nothing.
  play(R"(answer cgi_distant_mine?act=reward json {"ecode":-1,"direction":"已经收取过了"})");
  row->getRewardMineview([&] { collected = false; });
  play(R"(until "已经收取过了")");
  EXPECT_TRUE(collected);
  EXPECT_EQ(model_->getItemNum(3), ore + 7);
  // With the scene, the home data is loaded again.
  const Ref<ProgressNewPanelScroll> shown = showRows<ProgressNewPanelScroll>(rows);
  play(R"(answer cgi_distant_mine?act=reward json {"ecode":0,"reward_list":[]})");
  shown->list()->rendererAt(0).as<ProgressNewPanelScrollItemRenderer>()->getRewardMineview({});
  play("sent cgi_ios_mine?act=index");
  EXPECT_EQ(host_->calls, std::vector<std::string>{"drop 1"});
}

// The rows' buttons act when the touch that began on them ends, wherever it ends, unless it scrolled the list.
TEST_P(MineProgressRowsTest, AButtonActsWhereverItsTouchEndsButNotAfterItScrolledTheList) {
  enterMine();
  const double now = app().serverTime();
  const Value rows = Value::list();
  for (int index = 1; index <= 6; ++index) {
    rows.push(Value::map({{"miner", Value::map({{"overTime", now + 3000},
                                                {"mineOverTime", now + 9000},
                                                {"destUin", 20001},
                                                {"mineId", 1300},
                                                {"minerList", Value::list()}})},
                          {"index", index}}));
  }
  const Ref<ProgressNewPanelScroll> list = showRows<ProgressNewPanelScroll>(rows);
  play("until expeditionRow1/detailsBtn");
  const Ref<MineCommonButton> button = find("expeditionRow1/detailsBtn").as<MineCommonButton>();
  ASSERT_TRUE(button);
  const double own = button->scaleX();
  const Point middle = button->getBounds(nullptr).center();
  const double s = Consts::GLINT_SCREEN_SCALE;
  const auto asked = [this] { return requests("act=queryReward").size(); };
  // The finger, down at `from`, moves to `to` in five steps and lifts there.
  const auto slide = [](Point from, Point to) {
    for (int step = 1; step <= 5; ++step) {
      loop().advance(40);
      stage().pointerMove(from + (to - from) * (step / 5.0));
    }
    stage().pointerUp(to);
  };

  // Pressed, it shrinks to 0.9 of its own scale; let go beside it, it grows back and asks.
  play(R"(answer act=queryReward json {"ecode":-1,"direction":"稍后再看"})");
  stage().pointerDown(middle);
  EXPECT_NEAR(button->scaleX(), own * 0.9, 1e-9);
  slide(middle, middle + Point(-160 * s, 0));
  EXPECT_DOUBLE_EQ(button->scaleX(), own);
  play(R"(until "稍后再看")");
  EXPECT_EQ(asked(), 1u);

  // A touch that drags the rows, a little so that the row stays, asks nothing.
  stage().pointerDown(middle);
  slide(middle, middle + Point(0, -40 * s));
  EXPECT_TRUE(list->list()->wasDragged());
  play("wait 1000");
  EXPECT_EQ(asked(), 1u);
}

INSTANTIATE_MINE_SCREENS(MineProgressRowsTest);

}  // namespace
}  // namespace tillora
