// The whole game against the local service as in a journey, at 1280 × 720, but with its frames drawn and timed.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "server/Player.h"
#include "tools/play/Driver.h"

namespace tillora::bench {

// In milliseconds.
struct FrameTime {
  double ownCpu;  // Of the game's thread, without the graphics driver.
  double allCpu;  // Of the whole process, with a software driver's threads.
  double wall;
};

std::vector<double> column(const std::vector<FrameTime>& frames, double FrameTime::*time);

// Whether it fetched art or configuration. The login notice is news, and is asked for at every launch on purpose.
bool isDownload(const play::Exchange& exchange);

class BenchGame {
 public:
  // Nothing is launched yet.
  BenchGame();

  play::Rig& rig() { return rig_; }
  void withVeteran(const std::function<void(const server::Player&)>& action);
  // Gives the veteran the farmer's mine, with a neighbour's miner at work in each of six pits.
  void busyMine();
  // Empties one of the veteran's plots, so that a tap on it opens the bag.
  void clearPlot(int place);
  // Lets every crop of the account's farm ripen at once, so that nothing on it changes while rounds are played.
  void ripenCrops(const std::string& account);
  // Gives the account's sea its full stamina, for more rounds than a day allows.
  void fillSeaStamina(const std::string& account);

  // Plays journey lines, whose includes are relative to tests/journeys. Only every `drawEvery`th frame is drawn.
  void play(std::string_view lines, int drawEvery = 30);
  // Signs the veteran in, and ends on the farm with nothing open.
  void reachFarm();

  // Plays the lines and draws every frame. They should name no targets: looking for one would count as the game's work.
  std::vector<FrameTime> time(std::string_view lines);
  // A line that taps the place where the target is now.
  std::string tapAt(const std::string& target);
  // The middle of the target.
  Point centerOf(const std::string& target);

 private:
  play::Rig rig_;
  play::Driver driver_{rig_};
};

}  // namespace tillora::bench
