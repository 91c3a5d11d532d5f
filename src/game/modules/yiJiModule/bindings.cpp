/*
 * Registers the expedition's types with the reflection system, under the dotted names by which
 * scripts know them. Each constant is built during static initialisation, and nothing here refers
 * to it again. Data types come with a constructor; the tables come with a static `instance`
 * instead, so that scripts share the objects that the C++ code uses. The macros are given just a
 * type and a member, so a member's C++ spelling is its script name too, and renaming one breaks
 * scripts that use it. Hero attributes have no members of their own and go through two functions
 * bound to kLookUp and kAssign.
 */
#include "game/modules/yiJiModule/YiJiFight.h"
#include "game/modules/yiJiModule/YiJiMainData.h"
#include "game/modules/yiJiModule/YiJiMissionAction.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/reflect/Binding.h"

namespace tillora::reflect {
namespace {

using Text = const std::string&;

// ---- Heroes.

// The slot that a name such as "attrValue_12" stands for, or nullptr.
double* attributeSlot(YiJiHeroData& hero, Text name) {
  // What follows the prefix is the attribute's id: "attrValue_12" leaves "12", which becomes the
  // key 12 in `attrValue`.
  constexpr std::string_view kPrefix = "attrValue_";
  // A name without the prefix is not an attribute. Both callers turn the nullptr into their own
  // answer: an empty Value for a read, false for a write.
  if (!name.starts_with(kPrefix)) return nullptr;
  // Searched with find(), because operator[] on a standard map would add a zero entry for each id
  // that a script merely asks about.
  const auto found = hero.attrValue.find(Value(name.substr(kPrefix.size())).toInt());
  // Points into the map itself, so a write through it changes the hero. It holds until that entry
  // is removed; both callers use it at once and do not keep it.
  return found == hero.attrValue.end() ? nullptr : &found->second;
}

// Tells an attribute whose value is 0 from one that the hero lacks: the first gives the number 0,
// the second an empty Value.
Value readAttribute(YiJiHeroData& hero, Text name) {
  const double* slot = attributeSlot(hero, name);
  return slot ? Value(*slot) : Value();
}

// Changes an entry that exists and adds none. For an id that the hero lacks, or a name without the
// prefix, the map stays as it was and the result is false. The number is stored as given, without
// rounding.
bool writeAttribute(YiJiHeroData& hero, Text name, double value) {
  double* slot = attributeSlot(hero, name);
  if (slot) *slot = value;
  return slot != nullptr;
}

// `attrValue` is not bound as a field; scripts reach its entries one at a time, by names such as
// "attrValue_12". getAttrNameBtID() needs no hero in C++, and the lambda takes one and ignores it
// so that scripts can call it on any hero they hold. The totals and scores are methods in C++ but
// are bound as getters, so a script reads them like fields, without a call.
const Binding kHeroData(type<YiJiHeroData, EventDispatcher>("game.modules.yiJiModule.YiJiHeroData"),
                        {
                            constructs<YiJiHeroData>(),
                            method(kLookUp, &readAttribute),
                            method(kAssign, &writeAttribute),
                            method("getAttrNameBtID",
                                   [](YiJiHeroData&, int id) { return YiJiHeroData::getAttrNameBtID(id); }),
                            BIND_METHOD(YiJiHeroData, readHeroConfig),
                            BIND_METHOD(YiJiHeroData, updateData),
                            BIND_METHOD(YiJiHeroData, readHeroSkillData),
                            BIND_METHOD(YiJiHeroData, changeHp),
                            BIND_METHOD(YiJiHeroData, printRoleAttr),
                            BIND_METHOD(YiJiHeroData, getStyleAttrValue),
                            BIND_METHOD(YiJiHeroData, getStyleShangHaiXiShuValue),
                            BIND_GETTER(YiJiHeroData, total_hp),
                            BIND_GETTER(YiJiHeroData, total_atk),
                            BIND_GETTER(YiJiHeroData, total_armor),
                            BIND_GETTER(YiJiHeroData, total_armorPass),
                            BIND_GETTER(YiJiHeroData, total_speed),
                            BIND_GETTER(YiJiHeroData, attrScore),
                            BIND_GETTER(YiJiHeroData, skillScore),
                            BIND_GETTER(YiJiHeroData, totalRoleScore),
                            BIND_FIELD(YiJiHeroData, cfgData),
                            BIND_FIELD(YiJiHeroData, id),
                            BIND_FIELD(YiJiHeroData, star),
                            BIND_FIELD(YiJiHeroData, lv),
                            BIND_FIELD(YiJiHeroData, nowHp),
                            BIND_FIELD(YiJiHeroData, name),
                            BIND_FIELD(YiJiHeroData, style),
                            BIND_FIELD(YiJiHeroData, type),
                            BIND_FIELD(YiJiHeroData, quality),
                            BIND_FIELD(YiJiHeroData, sex),
                            BIND_FIELD(YiJiHeroData, starScore),
                            BIND_FIELD(YiJiHeroData, starItemID),
                            BIND_FIELD(YiJiHeroData, starItemCost),
                            BIND_FIELD(YiJiHeroData, inviteContent),
                            BIND_FIELD(YiJiHeroData, winnerContent),
                            BIND_FIELD(YiJiHeroData, idleContent),
                            BIND_FIELD(YiJiHeroData, introduce),
                            BIND_FIELD(YiJiHeroData, maxNuQi),
                            BIND_FIELD(YiJiHeroData, nowNuQi),
                            BIND_FIELD(YiJiHeroData, exp),
                            BIND_FIELD(YiJiHeroData, equipIdList),
                            BIND_FIELD(YiJiHeroData, skillList),
                        });

// The accessor is passed as a function and not called here, so registering the type does not build
// the helper during static initialisation. No constructor is bound: scripts get the shared helper,
// the one that YiJiMainData holds in `heroValueHelp`. getRoleData() takes the id, the level and
// the star, in that order, as readMainData() passes them.
const Binding kHeroHelper(type<YiJiHeroValueHelper>("game.modules.yiJiModule.YiJiHeroValueHelper"),
                          {
                              staticProperty("instance", &YiJiHeroValueHelper::instance),
                              BIND_METHOD(YiJiHeroValueHelper, getRoleData),
                              BIND_FIELD(YiJiHeroValueHelper, hero_init_configlist),
                              BIND_FIELD(YiJiHeroValueHelper, hero_upStar_value_configlist),
                              BIND_FIELD(YiJiHeroValueHelper, level_attr_value_configlist),
                              BIND_FIELD(YiJiHeroValueHelper, configData),
                          });

// A script that constructs this type also builds those of the six shared tables that are not there
// yet, since the fields for them are filled from the `instance` accessors. The four lists are
// bound as fields, so scripts work on the same lists as the C++ methods; copyTeam() is there for a
// script that wants to try out a line-up without touching `teamList`. None of the bound methods
// that change teams or items raises the two events, so a script that makes a change has to raise
// them itself.
const Binding kMainData(type<YiJiMainData, EventDispatcher>("game.modules.yiJiModule.YiJiMainData"),
                        {
                            constructs<YiJiMainData>(),
                            BIND_CONSTANT(YiJiMainData, DataIsChangeEvent),
                            BIND_CONSTANT(YiJiMainData, TeamDataIsChangeEvent),
                            BIND_METHOD(YiJiMainData, readMainData),
                            BIND_METHOD(YiJiMainData, getRoleDataByIDArr),
                            BIND_METHOD(YiJiMainData, getTeamByID),
                            BIND_METHOD(YiJiMainData, setTeam),
                            BIND_METHOD(YiJiMainData, leaveTeam),
                            BIND_METHOD(YiJiMainData, leaveTeamByID),
                            BIND_METHOD(YiJiMainData, copyTeam),
                            BIND_METHOD(YiJiMainData, getTeamZhanLi),
                            BIND_METHOD(YiJiMainData, getItemByID),
                            BIND_METHOD(YiJiMainData, addItem),
                            BIND_FIELD(YiJiMainData, heroValueHelp),
                            BIND_FIELD(YiJiMainData, itemConfig),
                            BIND_FIELD(YiJiMainData, missionConfig),
                            BIND_FIELD(YiJiMainData, skillConfig),
                            BIND_FIELD(YiJiMainData, buffConfig),
                            BIND_FIELD(YiJiMainData, expConfig),
                            BIND_FIELD(YiJiMainData, zhanLi),
                            BIND_FIELD(YiJiMainData, kuangShi),
                            BIND_FIELD(YiJiMainData, renYuan),
                            BIND_FIELD(YiJiMainData, liangShi),
                            BIND_FIELD(YiJiMainData, jinKuang),
                            BIND_FIELD(YiJiMainData, yiJiLv),
                            BIND_FIELD(YiJiMainData, heroList),
                            BIND_FIELD(YiJiMainData, equipList),
                            BIND_FIELD(YiJiMainData, teamList),
                            BIND_FIELD(YiJiMainData, itemList),
                        });

// ---- The tables.

const Binding kSkillData(type<YiJiSkillData, EventDispatcher>("game.modules.yiJiModule.YiJiSkillData"),
                         {
                             constructs<YiJiSkillData, Xml>(),
                             BIND_METHOD(YiJiSkillData, readSkillData),
                             BIND_METHOD(YiJiSkillData, updateData),
                             BIND_METHOD(YiJiSkillData, getAtkEffectFrameName),
                             BIND_METHOD(YiJiSkillData, getMagicEffectFrameName),
                             BIND_GETTER(YiJiSkillData, costValue),
                             BIND_FIELD(YiJiSkillData, skillConfig),
                             BIND_FIELD(YiJiSkillData, id),
                             BIND_FIELD(YiJiSkillData, lv),
                             BIND_FIELD(YiJiSkillData, skillName),
                             BIND_FIELD(YiJiSkillData, skillInfo),
                             BIND_FIELD(YiJiSkillData, zhanLi),
                             BIND_FIELD(YiJiSkillData, actshow),
                             BIND_FIELD(YiJiSkillData, skillType),
                             BIND_FIELD(YiJiSkillData, upLvCostId),
                             BIND_FIELD(YiJiSkillData, release1),
                             BIND_FIELD(YiJiSkillData, release2),
                             BIND_FIELD(YiJiSkillData, release2Value),
                             BIND_FIELD(YiJiSkillData, releaseCostId),
                             BIND_FIELD(YiJiSkillData, costNum),
                             BIND_FIELD(YiJiSkillData, effectTeam),
                             BIND_FIELD(YiJiSkillData, effectPeople),
                             BIND_FIELD(YiJiSkillData, effect),
                             BIND_FIELD(YiJiSkillData, effectValue),
                             BIND_FIELD(YiJiSkillData, addSkillId),
                             BIND_FIELD(YiJiSkillData, skillDesc),
                         });

// `skillData` gives out the table's own objects, while getSkillByID() makes a new one at the level
// asked for. A script that calls readSkillData() on an entry of `skillData` therefore changes it
// for everyone who reads the map, but not what getSkillByID() returns, which depends on the
// entry's row alone. The map is filled when the table is built; replacing `hero_skill_configlist`
// later does not fill it again.
const Binding kSkillConfig(type<YiJiSkillConfig>("game.modules.yiJiModule.YiJiSkillConfig"),
                           {
                               staticProperty("instance", &YiJiSkillConfig::instance),
                               BIND_METHOD(YiJiSkillConfig, getSkillByID),
                               BIND_FIELD(YiJiSkillConfig, hero_skill_configlist),
                               BIND_FIELD(YiJiSkillConfig, skillData),
                           });

// The constructor stores the row and reads nothing from it, so a new buff has an id of 0 and an
// empty effect list until readBuffData() or copyBuffData() is called. The first needs a row that
// has the level; with an empty row it throws. The second works without a row, and takes over
// `nowTime` from the other buff, where readBuffData() sets it back to 0.
const Binding kBuffData(type<YiJiBuffData>("game.modules.yiJiModule.YiJiBuffData"),
                        {
                            constructs<YiJiBuffData, Xml>(),
                            BIND_METHOD(YiJiBuffData, readBuffData),
                            BIND_METHOD(YiJiBuffData, copyBuffData),
                            BIND_FIELD(YiJiBuffData, buffConfig),
                            BIND_FIELD(YiJiBuffData, id),
                            BIND_FIELD(YiJiBuffData, buffName),
                            BIND_FIELD(YiJiBuffData, lv),
                            BIND_FIELD(YiJiBuffData, start),
                            BIND_FIELD(YiJiBuffData, end),
                            BIND_FIELD(YiJiBuffData, buffType),
                            BIND_FIELD(YiJiBuffData, earlyEnd),
                            BIND_FIELD(YiJiBuffData, doubleBuff),
                            BIND_FIELD(YiJiBuffData, effectList),
                            BIND_FIELD(YiJiBuffData, nowTime),
                            BIND_FIELD(YiJiBuffData, icon),
                        });

// Unlike a skill, a buff from getBuffDataByID() is copied from the entry in `buffData`, so it
// shows changes that scripts made to that entry. It comes at the entry's level, which is 1 after
// loading. For level 3 a script calls readBuffData() with that level on the copy; this takes child
// 2 of the row and gives the copy an effect list of its own.
const Binding kBuffConfig(type<YiJiBuffConfig>("game.modules.yiJiModule.YiJiBuffConfig"),
                          {
                              staticProperty("instance", &YiJiBuffConfig::instance),
                              BIND_METHOD(YiJiBuffConfig, getBuffDataByID),
                              BIND_FIELD(YiJiBuffConfig, skill_buff_configlist),
                              BIND_FIELD(YiJiBuffConfig, buffData),
                          });

// A constructed item has the id 0, no name, a count of 0 and a quality of 1. Scripts that add to
// the player's `itemList` need this type: getItemByID() passes over entries that are not a
// YiJiItemData. The names `id` and `num` matter to C++ as well, because getTipsByItemArr() asks
// for them through reflection when its entries are such items.
const Binding kItemData(type<YiJiItemData>("game.modules.yiJiModule.YiJiItemData"),
                        {
                            constructs<YiJiItemData>(),
                            BIND_FIELD(YiJiItemData, id),
                            BIND_FIELD(YiJiItemData, type),
                            BIND_FIELD(YiJiItemData, name),
                            BIND_FIELD(YiJiItemData, num),
                            BIND_FIELD(YiJiItemData, quality),
                        });

// getItemDataByID() returns a copy that the script may change, while an entry taken from
// `itemData` is the table's own, and a change to it shows in later copies. The exception is its
// `num`, which is not copied. The two tip methods differ in their input: one takes ids and counts
// as two lists matched by index, the other takes one list of entries.
const Binding kItemConfig(type<YiJiItemConfig>("game.modules.yiJiModule.YiJiItemConfig"),
                          {
                              staticProperty("instance", &YiJiItemConfig::instance),
                              BIND_METHOD(YiJiItemConfig, getItemDataByID),
                              BIND_METHOD(YiJiItemConfig, getItemNameByID),
                              BIND_METHOD(YiJiItemConfig, getItemTipsByIDArr),
                              BIND_METHOD(YiJiItemConfig, getTipsByItemArr),
                              BIND_FIELD(YiJiItemConfig, itemList),
                              BIND_FIELD(YiJiItemConfig, itemData),
                          });

// The maps can be read directly with keys such as "lv12", or through the two methods, which take
// the plain level and build the key. For equipment the level is meant, not the row's id: row
// 100012 is asked for as 12. Both maxima are counted while the table is built, so entries that a
// script adds to the maps later do not raise them.
const Binding kExpConfig(type<YiJiExpConfig>("game.modules.yiJiModule.YiJiExpConfig"),
                         {
                             staticProperty("instance", &YiJiExpConfig::instance),
                             BIND_METHOD(YiJiExpConfig, getRoleExpByLv),
                             BIND_METHOD(YiJiExpConfig, getEquipExpByLv),
                             BIND_FIELD(YiJiExpConfig, upgradeLvConflist),
                             BIND_FIELD(YiJiExpConfig, roleExpData),
                             BIND_FIELD(YiJiExpConfig, equipExpData),
                             BIND_FIELD(YiJiExpConfig, roleLvMax),
                             BIND_FIELD(YiJiExpConfig, equipLvMax),
                         });

// The constructor takes the map of raw reward rows, normally `rewardData` of the mission table. A
// plain reward can be read without it; one that is made of others finds its parts there, and
// without the map their lists come out empty. Scripts have to look at `rewardtype` before they
// walk the lists: for type 1 each entry is itself a list, and the same outer index in `itemlist`,
// `itemnum` and `droprate` belongs to the same part.
const Binding kRewardData(type<YiJiRewardData>("game.modules.yiJiModule.YiJiRewardData"),
                          {
                              constructs<YiJiRewardData, Value>(),
                              BIND_METHOD(YiJiRewardData, readData),
                              BIND_FIELD(YiJiRewardData, id),
                              BIND_FIELD(YiJiRewardData, rewardtype),
                              BIND_FIELD(YiJiRewardData, itemlist),
                              BIND_FIELD(YiJiRewardData, itemnum),
                              BIND_FIELD(YiJiRewardData, droprate),
                              BIND_FIELD(YiJiRewardData, des),
                          });

// `FirstRewardid` and `hangreward` hold reward objects, not ids. Missions from the table have both
// set, even if the reward is unknown; in a mission that a script constructs, both are null until
// the script sets them.
const Binding kMissionData(type<YiJiMissionData>("game.modules.yiJiModule.YiJiMissionData"),
                           {
                               constructs<YiJiMissionData>(),
                               BIND_FIELD(YiJiMissionData, id),
                               BIND_FIELD(YiJiMissionData, NeedPower),
                               BIND_FIELD(YiJiMissionData, LockLv),
                               BIND_FIELD(YiJiMissionData, FirstRewardid),
                               BIND_FIELD(YiJiMissionData, hangreward),
                               BIND_FIELD(YiJiMissionData, specialhero),
                               BIND_FIELD(YiJiMissionData, AName),
                               BIND_FIELD(YiJiMissionData, bossName),
                               BIND_FIELD(YiJiMissionData, monsterlist),
                           });

// `missionLength` is a method in C++ but reads like a field in scripts, and counts the Adventure
// rows at each read. `rewardData` holds the raw rows and not YiJiRewardData objects, so a script
// that wants a parsed reward has to construct one with this map and pass the row to readData().
// Among the settings, `powerbalance`, `balanceweight`, `powerlost` and `rewarddecline` arrive as
// the texts of the file, which a script has to take apart or convert itself; the others are whole
// numbers.
const Binding kMissionConfig(type<YiJiMissionConfig>("game.modules.yiJiModule.YiJiMissionConfig"),
                             {
                                 staticProperty("instance", &YiJiMissionConfig::instance),
                                 BIND_GETTER(YiJiMissionConfig, missionLength),
                                 BIND_FIELD(YiJiMissionConfig, newrewardlist),
                                 BIND_FIELD(YiJiMissionConfig, adventure_Configlist),
                                 BIND_FIELD(YiJiMissionConfig, rewardData),
                                 BIND_FIELD(YiJiMissionConfig, missionData),
                                 BIND_FIELD(YiJiMissionConfig, mintime),
                                 BIND_FIELD(YiJiMissionConfig, maxtime),
                                 BIND_FIELD(YiJiMissionConfig, powerbalance),
                                 BIND_FIELD(YiJiMissionConfig, balanceweight),
                                 BIND_FIELD(YiJiMissionConfig, powerlost),
                                 BIND_FIELD(YiJiMissionConfig, rewarddecline),
                                 BIND_FIELD(YiJiMissionConfig, specialherobuff),
                                 BIND_FIELD(YiJiMissionConfig, rechallengeitem),
                             });

// ---- Missions and fights on screen.

const Binding kMissionAction(type<YiJiMissionAction>("game.modules.yiJiModule.YiJiMissionAction"),
                             {
                                 constructs<YiJiMissionAction, std::vector<Ref<DisplayObject>>, int, Callback<>>(),
                                 readOnlyField("mcArr", &YiJiMissionAction::mcArr),
                                 BIND_METHOD(YiJiMissionAction, nextMission),
                                 BIND_METHOD(YiJiMissionAction, lastMission),
                                 BIND_METHOD(YiJiMissionAction, showMission),
                                 BIND_METHOD(YiJiMissionAction, getCurrMission),
                                 BIND_METHOD(YiJiMissionAction, getFloorArr),
                                 BIND_METHOD(YiJiMissionAction, resetAll),
                                 BIND_FIELD(YiJiMissionAction, missionLength),
                                 BIND_FIELD(YiJiMissionAction, currMission),
                             });

// EventDispatcher is named as the base, so scripts can use a round wherever a dispatcher is
// wanted. It is constructed without arguments, and its content comes through the fields, which are
// bound with BIND_FIELD and not with readOnlyField as the clips of the carousel are.
const Binding kRoundData(type<YiJiFightRoundData, EventDispatcher>("game.modules.yiJiModule.YiJiFightRoundData"),
                         {
                             constructs<YiJiFightRoundData>(),
                             BIND_METHOD(YiJiFightRoundData, getAtkTargetPoint),
                             BIND_METHOD(YiJiFightRoundData, getEffectPoint),
                             BIND_FIELD(YiJiFightRoundData, roundData),
                             BIND_FIELD(YiJiFightRoundData, round),
                             BIND_FIELD(YiJiFightRoundData, atker),
                             BIND_FIELD(YiJiFightRoundData, atkBlood),
                             BIND_FIELD(YiJiFightRoundData, atkCamp),
                             BIND_FIELD(YiJiFightRoundData, atkHero),
                             BIND_FIELD(YiJiFightRoundData, atkIdx),
                             BIND_FIELD(YiJiFightRoundData, atkNuqi),
                             BIND_FIELD(YiJiFightRoundData, atkSkill),
                             BIND_FIELD(YiJiFightRoundData, atkSkillData),
                             BIND_FIELD(YiJiFightRoundData, atkerBuffList),
                             BIND_FIELD(YiJiFightRoundData, deferArr),
                             BIND_FIELD(YiJiFightRoundData, atkerPoint),
                         });

// No base is named, so unlike a round this type is not offered to scripts as an event dispatcher.
// It too is constructed without arguments, so a script that makes one sets the fields afterwards.
const Binding kDeferData(type<YiJiDeferData>("game.modules.yiJiModule.YiJiDeferData"),
                         {
                             constructs<YiJiDeferData>(),
                             BIND_FIELD(YiJiDeferData, defer),
                             BIND_FIELD(YiJiDeferData, defBlood),
                             BIND_FIELD(YiJiDeferData, defCamp),
                             BIND_FIELD(YiJiDeferData, defHero),
                             BIND_FIELD(YiJiDeferData, defIdx),
                             BIND_FIELD(YiJiDeferData, defNuqi),
                             BIND_FIELD(YiJiDeferData, harm),
                             BIND_FIELD(YiJiDeferData, deferBuffList),
                         });

// The constructor takes one text and nothing else, so a script has to set `obj` after construction
// and before it dispatches the event; listeners would otherwise not find it there. With Event as
// the base, the type can be passed where an Event is expected.
const Binding kEvent(type<YiJiEvent, Event>("game.modules.yiJiModule.YiJiEvent"),
                     {constructs<YiJiEvent, Text>(), BIND_FIELD(YiJiEvent, obj)});

}  // namespace
}  // namespace tillora::reflect
