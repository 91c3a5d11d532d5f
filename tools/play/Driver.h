// Carries out the commands of journeys on a rig; docs/journeys.md says what each does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/core/Geometry.h"
#include "tools/play/Journey.h"
#include "tools/play/Rig.h"
#include "tools/play/Values.h"

namespace tillora::play {

class Target;

class Driver {
 public:
  explicit Driver(Rig& rig) : rig_(rig) {}

  // Throws Failure, naming the file and line, for an unknown command, the wrong number of arguments, or a `{...}` that
  // cannot work out with the figures kept before it (those named by `kept`, and those that the steps keep).
  static void check(const std::vector<Step>& steps, Names kept = {});
  // Throws Failure at the first step that fails, with its line and the texts on screen.
  void play(const std::vector<Step>& steps);
  // Plays a whole journey: the same, and then it fails, at once, if an answer that it set has not been taken by a
  // request, naming each such answer's line, or when the ledger finds a figure that differs.
  void playJourney(const std::vector<Step>& steps);
  // From now on, compares what the game holds with what the service stores at the journey's end and before each
  // restart and kill, and fails naming each figure that differs; each check writes its figures into ledger.txt.
  void keepLedger();

  // Lets time pass until `done` holds, for at most `limit` milliseconds, and answers whether it does.
  bool waitUntil(const std::function<bool()>& done, double limit);
  // Throws Failure when the game or the service has reported a problem.
  void requireNoProblems();
  // Writes NAME.png and NAME.txt into the rig's folder.
  void writeShot(const std::string& name);
  void writeTree(const std::string& name);

 private:
  using Words = std::vector<Word>;
  struct Command;
  static const Command& commandOf(const Step& step);

  void account(const Words& words);
  void tap(const Words& words);
  void drag(const Words& words);
  void zoom(const Words& words);
  void type(const Words& words);
  void key(const Words& words);
  void wait(const Words& words);
  void until(const Words& words);
  void absent(const Words& words);
  void sent(const Words& words);
  void unsent(const Words& words);
  void answer(const Words& words);
  void clock(const Words& words);
  void restart(const Words& words);
  void kill(const Words& words);
  void shot(const Words& words);
  void tree(const Words& words);
  void monkey(const Words& words);

  // The ledger's check before the step being played, a restart or a kill, or at the journey's end. Before a kill it
  // waits for nothing.
  enum class Moment { Restart, Kill, End };
  void checkLedger(Moment moment);
  // Takes note of the farm's showing and of the answers that stood in for the service's since the last look.
  void noteLedger();
  void writeLedger(const std::vector<std::string>& lines);
  void startedAgain();

  void pass(double milliseconds);
  void beginInput();
  Point waitForAim(const Target& target);
  void tapAt(Point point);
  void dragBetween(Point from, Point to, double milliseconds);
  Names keptNames() const;
  // The word with its `{...}` worked out from the figures kept so far.
  Word expanded(const Word& word) const;
  // When the words of `sent` or `unsent` name the request, the figures kept so far and those that the words keep from
  // it. The words are read in order: one that keeps a figure takes any whole number, and the words after it use it.
  std::optional<Values> figuresIfNamed(const server::Request& request, const Words& words) const;
  // The same for the first request since the last input that the words name.
  std::optional<Values> cameSinceInput(const Words& words) const;

  Rig& rig_;
  size_t exchangesBeforeInput_ = 0;
  Values kept_;
  std::string playing_;  // The place and line of the step being played.

  bool ledgerKept_ = false;
  size_t exchangesNoted_ = 0;
  bool farmShown_ = false;  // Since the last start.
  std::string ledgerOff_;   // The answer that the game may have taken for a success that the service never saw.
  std::string behind_;      // The answer replaced after the service had served it, until the next start.
};

// Replaces the file; throws Failure when it cannot.
void writeFile(const std::string& path, const std::string& content);

}  // namespace tillora::play
