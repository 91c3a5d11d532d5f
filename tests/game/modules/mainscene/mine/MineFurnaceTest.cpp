// The equipment furnace's records, yields and key exchange, and the smelting furnace's rules and start.
#include "game/configs/Addon.h"
#include "game/managers/FarmPopUpManager.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/equip/EquipRongLuPanel.h"
#include "game/modules/mainscene/mine/popups/ronglu/RLStoneWndMain.h"
#include "runtime/core/Json.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "tests/support/ApplicationTest.h"

namespace tillora {
namespace {

// Checks two of the mine's furnaces against a small config and home state, kAddon and kHome. The
// rules for text, yields, times and prices are called directly on the panel classes. The key
// exchange and the smelting start run on real panels that share model_: a test queues the
// service's reply with answer(), triggers the action, reads the requests back through received()
// and then compares the model with what was sent. The reply has to be queued before the action
// that asks for it. Many expected numbers come from the two constants, so a changed ore count or
// gem count moves them.
constexpr char kAddon[] = R"(<addon>
  <mineCfg>
    <items>
      <item id="8" name="蓝宝石原石" rl="5"/><item id="9" name="钻石原石" rl="8"/><item id="1" name="石矿" rl="0"/>
    </items>
    <mine_ronglian compose_kd="50"><rl level="1" stones="3" gl="28" zuan="0"/><rl level="2" stones="4" zuan="40"/></mine_ronglian>
  </mineCfg>
  <equipList>
    <equip equipID="3" name="传说<矿帽>" pinzhi="5" type="0"/>
    <equip equipID="4" name="护目镜" pinzhi="2" type="1"/>
  </equipList>
</addon>)";

// The 100 gems pay for three keys at 32 (96) but not four (128), and for three ores at level 1
// (90). Entry 4 of equipRep starts at 0, so the keys bought later are the whole count.
constexpr char kHome[] = R"({"ecode":0,"baoshi":100,"kd":40,"rl_lv":0,"kd_t":0,
  "rep":[{"id":1,"num":5},{"id":8,"num":2},{"id":9,"num":3}],
  "equipRep":[{"id":1,"num":2},{"id":4,"num":0},{"id":5,"num":1}]})";

class MineFurnaceTest : public ApplicationTest {
 protected:
  // The config goes in before initMineCfg, and the home data is put straight into the model
  // instead of being loaded from the service. Tests may change _homeData freely, as each one gets
  // a new model.
  void SetUp() override {
    Addon::setXml(Xml::parse(kAddon));
    MineCfg::initMineCfg();
    signIn("10001");
    model_ = make<MineModel>(app());
    model_->_homeData = MineHomeData(*parseJson(kHome));
  }

  Ref<MineModel> model_;
};

TEST_F(MineFurnaceTest, RecordLinesEscapeTheNameAndNumberTheFurnaces) {
  // Only the player's name is escaped. The equipment's name from the config goes in raw, hence the
  // literal angle brackets around 矿帽.
  EXPECT_EQ(EquipRongLuPanel::worldLine(*parseJson(R"({"name":" <b>阿&牛</b> ","type":1,"id":3})")),
            "<a>恭喜 [ &lt;b&gt;阿&amp;牛&lt;/b&gt; ] 在 秘银熔炉 中抽取了<font color='#FF9900'>传说<矿帽></font></a>")
      << "the player's name is text, not markup";
  // An empty name becomes 匿名玩家, and a type without a furnace of its own falls back to 神秘熔炉. The
  // font colour follows pinzhi, 2 here and 5 above.
  EXPECT_EQ(EquipRongLuPanel::worldLine(*parseJson(R"({"name":"","type":7,"id":4})")),
            "<a>恭喜 [匿名玩家] 在 神秘熔炉 中抽取了<font color='#66CC00'>护目镜</font></a>");
  EXPECT_EQ(EquipRongLuPanel::worldLine(*parseJson(R"({"name":"x","type":0,"id":99})")), "")
      << "equipment without an entry is left out";
  // The same 1 that names 秘银熔炉 in a world record names 青铜熔炉 here, and 0 lies below the first
  // furnace, so it gets the fallback name.
  EXPECT_EQ(EquipRongLuPanel::selfLine(1, 4), "<a>您在 青铜熔炉 中抽取了<font color='#66CC00'>护目镜</font></a>")
      << "own records count the furnaces from 1";
  EXPECT_EQ(EquipRongLuPanel::selfLine(0, 4), "<a>您在 神秘熔炉 中抽取了<font color='#66CC00'>护目镜</font></a>");
}

TEST_F(MineFurnaceTest, YieldsAreSummedPerMaterialInTheOrderTheyCame) {
  // The doubled space and the trailing one add no entries. Material 1 comes twice, 5 + 2 = 7, and
  // keeps the place of its first appearance.
  const auto yields = EquipRongLuPanel::parseYields("1X5  2X3 1X2 ");
  ASSERT_EQ(yields.size(), 2u);
  EXPECT_EQ(yields[0].id, 1);
  EXPECT_EQ(yields[0].num, 7);
  EXPECT_EQ(yields[1].id, 2);
  EXPECT_EQ(yields[1].num, 3);
  EXPECT_TRUE(EquipRongLuPanel::parseYields("").empty());
  // The set flags become their positions, counted from 1 and joined by underscores.
  EXPECT_EQ(EquipRongLuPanel::resolveText({false, true, true}), "2_3");
  EXPECT_EQ(EquipRongLuPanel::resolveText({false, false, false}), "");
}

// Each of the ten boxes turns to its face in 36 frames and back in 24, and says when it is done.
TEST_F(MineFurnaceTest, TheDrawBoxesPlayThePrizeBoxsRuns) {
  const auto view = stage().addChild(art::clip("EquipRongLuView"));
  MovieClip& box = view->clip("box_7");
  std::vector<std::string> heard;
  for (const char* type : {"BoxOpenOverEvent", "BoxCloseOverEvent"}) {
    box.addEventListener(type, owner(), [&heard](Event& event) { heard.push_back(event.type); });
  }
  // Label, first frame, last frame and length in frames. The closing run starts at 39 and ends by
  // landing on frame 1.
  const std::tuple<const char*, int, int, double> runs[] = {{"openFr", 2, 38, 36}, {"closeFr", 39, 1, 24}};
  for (const auto& [label, start, end, frames] : runs) {
    box.gotoAndPlay(label);
    EXPECT_EQ(box.currentFrame(), start);
    // At 24 frames a second this stops one frame short, which is 35 frames or about 1458 ms for
    // the opening. The two further frames below go one past the end, which leaves room for
    // rounding and shows that the box stays on its last frame.
    loop().advance((frames - 1) * 1000 / 24);
    EXPECT_NE(box.currentFrame(), end) << label << " ends too early";
    loop().advance(2 * 1000 / 24);
    EXPECT_EQ(box.currentFrame(), end) << label;
    EXPECT_EQ(box.child("item").visible(), end == 38);
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"BoxOpenOverEvent", "BoxCloseOverEvent"}));
}

// Nothing opens the bronze-key mode; it is paid in mine gems.
TEST_F(MineFurnaceTest, TheBronzeKeyExchangeIsPaidInGemsUpToWhatTheyBuy) {
  auto panel = make<ExchangeRongLuKeyPanel>(app(), model_, 1, Callback<>());
  EXPECT_EQ(panel->maximum(), 3) << "100 gems buy three keys at 32";
  EXPECT_EQ(panel->count(), 1);
  EXPECT_EQ(panel->view()->text("yuanJiaTf").text(), "40");
  // Nine is cut to the maximum of three, so the price is 3 × 32 = 96. The 40 in yuanJiaTf does not
  // enter into it.
  panel->setCount(9);
  EXPECT_EQ(panel->count(), 3);
  EXPECT_EQ(panel->view()->text("priceTf").text(), "96");
  answer("act=exchange", R"({"ecode":0})");
  panel->exchange();
  const auto sent = received("act=exchange");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].query.at("id"), "1");
  EXPECT_EQ(sent[0].query.at("num"), "3");
  // Key kind 1 in the request is booked as equipment item 4 in the model.
  EXPECT_EQ(model_->getEquipSystemItemNumByID(4), 3);
  EXPECT_TRUE(showing("您兑换了3个青铜钥匙"));

  // One gem short of a single key, so a new panel starts at 0 instead of 1.
  model_->_homeData.set("baoshi", 31);
  auto poor = make<ExchangeRongLuKeyPanel>(app(), model_, 1, Callback<>());
  EXPECT_EQ(poor->count(), 0);
  answer("act=exchange", R"({"ecode":-1,"direction":"您的宝石不足。"})");
  poor->exchange();
  // The first exchange is still in this list, so the new request is entry 1.
  const auto again = received("act=exchange");
  ASSERT_EQ(again.size(), 2u) << "no key affordable is sent all the same, and the service answers";
  EXPECT_EQ(again[1].query.at("num"), "0");
  EXPECT_EQ(model_->getEquipSystemItemNumByID(4), 3);
  EXPECT_TRUE(showing("您的宝石不足。"));
}

TEST_F(MineFurnaceTest, SmeltingTimesFeesAndPrices) {
  // Level 1 takes two hours an ore, so three take six. The fee is one gem for four minutes: 360 /
  // 4 = 90, and 80 / 4 = 20.
  EXPECT_EQ(RLStoneWndMain::smeltSeconds(1, 3), 6 * 3600);
  EXPECT_EQ(RLStoneWndMain::gemFee(6 * 3600), 90);
  EXPECT_EQ(RLStoneWndMain::smeltSeconds(5, 1), 80 * 60);
  EXPECT_EQ(RLStoneWndMain::gemFee(80 * 60), 20);
  // The price counts started blocks of 600 seconds, so 601 reaches into a second one.
  EXPECT_EQ(RLStoneWndMain::finishPrice(601), 2);
  EXPECT_EQ(RLStoneWndMain::finishPrice(600), 1);
  EXPECT_EQ(RLStoneWndMain::finishPrice(1), 1);
  EXPECT_EQ(RLStoneWndMain::gaugeHeight(0, 3), 1);
  EXPECT_EQ(RLStoneWndMain::gaugeHeight(3, 3), 140);
}

// The start shows no veil: what changes in the window before the answer is not what is deducted.
TEST_F(MineFurnaceTest, AStartDeductsTheOresAndTheTimeThatWereSent) {
  auto window = make<RLStoneWndMain>(app(), model_);
  FarmPopUpManager::showNativePopup(window, RLStoneWndMain::KEY);
  // Ore 1 is in the warehouse too, but its rl of 0 keeps it off the list.
  EXPECT_EQ(window->candidates(), (std::vector<int>{9, 8})) << "smeltable ores, highest id first";
  window->addRlTempItem(9, 2);
  EXPECT_EQ(window->view()->text("bsT").text(), "60");
  answer("cgi_ios_mine", R"({"ecode":0,"kd_num":11,"baoshi":40})");
  window->start();
  window->addRlTempItem(8);
  const double now = app().serverTime();
  const auto sent = received("cgi_ios_mine");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].form.at("s"), "9_2");
  EXPECT_EQ(model_->getItemNum(9), 1);
  EXPECT_EQ(model_->getItemNum(8), 2) << "the ore added after sending stays in the warehouse";
  // Two ores at level 1 take 2 × 2 hours. Counting the ore added after sending would give six.
  EXPECT_EQ(model_->_homeData.kd_t(), static_cast<int64_t>(now) + 4 * 3600);
  EXPECT_EQ(model_->_homeData.baoshi(), 40);

  window->addRlTempItem(8, 5);
  EXPECT_TRUE(showing("每次最多熔炼3个矿石哦。"));
}

TEST_F(MineFurnaceTest, OneKeyFillTakesTheHighestOresUpToTheLimit) {
  auto window = make<RLStoneWndMain>(app(), model_);
  FarmPopUpManager::showNativePopup(window, RLStoneWndMain::KEY);
  window->addRlTempItem(8);
  // The fill replaces the ore 8 picked by hand instead of topping it up, since the three of ore 9
  // reach the limit alone.
  window->fillAll();
  EXPECT_EQ(window->getRLItemIds(), (std::vector<int>{9, 9, 9}));
  EXPECT_EQ(RLStoneWndMain::stonesText(window->getRLItemIds()), "9_3");
  model_->_homeData.set("baoshi", 89);
  window->start();
  EXPECT_TRUE(showing("您的宝石不足。")) << "three units at level 1 cost 90 gems";
  // The shortfall is caught in the window, so unlike the key exchange nothing is sent.
  EXPECT_TRUE(received("cgi_ios_mine").empty());
}

}  // namespace
}  // namespace tillora
