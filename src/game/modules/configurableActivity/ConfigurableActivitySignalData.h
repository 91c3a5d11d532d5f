// The data of the application event "configurableActivityCustomSignal", by which an activity asks a feature to do
// something, and the feature replies.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/core/Object.h"

namespace tillora {

struct ConfigurableActivitySignalData final : Object {
  std::string target;  // A ConfigurableActivitySlotType.
  std::string type;
  std::string data;  // In a reply, the id of the function to run.
  uint32_t seq = 0;  // Pairs a reply with the signal that it answers.
};

}  // namespace tillora
