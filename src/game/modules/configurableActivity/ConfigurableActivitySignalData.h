// The data of the application event "configurableActivityCustomSignal", by which an activity asks a feature to do
// something, and the feature replies.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/core/Object.h"

namespace tillora {

struct ConfigurableActivitySignalData final : Object {
  // A reply has this target and this type, and as its data the id of the function to run.
  static constexpr char REPLY_TARGET[] = "control";
  static constexpr char REPLY_TYPE[] = "callbackFunction";

  std::string target;
  std::string type;
  std::string data;
  uint32_t seq = 0;  // Pairs a reply with the signal that it answers.
};

}  // namespace tillora
