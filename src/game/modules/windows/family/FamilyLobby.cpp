// The lobby of a player without a family: the recommended families, the ranking and the search, six a page; looking
// at a family, applying and reporting; creating a family with an emblem. The ranking window of the family home shares
// the ranking, its paging and the look window.
#include <algorithm>

#include "game/app/IFarmApplication.h"
#include "game/debug/Debugger.h"
#include "game/modules/common/JuBaoPanel.h"
#include "game/modules/windows/family/FamilyModuleCtrlr.h"
#include "game/modules/windows/family/FamilyUi.h"
#include "game/utils/EmbedFont.h"
#include "game/utils/StyleUtil.h"
#include "runtime/core/Text.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

// The page size for all lists here. Positions, gaps and missing names are worked out from it, so
// it has to match the rows drawn in the windows.
constexpr int kRows = 6;
// One request brings four pages of the ranking.
constexpr int kRankBlock = 24;
// Highest pattern and colour numbers. Both count from 1, because 0 stands for nothing chosen yet.
constexpr int kPatterns = 14;
constexpr int kColours = 4;

void useEmbedFont(const MovieClip& window, const std::string& path) {
  EmbedFont::useEmbedFont(window.find(path).as<TextField>());
}

}  // namespace

// ---- The lobby's tabs.

void FamilyModuleCtrlr::onInitTZListWndUI() {
  if (!_tzFamilyListPanel) return;
  const Ref<TextField> search = _tzFamilyListPanel->find("searchT").as<TextField>();
  if (!search) return;
  search->setRestrict("0-9");
  // A number already typed is kept when the lobby is set up again. The prompt goes into the field
  // as real text, so the search has to tell it apart from input.
  if (search->text().empty()) search->setText(TXT_SEARCH_FAMILY_PROMT);
  // Removes the listeners of an earlier setup, which would otherwise be added a second time.
  onClearTzListWndEvents();
  // The listener holds a bare pointer to the field and does not keep it alive. That is why
  // onClearTzListWndEvents is called before the lobby is closed.
  search->addEventListener(TextField::FOCUS_IN, this,
                           [this, field = search.get()] { onSearchFamilyFocusHandler(*field, true); });
  search->addEventListener(TextField::FOCUS_OUT, this,
                           [this, field = search.get()] { onSearchFamilyFocusHandler(*field, false); });
}

void FamilyModuleCtrlr::onSearchFamilyFocusHandler(TextField& field, bool gained) {
  if (gained && field.text() == TXT_SEARCH_FAMILY_PROMT) field.setText("");
  if (!gained && field.text().empty()) field.setText(TXT_SEARCH_FAMILY_PROMT);
}

// Higher levels come first and equal levels go by the smaller number: level 5 with id 9 stands
// before level 4 with id 2. Equal records compare false both ways, as a sort needs.
bool FamilyModuleCtrlr::onFamilySort(const Value& first, const Value& second) {
  if (family::num(first, "lv") != family::num(second, "lv"))
    return family::num(first, "lv") > family::num(second, "lv");
  return family::num(first, "family_id") < family::num(second, "family_id");
}

void FamilyModuleCtrlr::onClearTzListWndEvents() {
  if (!_tzFamilyListPanel) return;
  if (auto search = _tzFamilyListPanel->find("searchT")) search->removeEventListeners(this);
}

// Tab 0 is the search result, 1 the recommended families and 2 the ranking. tzTabPage makes the
// same choice, so a list is always paired with its own page number.
const Value& FamilyModuleCtrlr::tzTabList() const {
  return _tzTabIndex == 0 ? _searchFamilyList : _tzTabIndex == 1 ? _tzFamilyList : _rankFamilyList;
}

int FamilyModuleCtrlr::tzTabPage() const {
  return _tzTabIndex == 0 ? _searchNowPage : _tzTabIndex == 1 ? _tzNowPage : _tzRankNowPage;
}

void FamilyModuleCtrlr::onUpdateTZListWndMain(int tab, int wanted) {
  if (!_tzFamilyListPanel) return;
  MovieClip& lobby = *_tzFamilyListPanel;
  const PageFiller filler = [this](int row, MovieClip& page, const Value& record) {
    onInitTzFamilyHandler(row, page, record, "btntzLook", "btntzApply");
  };
  bool askedRanks = false;
  if (tab == 1) {
    // The page stored is the one initPage reports as shown, which need not be the one wanted.
    _tzNowPage = initPage(lobby, _tzFamilyList, kRows, wanted, filler, "btntzLess", "btntzNext").shown;
    family::setFrame(lobby, "btntzFamilyTab1", 2);
    family::setFrame(lobby, "btntzFamilyTab2", 1);
  } else if (tab == 2) {
    // Leaves before anything changes, so the lobby stays on its present tab until the ranking has
    // arrived.
    if (!_rankFamilyList.isList()) return;
    _tzRankNowPage = initPage(lobby, _rankFamilyList, kRows, wanted, filler, "btntzLess", "btntzNext").shown;
    family::setFrame(lobby, "btntzFamilyTab1", 1);
    family::setFrame(lobby, "btntzFamilyTab2", 2);
    _tzTabIndex = 2;
    // Works from the page number stored just above, so it has to follow the drawing.
    askedRanks = checkNeedRequestTZRank();
  } else {
    // The search has no tab button of its own, and the two tab frames stay as they were.
    _searchNowPage = initPage(lobby, _searchFamilyList, kRows, wanted, filler, "btntzLess", "btntzNext").shown;
  }
  _tzTabIndex = tab;
  // The tab index must be set by now, as the names are looked up through it. If a ranking block
  // was asked for, its answer draws this page again and asks for the names then.
  if (!askedRanks) checkNeedRequestTZListNick();
}

// Fills one row for the lobby as well as for the ranking window of the family home. An empty
// applyPrefix means that there are no apply buttons to touch.
void FamilyModuleCtrlr::onInitTzFamilyHandler(int row, MovieClip& page, const Value& record,
                                              const std::string& lookPrefix, const std::string& applyPrefix) {
  const std::string k = std::to_string(row);
  family::setText(page, "masterT" + k, "");
  const bool filled = record.isMap();
  family::setVisible(page, lookPrefix + k, filled);
  if (!applyPrefix.empty()) family::setVisible(page, applyPrefix + k, filled);
  // The row is past the end of the list or its ranking block has not come. Its texts are emptied,
  // so that nothing remains from the page shown before.
  if (!filled) {
    for (const char* field : {"rankT", "nameT", "levelT", "numT"}) family::setText(page, field + k, "");
    return;
  }
  const int64_t level = family::num(record, "lv");
  // memNum is preferred and curr_num is the fallback, as a record may carry either one.
  const int64_t members = record.has("memNum") ? family::num(record, "memNum") : family::num(record, "curr_num");
  family::setText(page, "rankT" + k, family::show(record["family_id"]));
  family::setText(page, "nameT" + k, family::unescape(record["name"].textOr()));
  family::setText(page, "levelT" + k, std::to_string(level));
  family::setText(
      page, "numT" + k,
      std::to_string(members) + "/" +
          std::to_string(getFamilyMemMax(static_cast<int>(level), static_cast<int>(family::num(record, "rep_lv")))));
  family::setText(page, "masterT" + k, displayName(record["patriarch"]));
  useEmbedFont(page, "nameT" + k);
  useEmbedFont(page, "masterT" + k);
}

bool FamilyModuleCtrlr::checkNeedRequestTZRank() {
  if (!_rankFamilyList.isList()) return false;
  // Slots count from 0, so page 3 begins at slot 12.
  const int first = std::max((_tzRankNowPage - 1) * kRows, 0);
  const int length = static_cast<int>(_rankFamilyList.size());
  bool gap = false;
  // Slots past the end of the list are no gaps, so a short last page asks for nothing.
  for (int slot = first; slot < first + kRows && slot < length; ++slot) gap = gap || !_rankFamilyList[slot].isMap();
  if (!gap) return false;
  // Asks for a whole block from the page's first position, even if a single row is missing. On
  // page 3 of a ranking of 40 that is positions 13 to 36, and with a length of 30 it ends at 30.
  requestFamilyRank(first + 1, std::min(first + kRankBlock, length));
  return true;
}

void FamilyModuleCtrlr::checkNeedRequestTZListNick() {
  checkNeedRequestPageNick(tzTabList(), "patriarch", tzTabPage(), kRows);
}

// Rewrites only the patriarchs' names on the open page, leaving the other texts and the paging
// alone.
void FamilyModuleCtrlr::onUpdateTZListNick() {
  if (!_tzFamilyListPanel) return;
  const Value& list = tzTabList();
  for (int row = 1; row <= kRows; ++row) {
    const Value record = getPageItemAt(list, tzTabPage(), kRows, row);
    if (record.isMap())
      family::setText(*_tzFamilyListPanel, "masterT" + std::to_string(row), displayName(record["patriarch"]));
  }
}

void FamilyModuleCtrlr::onClickFamilyToDo(int row, int what) {
  const Value record = getPageItemAt(tzTabList(), tzTabPage(), kRows, row);
  if (!record.isMap()) return;
  const int64_t familyId = family::num(record, "family_id");
  // 2 applies to the family, any other value opens the look window.
  what == 2 ? requestFamilyApply(familyId) : requestFamilyLook(familyId);
}

void FamilyModuleCtrlr::onViewClickFamilyRank(const std::string& name) {
  if (const int row = family::rowAfter(name, "btntzApply")) return onClickFamilyToDo(row, 2);
  if (const int row = family::rowAfter(name, "btntzLook")) return onClickFamilyToDo(row, 1);
  if (name == "btntzFamilyTab1") {
    onUpdateTZListWndMain(1, _tzNowPage);
  } else if (name == "btntzFamilyTab2") {
    // The first tap only asks for the ranking, and its answer switches the lobby to that tab.
    // Later taps draw the list already held.
    _rankFamilyList.isList() ? onUpdateTZListWndMain(2, _tzRankNowPage) : requestFamilyRank(1, kRankBlock);
  } else if (name == "btntzLess" || name == "btntzNext") {
    // The page may step below 1 or past the end here. initPage gets it as a wish, and the page
    // really shown is what is stored.
    onUpdateTZListWndMain(_tzTabIndex, tzTabPage() + (name == "btntzNext" ? 1 : -1));
  } else if (name == "btnSearchFamily" && _tzFamilyListPanel) {
    const std::string typed = _tzFamilyListPanel->text("searchT").text();
    if (typed.empty() || typed == TXT_SEARCH_FAMILY_PROMT) return app_.showAlert("请输入家族编号。");
    // Text without a leading number gives 0, and then no request is sent.
    const int64_t familyId = std::strtoll(typed.c_str(), nullptr, 10);
    if (familyId > 0) requestSearchFamily(familyId);
  } else if (name == "btnTZFamilyClose") {
    // The listeners go first, while the panel can still be searched for the field. Clearing the
    // panel afterwards also makes later answers skip the lobby.
    onClearTzListWndEvents();
    closeWndMain();
    _tzFamilyListPanel = nullptr;
  } else if (name == "btnOnApplyFamily" && _lookFamilyData.isMap()) {
    requestFamilyApply(family::num(_lookFamilyData, "family_id"));
  } else if (name == "reportBt" && _lookFamilyData.isMap()) {
    showFamilyReport(_lookFamilyData);
  } else if (name == "btnLookFamilyClose") {
    closeSubView2();
    _lookFamilyPanel = nullptr;
    // Without a record, taps on the apply and report buttons of this window do nothing.
    _lookFamilyData = Value();
  }
}

void FamilyModuleCtrlr::showFamilyReport(const Value& familyRecord) {
  // Created at the first report and kept for later ones.
  if (!jubao) jubao = make<JuBaoPanel>(JuBaoPanel::Type::Team);
  jubao->show();
  // The report needs the readable name, so it is set on a copy. Written into the record itself, it
  // would replace the escaped name that other code expects there.
  const Value shown = familyRecord.clone();
  shown.set("name", family::unescape(familyRecord["name"].textOr()));
  jubao->setData(shown);
}

// ---- The ranking.

void FamilyModuleCtrlr::requestFamilyRank(int first, int last) {
  // Callers count positions from 1 with both ends included, the request counts from 0: 1 to 24
  // goes out as 0 to 23.
  request("rank", {{"min", first - 1}, {"max", last - 1}}, &FamilyModuleCtrlr::onRespFamilyRankSuccess);
}

// Places a block in the ranking by the start that was posted, so blocks may arrive in any order.
void FamilyModuleCtrlr::onRespFamilyRankSuccess(const RequestResultEvent& answer) {
  const int64_t first = std::max<int64_t>(family::num(answer.postParam, "min"), 0);
  const int64_t last = family::num(answer.postParam, "max");
  const Value::List entries = answer["rank"].isList() ? answer["rank"].values() : Value::List();
  if (!_rankFamilyList.isList()) _rankFamilyList = Value::list();
  Value::List& slots = _rankFamilyList.items();
  for (size_t index = 0; index < entries.size(); ++index) {
    const size_t slot = static_cast<size_t>(first) + index;
    // The list grows as needed: a block of 24 from slot 12 fills slots 12 to 35. Slots skipped
    // over hold no map, and checkNeedRequestTZRank finds them when their page is shown.
    if (slot >= slots.size()) slots.resize(slot + 1);
    slots[slot] = entries[index];
  }
  // A block that comes back short ends the ranking there; blocks of later positions may have come first.
  const size_t end = static_cast<size_t>(first) + entries.size();
  // If slots 24 to 47 were asked for and 10 entries came, the ranking ends at 34 and a longer list
  // is cut there. A full block leaves the length alone, as more may follow.
  if (static_cast<int64_t>(entries.size()) < last - first + 1 && end < slots.size()) slots.resize(end);
  _familyRankLen = static_cast<int>(slots.size());
  // An open lobby is put on the ranking tab, which is how the first tap on that tab gets its page.
  if (_tzFamilyListPanel) onUpdateTZListWndMain(2, _tzRankNowPage);
  if (_familyRankListPanel) onUpdateWndFamilyRankList();
}

// Passing an empty record to each row blanks it and hides its look button while the ranking is
// awaited.
void FamilyModuleCtrlr::onInitWndFamilyRankList() {
  if (!_familyRankListPanel) return;
  for (int row = 1; row <= kRows; ++row) onInitFamilyRankItemHandler(row, *_familyRankListPanel, Value());
}

void FamilyModuleCtrlr::onInitFamilyRankItemHandler(int row, MovieClip& page, const Value& record) {
  onInitTzFamilyHandler(row, page, record, "btnFamilyRankLook", "");
}

void FamilyModuleCtrlr::onUpdateWndFamilyRankList() {
  if (!_familyRankListPanel) return;
  const PageFiller filler = [this](int row, MovieClip& page, const Value& record) {
    onInitFamilyRankItemHandler(row, page, record);
  };
  _tzRankNowPage = initPage(*_familyRankListPanel, _rankFamilyList, kRows, _tzRankNowPage, filler, "btnFamilyRankLess",
                            "btnFamilyRankNext")
                       .shown;
  // Missing positions go first. Their answer comes back through this method, which then asks for
  // the names of the completed page.
  if (!checkNeedRequestTZRank()) checkNeedRequestPageNick(_rankFamilyList, "patriarch", _tzRankNowPage, kRows);
}

// ---- Looking, searching, applying.

void FamilyModuleCtrlr::requestFamilyLook(int64_t familyId) {
  request("lookfamily", {{"fid", familyId}}, &FamilyModuleCtrlr::onRespFamilyLookSuccess);
}

void FamilyModuleCtrlr::onRespFamilyLookSuccess(const RequestResultEvent& answer) {
  if (!answer["family"].isMap()) return Debugger::log("A family was looked at without a family record");
  // Looking at a family and creating one share this window class: frame 2 is the look, frame 1 the
  // form.
  const Ref<MovieClip> window = showWndSub2("ui.familyModule.WndCreateFamily");
  if (!window) return;
  window->gotoAndStop(2);
  _lookFamilyPanel = window;
  _lookFamilyData = answer["family"];
  onUpdateFamilyLookUI();
}

void FamilyModuleCtrlr::onUpdateFamilyLookUI() {
  if (!_lookFamilyPanel || !_lookFamilyData.isMap()) return;
  MovieClip& window = *_lookFamilyPanel;
  const Value& record = _lookFamilyData;
  const int level = static_cast<int>(family::num(record, "lv"));
  family::setText(window, "nameT", family::unescape(record["name"].textOr()));
  family::setText(window, "lvT", std::to_string(level));
  family::setText(window, "bhT", family::show(record["family_id"]));
  family::setText(window, "memberT",
                  std::to_string(family::num(record, "curr_num")) + "/" +
                      std::to_string(getFamilyMemMax(level, static_cast<int>(family::num(record, "rep_lv")))));
  family::setText(window, "smT", family::unescape(record["comment"].textOr()));
  family::setText(window, "zzT", displayName(record["patriarch"]));
  for (const char* field : {"nameT", "smT", "zzT"}) useEmbedFont(window, field);
  const int colour = static_cast<int>(family::num(record, "huawen_color"));
  drawEmblem(window, static_cast<int>(family::num(record, "huawen_id")), colour, colour);
  // Applying is offered just when the lobby is open. From the ranking window of the family home
  // the button stays hidden.
  family::setVisible(window, "btnOnApplyFamily", static_cast<bool>(_tzFamilyListPanel));
}

void FamilyModuleCtrlr::drawEmblem(MovieClip& window, int pattern, int colour, int border) {
  // A number of 0 is raised to 1, the first frame there is. The pattern's frame is set before the
  // colour's, since rk lies inside huaSe.
  family::setFrame(window, "huaSe", std::max(pattern, 1));
  family::setFrame(window, "huaSe/rk", std::max(colour, 1));
  family::setFrame(window, "wk", std::max(border, 1));
}

void FamilyModuleCtrlr::requestSearchFamily(int64_t familyId) {
  request("search", {{"id", familyId}}, &FamilyModuleCtrlr::onRespSearchFamilySuccess);
}

void FamilyModuleCtrlr::onRespSearchFamilySuccess(const RequestResultEvent& answer) {
  if (!answer["family"].isMap()) return Debugger::log("A family search was answered without a family record");
  // The result is kept as a list of one, so the search tab can use the same paging and row code as
  // the other two.
  _searchFamilyList = Value::list({answer["family"]});
  onUpdateTZListWndMain(0, 1);
}

void FamilyModuleCtrlr::requestFamilyApply(int64_t familyId) {
  request("apply", {{"id", familyId}}, &FamilyModuleCtrlr::onRespFamilyApplySuccess);
}

void FamilyModuleCtrlr::onRespFamilyApplySuccess(const RequestResultEvent&) { app_.showAlert("申请成功。"); }

// ---- Creating a family.

void FamilyModuleCtrlr::addPrompt(const Ref<MovieClip>& window, const std::string& path, const std::string& prompt) {
  const Ref<TextField> field = window->find(path).as<TextField>();
  if (!field) return;
  EmbedFont::useEmbedFont(field);
  field->setText(prompt);
  // The prompt is copied into the listener, because the parameter may refer to a temporary string.
  // The field is held by a bare pointer, so removePrompts has to run before the window goes.
  field->addEventListener(TextField::FOCUS_IN, this,
                          [this, field = field.get(), prompt] { onCreateFamilyFocusHandler(*field, prompt, true); });
  field->addEventListener(TextField::FOCUS_OUT, this,
                          [this, field = field.get(), prompt] { onCreateFamilyFocusHandler(*field, prompt, false); });
}

void FamilyModuleCtrlr::onCreateFamilyFocusHandler(TextField& field, const std::string& prompt, bool gained) {
  if (gained && field.text() == prompt) field.setText("");
  if (!gained && field.text().empty()) field.setText(prompt);
}

void FamilyModuleCtrlr::removePrompts(const Ref<MovieClip>& window) {
  if (!window) return;
  // These paths must match those given to addPrompt, or a listener would stay behind.
  for (const char* path : {"nameT", "descT"}) {
    if (auto field = window->find(path)) field->removeEventListeners(this);
  }
}

void FamilyModuleCtrlr::onInitCreateFamilyUI() {
  if (!_createFamilyPanel) return;
  // Opening the form again must not leave two sets of listeners on the fields.
  removePrompts(_createFamilyPanel);
  onUpdateCreateFamilyWndUI();
  addPrompt(_createFamilyPanel, "nameT", TXT_FAMILY_TITLE_PROMPT);
  addPrompt(_createFamilyPanel, "descT", TXT_FAMILY_DESC_PROMPT);
  onUpdateCreateFamilyWndLogo();
}

void FamilyModuleCtrlr::onClearCreateFamilyEvents() { removePrompts(_createFamilyPanel); }

void FamilyModuleCtrlr::onUpdateCreateFamilyWndUI() {
  if (_createFamilyPanel) family::setText(*_createFamilyPanel, "numT", "x" + std::to_string(_createCardNum));
}

void FamilyModuleCtrlr::onUpdateCreateFamilyWndLogo() {
  if (!_subView) return;
  // The emblem stays hidden until both a pattern and a colour are chosen. drawEmblem alone would
  // show 0 as the first frame.
  const bool chosen = _logoTuAnId != 0 && _logoTuAnColor != 0;
  family::setVisible(*_subView, "huaSe", chosen);
  family::setVisible(*_subView, "wk", chosen);
  if (chosen) drawEmblem(*_subView, _logoTuAnId, _logoTuAnColor, _logoTuAnColor);
}

void FamilyModuleCtrlr::onClickCreateFamily() {
  if (!_createFamilyPanel) return;
  // The checks run from the card through the texts to the emblem, and the first failure is the one
  // message shown.
  if (_createCardNum <= 0) return app_.showAlert("创建令不足，请购买创建令后再创建家族。");
  const std::string typedName = _createFamilyPanel->text("nameT").text();
  const std::string typedNotice = _createFamilyPanel->text("descT").text();
  if (typedName.empty() || typedName == TXT_FAMILY_TITLE_PROMPT) return app_.showAlert("请输入家族名字。");
  if (typedNotice.empty() || typedNotice == TXT_FAMILY_DESC_PROMPT) return app_.showAlert("请设置家族说明。");
  // Both limits are counted on the escaped text, the form that is sent.
  const std::string name = family::escape(typedName);
  const std::string notice = family::escape(typedNotice);
  if (utf16Length(name) > 6) return app_.showAlert("家族名字不能大于6个字。");
  if (utf16Length(notice) > 20) return app_.showAlert("家族公告不能大于20个字。");
  if (_logoTuAnId == 0 || _logoTuAnColor == 0) return app_.showAlert("请选择家族图案。");
  requestCreateFamily(name, notice, _logoTuAnId, _logoTuAnColor);
}

void FamilyModuleCtrlr::requestCreateFamily(const std::string& name, const std::string& notice, int pattern,
                                            int colour) {
  // The single colour goes out as both icon_color and huawen_color: pattern 5 in colour 2 sends
  // huawen_id 5 and twice the colour 2.
  request("create",
          {{"name", name},
           {"comment", notice},
           {"lumo", ""},
           {"id", 1},
           {"icon_color", colour},
           {"huawen_id", pattern},
           {"huawen_color", colour}},
          &FamilyModuleCtrlr::onRespCreateFamilySuccess);
}

void FamilyModuleCtrlr::onRespCreateFamilySuccess(const RequestResultEvent&) {
  // The listeners are removed while both panels still exist, then the windows close and the
  // pointers are cleared. The request for the main data comes last and takes the place of any
  // local change to the family record.
  onClearCreateFamilyEvents();
  onClearTzListWndEvents();
  closeWndALL();
  _tzFamilyListPanel = nullptr;
  _createFamilyPanel = nullptr;
  requestMainIndex();
}

void FamilyModuleCtrlr::onUpdateChooseLogoUI() {
  if (!_subView2) return;
  MovieClip& chooser = *_subView2;
  // Turns the 0 of a first opening into 1 and pulls back a step past either end: after pattern 14
  // the next button gives 15, which becomes 14 again. The buttons are then locked at the ends.
  _logoTempTuAnId = std::clamp(_logoTempTuAnId, 1, kPatterns);
  _logoTempTuAnColor = std::clamp(_logoTempTuAnColor, 1, kColours);
  family::setEnabled(chooser, "btnPhotoNext", _logoTempTuAnId < kPatterns);
  family::setEnabled(chooser, "btnPhotoLess", _logoTempTuAnId > 1);
  family::setEnabled(chooser, "btnColorNext", _logoTempTuAnColor < kColours);
  family::setEnabled(chooser, "btnColorLess", _logoTempTuAnColor > 1);
  for (const std::string& shown : std::vector<std::string>{"tuAn", "yanSe", "huaSe"}) {
    family::setFrame(chooser, shown, _logoTempTuAnId);
    family::setFrame(chooser, shown + "/rk", _logoTempTuAnColor);
  }
  family::setFrame(chooser, "wk", _logoTempTuAnColor);
}

void FamilyModuleCtrlr::onViewClickCreateFamily(const std::string& name) {
  if (name == "btnOpenCreateFamily") {
    const Ref<MovieClip> window = showWndSub("ui.familyModule.WndCreateFamily");
    if (!window) return;
    // Puts the shared window on the form before its fields are looked up.
    window->gotoAndStop(1);
    _createFamilyPanel = window;
    onInitCreateFamilyUI();
  } else if (name == "btnCreateFamily") {
    onClickCreateFamily();
  } else if (name == "btnCreateFamilyClose") {
    onClearCreateFamilyEvents();
    closeSubView();
    _createFamilyPanel = nullptr;
  } else if (name == "btnOpenChooseLogo") {
    if (!showWndSub2("ui.familyModule.WndChooseLogo")) return;
    // The chooser works on a copy, so closing it without confirming leaves the emblem chosen
    // earlier.
    _logoTempTuAnId = _logoTuAnId;
    _logoTempTuAnColor = _logoTuAnColor;
    onUpdateChooseLogoUI();
  } else if (name == "btnPhotoLess" || name == "btnPhotoNext") {
    // The step may leave the range, as the redraw that follows brings it back.
    _logoTempTuAnId += name == "btnPhotoNext" ? 1 : -1;
    onUpdateChooseLogoUI();
  } else if (name == "btnColorLess" || name == "btnColorNext") {
    _logoTempTuAnColor += name == "btnColorNext" ? 1 : -1;
    onUpdateChooseLogoUI();
  } else if (name == "btnLogoChooseClose") {
    closeSubView2();
  } else if (name == "btnLogoChooseOK") {
    // Only here does the copy become the chosen emblem.
    _logoTuAnId = _logoTempTuAnId;
    _logoTuAnColor = _logoTempTuAnColor;
    closeSubView2();
    onUpdateCreateFamilyWndLogo();
    // With the edit window open the choice is sent at once as a change of kind 3, pattern before
    // colour as requestUpdateFamilyInfo reads them. Otherwise it waits for onClickCreateFamily.
    if (_familyInfoUpdatePanel) requestUpdateFamilyInfo(3, Value::list({_logoTuAnId, _logoTuAnColor}));
  }
}

}  // namespace tillora
