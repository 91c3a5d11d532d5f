/*
 * Keeps the records of the player's own mine, of a visited mine and of the equipment, and sends
 * the mine's requests to the server. The lookups return the server's own maps, so writing to a
 * result changes the stored data; until home data has arrived they find nothing. Requests go
 * through send, or through call, which adds the usual treatment of refusals, and hand the answer
 * to the caller's callback. Some, such as fetchRongLianKd and the level-ups, patch the home data
 * themselves first; others leave that to the callback.
 */
#include "game/modules/mainscene/mine/MineModel.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "game/app/IFarmApplication.h"
#include "game/debug/Debugger.h"
#include "game/model/PlayerData.h"
#include "game/modules/common/DynamicNativeIcon.h"
#include "game/modules/mainscene/mine/PopupPanel.h"
#include "game/modules/mainscene/mine/cfg/MineCfg.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/modules/mainscene/mine/model/CooperativeModel.h"
#include "game/services/server/RequestRefs.h"
#include "game/utils/StyleUtil.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/display/Art.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/graphics/BitmapData.h"

namespace tillora {
namespace {

constexpr char kNetworkError[] = "网络错误";
constexpr char kRoomShort[] = "您的仓库容量不足，请升级仓库";
// The same code -111 means a dissolved team in getCooperativeMain and a full warehouse in harvest,
// so an ecode can only be read together with the request it answers.
constexpr int kDissolved = -111;
constexpr int kWarehouseFull = -111;
constexpr int kBelowStarLimit = -114;
constexpr int kOneMinerEach = -105;
constexpr int kHoleChanged = -110;
constexpr int kHoleGone = -102;

// The frames of the mine's item-icon sheet by item type and id.
const std::map<std::string, int, std::less<>> kSheetFrames = {
    {"110_1", 4},    {"110_2", 1},   {"110_3", 8},   {"110_5", 5},    {"111_106", 6},  {"111_109", 3},
    {"111_1111", 7}, {"111_18", 24}, {"111_19", 21}, {"111_201", 22}, {"111_211", 23}, {"97_3", 17},
    {"97_4", 14},    {"97_5", 15},   {"97_6", 16},   {"97_7", 12},    {"97_8", 18},    {"97_9", 19},
    {"97_10", 9},    {"97_11", 10},  {"97_12", 11},  {"37_853", 13},  {"96_1", 2}};

// The entry found is the list's own map and not a copy, which is what lets updateItemNum,
// setMinerInfo and others patch the home data by writing to the result. Ids are compared as
// numbers, so the text "12" matches 12. No match gives an empty value, whose fields then read as
// 0.
Value firstWith(const Value& list, std::string_view key, double id) {
  for (const Value& entry : list.values()) {
    if (entry[key].toNumber() == id) return entry;
  }
  return {};
}

bool succeeded(const RequestResultEvent& answer) { return MineModel::isSuccess(answer.data); }

std::string joined(const std::vector<int>& numbers) {
  std::vector<std::string> texts;
  for (const int n : numbers) texts.push_back(std::to_string(n));
  return join(texts, ",");
}

}  // namespace

// An answer without an ecode is a failure: the type is checked first, so that a missing field or a
// false is not taken for 0. Both the number 0 and the text "0" count as success.
bool MineModel::isSuccess(const Value& answer) {
  const Value code = answer["ecode"];
  return (code.isNumber() || code.isText()) && code.toNumber() == 0;
}

// CooperativeModel is shared through getInstance, so it is handed the application anew with each
// model that is made.
MineModel::MineModel(IFarmApplication& app) : app_(app) { CooperativeModel::getInstance().initAPP(app); }

// ---- Lookups and patches.

MinerRecord MineModel::getMinerInfo(int id) const { return MinerRecord(firstWith(_homeData.miner(), "id", id)); }

// An unknown id has no effect: the record is then a view of nothing, which drops the write.
void MineModel::setMinerInfo(int id, std::string_view key, Value value) const {
  getMinerInfo(id).set(key, std::move(value));
}

Value MineModel::getMinerSkillInfo(int id, int skillId) const {
  const MinerRecord miner = getMinerInfo(id);
  if (!miner) return {};
  return firstWith(miner.skill_list(), "skillId", skillId);
}

PitRecord MineModel::getPitInfo(int id) const { return PitRecord(firstWith(_homeData.pitlist(), "id", id)); }

PitRecord MineModel::getOthersPitInfo(int id) const {
  return PitRecord(firstWith(_othersHomeData.pitlist(), "id", id));
}

int MineModel::getItemNum(int id) const { return firstWith(_homeData.rep(), "id", id)["num"].toInt(); }

// Sums amounts, not rows: 30 of one item and 12 of another take 42 places, which guardRoom
// compares with max_rep.
int MineModel::getWarehouseItemNum() const {
  int total = 0;
  for (const Value& row : _homeData.rep().values()) total += row["num"].toInt();
  return total;
}

// Adds a signed change to the stock. With 3 in store, -5 leaves 0 and not -2, and the row stays in
// the list. An item without a row gets one only for a positive change.
void MineModel::updateItemNum(int p_itemId, int p_itemNum) const {
  if (!_homeData) return;
  if (const Value row = firstWith(_homeData.rep(), "id", p_itemId); row.isMap()) {
    row.set("num", std::max(0, row["num"].toInt() + p_itemNum));
  } else if (p_itemNum > 0) {
    // rep() answers a missing list with a fresh one that is not kept, so the list is first stored
    // in the home data and then fetched by its key.
    if (!_homeData["rep"].isList()) _homeData.set("rep", Value::list());
    _homeData["rep"].push(Value::map({{"id", p_itemId}, {"num", p_itemNum}}));
  }
}

// Sets the stock to an absolute number, where updateItemNum changes it by a difference. An item
// without a row gets one even for 0.
void MineModel::setItemNum(int id, int num) const {
  if (!_homeData) return;
  if (const Value row = firstWith(_homeData.rep(), "id", id); row.isMap()) {
    row.set("num", std::max(0, num));
  } else {
    if (!_homeData["rep"].isList()) _homeData.set("rep", Value::list());
    _homeData["rep"].push(Value::map({{"id", id}, {"num", std::max(0, num)}}));
  }
}

int MineModel::getHomeKd() const { return _homeData.kd(); }
// kd_t serves as both flag and end time: it is above 0 while work runs, and fetchRongLianKd sets
// it back to 0.
bool MineModel::checkIsRLInWork() const { return _homeData.kd_t() > 0; }
int64_t MineModel::getRLEndtime() const { return _homeData.kd_t(); }
// rl_lv counts from 0 and the levels asked of MineCfg from 1, so rl_lv 0 is level 1.
int MineModel::getRLNowLevel() const { return _homeData.rl_lv() + 1; }
int MineModel::getRLMaxStoneNum() const { return MineCfg::getRLMaxStones(getRLNowLevel()); }

int MineModel::getPitMaxLevel() const { return MineCfg::mineCfg().child("mine_pit_level").value("max_level").toInt(); }

// Pit 1 has cost rows of its own, type 1, and the other pits share type 2. p_tarLv is the level to
// be reached, not the present one. Without a matching row the cost keeps its defaults; with
// several, the last one counts.
MineModel::PitLevelUpCost MineModel::getPitLevelUpCost(int p_pitId, int p_tarLv) const {
  PitLevelUpCost cost;
  const int type = p_pitId == 1 ? 1 : 2;
  for (const Xml& row : MineCfg::mineCfg().child("mine_pit_level").children()) {
    if (row.value("type").toInt() != type || row.value("level").toInt() != p_tarLv) continue;
    cost = {row.value("need_kd").toInt(), row.value("need_baoshi").toInt(), row.value("cl").toInt()};
  }
  return cost;
}

void MineModel::unlockCourse(int id) const {
  const Value card = firstWith(_homeData.card(), "id", id);
  // Only a card whose s is 0 moves to 1, so one that has gone further is not set back.
  if (card.isMap() && card["s"].toNumber() == 0) card.set("s", 1);
}

// Flattens the three groups of each team into one list. A miner entered in several groups appears
// several times.
std::vector<int> MineModel::getDreamArenaTeamListID() const {
  std::vector<int> ids;
  for (const Value& team : _homeData.team_list().values()) {
    for (const char* group : {"group_one", "group_two", "group_three"}) {
      for (const Value& entry : team[group].values()) ids.push_back(entry["miner"].toInt());
    }
  }
  return ids;
}

MineModel::Position MineModel::positionFun(const Value& data) const {
  Position result;
  const uint32_t host = hostUin();
  bool listed = false;
  for (const Value& entry : data.values()) {
    if (entry["uin"].toUint() == host) {
      result.position = entry["position"].toInt();
      listed = true;
    }
    if (entry["position"].toNumber() == 2) ++result.vicePresidentNum;
  }
  if (!listed) result.position = 2;
  return result;
}

// 0 stands for no host player, so callers can compare without a check first.
uint32_t MineModel::hostUin() const { return app_.hostPlayer() ? Value(app_.hostPlayer()->uin).toUint() : 0; }

// Goes through the whole list, so the host's last entry counts; without one the value is empty.
Value MineModel::getSelfData() const {
  const uint32_t host = hostUin();
  Value found;
  for (const Value& entry : _cooperativeList.member_list().values()) {
    if (entry["uin"].toUint() == host) found = entry;
  }
  return found;
}

// ---- Equipment.

std::string MineModel::getEquipItemName(int id) {
  // Ids run from 1 to 5 while the array starts at 0, hence id - 1; any other id has no name and
  // gives an empty text.
  static constexpr const char* kNames[] = {"蓝晶碎片", "紫晶石", "金晶石", "青铜钥匙", "秘银钥匙"};
  return id >= 1 && id <= 5 ? kNames[id - 1] : "";
}

int MineModel::getEquipSystemItemNumByID(int id) const {
  return firstWith(_homeData.equipRep(), "id", id)["num"].toInt();
}

// Works on equipRep, a stock apart from the rep list that updateItemNum changes. An absent row is
// created for 0 as well, but not for a negative number.
void MineModel::addEquipSystemItem(int id, int num) const {
  if (!_homeData) return;
  if (const Value row = firstWith(_homeData.equipRep(), "id", id); row.isMap()) {
    row.set("num", row["num"].toInt() + num);
  } else if (num >= 0) {
    if (!_homeData["equipRep"].isList()) _homeData.set("equipRep", Value::list());
    _homeData["equipRep"].push(Value::map({{"id", id}, {"num", num}}));
  }
}

// idx names one owned piece, while id names its kind in the config; two pieces of one kind share
// the id and differ in idx.
EquipItem MineModel::getEquipByIndex(int idx) const { return EquipItem(firstWith(equipList, "idx", idx)); }

std::vector<EquipItem> MineModel::getEquipListByType(int type) const {
  std::vector<EquipItem> found;
  for (const Value& entry : equipList.values()) {
    const EquipItem item(entry);
    // A useMiner of 0 means that nobody wears the piece, so worn ones are not offered.
    if (item.type() == type && item.useMiner() == 0) found.push_back(item);
  }
  return found;
}

// A new piece starts at level 1, without stars and unworn; from pinzhi 4 upwards it also starts
// locked. An id unknown to the config adds nothing.
void MineModel::addEquipToEquipList(int id, int idx) {
  const Xml cfg = MineCfg::getEquipByID(id);
  if (!cfg) return;
  if (!equipList.isList()) equipList = Value::list();
  equipList.push(Value::map({{"id", id},
                             {"idx", idx},
                             {"lv", 1},
                             {"star", 0},
                             {"type", cfg.value("type").toInt()},
                             {"useMiner", 0},
                             {"lockStatus", cfg.value("pinzhi").toInt() >= 4 ? 1 : 0}}));
}

// Keeps both sides in step: the miner's useEquip entry for the slot and the useMiner of the piece.
// There is one entry per type, so a new piece takes the place of the old one, which is set free.
void MineModel::minerAddEquip(const MinerRecord& miner, int idx) const {
  const EquipItem equip = getEquipByIndex(idx);
  if (!equip || !miner) return;
  // The entry holds idx + 1: piece 7 is written as 8 and found again by 8 - 1.
  const Value entry = Value::map({{"key", equip.type()}, {"value", equip.idx() + 1}});
  // useEquip() alone could return a list that is not attached to the miner, and the push below
  // would be lost.
  if (!miner["useEquip"].isList()) miner.set("useEquip", Value::list());
  const Value worn = miner["useEquip"];
  bool replaced = false;
  for (size_t i = 0; i < worn.size(); ++i) {
    if (worn[i]["key"].toNumber() != equip.type()) continue;
    getEquipByIndex(worn[i]["value"].toInt() - 1).set("useMiner", 0);
    worn.setAt(i, entry);
    replaced = true;
    break;
  }
  if (!replaced) worn.push(entry);
  // Must come after the loop, since putting on the piece that is already worn frees it there
  // first.
  equip.set("useMiner", miner.id());
}

// The reverse of minerAddEquip: the slot's entry goes and useMiner returns to 0. A piece that
// nobody wears leaves everything as it is.
void MineModel::minerTuoEquip(const MinerRecord& miner, int idx) const {
  const EquipItem equip = getEquipByIndex(idx);
  if (!equip || !miner || equip.useMiner() == 0) return;
  Value::List& worn = miner.useEquip().items();
  for (auto entry = worn.begin(); entry != worn.end(); ++entry) {
    if ((*entry)["key"].toNumber() != equip.type()) continue;
    worn.erase(entry);
    equip.set("useMiner", 0);
    // The erase has made the iterator invalid, so the loop must end here.
    return;
  }
}

void MineModel::deleteEquip(int idx) const {
  if (!equipList.isList()) return;
  Value::List& items = equipList.items();
  auto found = std::ranges::find_if(items, [idx](const Value& entry) { return entry["idx"].toNumber() == idx; });
  if (found != items.end()) items.erase(found);
}

// glArr[0] stands for pinzhi 1, glArr[1] for 2 and so on. A quality of 0 or beyond the array is
// left out, and the range has to be checked before the indexing. Unlike in getEquipListByType,
// worn pieces are included.
std::vector<EquipItem> MineModel::guoLvEquipList(const std::vector<bool>& glArr) const {
  std::vector<EquipItem> found;
  for (const Value& entry : equipList.values()) {
    const int quality = MineCfg::getEquipByID(entry["id"].toInt()).value("pinzhi").toInt();
    if (quality >= 1 && quality <= static_cast<int>(glArr.size()) && glArr[quality - 1]) found.emplace_back(entry);
  }
  return found;
}

// Sums the attributes of everything the miner wears; element n - 1 of the result holds attribute
// type n. Types 1 to 5 and 10 count where valueType is 0, types 6 to 9 where it is 1; other
// combinations add nothing.
std::array<double, 10> MineModel::getMinerEquipListAttr(const MinerRecord& minerD) const {
  std::array<double, 10> totals{};
  for (const Value& worn : minerD.useEquip().values()) {
    const EquipItem equip = getEquipByIndex(worn["value"].toInt() - 1);
    // An entry whose piece is not in equipList is skipped rather than ending the sum.
    if (!equip) continue;
    const auto attrs = MineCfg::getEquipAttr(equip.id(), equip.lv(), equip.star());
    if (!attrs) continue;
    for (const MineCfg::EquipAttr& attr : *attrs) {
      const int type = attr.attrType;
      if (((type >= 1 && type <= 5) || type == 10) && attr.valueType == 0) {
        totals[type - 1] += attr.value;
      } else if (type >= 6 && type <= 9 && attr.valueType == 1) {
        // The values of types 6 to 9 come in tenths, so 25 adds 2.5.
        totals[type - 1] += attr.value / 10.0;
      }
    }
  }
  return totals;
}

int MineModel::jinDingLingLi() const { return _homeData.lingli(); }
void MineModel::setJinDingLingLi(int value) const { _homeData.set("lingli", value); }
int MineModel::jinDingLingQi() const { return _homeData.lingqi(); }
void MineModel::setJinDingLingQi(int value) const { _homeData.set("lingqi", value); }

// ---- Formatting, paging and icons.

std::string MineModel::timeData(uint32_t leftTime) {
  // 59 seconds read as less than a minute, but 0 falls through and reads as 0 hours and 0 minutes.
  // 3725 gives 1 hour and 2 minutes; the seconds are cut off.
  if (leftTime > 0 && leftTime < 60) return "小于一分钟";
  return std::to_string(leftTime / 3600) + "小时" + std::to_string(leftTime % 3600 / 60) + "分钟";
}

// The short form of timeData: 5400 seconds give "1:30".
std::string MineModel::timeOthertData(uint32_t leftTime) {
  if (leftTime > 0 && leftTime < 60) return "小于一分钟";
  return std::to_string(leftTime / 3600) + ":" + std::to_string(leftTime % 3600 / 60);
}

// Fills the slots, numbered from 1, and returns the page really shown. With 10 entries and 4
// slots, (10 + 3) / 4 makes 3 pages; slot 2 of page 3 gets entry 2 * 4 + 2 - 1 = 9, and slots 3
// and 4 get null, so that p_initFun can clear them.
MineModel::PageInfo MineModel::initPage(const Ref<Container>& p_ui, const Value& p_data, int p_pageSize, int p_nowPage,
                                        const PageSlotFunction& p_initFun) {
  const int length = p_data.isList() || p_data.isMap() ? static_cast<int>(p_data.size()) : 0;
  const int size = std::max(1, p_pageSize);
  const int maxPage = (length + size - 1) / size;
  // A page past the end, as when the list has shrunk, falls back to the last one. An empty list
  // has 0 pages; page is then 0 or less, k is negative and the slots get null.
  int page = std::min(p_nowPage, maxPage);
  if (page < 1 && length > 0) page = 1;
  for (int i = 1; i <= p_pageSize; ++i) {
    const int k = (page - 1) * size + i - 1;
    if (p_initFun) p_initFun(i, p_ui, k >= 0 && k < length ? p_data[k] : Value(nullptr));
  }
  if (p_ui) {
    const Ref<DisplayObject> less = p_ui->getChildByName("btnLess");
    const Ref<DisplayObject> next = p_ui->getChildByName("btnNext");
    // The buttons are switched as a pair; a panel with just one of them keeps it as it is.
    if (less && next) {
      StyleUtil::setEnabled(less, page > 1);
      StyleUtil::setEnabled(next, page < maxPage);
    }
    if (const Ref<TextField> pageText = p_ui->getChildByName("pageT").as<TextField>()) {
      pageText->setText(std::to_string(page) + "/" + std::to_string(maxPage));
    }
  }
  return {page, maxPage};
}

// Looks up a key such as "97_3" among the sheet's frames. Icons outside the sheet come from
// DynamicNativeIcon, which is asked for type 99 in place of 111 and 112. The sheet is searched
// with the type as given, so "111_106" is still found there.
Ref<DisplayObject> MineModel::createItemIcon(int p_itemtype, int p_itemid, int p_size) {
  const std::string key = std::to_string(p_itemtype) + "_" + std::to_string(p_itemid);
  const auto frame = kSheetFrames.find(key);
  if (frame == kSheetFrames.end()) {
    const int type = p_itemtype == 111 || p_itemtype == 112 ? 99 : p_itemtype;
    return make<DynamicNativeIcon>(type, p_itemid, p_size);
  }
  // A reference into the cache, filled below, so that a frame is drawn once and later icons of the
  // same key share its bitmap.
  Ref<BitmapData>& picture = iconBitmaps_[key];
  if (!picture) {
    if (!iconSheet_) iconSheet_ = art::clip("ItemIcons");
    iconSheet_->gotoAndStop(frame->second);
    const Rect bounds = iconSheet_->getBounds(iconSheet_.get());
    // Rounded up so that no edge is cut off, and at least 1 by 1 in case the frame has no extent.
    picture =
        make<BitmapData>(std::max(1, toInt(std::ceil(bounds.width))), std::max(1, toInt(std::ceil(bounds.height))));
    // The bounds need not begin at 0, so the drawing is shifted until its upper left corner lies
    // on the bitmap's.
    iconSheet_->drawInto(*picture, Matrix::translation(-bounds.x, -bounds.y));
  }
  auto icon = make<Sprite>();
  auto bitmap = icon->addChild(make<Bitmap>(picture, true));
  // Half the size to the left and up puts the middle of the picture on the icon's origin, so
  // callers place it by its centre.
  bitmap->setX(-picture->width() / 2.0);
  bitmap->setY(-picture->height() / 2.0);
  return icon;
}

// ---- The common sequence.

void MineModel::send(int requestId, Value query, Value form, Callback<const RequestResultEvent&> onAnswer,
                     Callback<const RequestErrorEvent&> onLost) {
  // The loading display stays on from here until one of the two callbacks takes it off, so both
  // have to do it.
  app_.showLoading(0, 0, true);
  app_.request(requestId, query, form,
               strong(this,
                      [this, onAnswer = std::move(onAnswer)](const RequestResultEvent& answer) {
                        // Hidden before the callback runs, because that may send the next request,
                        // as getCooperativeMain does; the other way round, this call would come
                        // after the new request's showLoading.
                        app_.hideLoading();
                        notify(onAnswer, answer);
                      }),
               strong(this, [this, onLost = std::move(onLost)](const RequestErrorEvent& failure) {
                 app_.hideLoading();
                 notify(onLost, failure);
               }));
}

// Direction shows the server's own text; NetworkError shows a fixed one, whatever reason the
// server gave.
void MineModel::showFailure(const Value& answer, Failure failure) const {
  app_.showAlert(failure == Failure::Direction ? answer["direction"].textOr() : std::string(kNetworkError));
}

// The common case of send: onOk runs with the data of a success, while a refusal ends in
// showFailure and the caller is not told. Methods that react to certain ecodes or report a failure
// use send directly. No onLost is passed, so a lost request reaches no handler of the caller
// either.
void MineModel::call(int requestId, Value query, Value form, Failure failure, Answer onOk) {
  send(requestId, std::move(query), std::move(form),
       [this, failure, onOk = std::move(onOk)](const RequestResultEvent& answer) {
         if (!succeeded(answer)) return showFailure(answer.data, failure);
         notify(onOk, answer.data);
       });
}

// Stops a request whose items would not fit and tells the player why. With 95 stored and a max_rep
// of 100, 5 more pass and 6 more do not.
bool MineModel::guardRoom(int more) const {
  if (getWarehouseItemNum() + more <= _homeData.max_rep()) return true;
  app_.showAlert(kRoomShort);
  return false;
}

// ---- Own mine.

void MineModel::loadHomePage(Callback<> onComplete) {
  call(RequestRefs::CMD_MINE_HOME, {}, {}, Failure::Direction, [this, onComplete](const Value& answer) {
    // The new data must stand before onComplete runs, as that may go straight into the mine.
    _homeData = MineHomeData(answer);
    // An answer without the list keeps the pieces known so far. Otherwise equipList and the home
    // data share one list.
    if (answer["equipList"].isList()) equipList = answer["equipList"];
    notify(onComplete);
  });
}

// _othersUserData has to describe the target by the time the answer arrives. shownOthersUserData_
// remembers the player of the last successful visit, so after a refusal or a lost request the old
// one can be put back and the user data matches the mine data still held.
void MineModel::gotoOthersMine(uint32_t uin, Callback<> onComplete) {
  const Value previous = shownOthersUserData_;
  // Takes any arguments, so that the same lambda can be called bare after a refusal and also serve
  // as onLost, which passes an event.
  const auto restore = [this, previous](auto&&...) { _othersUserData = previous; };
  send(
      RequestRefs::CMD_MINE_HOME, Value::map({{"fuin", uin}}), {},
      [this, uin, onComplete, restore](const RequestResultEvent& answer) {
        if (!succeeded(answer)) {
          restore();
          return showFailure(answer.data, Failure::Direction);
        }
        _othersHomeData = MineHomeData(answer.data);
        shownOthersUserData_ = _othersUserData;
        const uint32_t host = hostUin();
        // Sent after the mine and its user data are replaced, so listeners find the new ones. A
        // visit to the host's own uin is not announced.
        if (uin != host) app_.dispatch("enter.other.mine", uin);
        notify(onComplete);
      },
      restore);
}

// Nothing is patched here; the entrance controller sets mine_lv and takes off the price in its
// callback.
void MineModel::repairMine(Callback<> onComplete) {
  call(RequestRefs::CMD_MINE_REPAIR, {}, {}, Failure::NetworkError, [onComplete](const Value&) { notify(onComplete); });
}

// Neither the level nor the cost is changed locally; that is left to onComplete, as with the
// purchases below.
void MineModel::upgradeMine(Callback<> onComplete) {
  call(RequestRefs::CMD_MINE_LV_UP, {}, {}, Failure::NetworkError, [onComplete](const Value&) { notify(onComplete); });
}

void MineModel::buyItem(int id, int num, Callback<> onComplete) {
  call(RequestRefs::CMD_MINE_BUY_ITEM, Value::map({{"id", id}, {"num", num}}), {}, Failure::Direction,
       [onComplete](const Value&) { notify(onComplete); });
}

void MineModel::buyHeart(int type, Callback<> onComplete) {
  call(RequestRefs::CMD_MINE_BUY_HEART, Value::map({{"type", type}}), {}, Failure::NetworkError,
       [onComplete](const Value&) { notify(onComplete); });
}

// A refusal opens a popup with the server's text, except for the star limit, which has an alert of
// its own.
void MineModel::work(uint32_t fuin, int index, int id, int safe, Callback<> onComplete) {
  send(RequestRefs::CMD_MINE_WORK, Value::map({{"fuin", fuin}, {"index", index}, {"id", id}, {"safe", safe}}), {},
       [this, onComplete](const RequestResultEvent& answer) {
         if (succeeded(answer)) return notify(onComplete);
         if (answer.ecode() == kBelowStarLimit) {
           return app_.showAlert("派遣失败！您选择矿工低于矿山主人设定的最低等级限制");
         }
         showWorkFailure(answer.data);
       });
}

void MineModel::showWorkFailure(const Value& answer) {
  const Ref<PopupPanel> popup = PopupPanel::create(PopupPanel::POPUP_PK_RESULT_PANEL);
  popup->initText("text", answer["direction"].textOr());
  popup->initBtnEx("closeBtn");
  showMinePopup(app_, popup);
  // The entrance sets guideFlag to 1 for a player whose mine is still broken; only then is the
  // refusal announced as an event as well.
  if (guideFlag == 1) app_.dispatch("mine.sent.worker.error");
}

void MineModel::harvest(int id, Answer onComplete) {
  send(RequestRefs::CMD_MINE_HARVEST, Value::map({{"id", id}}), {},
       [this, onComplete](const RequestResultEvent& answer) {
         if (succeeded(answer)) return notify(onComplete, answer.data);
         // The server's own text is not shown for either case.
         app_.showAlert(answer.ecode() == kWarehouseFull ? "仓库容量不足" : kNetworkError);
       });
}

void MineModel::unlockPos(int index, Callback<> onComplete) {
  call(RequestRefs::CMD_MINE_UNLOCK_POS, Value::map({{"index", index}}), {}, Failure::NetworkError,
       [onComplete](const Value&) { notify(onComplete); });
}

void MineModel::sale(int id, int num, Callback<> onComplete) {
  call(RequestRefs::CMD_MINE_SALE, Value::map({{"id", id}, {"num", num}}), {}, Failure::NetworkError,
       [onComplete](const Value&) { notify(onComplete); });
}

void MineModel::upgradeMinerMaxNum(Callback<> onComplete) {
  call(RequestRefs::CMD_MINE_UPGRADE_MINER_MAX_NUM, {}, {}, Failure::NetworkError,
       [onComplete](const Value&) { notify(onComplete); });
}

void MineModel::hire(int id, int daibiUse, Callback<int, int> onComplete) {
  // Checked before anything is sent: with 5 miners and a max_miner of 5, 5 + 1 exceeds 5 and the
  // player gets the alert.
  if (static_cast<int>(_homeData.miner().size()) + 1 > _homeData.max_miner()) {
    return app_.showAlert("您的矿工编制已满，请扩充编制或解雇矿工");
  }
  call(RequestRefs::CMD_MINE_HIRE, Value::map({{"id", id}, {"coin", daibiUse}}), {}, Failure::Direction,
       [onComplete, id, daibiUse](const Value&) { notify(onComplete, id, daibiUse); });
}

void MineModel::upgradeWarehouse(Callback<> onComplete) {
  call(RequestRefs::CMD_MINE_UPGRADE_WAREHOUSE, {}, {}, Failure::NetworkError,
       [onComplete](const Value&) { notify(onComplete); });
}

void MineModel::upgradeWoodenbox(Callback<> onComplete) {
  call(RequestRefs::CMD_MINE_UPGRADE_WOODENBOX, {}, {}, Failure::NetworkError,
       [onComplete](const Value&) { notify(onComplete); });
}

void MineModel::getFriendList(Callback<> onComplete) {
  send(RequestRefs::CMD_MINE_FRIEND_LIST, Value::map(), {}, [this, onComplete](const RequestResultEvent& answer) {
    // A refusal keeps the list from before.
    if (!succeeded(answer)) return showFailure(answer.data, Failure::NetworkError);
    _friendList = answer.data;
    notify(onComplete);
  });
}

// The whole bag goes to the warehouse at once, so the sum of its amounts must fit, not just the
// next entry.
void MineModel::collect(Callback<> onComplete) {
  int fees = 0;
  for (const Value& fee : _homeData.bag().values()) fees += fee["num"].toInt();
  if (!guardRoom(fees)) return;
  call(RequestRefs::CMD_MINE_COLLECT, {}, {}, Failure::NetworkError,
       [onComplete](const Value&) { notify(onComplete); });
}

void MineModel::buyHammer(int type, Answer onComplete) {
  // Types 1 and 2 need room for one item, the others for 11; with less room no request is sent.
  if (!guardRoom(type == 1 || type == 2 ? 1 : 11)) return;
  call(RequestRefs::CMD_MINE_BUY_HAMMER, Value::map({{"type", type}}), {}, Failure::NetworkError,
       std::move(onComplete));
}

// The answer goes to the caller unread and nothing is stored here, as in the requests below that
// pass onComplete straight on.
void MineModel::study(int id, int sid, Answer onComplete) {
  call(RequestRefs::CMD_MINE_STUDY, Value::map({{"id", id}, {"sid", sid}}), {}, Failure::NetworkError,
       std::move(onComplete));
}

void MineModel::breakEgg(Answer onComplete) {
  call(RequestRefs::CMD_MINE_BREAK_EGG, {}, {}, Failure::NetworkError, std::move(onComplete));
}

void MineModel::fire(int id, Callback<> onComplete) {
  call(RequestRefs::CMD_MINE_FIRE, Value::map({{"id", id}}), {}, Failure::NetworkError,
       [onComplete](const Value&) { notify(onComplete); });
}

void MineModel::getRank(Answer onComplete) {
  call(RequestRefs::CMD_MINE_RANK, Value::map(), {}, Failure::NetworkError, std::move(onComplete));
}

void MineModel::getHandbook(Answer onComplete) {
  call(RequestRefs::CMD_MINE_GET_HAND_BOOK, {}, {}, Failure::NetworkError, std::move(onComplete));
}

void MineModel::handbookComplete(int id, Answer onComplete) {
  call(RequestRefs::CMD_MINE_HAND_BOOK_COMPLETE, Value::map({{"id", id}}), {}, Failure::NetworkError,
       std::move(onComplete));
}

// The opponent is not a parameter: fuin is read from _othersUserData at the time of the call, so
// the visit must be set up first. After a refusal the alert is shown and then onFailed runs.
void MineModel::pk(int index, int id, int tid, int safe, Answer onComplete, Callback<> onFailed) {
  const Value query = Value::map(
      {{"fuin", _othersUserData["uin"].toUint()}, {"index", index}, {"id", id}, {"tid", tid}, {"safe", safe}});
  send(RequestRefs::CMD_MINE_PK, query, {}, [this, onComplete, onFailed](const RequestResultEvent& answer) {
    if (succeeded(answer)) return notify(onComplete, answer.data);
    showFailure(answer.data, Failure::Direction);
    notify(onFailed);
  });
}

void MineModel::buyPkItem(int id, Callback<> onComplete) {
  call(RequestRefs::CMD_BUY_PK_ITEM, Value::map({{"id", id}, {"num", 1}}), {}, Failure::NetworkError,
       [onComplete](const Value&) { notify(onComplete); });
}

void MineModel::buyPk(int id, Callback<> onComplete) {
  call(RequestRefs::CMD_BUY_PK, Value::map({{"id", id}, {"type", 1}}), {}, Failure::Direction,
       [onComplete](const Value&) { notify(onComplete); });
}

void MineModel::refreshMiner(Answer onComplete, bool inStarDiamonds) {
  const Value query = inStarDiamonds ? Value::map({{"zuan", 1}}) : Value();
  call(RequestRefs::CMD_REFRESH_MINER, query, {}, Failure::NetworkError, std::move(onComplete));
}

// The callback gets num before daibiUse, the reverse of the parameters here. Both are int, so a
// mix-up would compile.
void MineModel::buyDebris(const Xml& itemData, int daibiUse, int num, Callback<const Xml&, int, int> onComplete) {
  const Value query =
      Value::map({{"act", "buyDebris"}, {"id", itemData.value("id").toInt()}, {"coin", daibiUse}, {"num", num}});
  call(RequestRefs::CMD_MINE_ACT, query, {}, Failure::Direction,
       [onComplete, itemData, num, daibiUse](const Value&) { notify(onComplete, itemData, num, daibiUse); });
}

void MineModel::buyMineItem(const Xml& itemData, int daibiUse, int num, Callback<const Xml&, int, int> onComplete) {
  // Ids 11111 and 22222 are sent as 206 and 207. itemData is left alone, so onComplete still sees
  // the id that the caller passed.
  int id = itemData.value("id").toInt();
  if (id == 11111) id = 206;
  if (id == 22222) id = 207;
  const Value query = Value::map({{"act", "buyMineTool"}, {"id", id}, {"coin", daibiUse}, {"num", num}});
  call(RequestRefs::CMD_MINE_ACT, query, {}, Failure::Direction,
       [onComplete, itemData, num, daibiUse](const Value&) { notify(onComplete, itemData, num, daibiUse); });
}

void MineModel::setOthersSearchCondition(int index, Answer onComplete) {
  call(RequestRefs::CMD_MINE_ACT, Value::map({{"act", "set"}, {"id", index}}), {}, Failure::NetworkError,
       [this, onComplete, index](const Value& answer) {
         // The caller is served first, so that whatever it updates is in place when the event goes
         // out.
         notify(onComplete, answer);
         app_.dispatch("update.others.search.conditon", index);
       });
}

void MineModel::setOthersMinerLevel(int index, Answer onComplete) {
  call(RequestRefs::CMD_MINE_ACT, Value::map({{"act", "starlimit"}, {"star", index}}), {}, Failure::Direction,
       std::move(onComplete));
}

void MineModel::setFriendLimitReq(int id, Answer onComplete) {
  call(RequestRefs::CMD_Friend_Limit, Value::map({{"act", "friendLimit"}, {"id", id}}), {}, Failure::Direction,
       std::move(onComplete));
}

void MineModel::fetchRongLianKd(bool p_free, Callback<> onComplete) {
  Value form = Value::map({{"act", "rlget"}});
  if (!p_free) form.set("id", 1);
  call(RequestRefs::CMD_MINE_ACT, {}, form, Failure::NetworkError, [this, p_free, onComplete](const Value& answer) {
    const int got = answer["get"].toInt();
    // The answer names the amount gained and not the new total, so it is added. Clearing kd_t
    // makes checkIsRLInWork false again.
    _homeData.set("kd", _homeData.kd() + got);
    _homeData.set("kd_t", 0);
    _homeData.set("kd_num", 0);
    if (!p_free && answer["zuan"].toNumber() != 0) app_.updateHostAccount(0, 0, answer["zuan"].toNumber());
    app_.showAlert("领取成功，您获得了" + std::to_string(got) + "矿锭。");
    notify(onComplete);
  });
}

void MineModel::reqLevelUpRL(Callback<> onComplete) {
  call(RequestRefs::CMD_MINE_ACT, {}, Value::map({{"act", "rllv"}}), Failure::NetworkError,
       [this, onComplete](const Value&) {
         // Raised first, so that the price is looked up for the level just reached: rl_lv 0
         // becomes 1, and 1 + 1 asks for level 2, the one getRLNowLevel now reports.
         _homeData.set("rl_lv", _homeData.rl_lv() + 1);
         app_.updateHostAccount(0, 0, -MineCfg::getRLLevelUpNeedZuan(_homeData.rl_lv() + 1));
         app_.showAlert("升级成功。");
         notify(onComplete);
       });
}

void MineModel::reqLevelUpPit(int p_pitId, Callback<> onComplete) {
  call(RequestRefs::CMD_MINE_ACT, {}, Value::map({{"act", "plvup"}, {"index", p_pitId}}), Failure::NetworkError,
       [this, p_pitId, onComplete](const Value&) {
         // If the pit is not in the home data, nothing is charged locally, but the success is
         // still reported.
         if (const PitRecord pit = getPitInfo(p_pitId)) {
           pit.set("p_lv", pit.p_lv() + 1);
           // p_lv is already raised here, so a pit going from 3 to 4 pays the row of level 4.
           // Moved above the raise, this line would charge the row of level 3.
           const PitLevelUpCost cost = getPitLevelUpCost(p_pitId, pit.p_lv());
           _homeData.set("baoshi", _homeData.baoshi() - cost.need_baoshi);
           _homeData.set("kd", _homeData.kd() - cost.need_kd);
         }
         app_.showAlert("升级成功。");
         notify(onComplete);
       });
}

// Uses up one book on a miner. The book's pid picks the progress field and add_exp fills it; once
// it reaches 100, the gains in the answer are added to the miner's ex_ bonuses. If the miner is
// not in the home data, neither it nor the stock changes, but p_onComplete still runs.
void MineModel::requestMinerQHLvUp(int p_minerId, int p_itemId, Callback<> p_onComplete) {
  const Value form = Value::map({{"act", "qh"}, {"id", p_minerId}, {"eid", p_itemId}});
  call(RequestRefs::CMD_MINE_ACT, {}, form, Failure::Direction,
       [this, p_minerId, p_itemId, p_onComplete](const Value& answer) {
         const MinerRecord miner = getMinerInfo(p_minerId);
         if (miner) {
           const Xml book = MineCfg::getItemCfg(p_itemId);
           const std::string field = "ex" + std::to_string(book.value("pid").toInt());
           const int total = miner.num(field) + book.value("add_exp").toInt();
           const std::string tips = "使用成功，" + book.attribute("tips") + "。";
           if (total >= 100) {
             // The surplus carries over: 90 + 25 = 115 leaves 15.
             miner.set(field, total - 100);
             // The answer's pk is the gain for ex_f_rate and its rate the one for ex_rate, so the
             // names do not line up.
             const int load = answer["max_load"].toInt(), rank = answer["pk"].toInt(),
                       stamina = answer["power"].toInt();
             const int treasure = answer["rate"].toInt(), efficiency = answer["v"].toInt();
             // All five gains are stored, while the alert below names just the first positive one,
             // in the order of its branches; if none is positive, the book's own text remains.
             miner.set("ex_max_load", miner.ex_max_load() + load);
             miner.set("ex_f_rate", miner.ex_f_rate() + rank);
             miner.set("ex_power", miner.ex_power() + stamina);
             miner.set("ex_rate", miner.ex_rate() + treasure);
             miner.set("ex_v", miner.ex_v() + efficiency);
             std::string text = tips;
             if (load > 0) {
               text = "使用成功，工人负重上限 +" + std::to_string(load) + "。";
             } else if (rank > 0) {
               text = "使用成功，工人职级上限 +" + std::to_string(rank) + "。";
             } else if (stamina > 0) {
               text = "使用成功，工人体力上限 +" + std::to_string(stamina) + "。";
             } else if (treasure > 0) {
               text = "使用成功，工人寻宝上限 +" + std::to_string(treasure) + "。";
             } else if (efficiency > 0) {
               text = "使用成功，工人效率上限 +" + std::to_string(efficiency) + "。";
             }
             app_.showAlert(text);
           } else {
             miner.set(field, total);
             app_.showAlert(tips);
           }
           // The book is spent whether or not the bar was filled, so this stands after both
           // branches.
           updateItemNum(p_itemId, -1);
         }
         notify(p_onComplete);
       });
}

void MineModel::duiHuanDaiBi(int dhNum, Answer onComplete) {
  call(RequestRefs::CMD_MINE_ACT, Value::map({{"act", "buyCoin"}, {"num", dhNum}}), {}, Failure::Direction,
       std::move(onComplete));
}

// ---- Co-op team.

void MineModel::getCooperativeMain(Answer onComplete) {
  send(RequestRefs::CMD_COOPERATION_INDEX, Value::map(), {}, [this, onComplete](const RequestResultEvent& answer) {
    if (succeeded(answer)) return notify(onComplete, answer.data);
    // The old team is gone: the player is told and the same request goes out again with the same
    // callback, so onComplete gets the answer that follows.
    if (answer.ecode() == kDissolved) {
      app_.showAlert("原社团已解散成功");
      return getCooperativeMain(onComplete);
    }
    showFailure(answer.data, Failure::Direction);
  });
}

namespace {
// Builds the form of a team request. act is set last, so it wins over a field of the same name.
Value form(std::string_view act, std::initializer_list<Value::Entry> fields = {}) {
  Value result = Value::map(fields);
  result.set("act", act);
  return result;
}
}  // namespace

void MineModel::requestSearchCooperative(int serialId, Answer onComplete) {
  call(RequestRefs::CMD_COOPERATION, {}, form("search", {{"id", serialId}}), Failure::Direction, std::move(onComplete));
}

void MineModel::requestGetRank(Answer onComplete) {
  call(RequestRefs::CMD_COOPERATION, {}, form("rank"), Failure::Direction, std::move(onComplete));
}

// "Join" is sent with a capital letter, unlike the other acts; it goes out exactly as written, so
// tidying it would change the request.
void MineModel::requestApplyCooperative(uint32_t leaderUin, Answer onComplete) {
  call(RequestRefs::CMD_COOPERATION, {}, form("Join", {{"joinUin", leaderUin}}), Failure::Direction,
       std::move(onComplete));
}

void MineModel::requestCreatCooperative(const std::string& l_tempName, const std::string& l_tempDesc,
                                        Answer onComplete) {
  call(RequestRefs::CMD_COOPERATION, {}, form("create", {{"name", l_tempName}, {"announcement", l_tempDesc}}),
       Failure::Direction, std::move(onComplete));
}

void MineModel::requestDispatch(int id, Answer onComplete) {
  send(RequestRefs::CMD_COOPERATION, {}, form("dispatch_miner", {{"id", id}}),
       [this, onComplete](const RequestResultEvent& answer) {
         if (succeeded(answer)) return notify(onComplete, answer.data);
         // This refusal gets a fixed text instead of the server's.
         if (answer.ecode() == kOneMinerEach) return app_.showAlert("每个玩家只能派遣一个矿工");
         showFailure(answer.data, Failure::Direction);
       });
}

void MineModel::requestHoleMainDataCooperative(Answer onComplete) {
  call(RequestRefs::CMD_COOPERATION, {}, form("mine_index"), Failure::Direction, std::move(onComplete));
}

void MineModel::requestcheckFullCooperative(Answer onComplete) {
  call(RequestRefs::CMD_COOPERATION, {}, form("queryMinerList"), Failure::Direction, std::move(onComplete));
}

void MineModel::requestBeginWorkCooperative(Answer onComplete) {
  call(RequestRefs::CMD_COOPERATION, {}, form("work"), Failure::Direction, std::move(onComplete));
}

void MineModel::requestHarvestCooperative(Answer onComplete) {
  call(RequestRefs::CMD_COOPERATION, {}, form("reward"), Failure::Direction, std::move(onComplete));
}

void MineModel::requestCancelCooperative(Answer onComplete) {
  call(RequestRefs::CMD_COOPERATION, {}, form("cancelDispatch"), Failure::Direction, std::move(onComplete));
}

void MineModel::getSocietyOverview(Answer onComplete) {
  call(RequestRefs::CMD_SOCIETY_OVERVIEEW, {}, {}, Failure::Direction, std::move(onComplete));
}

void MineModel::getSocietyRanK(Answer onComplete) {
  call(RequestRefs::CMD_SOCIETY_RANKLIST, {}, {}, Failure::Direction, std::move(onComplete));
}

void MineModel::getModifyName(int Id, const std::string& teamName, Answer onComplete) {
  call(RequestRefs::CMD_MODIFY_NAME, Value::map({{"type", Id}, {"content", teamName}}), {}, Failure::Direction,
       std::move(onComplete));
}

// Uses the command of getModifyName, but sends the text under uin instead of content.
void MineModel::getModifyLumo(int id, const std::string& lumoGroup, Answer onComplete) {
  call(RequestRefs::CMD_MODIFY_NAME, Value::map({{"type", id}, {"uin", lumoGroup}}), {}, Failure::Direction,
       std::move(onComplete));
}

void MineModel::getUpgrade(Answer onComplete) {
  call(RequestRefs::CMD_SOCIETY_UPGRADE, {}, {}, Failure::Direction, std::move(onComplete));
}

// id goes out as type and comes back as the callback's first argument, so that one handler can
// serve several actions. getApplication, getSocietyWarehouse and getManager hand their type back
// in the same way.
void MineModel::getDisband(int id, uint32_t uin, Callback<int, const Value&> onComplete) {
  call(RequestRefs::CMD_SOCIETY_DISBAND, Value::map({{"type", id}, {"uin", uin}}), {}, Failure::Direction,
       [id, onComplete](const Value& answer) { notify(onComplete, id, answer); });
}

void MineModel::getApplicationList(Answer onComplete) {
  call(RequestRefs::CMD_SOCIETY_APPLICATION_LIST, {}, {}, Failure::Direction, std::move(onComplete));
}

void MineModel::getApplication(uint32_t uin, int type, Callback<int, const Value&> onComplete) {
  call(RequestRefs::CMD_SOCIETY_APPLICATION, Value::map({{"uin", uin}, {"type", type}}), {}, Failure::Direction,
       [type, onComplete](const Value& answer) { notify(onComplete, type, answer); });
}

void MineModel::getSocietyShop(Answer onComplete) {
  call(RequestRefs::CMD_SOCIETY_SHOP, {}, {}, Failure::Direction, std::move(onComplete));
}

void MineModel::getSocietyShopRefresh(Answer onComplete) {
  call(RequestRefs::CMD_SOCIETY_SHOP_REFRESH, {}, {}, Failure::Direction, std::move(onComplete));
}

// Only id is handed back; a caller that needs index afterwards must keep it itself.
void MineModel::getShopExchange(int id, int index, Callback<int, const Value&> onComplete) {
  call(RequestRefs::CMD_SHOP_EXCHANGE, Value::map({{"id", id}, {"index", index}}), {}, Failure::Direction,
       [id, onComplete](const Value& answer) { notify(onComplete, id, answer); });
}

void MineModel::getSocietyWarehouse(int type, Callback<int, const Value&> onComplete) {
  call(RequestRefs::CMD_SOCIETY_WARWHOUSE, Value::map({{"type", type}}), {}, Failure::Direction,
       [type, onComplete](const Value& answer) { notify(onComplete, type, answer); });
}

void MineModel::getSocietyTeamSale(int id, int num, Answer onComplete) {
  call(RequestRefs::CMD_SOCIETY_TEAM_SALE, Value::map({{"id", id}, {"num", num}}), {}, Failure::Direction,
       std::move(onComplete));
}

void MineModel::getSocietySelfSale(int id, int num, Answer onComplete) {
  call(RequestRefs::CMD_SOCIETY_SALE_SALE, Value::map({{"id", id}, {"num", num}}), {}, Failure::Direction,
       std::move(onComplete));
}

void MineModel::getManager(int position, int id, uint32_t uin, Callback<int, const Value&> onComplete) {
  call(RequestRefs::CMD_MANAGER, Value::map({{"position", position}, {"type", id}, {"uin", uin}}), {},
       Failure::Direction, [id, onComplete](const Value& answer) { notify(onComplete, id, answer); });
}

// The stored member list keeps its old positions; bringing it up to date is left to onComplete.
void MineModel::setMaster(uint32_t uin, Callback<> onComplete) {
  call(RequestRefs::CMD_SET_MASTER, Value::map({{"uin", uin}}), {}, Failure::Direction,
       [onComplete](const Value&) { notify(onComplete); });
}

void MineModel::getEquipment(Answer onComplete) {
  call(RequestRefs::CMD_EQUIPMENT, {}, {}, Failure::Direction, std::move(onComplete));
}

void MineModel::getEquipmentUpgrade(int id, int type, Callback<int, const Value&> onComplete) {
  // type picks the command and is not itself sent, but the callback gets it back to tell the two
  // answers apart.
  const int request = type == 1 ? RequestRefs::CMD_EQUIPMENT_UPGRADE : RequestRefs::CMD_EQUIPMENT_INTENSIFY;
  call(request, Value::map({{"id", id}}), {}, Failure::Direction,
       [type, onComplete](const Value& answer) { notify(onComplete, type, answer); });
}

// ---- Remote mines.

void MineModel::getDistantMineview(Answer onComplete) {
  call(RequestRefs::CMD_DISTANE_MINE_INDEX, {}, {}, Failure::Direction, std::move(onComplete));
}

void MineModel::getCompoundview(int id, int type, Callback<int, const Value&> onComplete) {
  call(RequestRefs::CMD_COMPOUND, Value::map({{"type", type}, {"id", id}}), {}, Failure::Direction,
       [type, onComplete](const Value& answer) { notify(onComplete, type, answer); });
}

void MineModel::getSearchview(int type, Callback<int, const Value&> onComplete) {
  call(RequestRefs::CMD_DISTANE_MINE_SEARCH, Value::map({{"type", type}}), {}, Failure::Direction,
       [type, onComplete](const Value& answer) { notify(onComplete, type, answer); });
}

void MineModel::getVisitView(uint32_t fuin, int mineid, Answer onComplete) {
  call(RequestRefs::CMD_DISTANE_MINE_VIEW, Value::map({{"fuin", fuin}, {"mineid", mineid}}), {}, Failure::Direction,
       std::move(onComplete));
}

void MineModel::getSetOutView(int mineid, int type, int idx, uint32_t destuin, const std::vector<int>& mineList,
                              int fetterId, Answer onComplete) {
  // mineList travels as one text: miners 4 and 9 become "4,9".
  const Value query = Value::map({{"mineid", mineid},
                                  {"type", type},
                                  {"idx", idx},
                                  {"destuin", destuin},
                                  {"mineList", joined(mineList)},
                                  {"fetterId", fetterId}});
  send(RequestRefs::CMD_DISTANE_SET_OUT, query, {}, [this, onComplete](const RequestResultEvent& answer) {
    // A changed hole is passed on as well, so onComplete has to look at the ecode and cannot take
    // being called for a success.
    if (succeeded(answer) || answer.ecode() == kHoleChanged) return notify(onComplete, answer.data);
    showFailure(answer.data, Failure::Direction);
  });
}

void MineModel::getProgressMineview(Answer onComplete) {
  call(RequestRefs::CMD_DISTANE_PROGRESS, {}, {}, Failure::Direction, std::move(onComplete));
}

void MineModel::getQueryMineview(uint32_t fuin, int type, int idx, uint32_t queryuin,
                                 Callback<uint32_t, const Value&> onComplete) {
  const Value query = Value::map({{"fuin", fuin}, {"type", type}, {"idx", idx}, {"queryuin", queryuin}});
  send(RequestRefs::CMD_DISTANE_QUERY, query, {}, [this, fuin, onComplete](const RequestResultEvent& answer) {
    // A hole that is gone goes to the caller like a success; the ecode -102 tells the two apart.
    if (succeeded(answer) || answer.ecode() == kHoleGone) return notify(onComplete, fuin, answer.data);
    showFailure(answer.data, Failure::Direction);
  });
}

void MineModel::getRewardMineview(uint32_t fuin, int mineid, Answer onComplete) {
  call(RequestRefs::CMD_DISTANE_REWARD, Value::map({{"fuin", fuin}, {"mineid", mineid}}), {}, Failure::Direction,
       std::move(onComplete));
}

void MineModel::queryRemoteReward(uint32_t fuin, int mineid, Answer onComplete) {
  call(RequestRefs::CMD_DISTANE_QUERYREWARD, Value::map({{"fuin", fuin}, {"mineid", mineid}}), {}, Failure::Direction,
       std::move(onComplete));
}

// type and id return to the callback with the answer; miner does not.
void MineModel::getSkillMineview(int type, int miner, int id, Callback<int, int, const Value&> onComplete) {
  call(RequestRefs::CMD_DISTANE_SKILL, Value::map({{"type", type}, {"miner", miner}, {"id", id}}), {},
       Failure::Direction, [type, id, onComplete](const Value& answer) { notify(onComplete, type, id, answer); });
}

void MineModel::getAddBloodview(int type, int id, Callback<int, int, const Value&> onComplete) {
  call(RequestRefs::CMD_ADD_BLOOD, Value::map({{"type", type}, {"id", id}}), {}, Failure::Direction,
       [type, id, onComplete](const Value& answer) { notify(onComplete, type, id, answer); });
}

void MineModel::getCancelDispatchview(int mineid, int idx, uint32_t destuin, Answer onComplete) {
  call(RequestRefs::CMD_CANCEL_DISPATCH, Value::map({{"mineid", mineid}, {"idx", idx}, {"destuin", destuin}}), {},
       Failure::Direction, std::move(onComplete));
}

// Differs from sale in the command alone.
void MineModel::Newsale(int id, int num, Callback<> onComplete) {
  call(RequestRefs::CMD_MINE_NEW_SALE, Value::map({{"id", id}, {"num", num}}), {}, Failure::NetworkError,
       [onComplete](const Value&) { notify(onComplete); });
}

// No alert is shown from here. onError gets the server's answer after a refusal, but a map of
// errorType and errorContext after a lost request, so it has to cope with both shapes.
void MineModel::requestBuyBlood(int type, Callback<int, const Value&> onComplete, Answer onError) {
  send(
      RequestRefs::CMD_DISTANE_COMMONCGI, {}, form("buyBlood", {{"type", type}}),
      [type, onComplete, onError](const RequestResultEvent& answer) {
        if (succeeded(answer)) return notify(onComplete, type, answer.data);
        notify(onError, answer.data);
      },
      [onError](const RequestErrorEvent& failure) {
        notify(onError, Value::map({{"errorType", failure.errorType}, {"errorContext", failure.errorContext}}));
      });
}

// ---- Equipment.

void MineModel::chuanTuoRequest(int type, const EquipItem& equipObj, const MinerRecord& minerData,
                                EquipAnswer onComplete) {
  // cellId is the type of the equipment, which is also the key of its slot in useEquip.
  const Value query = Value::map({{"act", "dress"},
                                  {"type", type},
                                  {"miner", minerData.id()},
                                  {"idx", equipObj.idx()},
                                  {"id", equipObj.id()},
                                  {"cellId", equipObj.type()}});
  // The captured records are views, so the callback can pass them to minerAddEquip or
  // minerTuoEquip and change the stored data.
  call(RequestRefs::CMD_EQUIP_MINE, query, {}, Failure::Direction,
       [equipObj, minerData, onComplete](const Value& answer) { notify(onComplete, answer, equipObj, minerData); });
}

// onFailed runs after a refusal, once the alert is shown, and after a lost request too, so the
// caller hears of a failure either way. This is why it uses send and not call.
void MineModel::qiangHuaShengXingRequest(int type, const EquipItem& equipObj, const MinerRecord& minerData,
                                         EquipAnswer onComplete, Callback<> onFailed) {
  const Value query = Value::map({{"act", "up"},
                                  {"type", type},
                                  {"idx", equipObj.idx()},
                                  {"id", equipObj.id()},
                                  {"miner", minerData.id()},
                                  {"idType", equipObj.type()}});
  send(
      RequestRefs::CMD_EQUIP_MINE, query, {},
      [this, equipObj, minerData, onComplete, onFailed](const RequestResultEvent& answer) {
        if (succeeded(answer)) return notify(onComplete, answer.data, equipObj, minerData);
        showFailure(answer.data, Failure::Direction);
        notify(onFailed);
      },
      [onFailed](const RequestErrorEvent&) { notify(onFailed); });
}

void MineModel::checkLuckyPlayerRequest(Answer onComplete) {
  call(RequestRefs::CMD_EQUIP_MINE, Value::map({{"act", "worldRecord"}}), {}, Failure::Direction,
       std::move(onComplete));
}

void MineModel::checkSelfRecordRequest(Answer onComplete) {
  call(RequestRefs::CMD_EQUIP_MINE, Value::map({{"act", "selfRecord"}}), {}, Failure::Direction, std::move(onComplete));
}

// isFree is not part of the query; it is only carried through to the callback with the other
// parameters.
void MineModel::openQingTongRequest(int openType, const std::string& fenJieType, bool isFree,
                                    Callback<const Value&, int, const std::string&, bool> onComplete) {
  call(RequestRefs::CMD_EQUIP_MINE, Value::map({{"act", "qing_tong"}, {"id", openType}, {"resolve", fenJieType}}), {},
       Failure::Direction, [openType, fenJieType, isFree, onComplete](const Value& answer) {
         notify(onComplete, answer, openType, fenJieType, isFree);
       });
}

// Follows openQingTongRequest with another act and without isFree; openJinDingRequest differs from
// this one in the act alone.
void MineModel::openMiYinRequest(int openType, const std::string& fenJieType,
                                 Callback<const Value&, int, const std::string&> onComplete) {
  call(RequestRefs::CMD_EQUIP_MINE, Value::map({{"act", "miyin"}, {"id", openType}, {"resolve", fenJieType}}), {},
       Failure::Direction,
       [openType, fenJieType, onComplete](const Value& answer) { notify(onComplete, answer, openType, fenJieType); });
}

void MineModel::openJinDingRequest(int openType, const std::string& fenJieType,
                                   Callback<const Value&, int, const std::string&> onComplete) {
  call(RequestRefs::CMD_EQUIP_MINE, Value::map({{"act", "jin_ding"}, {"id", openType}, {"resolve", fenJieType}}), {},
       Failure::Direction,
       [openType, fenJieType, onComplete](const Value& answer) { notify(onComplete, answer, openType, fenJieType); });
}

// type is sent under the name id.
void MineModel::exchangeKeyRequest(int type, int num, Callback<const Value&, int, int> onComplete) {
  call(RequestRefs::CMD_EQUIP_MINE, Value::map({{"act", "exchange"}, {"id", type}, {"num", num}}), {},
       Failure::Direction, [type, num, onComplete](const Value& answer) { notify(onComplete, answer, type, num); });
}

// The query takes the selection as one comma-separated text, while the callback gets the list as
// it was passed. The lambda holds a copy, because the caller's vector may be gone when the answer
// arrives.
void MineModel::jingLianPageRequest(int type, const std::vector<std::string>& selStrArr,
                                    Callback<const Value&, int, const std::vector<std::string>&> onComplete) {
  call(RequestRefs::CMD_EQUIP_MINE, Value::map({{"act", "jing_lian"}, {"type", type}, {"list", join(selStrArr, ",")}}),
       {}, Failure::Direction,
       [type, selStrArr, onComplete](const Value& answer) { notify(onComplete, answer, type, selStrArr); });
}

}  // namespace tillora
