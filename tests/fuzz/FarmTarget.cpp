#include "tests/fuzz/FarmTarget.h"

#include "game/app/Tillora_mobile.h"
#include "runtime/net/Network.h"
#include "tools/play/Driver.h"

namespace tillora::fuzz {

FarmTarget::FarmTarget() {
  // No address that an input makes up leads out of this machine.
  constexpr int kDiscardPort = 9;
  networkOptions().routes.push_back({"*", 0, "127.0.0.1", kDiscardPort});
  play::Driver(rig_).play(play::parseJourney("include common/farm.journey", "line", "tests/journeys"));
}

// Bad data may well name art and addresses that do not exist.
void FarmTarget::feed(std::string_view input) {
  read(input);
  for (const std::string& problem : rig_.takeProblems()) {
    require(!problem.starts_with("handler error") || !isFinding(problem), problem);
  }
}

IFarmApplication& FarmTarget::app() { return *rig_.game().application(); }

}  // namespace tillora::fuzz
