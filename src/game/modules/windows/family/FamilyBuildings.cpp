// The buildings page: the main building (the family level), the house (member places) and the shop (goods), each
// with its next step's cost and time and a countdown while it is being raised. A finished step is applied at once
// from its start and duration.
#include <algorithm>

#include "game/app/IFarmApplication.h"
#include "game/modules/windows/family/FamilyModuleCtrlr.h"
#include "game/modules/windows/family/FamilyUi.h"
#include "runtime/display/MovieClip.h"

namespace tillora {
namespace {

constexpr int kHour = 3600;

// Ties a building type to the fields of _familyData that hold its level and the start of its
// running step, and to the line of text the page shows for it.
struct Kind {
  const char* levelField;
  const char* startField;
  const char* tips;
};
// The order is fixed: type 1, 2 or 3 is found at index type - 1, both here and in
// _familyBuildsArr.
constexpr Kind kKinds[] = {{"lv", "upfamily_ts", "提升家族等级"},
                           {"rep_lv", "rep_ts", "增加家族人员数量"},
                           {"shop_lv", "shop_ts", "增加商品数量"}};

// The duration of a building's step from the level it has.
int64_t stepSeconds(int type, int level) {
  // The main building's row is read at the level it has, the other two at the level they are going
  // to. A house at level 2 therefore takes row 3, and a time of 5 there gives 5 * 3600 = 18000
  // seconds. A missing row gives 0.
  if (type == 1) {
    const auto* row = family::getMainBuildingConfigAt(level);
    return row ? int64_t{row->needTime} * kHour : 0;
  }
  if (type == 2) {
    const auto* row = family::getHouseConfigAt(level + 1);
    return row ? int64_t{row->time} * kHour : 0;
  }
  const auto* row = family::getShopConfigAt(level + 1);
  return row ? int64_t{row->time} * kHour : 0;
}

}  // namespace

// A type other than 1 or 2 is taken as the shop, as in stepSeconds.
int FamilyModuleCtrlr::maxLevelOf(int type) const {
  return type == 1 ? MAX_MAIN_BUILDING_LEVEL : type == 2 ? MAX_HOUSE_LEVEL : MAX_SHOP_LEVEL;
}

// A start of 0 means that no step is under way. The end itself no longer counts as running: with a
// start of 1000 and a cost of 3600 the step runs at 4599 and is over at 4600. The test for
// finished steps in onInitBuildingsData uses the same border.
bool FamilyModuleCtrlr::isRunning(const Building& building, int64_t at) const {
  return building.startTime > 0 && building.startTime + building.costTime > at;
}

// Settles finished steps in _familyData and then rebuilds _familyBuildsArr from it. The list ends
// up with three entries in type order, which is what lets other methods index it by type - 1.
void FamilyModuleCtrlr::onInitBuildingsData() {
  const auto at = static_cast<int64_t>(now());
  _familyBuildsArr.clear();
  for (int type = 1; type <= 3; ++type) {
    const Kind& kind = kKinds[type - 1];
    const int level = static_cast<int>(family::num(_familyData, kind.levelField));
    const int64_t start = family::num(_familyData, kind.startField);
    // The duration must come from the level before the raise. A main building at level 3 with a
    // start of 1000 and a needTime of 1 ends at 4600, and from then on becomes level 4.
    if (start > 0 && start + stepSeconds(type, level) <= at) {
      // Clearing the start keeps the next call from raising the level a second time for the same
      // step. At the top level the start is cleared and the level stays.
      _familyData.set(kind.startField, 0);
      if (level < maxLevelOf(type)) _familyData.set(kind.levelField, level + 1);
    }
    Building entry;
    entry.type = type;
    // Level and start are read again because the block above may just have changed them. The cost
    // and time that follow thus belong to the next step.
    entry.lvl = static_cast<int>(family::num(_familyData, kind.levelField));
    entry.startTime = family::num(_familyData, kind.startField);
    entry.costTime = stepSeconds(type, entry.lvl);
    entry.tips = kind.tips;
    // For the main building only the price is filled in, while reqLv and nextEff stay as a new
    // Building has them.
    if (type == 1) {
      if (const auto* row = family::getMainBuildingConfigAt(entry.lvl)) entry.costZiJin = row->zj;
    } else if (type == 2) {
      if (const auto* row = family::getHouseConfigAt(entry.lvl + 1)) {
        entry.costZiJin = row->zj;
        entry.reqLv = row->zjd;
        entry.nextEff = row->effect;
      }
    } else if (const auto* row = family::getShopConfigAt(entry.lvl + 1)) {
      entry.costZiJin = row->zj;
      entry.reqLv = row->zjd;
      entry.nextEff = row->ef;
    }
    _familyBuildsArr.push_back(entry);
  }
}

void FamilyModuleCtrlr::onUpdateFamilyBuildingUI() {
  if (!mainPageIs(7)) return;
  // Must come before the family level is read below: a main building that has just finished then
  // already counts towards what the house and the shop require.
  onInitBuildingsData();
  MovieClip& page = *_mainPanel;
  const auto at = static_cast<int64_t>(now());
  const int64_t familyLevel = family::num(_familyData, "lv");
  for (const Building& building : _familyBuildsArr) {
    const std::string k = std::to_string(building.type);
    const std::string cell = "building" + k + "/";
    const std::string button = "btnBuildingLvUp" + k;
    const bool atTop = family::num(_familyData, kKinds[building.type - 1].levelField) >= maxLevelOf(building.type);
    family::setText(page, cell + "zyT", building.tips);
    family::setText(page, cell + "zjT", std::to_string(building.costZiJin));
    family::setText(page, cell + "lvT", "等级：" + std::to_string(building.lvl) + "级");
    family::setText(page, cell + "reqLvT", "");
    // Frames count from 1, so a building at level 0 shows frame 1.
    family::setFrame(page, cell + "pic", building.lvl + 1);
    // The price written above is replaced here, since there is no next step to pay for.
    if (atTop) {
      family::setText(page, cell + "xgT", "已满级");
      family::setText(page, cell + "zjT", "--");
      family::setText(page, cell + "timeT", "--");
    } else {
      family::setText(page, cell + "xgT",
                      building.type == 1   ? ""
                      : building.type == 2 ? "升级成员数量+" + std::to_string(building.nextEff)
                                           : "升级商品数量+" + std::to_string(building.nextEff));
    }
    const bool running = isRunning(building, at);
    // A running step shows the time left and locks its button. After this,
    // onUpdateBuildingLevelUpTimer rewrites just the time text, until a step runs out and the
    // whole page is drawn again.
    if (running) {
      family::setText(page, cell + "tslabelT", "剩余时间：");
      family::setText(page, cell + "timeT", timeToStr(building.startTime + building.costTime - at));
      family::setEnabled(page, button, false);
      _timerType = 202;
      startTimer();
    } else {
      family::setText(page, cell + "tslabelT", "消耗时间：");
      if (!atTop) family::setText(page, cell + "timeT", timeToStr(building.costTime));
    }
    family::setVisible(page, button, !atTop);
    // The button is hidden at the top level, so whether it is enabled no longer matters.
    if (atTop) continue;
    // A building whose required family level is not reached stays locked even when idle. One that
    // is running and meets the requirement keeps the lock set above.
    if (building.reqLv > familyLevel) {
      family::setText(page, cell + "reqLvT", "需家族等级" + std::to_string(building.reqLv) + "级");
      family::setEnabled(page, button, false);
    } else if (!running) {
      family::setEnabled(page, button, true);
    }
  }
}

void FamilyModuleCtrlr::onUpdateBuildingLevelUpTimer() {
  if (!mainPageIs(7)) return closeTimer();
  const auto at = static_cast<int64_t>(now());
  for (const Building& building : _familyBuildsArr) {
    if (building.startTime <= 0) continue;
    if (!isRunning(building, at)) {
      // The timer is closed before the redraw because the redraw starts it again if another
      // building is still running. Returning at once matters too: the redraw rebuilds
      // _familyBuildsArr, so the loop must not go on over it.
      closeTimer();
      return onUpdateFamilyBuildingUI();
    }
    family::setText(*_mainPanel, "building" + std::to_string(building.type) + "/timeT",
                    timeToStr(building.startTime + building.costTime - at));
  }
}

void FamilyModuleCtrlr::onViewClickFamilyBuilding(const std::string& name) {
  if (name == "kjTab") return app_.showAlert("敬请期待。");
  // The prefix has 15 characters, so a length of 16 leaves room for exactly one character after
  // it.
  if (!name.starts_with("btnBuildingLvUp") || name.size() != 16) return;
  // "btnBuildingLvUp2" gives 2. A character that is not a digit from 1 to 3 falls outside the
  // range tested next.
  const int type = name.back() - '0';
  if (type < 1 || type > 3 || !mainPageIs(7)) return;
  if (myLevel() != 1 && myLevel() != 2) return app_.showAlert("族长或副族长才可升级建筑哦。");
  // The tap is tested on the page as it now stands: an upgrade that has run out since the last drawing shows as done.
  onUpdateFamilyBuildingUI();
  // The index is valid because the redraw has just filled all three entries. The argument is a
  // reference into that list, so the list must not be rebuilt while the checks still read it.
  requestLevelUpFamilyBuilding(_familyBuildsArr[type - 1]);
}

// Tests the top level, the required family level, a running step and the fund, in that order, and
// the first that fails gives the message. A fund equal to the price is enough.
void FamilyModuleCtrlr::requestLevelUpFamilyBuilding(const Building& building) {
  if (building.lvl >= maxLevelOf(building.type)) return app_.showAlert("已达等级上限。");
  if (building.reqLv > family::num(_familyData, "lv")) {
    return app_.showAlert("需家族等级达到：" + std::to_string(building.reqLv) + "级");
  }
  if (isRunning(building, static_cast<int64_t>(now()))) return app_.showAlert("升级等待中。");
  if (building.costZiJin > family::num(_familyData, "coin")) return app_.showAlert("家族资金不足。");
  // The type travels as "id" and comes back in postParam, where the answer's handler finds out
  // which building was paid for.
  request("upgrade", {{"id", building.type}}, &FamilyModuleCtrlr::onRespLevelUpFamilyBuilding);
}

void FamilyModuleCtrlr::onRespLevelUpFamilyBuilding(const RequestResultEvent& answer) {
  const int64_t type = family::num(answer.postParam, "id");
  // The price is taken from the list entry, so this has to happen before the redraw below rebuilds
  // the list. The range test also covers a list that is still empty.
  if (type >= 1 && type <= static_cast<int64_t>(_familyBuildsArr.size())) {
    _familyData.set("coin", family::num(_familyData, "coin") - _familyBuildsArr[type - 1].costZiJin);
  }
  // Only start times present in the answer are stored, and a building the answer does not mention
  // keeps the one it has.
  for (const char* field : {"rep_ts", "shop_ts", "upfamily_ts"}) {
    if (answer.data.has(field)) _familyData.set(field, answer[field]);
  }
  onUpdateFamilyBuildingUI();
  onUpdateBuildingLevelUpTimer();
}

}  // namespace tillora
