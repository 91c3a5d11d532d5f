/*
 * Indexes the grids and bonds of the co-operative file in the constructor; the lookups after that
 * read only these maps. A miner's unlocked cells go through getAttributeCfg and encodeDescribe
 * into a summary, which maxBloodOf turns into HP. Bond lookups go from a miner to its bonds and
 * accept one only if the given list holds all its miners. The requests share send() and write
 * nothing back to the model, so the caller has to apply the answer. setMineModel must come before
 * resetMinerArr and GetMinerMaxBlood, and setApp before a request, or they have nothing to work
 * on.
 */
#include "game/modules/mainscene/dreamaren/DreamyArenaModel.h"

#include <algorithm>
#include <cmath>

#include "game/app/IFarmApplication.h"
#include "game/configs/CooperativeInfo.h"
#include "game/debug/Debugger.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/services/server/RequestRefs.h"
#include "runtime/core/Json.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Run.h"
#include "runtime/core/Text.h"

namespace tillora {
namespace {

constexpr char kBusy[] = "系统繁忙，请稍后重试！";

// Turns "3,5" into {3, 5}. Blank text returns early with no ids, so it is not split into pieces.
std::vector<int> idList(const std::string& text) {
  std::vector<int> ids;
  if (trim(text).empty()) return ids;
  for (const std::string& piece : split(text, ",")) ids.push_back(toInt(parseNumber(piece)));
  return ids;
}

std::string decimal(double value) { return Value(value).toText(); }

}  // namespace

DreamyArenaModel& DreamyArenaModel::getInstance() { return perRun<DreamyArenaModel>(); }

DreamyArenaModel::DreamyArenaModel() {
  const Xml root = CooperativeInfo::xml();
  const std::optional<Value> parsed = parseJson(root.child("dreamyArenaCfg").text());
  cfg_ = parsed && parsed->isMap() ? *parsed : Value::map();

  // The tag of a cell element decides its star, so the three grids can stand side by side in one
  // config element. Another star needs a row here and a wider range in getAttributeLen.
  static constexpr std::pair<const char*, int> kGrids[] = {{"threeStar", 3}, {"fourStar", 4}, {"fiveStar", 5}};
  for (const Xml& config : root.child("miner_attribute_configlist").children("miner_attribute_config")) {
    for (const auto& [tag, star] : kGrids) {
      for (const Xml& cell : config.children(tag)) {
        grids_[star][cell.value("gridIdx").toInt()] = cell;
        ++gridCounts_[star];
      }
    }
  }
  for (const Xml& bond : root.child("miner_jiban_config").children()) {
    const int id = bond.value("id").toInt();
    Bond& entry = bonds_[id];
    entry = {bond.attribute("describe"), idList(bond.attribute("miner_list"))};
    // The reverse index keeps bonds in file order for each miner, and that order decides which
    // complete bond get_jiban_id finds first.
    for (const int miner : entry.miners) bondsOfMiner_[miner].push_back(id);
  }
}

// Empties the list even without a mine model, so ids of an earlier state do not linger.
void DreamyArenaModel::resetMinerArr() {
  minerIdList.clear();
  if (!_mineModel) return;
  for (const MinerRecord& miner : _mineModel->_homeData.miners()) minerIdList.push_back(miner.id());
}

// ---- Grids.

int DreamyArenaModel::getAttributeLen(int star) const {
  const auto found = gridCounts_.find(star);
  return star >= 3 && star <= 5 && found != gridCounts_.end() ? found->second : 0;
}

Xml DreamyArenaModel::getAttributeCfg(int star, int index) const {
  const auto grid = grids_.find(star);
  if (grid == grids_.end()) return {};
  const auto cell = grid->second.find(index);
  return cell == grid->second.end() ? Xml() : cell->second;
}

// Cells with the same attrId add up in one entry: 10 and then 15 for attribute 2 leave a single
// entry of 25. The valueType and showName stay those of the first cell. Anything but a list counts
// as an empty summary, and the caller must go on with the returned value.
Value DreamyArenaModel::encodeDescribe(Value data, const Xml& cfg) {
  if (!data.isList()) data = Value::list();
  const int attrId = cfg.value("attrId").toInt();
  const int value = cfg.value("attrValue").toInt();
  for (const Value& entry : data.values()) {
    if (entry["attrId"].toInt() == attrId) {
      entry.set("attrValue", entry["attrValue"].toInt() + value);
      return data;
    }
  }
  data.push(Value::map({{"attrId", attrId},
                        {"attrValue", value},
                        {"valueType", cfg.value("valueType").toInt()},
                        {"showName", cfg.attribute("showName")}}));
  return data;
}

Value DreamyArenaModel::getMinerAttrSummary(const MinerRecord& miner) const {
  Value summary = Value::list();
  for (const Value& unlocked : miner.attrData().values()) {
    // A gridId that the miner's star has no cell for is passed over and adds nothing.
    const Xml cell = getAttributeCfg(miner.star(), unlocked["gridId"].toInt());
    if (cell) summary = encodeDescribe(summary, cell);
  }
  std::ranges::stable_sort(summary.items(), {}, [](const Value& entry) { return entry["attrId"].toNumber(); });
  return summary;
}

// Gives 0 without a mine model or when the miner is not found.
int DreamyArenaModel::GetMinerMaxBlood(int minerid) const {
  if (!_mineModel) return 0;
  const MinerRecord miner = _mineModel->getMinerInfo(minerid);
  return miner ? maxBloodOf(miner) : 0;
}

// Flat points come first, then the per-mille share, then the skill, each stage rounded down. With
// power 100, points 20 and share 500, stamina is 120 * 1.5 = 180; a skill value of 100 adds 18,
// and 198 * 4 gives 792 HP. Changing the order changes the result, because the share also raises
// the points.
int DreamyArenaModel::maxBloodOf(const MinerRecord& miner) const {
  const std::string who = "minerid : " + std::to_string(miner.id());
  int64_t stamina = miner.power();
  const Value summary = getMinerAttrSummary(miner);
  Value points, share;
  for (const Value& entry : summary.values()) {
    // Of the whole summary only attributes 2 (points) and 4 (per-mille share) bear on HP. Both
    // stay none when no unlocked cell gives them, and the power is then used as it is.
    if (entry["attrId"].toInt() == 2) points = entry["attrValue"];
    if (entry["attrId"].toInt() == 4) share = entry["attrValue"];
  }
  if (!points.isNone() || !share.isNone()) {
    double x = miner.power();
    if (!points.isNone()) x += points.toNumber();
    if (!share.isNone()) x *= 1 + share.toNumber() / 1000;
    stamina = toInt64(std::floor(x));
    Debugger::log(who + "  螺旋培养总体力：" + std::to_string(stamina), LogType::SYSTEM);
  }
  // Stays 0 when the miner lacks skill 3, so the step below adds nothing. Only the first entry
  // with that id counts.
  double k = 0;
  for (const Value& skill : miner.skill_list().values()) {
    if (skill["skillId"].toInt() == 3) {
      k = getDreamSkillValueByLv(3, skill["lv"].toInt());
      break;
    }
  }
  stamina += toInt64(std::floor(double(stamina) * k / 1000));
  Debugger::log(who + "  装配技能后总体力：" + std::to_string(stamina), LogType::SYSTEM);
  const int64_t result = stamina * 4;
  Debugger::log(who + "  计算螺旋培养和技能加成后总体力：" + std::to_string(result), LogType::SYSTEM);
  return static_cast<int>(result);
}

// ---- Dream skills.

int DreamyArenaModel::getDreamSkillValueByLv(int skillId, int lv) const {
  return MineCfg::getSkillAttributetXml(skillId, lv).value("skillValue").toInt();
}

// Type 1 values are tenths in the text: 15 reads "1.5", while for another type it reads "15". Only
// the first "$$" is replaced.
std::string DreamyArenaModel::getDreamSkillInfo(const Xml& cfg, int skillValue) {
  const std::string value = cfg.value("type").toInt() == 1 ? decimal(skillValue / 10.0) : std::to_string(skillValue);
  return replaceFirst(cfg.attribute("skillInfo"), "$$", value);
}

// ---- Bonds.

bool DreamyArenaModel::isComplete(const Bond& bond, const std::vector<int>& minerArr) const {
  return std::ranges::all_of(bond.miners, [&](int id) { return std::ranges::find(minerArr, id) != minerArr.end(); });
}

// Every complete bond of the miner adds its text and a line break, so the result ends in a break
// unless it is empty.
std::string DreamyArenaModel::get_jiban_describe(int minerID, const std::vector<int>& minerArr) const {
  std::string text;
  const auto found = bondsOfMiner_.find(minerID);
  if (found == bondsOfMiner_.end()) return text;
  for (const int id : found->second) {
    const Bond& bond = bonds_.at(id);
    if (isComplete(bond, minerArr)) text += bond.describe + "\n";
  }
  return text;
}

// Returns the first complete bond in file order; 0 stands for none.
int DreamyArenaModel::get_jiban_id(int minerID, const std::vector<int>& minerArr) const {
  const auto found = bondsOfMiner_.find(minerID);
  if (found == bondsOfMiner_.end()) return 0;
  for (const int id : found->second) {
    if (isComplete(bonds_.at(id), minerArr)) return id;
  }
  return 0;
}

// The order of minerArr decides between several complete bonds: the first miner that has one wins.
int DreamyArenaModel::getJibanIDByMinerArray(const std::vector<int>& minerArr) const {
  for (const int miner : minerArr) {
    if (const int id = get_jiban_id(miner, minerArr)) return id;
  }
  return 0;
}

// ---- Requests.

void DreamyArenaModel::send(int requestId, Value query, Value form, Answer onComplete, Answer onError) {
  // Without an application neither callback runs, so a caller must not count on an answer.
  if (!_app) return;
  IFarmApplication& app = *_app;
  app.showLoading(0, 0, true);
  app.request(requestId, query, form,
              strong(this,
                     [&app, onComplete, onError](const RequestResultEvent& answer) {
                       // The loading display goes before any callback runs, so a callback can send
                       // the next request and keep its own display.
                       app.hideLoading();
                       const Value code = answer.data["ecode"];
                       // The type is checked first, so an answer without an ecode counts as a
                       // refusal and not as success. Both the number 0 and the text "0" are
                       // accepted.
                       if ((code.isNumber() || code.isText()) && code.toNumber() == 0)
                         return notify(onComplete, answer.data);
                       if (onError) return onError(answer.data);
                       app.showAlert(answer.data.has("direction") ? answer.data["direction"].textOr() : kBusy);
                     }),
              strong(this, [&app, onError] {
                app.hideLoading();
                if (onError) return onError(Value());
                app.showAlert(kBusy);
              }));
}

void DreamyArenaModel::unLockAttribute(int minerid, int id, int toolType, Answer onComplete, Answer onError) {
  send(RequestRefs::CMD_DREAMY_ARENA, {},
       Value::map({{"act", "unLock"}, {"minerid", minerid}, {"id", id}, {"toolType", toolType}}), std::move(onComplete),
       std::move(onError));
}

// The parameters travel in the query and the form stays empty, while the other requests here do it
// the other way round.
void DreamyArenaModel::queryBuyLottory(int type, int num, Answer onComplete, Answer onError) {
  send(RequestRefs::CMD_MINE_ACT, Value::map({{"act", "buyTool"}, {"type", type}, {"num", num}}), {},
       std::move(onComplete), std::move(onError));
}

void DreamyArenaModel::minerInHouse(int id, Answer onComplete, Answer onError) {
  send(RequestRefs::CMD_MINE_FIRE, {}, Value::map({{"id", id}, {"type", 1}}), std::move(onComplete),
       std::move(onError));
}

void DreamyArenaModel::requestHouseData(Answer onComplete, Answer onError) {
  send(RequestRefs::CMD_MINE_ACT, {}, Value::map({{"act", "MineHouse"}}), std::move(onComplete), std::move(onError));
}

void DreamyArenaModel::outHouse(int id, Answer onComplete, Answer onError) {
  send(RequestRefs::CMD_MINE_ACT, {}, Value::map({{"act", "releaseMine"}, {"id", id}}), std::move(onComplete),
       std::move(onError));
}

}  // namespace tillora
