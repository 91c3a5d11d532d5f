// The co-op team's pop-ups: an equipment step, the team's level and the three text edits.
#include "game/configs/CooperativeInfo.h"
#include "game/managers/FarmPopUpManager.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/PopupPanel.h"
#include "game/modules/mainscene/mine/popups/pit/CooperativePopups.h"
#include "runtime/core/Json.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "tests/support/ApplicationTest.h"

namespace tillora {
namespace {

// Drives the co-op team's pop-ups over a short price list and a team record written out here,
// without entering the mine scene. Each pop-up is built on the fixture's model, and the team's own
// forms also on its one shared overview. A test then works the pop-up through its own methods and
// reads the labels, the alert, the request and the changed record. A reply has to be queued with
// `answer` before the step that sends the request. Several refusals are checked by a request count
// that stays the same.
constexpr char kCooperative[] = R"(<data>
  <cooperation_upLvlist>
    <cooperation_upLv id="1" costNum="0"/><cooperation_upLv id="2" costNum="500"/><cooperation_upLv id="3" costNum="900"/>
  </cooperation_upLvlist>
  <cooperation_equipment_upLv_costlist>
    <cooperation_equipment_upLv_cost id="6">
      <equipmentLvList num="5" type="110" itemId="1" name="宝石"/>
      <equipmentLvList num="2" type="97" itemId="3" name="稀有矿石"/>
      <intensifyLvList num="1" type="110" itemId="1" name="宝石"/>
    </cooperation_equipment_upLv_cost>
  </cooperation_equipment_upLv_costlist>
</data>)";

// The starting figures matter: level 2 makes row 3 with its 900 coins the next step, and 800 coins
// are fewer than that.
constexpr char kOverview[] = R"({"coin":800,"baseInfo":{"teamLv":2,"teamName":"矿工之家","announcement":"一起挖矿",
  "lumoGroup":"12345"}})";

class MineTeamPopupsTest : public ApplicationTest {
 protected:
  void SetUp() override {
    // The price list is static state, so it is set before a pop-up looks up a row in it. Its
    // equipment table has the single row 6, the one that slot 2 needs at level 2.
    CooperativeInfo::setXml(Xml::parse(kCooperative));
    signIn("10001");
    model_ = make<MineModel>(app());
    overview_ = TeamOverview(*parseJson(kOverview));
  }
  Callback<const TeamOverview&> redraw() {
    return [this](const TeamOverview&) { ++redraws_; };
  }
  template <class Popup>
  Ref<Popup> open() {
    // The pop-up works on the fixture's own overview: what a form saves is read back from
    // `overview_`, and a form opened later starts from it.
    auto popup = make<Popup>(overview_, redraw(), app(), model_);
    FarmPopUpManager::showNativePopup(popup, Popup::KEY);
    return popup;
  }

  Ref<MineModel> model_;
  TeamOverview overview_;
  int redraws_ = 0;
};

TEST_F(MineTeamPopupsTest, EquipmentValuesReadInThousandsFromTenThousandOn) {
  // 10000 with 30% on top is 13000, shown as 13k; the 30% alone is 3000 and stays in full digits.
  EXPECT_EQ(EquipmentUpgradePanel::Attr(10000, 30), "13k");
  EXPECT_EQ(EquipmentUpgradePanel::intensifyAttr(10000, 30), "3000");
  // 7692 × 1.3 is 9999.6: the fraction is cut, not rounded, so the value stays just below the
  // switch to thousands.
  EXPECT_EQ(EquipmentUpgradePanel::Attr(7692, 30), "9999");
  EXPECT_EQ(EquipmentUpgradePanel::Attr(101, 10), "111") << "the integer part";
}

TEST_F(MineTeamPopupsTest, AnEquipmentStepShowsItsPriceRowAndPatchesTheRecord) {
  // Slot 2, level 2: the row after 2 + (2 − 1) × 3.
  const Value equipment = *parseJson(R"({"shop_list":[{},{"equipmentLv":2,"intensifyLv":0,"equipmentLvAttr":100,
    "intensifyLvAttr":20,"equipmentNextLvAttr":150,"intensifyNextLvAttr":40},{}]})");
  int redrawn = 0;
  // Index 1 of `shop_list` goes with slot number 2. The 1 before it is the step that raises the
  // equipment level; strengthening is step 2.
  auto popup = make<EquipmentUpgradePanel>(
      equipment, 1, 2, [&redrawn](const Value&) { ++redrawn; }, app(), model_);
  FarmPopUpManager::showNativePopup(popup, EquipmentUpgradePanel::KEY);
  Sprite& skin = *popup->view();
  EXPECT_EQ(skin.text("numT1").text(), "升级所需：");
  // Strengthening is a percentage of the equipment value: 100 with 20% is 120, of which 20 is the
  // bonus. The next level keeps the 20% and does not take the 40 of the next strengthening, so 150
  // gives 180 and 30.
  EXPECT_EQ(skin.text("numT3").text(), "氧气+120(+20)");
  EXPECT_EQ(skin.text("numT4").text(), "氧气+180(+30)") << "the next level with today's strengthening";
  EXPECT_TRUE(skin.child("icon2").visible());
  EXPECT_EQ(skin.text("icon1/toolNum").text(), "x5");
  EXPECT_EQ(skin.text("icon2/toolNum").text(), "x2");

  answer("cgi_mine_cooperation", R"({"ecode":0,"equipmentLvAttr":150,"equipmentNextLvAttr":210})");
  popup->upgrade();
  ASSERT_EQ(received("cgi_mine_cooperation").size(), 1u);
  // The pop-up writes into the record that the caller holds, so the change shows in `equipment`
  // although it is const here. The level is counted up from 2 to 3 without being in the reply; the
  // next value is the reply's.
  EXPECT_EQ(equipment["shop_list"][1]["equipmentLv"], Value(3));
  EXPECT_EQ(equipment["shop_list"][1]["equipmentNextLvAttr"], Value(210));
  EXPECT_EQ(redrawn, 1);
}

// Each step previews what it gives: the next value of what it raises, the present value of the other.
TEST_F(MineTeamPopupsTest, AnEquipmentStepPreviewsOnlyWhatItRaises) {
  const Value equipment = *parseJson(R"({"shop_list":[{"equipmentLv":4,"intensifyLv":2,"equipmentLvAttr":150,
    "intensifyLvAttr":10,"equipmentNextLvAttr":160,"intensifyNextLvAttr":15},{},{}]})");
  struct Case {
    int step;
    const char* now;
    const char* after;
    const char* raised;
  };
  // Step 1 takes the next equipment value with the present 10%: 160 gives 176, of which 16 is the
  // bonus. Step 2 keeps 150 and takes the next 15%: 172.5 and 22.5, both cut to whole numbers.
  for (const Case& c :
       {Case{1, "深度+165(+15)", "深度+176(+16)", "+176"}, Case{2, "深度+165(+15)", "深度+172(+22)", "(+22)"}}) {
    // Both cases use one key, so the earlier pop-up is closed and given a second before the next
    // is shown. On the first pass there is none to close.
    FarmPopUpManager::closePopUpByKey(EquipmentUpgradePanel::KEY);
    loop().advance(1000);
    auto popup = make<EquipmentUpgradePanel>(
        equipment, c.step, 1, [](const Value&) {}, app(), model_);
    FarmPopUpManager::showNativePopup(popup, EquipmentUpgradePanel::KEY);
    TextField& after = popup->view()->text("numT4");
    EXPECT_EQ(popup->view()->text("numT3").text(), c.now) << "step " << c.step;
    EXPECT_EQ(after.text(), c.after) << "step " << c.step;
    // The plain text does not tell which part is marked. The green has to begin right at the
    // raised part: the total for step 1, the bracketed bonus for step 2.
    EXPECT_NE(after.htmlText().find(std::string("#00FF00'>") + c.raised), std::string::npos) << after.htmlText();
  }
}

TEST_F(MineTeamPopupsTest, TheTeamLevelCostsTheNextRowsCoins) {
  auto popup = open<CooperativeUpgradePanel>();
  // A team at level 2 pays for row 3, the level it is about to reach, not the 500 of its own row.
  EXPECT_EQ(popup->view()->text("Tnum").text(), "x900");
  answer("cgi_mine_cooperation", R"({"ecode":0})");
  popup->upgrade();
  ASSERT_EQ(received("cgi_mine_cooperation").size(), 1u);
  EXPECT_EQ(overview_.coin(), -100) << "team coins are not tested before the request";
  EXPECT_EQ(overview_.baseInfo()["teamLv"], Value(3));
  EXPECT_EQ(redraws_, 1);
}

TEST_F(MineTeamPopupsTest, TextsAreTrimmedAndEscapedBeforeTheirLimitsAndUnchangedOnesRefused) {
  auto announce = open<CooperativeAnnouncePanel>();
  EXPECT_EQ(announce->input(), "一起挖矿");
  announce->submit();
  EXPECT_TRUE(showing("您当前没有做任何修改。"));
  // 21 characters, one over the limit.
  announce->setInput("一二三四五六七八九十一二三四五六七八九十一");
  announce->submit();
  EXPECT_TRUE(showing("合作社公告不能大于20个字。"));
  EXPECT_TRUE(received("cgi_mine_cooperation").empty());
  answer("cgi_mine_cooperation", R"({"ecode":0})");
  announce->setInput(" 一二三四五六七八九十一二三四五六七八九十 ");
  announce->submit();
  ASSERT_EQ(received("cgi_mine_cooperation").size(), 1u) << "white space at both ends is dropped before the count";
  EXPECT_EQ(*received("cgi_mine_cooperation")[0].field("content"), "一二三四五六七八九十一二三四五六七八九十");
  EXPECT_EQ(overview_.baseInfo()["announcement"].textOr(), "一二三四五六七八九十一二三四五六七八九十");
  // A new form is opened on the saved text, so the comparison is with what the record holds now.
  announce = open<CooperativeAnnouncePanel>();
  announce->setInput("\t一二三四五六七八九十一二三四五六七八九十\n");
  announce->submit();
  EXPECT_TRUE(showing("您当前没有做任何修改。"));
  EXPECT_EQ(received("cgi_mine_cooperation").size(), 1u) << "the same text within other white space is unchanged";
  answer("cgi_mine_cooperation", R"({"ecode":0})");
  announce->setInput(" a<b ");
  announce->submit();
  ASSERT_EQ(received("cgi_mine_cooperation").size(), 2u);
  EXPECT_EQ(*received("cgi_mine_cooperation")[1].field("content"), "a&lt;b");
  EXPECT_EQ(overview_.baseInfo()["announcement"].textOr(), "a&lt;b");

  // Three characters with an ampersand are seven after escaping.
  auto name = open<CooperativeNamePanel>();
  name->setInput("矿&家");
  // Submitting a name opens the confirmation whatever the text's length; these seven characters
  // are refused only once it is confirmed.
  name->submit();
  ASSERT_TRUE(name->confirmation());
  EXPECT_EQ(name->confirmation()->skin()->text("text").text(), "您确定花费100星钻修改合作社名称吗？");
  // `updateHostAccount` adds to the balance, so the difference is passed to bring it to exactly
  // 99, one short of the price.
  app().updateHostAccount(0, 0, 99 - app().hostPlayerCash());
  // The text is changed while the confirmation is open: each press checks what the form holds at
  // that moment.
  name->setInput("新矿");
  auto press = [&] {
    auto& button = name->confirmation()->getPanelChildByName("confirmBtn");
    button.dispatchEvent(MouseEvent(MouseEvent::MOUSE_DOWN, {0, 0}));
    button.dispatchEvent(MouseEvent(MouseEvent::MOUSE_UP, {0, 0}));
  };
  press();
  EXPECT_TRUE(showing("您的星钻不足"));
  // The balance is still 99, yet the alert is about the length: that check comes before the one on
  // the price.
  name->setInput("矿&家");
  press();
  EXPECT_TRUE(showing("合作社名字不能大于6个字。"));
  EXPECT_EQ(received("cgi_mine_cooperation").size(), 2u);
  // Exactly the price is enough.
  app().updateHostAccount(0, 0, 100 - app().hostPlayerCash());
  answer("cgi_mine_cooperation", R"({"ecode":0})");
  name->setInput(" 六个字的矿家 ");
  press();
  ASSERT_EQ(received("cgi_mine_cooperation").size(), 3u);
  EXPECT_EQ(*received("cgi_mine_cooperation")[2].field("content"), "六个字的矿家");
  EXPECT_EQ(overview_.baseInfo()["teamName"].textOr(), "六个字的矿家");
  EXPECT_EQ(app().hostPlayerCash(), 0) << "the rename's price leaves the shown balance";

  auto lumo = open<CooperativeLumoPanel>();
  // The form still holds the record's 12345, so this counts as unchanged; an empty number gets an
  // alert of its own.
  lumo->submit();
  EXPECT_TRUE(showing("请修改合作社Lumo群号。"));
  lumo->setInput("");
  lumo->submit();
  EXPECT_TRUE(showing("输入合作社Lumo群号。"));
}

// The service keeps the escaped texts; the forms start from them as typed, so that an edit escapes only once.
TEST_F(MineTeamPopupsTest, TheTextFormsStartFromTheTypedTextAndEscapeWhatIsSentOnce) {
  // Set before the forms open, as they take their text from the record. Stored, the name counts 1
  // + 4 + 1 = 6 characters and the announcement 4 + 4 + 1 + 4 + 5 = 18.
  overview_.baseInfo().set("teamName", "矿&lt;家").set("announcement", "天天挖矿&lt;b&gt;&amp;");
  // Whether the alert shows; it is then let go, so that the next look sees only what comes after.
  const auto alerted = [this](std::string_view text) {
    const bool shown = static_cast<bool>(showing(text));
    // The same alert is expected more than once in this test, so one left over from an earlier
    // step would let a later check pass.
    loop().advance(10000);
    EXPECT_FALSE(showing(text)) << "the alert stays";
    return shown;
  };
  auto announce = open<CooperativeAnnouncePanel>();
  EXPECT_EQ(announce->input(), "天天挖矿<b>&");
  announce->submit();
  EXPECT_TRUE(alerted("您当前没有做任何修改。")) << "the typed text escapes to the stored one";
  // 18 characters escaped: two more are 20, three are one too many.
  announce->setInput("天天挖矿<b>&一二三");
  announce->submit();
  EXPECT_TRUE(alerted("合作社公告不能大于20个字。"));
  EXPECT_TRUE(received("cgi_mine_cooperation").empty());
  answer("cgi_mine_cooperation", R"({"ecode":0})");
  // 19 characters after escaping. If the reopened form started from the stored text, the next save
  // would turn `&lt;` into `&amp;lt;`.
  announce->setInput("天天挖矿<b>&一");
  announce->submit();
  ASSERT_EQ(received("cgi_mine_cooperation").size(), 1u);
  EXPECT_EQ(*received("cgi_mine_cooperation")[0].field("content"), "天天挖矿&lt;b&gt;&amp;一");
  EXPECT_EQ(overview_.baseInfo()["announcement"].textOr(), "天天挖矿&lt;b&gt;&amp;一");

  announce = open<CooperativeAnnouncePanel>();
  EXPECT_EQ(announce->input(), "天天挖矿<b>&一");
  announce->submit();
  EXPECT_TRUE(alerted("您当前没有做任何修改。"));
  answer("cgi_mine_cooperation", R"({"ecode":0})");
  announce->setInput(announce->input() + "二");
  announce->submit();
  ASSERT_EQ(received("cgi_mine_cooperation").size(), 2u) << "twenty characters after escaping";
  EXPECT_EQ(*received("cgi_mine_cooperation")[1].field("content"), "天天挖矿&lt;b&gt;&amp;一二");

  // The name: six characters escaped, unchanged.
  auto name = open<CooperativeNamePanel>();
  EXPECT_EQ(name->input(), "矿<家");
  // The comparison with the stored name is made when the confirmation is pressed, not on submit,
  // so the confirmation opens even for an unchanged name.
  name->submit();
  ASSERT_TRUE(name->confirmation());
  auto& button = name->confirmation()->getPanelChildByName("confirmBtn");
  button.dispatchEvent(MouseEvent(MouseEvent::MOUSE_DOWN, {0, 0}));
  button.dispatchEvent(MouseEvent(MouseEvent::MOUSE_UP, {0, 0}));
  EXPECT_TRUE(alerted("您当前没有做任何修改。"));
  EXPECT_FALSE(alerted("合作社名字不能大于6个字。"));
  EXPECT_EQ(received("cgi_mine_cooperation").size(), 2u);
}

}  // namespace
}  // namespace tillora
