// The mine's sections of the add-on file and the co-operative file, and then every look-up that the mine makes in them.
#include "game/configs/Addon.h"
#include "game/configs/CooperativeInfo.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "runtime/storage/File.h"
#include "tests/fuzz/Target.h"

namespace tillora::fuzz {
namespace {

// Ids, levels and counts as the mine asks for them, and a few that no table has.
constexpr int kNumbers[] = {-1, 0, 1, 2, 3, 5, 10, 101, 1001, 2147483647};

void lookUp() {
  MineCfg::initMineCfg();
  MineCfg::getSuperMinerArr();
  MineCfg::getMinerNum();
  MineCfg::getGuideQVFURL();
  MineCfg::getWarehouseMaxLv();
  MineCfg::getWoodenboxMaxLv();
  MineCfg::getMineMaxLv();
  MineCfg::getUpgradeMaxLimit();
  MineCfg::getUpgradeMaxVersion();
  MineCfg::getRLMaxLevel();
  MineCfg::getEBookComposeNeedKd();
  for (const int n : kNumbers) {
    MineCfg::getMinerCfg(n);
    MineCfg::getItemCfg(n);
    MineCfg::getMinerMaxNumCfg(n);
    MineCfg::getWarehouseUpgradeCfg(n);
    MineCfg::getWarehouseUpgradeCfgByLv(n);
    MineCfg::getWarehouseLv(n);
    MineCfg::getWoodenboxUpgradeCfg(n);
    MineCfg::getWoodenboxUpgradeCfgByLv(n);
    MineCfg::getWoodenboxLv(n);
    MineCfg::getCourseCfg(n);
    MineCfg::getMineUpgradeCfg(n);
    MineCfg::getMineMaxLvInRank(n);
    MineCfg::getHandbookCfg(n);
    MineCfg::getLeaderboardBonue(n);
    MineCfg::getRLValue(n);
    MineCfg::checkIsRongLianStone(n);
    MineCfg::getRLMaxStones(n);
    MineCfg::getRLLevelUpLostRate(n);
    MineCfg::getRLLevelUpNeedZuan(n);
    MineCfg::getExpBookAddExp(n);
    MineCfg::getdeepLevel(n);
    MineCfg::getDreamMineSearchLimit(n);
    MineCfg::getDistantMinePeopleXml(std::to_string(n));
    MineCfg::getSkillXml(n);
    MineCfg::getSkillNameXml(n);
    MineCfg::getSkillCfgByspecSkillId(n);
    MineCfg::getGeniusXml(n);
    MineCfg::getRemoteItemCfg(n);
    MineCfg::getEquipByID(n);
    MineCfg::getAttrNameByID(n);
    MineCfg::getTenAwards(n);
    for (const int m : {0, 1, 5}) {
      MineCfg::getSkillAttributetXml(n, m);
      MineCfg::getSkillFragmentXml(n, m);
      MineCfg::getMinerFragmentXml(n, m);
      MineCfg::getEquipAttr(n, m, m);
      MineCfg::getEquipStarItem(n, m);
      MineCfg::getEquipQiangHuaItem(n, m);
      MineCfg::getEquipFenJieItem(n, m, m);
    }
  }
}

class MineConfiguration final : public FreshRunTarget {
  bool takesText() const override { return true; }

  // The mine's element of the add-on file, and each section of the co-operative file, in a document of their own.
  std::vector<Bytes> makeSeeds() override {
    std::vector<Bytes> made;
    const Xml addon = Xml::parse(File("addon_m_v_0.xml").read().value());
    Xml mine = Xml::parse("<data/>");
    mine.appendCopy(addon.child("mineCfg"));
    made.push_back(mine.toXmlString());
    for (const Xml& section : Xml::parse(File("cooperativeInfo_v_0.xml").read().value()).children()) {
      Xml document = Xml::parse("<data/>");
      document.appendCopy(section);
      made.push_back(document.toXmlString());
    }
    return made;
  }

  // The same document serves as both files, so that either's sections may come.
  void read(std::string_view input) override {
    Xml document = Xml::parse(input);
    if (!document) return;
    Addon::setXml(document);
    CooperativeInfo::setXml(document);
    lookUp();
  }
};

const Registration<MineConfiguration> kRegistration("mineConfig");

}  // namespace
}  // namespace tillora::fuzz
