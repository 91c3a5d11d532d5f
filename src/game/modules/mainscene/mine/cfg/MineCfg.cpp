#include "game/modules/mainscene/mine/cfg/MineCfg.h"

#include <algorithm>

#include "game/configs/Addon.h"
#include "game/configs/CooperativeInfo.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Random.h"
#include "runtime/core/Run.h"
#include "runtime/core/Text.h"

namespace tillora {
namespace {

struct State {
  bool built = false;
  std::vector<Ref<MinerCfgVO>> miners;
  Xml equipList;
  Xml awardList;
};

State& state() { return perRun<State>(); }

int number(const Xml& element, std::string_view attribute) { return element.value(attribute).toInt(); }

// A maximum raised by its extension, held within an int.
int raised(int maximum, int extension) {
  const int64_t sum = int64_t{maximum} + extension;
  return static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

// An attribute as a number to compare; absent, empty or no number reads 0.
double numeric(const Xml& element, std::string_view attribute) {
  const double value = element.value(attribute).toNumber();
  return value == value ? value : 0;
}

// The first child of that name whose attribute equals `key` as a number.
Xml firstWhere(const Xml& parent, std::string_view name, std::string_view attribute, double key) {
  for (const Xml& child : parent.children(name)) {
    if (numeric(child, attribute) == key) return child;
  }
  return {};
}

std::vector<MineCfg::ItemCount> pairs(const Xml& entry) {
  const std::vector<std::string> ids = split(entry.attribute("itemID"), ",");
  const std::vector<std::string> counts = split(entry.attribute("itemValue"), ",");
  std::vector<MineCfg::ItemCount> found;
  if (ids.size() != counts.size()) return found;
  for (size_t i = 0; i < ids.size(); ++i) found.push_back({ids[i], counts[i]});
  return found;
}

std::vector<MineCfg::IdCount> yields(const Xml& entry) {
  std::vector<MineCfg::IdCount> found;
  if (!entry) return found;
  const std::vector<std::string> ids = split(entry.attribute("fenjieID"), ",");
  const std::vector<std::string> counts = split(entry.attribute("fenjieNum"), ",");
  if (ids.size() != counts.size()) return found;
  for (size_t i = 0; i < ids.size(); ++i) {
    found.push_back({toInt(parseNumber(ids[i])), toInt(parseNumber(counts[i]))});
  }
  return found;
}

Xml coop(std::string_view list, std::string_view name, std::string_view attribute, double key) {
  return firstWhere(CooperativeInfo::xml().child(list), name, attribute, key);
}

Xml skillRow(int skillId, std::string_view row, std::string_view attribute, int lv) {
  return firstWhere(MineCfg::getSkillNameXml(skillId), row, attribute, lv);
}

}  // namespace

// ---- The miner type record.

Ref<MinerCfgVO> MinerCfgVO::parse(const Xml& element, bool newSchema) {
  auto vo = make<MinerCfgVO>();
  const auto read = [&](std::string_view fresh, std::string_view old) {
    return number(element, newSchema ? fresh : old);
  };
  vo->id = number(element, "id");
  vo->name = element.attribute("name");
  vo->star = number(element, "star");
  vo->pkMin = read("pk_min", "proMin");
  vo->pkMax = read("pk_max", "proMax");
  vo->powerMin = read("pow_min", "powerMin");
  vo->powerMax = read("pow_max", "powerMax");
  vo->treasureMin = read("rate_min", "treasureMin");
  vo->treasureMax = read("rate_max", "treasureMax");
  vo->eficiencyMin = read("v_min", "eficiencyMin");
  vo->eficiencyMax = read("v_max", "eficiencyMax");
  vo->loadMin = read("load_min", "loadMin");
  vo->loadMax = read("load_max", "loadMax");
  vo->pkMax_new = raised(vo->pkMax, number(element, "pk_ex"));
  vo->powerMax_new = raised(vo->powerMax, number(element, "pow_ex"));
  vo->treasureMax_new = raised(vo->treasureMax, number(element, "rate_ex"));
  vo->eficiencyMax_new = raised(vo->eficiencyMax, number(element, "v_ex"));
  vo->loadMax_new = raised(vo->loadMax, number(element, "load_ex"));
  vo->skill = number(element, "skill");
  vo->skilldes = element.attribute("skilldes");
  if (newSchema) {
    vo->baoshi = number(element, "p_baoshi");
    vo->zuan = number(element, "p_zuan");
    vo->a = number(element, "p_a");
    vo->b = number(element, "p_b");
    vo->daibi = number(element, "p_daibi");
    vo->desc = element.attribute("desc");
    vo->isSuperMiner = number(element, "superMiner") != 0;
  }
  return vo;
}

std::string MinerCfgVO::starName() const {
  static constexpr const char* kNames[] = {"一星", "二星", "三星", "四星", "五星", "六星"};
  return star >= 1 && star <= 6 ? kNames[star - 1] : "";
}

// ---- Initialisation and miner types.

void MineCfg::initMineCfg() {
  State& held = state();
  if (!held.built) {
    held.built = true;
    const Xml cfg = mineCfg();
    const Xml fresh = cfg.child("minerlist");
    const bool newSchema = static_cast<bool>(fresh);
    for (const Xml& element : (newSchema ? fresh : cfg.child("miners")).children()) {
      held.miners.push_back(MinerCfgVO::parse(element, newSchema));
    }
    for (const Xml& picture : cfg.child("minerImgs").children()) {
      if (Ref<MinerCfgVO> vo = getMinerCfg(number(picture, "id"))) {
        vo->imgURL = picture.attribute("img");
        vo->headURL = picture.attribute("head");
      }
    }
  }
  if (Xml equip = Addon::xml().child("equipList")) held.equipList = equip;
  if (Xml award = Addon::xml().child("awardList")) held.awardList = award;
}

Xml MineCfg::mineCfg() { return Addon::xml().child("mineCfg"); }

Ref<MinerCfgVO> MineCfg::getMinerCfg(int id) {
  for (const Ref<MinerCfgVO>& vo : state().miners) {
    if (vo->id == id) return vo;
  }
  return {};
}

std::vector<Ref<MinerCfgVO>> MineCfg::getSuperMinerArr() {
  std::vector<Ref<MinerCfgVO>> found;
  std::ranges::copy_if(state().miners, std::back_inserter(found), [](const auto& vo) { return vo->isSuperMiner; });
  return found;
}

int MineCfg::getMinerNum() { return static_cast<int>(state().miners.size()); }

// ---- Items, quota, buildings, courses, levels, handbook and leaderboard.

std::string MineCfg::getGuideQVFURL() { return mineCfg().child("mineGuide").attribute("url"); }

Xml MineCfg::getItemCfg(int id) { return firstWhere(mineCfg().child("items"), "item", "id", id); }

std::unordered_set<double> MineCfg::getItemIds() {
  std::unordered_set<double> ids;
  for (const Xml& item : mineCfg().child("items").children("item")) ids.insert(numeric(item, "id"));
  return ids;
}

Xml MineCfg::getMinerMaxNumCfg(int num) { return firstWhere(mineCfg().child("minerMaxNum"), "maxNum", "num", num); }

Xml MineCfg::getWarehouseUpgradeCfg(int capacity) {
  return firstWhere(mineCfg().child("warehouse"), "upgrade", "capacity", capacity);
}

Xml MineCfg::getWarehouseUpgradeCfgByLv(int lv) {
  return firstWhere(mineCfg().child("warehouse"), "upgrade", "lv", lv);
}

int MineCfg::getWarehouseLv(int capacity) { return number(getWarehouseUpgradeCfg(capacity), "lv"); }

int MineCfg::getWarehouseMaxLv() {
  int top = 0;
  for (const Xml& row : mineCfg().child("warehouse").children("upgrade")) top = std::max(top, number(row, "lv"));
  return top;
}

Xml MineCfg::getWoodenboxUpgradeCfg(int capacity) {
  return firstWhere(mineCfg().child("woodenbox"), "upgrade", "capacity", capacity);
}

Xml MineCfg::getWoodenboxUpgradeCfgByLv(int lv) {
  return firstWhere(mineCfg().child("woodenbox"), "upgrade", "lv", lv);
}

int MineCfg::getWoodenboxLv(int capacity) {
  const Xml row = getWoodenboxUpgradeCfg(capacity);
  return row ? number(row, "lv") : 1;
}

int MineCfg::getWoodenboxMaxLv() {
  int top = 1;
  for (const Xml& row : mineCfg().child("woodenbox").children("upgrade")) top = std::max(top, number(row, "lv"));
  return top;
}

Xml MineCfg::getCourseCfg(int id) { return firstWhere(mineCfg().child("course"), "course", "id", id); }

Xml MineCfg::getMineUpgradeCfg(int level) {
  return firstWhere(mineCfg().child("mineUpgrade"), "upgrade", "level", level);
}

int MineCfg::getMineMaxLv() {
  const Xml top = Addon::xml().child("mineUpgradeMax");
  return top ? toInt(parseNumber(top.text())) : 1;
}

int MineCfg::getUpgradeMaxLimit() {
  const Xml limit = Addon::xml().child("mineUpgradeMaxLimit");
  return limit ? toInt(parseNumber(limit.text())) : 1;
}

std::string MineCfg::getUpgradeMaxVersion() { return Addon::xml().child("mineUpgradeMaxVersion").text(); }

int MineCfg::getMineMaxLvInRank(int level) {
  int top = 1;
  for (const Xml& row : mineCfg().child("mineUpgrade").children("upgrade")) {
    if (numeric(row, "level") < level) continue;
    const int display = number(row, "displayLevel");
    if (display < top) break;
    top = display;
  }
  return top;
}

Xml MineCfg::getHandbookCfg(int id) { return firstWhere(mineCfg().child("handbook"), "handbook", "id", id); }

Xml MineCfg::getLeaderboardBonue(int id) { return firstWhere(mineCfg().child("leaderboard"), "leaderboard", "id", id); }

// ---- Smelting furnace and tool books.

int MineCfg::getRLValue(int itemId) { return number(getItemCfg(itemId), "rl"); }

bool MineCfg::checkIsRongLianStone(int itemId) { return getRLValue(itemId) > 0; }

namespace {
Xml furnaceRow(int level) { return firstWhere(MineCfg::mineCfg().child("mine_ronglian"), "rl", "level", level); }
}  // namespace

int MineCfg::getRLMaxStones(int level) {
  const Xml row = furnaceRow(level);
  return row ? number(row, "stones") : 3;
}

int MineCfg::getRLLevelUpLostRate(int level) { return number(furnaceRow(level), "gl"); }

int MineCfg::getRLLevelUpNeedZuan(int level) { return number(furnaceRow(level), "zuan"); }

int MineCfg::getRLMaxLevel() {
  int top = 1;
  for (const Xml& row : mineCfg().child("mine_ronglian").children("rl")) top = std::max(top, number(row, "level"));
  return top;
}

int MineCfg::getEBookComposeNeedKd() { return number(mineCfg().child("mine_ronglian"), "compose_kd"); }

int MineCfg::getExpBookAddExp(int itemId) { return std::max(0, number(getItemCfg(itemId), "add_exp")); }

// ---- Co-op depth, remote mines and dream skills.

int MineCfg::getdeepLevel(int depth) {
  for (const Xml& row : mineCfg().child("cooperative_deep").children("deepth")) {
    if (numeric(row, "b_deep") < depth && depth <= numeric(row, "e_deep")) return number(row, "level");
  }
  return 1;
}

Xml MineCfg::getDreamMineSearchLimit(int level) {
  return firstWhere(mineCfg().child("DreamMineSearchLimit"), "limit", "level", level);
}

bool MineCfg::getDistantMinePeopleXml(const std::string& uin) {
  const Xml people = Addon::xml().child("distant_mine_people");
  if (!people || people.text().empty()) return true;
  for (const std::string& entry : split(people.text(), ",")) {
    if (trim(entry) == uin) return true;
  }
  return false;
}

Xml MineCfg::getSkillXml(int toolId) { return coop("distant_skilllist", "distant_skill", "toolId", toolId); }

Xml MineCfg::getSkillNameXml(int specSkillId) {
  return coop("distant_skilllist", "distant_skill", "specSkillId", specSkillId);
}

std::optional<MineCfg::SkillCfg> MineCfg::getSkillCfgByspecSkillId(int specSkillId) {
  const Xml skill = getSkillNameXml(specSkillId);
  if (!skill) return std::nullopt;
  return SkillCfg{skill.attribute("id"),          skill.attribute("skillInfo"), skill.attribute("skillName"),
                  skill.attribute("specSkillId"), skill.attribute("toolId"),    skill.attribute("type")};
}

Xml MineCfg::getSkillAttributetXml(int skillId, int lv) { return skillRow(skillId, "skillNumList", "skillLv", lv); }

Xml MineCfg::getSkillFragmentXml(int skillId, int lv) { return skillRow(skillId, "coastList", "lv", lv); }

Xml MineCfg::getMinerFragmentXml(int skillId, int lv) { return skillRow(skillId, "debrisList", "level", lv); }

Xml MineCfg::getGeniusXml(int minerId) {
  return firstWhere(CooperativeInfo::xml().child("genius_and_minerlist").child("genius_and_miner"), "matchList",
                    "minerId", minerId);
}

Xml MineCfg::getRemoteItemCfg(int toolId) {
  return coop("distant_mine_configlist", "distant_mine_config", "toolId", toolId);
}

// ---- Equipment.

Xml MineCfg::getEquipByID(int id) {
  Xml found;
  for (const Xml& equip : state().equipList.children("equip")) {
    if (numeric(equip, "equipID") == id) found = equip;
  }
  return found;
}

std::vector<MineCfg::EquipAttr> MineCfg::parseAttrValue(const std::string& text) {
  std::vector<EquipAttr> found;
  if (text.empty()) return found;
  for (const std::string& piece : split(text, "|")) {
    const std::vector<std::string> parts = split(piece, "_");
    const auto part = [&](size_t i) { return i < parts.size() ? toInt(parseNumber(parts[i])) : 0; };
    found.push_back({part(0), part(1), part(2)});
  }
  return found;
}

std::optional<std::vector<MineCfg::EquipAttr>> MineCfg::getEquipAttr(int id, int lv, int star) {
  const Xml equip = getEquipByID(id);
  const Xml stars = equip.child("starList");
  if (star > static_cast<int>(stars.children("star").size())) return std::nullopt;
  std::vector<EquipAttr> result = parseAttrValue(firstWhere(stars, "star", "lv", star).attribute("attrValue"));
  const Xml levels = equip.child("qiangHuaList");
  if (lv > static_cast<int>(levels.children("qiangHua").size())) return std::nullopt;
  const std::vector<EquipAttr> strengthen =
      parseAttrValue(firstWhere(levels, "qiangHua", "lv", lv).attribute("attrValue"));
  if (result.empty() || strengthen.empty() || result.size() != strengthen.size()) return std::nullopt;
  for (size_t i = 0; i < result.size(); ++i) {
    if (result[i].attrType == strengthen[i].attrType && result[i].valueType == strengthen[i].valueType) {
      result[i].value += strengthen[i].value;
    }
  }
  return result;
}

std::optional<std::vector<MineCfg::ItemCount>> MineCfg::getEquipStarItem(int id, int star) {
  const Xml entry = firstWhere(getEquipByID(id).child("starList"), "star", "lv", star);
  if (!entry) return std::nullopt;
  if (split(entry.attribute("itemID"), ",").size() != split(entry.attribute("itemValue"), ",").size()) {
    return std::nullopt;
  }
  return pairs(entry);
}

std::optional<std::vector<MineCfg::ItemCount>> MineCfg::getEquipQiangHuaItem(int id, int lv) {
  const Xml entry = firstWhere(getEquipByID(id).child("qiangHuaList"), "qiangHua", "lv", lv);
  if (!entry) return std::nullopt;
  if (split(entry.attribute("itemID"), ",").size() != split(entry.attribute("itemValue"), ",").size()) {
    return std::nullopt;
  }
  return pairs(entry);
}

std::vector<MineCfg::IdCount> MineCfg::getEquipFenJieQhItem(const Xml& equip, int lv) {
  return yields(firstWhere(equip.child("qiangHuaList"), "qiangHua", "lv", lv));
}

std::vector<MineCfg::IdCount> MineCfg::getEquipFenJieStarItem(const Xml& equip, int star) {
  return yields(firstWhere(equip.child("starList"), "star", "lv", star));
}

std::vector<MineCfg::IdCount> MineCfg::getEquipFenJieItem(int id, int lv, int star) {
  const Xml equip = getEquipByID(id);
  std::vector<IdCount> merged = getEquipFenJieStarItem(equip, star);
  for (const IdCount& part : getEquipFenJieQhItem(equip, lv)) {
    auto same = std::ranges::find(merged, part.id, &IdCount::id);
    if (same != merged.end()) {
      same->num += part.num;
    } else {
      merged.push_back(part);
    }
  }
  return merged;
}

std::string MineCfg::getAttrNameByID(int id) {
  static constexpr const char* kNames[] = {
      "职级:", "寻宝:", "体力:", "效率:", "负重:", "暴击:", "命中:", "闪避:", "韧性:", "治疗:"};
  return id >= 1 && id <= 10 ? kNames[id - 1] : "";
}

std::vector<std::string> MineCfg::getTenAwards(int page) {
  std::vector<std::string> ids;
  const std::vector<Xml> lists = state().awardList.children("list");
  if (page < 0 || page >= static_cast<int>(lists.size())) return ids;
  const std::vector<Xml> ranges = lists[page].children("jiLv");
  for (int draw = 0; draw < 10; ++draw) {
    const int r = toInt(randomNumber() * 100000);
    for (const Xml& range : ranges) {
      if (numeric(range, "startIndex") <= r && r <= numeric(range, "endIndex")) {
        const std::vector<std::string> choices = split(range.attribute("idList"), ",");
        if (!choices.empty()) ids.push_back(choices[toInt(randomNumber() * choices.size())]);
        break;
      }
    }
  }
  return ids;
}

}  // namespace tillora
