// The members page: the list with offices, the office menu, expelling, handing the leadership over, dismissing and
// leaving the family with their seven-day countdowns, and the window of applications to join.
#include <algorithm>

#include "game/app/IFarmApplication.h"
#include "game/debug/Debugger.h"
#include "game/model/PlayerData.h"
#include "game/modules/common/FriendService.h"
#include "game/modules/windows/family/FamilyModuleCtrlr.h"
#include "game/modules/windows/family/FamilyUi.h"
#include "game/utils/StringUtil.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

// The member list and the applications window both use this size; getPageItemAt must get the same
// one as initPage, or a tapped row would yield another record.
constexpr int kRows = 6;
constexpr int kMenuButtons = 5;
constexpr int kAvatarSide = 65;
constexpr uint32_t kRaiseColour = 0x009933;
constexpr uint32_t kLowerColour = 0xff6600;
// Office commands have two digits: the tens digit is 1 for a raise and 2 for a lowering, the last
// digit is the new office. Expelling leads to no office, hence a negative value that the tests for
// command > 0 tell apart.
constexpr int kExpel = -1;

std::string uinText(const Value& value) { return std::to_string(family::num(Value::map({{"v", value}}), "v")); }

int64_t countAt(const Value& list, int index) {
  return list.isList() && index < static_cast<int>(list.size()) ? family::num(Value::map({{"v", list[index]}}), "v")
                                                                : 0;
}

void addToCount(const Value& list, int index, int64_t change) {
  if (!list.isList() || index >= static_cast<int>(list.size())) return;
  list.setAt(static_cast<size_t>(index), countAt(list, index) + change);
}

}  // namespace

// Offices run from 1, the head of the family, to 5, an ordinary member. A smaller number means
// more rights, which is the direction of the comparisons below.
int FamilyModuleCtrlr::myLevel() const { return static_cast<int>(family::num(_homeData, "level")); }

// onViewClickHandler calls this before the page handlers. The tap that opens a popup is exempt;
// another tap, on the popup's own buttons too, hides it. The choice itself survives in
// _familyMemberOptionData and _tempApplyUserData, so those buttons still know their target.
void FamilyModuleCtrlr::hideMemberPopups(const std::string& name) {
  if (mainPageIs(6) && !name.starts_with("btnMemberOption")) family::setVisible(*_mainPanel, "memberJobUpPanel", false);
  if (_familyApproveListPanel && !name.starts_with("needApproveCell")) {
    family::setVisible(*_familyApproveListPanel, "userInfoPanel", false);
  }
}

void FamilyModuleCtrlr::onViewClickFamilyMember(const std::string& name) {
  if (const int row = family::rowAfter(name, "btnMemberOption")) return onOpenMemberOption(row);
  if (const int button = family::rowAfter(name, "btnMemberJob")) return onMemberJobCommand(button);
  if (const int row = family::rowAfter(name, "needApproveCell")) return onShowApplicant(row);
  if (name == "btnMemLess" || name == "btnMemNext") {
    // The page may step out of range here; onUpdateFamilyMemberUI stores what initPage clamped.
    // Going back from page 1 gives 0, which becomes 1 again.
    _memNowPage += name == "btnMemNext" ? 1 : -1;
    onUpdateFamilyMemberUI();
  } else if (name == "btnCancelDemise") {
    request("leave", {{"id", 2}}, &FamilyModuleCtrlr::onRespCancelDemise);
  } else if (name == "btnDeleFamily" || name == "btnCancelDeleteFamily") {
    if (!amPatriarch()) return app_.showAlert("您的权限不足，族长才有权限哦。");
    // The id comes back in postParam, where onRespDismiss reads it to tell a start, 1, from a
    // withdrawal, 2.
    request("dismiss", {{"id", name == "btnDeleFamily" ? 1 : 2}}, &FamilyModuleCtrlr::onRespDismiss);
  } else if (name == "btnOutFamily") {
    confirm("确认要退出家族么？", &FamilyModuleCtrlr::onOutConfirm);
  } else if (name == "btnNeedApproveList") {
    onOpenApproveList();
  } else if (name == "btnApproveLess" || name == "btnApproveNext") {
    _approveNowPage += name == "btnApproveNext" ? 1 : -1;
    onUpdateFamilyNeedApproveListUI();
  } else if ((name == "btnAcceptApply" || name == "btnRejectApply") && _tempApplyUserData.isMap()) {
    // Until onShowApplicant has picked someone, _tempApplyUserData is no map and the tap does
    // nothing. onRespCheck reads id and user from postParam, so choosing another row meanwhile
    // does not disturb it.
    request("check", {{"id", name == "btnAcceptApply" ? 1 : 2}, {"user", family::num(_tempApplyUserData, "Lumo")}},
            &FamilyModuleCtrlr::onRespCheck);
  } else if (name == "btnDeleAllApply") {
    confirm("确认要拒绝所有申请么？", &FamilyModuleCtrlr::onRefuseAllConfirm);
  } else if (name == "btnFamilyApproveClose") {
    closeSubView();
    // While _familyApproveListPanel is set, onRespUserNickSuccess redraws the applications instead
    // of the members, and a kept applicant would still count as chosen when the window opens
    // again.
    _tempApplyUserData = Value();
    _familyApproveListPanel = nullptr;
  }
}

// ---- The page.

void FamilyModuleCtrlr::onEnterMemberPage() {
  if (!mainPageIs(6)) return;
  MovieClip& page = *_mainPanel;
  for (int row = 1; row <= kRows; ++row) {
    const std::string cell = "memCell" + std::to_string(row) + "/";
    for (const char* field : {"nameT", "lvT", "zwT", "gxT", "gxT1", "ztT"}) family::setText(page, cell + field, "");
    family::setFrame(page, cell + "bg", row % 2 == 1 ? 2 : 1);
    family::setVisible(page, "btnMemberOption" + std::to_string(row), false);
  }
  family::setVisible(page, "btnNeedApproveList", myLevel() <= 3);
  family::setVisible(page, "memberJobUpPanel", false);
  // Type 201 makes onTimerHandler call onUpdateFamilyLeaveUI. The timer starts before the list
  // arrives and is stopped by the first update that finds no countdown.
  _timerType = 201;
  startTimer();
  request("manager", {{"manager_type", "look"}}, &FamilyModuleCtrlr::onRespMemberList);
}

void FamilyModuleCtrlr::onRespMemberList(const RequestResultEvent& answer) {
  Value::List members = answer["member"].isList() ? answer["member"].values() : Value::List();
  std::erase_if(members, [](const Value& member) { return !member.isMap(); });
  // Lower office numbers come first, then the higher contribution; full ties keep the order of the
  // answer. Offices and contributions of (5, 300), (1, 10), (5, 900) become (1, 10), (5, 900), (5,
  // 300).
  std::ranges::stable_sort(members, [](const Value& a, const Value& b) {
    if (family::num(a, "level") != family::num(b, "level")) return family::num(a, "level") < family::num(b, "level");
    return family::num(a, "contribution") > family::num(b, "contribution");
  });
  _familyMembersList = Value::list(std::move(members));
  onUpdateFamilyMemberUI();
}

void FamilyModuleCtrlr::onUpdateFamilyMemberUI() {
  if (!mainPageIs(6)) return;
  // initPage calls this for each row, with an empty value past the end of the list. Such a row is
  // cleared and loses its option button, or the previous page would show through.
  const PageFiller filler = [this](int row, MovieClip& page, const Value& member) {
    const std::string cell = "memCell" + std::to_string(row) + "/";
    const bool filled = member.isMap();
    family::setText(page, cell + "nameT", filled ? displayName(member["uin"]) : "");
    family::setText(page, cell + "lvT", filled ? family::show(member["farm_lv"]) : "");
    family::setText(page, cell + "zwT", filled ? getJobName(static_cast<int>(family::num(member, "level"))) : "");
    family::setText(page, cell + "gxT", filled ? std::to_string(family::num(member, "week_contribution")) : "");
    family::setText(page, cell + "gxT1", filled ? std::to_string(family::num(member, "contribution")) : "");
    family::setText(page, cell + "ztT", !filled ? "" : family::num(member, "status") == 0 ? "不活跃" : "活跃");
    family::setVisible(page, "btnMemberOption" + std::to_string(row), filled);
  };
  _memNowPage =
      initPage(*_mainPanel, _familyMembersList, kRows, _memNowPage, filler, "btnMemLess", "btnMemNext", "memPageT")
          .shown;
  // The first call draws the countdowns and can only stop the timer; onCheckLeaveTimer starts it
  // again when a handover or dismissal has just begun.
  onUpdateFamilyLeaveUI();
  onCheckLeaveTimer();
  checkNeedRequestPageNick(_familyMembersList, "uin", _memNowPage, kRows);
}

// Runs on each timer tick and each redraw of the page. Time left is start plus duration minus now:
// if the duration is seven days in seconds, 604800, a handover begun an hour ago has 601200 left,
// shown as 167:00:00.
void FamilyModuleCtrlr::onUpdateFamilyLeaveUI() {
  if (!mainPageIs(6)) return;
  MovieClip& page = *_mainPanel;
  const int own = myLevel();
  const int64_t at = static_cast<int64_t>(now());
  bool running = false;
  if (page.find("btnCancelDemise")) {
    const int64_t successor = family::num(_familyData, "next_patriarch");
    if (successor > 0) {
      family::setVisible(page, "btnCancelDemise", own == 1);
      const int64_t left = family::num(_familyData, "out_patriarch_ts") - at + DEMISE_FAMILY_CD_TIME;
      if (left > 0) {
        running = true;
        if (const Ref<TextField> text = page.find("demiseT").as<TextField>()) {
          text->setHtmlText("<font color='#ff6600'>" + timeToStr(left) + "</font><font color='#333333'>后传位给<br>" +
                            "</font><font color='#ff6600'>" +
                            StringUtil::htmlEscape(displayName(_familyData["next_patriarch"])) + "</font>");
        }
      } else {
        // The countdown has run out. For the old head _homeData still says office 1, so the
        // windows close, and the index request on reopening loads it anew; other members just lose
        // the text.
        family::setText(page, "demiseT", "");
        if (own == 1) {
          closeWndALL();
          return app_.showAlert("家族传位成功，请重新打开家族查看。");
        }
      }
    } else {
      family::setVisible(page, "btnCancelDemise", false);
      family::setText(page, "demiseT", "");
    }
  }
  if (page.find("btnDeleFamily")) {
    const int64_t dismissed = family::num(_familyData, "dismiss_ts");
    const bool dismissing = dismissed > 0;
    family::setVisible(page, "btnCancelDeleteFamily", dismissing && own == 1);
    family::setVisible(page, "btnDeleFamily", !dismissing && own == 1);
    family::setVisible(page, "btnOutFamily", own != 1);
    family::setText(page, "deleteT", "");
    if (dismissing) {
      const int64_t left = dismissed - at + DELETE_FAMILY_CD_TIME;
      if (left > 0) {
        running = true;
        family::setText(page, "deleteT", timeToStr(left) + "\n后解散家族");
      } else {
        closeWndALL();
        return app_.showAlert("家族已解散。");
      }
    }
  }
  if (!running) closeTimer();
}

// Restarts the tick that onUpdateFamilyLeaveUI may have stopped. A timestamp of 0 gives a large
// negative rest and counts as not running. startTimer leaves a running timer alone, so redraws add
// no second one.
void FamilyModuleCtrlr::onCheckLeaveTimer() {
  const int64_t at = static_cast<int64_t>(now());
  const bool handingOver = family::num(_familyData, "out_patriarch_ts") - at + DEMISE_FAMILY_CD_TIME > 0;
  const bool dismissing = family::num(_familyData, "dismiss_ts") - at + DELETE_FAMILY_CD_TIME > 0;
  if (!handingOver && !dismissing) return closeTimer();
  _timerType = 201;
  startTimer();
}

// ---- The office menu.

void FamilyModuleCtrlr::onOpenMemberOption(int row) {
  const Value member = getPageItemAt(_familyMembersList, _memNowPage, kRows, row);
  if (!member.isMap() || !mainPageIs(6)) return;
  const int own = myLevel();
  const int theirs = static_cast<int>(family::num(member, "level"));
  if (theirs == 1) return app_.showAlert("不能操作族长职位。");
  if (app_.hostPlayer() && uinText(member["uin"]) == app_.hostPlayer()->uin)
    return app_.showAlert("不能操作自己的职位！");
  if (own > 3) return app_.showAlert("您的职位没有操作权限！");
  if (own > theirs) return app_.showAlert("您不能操作职位高的成员。");

  // Both are kept for the later tap: button n of the menu stands for entry n - 1 of
  // _familyMemberOptionCmds, so labels and commands must come from the same pass.
  _familyMemberOptionData = member;
  _familyMemberOptionCmds.clear();
  static const std::map<int, std::vector<int>> kCandidates = {
      {5, {14, 13, 12, kExpel}}, {4, {13, 12, 25, kExpel}}, {3, {12, 24, 25, kExpel}}, {2, {23, 24, 25, 11, kExpel}}};
  if (own < theirs && kCandidates.contains(theirs)) {
    for (const int command : kCandidates.at(theirs)) {
      // The player's office decides what remains. For a member of office 5, a player of office 2
      // keeps 14, 13 and kExpel, which move up to buttons 1 to 3; a player of office 3 keeps only
      // 14.
      const bool allowed = command == 14 || command == 25 || command == 24 ? own <= 3
                           : command == 13 || command == 23                ? own <= 2
                           : command == 12 || command == 11                ? own == 1
                                                                           : own <= 2 && own < theirs;
      if (allowed) _familyMemberOptionCmds.push_back(command);
    }
  }
  MovieClip& page = *_mainPanel;
  const Value seats = _familyData["manager"];
  const Value caps = _familyData["m_config"];
  const auto seatsOf = [&](int office) {
    return "(" + std::to_string(countAt(seats, office - 1)) + "/" + std::to_string(countAt(caps, office - 1)) + ")";
  };
  for (int button = 1; button <= kMenuButtons; ++button) {
    const std::string name = "memberJobUpPanel/btnMemberJob" + std::to_string(button);
    const bool used = button <= static_cast<int>(_familyMemberOptionCmds.size());
    family::setVisible(page, name, used);
    if (!used) continue;
    const int command = _familyMemberOptionCmds[button - 1];
    const std::string label = command == 14   ? "提升为精英" + seatsOf(4)
                              : command == 13 ? "提升为长老" + seatsOf(3)
                              : command == 12 ? "提升为副族长" + seatsOf(2)
                              : command == 11 ? "提升为族长"
                              : command == 25 ? "降为普通成员"
                              : command == 24 ? "降为精英"
                              : command == 23 ? "降为长老"
                                              : "强制踢出家族";
    if (const Ref<TextField> text = page.find(name + "/labelT").as<TextField>()) {
      text->setText(label);
      // Raises are 11 to 14. The lower bound is needed because kExpel, -1, is also below 20 and
      // would get the raise colour.
      text->setTextColor(command > 0 && command < 20 ? kRaiseColour : kLowerColour);
    }
  }
  const Ref<DisplayObject> panel = page.find("memberJobUpPanel");
  const Ref<DisplayObject> option = page.find("btnMemberOption" + std::to_string(row));
  if (panel && option) {
    // The menu sits level with the tapped row but ends at least 20 above the page's lower edge:
    // with the row at 400, the edge at 500 and a menu 150 high, it goes to 330.
    panel->setY(std::min(option->y(), page.localBounds().bottom() - panel->height() - 20));
    panel->setVisible(true);
  }
}

void FamilyModuleCtrlr::onMemberJobCommand(int button) {
  if (button > static_cast<int>(_familyMemberOptionCmds.size()) || !_familyMemberOptionData.isMap()) return;
  const int command = _familyMemberOptionCmds[button - 1];
  if (command > 0) return sendMemberCommand(command);
  confirm("确认要把该玩家踢出家族么？", &FamilyModuleCtrlr::onKickConfirm);
}

void FamilyModuleCtrlr::onKickConfirm(const std::string& button) {
  if (button == "btnOK") sendMemberCommand(kExpel);
}

void FamilyModuleCtrlr::sendMemberCommand(int command) {
  const Value& member = _familyMemberOptionData;
  if (!member.isMap()) return;
  // The last digit is the new office, 13 giving 3 and 25 giving 5; expelling is sent as office 6,
  // which onRespMemberModify takes as removal.
  const int office = command > 0 ? command % 10 : 6;
  const Value seats = _familyData["manager"];
  const Value caps = _familyData["m_config"];
  // Seats are checked before sending, for lowerings too: command 24 needs a free seat in office 4
  // just as 14 does. Without a seat configuration the limit counts as 0 and the office as full.
  if (office == 4 && countAt(caps, 3) <= countAt(seats, 3)) return app_.showAlert("精英人数已满。");
  if (office == 3 && countAt(caps, 2) <= countAt(seats, 2)) return app_.showAlert("长老人数已满。");
  if (office == 2 && countAt(caps, 1) <= countAt(seats, 1)) return app_.showAlert("副族长人数已满。");
  // The pending successor keeps their office until the handover is withdrawn; without one,
  // next_patriarch is 0 and matches no real number.
  if (uinText(_familyData["next_patriarch"]) == uinText(member["uin"])) {
    return app_.showAlert("取消传位后才能操作此成员哦。");
  }
  const int64_t uin = family::num(member, "uin");
  // Raising to office 1 does not go through the manager act: it starts the handover, and
  // onRespDemise begins the countdown.
  if (office == 1) return request("leave", {{"id", 1}, {"user", uin}}, &FamilyModuleCtrlr::onRespDemise);
  request("manager", {{"id", office}, {"member", uin}, {"manager_type", "modify"}},
          &FamilyModuleCtrlr::onRespMemberModify);
}

// The change is applied to the lists at hand instead of loading them again, using the sent fields
// found in postParam. A member who is not listed is logged, and the page is still redrawn.
void FamilyModuleCtrlr::onRespMemberModify(const RequestResultEvent& answer) {
  const std::string uin = uinText(answer.postParam["member"]);
  const int office = static_cast<int>(family::num(answer.postParam, "id"));
  const Value seats = _familyData["manager"];
  if (_familyMembersList.isList()) {
    Value::List& members = _familyMembersList.items();
    const auto found = std::ranges::find_if(members, [&](const Value& entry) { return uinText(entry["uin"]) == uin; });
    if (found == members.end()) {
      Debugger::log("The member whose office changed is not listed");
    } else {
      const int old = static_cast<int>(family::num(*found, "level"));
      // Only offices 2 to 4 are counted here. Lowering from 3 to 4 takes one from index 2 and adds
      // one at index 3; raising from 5 to 4 only adds.
      if (old >= 2 && old <= 4) addToCount(seats, old - 1, -1);
      if (office == 6) {
        // erase invalidates found, so the old office has to be read before this.
        members.erase(found);
      } else {
        if (office >= 2 && office <= 4) addToCount(seats, office - 1, 1);
        found->set("level", office);
      }
    }
  }
  onUpdateFamilyMemberUI();
  app_.showAlert("操作成功。");
}

void FamilyModuleCtrlr::onRespDemise(const RequestResultEvent& answer) {
  // Both fields must be set before the redraw: a successor with a timestamp of 0 would look like a
  // finished countdown, and onUpdateFamilyLeaveUI would close the head's windows.
  _familyData.set("next_patriarch", answer.postParam["user"]);
  _familyData.set("out_patriarch_ts", static_cast<int64_t>(now()));
  onUpdateFamilyMemberUI();
  app_.showAlert("操作成功。");
}

void FamilyModuleCtrlr::onRespCancelDemise(const RequestResultEvent&) {
  _familyData.set("next_patriarch", 0);
  _familyData.set("out_patriarch_ts", 0);
  onUpdateFamilyMemberUI();
  app_.showAlert("您取消了族长传位。");
}

void FamilyModuleCtrlr::onRespDismiss(const RequestResultEvent& answer) {
  // The start is stamped with now() when the answer arrives, so the countdown runs without another
  // request; id 2 clears it.
  _familyData.set("dismiss_ts", family::num(answer.postParam, "id") == 1 ? static_cast<int64_t>(now()) : 0);
  onUpdateFamilyMemberUI();
  app_.showAlert("操作成功。");
}

void FamilyModuleCtrlr::onOutConfirm(const std::string& button) {
  if (button != "btnOK") return;
  if (amPatriarch()) return app_.showAlert("需要转移族长职务才能推出！");
  request("out", {}, &FamilyModuleCtrlr::onRespOut);
}

void FamilyModuleCtrlr::onRespOut(const RequestResultEvent&) {
  app_.showAlert("您成功退出了家族。");
  closeWndALL();
  _mainPanel = nullptr;
}

// ---- Applications to join.

void FamilyModuleCtrlr::onOpenApproveList() {
  _familyApproveListPanel = showWndSub("ui.familyModule.WndNeedApprove");
  if (!_familyApproveListPanel) return;
  request("familyapply", {}, &FamilyModuleCtrlr::onRespApproveList);
  onUpdateFamilyNeedApproveListUI();
}

void FamilyModuleCtrlr::onRespApproveList(const RequestResultEvent& answer) {
  Value::List records = answer["record"].isList() ? answer["record"].values() : Value::List();
  std::erase_if(records, [](const Value& record) { return !record.isMap(); });
  _approveList = Value::list(std::move(records));
  onUpdateFamilyNeedApproveListUI();
}

void FamilyModuleCtrlr::onUpdateFamilyNeedApproveListUI() {
  if (!_familyApproveListPanel) return;
  const PageFiller filler = [this](int row, MovieClip& window, const Value& record) {
    const std::string cell = "needApproveCell" + std::to_string(row) + "/";
    const bool filled = record.isMap();
    // A row without an applicant stays, blank on its background.
    family::setVisible(window, "needApproveCell" + std::to_string(row), true);
    family::setVisible(window, cell + "lookMark", filled);
    family::setFrame(window, cell + "bg", row % 2 == 1 ? 2 : 1);
    family::setText(window, cell + "timeT", filled ? family::monthDayHour(family::num(record, "apply_ts")) : "");
    family::setText(window, cell + "nameT", filled ? displayName(record["Lumo"]) : "");
    family::setText(window, cell + "lvT", filled ? std::to_string(family::num(record, "farm_lv")) + "级" : "");
  };
  _approveNowPage = initPage(*_familyApproveListPanel, _approveList, kRows, _approveNowPage, filler, "btnApproveLess",
                             "btnApproveNext", "approvePageT")
                        .shown;
  // After a redraw the rows may hold other applicants, so the details panel beside them is taken
  // away.
  family::setVisible(*_familyApproveListPanel, "userInfoPanel", false);
  // Application records carry the number under Lumo, member records under uin.
  checkNeedRequestPageNick(_approveList, "Lumo", _approveNowPage, kRows);
}

void FamilyModuleCtrlr::onShowApplicant(int row) {
  if (!_familyApproveListPanel) return;
  const Value record = getPageItemAt(_approveList, _approveNowPage, kRows, row);
  if (!record.isMap()) return;
  _tempApplyUserData = record;
  MovieClip& window = *_familyApproveListPanel;
  const Ref<MovieClip> panel = family::clipAt(window, "userInfoPanel");
  if (!panel) return;
  const Ref<Container> holder = panel->find("headHolder").as<Container>();
  if (holder) {
    // Without this the avatars of earlier applicants would pile up in the holder.
    holder->removeChildren(true);
    holder->addChild(friends::avatar(app_, uinText(record["Lumo"]), kAvatarSide));
  }
  family::setText(*panel, "nameT", displayName(record["Lumo"]));
  family::setText(*panel, "lvnc", std::to_string(family::num(record, "farm_lv")) + "级");
  family::setText(*panel, "lvmc", std::to_string(family::num(record, "pasture_lv")) + "级");
  if (const Ref<DisplayObject> cell = window.find("needApproveCell" + std::to_string(row))) {
    panel->setY(std::min(cell->y(), window.localBounds().bottom() - panel->height() - 20));
  }
  panel->setVisible(true);
}

void FamilyModuleCtrlr::onRespCheck(const RequestResultEvent& answer) {
  const std::string user = uinText(answer.postParam["user"]);
  Value::List& records = _approveList.items();
  const auto found =
      std::ranges::find_if(records, [&](const Value& record) { return uinText(record["Lumo"]) == user; });
  Value applicant;
  if (found != records.end()) {
    // Copied out before erase, since the new member's farm level is taken from it below.
    applicant = *found;
    records.erase(found);
  }
  onUpdateFamilyNeedApproveListUI();
  if (family::num(answer.postParam, "id") != 1) return app_.showAlert("您已拒绝了该玩家的申请。");
  app_.showAlert("您同意了该玩家的申请");
  if (_familyMembersList.isList()) {
    // Added at the end without sorting, which fits the order of onRespMemberList: office 5 with no
    // contribution comes last. If the list was never loaded nothing is added, and entering the
    // members page requests it.
    _familyMembersList.push(Value::map({{"uin", answer.postParam["user"]},
                                        {"contribution", 0},
                                        {"week_contribution", 0},
                                        {"day_contribution_ts", 0},
                                        {"farm_lv", family::num(applicant, "farm_lv")},
                                        {"ts", 0},
                                        {"status", 0},
                                        {"level", 5}}));
  }
  onUpdateFamilyMemberUI();
}

void FamilyModuleCtrlr::onRefuseAllConfirm(const std::string& button) {
  if (button != "btnOK") return;
  if (!amPatriarch()) return app_.showAlert("您的权限不足，族长才有权限哦。");
  request("refuseall", {}, &FamilyModuleCtrlr::onRespRefuseAll);
}

void FamilyModuleCtrlr::onRespRefuseAll(const RequestResultEvent&) {
  // The answer itself is not read; emptying the local list makes initPage blank the rows and go
  // back to page 1.
  _approveList = Value::list();
  onUpdateFamilyNeedApproveListUI();
  app_.showAlert("拒绝成功。");
}

}  // namespace tillora
