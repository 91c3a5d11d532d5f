// The words in which the add-on file and the custom signals speak of activities.
#pragma once

#include <string_view>

namespace tillora {

// What a trigger does while the activity is running already: start it once more, restart it, or nothing.
struct ConfigurableActivityType {
  static constexpr std::string_view CONCURRENT = "Concurrent";
  static constexpr std::string_view PREEMTIVE = "Preemtive";
  static constexpr std::string_view NONPREEMTIVE = "Non-preemtive";
};

struct ConfigurableActivityTriggerType {
  static constexpr std::string_view ENTER_FARM_STAGE = "enterFarmStage";
};

// The receivers of signals.
struct ConfigurableActivitySlotType {
  static constexpr std::string_view FARM_NPC = "farm_npc";
  static constexpr std::string_view FARM_DIALOG = "farm_dialog";
  static constexpr std::string_view ACTIVITY_CONTROLLER = "control";
};

// The type of a reply whose data is the id of a function to run.
struct ConfigurableActivitySignalCallbackType {
  static constexpr std::string_view CALLBACK_FUNCTION = "callbackFunction";
};

// In these two, any other word means NONE.
struct ConfigurableActivityShowTweenType {
  static constexpr std::string_view NONE = "none";
  static constexpr std::string_view FLOAT = "float";
};

struct ConfigurableActivityHideTweenType {
  static constexpr std::string_view NONE = "none";
  static constexpr std::string_view FLOAT = "float";
};

}  // namespace tillora
