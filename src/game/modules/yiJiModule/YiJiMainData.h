// What the player has in the relic expedition: heroes, three teams of six seats, and items.
#pragma once

#include "game/modules/yiJiModule/YiJiHeroData.h"
#include "game/modules/yiJiModule/YiJiItems.h"
#include "game/modules/yiJiModule/YiJiMissions.h"
#include "game/modules/yiJiModule/YiJiSkills.h"

namespace tillora {

class YiJiMainData final : public EventDispatcher {
 public:
  // For the scripts to raise.
  static constexpr EventType DataIsChangeEvent = "YiJiMainData.DataIsChangeEvent";
  static constexpr EventType TeamDataIsChangeEvent = "YiJiMainData.TeamDataIsChangeEvent";

  // Reads the server's `hero`, `team` and `rep` lists. The heroes are added to those there are.
  void readMainData(const Value& obj);

  // Null for the id 0, and nothing at all for an id without a hero.
  Value getRoleDataByIDArr(const Value& idArr) const;
  // [team, seat] in the last team that has the hero, or null.
  Value getTeamByID(int id) const;
  void setTeam(int teamIndex, uint32_t index, int id) { teamList[teamIndex].setAt(index, id); }
  void leaveTeam(int teamIndex, uint32_t index) { setTeam(teamIndex, index, 0); }
  void leaveTeamByID(int id);
  Value copyTeam() const { return teamList.clone(); }
  // The team's power, cut to a whole number after each hero.
  int getTeamZhanLi(int teamID) const;

  Ref<YiJiItemData> getItemByID(int id) const;
  void addItem(int id, int num);

  Ref<YiJiHeroValueHelper> heroValueHelp = &YiJiHeroValueHelper::instance();
  Ref<YiJiItemConfig> itemConfig = &YiJiItemConfig::instance();
  Ref<YiJiMissionConfig> missionConfig = &YiJiMissionConfig::instance();
  Ref<YiJiSkillConfig> skillConfig = &YiJiSkillConfig::instance();
  Ref<YiJiBuffConfig> buffConfig = &YiJiBuffConfig::instance();
  Ref<YiJiExpConfig> expConfig = &YiJiExpConfig::instance();

  // The codes of power, ore, manpower, grain and gold mine.
  int zhanLi = 1;
  int kuangShi = 2;
  int renYuan = 3;
  int liangShi = 4;
  int jinKuang = 5;
  int yiJiLv = 50;

  Value heroList = Value::list();
  Value equipList = Value::list();
  Value teamList = readTeams({});  // Lists of hero ids, with 0 for an empty seat.
  Value itemList = Value::list();

 private:
  static Value readTeams(const Value& teams);
  void appendItem(int id, int num);
};

}  // namespace tillora
