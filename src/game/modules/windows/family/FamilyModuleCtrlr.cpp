// The frame that every family screen shares: the index answer, the window layers, the tap dispatch, the requests and
// their failures, the nickname cache, paging, card purchases, and the timer and frame loop.
#include "game/modules/windows/family/FamilyModuleCtrlr.h"

#include <algorithm>
#include <cmath>

#include "game/app/Consts.h"
#include "game/app/IFarmApplication.h"
#include "game/debug/Debugger.h"
#include "game/mobile/StageInstance.h"
#include "game/modules/common/JuBaoPanel.h"
#include "game/modules/scripts/ScriptUtil.h"
#include "game/modules/windows/family/FamilyUi.h"
#include "game/services/texture/FarmAssetsManager.h"
#include "game/utils/StyleUtil.h"
#include "game/utils/Utils.h"
#include "runtime/core/Text.h"
#include "runtime/core/Timer.h"
#include "runtime/device/Settings.h"
#include "runtime/display/Art.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/tween/Tween.h"

namespace tillora {
namespace {

constexpr char kFamilyPath[] = "/cgi-bin/cgi_farm_family";
constexpr char kNickPath[] = "/cgi-bin/query?act=2010029";
constexpr char kBusy[] = "系统繁忙,请稍后重试!";
constexpr char kPrefix[] = "ui.familyModule.";
// The height of the main window with its title, as drawn.
constexpr double kWindowHeight = 576;

// The library's full name of one of its classes.
std::string familyClass(std::string_view name) { return fmt::format("{}{}", kPrefix, name); }
// getViewContent builds only the classes listed here and returns an empty reference for others, so
// a new window must be added before it can be shown.
constexpr std::array kClasses = {
    "WndMain",    "WndtzFamilyList",     "WndFamilyRank",  "WndCreateFamily",    "WndChooseLogo",
    "WndBuyProp", "WndFamilyInfoUpdate", "WndNeedApprove", "WndFamilyApplyList", "WndAlert",
    "ItemIcons"};

std::string serviceUrl(std::string_view path) { return "https://" + setting("hosts.main") + std::string(path); }

bool mutesChildren(std::string_view name) {
  return name.find("btn") != std::string_view::npos || name.starts_with("sign_proress") ||
         name.starts_with("needApproveCell");
}

// 0 stands for no usable number: NaN, infinite, zero, negative, or 9.0e15 and more. The limit
// stays below 2 to the power of 53, up to which a double holds each whole number exactly.
uint64_t uinOf(const Value& value) {
  const double number = value.toNumber();
  return std::isfinite(number) && number > 0 && number < 9.0e15 ? static_cast<uint64_t>(number) : 0;
}

}  // namespace

const std::vector<family::FamilyRow>& FamilyModuleCtrlr::FAMILY_CONFIG_ARR = family::familyRows();
const std::vector<family::HouseRow>& FamilyModuleCtrlr::HOUSE_CONFIG_ARR = family::houseRows();
const std::vector<family::ShopRow>& FamilyModuleCtrlr::SHOP_CONFIG_ARR = family::shopRows();
const std::vector<family::MainBuildingRow>& FamilyModuleCtrlr::MAIN_BUILDING_CONFIG_ARR = family::mainBuildingRows();

// The family's windows fill a wide phone's height; on a still wider screen they shrink to fit it.
void FamilyModuleCtrlr::onInit() {
  _scale = std::min(Consts::GLINT_SCREEN_SCALE, StageInstance::height / kWindowHeight);
}

unsigned FamilyModuleCtrlr::getMyFamilyMemberMax() const {
  return static_cast<unsigned>(getFamilyMemMax(static_cast<int>(family::num(_familyData, "lv")),
                                               static_cast<int>(family::num(_familyData, "rep_lv"))));
}

double FamilyModuleCtrlr::now() const { return std::floor(app_.serverTime()); }

// ---- Entry and the index answer.

void FamilyModuleCtrlr::onTouchFamilyIcon() { requestMainIndex(); }

void FamilyModuleCtrlr::requestMainIndex() { request("index", {}, &FamilyModuleCtrlr::onRespMainIndexSuccess); }

// The answer has two forms. With recommend it leads to the list of families and stops there;
// otherwise family and my must both be maps, since the main window and the members page read
// levels and timestamps from them.
void FamilyModuleCtrlr::onRespMainIndexSuccess(const RequestResultEvent& answer) {
  const Value& data = answer.data;
  _familyRankLen = static_cast<int>(family::num(data, "rankNum"));
  _createCardNum = static_cast<int>(family::num(data, "createCard"));
  _nameCardNum = static_cast<int>(family::num(data, "nameCard"));
  if (_familyRankLen > 0) {
    _rankFamilyList = Value::list();
    // One empty slot per ranked family gives the list its full length before its entries are
    // known; a rankNum of 13 makes 13 slots.
    for (int slot = 0; slot < _familyRankLen; ++slot) _rankFamilyList.push(Value());
  }
  if (data.has("recommend")) {
    Value::List families = data["recommend"].isList() ? data["recommend"].values() : Value::List();
    std::erase_if(families, [](const Value& entry) { return !entry.isMap(); });
    std::ranges::stable_sort(families, &FamilyModuleCtrlr::onFamilySort);
    _tzFamilyList = Value::list(std::move(families));
    if (!mainLayerFreeFor("WndtzFamilyList")) return;
    _tzFamilyListPanel = showWndMain(familyClass("WndtzFamilyList"));
    onInitTZListWndUI();
    _tzNowPage = 1;
    onUpdateTZListWndMain(1, 1);
    return;
  }
  if (!data["family"].isMap() || !data["my"].isMap()) {
    Debugger::log("The family index answer has neither recommended families nor the player's family");
    return onError();
  }
  // Stored before the layer test, so the data is renewed even if another window keeps the main one
  // from opening.
  _familyData = data["family"];
  _homeData = data["my"];
  if (!mainLayerFreeFor("WndMain")) return;
  _mainPanel = showWndMain(familyClass("WndMain"));
  if (!_mainPanel) return;
  // The clip is cached and may still stand on the page where it was last closed; the update below
  // needs page 1.
  _mainPanel->gotoAndStop(1);
  onUpdateMainFamilyInfoPanel();
}

// ---- Window layers.

bool FamilyModuleCtrlr::mainLayerFreeFor(const std::string& className) {
  // showWndMain returns whatever clip is already open, so without this test the caller would take
  // another window for the one it asked for. The requested window being open itself is no
  // obstacle.
  if (!_mainView || _mainView == getViewContent(familyClass(className))) return true;
  Debugger::log("The family index answer found another family window open");
  return false;
}

Ref<MovieClip> FamilyModuleCtrlr::showWndMain(const std::string& className) {
  if (_mainView) return _mainView;
  // Looked up before the scene is frozen: for an unknown class no window opens, and closeWndMain,
  // which unfreezes only while _mainView is set, would leave the scene frozen.
  if (!getViewContent(className)) return {};
  app_.freezeMainScene();
  return showInLayer(_mainView, className);
}

Ref<MovieClip> FamilyModuleCtrlr::showWndSub(const std::string& className) { return showInLayer(_subView, className); }

Ref<MovieClip> FamilyModuleCtrlr::showWndSub2(const std::string& className) {
  return showInLayer(_subView2, className);
}

// layer is one of the three window members, changed through the reference. A filled layer is
// returned as it is, whatever class was asked for, so it holds one window at a time. closeLayer
// removes the listener added here, as the cached clip can be shown again.
Ref<MovieClip> FamilyModuleCtrlr::showInLayer(Ref<MovieClip>& layer, const std::string& className) {
  if (layer) return layer;
  Ref<MovieClip> clip = getViewContent(className);
  if (!clip) return {};
  clip->addEventListener(MouseEvent::CLICK, this, &FamilyModuleCtrlr::onViewClickHandler);
  clip->setScale(_scale);
  layer = clip;
  app_.popUpWin(clip, Utils::createNatModal);
  return clip;
}

// The order matters: closeFrameLoop needs _mainView to take its listener off, so it runs before
// closeLayer empties that member. The scene is unfrozen only if a window was open, one unfreeze
// for each freeze in showWndMain.
void FamilyModuleCtrlr::closeWndMain() {
  closeTimer();
  closeFrameLoop();
  if (!_mainView) return;
  app_.unfreezeMainScene();
  closeLayer(_mainView);
}

void FamilyModuleCtrlr::closeSubView() { closeLayer(_subView); }
void FamilyModuleCtrlr::closeSubView2() { closeLayer(_subView2); }

void FamilyModuleCtrlr::closeLayer(Ref<MovieClip>& layer) {
  if (!layer) return;
  const Ref<MovieClip> clip = std::exchange(layer, nullptr);
  clip->removeEventListener(MouseEvent::CLICK, this, &FamilyModuleCtrlr::onViewClickHandler);
  app_.removePopUpWin(clip);
}

void FamilyModuleCtrlr::closeWndALL() {
  closeWndMain();
  closeSubView();
  closeSubView2();
}

// Each class is built once and the same clip is handed out afterwards. It can keep its page and
// texts between openings, so a screen must refill it when shown.
Ref<MovieClip> FamilyModuleCtrlr::getViewContent(const std::string& className) {
  if (auto cached = _contentDict.find(className); cached != _contentDict.end()) return cached->second;
  const bool known = std::ranges::any_of(kClasses, [&](const char* name) { return className == familyClass(name); });
  if (!known) return {};
  return _contentDict[className] = art::clip(className);
}

// ---- Tap dispatch.

void FamilyModuleCtrlr::onViewClickHandler(MouseEvent& click) {
  Ref<DisplayObject> target = click.targetObject();
  if (!target) return;
  // Buttons, reward marks and application rows take the taps of their labels; what is greyed out takes none.
  bool keyed = false;
  // The walk goes from the touched object up to the clip with the listener. The innermost key node
  // becomes the target, a label in btnMemberOption3 giving btnMemberOption3, but the walk goes on,
  // since a disabled parent further up also cancels the tap.
  for (DisplayObject* node = target.get(); node; node = node->parent()) {
    if (!node->mouseEnabled()) return;
    if (!keyed && mutesChildren(node->name())) {
      target = node;
      keyed = true;
    }
    if (static_cast<EventDispatcher*>(node) == click.currentTarget().get()) break;
  }
  const std::string name = target->name();
  if (name.find("btn") != std::string::npos) clickEff(target);
  // Popups are hidden before the handlers act. Each handler then gets the name, whether or not an
  // earlier one used it, so a control name known to two handlers would act twice.
  hideMemberPopups(name);
  onViewClickGeneric(name);
  onViewClickFamilyRank(name);
  onViewClickCreateFamily(name);
  onViewClickFamilyMainInfo(name);
  onViewClickFamilyApply(name);
  onViewClickFamilyTask(name);
  onViewClickFamilyMember(name);
  onViewClickFamilyBuilding(name);
  onViewClickMoneyTree(name);
  onViewClickShop(name);
}

// The control shrinks at once and tweens back to its former scale; a press on its way back starts from that scale
// again, so that quick taps do not shrink it for good.
void FamilyModuleCtrlr::clickEff(const Ref<DisplayObject>& target) {
  if (!target) return;
  constexpr double kPressedScale = 0.9;
  constexpr double kBackSeconds = 0.1;
  FarmAssetsManager::playSound(Consts::SOUND_CLICK);
  const auto kept = pressedScales_.find(target.get());
  // With a former scale of 1, a tap sets 0.9; a second tap while the control is back at 0.95 still
  // sets 0.9, not 0.855, because 1 is taken from pressedScales_.
  const Point former = kept != pressedScales_.end() ? kept->second : Point{target->scaleX(), target->scaleY()};
  pressedScales_[target.get()] = former;
  target->setScaleX(former.x * kPressedScale);
  target->setScaleY(former.y * kPressedScale);
  tween(target, kBackSeconds).scaleX(former.x).scaleY(former.y).onComplete(weak(this, [this, pressed = target.get()] {
    pressedScales_.erase(pressed);
  }));
}

bool FamilyModuleCtrlr::onViewClickGeneric(const std::string& name) {
  struct Tab {
    const char* name;
    int page;
  };
  // Tab and page numbers part after the third: main_tab4 leads to page 5, main_tab5 to the members
  // on 6, main_tab6 to the buildings on 7.
  static constexpr Tab kTabs[] = {{"main_tab1", 1}, {"main_tab2", 2}, {"btnGoto2", 2},  {"main_tab3", 3},
                                  {"btnGoto3", 3},  {"main_tab4", 5}, {"main_tab5", 6}, {"main_tab6", 7}};
  if (name == "btnClose") {
    closeWndMain();
  } else if (name == "btnMainClose") {
    closeWndMain();
    _mainPanel = nullptr;
  } else if (name == "btnSubClose") {
    closeSubView();
  } else if (name == "btnSubClose2") {
    closeSubView2();
  } else if (name == "btnOpenBuyProp") {
    showWndSub2(familyClass("WndBuyProp"));
  } else if (name == "btnBuyProp1") {
    requestBuyProp(1);
  } else if (name == "btnBuyProp2") {
    requestBuyProp(2);
  } else if (const Tab* tab = std::ranges::find(kTabs, name, &Tab::name); tab != std::end(kTabs)) {
    switchMainPage(tab->page);
  } else {
    return false;
  }
  return true;
}

// The timer belongs to the page being left, so it stops before the jump; onEnterMemberPage starts
// it again. The fill methods come after gotoAndStop because they work on the controls of the new
// page.
void FamilyModuleCtrlr::switchMainPage(int page) {
  closeTimer();
  if (!_mainPanel) return;
  _mainPanel->gotoAndStop(page);
  if (page == 1) onUpdateMainFamilyInfoPanel();
  if (page == 6) onEnterMemberPage();
  if (page == 7) onUpdateFamilyBuildingUI();
}

// ---- Timer and frame loop.

void FamilyModuleCtrlr::startTimer() {
  // One timer serves both kinds of countdown. To switch its purpose, _timerType is set before the
  // call, and a running timer simply does the other work on its next tick.
  if (_timer) return;
  _timer = setInterval(this, 1000, &FamilyModuleCtrlr::onTimerHandler);
}

void FamilyModuleCtrlr::closeTimer() {
  if (auto timer = std::exchange(_timer, nullptr)) timer->stop();
}

void FamilyModuleCtrlr::onTimerHandler() {
  if (_timerType == 201) onUpdateFamilyLeaveUI();
  if (_timerType == 202) onUpdateBuildingLevelUpTimer();
}

void FamilyModuleCtrlr::startFrameLoop() {
  if (_bInFrameLoop || !_mainView) return;
  _mainView->addEventListener(Event::ENTER_FRAME, this, &FamilyModuleCtrlr::onFrameLoopHandler);
  _bInFrameLoop = true;
}

void FamilyModuleCtrlr::closeFrameLoop() {
  if (!_bInFrameLoop || !_mainView) return;
  _mainView->removeEventListener(Event::ENTER_FRAME, this, &FamilyModuleCtrlr::onFrameLoopHandler);
  _bInFrameLoop = false;
}

void FamilyModuleCtrlr::onFrameLoopHandler() {
  if (_loopType != 101 || !onCheckMoneyTreeAnimationComplete()) return;
  // Stopped before the handler runs, so the end of the animation is handled once and the handler
  // may start a new loop.
  closeFrameLoop();
  onMoneyTreeAnimationCompleteHandler();
}

// ---- Paging.

FamilyModuleCtrlr::Page FamilyModuleCtrlr::initPage(MovieClip& page, const Value& list, int pageSize, int wanted,
                                                    const PageFiller& filler, const std::string& lessName,
                                                    const std::string& nextName, const std::string& textName) {
  const int length = list.isList() ? static_cast<int>(list.size()) : 0;
  Page shown;
  // Rounds up: 13 entries at 6 a page make (13 + 5) / 6 = 3 pages. A wanted page 4 becomes 3,
  // whose row 1 is position 12, and rows 2 to 6 get empty values. The lower limit is applied last,
  // so an empty list shows page 1 of 0.
  shown.count = (length + pageSize - 1) / pageSize;
  shown.shown = std::max(std::min(wanted, shown.count), 1);
  for (int row = 1; row <= pageSize; ++row) {
    const int position = (shown.shown - 1) * pageSize + row - 1;
    filler(row, page, position < length ? list[position] : Value());
  }
  const Ref<DisplayObject> less = page.find(lessName);
  const Ref<DisplayObject> next = page.find(nextName);
  if (less && next) {
    StyleUtil::setEnabled(less, shown.shown > 1);
    StyleUtil::setEnabled(next, shown.shown < shown.count);
  }
  if (!textName.empty()) {
    family::setText(page, textName, std::to_string(shown.shown) + "/" + std::to_string(shown.count));
  }
  return shown;
}

Value FamilyModuleCtrlr::getPageItemAt(const Value& list, int page, int pageSize, int row) {
  // Must stay the same formula as in initPage: page 2, row 3 at 6 a page is position 8. A row
  // without a record yields an empty value.
  const int position = (page - 1) * pageSize + row - 1;
  if (!list.isList() || position < 0 || position >= static_cast<int>(list.size())) return {};
  return list[position];
}

// ---- Nicknames.

void FamilyModuleCtrlr::saveNick(uint64_t uin, const std::string& nick) { _nickData[uin] = nick; }

// No value means the number was never stored, which is what checkNeedRequestPageNick looks for; an
// empty text means stored without a name. Names over 7 UTF-16 units are cut to 6 and dots, while
// masked numbers like 12****89, 8 units long, stay whole.
std::optional<std::string> FamilyModuleCtrlr::getNick(uint64_t uin) const {
  const auto found = _nickData.find(uin);
  if (found == _nickData.end()) return std::nullopt;
  const std::string& nick = found->second;
  if (!nick.empty() && nick.find("****") == std::string::npos && utf16Length(nick) > 7) {
    return utf16Substr(nick, 0, 6) + "...";
  }
  return nick;
}

std::string FamilyModuleCtrlr::getUinNick(uint64_t uin) {
  const std::string digits = std::to_string(uin);
  // 123456789 becomes 12****89. With 4 digits or fewer the two ends would show the whole number,
  // so the result is empty, also for 0.
  if (digits.size() <= 4) return "";
  return digits.substr(0, 2) + "****" + digits.substr(digits.size() - 2);
}

std::string FamilyModuleCtrlr::displayName(const Value& uinValue) const {
  const uint64_t uin = uinOf(uinValue);
  const std::optional<std::string> nick = getNick(uin);
  return nick && !nick->empty() ? *nick : getUinNick(uin);
}

bool FamilyModuleCtrlr::checkNeedRequestPageNick(const Value& list, const std::string& field, int page, int pageSize) {
  if (!list.isList() || list.size() == 0) return false;
  std::vector<uint64_t> missing;
  const int first = std::max((page - 1) * pageSize, 0);
  for (int position = first; position < first + pageSize && position < static_cast<int>(list.size()); ++position) {
    const Value record = list[position];
    if (!record.isMap()) continue;
    const uint64_t uin = uinOf(record[field]);
    if (getNick(uin)) continue;
    // The mask is stored before the request goes out, so a redraw in the meantime does not ask
    // again. If the request fails, the mask stays as the name.
    saveNick(uin, getUinNick(uin));
    missing.push_back(uin);
  }
  if (missing.empty()) return false;
  requestUserNick(missing);
  return true;
}

void FamilyModuleCtrlr::requestUserNick(const std::vector<uint64_t>& uins) {
  std::vector<std::string> numbers;
  for (const uint64_t uin : uins) numbers.push_back(std::to_string(uin));
  app_.showLoading();
  ScriptUtil::requestByURL(serviceUrl(kNickPath), {}, {{"uinlist", join(numbers, ",")}},
                           strong(this,
                                  [this](const RequestResultEvent& answer) {
                                    app_.hideLoading();
                                    // An answer can arrive and still report a failure; its
                                    // direction text is shown, or the general busy message if it
                                    // has none.
                                    if (family::succeeded(answer.data)) return onRespUserNickSuccess(answer);
                                    const std::string direction = answer["direction"].textOr();
                                    direction.empty() ? onError() : app_.showAlert(direction);
                                  }),
                           strong(this, [this](const RequestErrorEvent& failure) { onError(&failure); }),
                           /*showLoading=*/true);
}

void FamilyModuleCtrlr::onRespUserNickSuccess(const RequestResultEvent& answer) {
  const Value names = answer["name"];
  if (names.isList()) {
    for (const Value& entry : names.values()) {
      const uint64_t uin = uinOf(entry["uin"]);
      const std::string nick = entry["nick"].textOr();
      saveNick(uin, nick.empty() ? getUinNick(uin) : nick);
    }
  }
  // One screen is redrawn, the first that matches: recommended families, then the ranking, then
  // the current page of the main window if that is the open one. On page 6 an open applications
  // window comes before the members.
  if (_tzFamilyListPanel) return onUpdateTZListNick();
  if (_familyRankListPanel) return onUpdateWndFamilyRankList();
  if (!_mainPanel || _mainView != _mainPanel) return;
  switch (_mainPanel->currentFrame()) {
    case 1: return onUpdateMainFamilyInfoPanel();
    case 4: return onUpdateTreeRankList();
    case 6: return _familyApproveListPanel ? onUpdateFamilyNeedApproveListUI() : onUpdateFamilyMemberUI();
    default: return;
  }
}

// ---- Cards.

void FamilyModuleCtrlr::requestBuyProp(int kind) {
  // Kind 1 is priced as the create card, any other value as the name card. The balance test only
  // spares a request; the amount is taken off in onRespBuyPropSuccess.
  const int price = kind == 1 ? ZUAN_CREATE_CARD : ZUAN_NAME_CARD;
  if (app_.hostPlayerCash() < price) return app_.showAlert("您的星钻不足。");
  request("mobilebuy", {{"id", kind}}, &FamilyModuleCtrlr::onRespBuyPropSuccess);
}

void FamilyModuleCtrlr::onRespBuyPropSuccess(const RequestResultEvent& answer) {
  if (family::num(answer.postParam, "id") == 1) {
    ++_createCardNum;
    app_.updateHostAccount(0, 0, -ZUAN_CREATE_CARD);
  } else {
    ++_nameCardNum;
    app_.updateHostAccount(0, 0, -ZUAN_NAME_CARD);
  }
  app_.showAlert("购买成功。");
  if (_createFamilyPanel) {
    onUpdateCreateFamilyWndUI();
  } else if (_familyInfoUpdatePanel) {
    onUpdateFamilyInfoUI();
  }
}

// ---- Texts.

std::string FamilyModuleCtrlr::timeToStr(int64_t seconds) {
  // Negative input gives 00:00:00. Hours do not wrap into days: 93784 seconds give 26:03:04.
  seconds = std::max<int64_t>(seconds, 0);
  const auto twoDigits = [](int64_t part) { return (part < 10 ? "0" : "") + std::to_string(part); };
  const int64_t hours = seconds / 3600;
  const int64_t minutes = (seconds - hours * 3600) / 60;
  return twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds % 60);
}

// Credits the player as well as writing the text, so it must run once per reward; a second call
// would add the amounts again. Gold of 100 and then experience of 50 give 金币x100、经验x50. Types
// without a case keep the name from the entry and credit nothing.
std::string FamilyModuleCtrlr::analysisPkg(const Value& entries) {
  if (!entries.isList()) return "";
  std::string text;
  const size_t count = entries.size();
  for (size_t index = 0; index < count; ++index) {
    const Value entry = entries[index];
    const int64_t amount = family::num(entry, "num");
    std::string name = entry["name"].textOr();
    switch (family::num(entry, "type")) {
      case 20:
      case 30:
        app_.updateHostAccount(0, static_cast<double>(amount));
        name = "经验";
        break;
      case 6:
        app_.updateHostAccount(static_cast<double>(amount));
        name = "金币";
        break;
      case 39:
        app_.updateHostAccount(0, 0, 0, static_cast<double>(amount));
        name = "点券";
        break;
      default: break;
    }
    if (name.empty()) continue;
    text += name + "x" + std::to_string(amount);
    if (index + 1 < count) text += "、";
  }
  return text;
}

// ---- Requests.

void FamilyModuleCtrlr::request(const std::string& act, RequestParams fields,
                                void (FamilyModuleCtrlr::*onSuccess)(const RequestResultEvent&)) {
  const Value form = Value::map({{"act", act}, {"login_type", 2}});
  if (fields.isMap()) {
    for (const auto& [key, value] : fields.entries()) form.set(key, value);
  }
  app_.showLoading();
  ScriptUtil::requestByURL(serviceUrl(kFamilyPath), {}, form,
                           strong(this,
                                  [this, onSuccess](const RequestResultEvent& answer) {
                                    app_.hideLoading();
                                    if (family::succeeded(answer.data)) return (this->*onSuccess)(answer);
                                    const std::string direction = answer["direction"].textOr();
                                    direction.empty() ? onError() : app_.showAlert(direction);
                                  }),
                           strong(this, [this](const RequestErrorEvent& failure) { onError(&failure); }),
                           /*showLoading=*/true);
}

// Also called without an argument, when an answer failed and carries no direction. It hides the
// loading sign itself, because a failed transfer does not pass the success callback that otherwise
// does so.
void FamilyModuleCtrlr::onError(const RequestErrorEvent*) {
  app_.hideLoading();
  app_.showAlert(kBusy);
}

void FamilyModuleCtrlr::confirm(const std::string& question, void (FamilyModuleCtrlr::*onAnswer)(const std::string&)) {
  // The dialog is one cached clip shared by all questions, so its text is set anew each time. The
  // handler receives the name of the tapped button and has to test it for btnOK itself.
  const Ref<MovieClip> dialog = getViewContent(familyClass("WndAlert"));
  family::setText(*dialog, "msgT", question);
  app_.showCustomDialog(dialog,
                        strong(this, [this, onAnswer](const std::string& button) { (this->*onAnswer)(button); }));
}

}  // namespace tillora
