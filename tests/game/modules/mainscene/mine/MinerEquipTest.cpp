// The miners' equipment screen, choosing, strengthening and starring up, and the HP potions.
#include <algorithm>

#include "game/configs/Addon.h"
#include "game/configs/CooperativeInfo.h"
#include "game/modules/mainscene/dreamaren/DreamyArenaModel.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/equip/EquipQhSxPanel.h"
#include "game/modules/mainscene/mine/equip/EquipSelectPanel.h"
#include "game/modules/mainscene/mine/equip/GunDongText.h"
#include "game/modules/mainscene/mine/equip/HealthPanel.h"
#include "game/modules/mainscene/mine/equip/MinerEquipPanel.h"
#include "runtime/core/Json.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "tests/support/ApplicationTest.h"

namespace tillora {
namespace {

// Tests the equipment windows against small hand-written tables and a fixed home record, with
// presses sent directly to parts of the skin and answers prepared per request. Data runs from the
// two XML tables and the home record into the model, from there into the panels, and an answer
// from the server changes the model, which the panels then show. An answer must be prepared before
// the press that needs it, and its effect is checked after received(), which lets it arrive. The
// model's lists and the arena singleton are shared by all panels of a test.
constexpr char kAddon[] = R"(<addon>
  <mineCfg><minerlist>
    <miner id="8" name="淘金客" star="3" pow_min="25"/><miner id="9" name="石匠" star="3"/>
    <miner id="2" name="学徒" star="1"/>
  </minerlist></mineCfg>
  %OPEN%
  <equipList>
    <equip equipID="1" name="矿帽" pinzhi="3" type="0">
      <starList>
        <star lv="0" attrValue="1_10_0|6_25_1"/>
        <star lv="1" attrValue="1_12_0|6_30_1" itemID="1,3" itemValue="2,5"/>
      </starList>
      <qiangHuaList>
        <qiangHua lv="1" attrValue="1_0_0|6_0_1"/>
        <qiangHua lv="2" attrValue="1_2_0|6_5_1" itemID="1" itemValue="2"/>
      </qiangHuaList>
    </equip>
    <equip equipID="2" name="护符" pinzhi="2" type="0">
      <starList><star lv="0" attrValue="3_40_0|7_15_1"/></starList>
      <qiangHuaList><qiangHua lv="1" attrValue="3_0_0|7_0_1"/></qiangHuaList>
    </equip>
  </equipList>
</addon>)";

// Skill 2 at level 1 and grid 1 are the two bonuses miner 8 has in the home record below; a change
// to either value moves the total of 60 that several tests expect.
constexpr char kCooperative[] = R"(<data>
  <distant_skilllist>
    <distant_skill id="2" skillName="强攻" skillInfo="攻击提高$$%" specSkillId="2" type="1" attrType="1">
      <skillNumList skillLv="1" skillValue="100"/>
    </distant_skill>
  </distant_skilllist>
  <miner_attribute_configlist><miner_attribute_config>
    <threeStar gridIdx="1" attrId="3" attrValue="100" valueType="1" showName="职级加成"/>
  </miner_attribute_config></miner_attribute_configlist>
</data>)";

// Miner 8 wears hat 0 at level 1; hat 1 and amulet 2 are free, and so is hat 3, which miner 9 wears.
constexpr char kHome[] = R"({"ecode":0,"max_rep":100,
  "rep":[{"id":110,"num":1},{"id":111,"num":0}],
  "miner":[{"id":2,"star":1,"pk":5,"power":10,"blood":40},
           {"id":9,"star":3,"pk":30,"power":20,"blood":80,"b_t":100,"useEquip":[{"key":0,"value":4}]},
           {"id":8,"star":3,"pk":50,"power":25,"blood":90,"attrData":[{"gridId":1}],
            "skill_list":[{"skillId":2,"lv":1,"isGenius":false}],"useEquip":[{"key":0,"value":1}]}],
  "equipList":[{"id":1,"idx":0,"lv":1,"star":0,"type":0,"useMiner":8},
               {"id":1,"idx":1,"lv":2,"star":1,"type":0,"useMiner":0},
               {"id":2,"idx":2,"lv":1,"star":0,"type":0,"useMiner":0,"lockStatus":1},
               {"id":1,"idx":3,"lv":1,"star":0,"type":0,"useMiner":9}],
  "equipRep":[{"id":1,"num":2},{"id":3,"num":4}]})";

// Sends down and up to the object itself, with no pointer position on the stage, so a test can
// press a part without regard to what lies over it.
void press(DisplayObject& target) {
  target.dispatchEvent(MouseEvent(MouseEvent::MOUSE_DOWN, {0, 0}));
  target.dispatchEvent(MouseEvent(MouseEvent::MOUSE_UP, {0, 0}));
}

// Holds the model that the panels of a test work on. Calling configure again replaces it, and
// panels made earlier keep the one they were given.
class MinerEquipTest : public ApplicationTest {
 protected:
  // With no open-count element in the table, the number of slots falls back to its default of 5.
  void SetUp() override { configure(""); }

  // The tables are set before the configuration is initialised and the model is made. The arena
  // singleton outlives a test, so it is pointed at the new application and model on every call.
  void configure(const std::string& openCount) {
    std::string addon = kAddon;
    // The 6 is the length of the placeholder "%OPEN%"; an empty string simply removes it.
    addon.replace(addon.find("%OPEN%"), 6, openCount);
    Addon::setXml(Xml::parse(addon));
    CooperativeInfo::setXml(Xml::parse(kCooperative));
    MineCfg::initMineCfg();
    signIn("10001");
    model_ = make<MineModel>(app());
    load(*parseJson(kHome));
    DreamyArenaModel::getInstance().setApp(app());
    DreamyArenaModel::getInstance().setMineModel(model_);
  }
  // As the countdown's reload does: new records in place of the old.
  void load(const Value& home) {
    // The model keeps the equipment list in a field of its own besides the home data. Replacing
    // one without the other would leave the panels with the items of the old records.
    model_->_homeData = MineHomeData(home);
    model_->equipList = model_->_homeData["equipList"];
  }
  std::string text(const Ref<MovieClip>& view, std::string_view path) { return view->text(path).text(); }

  Ref<MineModel> model_;
};

TEST_F(MinerEquipTest, TotalsMultiplyInTheirOrderAndAddTheWornPercentages) {
  // Position n of the array holds attribute n + 1, which is why t[0] is printed as attribute 1 and
  // t[5] as attribute 6.
  const std::array<double, 10> t = MinerEquipPanel::getMinerTotalAttr(*model_, model_->getMinerInfo(8));
  EXPECT_DOUBLE_EQ(t[0], 60) << "50, then the rank skill of 100 per mille makes 55, then the grid's 100 makes 60";
  // The hat's star entry "6_25_1" reads as attribute 6, value 25, given per mille: 25 / 10 = 2.5
  // percent. Its strengthening level 1 adds 0.
  EXPECT_DOUBLE_EQ(t[5], 2.5) << "the hat's 25 per mille of critical hit";
  EXPECT_DOUBLE_EQ(t[2], 25) << "the hat's flat rank is already in the record";
  EXPECT_EQ(MinerEquipPanel::totalText(1, t[0]), "职级:60");
  // Attribute 6 is written with a percent sign, attributes 1 and 10 without one.
  EXPECT_EQ(MinerEquipPanel::totalText(6, t[5]), "暴击:2.5%");
  EXPECT_EQ(MinerEquipPanel::totalText(10, 0), "治疗:0");
}

TEST_F(MinerEquipTest, MinersSortByStarsThenAvailabilityThenId) {
  // Miners 5 and 4 are unavailable through b_t and limit and follow the free two-star miners;
  // miner 7 leads by its stars although its output is set.
  const Value miners = *parseJson(R"([{"id":3,"star":2},{"id":4,"star":2,"limit":3},{"id":5,"star":2,"b_t":9},
    {"id":1,"star":2},{"id":7,"star":4,"output":2},{"id":6,"star":1}])");
  // Sorts in place: the list handed in is the one read back below.
  MinerEquipPanel::sortMinerList(miners);
  std::vector<int> order;
  for (const Value& miner : miners.values()) order.push_back(miner["id"].toInt());
  // Within a group the higher id comes first: 3 before 1 among the free, 5 before 4 among the
  // rest.
  EXPECT_EQ(order, (std::vector<int>{7, 3, 1, 5, 4, 6}));
}

TEST_F(MinerEquipTest, SlotsBeyondTheOpenCountAreLocked) {
  EXPECT_EQ(MinerEquipPanel::equipOpenCount(), 5);
  auto panel = make<MinerEquipPanel>(app(), model_);
  panel->setSelMiner(8);
  EXPECT_EQ(panel->selectedPosition(), 0) << "miners 9 and 8 share three stars; the busy 9 comes after 8";
  // Slots count from 0: slot 0 shows the worn hat, slot 1 is open and empty, and slot 5 is the
  // first one beyond the five that are open.
  EXPECT_TRUE(panel->view()->child("item_0/itemMc").visible());
  EXPECT_TRUE(panel->view()->child("item_1/addMc").visible());
  EXPECT_TRUE(panel->view()->child("item_5/lockMc").visible());
  EXPECT_FALSE(panel->view()->child("item_5/addMc").visible());
  EXPECT_EQ(text(panel->view(), "attr_1"), "职级:60");

  configure(R"(<equipOpenCount limit="8"/>)");
  EXPECT_EQ(MinerEquipPanel::equipOpenCount(), 8);
  // A slot stores the item's idx plus 1, so that 0 can mean empty: the value 3 under key 7 becomes
  // idx 2, and -1 marks a slot without an item.
  const MinerRecord miner(*parseJson(R"({"useEquip":[{"key":7,"value":3},{"key":9,"value":5},{"key":2,"value":0}]})"));
  EXPECT_EQ(MinerEquipPanel::slotItems(miner, 8), (std::vector<int>{-1, -1, -1, -1, -1, -1, -1, 2}))
      << "a key past the slots and an empty value are left out";
}

TEST_F(MinerEquipTest, TooltipsBreakFromTheEnd) {
  const std::string thirty = "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十";
  // The length is counted in characters, not bytes. A text whose length is a multiple of 15 also
  // ends in a break, while 14 characters get none.
  EXPECT_EQ(MinerEquipPanel::breakEvery(thirty, 15),
            "一二三四五六七八九十一二三四五\n六七八九十一二三四五六七八九十\n");
  EXPECT_EQ(MinerEquipPanel::breakEvery("一二三四五六七八九十一二三四", 15), "一二三四五六七八九十一二三四");
}

TEST_F(MinerEquipTest, OpeningRebuildsTheBondsAndLowersHpAboveTheMaximum) {
  // Leaves a stale id in the singleton, as an earlier use would; opening the screen must drop it
  // instead of adding to it.
  DreamyArenaModel::getInstance().minerIdList = {99};
  model_->setMinerInfo(8, "blood", 130);
  auto panel = make<MinerEquipPanel>(app(), model_);
  panel->setSelMiner(8);
  // The ids stand in the order of the home record, not in the sorted order the screen shows.
  EXPECT_EQ(DreamyArenaModel::getInstance().minerIdList, (std::vector<int>{2, 9, 8}))
      << "the roster of now, not of an earlier hire or account";
  EXPECT_EQ(text(panel->view(), "hpTxt"), "100/100");
  // The lowered HP is written back to the model, not merely displayed, so 130 becomes 100 there
  // too.
  EXPECT_EQ(model_->getMinerInfo(8).blood(), 100);
}

TEST_F(MinerEquipTest, SelectionListsFreeItemsOfTheSlotLockedFirst) {
  // Miner 2 wears nothing, so the candidates are hat 1 and amulet 2; hats 0 and 3 belong to miners
  // 8 and 9.
  const auto panel = make<EquipSelectPanel>(app(), model_, model_->getMinerInfo(2), 0, Callback<>());
  ASSERT_EQ(panel->list().size(), 2u) << "the worn hats are not listed";
  EXPECT_EQ(panel->list()[0].idx(), 2) << "the locked quality-2 amulet before the quality-3 hat";
  EXPECT_EQ(text(panel->view(), "pageTxt"), "1 / 1");
  // The amulet's "7_15_1" is per mille like the hat's value and prints as 1.5%, while "3_40_0" is
  // a plain number.
  EXPECT_EQ(EquipSelectPanel::tipText(panel->list()[0]), "体力:40\n命中:1.5%");

  // An answer without the five attributes puts the item on and leaves the miner's attributes as they were.
  int redraws = 0;
  // A second panel is made to carry a counting callback, since the first was given an empty one.
  const auto other = make<EquipSelectPanel>(app(), model_, model_->getMinerInfo(2), 0, [&redraws] { ++redraws; });
  // Cells count from 0, so item_1 is the second entry, the hat with idx 1.
  press(other->view()->child("item_1"));
  answer("act=dress", R"({"ecode":0})");
  press(other->view()->child("selMc/zhuangbeiBt"));
  // Asking for the received requests also brings the answer in, so this line has to come before
  // the checks of the model.
  ASSERT_EQ(received("act=dress").size(), 1u);
  EXPECT_EQ(model_->getEquipByIndex(1).useMiner(), 2) << "the hat, second in the list";
  EXPECT_EQ(model_->getMinerInfo(2).pk(), 5);
  EXPECT_EQ(redraws, 1);
}

TEST_F(MinerEquipTest, TheTipOpensBesideTheMarkAtItsHeight) {
  // Twenty more free hats bring the list to 22 entries, enough to fill cells 17 and 20. They are
  // added before the panel is made.
  for (int idx = 10; idx < 30; ++idx) {
    model_->equipList.push(Value::map({{"id", 1}, {"idx", idx}, {"lv", 1}, {"type", 0}, {"useMiner", 0}}));
  }
  const auto panel = make<EquipSelectPanel>(app(), model_, model_->getMinerInfo(2), 0, Callback<>());
  const DisplayObject& mark = panel->view()->child("selMc");
  const DisplayObject& tip = panel->view()->child("tipMc");
  // Column 3 of the last row opens to the right, column 6 to the left; both at the mark's height, low as it is.
  for (const int cell : {17, 20}) {
    press(panel->view()->child("item_" + std::to_string(cell)));
    ASSERT_TRUE(tip.visible()) << cell;
    EXPECT_EQ(tip.y(), mark.y()) << cell;
    EXPECT_EQ(tip.x() > mark.x(), cell == 17) << cell;
  }
}

TEST_F(MinerEquipTest, AStrengthenAnswerPatchesTheMinerThatAReloadBroughtBack) {
  // The 2 is the miner's position in the list, which the panel turns into the id 8 on opening;
  // that id, not the position, must decide whom the answer changes.
  auto panel = make<EquipQhSxPanel>(app(), model_, 2, 0, Callback<>());
  ASSERT_EQ(panel->minerId(), 8);
  // The item is at level 1 and the label names the level that the next strengthening reaches.
  EXPECT_EQ(text(panel->view(), "qhPage/lv1Txt"), "2级");
  answer("cgi_equip_mine", R"({"ecode":0,"f_rate":77,"rate":1,"power":26,"v":2,"max_load":3})");
  press(panel->view()->child("qhPage/qiangHuaBt"));
  // The countdown reloads before the answer, and the list comes back in another order.
  Value reordered = *parseJson(kHome);
  Value::List& miners = reordered["miner"].items();
  // Turns the order 2, 9, 8 into 9, 8, 2, which puts miner 2 at the position the panel was opened
  // with.
  std::rotate(miners.begin(), miners.begin() + 1, miners.end());
  load(reordered);
  // The answer arrives here, after the reload, and so lands in the new records.
  ASSERT_EQ(received("cgi_equip_mine").size(), 1u);
  // The answer's f_rate is stored as the miner's pk.
  EXPECT_EQ(model_->getMinerInfo(8).pk(), 77);
  EXPECT_EQ(model_->getMinerInfo(2).pk(), 5) << "the miner now at the old position is left alone";
  EXPECT_EQ(model_->getEquipByIndex(0).lv(), 2);
  EXPECT_EQ(model_->getEquipSystemItemNumByID(1), 0) << "the two shards of level 2";
  // The table ends at level 2, so there is no next level to name, and the press below gives a
  // message instead of a request.
  EXPECT_EQ(text(panel->view(), "qhPage/lv1Txt"), "已满级");
  press(panel->view()->child("qhPage/qiangHuaBt"));
  EXPECT_TRUE(showing("已强化至最高等级"));
}

TEST_F(MinerEquipTest, StarUpChecksBothMaterialsAndARefusalFreesTheButton) {
  auto panel = make<EquipQhSxPanel>(app(), model_, 2, 0, Callback<>());
  press(panel->view()->child("sxPageBt"));
  // Star 1 takes two of item 1 and five of item 3, from itemID "1,3" paired with itemValue "2,5".
  // Having enough of the first must not be enough to send.
  press(panel->view()->child("sxPage/shengXingBt"));
  EXPECT_TRUE(showing("升星材料不足")) << "two shards are there, but only four of five gold crystals";
  EXPECT_TRUE(received("cgi_equip_mine").empty());

  // The fifth piece meets the cost exactly.
  model_->addEquipSystemItem(3, 1);
  answer("cgi_equip_mine", R"({"ecode":-1,"direction":"材料不足"})");
  press(panel->view()->child("sxPage/shengXingBt"));
  // Called for its effect: it lets the refusal arrive, after which the panel must no longer count
  // a request as under way.
  received();
  EXPECT_FALSE(panel->inFlight());
  answer("cgi_equip_mine", R"({"ecode":0,"f_rate":52,"rate":0,"power":25,"v":0,"max_load":0})");
  press(panel->view()->child("sxPage/shengXingBt"));
  // The count includes the refused request. The second press passes the material check with
  // exactly the cost in stock, so the refusal spent nothing.
  ASSERT_EQ(received("cgi_equip_mine").size(), 2u) << "the refusal let the next press through";
  EXPECT_EQ(model_->getEquipByIndex(0).star(), 1);
  ASSERT_TRUE(panel->starUpPanel());
  EXPECT_EQ(panel->starUpPanel()->view()->text("bTxt").text(), "1星");
}

TEST_F(MinerEquipTest, APotionAboveTheMaximumClosesThePanelAndTheScreenStoresTheMaximum) {
  // The screen is opened before the potion is drunk and selects the miner again afterwards, which
  // is when the HP is brought down.
  auto screen = make<MinerEquipPanel>(app(), model_);
  screen->setSelMiner(8);
  int redraws = 0;
  auto potions = make<HealthPanel>(app(), model_, model_->getMinerInfo(8), [&redraws] { ++redraws; });
  int closings = 0;
  // The listener counts closings, so that a panel that closes twice on one answer is noticed.
  potions->addEventListener(MineViewBase::CLOSE_PANEL, potions.get(), [&closings] { ++closings; });
  EXPECT_EQ(text(potions->view(), "item_2/Num"), "x0");
  // item_2 is potion 111 with none left: a message appears and no request goes out.
  press(potions->view()->child("item_2"));
  EXPECT_TRUE(showing("没有这种药水了。"));
  EXPECT_TRUE(received("act=blood").empty());

  answer("act=blood", R"({"ecode":0})");
  press(potions->view()->child("item_1"));
  ASSERT_EQ(received("act=blood").size(), 1u);
  // The potion adds 50 to the 90 in the record. The sum is stored as it is, above the maximum of
  // 100, until the screen handles it.
  EXPECT_EQ(model_->getMinerInfo(8).blood(), 140);
  EXPECT_EQ(text(potions->view(), "item_1/Num"), "x0");
  EXPECT_EQ(closings, 1);
  EXPECT_EQ(redraws, 1);
  screen->setSelMiner(8);
  EXPECT_EQ(text(screen->view(), "hpTxt"), "100/100");
  EXPECT_EQ(model_->getMinerInfo(8).blood(), 100);
}

TEST_F(MinerEquipTest, TheTickerScrollsRowByRowOnlyWhenItOverflows) {
  auto still = make<GunDongText>();
  still->setTxt({"一行"}, 300, 160, 8);
  EXPECT_FALSE(still->scrolls());
  // Starting and stopping a ticker that has nothing to scroll must do no harm.
  still->startGunDong();
  still->stopGunDong();
  still->setTxt({}, 300, 160, 8);
  EXPECT_EQ(still->fields().size(), 1u) << "no lines add nothing";

  // Narrow enough that the first line wraps onto two rows of 20.
  std::vector<std::string> lines{"很长的一条记录，很长的一条"};
  // Nine lines in all: one of 40 and eight of 20 make 200, more than the height of 160, so the
  // ticker has to scroll.
  for (int i = 0; i < 8; ++i) lines.push_back("第" + toText(i) + "条");
  auto ticker = make<GunDongText>();
  ticker->setTxt(lines, 120, 160, 8);
  ASSERT_TRUE(ticker->scrolls());
  EXPECT_DOUBLE_EQ(ticker->gap(), 20);
  const Ref<TextField> first = ticker->fields().front();
  EXPECT_DOUBLE_EQ(first->height(), 40);
  EXPECT_DOUBLE_EQ(ticker->fields()[1]->y(), 40);
  // Time is moved by hand. The 100 past three seconds make sure that the first step has finished.
  loop().advance(3100);
  EXPECT_DOUBLE_EQ(first->y(), -20);
  // The first line is two rows high, so one step of 20 hides just its upper row, and it must not
  // be moved to the end yet.
  EXPECT_EQ(ticker->fields().front(), first) << "half of it still shows";
  loop().advance(2000);
  EXPECT_EQ(ticker->fields().back(), first) << "gone at the top, it follows the last line";
  // Measured against the line now before it, which was the last one until the move; the distance
  // is one gap, whatever the moved line's own height.
  EXPECT_DOUBLE_EQ(first->y(), ticker->fields()[ticker->fields().size() - 2]->y() + 20);

  ticker->destory();
  EXPECT_TRUE(ticker->fields().empty());
  EXPECT_FALSE(ticker->scrolls());
  // Time runs on after destory() has emptied the fields, so a step still pending would act on
  // lines that are gone.
  loop().advance(5000);
}

}  // namespace
}  // namespace tillora
