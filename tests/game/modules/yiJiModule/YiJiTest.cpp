// The expedition's classes exist for scripts, so they are tested through scripts.
#include "game/configs/Addon.h"
#include "game/parser/Script.h"
#include "runtime/core/Loop.h"
#include "runtime/display/Sprite.h"
#include "runtime/reflect/Reflection.h"
#include "tests/support/RuntimeTest.h"

namespace tillora {
namespace {

// A small set of tables with values chosen so that results can be worked out by hand. An attribute
// is written as id, value and kind joined by underscores: kind 1 is a plain amount, kind 2 counts
// in thousandths. Lists inside an element are picked by position, so the empty attrList in front
// stands for star 0.
constexpr char kAddon[] = R"(<addon>
  <hero_init_configlist><hero_init_config id="1" name="阿麦" style="2"/><hero_init_config id="2"/></hero_init_configlist>
  <level_attr_value_configlist>
    <level_attr_value_config id="1">
      <attrList attr="1_100_1"/><attrList attr="2_10_1"/><attrList attr="7_9_1"/><attrList attr="17_2_1"/>
      <attrList attr="161_2500_2"/><attrList attr="999_1_1"/>
    </level_attr_value_config>
    <level_attr_value_config id="2"><attrList attr="2_10600_2"/></level_attr_value_config>
  </level_attr_value_configlist>
  <hero_upStar_value_configlist>
    <hero_upStar_value_config id="1" costId="7" costNum="5,10">
      <attrList/><attrList fightPower="40" attrValue="1_5_1|7_500_2|2_100_2|6_10_2|11_3_1"/>
    </hero_upStar_value_config>
    <hero_upStar_value_config id="2"><attrList/></hero_upStar_value_config>
  </hero_upStar_value_configlist>
  <hero_skill_configlist><hero_skill_config id="5" skillName="横扫" costValue="3,8">
    <skillList power="11" effectPeople="6"/><skillList power="22" effectTeam="2" effectPeople="9"/>
  </hero_skill_config></hero_skill_configlist>
  <skill_buff_configlist><skill_buff_config id="3" buffName="鼓舞"><buffList effectList="a,b"/></skill_buff_config></skill_buff_configlist>
  <itemList><item id="1" name="矿石"/><item id="2" name="木材"/></itemList>
  <upgradeLvConflist><upgradeLvConf id="100000" maxHeroExp="9"/><upgradeLvConf id="100003" maxHeroExp="4"/></upgradeLvConflist>
  <newrewardlist>
    <newreward id="1" rewardtype="1" itemlist="2,3"/><newreward id="2" itemlist="1,2" itemnum="5,6"/><newreward id="3" itemlist="2" itemnum="7"/>
  </newrewardlist>
  <Adventure_Configlist><Adventure id="1" FirstRewardid="1" hangreward="2" monsterlist="4,5"/><Adventure_Config mintime="60"/></Adventure_Configlist>
</addon>)";

// Loads the tables, starts the script engine and creates the global data object, in that order,
// since the script classes read the tables. Variables made by one execute() remain for later
// calls, which is how the tests build up a state and then query it. Results are compared as text.
class YiJiTest : public RuntimeTest {
 protected:
  YiJiTest() {
    Addon::setXml(Xml::parse(kAddon));
    Script::init(make<Sprite>());
    Script::execute("var data = new YiJiMainData();");
  }

  // An array becomes its elements joined by commas, nested arrays included and null as nothing, so
  // one expression can check several values at once.
  static std::string value(const std::string& expression) { return reflect::textOf(Script::eval(expression)); }
};

TEST_F(YiJiTest, AHerosAttributesFollowFromLevelAndStar) {
  // Hero 1 at level 3 with star 1. Attribute 1 is 100 x 3 from the level plus 5 from the star,
  // 305. Attribute 2 is 10 x 3 raised by 100 thousandths, 33, and the total attack is that raised
  // by the 0.5 of attribute 7, 49.5.
  Script::execute("var hero = YiJiHeroValueHelper.instance.getRoleData(1, 3, 1);");
  EXPECT_EQ(value("[hero.name, hero.attrValue_1, hero.attrValue_7, hero.attrValue_2, hero.nowNuQi]"),
            "阿麦,305,0.5,33,7");
  EXPECT_EQ(value("[hero.total_hp, hero.nowHp, hero.total_atk, hero.starItemCost[1]]"), "311,311,49.5,10");
  Script::execute("hero.readHeroSkillData([{skillId:5, lv:2}]); hero.attrValue_24 = 1;");
  // Among the terms are a tenth of the 311 life points, the attack of 49.5, the star's fightPower
  // of 40 and the 22 power of skill 5 at level 2.
  EXPECT_DOUBLE_EQ(Script::eval("hero.totalRoleScore").toNumber(), 31.1 + 49.5 + 15 * 6 + 10 + 40 + 22);

  // Life is held between 0 and the hero's total, so neither the blow nor the healing of 999
  // overshoots.
  EXPECT_EQ(Script::execute("hero.changeHp(-999); var low = hero.nowHp; hero.changeHp(999); return [low, hero.nowHp];")
                .toText(),
            "0,311");
  EXPECT_EQ(value("hero.getAttrNameBtID(191)"), "进入眩晕状态");
  EXPECT_THAT([] { value("hero.getAttrNameBtID(26)"); },
              testing::ThrowsMessage<std::out_of_range>("没有ID=26的对应属性名."));
  // The table has two star entries, 0 and 1, so star 2 is out of range, just as the unknown hero 9
  // is.
  EXPECT_THROW(value("data.heroValueHelp.getRoleData(1, 1, 2)"), std::out_of_range);
  EXPECT_THROW(value("data.heroValueHelp.getRoleData(9, 1, 0)"), std::out_of_range);
}

TEST_F(YiJiTest, KeepsTeamsAndItems) {
  Script::execute(R"(data.readMainData({hero:[{id:2, max_load:1, star:0}], rep:[{id:1, num:4}],
                                        team:[{team_list:[{id:2}, {id:9}, {id:2}]}, null, {team_list:[null, {id:2}]}]});
                     var saved = data.copyTeam();)");
  EXPECT_EQ(value("[data.getTeamZhanLi(0), data.getTeamByID(2), data.getRoleDataByIDArr([5, 0, 2])]"),
            "20,2,1,,[object YiJiHeroData]");
  // Item 1 is there with 4 and grows to 6, while item 2 is new and starts with its 3.
  Script::execute("data.leaveTeamByID(2); data.addItem(1, 2); data.addItem(2, 3);");
  // Leaving empties the first seat in which a team holds the hero: team 0 keeps its second entry
  // of 2, and team 2 loses its only one. The copy made before still has the hero, so copyTeam()
  // must not share its arrays with the live teams.
  EXPECT_EQ(value("[data.teamList[0], data.teamList[2][1], saved[0][0]]"), "0,9,2,0,0,0,0,2");
  EXPECT_EQ(value("data.itemConfig.getTipsByItemArr(data.itemList)"), "矿石x6\n木材x3\n");
}

TEST_F(YiJiTest, ReadsItsTables) {
  Script::execute(R"(var skill = data.skillConfig.getSkillByID(5, 2); var mission = data.missionConfig.missionData.m1;
                     var a = data.buffConfig.getBuffDataByID(3); var b = data.buffConfig.getBuffDataByID(3);
                     var loot = [{id:1, num:2}, {id:2, num:1}, {id:1, num:5}];)");
  // Each call for a buff makes a new object, but both share one effectList, so a change to that
  // list would show in both. Totalling loot adds 2 and 5 for item 1 and writes the 7 back into the
  // list passed in. Equipment experience for level 3 is found under id 100003, and a missing level
  // gives 0. Reward 1 lists the rewards 2 and 3, hence its nested amounts.
  for (const auto& [expression, expected] : std::initializer_list<std::pair<std::string, std::string>>{
           {"[skill.zhanLi, skill.costValue, skill.getMagicEffectFrameName()]", "22,8,buff_lie"},
           {"data.skillConfig.skillData.skill5.getAtkEffectFrameName()", "atk_"},
           {"[a == b, a.effectList == b.effectList, a.buffName, a.effectList]", "false,true,鼓舞,a,b"},
           {"[data.expConfig.getRoleExpByLv(100000), data.expConfig.getEquipExpByLv(3), "
            "data.expConfig.getRoleExpByLv(3)]",
            "9,4,0"},
           {"[data.itemConfig.getTipsByItemArr(loot), loot[0].num]", "矿石x7\n木材x1\n,7"},
           {"data.itemConfig.getItemTipsByIDArr(mission.hangreward.itemlist, mission.hangreward.itemnum)",
            "矿石x5\n木材x6"},
           {"Script.encode(mission.FirstRewardid.itemnum)", R"([["5","6"],["7"]])"},
           {"[mission.monsterlist.length, data.missionConfig.missionLength, data.missionConfig.mintime]", "3,1,60"},
       }) {
    EXPECT_EQ(value(expression), expected) << expression;
  }
}

TEST_F(YiJiTest, PlacesTheStepsOfAFight) {
  // Builds one round with a single hit, from the skill's effectPeople and the target's camp and
  // seat. The 8 is planted in the action's rectangle so that a point taken from there can be told
  // from a fixed place.
  Script::execute(R"(
      function points(people, side, seat) {
        var round = new YiJiFightRoundData();
        round.atkSkillData = new YiJiSkillData();
        round.atkSkillData.effectPeople = people;
        var hit = new game.modules.yiJiModule.YiJiDeferData();
        hit.defCamp = side;
        hit.defIdx = seat;
        hit.defer = new ActionHelper(new runtime.display.MovieClip(), []);
        hit.defer.actionRc.x = 8;
        round.deferArr.push(hit);
        return round.getAtkTargetPoint() + " " + round.getEffectPoint();
      })");
  EXPECT_EQ(value("points(1, 1, 4)"), "(x=515, y=459) (x=8, y=0)");
  EXPECT_EQ(value("points(11, 2, 6)"), "(x=515, y=591) (x=272.6, y=591)");
  EXPECT_EQ(value("points(9, 1, 2)"), "(x=515, y=459) (x=873.45, y=458.1)");
  EXPECT_EQ(value("points(8, 2, 0)"), "(x=515, y=459) (x=318.1, y=458.1)");
  // Where no place fits the skill and the seat, the two methods differ: one gives the point (0,
  // 0), the other null, which a caller has to expect.
  EXPECT_EQ(value("points(11, 1, 7)"), "(x=0, y=0) null");
  EXPECT_EQ(value("points(6, 1, 1)"), "(x=0, y=0) null");
}

TEST_F(YiJiTest, TheCarouselMovesOneMissionAtATime) {
  // The second nextMission() comes while the first move is still running. Multiplying visible by 1
  // turns it into 0 or 1 for the text comparison.
  Script::execute(R"(
      var updates = 0; var clips = [];
      function update() { updates++; }
      function shown(clip) { return clip.visible * 1; }
      while (clips.length < 5) { clips.push(new runtime.display.Sprite()); }
      var carousel = new YiJiMissionAction(clips, 2, update);
      carousel.lastMission(); carousel.nextMission(); carousel.nextMission();)");
  // Half-way through: the clips are on the move and the update callback has not been called.
  loop().advance(300);
  EXPECT_EQ(value("[clips.map(shown), clips[2].y < 250, updates]"), "0,0,1,1,0,true,0");
  loop().advance(300);
  Script::execute("carousel.nextMission();");
  loop().advance(600);
  // Three calls for the next mission led to one finished move and one update. The calls made in
  // mid-move and at the end must not be saved up and carried out later.
  EXPECT_EQ(value("[clips.map(shown), clips[2].y, clips[4].scaleX, updates]"), "0,1,1,0,0,250,0.5,1");
  EXPECT_EQ(value("carousel.getFloorArr()"), "-1,0,1,2,3");
}

}  // namespace
}  // namespace tillora
