/*
 * Fills in a report form, collects the ticked reasons and sends them with the description.
 * formOf() picks the player's or the team's variant, and the rest of the code is common to both.
 * show() clears the records, so the subject has to be given after it, by setData() or by
 * getPlayerDataByUin().
 */
#include "game/modules/common/JuBaoPanel.h"

#include "game/app/IFarmApplication.h"
#include "game/modules/common/FriendService.h"
#include "game/modules/common/GroupSelectBoxCtrl.h"
#include "runtime/core/Text.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

// Compared with the whole text of the field in sendReport(), so it has to equal the hint shown
// there, or the hint itself would be sent as a description.
constexpr char kDescriptionHint[] = "如举报内容选择\"其他\",请详细描述齐违规行为.";

struct Reason {
  const char* label;
  const char* code;
};

// What differs between the two forms. The order of the reasons is that of the boxes, from "sel0"
// to "sel2".
struct Form {
  const char* clip;
  const char* nameField;
  const char* uinField;
  int scene;
  int category;
  std::array<Reason, 3> reasons;
};

constexpr Form kPlayerForm{
    "ui.JuBao.PlayerPanel", "userName", "uin", 2, 9, {{{"昵称违规", "901"}, {"头像违规", "902"}, {"其他", "999"}}}};
constexpr Form kTeamForm{
    "ui.JuBao.TeamPanel", "name", "patriarch", 7, 8, {{{"名称违规", "801"}, {"公告违规", "802"}, {"其他", "899"}}}};

const Form& formOf(JuBaoPanel::Type type) { return type == JuBaoPanel::Type::Player ? kPlayerForm : kTeamForm; }

}  // namespace

JuBaoPanel::JuBaoPanel(Type type) : DreamyArenaViewBase(friends::scriptApp()), type_(type) {}

void JuBaoPanel::show() {
  initPanel(art::clip(formOf(type_).clip));
  // Until a new record arrives, reported() is none and onClick() ignores the report button.
  playerData_ = teamData_ = Value();
  std::vector<Ref<MovieClip>> boxes;
  for (const Reason& reason : formOf(type_).reasons) {
    boxes.push_back(&view->clip("sel" + std::to_string(boxes.size())));
    boxes.back()->text("labelTf").setText(reason.label);
  }
  gSelBox_ = make<GroupSelectBoxCtrl>(boxes, GroupSelectBoxCtrl::Mode::Several);
  DreamyArenaViewBase::show();
}

void JuBaoPanel::setData(const Value& record) {
  (type_ == Type::Player ? playerData_ : teamData_) = record;
  updateView();
}

void JuBaoPanel::getPlayerDataByUin(const std::string& uin) {
  friends::lookUpOne(_app, uin, strong(this, [this, shown = view](const Value& record) {
                       // An answer for a form that has since been closed or replaced is dropped.
                       if (view != shown) return;
                       playerData_ = record;
                       updateView();
                     }));
}

void JuBaoPanel::updateView() {
  if (view) view->text("nameTf").setText(reported()[formOf(type_).nameField].textOr());
}

// On the team form, the first two boxes give "801_802". No tick gives an empty text, which
// sendReport() takes as a missing reason.
std::string JuBaoPanel::getReasonId(const std::vector<bool>& ticked) const {
  const auto& reasons = formOf(type_).reasons;
  std::vector<std::string> codes;
  for (size_t box = 0; box < std::min(ticked.size(), reasons.size()); ++box) {
    if (ticked[box]) codes.emplace_back(reasons[box].code);
  }
  return join(codes, "_");
}

void JuBaoPanel::onClick(MouseEvent& click) {
  const std::string name = click.targetName();
  if (name == "closeBt") {
    closeView();
  } else if (name == "reportBt" && !reported().isNone()) {
    sendReport();
  }
}

void JuBaoPanel::sendReport() {
  const std::string reason = getReasonId(gSelBox_->ticked());
  if (reason.empty()) return _app.showAlert("请选择举报内容.");
  const Form& form = formOf(type_);
  const std::string& description = view->text("detailTf").text();
  friends::request(_app, "/cgi-bin/cgi_ios_report", {},
                   {{"fuin", reported()[form.uinField]},
                    {"reason", reason},
                    {"scene", form.scene},
                    {"category", form.category},
                    {"desc", description == kDescriptionHint ? "" : description}},
                   strong(this, [this, shown = view](const Value& answer) {
                     if (!friends::succeeded(answer)) return friends::showRefusal(_app, answer);
                     _app.showAlert("举报信息已发送.");
                     // Closes only the form that sent the report. One opened in the meantime
                     // stays.
                     if (view == shown) closeView();
                   }));
}

}  // namespace tillora
