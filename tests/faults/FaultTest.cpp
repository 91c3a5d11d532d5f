/*
 * Spoils chosen answers of the service and then plays on by itself until the farm is back. Faults
 * are handed to the rig's wiretap, and each carries a journal mark by which the request that took
 * it can be found afterwards. Progress comes from a loop that alternates between reading the
 * screen and pressing the first useful thing in a fixed order of preference. What is read along
 * the way gathers in two sets until forgetReading clears them, so a message that has already
 * vanished can still be checked.
 */
#include "tests/faults/FaultTest.h"

#include <algorithm>
#include <regex>

#include "game/mobile/Spinner.h"
#include "game/modules/mainscene/farmland/SLoading_RC.h"
#include "runtime/core/Json.h"
#include "runtime/core/Text.h"
#include "runtime/display/Stage.h"
#include "server/Feature.h"
#include "tools/play/Screen.h"

namespace tillora {
namespace {

// Milliseconds between two looks at the screen; a caption that comes and goes within one such gap
// can be missed.
constexpr double kGlance = 250;
constexpr double kPatience = 180'000;
constexpr char kUnticked[] = "\"请勾选同意下方的用户协议\"";
constexpr char kShopButton[] = "uitools.buttons.view.ShopIcon";

// What leads towards the farm. The first that can be reached is pressed.
// clang-format off
constexpr const char* kWaysOn[] = {
    "newPlayerIntro", "playMoneyCancel", "CloseButton_WebView", "closePopBtn", "cancelBtn", "btnCancel", "CloseBtn",
    "closeBtn", "closeBt", "btnClose", "exitBtn", "MoreAppsWindow_Close", "btnZhidaole", "bag/mainTab",
    "uitools.buttons.view.ReturnHomeIcon", "agree", "agreeLimitBtn", "agreeFriend", "agreeRank", "agreeAccelerator",
    "confirmAccelerator", "reloginView/enterBtn", "btnSubClose2", "btnLogoChooseClose", "btnLookFamilyClose",
    "btnCreateFamilyClose", "btnFamilyRankListClose", "btnUpdateFamilyClose", "btnFamilyApproveClose",
    "btnFamilyApplyClose", "btnTZFamilyClose", "btnMainClose", "hbcloseBtn", "skywheelBuyPanelCloseBtn",
    "swCloseshareBtn", "gainBtn", "panel_closeBtn", "mcLight", "backBtn", "yesBt",
    "PauseBtn", "closeDetailPanel", "closeCreatPanel"};
// clang-format on
// For what has no way out but to agree, or to touch beside it.
constexpr const char* kLastResorts[] = {"btnOK", "okBtn", "takeBtn", "completeBtn"};
constexpr Point kBareSpots[] = {{640, 4}, {640, 716}, {4, 360}};
// Questions whose cancel stays where the last way on led, so that the two would take turns for ever.
constexpr const char* kLeaveQuestions[] = {"\"您还没有翻开幸运牌哦,确定要退出吗?\""};

std::optional<Point> reach(const play::Screen& screen, const std::string& name) {
  return screen.aimAt(play::Target({name})).point;
}

// The order of the array is the order of preference: the first name that can be reached wins, even
// if later ones could be too.
template <size_t Count>
std::optional<Point> reachFirst(const play::Screen& screen, const char* const (&names)[Count]) {
  for (const char* name : names) {
    if (const auto point = reach(screen, name)) return point;
  }
  return std::nullopt;
}

std::string tapAt(Point point) { return "tap " + toText(point.x) + "," + toText(point.y); }

// A hidden object cuts off its whole branch, so a child that is itself visible is not visited
// under a hidden parent.
void forEachShown(DisplayObject& object, const std::function<void(DisplayObject&)>& visit) {
  if (!object.visible()) return;
  visit(object);
  if (const auto* container = dynamic_cast<Container*>(&object)) {
    for (const auto& child : container->children()) forEachShown(*child, visit);
  }
}

void forEachShown(const std::function<void(DisplayObject&)>& visit) {
  forEachShown(stage().gpuStage(), visit);
  forEachShown(stage(), visit);
}

// Looks at the ancestors only: the layer object does not count as being in itself.
bool isIn(const DisplayObject& object, std::string_view layer) {
  return object.parent() && (object.parent()->name() == layer || isIn(*object.parent(), layer));
}

}  // namespace

std::string kindOf(const server::Request& request) {
  // A package of the sea's gateway is known by its body command.
  if (request.method == "GATEWAY") return request.url;
  const server::Route* route = server::Feature::findRoute(request);
  if (!route) return "unknown " + request.path;
  if (!route->pattern.ends_with('*')) return route->pattern;
  // A wildcard route would lump many files into one kind, so the path is used instead, with each
  // run of digits replaced: "/a/12/b3" becomes "/a/#/b#".
  static const std::regex kNumber("[0-9]+");
  return std::regex_replace(request.path, kNumber, "#");
}

std::string nameOf(Spoilt how) {
  // Indexed by the enum's value, so the names must stay in the order of Spoilt and a new kind
  // needs its entry here.
  constexpr const char* kNames[] = {"Stall", "Drop", "Status500", "Garbage", "Refusal", "Empty"};
  return kNames[static_cast<int>(how)];
}

// The reference points into this object and is valid only as long as it lives.
const std::string& Messages::of(Spoilt how) const {
  return how == Spoilt::Refusal ? refused : how == Spoilt::Empty ? empty : failed;
}

void FaultTest::TearDown() {
  if (!HasFailure()) return;
  driver_.writeTree("failure");
  driver_.writeShot("failure");
}

void FaultTest::spoil(const std::string& path, Spoilt how, bool lasts) {
  play::Fault fault = faultOf(path, how);
  fault.lasts = lasts;
  rig_.wiretap().addFault(std::move(fault));
}

void FaultTest::spoilAnswer(const std::string& path, Spoilt how) {
  play::Fault fault = faultOf(path, how);
  fault.served = true;
  rig_.wiretap().addFault(std::move(fault));
}

// Relies on the mark that faultOf puts in the journal. Exchanges whose answer is not JSON or names
// another path are skipped; a kind that was spoilt twice is listed twice.
std::vector<std::string> FaultTest::kindsSpoilt(const std::string& path, size_t first) {
  std::vector<std::string> kinds;
  for (const play::Exchange& exchange : rig_.wiretap().exchanges(first)) {
    const auto mark = parseJson(exchange.answer);
    if (mark && mark.value()["spoilt"].textOr() == path) kinds.push_back(kindOf(exchange.request));
  }
  return kinds;
}

play::Fault FaultTest::faultOf(const std::string& path, Spoilt how) {
  play::Fault fault{.path = path, .stalls = how == Spoilt::Stall};
  server::Response& answer = fault.response;
  // Never sent: it marks the request that took the fault in the wiretap's record.
  answer.journal = toJson(Value::map({{"spoilt", path}, {"how", nameOf(how)}}));
  // A stall counts as dropped too; only the fault's stalls flag tells it from a plain drop.
  answer.dropped = how == Spoilt::Stall || how == Spoilt::Drop;
  if (how == Spoilt::Status500) answer.status = 500;
  // Neither JSON nor valid UTF-8, while the status keeps its default, so that only the body gives
  // the fault away.
  if (how == Spoilt::Garbage) answer.body = "<html>\xFF\xFE\x01{\"ecode\":[</b>\xC3";
  // Both text fields carry the same reason, so kReason is what appears whichever of them is shown.
  if (how == Spoilt::Refusal)
    answer.body = toJson(Value::map({{"ecode", -1}, {"code", 0}, {"direction", kReason}, {"errorContent", kReason}}));
  if (how == Spoilt::Empty) answer.body = "{}";
  return fault;
}

void FaultTest::read() {
  forEachShown([this](DisplayObject& object) {
    const std::string caption = object.caption();
    if (caption.empty()) return;
    // A toast goes into both sets, so textsRead includes what toastsRead gives. Repeated captions
    // are kept once.
    texts_.insert(caption);
    if (isIn(object, "tipLayer")) toasts_.insert(caption);
  });
}

// Looks before it waits, so a condition that already holds costs no time and a limit of 0 still
// reads the screen once. A limit of 500 gives looks at 0, 250 and 500. Without a condition it runs
// the full time and returns false.
bool FaultTest::watch(double milliseconds, const std::function<bool()>& done) {
  for (double waited = 0;; waited += kGlance) {
    read();
    if (done && done()) return true;
    if (waited >= milliseconds) return false;
    play("wait " + toText(kGlance));
  }
}

// Searches the joined captions, so part of a caption is enough for a match.
bool FaultTest::hasRead(const std::string& text) const { return contains(textsRead(), text); }
// The set sorts the captions, so their order says nothing about which was seen first.
std::string FaultTest::textsRead() const { return join({texts_.begin(), texts_.end()}, " | "); }
std::string FaultTest::toastsRead() const { return join({toasts_.begin(), toasts_.end()}, " | "); }

void FaultTest::forgetReading() {
  // A toast still on the screen would be read again right after the sets are cleared, so it has to
  // go first.
  waitUntil([this] { return !find("tipLayer"); });
  texts_.clear();
  toasts_.clear();
}

bool FaultTest::isLoading() {
  bool loading = false;
  forEachShown([&](DisplayObject& object) {
    loading = loading || dynamic_cast<Spinner*>(&object) || dynamic_cast<SLoading_RC*>(&object) ||
              isIn(object, "loadingLayer");
  });
  return loading;
}

// Presses one thing if there is anything to press, and answers whether the farm has been reached.
bool FaultTest::pressOn() {
  if (loop().hasQuit()) play("restart");
  const play::Screen screen;
  const auto leave =
      std::ranges::find_if(kLeaveQuestions, [this](const char* question) { return static_cast<bool>(find(question)); });
  // Comes before kWaysOn because that list holds cancel buttons, and one of them would be pressed
  // instead of the okBtn that leaves.
  if (const auto yes = reach(screen, "okBtn"); yes && leave != std::end(kLeaveQuestions)) {
    play(tapAt(*yes));
  } else if (const auto point = reachFirst(screen, kWaysOn)) {
    play(tapAt(*point));
  } else if (const auto roll = reach(screen, "againBtn")) {
    // The wheel of a new day is left only once its free roll has been used.
    play(tapAt(*roll) + "\nwait 1200\ndrag 1100,200 1100,450 200\nwait 7000");
  } else if (const auto login = reach(screen, "enterLumoBtn")) {
    play(tapAt(*login));
    // The box is ticked only once the message about it has gone or the wait has run out. Entering
    // is not repeated here; a later round presses the button again.
    if (find(kUnticked)) {
      watch(kPatience, [this] { return !find(kUnticked); });
      play("tap Policy/checkBox");
    }
  } else if (const auto bar = reach(screen, "friendListCalloutIcon"); bar && find("friendCards")) {
    // The icon is pressed only while friendCards is found, so that its mere presence does not keep
    // the farm from being recognised.
    play(tapAt(*bar));
  } else if (reach(screen, kShopButton) && !find("loginScene") && !find("plotPanel")) {
    // Reached only when none of the branches above found anything to press, which is what makes
    // the farm count as having nothing open. Nothing is pressed in this case.
    return true;
  } else if (const auto agreement = reachFirst(screen, kLastResorts); agreement && ++guesses_ % 2 == 0) {
    // Pressed on every second count only, so that bare spots get a turn as well: from zero, the
    // first count is 1 and touches a spot, the second is 2 and presses the button.
    play(tapAt(*agreement));
  } else {
    play(tapAt(kBareSpots[spotsTried_++ % std::size(kBareSpots)]));
  }
  return false;
}

// One arrival is not enough, and any round that has to press something sets the count back to 0. A
// return therefore means two clear looks in a row, or that the stop condition held, in which case
// the farm need not be showing.
void FaultTest::findTheFarm(const std::function<bool()>& stop) {
  rig_.game();
  const double start = loop().wallTime();
  // Twice in a row, because one window may open as another closes.
  for (int arrivals = 0; arrivals < 2; arrivals = pressOn() ? arrivals + 1 : 0) {
    // Gives the last press up to 500 ms to take effect and records what is said meanwhile; the
    // stop condition is tested before anything more is pressed.
    if (watch(2 * kGlance, stop)) return;
    // Measured from the start of this call: past 90,000 a random step is added to each round while
    // the game runs, and past 180,000 the search fails with the texts then on the screen.
    const double lostFor = loop().wallTime() - start;
    // Whoever does not know a window tries its buttons.
    if (lostFor > kPatience / 2 && !loop().hasQuit()) play("monkey 1 " + toText(++guesses_));
    if (lostFor > kPatience) {
      throw play::Failure("no way leads to the farm from: " + join(play::Screen().texts(), " | "));
    }
  }
}

void FaultTest::requireLiveFarm() {
  findTheFarm();
  // The limit exceeds the game's longest wait for an answer, so an indicator that outlasts it is
  // not merely waiting for one.
  if (!watch(kLongestWait, [this] { return !isLoading(); })) throw play::Failure("a loading indicator stays");
  play(std::string("tap ") + kShopButton + "\nuntil ShopBmdClass 2000");
  // The tap above opened the shop to show that input still works; this closes it and leaves the
  // caller on the bare farm.
  findTheFarm();
}

}  // namespace tillora
