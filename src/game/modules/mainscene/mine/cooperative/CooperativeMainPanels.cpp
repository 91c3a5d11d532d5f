/*
 * Windows of the co-op teams: a browser to find, apply to or found a team, the hub of a team, and
 * the rule pages. In the browser and the hub one click listener on the window serves all controls,
 * by walking the names from the tapped object upwards until one is recognised. The browser keeps a
 * list and a page for each of its three tabs; answers from the model fill a list, and drawPage()
 * shows it and records the drawn teams, through which a row button finds its team. Founding a team
 * ends by opening the hub and closing the browser.
 */
#include "game/modules/mainscene/mine/cooperative/CooperativeMainPanels.h"

#include <algorithm>

#include "game/app/IFarmApplication.h"
#include "game/debug/Debugger.h"
#include "game/managers/FarmPopUpManager.h"
#include "game/modules/common/JuBaoPanel.h"
#include "game/modules/mainscene/mine/MineModel.h"
#include "game/modules/mainscene/mine/MineView.h"
#include "game/modules/mainscene/mine/cooperative/CooperativeKit.h"
#include "game/modules/mainscene/mine/cooperative/CooperativePanel.h"
#include "game/modules/mainscene/mine/cooperative/CooperativeTeamPanels.h"
#include "game/modules/mainscene/mine/kit/MinePopups.h"
#include "game/modules/mainscene/mine/model/CooperativeRecords.h"
#include "game/modules/mainscene/mine/popups/alert/MineAlert.h"
#include "game/utils/StringUtil.h"
#include "game/utils/StyleUtil.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

constexpr double kMainEnlarge = 1.1;
constexpr double kRuleEnlarge = 1.2;
// Compared strictly in create(): level 66 skips the price question, level 65 still gets it.
constexpr int kFreeCreateLevel = 65;
// The prompts are real field contents, not an overlay, so whoever reads such a field has to treat
// a text equal to its prompt as empty.
constexpr char kSearchPrompt[] = "按编号搜索";
constexpr char kNamePrompt[] = "输入合作社名称（最长6个字） ";
constexpr char kDescPrompt[] = "输入合作社说明（最长20个字）";
constexpr int kNameLength = 6;
constexpr int kDescLength = 20;
// Each name is completed by a row number from 1 to PAGE_SIZE, such as "rankT3", and the skin must
// hold all of them. "rankT" shows the team's number, not its place in the ranking.
constexpr const char* kRowTexts[] = {"rankT", "nameT", "masterT", "levelT", "numT"};

// The deepest tapped object and its parents up to the window, by name.
std::vector<std::string> tappedNames(const MouseEvent& tap, const DisplayObject* window) {
  std::vector<std::string> names;
  // The window itself is left out, so its own name can't be taken for a control. Without a target
  // the list is empty and the tap does nothing.
  for (Ref<DisplayObject> object = tap.targetObject(); object && object.get() != window;
       object = Ref<DisplayObject>(object->parent())) {
    if (!object->name().empty()) names.push_back(object->name());
  }
  return names;
}

}  // namespace

// Name and notice are unescaped here because create() sends both HTML-escaped. The card must have
// all six text fields.
void coop::showTeamCard(MovieClip& card, const TeamSummary& team) {
  card.text("idT").setText(toText(team.serialId()));
  card.text("nameT").setText(StringUtil::htmlUnescape(team.teamName()));
  card.text("masterT").setText(team.leaderName());
  card.text("levelT").setText(toText(team.teamLv()));
  card.text("numT").setText(toText(team.memberCount()));
  card.text("announcementT").setText(StringUtil::htmlUnescape(team.announcement()));
}

namespace {}  // namespace

// ---- The browser.

CooperativeMainOfNotInPanel::CooperativeMainOfNotInPanel(Weak<MineView> mineView, IFarmApplication& app,
                                                         Ref<MineModel> mineModel, Value index)
    : mineView_(std::move(mineView)), app_(app), mineModel_(std::move(mineModel)), index_(std::move(index)) {}

void CooperativeMainOfNotInPanel::init() {
  MineViewBase::init();
  setName("CooperativeMainOfNotInPanel");
  // Multiplies the scale the base class holds instead of replacing it.
  _scale *= kMainEnlarge;
  setScale(_scale);
  skin_ = addChild(art::clip("cooperativeNotInMainView"));
  // The recommended teams come with the index given to the constructor, so they need no request;
  // the ranking and the search results are asked for later.
  recommendList_ = TeamIndex(index_).recommendData();
  TextField& search = skin_->text("searchT");
  search.setRestrict("0-9");
  // The field is limited to digits yet holds a prompt that is not a number, which is why search()
  // compares with the prompt before it parses.
  search.setText(kSearchPrompt);
  wirePrompt(*skin_, "searchT", kSearchPrompt);
  addEventListener(MouseEvent::CLICK, this, &CooperativeMainOfNotInPanel::onTap);
  skin_->clip("btntzCooperationTab1").gotoAndStop(1);
  skin_->clip("btntzCooperationTab2").gotoAndStop(1);
  drawPage(tab_);
}

void CooperativeMainOfNotInPanel::wirePrompt(MovieClip& form, const char* field, const char* prompt) {
  TextField& text = form.text(field);
  // Both listeners run long after this call, so they capture their own copy of the prompt. They
  // only react to focus changes; the caller has to put the prompt into the field the first time.
  const std::string shown = prompt;
  text.addEventListener(TextField::FOCUS_IN, &text, [shown](Event& focus) {
    TextField* input = focus.currentTarget().as<TextField>().get();
    if (input->text() == shown) input->setText("");
  });
  text.addEventListener(TextField::FOCUS_OUT, &text, [shown](Event& focus) {
    TextField* input = focus.currentTarget().as<TextField>().get();
    if (input->text().empty()) input->setText(shown);
  });
}

// Innermost name first: a tap on a label inside a button fails on the label's name and succeeds on
// the button's. The first name that act() accepts ends the walk, so one tap triggers one action.
void CooperativeMainOfNotInPanel::onTap(MouseEvent& tap) {
  for (const std::string& name : tappedNames(tap, this)) {
    if (act(name)) return;
  }
}

// Apart from "reportBt", names are matched by substring, so row and tab buttons can carry their
// number at the end. A new control must not contain an earlier branch's text, or that branch takes
// its taps. True means recognised, even if the action then had nothing to do.
bool CooperativeMainOfNotInPanel::act(const std::string& name) {
  const auto has = [&](std::string_view control) { return name.find(control) != std::string::npos; };
  if (name == "reportBt") {
    report();
  } else if (has("closeDetailPanel")) {
    closeDetail();
  } else if (has("closeCreatPanel")) {
    closeCreate();
  } else if (has("btnCreateCooperation")) {
    create();
  } else if (has("btnOpenCreatePanle")) {
    openCreate();
  } else if (has("btnSearchCooperation")) {
    search();
  } else if (has("btntzCooperationTab")) {
    // "btntzCooperationTab2" gives 2; a name without a number gives 0, which selectTab() ignores.
    selectTab(coop::numberAfter(name, "btntzCooperationTab"));
  } else if (has("btntzLess") || has("btntzNext")) {
    // A search yields one team at most, so there is nothing to turn; the tap still counts as
    // handled.
    if (tab_ == 3) return true;
    // A reference to the tab's own counter, so each tab keeps its page while another is shown.
    int& page = pageOf(tab_);
    page += has("btntzNext") ? 1 : -1;
    page = std::clamp(page, 1, totalOf(tab_));
    drawPage(tab_);
  } else if (has("btntzset")) {
    openDetail(coop::numberAfter(name, "btntzset"));
  } else if (has("btntzApply")) {
    apply(coop::numberAfter(name, "btntzApply"));
  } else if (has("closeBtn")) {
    closePanel();
  } else {
    return false;
  }
  return true;
}

void CooperativeMainOfNotInPanel::refresh() { drawPage(1); }

// Any tab but 1 and 2 means the search results. Tab 3 has no button of its own; only search()
// selects it.
const Value& CooperativeMainOfNotInPanel::listOf(int tab) const {
  return tab == 1 ? recommendList_ : tab == 2 ? rankList_ : searchList_;
}

int& CooperativeMainOfNotInPanel::pageOf(int tab) {
  return tab == 1 ? recommendPage_ : tab == 2 ? rankPage_ : searchPage_;
}

// At least one page, so that an empty list reads "1/1" with both arrows greyed.
int CooperativeMainOfNotInPanel::totalOf(int tab) const {
  const int count = static_cast<int>(listOf(tab).size());
  // With a recommended number in the index the recommendations count as a single page whatever
  // their size, so both arrows stay grey.
  if (tab == 1 && TeamIndex(index_).hasRecommendNum()) return 1;
  return std::max(1, (count + PAGE_SIZE - 1) / PAGE_SIZE);
}

// `tab` must be 1 to 3, as it also picks the entry of rows_. The page is clamped in the stored
// counter itself, so after a list has shrunk the tab stays on its new last page.
void CooperativeMainOfNotInPanel::drawPage(int tab) {
  const int total = totalOf(tab);
  int& page = pageOf(tab);
  page = std::clamp(page, 1, total);
  skin_->text("pageT").setText(toText(page) + "/" + toText(total));
  StyleUtil::setEnabled(&skin_->child("btntzLess"), page > 1);
  StyleUtil::setEnabled(&skin_->child("btntzNext"), page < total);
  const Value& list = listOf(tab);
  std::vector<Value>& rows = rows_[static_cast<size_t>(tab - 1)];
  rows.clear();
  for (int row = 1; row <= PAGE_SIZE; ++row) {
    // Rows and pages count from 1, the list from 0: row 1 of page 2 is entry PAGE_SIZE.
    const size_t at = static_cast<size_t>((page - 1) * PAGE_SIZE + row - 1);
    // Past the end an empty value makes a summary that tests false, which hides the row's texts
    // and buttons.
    const TeamSummary team(at < list.size() ? list[at] : Value());
    const std::string n = toText(row);
    const bool shown = static_cast<bool>(team);
    // Kept as drawn, so that rowTeam() needs neither the page nor the list to resolve a button's
    // number.
    if (shown) rows.push_back(team.raw());
    for (const char* text : kRowTexts) skin_->child(text + n).setVisible(shown);
    skin_->child("btntzset" + n).setVisible(shown);
    skin_->child("btntzApply" + n).setVisible(shown);
    if (!shown) continue;
    skin_->text("rankT" + n).setText(toText(team.serialId()));
    skin_->text("nameT" + n).setText(StringUtil::htmlUnescape(team.teamName()));
    skin_->text("masterT" + n).setText(team.leaderName());
    skin_->text("levelT" + n).setText(toText(team.teamLv()));
    skin_->text("numT" + n).setText(toText(team.memberCount()));
  }
}

Value CooperativeMainOfNotInPanel::rowTeam(int row) const {
  const std::vector<Value>& rows = rows_[static_cast<size_t>(tab_ - 1)];
  // Covers row 0, which numberAfter() gives for a name without digits. Callers test the result
  // with isMap().
  if (row < 1 || row > static_cast<int>(rows.size())) return {};
  return rows[static_cast<size_t>(row - 1)];
}

void CooperativeMainOfNotInPanel::selectTab(int tab) {
  if (tab != 1 && tab != 2) return;
  // Both clips go to the same frame, whose number is the selected tab.
  skin_->clip("btntzCooperationTab1").gotoAndStop(tab);
  skin_->clip("btntzCooperationTab2").gotoAndStop(tab);
  tab_ = tab;
  // The recommendations are at hand and drawn at once; the ranking is requested anew at every
  // selection and drawn by onRank().
  if (tab == 1) return drawPage(tab_);
  mineModel_->requestGetRank(weak(this, &CooperativeMainOfNotInPanel::onRank));
}

void CooperativeMainOfNotInPanel::onRank(const Value& answer) {
  if (!answer["rank_list"].isList()) Debugger::log("co-op ranking without teams");
  // Anything but a list becomes an empty one, so sorting and paging can rely on a list.
  rankList_ = answer["rank_list"].isList() ? answer["rank_list"] : Value::list();
  coop::sortRanking(rankList_);
  // The player may have changed tabs while the request ran; then the ranking is only stored.
  if (tab_ == 2) drawPage(tab_);
}

void CooperativeMainOfNotInPanel::search() {
  const std::string text = skin_->text("searchT").text();
  if (text.empty() || text == kSearchPrompt) return app_.showAlert("请输入合作社编号。");
  const int number = toInt(parseInt(text));
  // A number of 0 is dropped without a message.
  if (number <= 0) return;
  tab_ = 3;
  mineModel_->requestSearchCooperative(number, weak(this, [this](const Value& answer) {
                                         // The answer holds one team as a map. Wrapping it in a
                                         // list lets drawPage() treat it like the other tabs;
                                         // without a map the list stays empty and the page reads
                                         // "1/1" with no rows.
                                         searchList_ = Value::list();
                                         if (answer["searchData"].isMap()) searchList_.push(answer["searchData"]);
                                         searchPage_ = 1;
                                         if (tab_ == 3) drawPage(tab_);
                                       }));
}

// A row without a team leaves an open card alone; otherwise the old card goes first, so there is
// never more than one. The team is kept in detailTeam_ for report(), which thus doesn't depend on
// later redraws of the rows.
void CooperativeMainOfNotInPanel::openDetail(int row) {
  const Value team = rowTeam(row);
  if (!team.isMap()) return;
  closeDetail();
  detailTeam_ = team;
  detail_ = addChild(art::clip("cooperativeDetailPanel"));
  detail_->setName("cooperativeDetailPanel");
  coop::showTeamCard(*detail_, TeamSummary(team));
}

void CooperativeMainOfNotInPanel::closeDetail() {
  if (detail_) removeChild(detail_);
  detail_ = nullptr;
}

void CooperativeMainOfNotInPanel::report() {
  // Tests the card, not detailTeam_, because closeDetail() leaves the last team in place.
  if (!detail_) return;
  coop::report(report_, TeamSummary(detailTeam_));
}

void CooperativeMainOfNotInPanel::apply(int row) {
  const Value team = rowTeam(row);
  if (!team.isMap()) return;
  // The application is addressed to the team's leader, not to the team number.
  mineModel_->requestApplyCooperative(TeamSummary(team).leaderUin(),
                                      weak(this, [this](const Value&) { app_.showAlert("申请发送成功！"); }));
}

void CooperativeMainOfNotInPanel::openCreate() {
  // A second tap must not stack another form or lose what was typed into the first.
  if (createForm_) return;
  createForm_ = addChild(art::clip("cooperativeCreatPanel"));
  createForm_->setName("cooperativeCreatPanel");
  createForm_->text("nameT").setText(kNamePrompt);
  createForm_->text("descT").setText(kDescPrompt);
  wirePrompt(*createForm_, "nameT", kNamePrompt);
  wirePrompt(*createForm_, "descT", kDescPrompt);
}

void CooperativeMainOfNotInPanel::closeCreate() {
  if (createForm_) removeChild(createForm_);
  createForm_ = nullptr;
}

void CooperativeMainOfNotInPanel::create() {
  if (!createForm_) return;
  const std::string name = createForm_->text("nameT").text();
  const std::string desc = createForm_->text("descT").text();
  if (name.empty() || name == kNamePrompt) return app_.showAlert("请输入合作社名字。");
  if (desc.empty() || desc == kDescPrompt) return app_.showAlert("请设置合作社说明。");
  // The escaped texts are the ones measured and sent; the windows unescape them for display.
  const std::string escapedName = StringUtil::htmlEscape(name);
  const std::string escapedDesc = StringUtil::htmlEscape(desc);
  // Counted in UTF-16 units: six common Chinese characters pass, seven are refused.
  if (utf16Length(escapedName) > kNameLength) return app_.showAlert("合作社名字不能大于6个字。");
  if (utf16Length(escapedDesc) > kDescLength) return app_.showAlert("合作社公告不能大于20个字。");
  if (mineModel_->_homeData.lv() > kFreeCreateLevel) return sendCreate(escapedName, escapedDesc);
  auto alert = make<MineAlert>();
  alert->setMsg("由于您矿山等级未大于65级，是否花费" + toText(CREATE_PRICE) + "星钻创建合作社？");
  alert->setOKCallback(weak(this, [this, escapedName, escapedDesc] {
    // The balance is checked when the player agrees, as it may change while the question is open.
    // If it is too low, the form stays with its texts.
    if (app_.hostPlayerCash() < CREATE_PRICE) return app_.showAlert("星钻不够");
    sendCreate(escapedName, escapedDesc);
  }));
  FarmPopUpManager::showNativePopup(alert, MineAlert::KEY);
}

void CooperativeMainOfNotInPanel::sendCreate(const std::string& name, const std::string& desc) {
  // Bound with strong(), unlike the browser's other requests, since the steps in onCreated() must
  // follow even if the window was closed in the meantime.
  mineModel_->requestCreatCooperative(name, desc, strong(this, [this](const Value&) { onCreated(); }));
}

void CooperativeMainOfNotInPanel::onCreated() {
  app_.showAlert("合作社创建成功！");
  // Read from the index this window was opened with, so it describes the player before this
  // founding.
  const bool founded = TeamIndex(index_).foundedBefore();
  if (founded || mineModel_->_homeData.lv() <= kFreeCreateLevel) app_.updateHostAccount(0, 0, -CREATE_PRICE);
  showMinePopup(app_, make<CooperativeMainPanel>(mineView_, app_, mineModel_));
  closePanel();
}

// ---- The hub.

CooperativeMainPanel::CooperativeMainPanel(Weak<MineView> mineView, IFarmApplication& app, Ref<MineModel> mineModel)
    : mineView_(std::move(mineView)), app_(app), mineModel_(std::move(mineModel)) {}

void CooperativeMainPanel::init() {
  MineViewBase::init();
  setName("CooperativeMainPanel");
  _scale *= kMainEnlarge;
  setScale(_scale);
  skin_ = addChild(art::clip("cooperativeMainView"));
  addEventListener(MouseEvent::CLICK, this, &CooperativeMainPanel::onTap);
}

// The same walk as in the browser: an unknown name continues with the parent, a known one ends the
// tap. Of the four controls only the team's mine and the close button close the hub; the institute
// is merely announced by an event for a listener to open.
void CooperativeMainPanel::onTap(MouseEvent& tap) {
  for (const std::string& name : tappedNames(tap, this)) {
    const auto has = [&](std::string_view control) { return name.find(control) != std::string::npos; };
    if (has("goHallBtn")) {
      showMinePopup(app_, make<CooperativePanel>(app_, mineModel_));
    } else if (has("goHoleBtn")) {
      openTeamMine();
    } else if (has("goInstituteBtn")) {
      dispatch(OPEN_INSTITUTE);
    } else if (has("closeBtn")) {
      closePanel();
    } else {
      continue;
    }
    return;
  }
}

// The hub closes at once; the team's mine opens when its answer comes.
void CooperativeMainPanel::openTeamMine() {
  // The callback uses these copies and no member, because the window is already closed when the
  // answer arrives. The application is held by plain pointer and has to outlive the request.
  IFarmApplication* app = &app_;
  const Ref<MineModel> model = mineModel_;
  mineModel_->requestHoleMainDataCooperative(strong(this, [app, model](const Value& answer) {
    showMinePopup(*app, make<CooperativeTeamPanel>(*app, model, answer));
  }));
  closePanel();
}

// ---- The rule pages.

CooperativeRulePanel::CooperativeRulePanel(int page, IFarmApplication& app) : page_(page), app_(app) {}

void CooperativeRulePanel::init() {
  MineViewBase::init();
  setName("CooperativeRulePanel");
  _scale *= kRuleEnlarge;
  setScale(_scale);
  const Ref<MovieClip> skin = addChild(art::clip("CooperativeRulePanel"));
  // The page is a frame number: 0 shows the first frame, and a number past the end shows the last.
  skin->gotoAndStop(std::clamp(page_, 1, skin->totalFrames()));
  initBtn(&skin->child("closeBtn"));
}

}  // namespace tillora
