/*
 * Handles the applications to join the team, and also leaving or dissolving it. init draws empty
 * cells, sets the buttons by the player's role and requests the applications, which then fill
 * list_ page by page. Answers and dissolutions are written into the shared model records after the
 * server replies, and the hall is told of new members. The dissolution countdown is worked out
 * from the model's disbandTime at each tick, so it goes on correctly after the panel has been
 * shut.
 */
#include "game/modules/mainscene/mine/cooperative/WndNeedApprovePanel.h"

#include <algorithm>

#include "game/app/IFarmApplication.h"
#include "game/debug/Debugger.h"
#include "game/managers/FarmPopUpManager.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/cooperative/CooperativeKit.h"
#include "game/modules/mainscene/mine/cooperative/CooperativePanel.h"
#include "game/modules/mainscene/mine/model/CooperativeRecords.h"
#include "game/modules/mainscene/mine/popups/alert/MineAlert.h"
#include "game/utils/EmbedFont.h"
#include "runtime/core/Date.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Art.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr double kEnlarge = 1.1;
// Two separate sets of request codes follow: 1 and 2 answer an application, while 1 to 3 are the
// disband request's actions. The same number means different things in each.
constexpr int kReject = 1;
constexpr int kAccept = 2;
constexpr int kDissolve = 1;
constexpr int kLeave = 2;
constexpr int kCancel = 3;

std::string dateText(double seconds) {
  // Date::at is given milliseconds, hence the factor. Month and day are not padded: month 3, day 5
  // ends in ".3.5".
  const Date date = Date::at(seconds * 1000);
  return toText(date.year) + "." + toText(date.month) + "." + toText(date.day);
}

}  // namespace

WndNeedApprovePanel::WndNeedApprovePanel(IFarmApplication& app, Weak<CooperativePanel> hall, Ref<MineModel> mineModel)
    : app_(app), hall_(std::move(hall)), mineModel_(std::move(mineModel)) {}

void WndNeedApprovePanel::init() {
  MineViewBase::init();
  setName("WndNeedApprovePanel");
  _scale *= kEnlarge;
  setScale(_scale);
  skin_ = addChild(art::clip("WndNeedApprove"));
  for (const char* name :
       {"closeBtn", "btntzLess", "btntzNext", "DropOutBtn", "CooperativeDisbandBtn", "ChanelDisbandBtn"})
    initBtn(&skin_->child(name));
  for (int row = 1; row <= PAGE_SIZE; ++row) {
    // The two buttons have the same names in every cell, so onTouchEnd learns the row from the
    // parent cell's name.
    const std::string cell = "needApproveCell" + toText(row);
    initBtn(&skin_->child(cell + "/btnRejectApply"));
    initBtn(&skin_->child(cell + "/btnAcceptApply"));
  }
  drawPage();
  // Position 1 is the president, who may dissolve the team or cancel that; others may only leave.
  // The role must be set before onInitToStage, which draws the dissolution for the president alone
  // and so leaves the buttons hidden below out of sight.
  role_ = mineModel_->positionFun(mineModel_->_cooperativeList.member_list()).position;
  const bool president = role_ == 1;
  skin_->child("DropOutBtn").setVisible(!president);
  if (!president) {
    skin_->child("CooperativeDisbandBtn").setVisible(false);
    skin_->child("ChanelDisbandBtn").setVisible(false);
    skin_->text("deleteT").setText("");
  }
  mineModel_->getApplicationList(weak(this, &WndNeedApprovePanel::onApplicationList));
}

// A dissolution that ran out while the panel was shut is announced as soon as the panel is on the screen.
void WndNeedApprovePanel::onInitToStage() {
  if (role_ == 1) drawDissolution();
}

void WndNeedApprovePanel::destory() { clearTimer(countdown_); }

void WndNeedApprovePanel::onApplicationList(const Value& answer) {
  if (!answer["member_list"].isList()) Debugger::log("co-op applications without a list");
  // Filled from scratch, so a repeated answer does not double the entries.
  list_ = Value::list();
  for (const Value& entry : answer["member_list"].values()) {
    if (entry.isMap()) {
      list_.push(entry);
    } else {
      Debugger::log("co-op application skipped: ", entry);
    }
  }
  drawPage();
}

void WndNeedApprovePanel::drawPage() {
  const coop::Page shown =
      coop::drawPager(*skin_, static_cast<int>(list_.size()), PAGE_SIZE, page_, "pageT", "btntzLess", "btntzNext");
  page_ = shown.page;
  for (int row = 1; row <= PAGE_SIZE; ++row) {
    MovieClip& cell = skin_->clip("needApproveCell" + toText(row));
    const size_t at = static_cast<size_t>((page_ - 1) * PAGE_SIZE + row - 1);
    // page_ is tested first because a page below 1 would make the unsigned index wrap round to a
    // huge number.
    const TeamApplication entry(page_ >= 1 && at < list_.size() ? list_[at] : Value());
    cell.child("btnRejectApply").setVisible(static_cast<bool>(entry));
    cell.child("btnAcceptApply").setVisible(static_cast<bool>(entry));
    if (!entry) {
      for (const char* text : {"nameT", "lvT", "timeT"}) cell.text(text).setText("");
      continue;
    }
    cell.text("lvT").setText(toText(entry.mineLv()));
    cell.text("timeT").setText(dateText(entry.date()));
    const std::string name = entry.name();
    // An applicant without a name is shown by number, so the row can still be told apart.
    cell.text("nameT").setText(name.empty() ? entry.text("uin") : coop::shortName(name));
    EmbedFont::useEmbedFont(&cell.text("nameT"));
    EmbedFont::useEmbedFont(&cell.text("timeT"));
  }
}

void WndNeedApprovePanel::onTouchEnd(const Ref<DisplayObject>& button) {
  const std::string& name = button->name();
  if (coop::turnPage(name, "btntzLess", "btntzNext", page_)) {
    drawPage();
  } else if (name == "btnRejectApply" || name == "btnAcceptApply") {
    const DisplayObject* cell = button->parent();
    // A button without a parent gives row 0, which answer drops.
    answer(cell ? coop::numberAfter(cell->name(), "needApproveCell") : 0, name == "btnAcceptApply" ? kAccept : kReject);
  } else if (name == "CooperativeDisbandBtn") {
    dissolve(kDissolve);
  } else if (name == "ChanelDisbandBtn") {
    dissolve(kCancel);
  } else if (name == "DropOutBtn") {
    leave();
  }
}

void WndNeedApprovePanel::answer(int row, int type) {
  const size_t at = static_cast<size_t>(row - 1 + (page_ - 1) * PAGE_SIZE);
  if (row < 1 || page_ < 1 || at >= list_.size()) return;
  // The applicant is remembered by number and not by row, because the list can change or be paged
  // before the reply comes.
  const uint32_t uin = TeamApplication(list_[at]).uin();
  mineModel_->getApplication(uin, type,
                             weak(this, [this, uin](int sent, const Value& reply) { onAnswered(uin, sent, reply); }));
}

void WndNeedApprovePanel::onAnswered(uint32_t uin, int type, const Value& answer) {
  // The entry is taken out before the erase below, since accepting needs its level and name for
  // the new member record.
  Value application;
  for (const Value& entry : list_.values()) {
    if (entry["uin"].toUint() == uin) application = entry;
  }
  // Someone who has already joined another team is not added here, but the application still
  // leaves the list.
  if (answer["joinOtherTeam"].truthy()) {
    if (answer["joinOtherTeam"].toInt() == 1) app_.showAlert("该玩家已加入别的社团!");
  } else if (type == kAccept && application.isMap()) {
    // The member is added locally with position 3 and no contributions, so the hall can redraw
    // from the model without a new request.
    mineModel_->_cooperativeList.member_list().push(Value::map({{"mineLv", application["mineLv"]},
                                                                {"nickName", application["name"]},
                                                                {"position", 3},
                                                                {"thisWeekContribution", 0},
                                                                {"uin", application["uin"]},
                                                                {"historyContribution", 0}}));
    if (const Ref<CooperativePanel> hall = hall_.lock()) hall->onSocietyOverview(mineModel_->_cooperativeList.raw());
  }
  std::erase_if(list_.items(), [uin](const Value& entry) { return entry["uin"].toUint() == uin; });
  drawPage();
}

int WndNeedApprovePanel::timeLeft() const {
  const TeamBaseInfo base(mineModel_->_cooperativeList.baseInfo());
  // End time minus now: disbandTime 1000, a waiting time of 600 and a clock at 1300 leave 300
  // seconds. It has a meaning only while disbandTime is not 0, so drawDissolution tests that as
  // well.
  return static_cast<int>(mineModel_->disbandTime - static_cast<int64_t>(app_.serverTime()) + base.dessolveTotalTime());
}

// Called on opening, on each tick and after a dissolve or cancel reply. It swaps the two buttons,
// then either shows the countdown or clears it.
void WndNeedApprovePanel::drawDissolution() {
  if (closed_) return;
  const bool pending = mineModel_->disbandTime != 0;
  skin_->child("CooperativeDisbandBtn").setVisible(!pending);
  skin_->child("ChanelDisbandBtn").setVisible(pending);
  const int left = timeLeft();
  if (left > 0 && pending) {
    // Runs again on each tick, so the timer is started only when there is none.
    if (!countdown_) countdown_ = setInterval(this, 1000, &WndNeedApprovePanel::onSecond);
    skin_->text("deleteT").setText(coop::clockText(left) + "\n后解散家族");
    return;
  }
  clearTimer(countdown_);
  skin_->text("deleteT").setText("");
  // Reached with a dissolution pending only when its time has run out; a cancelled one ends with
  // the text cleared.
  if (pending) {
    app_.showAlert("家族已解散。");
    closeAll();
  }
}

void WndNeedApprovePanel::onSecond() { drawDissolution(); }

uint32_t WndNeedApprovePanel::leaderUin() const {
  return TeamBaseInfo(mineModel_->_cooperativeList.baseInfo()).leaderUin();
}

void WndNeedApprovePanel::dissolve(int type) {
  mineModel_->getDisband(type, leaderUin(), weak(this, [this, type](int, const Value&) {
                           // The local clock of the dissolution starts at the reply, and 0 marks
                           // it as cancelled. drawDissolution reads this value, so it has to be
                           // set first.
                           mineModel_->disbandTime = type == kDissolve ? static_cast<int>(app_.serverTime()) : 0;
                           drawDissolution();
                         }));
}

void WndNeedApprovePanel::leave() {
  auto alert = make<MineAlert>();
  alert->setMsg("确定要退出合作社吗？");
  alert->setOKCallback(weak(this, [this] {
    // Nothing is sent until the player confirms, and the panels close only on the reply.
    mineModel_->getDisband(kLeave, leaderUin(), weak(this, [this](int, const Value&) { closeAll(); }));
  }));
  FarmPopUpManager::showNativePopup(alert, MineAlert::KEY);
}

void WndNeedApprovePanel::closeAll() {
  // Set first so that a late tick or reply makes drawDissolution return at once instead of
  // announcing the end a second time.
  closed_ = true;
  clearTimer(countdown_);
  // The hall is locked before this panel closes, so the reference is already held when the hall is
  // closed after it.
  const Ref<CooperativePanel> hall = hall_.lock();
  closePanel();
  if (hall) hall->oncloseBtnPanel();
}

}  // namespace tillora
