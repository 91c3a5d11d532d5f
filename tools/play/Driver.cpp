/*
 * Plays the steps of a journey against the game on the rig. commandOf() finds a step's row in a
 * table, refuses arguments that do not read, and hands play() the member function to call; check()
 * does the same for all steps beforehand. Those functions let time pass through pass(), and the
 * ones that act as input call beginInput() first, whose mark tells sent() and unsent() where to
 * start among the exchanges. Figures that sent() keeps serve the `{...}` of later steps. After
 * each step noteLedger() looks at the new exchanges, on which checkLedger() relies when it
 * compares game and service.
 */
#include "tools/play/Driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "runtime/core/Numbers.h"
#include "runtime/core/Text.h"
#include "runtime/display/Stage.h"
#include "runtime/graphics/BitmapData.h"
#include "runtime/render/Renderer.h"
#include "server/Accounts.h"
#include "tools/play/Ledger.h"
#include "tools/play/Screen.h"

namespace tillora::play {
namespace {

// All in milliseconds of the virtual clock.
constexpr double kGlance = 50;        // Between two looks at the screen.
constexpr double kPatience = 20'000;  // For something to show.
constexpr double kSendPatience = 5000;
constexpr double kGrace = 1000;      // For something to finish closing, or for a request that should not come.
constexpr double kSettleTime = 800;  // For a target to come to rest before it is tapped anyway.
constexpr double kPressTime = 35;
constexpr double kMoveTime = 16;
constexpr double kDragTime = 300;
constexpr double kLongestTime = 1e12;

constexpr int kPinchSteps = 5;
// Serves both as a limit and as a count of words, so loops over it must be cut to the number of
// arguments, as commandOf() and check() do with std::min.
constexpr size_t kAnyNumber = SIZE_MAX;

double readNumber(const Word& word, double lowest = 0, double highest = kLongestTime) {
  const double number = parseNumber(word.text);
  // Written as a negated range so that a NaN, for which both comparisons are false, is refused
  // too.
  if (word.text.empty() || !(number >= lowest && number <= highest)) {
    throw Failure(fmt::format("{} is not a number from {} to {}", word.text, lowest, highest));
  }
  return number;
}

const std::string& readFileName(const Word& word) {
  // The name is put between the rig's folder and an extension, so a slash would lead to another
  // folder.
  if (word.text.empty() || contains(word.text, "/")) throw Failure(word.text + " is not a plain file name");
  return word.text;
}

using KeyPress = void (*)();

// Throws Failure for a name that is no key.
KeyPress keyNamed(const Word& word) {
  // The actions are stored, not run: requireReadable() calls keyNamed() just to learn whether the
  // name exists, and key() presses later.
  constexpr std::pair<std::string_view, KeyPress> kKeys[] = {
      {"back", [] { device().pressBack(); }},
      {"enter", [] { stage().pressKey(KeyboardEvent::ENTER); }},
      {"backspace", [] { stage().pressKey(KeyboardEvent::BACKSPACE); }},
      {"end", [] { stage().pressKey(KeyboardEvent::END); }},
      {"shake", [] { device().shake(); }},
      {"background", [] { device().setActive(false); }},
      {"foreground", [] { device().setActive(true); }},
  };
  const auto* found = std::ranges::find_if(kKeys, [&](const auto& key) { return key.first == word.text; });
  if (found == std::end(kKeys)) throw Failure(fmt::format("there is no such key as {}", word.text));
  return found->second;
}

// What makes a word of `sent`, `unsent` or `answer` name no request, or "". The first is a part of a URL or a field;
// the fields that `sent` adds are fields.
std::string flawOfRequestWord(const Word& word, bool isFirst) {
  const size_t equals = word.text.find('=');
  if (word.text.empty()) return "a request's path cannot be empty";
  if (isFirst && (equals != 0 || word.text.find_first_of("/?") < equals)) return "";
  // The value may be empty, the field's name may not: `id=` passes, `=3` and `id` do not.
  if (equals == std::string::npos || equals == 0) return word.text + " is not field=value";
  return "";
}

// Where the kind of answer stands among the words of `answer` (after `served`, if it is), or 0 when the words after
// the PATH do not read as an answer.
size_t answerKindAt(const std::vector<Word>& words) {
  const size_t at = words.size() > 1 && words[1].text == "served" ? 2 : 1;
  // Covers a lone PATH and `PATH served` with nothing after it, so that words[at] below exists. 0
  // can stand for failure because index 0 is the PATH.
  if (at >= words.size()) return 0;
  const std::string& kind = words[at].text;
  // The words after the kind: `PATH served json TEXT` has 4 words and the kind at 2, which leaves
  // 4 - 2 - 1 = 1, as `json` needs; `PATH json` leaves 0 and is refused.
  const size_t given = words.size() - at - 1;
  const bool fits =
      (given == 1 && (kind == "json" || kind == "status")) || (given == 0 && (kind == "stall" || kind == "drop"));
  return fits ? at : 0;
}

// Reads the numbers and the key of a step as playing it does, so that one that does not read is refused before the
// game starts.
void requireReadable(std::string_view command, const std::vector<Word>& words) {
  if (command == "drag" && words.size() > 2) readNumber(words[2]);
  if (command == "zoom") readNumber(words[0], 0.01, 100);
  if (command == "key") keyNamed(words[0]);
  if (command == "wait") readNumber(words[0]);
  if ((command == "until" || command == "absent") && words.size() > 1) readNumber(words[1]);
  // Seconds, so the limit is a thousandth of kLongestTime: clock() multiplies by 1000 and stays
  // within 1e12.
  if (command == "clock") readNumber(words[0], 0, kLongestTime / 1000);
  if (command == "monkey") readNumber(words[0], 0, 1e6), readNumber(words[1]);
  if (const size_t at = command == "answer" ? answerKindAt(words) : 0; at != 0 && words[at].text == "status") {
    readNumber(words[at + 1], 200, 599);
  }
}

}  // namespace

// One row of the table in commandOf(). The rows are filled in by position, so a field added or
// moved here changes the meaning of every row.
struct Driver::Command {
  std::string_view name;
  std::string_view usage;
  size_t fewestWords;
  size_t mostWords;
  // How many of the first words are targets.
  size_t targets;
  // How many of the first words name requests or their fields.
  size_t requestWords;
  // Besides being called by play(), it tells commands apart: commandOf() compares it with answer,
  // and check() with sent.
  void (Driver::*run)(const Words&);
  // The others can set the scene before the game is launched.
  bool needsGame = true;
};

// The checks build on each other: the number of words comes first, because answerKindAt()'s result
// and the later checks index into them. It works on the step alone, without a rig, so check() can
// use it before anything runs. The reference it returns is to a static row and stays valid.
const Driver::Command& Driver::commandOf(const Step& step) {
  static constexpr Command kCommands[] = {
      {"account", "NAME", 1, 1, 0, 0, &Driver::account, false},
      {"tap", "TARGET", 1, 1, 1, 0, &Driver::tap},
      {"drag", "TARGET TARGET [MS]", 2, 3, 2, 0, &Driver::drag},
      {"zoom", "FACTOR", 1, 1, 0, 0, &Driver::zoom},
      {"type", "\"text\"", 1, 1, 0, 0, &Driver::type},
      {"key", "back|enter|backspace|end|shake|background|foreground", 1, 1, 0, 0, &Driver::key},
      {"wait", "MS", 1, 1, 0, 0, &Driver::wait},
      {"until", "TARGET [MS]", 1, 2, 1, 0, &Driver::until},
      {"absent", "TARGET [MS]", 1, 2, 1, 0, &Driver::absent},
      {"sent", "PATH [field=value ...]", 1, kAnyNumber, 0, kAnyNumber, &Driver::sent},
      {"unsent", "PATH", 1, 1, 0, 1, &Driver::unsent},
      {"answer", "PATH [served] json TEXT|status N|stall|drop", 2, 4, 0, 1, &Driver::answer, false},
      {"clock", "+SECONDS", 1, 1, 0, 0, &Driver::clock, false},
      {"restart", "", 0, 0, 0, 0, &Driver::restart},
      {"kill", "", 0, 0, 0, 0, &Driver::kill},
      {"shot", "NAME", 1, 1, 0, 0, &Driver::shot},
      {"tree", "NAME", 1, 1, 0, 0, &Driver::tree},
      {"monkey", "TAPS SEED", 2, 2, 0, 0, &Driver::monkey},
  };
  const Command* command = std::ranges::find(kCommands, step.command, &Command::name);
  if (command == std::end(kCommands)) throw Failure(fmt::format("{}: unknown command {}", step.place, step.command));
  // For `answer` the count alone is not enough: `answer PATH json` has the two words required but
  // lacks its text, which answerKindAt() finds out.
  const bool fits = step.arguments.size() >= command->fewestWords && step.arguments.size() <= command->mostWords &&
                    (command->run != &Driver::answer || answerKindAt(step.arguments) != 0);
  if (!fits) {
    throw Failure(fmt::format("{}: expected: {} {}", step.place, command->name, command->usage));
  }
  try {
    requireReadable(command->name, step.arguments);
  } catch (const Failure& flaw) {
    // requireReadable() does not know where the step stands, so its message gets the place here.
    throw Failure(fmt::format("{}: {}", step.place, flaw.what()));
  }
  for (size_t index = 0; index < std::min(command->targets, step.arguments.size()); ++index) {
    const std::string flaw = Target::flawOf(step.arguments[index]);
    if (!flaw.empty()) throw Failure(fmt::format("{}: {}", step.place, flaw));
  }
  for (size_t index = 0; index < std::min(command->requestWords, step.arguments.size()); ++index) {
    const std::string flaw = flawOfRequestWord(step.arguments[index], index == 0);
    if (!flaw.empty()) throw Failure(fmt::format("{}: {}", step.place, flaw));
  }
  return *command;
}

// Walks the steps in playing order and lets `kept` grow as `sent` would make it grow, without
// knowing any value. After `sent buy id={N}` a later `tap` may use N; the same `tap` placed before
// it fails here.
void Driver::check(const std::vector<Step>& steps, Names kept) {
  for (const Step& step : steps) {
    const Command& command = commandOf(step);
    // No command has both targets and request words, so the larger of the two counts is the one
    // that applies.
    const size_t checked = std::min(std::max(command.targets, command.requestWords), step.arguments.size());
    for (size_t index = 0; index < checked; ++index) {
      const std::string& word = step.arguments[index].text;
      if (command.run == &Driver::sent && index > 0) {
        if (const std::optional<Keeping> keeping = keepingOf(word, kept)) {
          // The field is checked before the name is added, so a word cannot use the figure that it
          // is itself about to keep.
          const std::string flaw = flawOfFigures(keeping->field, kept);
          if (!flaw.empty()) throw Failure(fmt::format("{}: {}", step.place, flaw));
          kept.insert(keeping->name);
          continue;
        }
      }
      const std::string flaw = flawOfFigures(word, kept);
      if (!flaw.empty()) throw Failure(fmt::format("{}: {}", step.place, flaw));
    }
  }
}

void Driver::play(const std::vector<Step>& steps) {
  // All steps are checked before the first one runs, starting from the names that earlier calls of
  // play() have left in kept_.
  check(steps, keptNames());
  for (const Step& step : steps) {
    // Set before the command runs, because answer() stores it as the place of its fault and
    // checkLedger() heads its lines with it.
    playing_ = step.place + ": " + step.line;
    try {
      const Command& command = commandOf(step);
      if (command.needsGame) rig_.game();
      (this->*command.run)(step.arguments);
      // Asked again after the command, since some commands, such as account() and answer(), let no
      // time pass and so do not ask themselves.
      requireNoProblems();
      noteLedger();
    } catch (const std::exception& error) {
      // Any standard exception ends up here, not just Failure, and leaves as a Failure. Line
      // breaks within the texts become blanks to keep the screen on one line.
      throw Failure(fmt::format("{}: {}\n  {}\n  on screen: {}", step.place, step.line, error.what(),
                                replaceAll(join(Screen().texts(), " | "), "\n", " ")));
    }
  }
}

void Driver::playJourney(const std::vector<Step>& steps) {
  play(steps);
  std::vector<std::string> untaken;
  for (const Fault& fault : rig_.wiretap().untakenFaults()) {
    untaken.push_back(fault.place + "\n  no request took this answer");
  }
  // Comes before the ledger: with an untaken answer the journey fails without a last comparison.
  if (!untaken.empty()) throw Failure(join(untaken, "\n"));
  checkLedger(Moment::End);
}

void Driver::keepLedger() {
  ledgerKept_ = true;
  // Exchanges from before this call are left out of account; noteLedger() begins with the next
  // one.
  exchangesNoted_ = rig_.wiretap().exchangeCount();
  // writeLedger() appends, so lines left in the folder by an earlier run would otherwise stay in
  // front of the new ones.
  std::filesystem::remove(rig_.folder() + "/ledger.txt");
}

void Driver::noteLedger() {
  if (!ledgerKept_) return;
  // Once set it stays set until startedAgain(), even if the farm no longer shows at a later look.
  if (farmShows()) farmShown_ = true;
  const std::vector<Exchange> taken = rig_.wiretap().exchanges(exchangesNoted_);
  // Moves the mark past what was taken, so that an exchange is judged once.
  exchangesNoted_ += taken.size();
  for (const Exchange& exchange : taken) {
    if (exchange.fault.empty()) continue;
    // Two ways to lose step. If the service did the work and its answer was replaced, the game may
    // lag behind until it starts again. If the service never saw the request but the answer can
    // read as a success, the game may count something that was never stored. The first such answer
    // is remembered and no start clears it.
    if (exchange.served) {
      behind_ = exchange.fault;
    } else if (ledgerOff_.empty() && mayPassForSuccess(exchange.answer)) {
      ledgerOff_ = exchange.fault;
    }
  }
}

// Either compares or writes down why not, so ledger.txt has a line for each check that gets
// through. Only figures that differ make it throw.
void Driver::checkLedger(Moment moment) {
  if (!ledgerKept_) return;
  const std::string what = moment == Moment::End ? "the journey's end" : playing_;
  const auto skip = [&](const std::string& why) { writeLedger({fmt::format("{}: skipped: {}", what, why)}); };
  // Tested before the wait below, which could bring nothing: pass() does not advance a loop that
  // has quit.
  if (loop().hasQuit()) return skip("the game has quit");
  const auto settled = [] { return requestInFlight().empty(); };
  if (moment != Moment::Kill && !settled()) waitUntil(settled, kGrace);
  const std::string underWay = requestInFlight();
  // Answers may have come in during the wait, and one of them can be a reason to skip.
  noteLedger();
  if (!ledgerOff_.empty()) {
    return skip("off since the answer of " + ledgerOff_ +
                ", which the service never saw and the game may take for a success");
  }
  if (!underWay.empty()) return skip("a request is still under way: " + underWay);
  // At the journey's end being behind is no excuse, and the figures are compared all the same.
  if (!behind_.empty() && moment != Moment::End) {
    return skip("the game is behind the answer of " + behind_ + ", which replaced the service's");
  }
  std::vector<std::string> lines, differences;
  for (const Figure& figure : readLedger(rig_.service(), farmShown_)) {
    if (figure.differs()) {
      const std::string difference =
          fmt::format("{}: the game holds {}, the service {}", figure.name, figure.game, figure.service);
      lines.push_back(fmt::format("{}: {}", what, difference));
      differences.push_back(difference);
    } else {
      lines.push_back(fmt::format("{}: {} {}", what, figure.name, figure.game));
    }
  }
  if (lines.empty()) lines.push_back(what + ": nothing to compare");
  // Written before the throw, so the file also shows the figures that agreed, such as `the
  // journey's end: gold 1200`.
  writeLedger(lines);
  if (!differences.empty()) {
    throw Failure(fmt::format("at {}, the ledger differs from the service:\n  {}", what, join(differences, "\n  ")));
  }
}

void Driver::writeLedger(const std::vector<std::string>& lines) {
  std::ofstream file(rig_.folder() + "/ledger.txt", std::ios::app);
  for (const std::string& line : lines) file << line << '\n';
  // The flush brings out a failed write while it can still be reported; a file that did not open
  // fails here too.
  if (!file.flush()) throw Failure("cannot write " + rig_.folder() + "/ledger.txt");
}

void Driver::requireNoProblems() {
  const std::vector<std::string> problems = rig_.takeProblems();
  if (!problems.empty()) throw Failure(join(problems, "\n  "));
}

void Driver::pass(double milliseconds) {
  // After the game has quit the clock stands still, but problems reported up to then still throw.
  if (!loop().hasQuit()) loop().advance(milliseconds);
  requireNoProblems();
}

// Looks at once, then after each glance, and a last time exactly at the limit: with 120 ms it
// passes 50, 50 and 20 and looks at 0, 50, 100 and 120. `waited` grows even when the loop has
// quit, so the wait ends in that case too.
bool Driver::waitUntil(const std::function<bool()>& done, double limit) {
  pass(0);
  for (double waited = 0; !done(); waited += kGlance) {
    if (waited >= limit) return false;
    pass(std::min(kGlance, limit - waited));
  }
  return true;
}

void Driver::beginInput() {
  pass(0);
  if (loop().hasQuit()) throw Failure("the game has quit");
  // Taken before the input itself, so that requests it sets off lie after the mark.
  exchangesBeforeInput_ = rig_.wiretap().exchangeCount();
}

void Driver::account(const Words& words) {
  if (!server::hasAccount(words[0].text)) throw Failure("there is no such account");
  rig_.setAccount(words[0].text);
}

Point Driver::waitForAim(const Target& target) {
  // A target that is a fixed point needs neither a look at the screen nor a wait.
  if (target.point()) return *target.point();
  Screen::Aim aim;
  std::optional<Point> before;
  double reachableFor = 0;
  const auto isReady = [&] {
    // Takes a new look while the point of the look before moves into `before`, for the comparison
    // below.
    before = std::exchange(aim, Screen().aimAt(target)).point;
    reachableFor = aim.point ? reachableFor + kGlance : 0;
    // Ready when two looks in a row give the same point. A target that keeps moving is taken once
    // reachableFor is above 800: at 50 a look that is the 17th in a row. One look at which it
    // cannot be reached starts the count again.
    return aim.point && (aim.point == before || reachableFor > kSettleTime);
  };
  // The result is not needed: if time runs out while the last look did give a point, that point is
  // used, settled or not.
  waitUntil(isReady, kPatience);
  if (!aim.point) throw Failure(aim.obstacle);
  return *aim.point;
}

void Driver::tapAt(Point point) {
  stage().pointerDown(point);
  pass(kPressTime);
  stage().pointerUp(point);
  pass(kGlance);
}

void Driver::tap(const Words& words) {
  // The wait for the target comes before beginInput(), so requests that arrive during it do not
  // count as caused by the tap.
  const Point point = waitForAim(Target(expanded(words[0])));
  beginInput();
  tapAt(point);
}

void Driver::dragBetween(Point from, Point to, double milliseconds) {
  // At least one move, also for a drag of 0 ms, which keeps the divisions by `moves` below
  // defined. The time is shared out evenly, so the moves take the asked time in total, and the
  // last one lands on `to`.
  const int moves = std::max(1, toInt(milliseconds / kMoveTime));
  stage().pointerDown(from);
  for (int move = 1; move <= moves; ++move) {
    pass(milliseconds / moves);
    stage().pointerMove(from + (to - from) * (double(move) / moves));
  }
  stage().pointerUp(to);
  pass(kGlance);
}

// From where the first target can be touched to where the second can.
void Driver::drag(const Words& words) {
  const Point from = waitForAim(Target(expanded(words[0])));
  // Waiting for the second target may take a while, and `from` is not looked up again afterwards.
  const Point to = waitForAim(Target(expanded(words[1])));
  beginInput();
  dragBetween(from, to, words.size() > 2 ? readNumber(words[2]) : kDragTime);
}

void Driver::zoom(const Words& words) {
  // The scale of one step is the fifth root, so that the five steps multiply to FACTOR: 32 gives 2
  // a step, and 2 to the fifth is 32.
  const double stepScale = std::pow(readNumber(words[0], 0.01, 100), 1.0 / kPinchSteps);
  const Point center = stage().screenRect().center();
  beginInput();
  stage().zoom(TouchPhase::Began, center);
  for (int step = 0; step < kPinchSteps; ++step) {
    pass(kMoveTime);
    stage().zoom(TouchPhase::Moved, center, stepScale);
  }
  stage().zoom(TouchPhase::Ended, center);
  pass(kGlance);
}

void Driver::type(const Words& words) {
  beginInput();
  if (!stage().focus()) throw Failure("no input field has the focus");
  // Typed as it stands: `{...}` is not worked out here, unlike in the words of targets and
  // requests.
  stage().typeText(words[0].text);
  pass(kGlance);
}

void Driver::key(const Words& words) {
  void (*const press)() = keyNamed(words[0]);
  beginInput();
  press();
  pass(kGlance);
}

// Not an input: a `sent` after it still looks back to the input before the wait.
void Driver::wait(const Words& words) { pass(readNumber(words[0])); }

void Driver::until(const Words& words) {
  const Target target(expanded(words[0]));
  const double limit = words.size() > 1 ? readNumber(words[1]) : kPatience;
  // A limit of 0 means a single look, without waiting.
  if (!waitUntil([&] { return Screen().find(target); }, limit)) {
    throw Failure(fmt::format("{} does not show within {} ms", target.description(), limit));
  }
}

void Driver::absent(const Words& words) {
  const Target target(expanded(words[0]));
  const double limit = words.size() > 1 ? readNumber(words[1]) : kGrace;
  // Passes at the first look that does not find the target; it does not watch whether the target
  // comes back.
  if (!waitUntil([&] { return !Screen().find(target); }, limit)) throw Failure(target.description() + " shows");
}

Word Driver::expanded(const Word& word) const { return {.text = expand(word.text, kept_), .quoted = word.quoted}; }

Names Driver::keptNames() const {
  Names names;
  for (const auto& [name, value] : kept_) names.insert(name);
  return names;
}

std::optional<Values> Driver::figuresIfNamed(const server::Request& request, const Words& words) const {
  if (!isNamedBy(request, expand(words[0].text, kept_))) return std::nullopt;
  // Works on copies, so a request that fits the first words but not a later one leaves kept_ as it
  // was.
  Values figures = kept_;
  Names names = keptNames();
  for (size_t index = 1; index < words.size(); ++index) {
    if (const std::optional<Keeping> keeping = keepingOf(words[index].text, names)) {
      // A missing field is read as an empty one. The request is passed over unless the field holds
      // a whole number.
      const std::optional<int64_t> figure = wholeNumber(fieldOf(request, expand(keeping->field, figures)).value_or(""));
      if (!figure) return std::nullopt;
      figures[keeping->name] = *figure;
      names.insert(keeping->name);
    } else if (!hasField(request, expand(words[index].text, figures))) {
      return std::nullopt;
    }
  }
  return figures;
}

std::optional<Values> Driver::cameSinceInput(const Words& words) const {
  for (const Exchange& exchange : rig_.wiretap().exchanges(exchangesBeforeInput_)) {
    if (std::optional<Values> figures = figuresIfNamed(exchange.request, words)) return figures;
  }
  return std::nullopt;
}

// A field word `field={NAME}` keeps the field's value as NAME, for the `{...}` of the words and steps that follow.
void Driver::sent(const Words& words) {
  std::optional<Values> figures;
  // The condition also stores what it finds, so `figures` holds the match of the last look.
  if (waitUntil([&] { return (figures = cameSinceInput(words)).has_value(); }, kSendPatience)) {
    // The figures began as a copy of kept_, so replacing the whole loses none of the earlier ones.
    kept_ = std::move(*figures);
    return;
  }
  std::vector<std::string> others;
  for (const Exchange& exchange : rig_.wiretap().exchanges(exchangesBeforeInput_))
    others.push_back(exchange.request.path);
  throw Failure("no such request came since the last input; these did: " + join(others, " "));
}

void Driver::unsent(const Words& words) {
  // The reverse of sent(): a match ends the wait with a failure, so a step that passes has let the
  // whole 1000 ms go by.
  if (waitUntil([&] { return cameSinceInput(words).has_value(); }, kGrace))
    throw Failure("such a request came since the last input");
}

// `served` lets the request reach the service, which does what it asks; only its answer is replaced.
void Driver::answer(const Words& words) {
  const size_t at = answerKindAt(words);
  const std::string& kind = words[at].text;
  // The path is worked out now, with the figures kept so far; a later `sent` does not change it.
  // The place is what playJourney() names if no request takes the answer.
  Fault fault{.path = expand(words[0].text, kept_), .stalls = kind == "stall", .served = at == 2, .place = playing_};
  if (kind == "json") {
    fault.response.body = words[at + 1].text;
  } else if (kind == "status") {
    fault.response.status = toInt(readNumber(words[at + 1], 200, 599));
  } else {
    // Reached by `stall` as well as `drop`; a stall is marked by `stalls` in addition.
    fault.response.dropped = true;
  }
  rig_.wiretap().addFault(std::move(fault));
}

void Driver::clock(const Words& words) {
  pass(0);
  rig_.shiftClock(readNumber(words[0], 0, kLongestTime / 1000) * 1000);
}

void Driver::restart(const Words&) {
  // Has to come first, while the game that is to be compared is still running.
  checkLedger(Moment::Restart);
  rig_.restart(true);
  startedAgain();
  // Makes the start count as an input, so that the `sent` steps after it look from here on.
  beginInput();
}

// The moment of a kill is the journey's: the ledger waits for nothing before it.
void Driver::kill(const Words&) {
  checkLedger(Moment::Kill);
  rig_.restart(false);
  startedAgain();
  beginInput();
}

void Driver::startedAgain() {
  // ledgerOff_ is left alone on purpose of its rule: what the service never saw stays unseen after
  // a new start.
  farmShown_ = false;
  behind_.clear();
}

void Driver::shot(const Words& words) {
  pass(0);
  writeShot(readFileName(words[0]));
}

void Driver::tree(const Words& words) {
  pass(0);
  writeTree(readFileName(words[0]));
}

void Driver::writeShot(const std::string& name) {
  writeFile(rig_.folder() + "/" + name + ".png", captureStage()->encodePng());
}
void Driver::writeTree(const std::string& name) { writeFile(rig_.folder() + "/" + name + ".txt", Screen().outline()); }

void Driver::monkey(const Words& words) {
  constexpr unsigned kOneDragIn = 6, kLongestPause = 500;
  const int taps = toInt(readNumber(words[0], 0, 1e6));
  // The dice decide points, drags and pauses alike, so adding or moving a single draw changes the
  // whole course that a seed gives.
  std::mt19937 dice(toUint(readNumber(words[1])));
  const auto anywhere = [&] {
    // Drawn in a statement of its own because the order in which arguments are evaluated is not
    // fixed; two draws in one call could swap x and y.
    const double x = dice() % toUint(stage().stageWidth());
    return Point(x, dice() % toUint(stage().stageHeight()));
  };
  // Called once for the whole run, so a `sent` afterwards looks at the requests of all the taps.
  beginInput();
  for (int count = 0; count < taps; ++count) {
    // A tap may have made the game quit, and the run goes on with a new start instead of ending
    // there.
    if (loop().hasQuit()) rig_.restart(true);
    rig_.game();
    const std::optional<Point> touchable = Screen().anyTouchablePoint(dice);
    const Point point = touchable ? *touchable : anywhere();
    if (dice() % kOneDragIn == 0) {
      dragBetween(point, anywhere(), kDragTime);
    } else {
      tapAt(point);
    }
    pass(dice() % kLongestPause);
  }
}

void writeFile(const std::string& path, const std::string& content) {
  // Binary mode keeps line ends from being translated, which would spoil a PNG on platforms that
  // do so.
  std::ofstream file(path, std::ios::binary);
  if (!file.write(content.data(), std::ssize(content)).flush()) throw Failure("cannot write " + path);
}

}  // namespace tillora::play
