// Keeps a round's score apart from what the screen shows: the sum of the kills since the last clearScore(), which the
// report sends and signs.
#pragma once

#include <cstdint>

#include "runtime/core/Object.h"

namespace tillora {

class SeaScoreKeeper final : public Object {
 public:
  void clearScore() { total_ = 0; }
  void addScore(int value) { total_ += value; }
  // Whole, and within what the report's field holds.
  int32_t getScore() const;

 private:
  int64_t total_ = 0;
};

}  // namespace tillora
