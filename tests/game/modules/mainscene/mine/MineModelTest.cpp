/*
 * Checks the mine's model against a small configuration and a home record that hold duplicates,
 * gaps and loosely typed values on purpose. The fixture parses both XML texts, builds the lookup
 * tables, signs in and hands the model its home data, so each test starts from the same state
 * without loading the home page. The first tests call lookups and local changes directly. The
 * later ones queue an answer or a dropped connection, call the model, let the exchange finish, and
 * then look at the data, the callbacks and the tips on screen. Most expected numbers follow from
 * the three constants below, so a change there moves results in several tests.
 */
#include "game/modules/mainscene/mine/MineModel.h"

#include "game/configs/Addon.h"
#include "game/configs/CooperativeInfo.h"
#include "game/modules/common/DynamicNativeIcon.h"
#include "game/modules/mainscene/dreamaren/DreamyArenaModel.h"
#include "game/modules/mainscene/mine/MineAPI.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "runtime/core/Json.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/graphics/BitmapData.h"
#include "tests/support/ApplicationTest.h"

namespace tillora {
namespace {

// Several oddities here are relied on. Miner 8 stands in both the minerlist and the miners block,
// picture 99 belongs to no miner, one item has no id, and equipment 1 is listed twice with
// different names and qualities. Its star 1 has one itemID but two itemValues, and its strengthen
// level 2 has one attribute where star 1 has two.
constexpr char kAddon[] = R"(<addon>
  <mineCfg>
    <minerlist>
      <miner id="8" name="淘金客" star="3" pk_min="40" pk_max="50" pk_ex="10" pow_min="100" p_baoshi="300"/>
      <miner id="40" name="志愿者" star="1" pk_max="50"/>
    </minerlist>
    <miners><miner id="8" name="旧名" star="2" proMin="7"/></miners>
    <minerImgs><img id="8" img="a.png" head="h.png"/><img id="99" img="x.png" head="y.png"/></minerImgs>
    <items>
      <item name="无名"/>
      <item id="1" name="石矿" rl="0"/>
      <item id="6" name="紫水晶原石" rl="2"/>
      <item id="202" name="寻宝手册" pid="2" add_exp="10" tips="寻宝训练经验+10"/>
      <item id="203" name="寻宝手册·小" pid="2" add_exp="3" tips="寻宝训练经验+3"/>
    </items>
    <warehouse><upgrade lv="1" capacity="30"/><upgrade lv="2" capacity="60"/></warehouse>
    <woodenbox><upgrade lv="1" capacity="5"/><upgrade lv="2" capacity="10"/></woodenbox>
    <mineUpgrade>
      <upgrade level="1" displayLevel="1"/><upgrade level="2" displayLevel="2"/><upgrade level="3" displayLevel="3"/>
      <upgrade level="4" displayLevel="1"/><upgrade level="5" displayLevel="2"/>
    </mineUpgrade>
    <mine_ronglian compose_kd="50"><rl level="2" stones="4" zuan="40"/></mine_ronglian>
    <cooperative_deep>
      <deepth b_deep="0" e_deep="100" level="1"/><deepth b_deep="100" e_deep="300" level="2"/>
    </cooperative_deep>
    <mine_pit_level max_level="10">
      <a type="1" level="2" need_kd="10" need_baoshi="100" cl="4"/>
      <a type="2" level="2" need_kd="6" need_baoshi="60" cl="3"/>
      <a type="2" level="2" need_kd="7" need_baoshi="70" cl="5"/>
    </mine_pit_level>
  </mineCfg>
  <distant_mine_people>10001,10003</distant_mine_people>
  <equipList>
    <equip equipID="1" name="旧帽" pinzhi="1" type="1"/>
    <equip equipID="1" name="矿帽" pinzhi="4" type="1">
      <starList>
        <star lv="0" attrValue="1_10_0|6_50_1" fenjieID="1,2" fenjieNum="4,6" itemID="1,3" itemValue="2,1"/>
        <star lv="1" attrValue="1_12_0|6_60_1" itemID="1" itemValue="2,1"/>
      </starList>
      <qiangHuaList>
        <qiangHua lv="1" attrValue="1_5_0|6_20_1" fenjieID="2,3" fenjieNum="5,7"/>
        <qiangHua lv="2" attrValue="1_6_0"/>
      </qiangHuaList>
    </equip>
    <equip equipID="2" name="护符" pinzhi="2" type="7">
      <starList><star lv="0" attrValue="6_15_1"/></starList>
      <qiangHuaList><qiangHua lv="1" attrValue="6_0_1"/></qiangHuaList>
    </equip>
  </equipList>
  <awardList>
    <list><jiLv startIndex="0" endIndex="49999" idList="1,2"/><jiLv startIndex="50000" endIndex="99999" idList="3"/></list>
    <list><jiLv startIndex="0" endIndex="89999" idList="5"/></list>
  </awardList>
</addon>)";

// Cells exist for three stars alone, and cells 3 and 4 raise the same attribute, so sums can be
// told from overwrites. The arena's own configuration is deliberately not JSON.
constexpr char kCooperative[] = R"(<data>
  <distant_skilllist>
    <distant_skill id="3" skillName="强健" skillInfo="最大生命提高$$%，再提高$$%" specSkillId="3" toolId="1403" type="1">
      <skillNumList skillLv="1" skillValue="100"/>
    </distant_skill>
    <distant_skill id="4" skillName="急救" skillInfo="每回合回复$$点" specSkillId="4" toolId="1404" type="0"/>
  </distant_skilllist>
  <miner_attribute_configlist>
    <miner_attribute_config>
      <threeStar gridIdx="1" attrId="2" attrValue="20" valueType="2" showName="体力"/>
      <threeStar gridIdx="2" attrId="4" attrValue="50" valueType="1" showName="体力\n加成"/>
      <threeStar gridIdx="3" attrId="1" attrValue="8" valueType="2" showName="职级"/>
      <threeStar gridIdx="4" attrId="1" attrValue="4" valueType="2" showName="职级"/>
    </miner_attribute_config>
  </miner_attribute_configlist>
  <miner_jiban_config>
    <jiban id="1" describe="石匠兄弟" miner_list="4,5"/>
    <jiban id="2" describe="独行" miner_list="8"/>
    <jiban id="3" describe="三人行" miner_list="8,9,10"/>
  </miner_jiban_config>
  <dreamyArenaCfg>not json</dreamyArenaCfg>
</data>)";

// Ids and uins come as numbers and as strings, one of them the largest 32-bit unsigned value. The
// totals matter to the guards: 95 goods in a warehouse of 100, 7 more in the bag, and two miners
// where two are allowed.
constexpr char kHome[] = R"({"ecode":0,"lv":3,"baoshi":3,"love":5,"kd":40,"max_rep":100,"max_miner":2,
  "rep":[{"id":1,"num":90},{"id":2,"num":5}],
  "bag":[{"id":1,"num":3},{"id":2,"num":4}],
  "miner":[{"id":8,"star":3,"power":100,"ex2":95,"attrData":[{"gridId":1},{"gridId":2},{"gridId":9}],
            "skill_list":[{"skillId":3,"lv":1,"isGenius":true}],"useEquip":[]},
           {"id":"40","star":1,"power":50}],
  "pitlist":[{"id":1,"uin":"4294967295","pk_rate":-1},{"id":2,"uin":0,"pk_rate":30}],
  "card":[{"id":1,"s":1},{"id":2,"s":0}],
  "equipList":[{"id":1,"idx":0,"lv":1,"star":0,"type":1,"useMiner":0},
               {"id":1,"idx":1,"lv":2,"star":1,"type":1,"useMiner":0},
               {"id":2,"idx":2,"lv":1,"star":0,"type":7,"useMiner":0}],
  "equipRep":[{"id":1,"num":2}]})";

class MineModelTest : public ApplicationTest {
 protected:
  void SetUp() override {
    // Both texts must be set before initMineCfg, which builds its tables from them.
    Addon::setXml(Xml::parse(kAddon));
    CooperativeInfo::setXml(Xml::parse(kCooperative));
    MineCfg::initMineCfg();
    signIn("10001");
    model_ = make<MineModel>(app());
    model_->_homeData = MineHomeData(*parseJson(kHome));
    // The model keeps the equipment list in a field of its own, which has to be filled by hand
    // because no home page is loaded here.
    model_->equipList = model_->_homeData["equipList"];
  }

  // Sends through the model and lets the answer come.
  void settle() { received(); }

  Ref<MineModel> model_;
};

TEST_F(MineModelTest, RecordsReadLoosely) {
  const PitRecord pit = model_->getPitInfo(1);
  // Read from a string and beyond the signed 32-bit range, so neither a number type nor an int may
  // be assumed.
  EXPECT_EQ(pit.uin(), 4294967295u);
  // A pk_rate of -1 stands for the default of 60, while any rate set, such as the 30 of pit 2, is
  // used as it is.
  EXPECT_EQ(pit.appliedPkRate(), 60);
  EXPECT_EQ(model_->getPitInfo(2).appliedPkRate(), 30);
  EXPECT_FALSE(model_->getPitInfo(3));
  EXPECT_EQ(model_->getMinerInfo(40).power(), 50);
  EXPECT_TRUE(model_->getMinerInfo(40).isIdle());
  EXPECT_TRUE(MineRecord(model_->getMinerSkillInfo(8, 3)).flag("isGenius"));
  // Miner 40 has no skill_list at all, and the lookup still answers with an empty value.
  EXPECT_FALSE(model_->getMinerSkillInfo(40, 3).isMap());
  // Views share the record.
  model_->setMinerInfo(8, "b_t", 77);
  EXPECT_EQ(model_->_homeData.miners()[0].b_t(), 77);
  EXPECT_FALSE(model_->getMinerInfo(8).isIdle());
}

TEST_F(MineModelTest, WarehouseCountsNeverGoBelowZero) {
  // Item 2 holds 5, so taking 7 stops at 0.
  model_->updateItemNum(2, -7);
  EXPECT_EQ(model_->getItemNum(2), 0);
  model_->updateItemNum(3, 2);
  EXPECT_EQ(model_->getItemNum(3), 2);
  // Taking from an item that has no row adds none, so the rows stay at 1, 2 and 3. Setting a
  // missing item does add a row, with a negative number raised to 0.
  model_->updateItemNum(4, -2);
  EXPECT_EQ(model_->_homeData.rep().size(), 3u);
  model_->setItemNum(5, -4);
  EXPECT_EQ(model_->_homeData.rep().size(), 4u);
  EXPECT_EQ(model_->getItemNum(5), 0);
  // 90 + 0 + 2 + 0 over the four rows.
  EXPECT_EQ(model_->getWarehouseItemNum(), 92);
  // The equipment materials have no such floor: 2 - 5 stays -3.
  model_->addEquipSystemItem(1, -5);
  EXPECT_EQ(model_->getEquipSystemItemNumByID(1), -3);
  model_->unlockCourse(2);
  // A course without a card is ignored and no card is made for it.
  model_->unlockCourse(7);
  EXPECT_EQ(model_->_homeData.card()[1]["s"], Value(1));
  EXPECT_EQ(model_->_homeData.card().size(), 2u);
}

TEST_F(MineModelTest, LevelsPitsAndTimes) {
  EXPECT_EQ(model_->getRLNowLevel(), 1);
  EXPECT_EQ(model_->getRLMaxStoneNum(), 3);
  EXPECT_EQ(model_->getPitMaxLevel(), 10);
  // Pit 1 is priced by the rows of type 1 and pit 4 by those of type 2.
  const auto own = model_->getPitLevelUpCost(1, 2);
  EXPECT_EQ(std::tuple(own.need_kd, own.need_baoshi, own.cl), std::tuple(10, 100, 4));
  const auto visitors = model_->getPitLevelUpCost(4, 2);  // The last matching row counts.
  EXPECT_EQ(std::tuple(visitors.need_kd, visitors.need_baoshi, visitors.cl), std::tuple(7, 70, 5));
  // No row raises a pit to level 3, and the answer is a cost of zeros, not an error.
  const auto none = model_->getPitLevelUpCost(1, 3);
  EXPECT_EQ(std::tuple(none.need_kd, none.need_baoshi, none.cl), std::tuple(0, 0, 0));

  // Zero is not treated as under a minute; it is written out as hours and minutes.
  EXPECT_EQ(MineModel::timeData(59), "小于一分钟");
  EXPECT_EQ(MineModel::timeData(60), "0小时1分钟");
  EXPECT_EQ(MineModel::timeData(0), "0小时0分钟");
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The seconds are dropped and the minutes are
  // not padded.
  EXPECT_EQ(MineModel::timeOthertData(3725), "1:2");
  EXPECT_EQ(MineModel::timeOthertData(0), "0:0");
}

TEST_F(MineModelTest, PagesAreClampedAndFilled) {
  const auto ui = make<Sprite>();
  const auto less = ui->addChild(make<Sprite>());
  less->setName("btnLess");
  const auto next = ui->addChild(make<Sprite>());
  next->setName("btnNext");
  const auto text = ui->addChild(make<TextField>());
  text->setName("pageT");
  std::vector<Value> slots;
  // The callback runs for every slot of the page. A slot without an entry gets null, so that what
  // an earlier page drew there can be cleared.
  const auto fill = [&](int, const Ref<Container>&, const Value& entry) { slots.push_back(entry); };

  const Value seven = Value::list({1, 2, 3, 4, 5, 6, 7});
  // Seven entries at three a page make three pages, so page 5 is pulled back to 3, which holds the
  // entry 7 and two blanks. With no page after it, the next button is switched off.
  const MineModel::PageInfo last = MineModel::initPage(ui, seven, 3, 5, fill);
  EXPECT_EQ(std::tuple(last.page, last.maxPage), std::tuple(3, 3));
  EXPECT_EQ(slots, (std::vector<Value>{7, nullptr, nullptr}));
  EXPECT_EQ(text->text(), "3/3");
  EXPECT_FALSE(next->mouseEnabled());
  EXPECT_TRUE(less->mouseEnabled());

  slots.clear();
  // An empty list gives page 0 of 0 instead of 1 of 1, and still fills its two slots with null.
  const MineModel::PageInfo empty = MineModel::initPage(ui, Value(), 2, 1, fill);
  EXPECT_EQ(std::tuple(empty.page, empty.maxPage), std::tuple(0, 0));
  EXPECT_EQ(slots, (std::vector<Value>{nullptr, nullptr}));
  EXPECT_EQ(text->text(), "0/0");
  EXPECT_FALSE(less->mouseEnabled());
}

TEST_F(MineModelTest, WearingEquipmentFreesWhatTheSlotHeld) {
  const MinerRecord miner = model_->getMinerInfo(8);
  // Pieces 0 and 1 are both of type 1 and share a slot. Putting on the second must clear useMiner
  // on the first, or that piece would stay bound to a miner who no longer wears it.
  model_->minerAddEquip(miner, 0);
  model_->minerAddEquip(miner, 1);
  ASSERT_EQ(miner.useEquip().size(), 1u);
  EXPECT_EQ(miner.useEquip()[0]["value"], Value(2));
  EXPECT_EQ(model_->getEquipByIndex(0).useMiner(), 0);
  EXPECT_EQ(model_->getEquipByIndex(1).useMiner(), 8);
  EXPECT_EQ(model_->getEquipListByType(1).size(), 1u);

  // Star 1 lists two attributes and strengthen level 2 one: such an entry gives no attributes.
  EXPECT_EQ(model_->getMinerEquipListAttr(miner), (std::array<double, 10>{}));

  model_->minerAddEquip(miner, 2);
  const auto withCharm = model_->getMinerEquipListAttr(miner);
  // The charm gives attribute 6 as 15 + 0. Attribute 6 sits at index 5, and a value of type 1 is
  // per mille, so it becomes 1.5 per cent. The hat still adds nothing.
  EXPECT_EQ(withCharm, (std::array<double, 10>{0, 0, 0, 0, 0, 1.5, 0, 0, 0, 0}));

  model_->minerTuoEquip(miner, 1);
  EXPECT_EQ(miner.useEquip().size(), 1u);
  EXPECT_EQ(model_->getEquipByIndex(1).useMiner(), 0);
  model_->deleteEquip(0);
  EXPECT_FALSE(model_->getEquipByIndex(0));
  model_->addEquipToEquipList(1, 9);
  EXPECT_EQ(model_->getEquipByIndex(9).lockStatus(), 1);  // The later entry, of quality 4.
  // The configuration has no equipment 7, so no piece is added to the list.
  model_->addEquipToEquipList(7, 10);
  EXPECT_FALSE(model_->getEquipByIndex(10));
  // Three pieces are left: the hats 1 and 9 of quality 4 and the charm of quality 2. The filter
  // keeps one of them.
  EXPECT_EQ(model_->guoLvEquipList({false, true}).size(), 1u);
}

TEST_F(MineModelTest, TheConfigurationIsLookedUpAsTheFileSays) {
  const Ref<MinerCfgVO> type = MineCfg::getMinerCfg(8);
  ASSERT_TRUE(type);
  EXPECT_EQ(type->name, "淘金客");  // The new schema wins.
  // pk_max 50 plus pk_ex 10. Miner 40 has no pk_ex and keeps its plain 50.
  EXPECT_EQ(type->pkMax_new, 60);
  EXPECT_EQ(type->baoshi, 300);
  EXPECT_EQ(type->imgURL, "a.png");
  EXPECT_EQ(type->starName(), "三星");
  EXPECT_EQ(MineCfg::getMinerCfg(40)->pkMax_new, 50);
  // A picture without a miner's row does not make a miner.
  EXPECT_FALSE(MineCfg::getMinerCfg(99));

  // Star 0 and strengthen level 1 are added attribute by attribute: 10 + 5 for attribute 1 and 50
  // + 20 for attribute 6. A strengthen level that the table lacks, such as 3, gives no result at
  // all, not the star's part alone.
  const auto merged = MineCfg::getEquipAttr(1, 1, 0);
  ASSERT_TRUE(merged);
  ASSERT_EQ(merged->size(), 2u);
  EXPECT_EQ((*merged)[0].value, 15);
  EXPECT_EQ(std::tuple((*merged)[1].attrType, (*merged)[1].value, (*merged)[1].valueType), std::tuple(6, 70, 1));
  EXPECT_FALSE(MineCfg::getEquipAttr(1, 3, 0));
  EXPECT_EQ(MineCfg::getEquipByID(1).attribute("name"), "矿帽");
  EXPECT_FALSE(MineCfg::getEquipStarItem(1, 1));  // Lists of different lengths.

  // Yields of the same item are merged. The star gives 4 of item 1 and 6 of item 2, the
  // strengthening 5 of item 2 and 7 of item 3, hence 4, 11 and 7.
  const auto yield = MineCfg::getEquipFenJieItem(1, 1, 0);
  ASSERT_EQ(yield.size(), 3u);
  EXPECT_EQ(std::tuple(yield[0].num, yield[1].num, yield[2].num), std::tuple(4, 11, 7));
  EXPECT_EQ(yield[2].id, 3);

  EXPECT_EQ(MineCfg::getTenAwards(0).size(), 10u);
  // The two lists have indexes 0 and 1, so 2 is past the end and gives nothing.
  EXPECT_TRUE(MineCfg::getTenAwards(2).empty());
  // A capacity of 45 matches neither 30 nor 60 and gives level 0, whereas the wooden box's 7 falls
  // back to the level of capacity 5.
  EXPECT_EQ(MineCfg::getWarehouseLv(45), 0);
  EXPECT_EQ(MineCfg::getWoodenboxLv(7), 1);
  EXPECT_EQ(MineCfg::getWarehouseMaxLv(), 2);
  // A band leaves out its start and includes its end, so 100 is still level 1. Depths outside both
  // bands, 0 and 400, fall back to level 1.
  EXPECT_EQ(MineCfg::getdeepLevel(100), 1);
  EXPECT_EQ(MineCfg::getdeepLevel(101), 2);
  EXPECT_EQ(MineCfg::getdeepLevel(0), 1);
  EXPECT_EQ(MineCfg::getdeepLevel(400), 1);
  // displayLevel starts over at level 4, which splits the levels into the runs 1 to 3 and 4 to 5.
  // The answer is the highest displayLevel of the run that the level belongs to.
  EXPECT_EQ(MineCfg::getMineMaxLvInRank(2), 3);
  EXPECT_EQ(MineCfg::getMineMaxLvInRank(4), 2);
  EXPECT_TRUE(MineCfg::getDistantMinePeopleXml("10003"));
  EXPECT_FALSE(MineCfg::getDistantMinePeopleXml("10002"));
  EXPECT_EQ(MineCfg::getAttrNameByID(11), "");
  EXPECT_EQ(MineCfg::getRLValue(6), 2);
  EXPECT_EQ(MineCfg::getRLLevelUpNeedZuan(2), 40);
  EXPECT_EQ(MineCfg::getMineMaxLv(), 1);
  EXPECT_EQ(MineCfg::getItemCfg(0).attribute("name"), "无名");  // Absent reads 0.
}

TEST_F(MineModelTest, AttributeTrainingSumsCellsSkillsAndBonds) {
  DreamyArenaModel& arena = DreamyArenaModel::getInstance();
  // The arena is one shared instance, so it must be pointed at this test's application and model
  // before use.
  arena.setApp(app());
  arena.setMineModel(model_);
  // Text that does not parse still leaves a map, so lookups in it need no check.
  EXPECT_TRUE(arena.cfg().isMap());
  EXPECT_EQ(arena.getAttributeLen(3), 4);
  EXPECT_EQ(arena.getAttributeLen(2), 0);
  EXPECT_FALSE(arena.getAttributeCfg(4, 0));
  // Stamina 100, 20 points and 50 per mille of cells, skill 3 worth 100 per mille; cell 9 does not exist.
  EXPECT_EQ(arena.GetMinerMaxBlood(8), 552);
  EXPECT_EQ(arena.GetMinerMaxBlood(40), 200);
  EXPECT_EQ(arena.GetMinerMaxBlood(1), 0);

  const MinerRecord miner = model_->getMinerInfo(8);
  // Cells 4 and 3 both raise attribute 1, by 4 and 8, and are merged into one entry of 12. Cell 1
  // makes the second entry.
  miner.set("attrData", *parseJson(R"([{"gridId":4},{"gridId":1},{"gridId":3}])"));
  const Value summary = arena.getMinerAttrSummary(miner);
  ASSERT_EQ(summary.size(), 2u);
  EXPECT_EQ(summary[0]["attrId"], Value(1));
  EXPECT_EQ(summary[0]["attrValue"], Value(12));

  const Xml strong = MineCfg::getSkillNameXml(3);
  // Skill 3 is of type 1, so 15 per mille is written as 1.5, and one placeholder alone is
  // replaced. Skill 4 is of type 0 and shows the number as it is.
  EXPECT_EQ(DreamyArenaModel::getDreamSkillInfo(strong, 15), "最大生命提高1.5%，再提高$$%");
  EXPECT_EQ(DreamyArenaModel::getDreamSkillInfo(MineCfg::getSkillNameXml(4), 15), "每回合回复15点");

  // A bond counts once all its miners are in the team. Miner 10 is missing here, so the bond of
  // three is not named. Order and repeated miners make no difference.
  EXPECT_EQ(arena.get_jiban_describe(8, {8, 9}), "独行\n");
  EXPECT_EQ(arena.get_jiban_describe(8, {10, 9, 8, 8}), "独行\n三人行\n");
  EXPECT_EQ(arena.get_jiban_id(4, {4}), 0);
  EXPECT_EQ(arena.getJibanIDByMinerArray({5, 4}), 1);
  EXPECT_EQ(arena.getJibanIDByMinerArray({}), 0);
}

TEST_F(MineModelTest, TheFacadePatchesWithinBounds) {
  const auto facade = make<MineAPI>(app());
  // Before initMineAPI the facade answers with 0 and null instead of failing.
  EXPECT_EQ(facade->getHostBaoShi(), 0);
  EXPECT_FALSE(facade->getMineModel());
  facade->initMineAPI({}, model_);
  // 100 places less the 95 held. The 7 in the bag do not count here.
  EXPECT_EQ(facade->getWarehouseEmptyGrid(), 5);
  EXPECT_FALSE(facade->hasWorkerEmptyGrid());
  EXPECT_EQ(facade->getHostLove(), 5);
  // Without a scene the facade changes nothing.
  facade->updateHostInfo(-5, 0);
  EXPECT_EQ(model_->_homeData.baoshi(), 3);
}

TEST_F(MineModelTest, ItemIconsComeFromTheSheetOrTheShop) {
  const auto pictureOf = [](const Ref<DisplayObject>& icon) {
    return icon.as<Container>()->getChildAt(0).as<Bitmap>()->bitmapData();
  };
  const Ref<DisplayObject> book = model_->createItemIcon(111, 18, 40);
  const Ref<BitmapData> drawn = pictureOf(book);
  ASSERT_TRUE(drawn);
  EXPECT_GT(drawn->width(), 0);
  // The same BitmapData at 40 and at 80, so the size is a matter of scaling and not of drawing the
  // icon again.
  EXPECT_EQ(pictureOf(model_->createItemIcon(111, 18, 80)), drawn);  // Drawn once, shared.
  EXPECT_NE(pictureOf(model_->createItemIcon(110, 2, 40)), drawn);
  EXPECT_TRUE(model_->createItemIcon(111, 5, 40).as<DynamicNativeIcon>());
}

// ---- Requests.

TEST_F(MineModelTest, AFailedVisitKeepsTheMineOnScreen) {
  int entered = 0;
  app().addEventListener("enter.other.mine", owner(), [&] { ++entered; });
  answer("act=index", R"({"ecode":0,"lv":5,"pitlist":[{"id":2}]})");
  const Value first = Value::map({{"uin", 20001}, {"userName", "桃花阿婆"}});
  // The caller puts the new neighbour's data in place before the visit. The model must therefore
  // remember the last neighbour reached, to put it back when a visit fails.
  model_->_othersUserData = first;
  int visits = 0;
  model_->gotoOthersMine(20001, [&] { ++visits; });
  settle();
  EXPECT_EQ(visits, 1);
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(model_->_othersHomeData.lv(), 5);

  answer("act=index", R"({"ecode":-1,"direction":"对方的矿山正在维修"})");
  model_->_othersUserData = Value::map({{"uin", 20002}});
  model_->gotoOthersMine(20002, [&] { ++visits; });
  settle();
  // The refused neighbour is gone again, and the mine data still belongs to the first one. A lost
  // connection below must end the same way, without the callback.
  EXPECT_EQ(model_->_othersUserData, first);
  EXPECT_EQ(model_->_othersHomeData.lv(), 5);
  EXPECT_TRUE(showing("对方的矿山正在维修"));

  drop("act=index");
  model_->_othersUserData = Value::map({{"uin", 20003}});
  model_->gotoOthersMine(20003, [&] { ++visits; });
  settle();
  EXPECT_EQ(model_->_othersUserData, first);
  EXPECT_EQ(visits, 1);

  answer("act=index", R"({"ecode":0,"lv":2})");
  model_->gotoOthersMine(10001, [&] { ++visits; });
  settle();
  EXPECT_EQ(entered, 1);  // The host's own mine is no other mine.
  EXPECT_EQ(visits, 2);
  EXPECT_EQ(received("fuin=10001").size(), 1u);
}

TEST_F(MineModelTest, WorkFailuresTellWhy) {
  int errors = 0;
  app().addEventListener("mine.sent.worker.error", owner(), [&] { ++errors; });
  model_->guideFlag = 1;
  // Code -114 has a text of its own, so the server's direction is not shown and no error event is
  // sent. Code -102 opens a panel with the server's words and does send the event.
  answer("act=work", R"({"ecode":-114,"direction":"x"})");
  model_->work(20001, 2, 8, 0, [] { FAIL(); });
  settle();
  EXPECT_TRUE(showing("派遣失败！您选择矿工低于矿山主人设定的最低等级限制"));
  EXPECT_EQ(errors, 0);

  answer("act=work", R"({"ecode":-102,"direction":"这个矿坑已经有人在开采了"})");
  model_->work(20001, 2, 8, 0, [] { FAIL(); });
  settle();
  const Ref<DisplayObject> popup = named("pkResultPanel");
  ASSERT_TRUE(popup);
  EXPECT_TRUE(showing("这个矿坑已经有人在开采了"));
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(*received("act=work").back().field("safe"), "0");
}

TEST_F(MineModelTest, GuardsRefuseBeforeSending) {
  // Both places for miners are taken, so the refusal comes at once and nothing reaches the server.
  model_->hire(12, 0, [](int, int) { FAIL(); });
  EXPECT_TRUE(showing("您的矿工编制已满，请扩充编制或解雇矿工"));
  EXPECT_TRUE(received("act=hire").empty());

  model_->collect([] { FAIL(); });  // 95 held and 7 in the car, of 100.
  EXPECT_TRUE(received("act=collect").empty());
  // Now 93 held and 7 in the car make exactly 100, and a warehouse filled to the brim is still
  // allowed.
  model_->updateItemNum(2, -2);
  answer("act=collect", R"({"ecode":0})");
  bool collected = false;
  model_->collect([&] { collected = true; });
  settle();
  EXPECT_TRUE(collected);

  model_->buyHammer(3, [](const Value&) { FAIL(); });
  EXPECT_TRUE(received("act=buychui").empty());
  answer("act=buychui", R"({"ecode":0})");
  // The callback may be left empty. No settle is needed before the next line, since received
  // itself lets the request through.
  model_->buyHammer(1, {});
  EXPECT_EQ(received("act=buychui").size(), 1u);
}

TEST_F(MineModelTest, AnswersWithoutSuccessCallNothingBack) {
  answer("act=harvest", R"({"ecode":-111})");
  model_->harvest(8, [](const Value&) { FAIL(); });
  settle();
  EXPECT_TRUE(showing("仓库容量不足"));
  // An answer without an ecode counts as a failure, not as success.
  answer("act=harvest", R"({"direction":"no code"})");
  model_->harvest(8, [](const Value&) { FAIL(); });
  settle();
  EXPECT_TRUE(showing("网络错误"));

  drop("act=index");
  model_->loadHomePage([] { FAIL(); });
  settle();
  // A lost home page leaves the old data whole.
  EXPECT_EQ(model_->_homeData.lv(), 3);
  answer("act=index", R"({"ecode":0,"lv":4})");
  bool loaded = false;
  model_->loadHomePage([&] { loaded = true; });
  settle();
  EXPECT_TRUE(loaded);
  EXPECT_EQ(model_->_homeData.lv(), 4);
  EXPECT_EQ(model_->equipList.size(), 3u);  // The answer brought none; the list stays.
}

TEST_F(MineModelTest, ConfirmedActionsPatchTheModel) {
  // One answer serves all the calls below, so it carries the fields that each of them reads.
  answer("cgi_ios_mine", R"({"ecode":0,"get":12,"zuan":-30,"max_load":0,"pk":4})");
  const double cash = app().hostPlayerCash();
  model_->fetchRongLianKd(true, {});
  settle();
  // 40 + 12. The answer's zuan leaves the player's cash as it was.
  EXPECT_EQ(model_->_homeData.kd(), 52);
  EXPECT_EQ(app().hostPlayerCash(), cash);
  const server::Request sent = received("cgi_ios_mine").back();
  EXPECT_EQ(*sent.field("act"), "rlget");
  EXPECT_EQ(sent.field("id"), nullptr);

  // Book 202 adds 10 to training 2. From 95 that makes 105, so a full 100 is taken off, 5 stay,
  // and the answer's pk of 4 raises the cap. The tip then tells of the cap and not of the
  // experience.
  model_->requestMinerQHLvUp(8, 202, {});
  settle();
  const MinerRecord miner = model_->getMinerInfo(8);
  EXPECT_EQ(miner.ex(2), 5);
  EXPECT_EQ(miner.ex_f_rate(), 4);
  EXPECT_TRUE(showing("使用成功，工人职级上限 +4。"));
  // 5 + 3 stays below 100, so this time the tip is the book's own text.
  model_->requestMinerQHLvUp(8, 203, {});
  settle();
  EXPECT_EQ(miner.ex(2), 8);
  EXPECT_TRUE(showing("使用成功，寻宝训练经验+3。"));
  // A book that the configuration lacks changes nothing, and still calls back.
  bool done = false;
  model_->requestMinerQHLvUp(8, 999, [&] { done = true; });
  settle();
  EXPECT_TRUE(done);
  EXPECT_EQ(miner.ex(2), 8);
}

TEST_F(MineModelTest, SomeWrappersReportEveryFailure) {
  std::vector<Value> errors;
  answer("cgi_distant_mine", R"({"ecode":-3,"direction":"药水已售罄"})");
  // The last callback hears of a refusal and of a lost connection alike. A refusal hands over the
  // server's answer, direction included, and shows no tip, so telling the player is left to the
  // caller. A lost connection brings an errorType and no direction.
  model_->requestBuyBlood(
      2, [](int, const Value&) { FAIL(); }, [&](const Value& error) { errors.push_back(error); });
  settle();
  drop("cgi_distant_mine");
  model_->requestBuyBlood(
      2, [](int, const Value&) { FAIL(); }, [&](const Value& error) { errors.push_back(error); });
  settle();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0]["direction"], Value("药水已售罄"));
  EXPECT_FALSE(showing("药水已售罄"));
  EXPECT_GT(errors[1]["errorType"].toInt(), 0);
  EXPECT_FALSE(errors[1].has("direction"));

  int ended = 0;
  const EquipItem hat = model_->getEquipByIndex(0);
  const MinerRecord miner = model_->getMinerInfo(8);
  answer("cgi_equip_mine", R"({"ecode":-1,"direction":"材料不足"})");
  // This closing callback takes no error and runs after either failure. The model shows the
  // refusal's text itself.
  model_->qiangHuaShengXingRequest(1, hat, miner, {}, [&] { ++ended; });
  settle();
  drop("cgi_equip_mine");
  model_->qiangHuaShengXingRequest(1, hat, miner, {}, [&] { ++ended; });
  settle();
  EXPECT_EQ(ended, 2);
  EXPECT_TRUE(showing("材料不足"));
}

TEST_F(MineModelTest, ADissolvedTeamIsAskedForAgain) {
  int asked = 0;
  // The first request is refused with -111, which here means a dissolved team, although harvest
  // uses the same code for a full warehouse. The model then asks again by itself.
  answerWith("act=index", [&asked](const server::Request&) {
    return ++asked == 1 ? std::string(R"({"ecode":-111})") : std::string(R"({"ecode":0,"isJoin":1})");
  });
  std::vector<Value> answers;
  model_->getCooperativeMain([&](const Value& answer) { answers.push_back(answer); });
  // One settle for each of the two requests, as the second is sent when the first answer arrives.
  settle();
  settle();
  // The caller sees just the second answer; the refusal reaches the player as a tip.
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0]["isJoin"], Value(1));
  EXPECT_TRUE(showing("原社团已解散成功"));
}

}  // namespace
}  // namespace tillora
