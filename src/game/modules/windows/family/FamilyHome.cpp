// The family home: the family's emblem, figures and notice, the daily sign-in with its reward marks, the day's three
// activities, the ranking window, the report, and the edit window for the name, notice, group number and emblem.
#include <algorithm>
#include <bit>
#include <cmath>

#include "game/app/IFarmApplication.h"
#include "game/debug/Debugger.h"
#include "game/modules/common/ToolTips.h"
#include "game/modules/windows/family/FamilyModuleCtrlr.h"
#include "game/modules/windows/family/FamilyUi.h"
#include "game/utils/EmbedFont.h"
#include "game/utils/StyleUtil.h"
#include "game/utils/TimeUtils.h"
#include "runtime/core/Text.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"

namespace tillora {
namespace {

// Must equal the row count by which the lobby code fills the ranking window. Otherwise a tap on a
// row would open a different family from the one shown there.
constexpr int kRankRows = 6;
// The bar has 30 steps above its empty state, so its frames run from 1 to 31.
constexpr int kBarSteps = 30;
// Shares of the member places needed for the four reward marks, found at index mark - 1.
constexpr double kMarkShares[] = {0.2, 0.4, 0.65, 0.9};
// Used twice: to refuse the paid sign-in beforehand, and to lower the player's cash once it has
// succeeded.
constexpr int kPaidSignPrice = 20;
constexpr char kSignHelp[] = "获得个人贡献的同时获得相应家族资金，个人贡献上限随家族等级的提升而提升。";

// An absent or falsy number is shown as empty text. The record's key is "Lumo" with a capital
// letter, unlike the "lumo" sent in requests.
std::string groupNumber(const Value& record) {
  const Value lumo = record["Lumo"];
  if (lumo.isNone() || !lumo.truthy()) return "";
  return lumo.toText();
}

}  // namespace

// Sorts out taps by name. Names that end in a number are tried first, then the fixed ones, and a
// name that fits none does nothing.
void FamilyModuleCtrlr::onViewClickFamilyMainInfo(const std::string& name) {
  if (const int mark = family::rowAfter(name, "sign_proress"); mark >= 1 && mark <= 4) {
    const family::FamilyRow* row = family::getFamilyConfig(static_cast<int>(family::num(_familyData, "lv")));
    // Mark n promises n tenths of the level row's qdcc, rounded down: a qdcc of 55 at mark 3 gives
    // 165 / 10 = 16. Without a row for the level the tip shows 0.
    const int fund = row ? row->qdcc * mark / 10 : 0;
    return ToolTips::instance().showTips("奖励资金x" + std::to_string(fund));
  }
  if (const int row = family::rowAfter(name, "btnFamilyRankLook")) {
    const Value record = getPageItemAt(_rankFamilyList, _tzRankNowPage, kRankRows, row);
    // A position of the ranking whose block has not arrived holds no map, and a tap on it is
    // ignored.
    if (record.isMap()) requestFamilyLook(family::num(record, "family_id"));
    return;
  }
  if (name == "btnNorSign" || name == "btnPaySign") {
    requestFamilySign(name == "btnNorSign" ? 1 : 2);
  } else if (name == "btnSignLink") {
    ToolTips::instance().showTips(kSignHelp);
  } else if (name == "btnOFamilyRank") {
    _familyRankListPanel = showWndSub("ui.familyModule.WndFamilyRank");
    // The rows are blanked first, and the answer to the request for positions 1 to 24 fills them.
    // That block covers four pages of six.
    onInitWndFamilyRankList();
    requestFamilyRank(1, 24);
  } else if (name == "btnFamilyRankListClose") {
    closeSubView();
    // The ranking page is shared with the lobby, so it goes back to the first page here. Clearing
    // the panel keeps a late ranking answer from drawing into the closed window.
    _tzRankNowPage = 1;
    _familyRankListPanel = nullptr;
  } else if (name == "btnFamilyRankLess") {
    if (_tzRankNowPage <= 1) return;
    --_tzRankNowPage;
    onUpdateWndFamilyRankList();
  } else if (name == "btnFamilyRankNext") {
    // No upper limit is tested here. The redraw stores the page that initPage reports as shown,
    // which replaces this value.
    ++_tzRankNowPage;
    onUpdateWndFamilyRankList();
  } else if (name == "btnOpenFamilyUpdate") {
    _familyInfoUpdatePanel = showWndSub("ui.familyModule.WndFamilyInfoUpdate");
    onUpdateFamilyInfoUI();
  } else if (name == "btnUpdateFamilyClose") {
    _familyInfoUpdatePanel = nullptr;
    closeSubView();
  } else if (name == "btnNameUpdate") {
    onClickFamilyNameUpdate();
  } else if (name == "btnDescUpdate") {
    onClickFamilyDescUpdate();
  } else if (name == "btnLumoUpdate") {
    onClickFamilyLumoUpdate();
  } else if (name == "juBaoBt") {
    showFamilyReport(_familyData);
  }
}

// ---- The home page.

void FamilyModuleCtrlr::onUpdateMainFamilyInfoPanel() {
  // Handlers of answers call this whichever page is open, so it leaves quietly unless the main
  // panel stands on frame 1.
  if (!_mainPanel || _mainPanel->currentFrame() != 1) return;
  MovieClip& page = *_mainPanel;
  const Value& record = _familyData;
  const unsigned members = getMyFamilyMemberMax();
  const family::FamilyRow* row = family::getFamilyConfig(static_cast<int>(family::num(record, "lv")));
  // A missing row is only logged: the page is still drawn, with 0 as the daily contribution limit.
  if (!row) Debugger::log("The family's level has no row of the family table");

  drawEmblem(page, static_cast<int>(family::num(record, "huawen_id")),
             static_cast<int>(family::num(record, "huawen_color")),
             static_cast<int>(family::num(record, "icon_color")));
  // Names and notices are kept escaped in the record and unescaped just for showing. The edit
  // window compares new text with the escaped form.
  family::setText(page, "jzNameT", family::unescape(record["name"].textOr()));
  EmbedFont::useEmbedFont(page.find("jzNameT").as<TextField>());
  family::setText(page, "lvT", std::to_string(family::num(record, "lv")));
  family::setText(page, "bhT", family::show(record["family_id"]));
  family::setText(page, "cyT", std::to_string(family::num(record, "curr_num")) + "/" + std::to_string(members));
  family::setText(page, "lumoT", groupNumber(record));
  family::setText(page, "zjT", std::to_string(family::num(record, "coin")));
  family::setText(page, "gxT", std::to_string(family::num(_homeData, "contribution")));
  family::setText(page, "gongGaoT", family::unescape(record["comment"].textOr()));
  family::setText(
      page, "grgxT",
      std::to_string(family::num(_homeData, "day_contribution")) + "/" + std::to_string(row ? row->geRenLimit : 0));
  const int office = myLevel();
  family::setEnabled(page, "btnOpenFamilyUpdate", office == 1 || office == 2);

  // A number is asked for once: its masked text is kept meanwhile, and may be empty, so that a redraw after the answer
  // asks no more. A family without a patriarch's number shows none.
  const uint64_t patriarch = static_cast<uint64_t>(std::max<int64_t>(family::num(record, "patriarch"), 0));
  // There are three cases. No value means the name was never asked for, an empty one that there is
  // no name to show yet, and other text is the name itself. A patriarch of 0 takes the empty case
  // and so sends no request.
  const std::optional<std::string> nick = patriarch > 0 ? getNick(patriarch) : std::optional<std::string>("");
  if (nick && !nick->empty()) {
    family::setText(page, "masterNameT", *nick);
  } else {
    family::setText(page, "masterNameT", getUinNick(patriarch));
    if (!nick) {
      saveNick(patriarch, getUinNick(patriarch));
      requestUserNick({patriarch});
    }
  }
  EmbedFont::useEmbedFont(page.find("masterNameT").as<TextField>());
  onUpdateFamilySignInfoPanel();
  onUpdateDailyActivityPanel();
}

void FamilyModuleCtrlr::onUpdateFamilySignInfoPanel() {
  if (!_mainPanel || _mainPanel->currentFrame() != 1) return;
  MovieClip& page = *_mainPanel;
  const int64_t signs = family::num(_familyData, "sign_num");
  const unsigned members = getMyFamilyMemberMax();
  family::setText(page, "qdT", std::to_string(signs) + "/" + std::to_string(members));
  // The count is scaled to 30 steps in whole numbers: 10 sign-ins of 40 places give 300 / 40 = 7,
  // hence frame 8. The clamp keeps the bar within its frames if sign-ins exceed the places, and no
  // places at all gives step 0 instead of a division by zero.
  const int64_t step = members > 0 ? std::clamp<int64_t>(kBarSteps * signs / members, 0, kBarSteps) : 0;
  family::setFrame(page, "proBar", static_cast<int>(step) + 1);
  for (int mark = 1; mark <= 4; ++mark) {
    const std::string name = "sign_proress" + std::to_string(mark);
    // Rounded down, so 33 places at a share of 0.65 need 21 sign-ins, from 21.45.
    const auto needed = static_cast<int64_t>(std::floor(members * kMarkShares[mark - 1]));
    family::setText(page, name + "/r", std::to_string(needed) + "人");
    if (const Ref<DisplayObject> shown = page.find(name)) {
      // A mark that has been reached gets an empty filter list, which also takes off the disabled
      // look of an earlier drawing.
      shown->setFilters(signs >= needed ? Filters{} : StyleUtil::getDisableFilter());
    }
  }
  // Both kinds of sign-in share one time stamp, so either of them locks both buttons for the rest
  // of the day.
  const bool signedToday = TimeUtils::checkIsSameDay(static_cast<double>(family::num(_homeData, "sign_ts")), now());
  family::setEnabled(page, "btnNorSign", !signedToday);
  family::setEnabled(page, "btnPaySign", !signedToday);
}

void FamilyModuleCtrlr::onUpdateDailyActivityPanel() {
  if (!_mainPanel || _mainPanel->currentFrame() != 1) return;
  MovieClip& page = *_mainPanel;
  const double today = now();
  const bool signedToday = TimeUtils::checkIsSameDay(static_cast<double>(family::num(_homeData, "sign_ts")), today);
  family::setText(page, "hdT1", signedToday ? "1/1" : "0/1");
  family::setVisible(page, "done1", signedToday);

  const int64_t tasks = family::num(_homeData, "task_num");
  // task_info is a set of bits and the number of set bits is the number of tasks claimed: 13 is
  // 1101 in binary and counts as 3. A negative value is raised to 0 first, since -1 would turn
  // into 64 set bits.
  const int claimed = std::popcount(static_cast<uint64_t>(std::max<int64_t>(family::num(_homeData, "task_info"), 0)));
  // With task_num at 0 this holds at once, and the activity shows as done with 0/0.
  const bool tasksDone = claimed >= tasks;
  family::setText(page, "hdT2", std::to_string(claimed) + "/" + std::to_string(tasks));
  family::setVisible(page, "done2", tasksDone);
  family::setVisible(page, "btnGoto2", !tasksDone);

  const bool shaken = TimeUtils::checkIsSameDay(static_cast<double>(family::num(_homeData, "shake_ts")), today);
  family::setText(page, "hdT3", shaken ? "1/1" : "0/1");
  family::setVisible(page, "done3", shaken);
  family::setVisible(page, "btnGoto3", !shaken);
}

// ---- Signing in.

void FamilyModuleCtrlr::requestFamilySign(int kind) {
  // Kind 1 is the free sign-in and kind 2 the paid one. Cash equal to the price is enough.
  if (kind == 2 && app_.hostPlayerCash() < kPaidSignPrice) return app_.showAlert("您的星钻不足。");
  request("sign", {{"id", kind}}, &FamilyModuleCtrlr::onRespFamilySignSuccess);
}

void FamilyModuleCtrlr::onRespFamilySignSuccess(const RequestResultEvent& answer) {
  // The answer is matched to the kind of sign-in by the id that was posted, not by anything in its
  // own data.
  const bool free = family::num(answer.postParam, "id") == 1;
  const int gained = free ? 10 : 50;
  addContribution(gained);
  app_.showAlert("签到进度+1\n个人贡献+" + std::to_string(gained));
  // The cash is lowered after the answer has come, so a request that gets no answer here leaves
  // the account shown unchanged.
  if (!free) app_.updateHostAccount(0, 0, -kPaidSignPrice);
  _familyData.set("sign_num", family::num(_familyData, "sign_num") + 1);
  // The sign-in count is raised locally, but the fund is taken over from the answer. If it is
  // absent, the old fund stays on the page.
  if (answer.data.has("coin")) {
    _familyData.set("coin", answer["coin"]);
  } else {
    Debugger::log("A family sign-in was answered without the family fund");
  }
  // Has to be set before the redraw, which reads it to lock both buttons and to mark the day's
  // first activity as done.
  _homeData.set("sign_ts", static_cast<int64_t>(now()));
  onUpdateMainFamilyInfoPanel();
}

// ---- The edit window.

void FamilyModuleCtrlr::onUpdateFamilyInfoUI() {
  // Also reached from the handler of a change, when the window may already have been closed.
  if (!_familyInfoUpdatePanel) return;
  MovieClip& window = *_familyInfoUpdatePanel;
  drawEmblem(window, static_cast<int>(family::num(_familyData, "huawen_id")),
             static_cast<int>(family::num(_familyData, "huawen_color")),
             static_cast<int>(family::num(_familyData, "icon_color")));
  family::setText(window, "numT", "x" + std::to_string(_nameCardNum));
  family::setText(window, "nameT", family::unescape(_familyData["name"].textOr()));
  family::setText(window, "descT", family::unescape(_familyData["comment"].textOr()));
  for (const char* field : {"nameT", "descT"}) EmbedFont::useEmbedFont(window.find(field).as<TextField>());
  if (const Ref<TextField> lumo = window.find("lumoT").as<TextField>()) {
    // Limits what can be typed to digits, which requestUpdateFamilyInfo does not test again.
    lumo->setRestrict("0-9");
    lumo->setText(groupNumber(_familyData));
  }
  // The name can change once in a calendar month and the notice once a day. Both buttons stay
  // visible and are locked with a changed label meanwhile.
  const bool mayRename = checkCanUpdateFamilyName();
  family::setText(window, "btnNameUpdate/labelT", mayRename ? "修 改" : "已修改");
  family::setEnabled(window, "btnNameUpdate", mayRename);
  const bool mayChangeNotice = checkCanUpdateFamilyDesc();
  family::setText(window, "btnDescUpdate/labelT", mayChangeNotice ? "修 改" : "已修改");
  family::setEnabled(window, "btnDescUpdate", mayChangeNotice);
  family::setEnabled(window, "btnLumoUpdate", true);
}

bool FamilyModuleCtrlr::checkCanUpdateFamilyName() const {
  return !family::sameMonth(static_cast<double>(family::num(_familyData, "name_ts")), now());
}

bool FamilyModuleCtrlr::checkCanUpdateFamilyDesc() const {
  return !TimeUtils::checkIsSameDay(static_cast<double>(family::num(_familyData, "comment_ts")), now());
}

void FamilyModuleCtrlr::onClickFamilyNameUpdate() {
  if (!_familyInfoUpdatePanel) return;
  const std::string typed = _familyInfoUpdatePanel->text("nameT").text();
  // The prompt counts as no input, because the fields of these windows hold it as ordinary text.
  if (typed.empty() || typed == TXT_FAMILY_TITLE_PROMPT) return app_.showAlert("请输入家族名字。");
  // The length is counted in UTF-16 units on the text as typed. A common Chinese character counts
  // as one, a character outside the basic plane, such as an emoji, as two.
  if (utf16Length(typed) > 6) return app_.showAlert("家族名字不能大于6个字。");
  // The family's name is kept as it was sent, escaped.
  const std::string escaped = family::escape(typed);
  if (escaped == _familyData["name"].textOr()) return app_.showAlert("请修改家族名。");
  // Kept in a member because the confirm callback is given nothing but the button's name.
  _tempFamilyName = escaped;
  confirm("确认要修改么？", &FamilyModuleCtrlr::onChangeFamilyNameConfirm);
}

void FamilyModuleCtrlr::onChangeFamilyNameConfirm(const std::string& button) {
  // The monthly limit is tested again here, since the name may have been changed between drawing
  // the button and confirming.
  if (button != "btnOK" || !checkCanUpdateFamilyName()) return;
  if (_nameCardNum < 1) return app_.showAlert("您的家族改名卡不足。");
  requestUpdateFamilyInfo(1, _tempFamilyName);
}

void FamilyModuleCtrlr::onClickFamilyDescUpdate() {
  if (!_familyInfoUpdatePanel) return;
  // Escaped before the tests, so the limit of 20 and the comparison with the present notice both
  // apply to the form that is sent and stored.
  const std::string escaped = family::escape(_familyInfoUpdatePanel->text("descT").text());
  if (escaped.empty() || escaped == TXT_FAMILY_DESC_PROMPT) return app_.showAlert("请设置家族说明。");
  if (utf16Length(escaped) > 20) return app_.showAlert("家族公告不能大于20个字。");
  if (escaped == _familyData["comment"].textOr()) return app_.showAlert("请修改家族说明。");
  _tempFamilyDesc = escaped;
  confirm("确认要修改么？", &FamilyModuleCtrlr::onChangeFamilyDescConfirm);
}

void FamilyModuleCtrlr::onChangeFamilyDescConfirm(const std::string& button) {
  if (button != "btnOK") return;
  // The daily limit is tested at this point and not on the first tap, so a notice already changed
  // today is refused after the confirmation.
  if (!checkCanUpdateFamilyDesc()) return app_.showAlert("您已经修改过了。");
  requestUpdateFamilyInfo(2, _tempFamilyDesc);
}

void FamilyModuleCtrlr::onClickFamilyLumoUpdate() {
  if (!_familyInfoUpdatePanel) return;
  const std::string typed = _familyInfoUpdatePanel->text("lumoT").text();
  // Sent without a confirmation. An empty field sends nothing, so a number cannot be removed this
  // way.
  if (!typed.empty()) requestUpdateFamilyInfo(4, typed);
}

// The kinds are 1 for the name, 2 for the notice, 3 for the emblem and 4 for the group number.
// Each has its own set of fields, and onRespUpdateFamilySuccess reads them back from the posted
// parameters by the same names.
void FamilyModuleCtrlr::requestUpdateFamilyInfo(int kind, const Value& value) {
  RequestParams fields;
  if (kind == 3) {
    // The emblem arrives as a list of pattern and colour, in that order, and the one colour serves
    // both the pattern and the border. The list {5, 2} gives huawen_id 5, huawen_color 2 and
    // icon_color 2. A value that is not a list gives 1 for each.
    const Value pattern = value.isList() ? value[0] : Value(1);
    const Value colour = value.isList() ? value[1] : Value(1);
    fields = {{"id", 3}, {"icon_id", 1}, {"icon_color", colour}, {"huawen_id", pattern}, {"huawen_color", colour}};
  } else if (kind == 4) {
    fields = {{"id", 4}, {"lumo", value}};
  } else {
    fields = {{"id", kind}, {"data", value}};
  }
  request("modify", fields, &FamilyModuleCtrlr::onRespUpdateFamilySuccess);
}

// Takes the new values from what was posted, as the answer's own data is not read. The local time
// is stored with a name or a notice, and that is what locks its button in the redraw.
void FamilyModuleCtrlr::onRespUpdateFamilySuccess(const RequestResultEvent& answer) {
  const Value& posted = answer.postParam;
  const auto at = static_cast<int64_t>(now());
  switch (family::num(posted, "id")) {
    case 1:
      // The card is used up here and not when the request goes out, so it still counts while the
      // answer is awaited.
      --_nameCardNum;
      _familyData.set("name", posted["data"]);
      _familyData.set("name_ts", at);
      break;
    case 2:
      _familyData.set("comment", posted["data"]);
      _familyData.set("comment_ts", at);
      break;
    case 3:
      for (const char* field : {"icon_id", "icon_color", "huawen_id", "huawen_color"}) {
        _familyData.set(field, posted[field]);
      }
      break;
    // Posted as "lumo" but stored as "Lumo", the key that groupNumber reads.
    case 4: _familyData.set("Lumo", posted["lumo"]); break;
    default: break;
  }
  // Either redraw returns by itself if its page or window is not open.
  onUpdateMainFamilyInfoPanel();
  onUpdateFamilyInfoUI();
  app_.showAlert("修改成功。");
}

}  // namespace tillora
