// One fish in a pond, as the server describes it. Its level follows the server's clock, by the stages of its kind.
#pragma once

#include <string>
#include <vector>

#include "game/configs/FishConfig.h"

namespace tillora {

class PoolFish final : public Object {
 public:
  explicit PoolFish(const Value& source = {});

  // Reads a fish record of an answer.
  void importObject(const Value& source);
  // Takes the growth and yield that an answer gives, unless its `code` says 0.
  void refreshStatus(const Value& status);
  void calcNextStepTime();

  // Empty for a kind that is not listed; such a fish takes no room and never grows.
  Ref<FishConfig> config() const;
  StockedFish stocked() const { return {type, plantTime}; }

  // 0 to 2 while it grows, 3 once it is mature.
  int level() const;
  bool canHarvest() const;
  FishConfig::LevelTime leftTime() const;
  // What thieves must leave of the yield.
  int min() const;
  bool hasThief(const std::string& uId) const;

  int id = 0;      // Within its pond.
  int type = 0;    // The id of its kind.
  int left = 0;    // Products that can still be taken.
  int output = 0;  // The whole yield; 0 until the server has fixed it.
  double plantTime = 0;
  std::vector<std::string> thief;  // The uIds of those who have stolen from it.
  bool fertilize = false;          // It has been fed in this stage.
  double nextStepTime = 0;         // When the next level begins; infinity once it is mature.
  int poolSize = 0;

 private:
  void importGrowth(const Value& source);
};

}  // namespace tillora
