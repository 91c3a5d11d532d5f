// The fixture for things going wrong. It plays a patient player, who reads what is said, closes whatever is open and
// presses whatever leads on, until the farm is there again.
#pragma once

#include <set>

#include "tests/support/GameTest.h"

namespace tillora {

// The ways in which an answer can be bad. An empty object comes last, because by convention it means success.
enum class Spoilt { Stall, Drop, Status500, Garbage, Refusal, Empty };

inline constexpr Spoilt kAllSpoilt[] = {Spoilt::Stall,   Spoilt::Drop,    Spoilt::Status500,
                                        Spoilt::Garbage, Spoilt::Refusal, Spoilt::Empty};
// The reason that a refusal gives.
inline constexpr char kReason[] = "今天不行";

std::string nameOf(Spoilt how);

// What the player is told about a bad answer; nothing where it is empty.
struct Messages {
  std::string failed;  // For a stall, a dropped connection, status 500 and garbage.
  std::string refused;
  std::string empty;

  const std::string& of(Spoilt how) const;
};

// A kind of request: the service's route, for a package of the sea's gateway its body command, or for a file its
// path with every number in it left open.
std::string kindOf(const server::Request& request);

// The kinds of request that the sweep's rows spoil: those that a tap sends, and those on the way in. Each row names
// the kind that its fault must take and fails unless the request that took it is of that kind.
std::vector<std::string> kindsSpoiltInPlay();
std::vector<std::string> kindsSpoiltAtStartUp();

class FaultTest : public GameTest {
 protected:
  using GameTest::GameTest;

  // Longer than the game waits for any answer.
  static constexpr double kLongestWait = 21'000;

  void TearDown() override;

  void spoil(const std::string& path, Spoilt how, bool lasts = false);
  // The service does what the next such request asks, and its answer is spoilt on the way back.
  void spoilAnswer(const std::string& path, Spoilt how);
  // The kinds of the requests whose answers were spoilt for `path`, among the exchanges from `first` on.
  std::vector<std::string> kindsSpoilt(const std::string& path, size_t first = 0);

  // Lets time pass until `done` holds or the time is up, reading the screen meanwhile.
  bool watch(double milliseconds, const std::function<bool()>& done = {});
  bool hasRead(const std::string& text) const;
  void forgetReading();
  std::string textsRead() const;
  std::string toastsRead() const;

  // Goes on from any screen until the farm shows with nothing open, or until `stop` holds.
  void findTheFarm(const std::function<bool()>& stop = {});
  // Fails unless the farm can be reached, no loading indicator stays on it, and the next tap works.
  void requireLiveFarm();
  bool isLoading();

 private:
  static play::Fault faultOf(const std::string& path, Spoilt how);
  void read();
  bool pressOn();

  std::set<std::string> texts_;
  std::set<std::string> toasts_;
  unsigned guesses_ = 0;
  unsigned spotsTried_ = 0;
};

}  // namespace tillora
