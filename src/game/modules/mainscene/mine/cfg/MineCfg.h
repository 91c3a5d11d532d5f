// Lookups over the mine sections of the add-on file and the co-operative file. They send nothing and keep no player
// state; only the miner types are parsed once a run. Attributes are texts: as numbers, absent or empty reads 0 and a
// fraction is cut; a lookup by key compares numerically and answers the first match, or an empty element.
//
//   if (Xml item = MineCfg::getItemCfg(101)) title = item.attribute("name");
#pragma once

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "game/modules/mainscene/mine/cfg/MinerCfgVO.h"
#include "runtime/core/Xml.h"

namespace tillora {

class MineCfg {
 public:
  // One attribute of an equipment entry: attribute id 1 to 10, value, value type (0 plain, 1 tenths of a percent).
  struct EquipAttr {
    int attrType = 0;
    int value = 0;
    int valueType = 0;
  };
  // A material or a yield: item id and count.
  struct ItemCount {
    std::string id;
    std::string num;
  };
  struct IdCount {
    int id = 0;
    int num = 0;
  };
  struct SkillCfg {
    std::string id, skillInfo, skillName, specSkillId, toolId, type;
  };

  // Builds the miner types once a run, and takes the equipment and award sections at every call.
  static void initMineCfg();

  // The add-on file's "mineCfg" element.
  static Xml mineCfg();

  // ---- Miner types.
  static Ref<MinerCfgVO> getMinerCfg(int id);
  static std::vector<Ref<MinerCfgVO>> getSuperMinerArr();
  static int getMinerNum();

  // ---- Items, quota, buildings, courses, levels, handbook and leaderboard.
  static std::string getGuideQVFURL();
  static Xml getItemCfg(int id);
  // The ids that getItemCfg finds a row for, read in one pass, for testing many entries.
  static std::unordered_set<double> getItemIds();
  static Xml getMinerMaxNumCfg(int num);
  static Xml getWarehouseUpgradeCfg(int capacity);
  static Xml getWarehouseUpgradeCfgByLv(int lv);
  static int getWarehouseLv(int capacity);  // 0 when no row has it.
  static int getWarehouseMaxLv();           // 0 without rows.
  static Xml getWoodenboxUpgradeCfg(int capacity);
  static Xml getWoodenboxUpgradeCfgByLv(int lv);
  static int getWoodenboxLv(int capacity);  // 1 when no row has it.
  static int getWoodenboxMaxLv();           // At least 1.
  static Xml getCourseCfg(int id);
  static Xml getMineUpgradeCfg(int level);
  static int getMineMaxLv();        // 1 when absent.
  static int getUpgradeMaxLimit();  // 1 when absent.
  static std::string getUpgradeMaxVersion();
  // The display level at which the current level's rank ends.
  static int getMineMaxLvInRank(int level);
  static Xml getHandbookCfg(int id);
  static Xml getLeaderboardBonue(int id);

  // ---- Smelting furnace and tool books.
  static int getRLValue(int itemId);
  static bool checkIsRongLianStone(int itemId);
  static int getRLMaxStones(int level);        // 3 when no row.
  static int getRLLevelUpLostRate(int level);  // 0 when no row.
  static int getRLLevelUpNeedZuan(int level);  // 0 when no row.
  static int getRLMaxLevel();                  // At least 1.
  static int getEBookComposeNeedKd();
  static int getExpBookAddExp(int itemId);

  // ---- Co-op depth, remote mines and dream skills.
  static int getdeepLevel(int depth);  // 1 when no stage holds it.
  static Xml getDreamMineSearchLimit(int level);
  static bool getDistantMinePeopleXml(const std::string& uin);
  static Xml getSkillXml(int toolId);
  static Xml getSkillNameXml(int specSkillId);
  // Nothing when there is no such skill.
  static std::optional<SkillCfg> getSkillCfgByspecSkillId(int specSkillId);
  static Xml getSkillAttributetXml(int skillId, int lv);
  static Xml getSkillFragmentXml(int skillId, int lv);
  static Xml getMinerFragmentXml(int skillId, int lv);
  static Xml getGeniusXml(int minerId);
  static Xml getRemoteItemCfg(int toolId);

  // ---- Equipment.
  // The last "equip" with that "equipID".
  static Xml getEquipByID(int id);
  // The star entry's attributes with the strengthen level's added where id and value type agree; nothing when either
  // list is missing or they differ in length.
  static std::optional<std::vector<EquipAttr>> getEquipAttr(int id, int lv, int star);
  static std::optional<std::vector<ItemCount>> getEquipStarItem(int id, int star);
  static std::optional<std::vector<ItemCount>> getEquipQiangHuaItem(int id, int lv);
  static std::vector<IdCount> getEquipFenJieItem(int id, int lv, int star);
  static std::vector<IdCount> getEquipFenJieQhItem(const Xml& equip, int lv);
  static std::vector<IdCount> getEquipFenJieStarItem(const Xml& equip, int star);
  // "职级:" to "治疗:" for 1 to 10; "" otherwise.
  static std::string getAttrNameByID(int id);
  // Up to ten filler equipment ids for furnace page 0, 1 or 2.
  static std::vector<std::string> getTenAwards(int page);

  // Splits "id_value_type|…" into attributes.
  static std::vector<EquipAttr> parseAttrValue(const std::string& text);
};

}  // namespace tillora
