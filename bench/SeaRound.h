// A sea round held where it is busiest: every kind of fish at its cap, and the power gauge's kill mode, whose shots
// fire five bullets each. What the game leaves to chance is brought about through its own calls.
#pragma once

#include <string>

#include "bench/BenchGame.h"
#include "runtime/core/Event.h"

namespace tillora {
class SeaGame;
}

namespace tillora::bench {

class SeaRound {
 public:
  // The uncapped kinds: the time fish, the four event fish and the star fish.
  static constexpr int kFirstSpecial = 21, kLastSpecial = 26;

  // Plays the farmer from a new install into a round, with the gun firing at the middle of the water, and waits until
  // the schools have filled the sea up to the cap.
  explicit SeaRound(BenchGame& game);

  // Between frames: starts the kill mode again once it has ended, and keeps a time, an event and a star fish in the
  // sea. With a factor above 1 it adds special fish until the sea holds that many times the fish of a capped round.
  // Event fish get HP that only an instant kill overcomes, or their modes would queue up behind the kill mode; a mode
  // that such a kill brings is ended as soon as it starts.
  void hold(int fishFactor = 1);

  // Plays on until a shot's five bullets have grown to their length, and takes a picture under that name.
  void showVolley(int fishFactor, const std::string& shot);
  // Ends the kill mode and starts it again, and counts from here.
  void freshKillMode(int fishFactor);

  SeaGame& game() const { return *game_; }
  int bulletsInFlight() const;
  // What the frames since the start held, at their fewest and most.
  int fewestFish() const { return fewestFish_; }
  int mostFish() const { return mostFish_; }
  int mostBullets() const { return mostBullets_; }
  // The holds that found another mode running, as one does after an event fish's instant kill, and ended it.
  int outsideKillMode() const { return outsideKillMode_; }

 private:
  void addFish(int id);

  BenchGame& bench_;
  Ref<EventDispatcher> listener_ = make<EventDispatcher>();
  Ref<SeaGame> game_;
  int capped_ = 0;  // The fish of a round at its caps.
  int nextSpecial_ = kFirstSpecial;
  int fewestFish_ = 0;
  int mostFish_ = 0;
  int mostBullets_ = 0;
  int outsideKillMode_ = 0;
};

}  // namespace tillora::bench
