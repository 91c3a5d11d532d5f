// Tool-book training and combining, and a pit's level-up.
#include "game/configs/Addon.h"
#include "game/managers/FarmPopUpManager.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/popups/pit/PitLevelUpPanel.h"
#include "game/modules/mainscene/mine/popups/worker/WorkerLevelUpPanel.h"
#include "runtime/core/Json.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "tests/support/ApplicationTest.h"

namespace tillora {
namespace {

// Runs the training, combining and pit level-up panels over small tables and a home record written
// out here, with no mine view behind them. A test builds a panel on the shared model, picks a book
// or a pit, and reads the labels, alerts, requests and stock that follow. The refusals for limits
// and stock come from the tables and the model, so they leave `cgi_ios_mine` without a request.
// What a successful reply brings goes into the same model, where the tests read it back.
constexpr char kAddon[] = R"(<addon><mineCfg>
  <minerlist>
    <miner id="3" name="矿灯小妹" star="1" pk_max="60" pk_ex="5" rate_max="40" rate_ex="5" pow_max="100" pow_ex="5"
           v_max="30" v_ex="4" load_max="100" load_ex="6"/>
  </minerlist>
  <items>
    <item id="201" name="负重手册·初级" pid="1" star="1" tips="负重训练经验+10" add_exp="10"/>
    <item id="202" name="负重手册·中级" pid="1" star="2" tips="负重训练经验+30" add_exp="30"/>
    <item id="203" name="负重手册·高级" pid="1" star="3" tips="负重训练经验+100" add_exp="100"/>
    <item id="207" name="职级手册·初级" pid="3" star="1" tips="职级训练经验+10" add_exp="10"/>
    <item id="208" name="职级手册·中级" pid="3" star="2" tips="职级训练经验+30" add_exp="30"/>
  </items>
  <mine_ronglian compose_kd="50"/>
  <mine_pit_level max_level="5">
    <pitLevel type="2" level="5" need_kd="300" need_baoshi="100" cl="10"/>
  </mine_pit_level>
</mineCfg></addon>)";

// Miner 3 has its load cap raised to the ceiling and its rank 4 short of it, with 95 of rank training.
constexpr char kHome[] = R"({"ecode":0,"kd":60,"baoshi":0,
  "rep":[{"id":201,"num":4},{"id":207,"num":1},{"id":208,"num":0},{"id":1,"num":9}],
  "pitlist":[{"id":2,"p_lv":4},{"id":3,"p_lv":5}],
  "miner":[{"id":3,"star":1,"pk":50,"max_load":90,"ex_max_load":9,"ex_f_rate":1,"ex3":95}]})";

class MineToolBookTest : public ApplicationTest {
 protected:
  void SetUp() override {
    // `MineCfg` takes its tables from the XML set here, so the order of these two calls matters.
    Addon::setXml(Xml::parse(kAddon));
    MineCfg::initMineCfg();
    signIn("10001");
    model_ = make<MineModel>(app());
    // The home record is put in directly instead of being fetched, so the count of `cgi_ios_mine`
    // requests starts at zero.
    model_->_homeData = MineHomeData(*parseJson(kHome));
  }
  Ref<WorkerLevelUpPanel> training() {
    // The view reference is empty: training and its redraw have to work without a mine scene.
    auto panel = make<WorkerLevelUpPanel>(3, Weak<MineView>(), app(), model_);
    FarmPopUpManager::showNativePopup(panel, WorkerLevelUpPanel::KEY);
    return panel;
  }

  Ref<MineModel> model_;
};

TEST_F(MineToolBookTest, RowsCapAtTheCeilingAndRefuseWhatCannotBeTrained) {
  const auto panel = training();
  Sprite& skin = *panel->view();
  // 100 + 9 would be 109, over the ceiling of 100 + 6, so the cap reads 106. The rank's cap is 60
  // + 1 = 61 under a ceiling of 65.
  EXPECT_EQ(skin.text("value5").text(), "90/106(106)") << "a raise past the ceiling shows the ceiling";
  EXPECT_FALSE(skin.child("exp5").visible());
  EXPECT_TRUE(skin.child("maxLimitT5").visible());
  EXPECT_EQ(skin.text("value1").text(), "50/61(65)");
  EXPECT_EQ(skin.text("exp1/expT").text(), "95/100");
  EXPECT_FALSE(skin.child("noTipsT").visible());

  // Load training is at its ceiling, so a book is refused even with four in stock. Book 208 trains
  // the rank, which has room, but its count is 0.
  panel->selectBook(201);
  panel->useBook();
  EXPECT_TRUE(showing("工人此属性已达强化上限。"));
  panel->selectBook(208);
  panel->useBook();
  EXPECT_TRUE(showing("道具不足。"));
  EXPECT_TRUE(received("cgi_ios_mine").empty());

  // The last rank book brings the counter past 100: the cap rises by what the answer says.
  answer("cgi_ios_mine", R"({"ecode":0,"pk":3})");
  panel->selectBook(207);
  panel->useBook();
  ASSERT_EQ(received("cgi_ios_mine").size(), 1u);
  // The cap takes the 3 from the reply's `pk`: 61 + 3 = 64. The counter follows from the book: 95
  // + 10 = 105, of which 100 are used up and 5 stay.
  EXPECT_EQ(skin.text("value1").text(), "50/64(65)");
  EXPECT_EQ(skin.text("exp1/expT").text(), "5/100");
  EXPECT_FALSE(skin.child("bookTips").visible()) << "the last copy went";
  // 207 is used up, 208 has a count of 0 and item 1 is not a book, which leaves one id.
  EXPECT_EQ(ToolBookShelf::bookIds(*model_), (std::vector<int>{201}));
}

TEST_F(MineToolBookTest, ABookOfAnotherStarGradeIsRefusedByName) {
  // Book 207 has star 1 and the miner now has star 2. The grade is changed before the panel is
  // built on the model.
  model_->setMinerInfo(3, "star", 2);
  const auto panel = training();
  panel->selectBook(207);
  panel->useBook();
  EXPECT_TRUE(showing("职级手册·初级只能强化1星工人。"));
}

TEST_F(MineToolBookTest, CombiningTakesTheBooksThatWereSent) {
  EXPECT_EQ(ExpBookComposePanel::getComposeItemId(201), 202);
  // 203 is the top of its line, and 0 stands for no result.
  EXPECT_EQ(ExpBookComposePanel::getComposeItemId(203), 0);
  auto panel = make<ExpBookComposePanel>(app(), model_);
  FarmPopUpManager::showNativePopup(panel, ExpBookComposePanel::KEY);
  EXPECT_EQ(panel->view()->text("kdT").text(), "") << "nothing chosen";
  panel->chooseSource(207);
  EXPECT_EQ(panel->view()->text("numT1").textColor(), 0xFF0000u) << "one copy of three";
  panel->compose();
  EXPECT_TRUE(showing("3本完全相同的工具书可以合成更高星级的工具书哦。"));

  panel->chooseSource(201);
  EXPECT_EQ(panel->target(), 202);
  EXPECT_EQ(panel->view()->text("kdT").text(), "x50");
  answer("cgi_ios_mine", R"({"ecode":0,"kd":10,"book_id":202})");
  panel->compose();
  // No veil: the player chooses another source before the answer.
  panel->chooseSource(207);
  const auto sent = received("cgi_ios_mine");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].form.at("eid"), "202");
  // 4 − 3 = 1. The reply is applied to the books that were sent; going by the present choice would
  // have taken 207 and added a 208.
  EXPECT_EQ(model_->getItemNum(201), 1) << "the three books sent are taken";
  EXPECT_EQ(model_->getItemNum(207), 1) << "the book chosen meanwhile is kept";
  EXPECT_EQ(model_->getItemNum(208), 0);
  EXPECT_EQ(model_->getItemNum(202), 1) << "the new book is appended";
  EXPECT_EQ(model_->getHomeKd(), 10);
  EXPECT_TRUE(panel->refreshed());

  // When the service refuses, the alert is the general one, not the reply's `direction`, and the
  // books stay.
  answer("cgi_ios_mine", R"({"ecode":-1,"direction":"不行"})");
  panel->chooseSource(201);
  model_->_homeData.set("kd", 60);
  // `updateItemNum` adds to the count: 1 + 2 makes the three copies that combining needs.
  model_->updateItemNum(201, 2);
  panel->compose();
  EXPECT_EQ(received("cgi_ios_mine").size(), 2u);
  EXPECT_TRUE(showing("网络繁忙，请稍候再试。"));
  EXPECT_EQ(model_->getItemNum(201), 3);
}

TEST_F(MineToolBookTest, APitLevelUpChecksTheTopAndTheIngotsFirst) {
  // Pit 2 is at level 4, so the panel shows the row for level 5: 300 needed against the 60 owned.
  auto panel = make<PitLevelUpPanel>(2, Weak<MineView>(), app(), model_);
  FarmPopUpManager::showNativePopup(panel, PitLevelUpPanel::KEY);
  EXPECT_EQ(panel->view()->text("lvTipsT").text(), "升级效果：在该洞开采，产量加成 10%");
  EXPECT_EQ(panel->view()->text("kdT").text(), "消耗：300");
  EXPECT_EQ(panel->view()->text("mkdT").text(), "拥有：60");
  panel->levelUp();
  EXPECT_TRUE(showing("您的矿锭不足。"));
  // Pit 3 stands at `max_level` and has no price row. The panel is still built, and it refuses
  // without having been shown.
  auto top = make<PitLevelUpPanel>(3, Weak<MineView>(), app(), model_);
  top->levelUp();
  EXPECT_TRUE(showing("该矿洞已达最高等级。"));
  EXPECT_TRUE(received("cgi_ios_mine").empty());
}

}  // namespace
}  // namespace tillora
