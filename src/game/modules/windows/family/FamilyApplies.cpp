// The player's own applications to families: when each was made, to which family, and whether it waits or was
// refused. A waiting one is withdrawn after a question, a refused one removed at once.
#include "game/app/IFarmApplication.h"
#include "game/modules/windows/family/FamilyModuleCtrlr.h"
#include "game/modules/windows/family/FamilyUi.h"
#include "game/utils/EmbedFont.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

// The rows the window has; applications beyond the fifth are kept in the list but not drawn.
constexpr int kRows = 5;

}  // namespace

// Row numbers from button names count from 1 and are checked against the list before use. The
// window is cleared when it opens, so its rows stay hidden until the answer fills them.
void FamilyModuleCtrlr::onViewClickFamilyApply(const std::string& name) {
  if (name == "btnOpenApplyList") {
    _applyFamilyPanel = showWndSub("ui.familyModule.WndFamilyApplyList");
    onInitFamilyApplyListUI();
    requestMyFamilyApplyList();
  } else if (name == "btnFamilyApplyClose") {
    closeSubView();
    _applyFamilyPanel = nullptr;
  } else if (const int row = family::rowAfter(name, "btnCancelApply");
             row > 0 && row <= static_cast<int>(_applyFamilyList.size())) {
    // The family's id is kept rather than the row, since the list may change while the question is
    // open.
    _tempFamilyId = family::num(_applyFamilyList[row - 1], "id");
    confirm("确认要取消申请么？", &FamilyModuleCtrlr::onCancelApplyConfirm);
  } else if (const int refused = family::rowAfter(name, "btnDeleApply");
             refused > 0 && refused <= static_cast<int>(_applyFamilyList.size())) {
    _tempFamilyId = family::num(_applyFamilyList[refused - 1], "id");
    requestDeleteFamilyApply(_tempFamilyId);
  }
}

void FamilyModuleCtrlr::onInitFamilyApplyListUI() {
  if (!_applyFamilyPanel) return;
  for (int row = 1; row <= kRows; ++row) {
    const std::string k = std::to_string(row);
    for (const std::string& name : {"applyCell" + k, "btnCancelApply" + k, "btnDeleApply" + k}) {
      family::setVisible(*_applyFamilyPanel, name, false);
    }
  }
}

// Hides the rows first and then shows those with a record, so a list that has become shorter
// leaves no old row behind. After the second of three is removed, the third moves up to row 2 and
// row 3 disappears.
void FamilyModuleCtrlr::onUpdateApplyFamilyListUI() {
  if (!_applyFamilyPanel) return;
  MovieClip& window = *_applyFamilyPanel;
  onInitFamilyApplyListUI();
  for (int row = 1; row <= kRows; ++row) {
    const std::string k = std::to_string(row);
    const std::string cell = "applyCell" + k + "/";
    family::setFrame(window, cell + "bg", row % 2 == 1 ? 1 : 2);
    if (row > static_cast<int>(_applyFamilyList.size())) continue;
    const Value record = _applyFamilyList[row - 1];
    family::setVisible(window, "applyCell" + k, true);
    family::setText(window, cell + "timeT", family::monthDayHour(family::num(record, "apply_ts")));
    family::setText(window, cell + "nameT", family::unescape(record["family_name"].textOr()));
    const int64_t status = family::num(record, "status");
    // Status 1 waits and offers withdrawal, 2 is refused and offers removal. Another status gets
    // neither text nor button.
    family::setText(window, cell + "statusT", status == 1 ? "待审批" : status == 2 ? "已拒绝" : "");
    family::setVisible(window, "btnCancelApply" + k, status == 1);
    family::setVisible(window, "btnDeleApply" + k, status == 2);
    for (const char* field : {"timeT", "nameT", "statusT"}) {
      EmbedFont::useEmbedFont(window.find(cell + field).as<TextField>());
    }
  }
}

void FamilyModuleCtrlr::requestMyFamilyApplyList() {
  request("myapply", {}, &FamilyModuleCtrlr::onRespFamilyApplyListSuccess);
}

void FamilyModuleCtrlr::onRespFamilyApplyListSuccess(const RequestResultEvent& answer) {
  const Value records = answer["myrecord"];
  if (!records.isList() || records.size() == 0) return;
  Value::List kept = records.values();
  // Entries that are no records are dropped before the list is stored, so rows and list positions
  // agree and the code that reads fields meets records alone.
  std::erase_if(kept, [](const Value& record) { return !record.isMap(); });
  _applyFamilyList = Value::list(std::move(kept));
  onUpdateApplyFamilyListUI();
}

// An answer other than the OK button leaves the application as it is.
void FamilyModuleCtrlr::onCancelApplyConfirm(const std::string& button) {
  if (button == "btnOK") requestCancelFamilyApply(_tempFamilyId);
}

void FamilyModuleCtrlr::requestCancelFamilyApply(int64_t familyId) {
  request("applycancel", {{"id", familyId}}, &FamilyModuleCtrlr::onRespCancelFamilyApplySuccess);
}

// Sends the same command as a withdrawal; the two differ in the handler for the answer.
void FamilyModuleCtrlr::requestDeleteFamilyApply(int64_t familyId) {
  request("applycancel", {{"id", familyId}}, &FamilyModuleCtrlr::onRespDeleteFamilyApplySuccess);
}

void FamilyModuleCtrlr::onRespCancelFamilyApplySuccess(const RequestResultEvent& answer) {
  // Taken from the request that was answered, because _tempFamilyId may already hold the id of a
  // later click.
  const int64_t familyId = family::num(answer.postParam, "id");
  Value::List& records = _applyFamilyList.items();
  const auto found = std::find_if(records.begin(), records.end(),
                                  [&](const Value& record) { return family::num(record, "id") == familyId; });
  // An id that is no longer in the list removes nothing, and the window is simply drawn again.
  if (found != records.end()) records.erase(found);
  onUpdateApplyFamilyListUI();
}

void FamilyModuleCtrlr::onRespDeleteFamilyApplySuccess(const RequestResultEvent& answer) {
  onRespCancelFamilyApplySuccess(answer);
}

}  // namespace tillora
