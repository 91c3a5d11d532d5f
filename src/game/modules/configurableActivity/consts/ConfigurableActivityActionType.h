// The types of an activity's actions. docs/activities.md gives their operands.
#pragma once

#include <string_view>

namespace tillora {

// Lists the words that an action's type attribute may hold, grouped into display, flow, data,
// requests and the rest of the game. ConfigurableActivityRuntime::perform() uses them as the keys
// of its table, so a new word has no effect until it gets an entry there. An action whose word is
// not in the table is passed over, and the function goes on with the next one.
struct ConfigurableActivityActionType {
  static constexpr std::string_view SHOW_VIEW = "showView";
  static constexpr std::string_view HIDE_VIEW = "hideView";
  static constexpr std::string_view SHOW_ICON = "showIcon";
  static constexpr std::string_view HIDE_ICON = "hideIcon";
  static constexpr std::string_view SHOW_LOADING = "showLoading";
  static constexpr std::string_view HIDE_LOADING = "hideLoading";
  static constexpr std::string_view SHOW_ALERT = "showAlert";
  static constexpr std::string_view SHOW_FLOAT_TIP = "showFloatTip";
  static constexpr std::string_view LOAD_MOVIE = "loadMovie";
  static constexpr std::string_view PLAY_MOVIE = "playMovie";

  // These decide where the function goes on, or when another one starts. Jump targets are action
  // numbers, counted from 1.
  static constexpr std::string_view END_FUNCTION = "endFunction";
  static constexpr std::string_view JUMP = "jump";
  // The equality jumps compare texts, so "1" and "1.0" differ; the less and greater jumps compare
  // numbers.
  static constexpr std::string_view JUMP_IF_EQUAL = "jumpIfEqual";
  static constexpr std::string_view JUMP_IF_NOT_EQUAL = "jumpIfNotEqual";
  static constexpr std::string_view JUMP_IF_LESS = "jumpIfLess";
  static constexpr std::string_view JUMP_IF_GREATER = "jumpIfGreater";
  static constexpr std::string_view VALIDATE_PLATFORM = "validatePlatform";
  static constexpr std::string_view COMPARE_VERSION = "compareVersion";
  static constexpr std::string_view FINISH_RUNNING = "finishRunning";
  static constexpr std::string_view CLEAR_ACTIVITY = "clearActivity";
  static constexpr std::string_view DELAYED_CALL = "delayedCall";
  static constexpr std::string_view LISTEN_EVENT = "listenEvent";

  // Arithmetic works on a stack: pushValue 5, pushValue 3, stackSub and setLocal leave 2 in the
  // variable.
  static constexpr std::string_view PUSH_VALUE = "pushValue";
  static constexpr std::string_view SET_LOCAL = "setLocal";
  static constexpr std::string_view STACK_ADD = "stackAdd";
  static constexpr std::string_view STACK_SUB = "stackSub";
  static constexpr std::string_view STACK_MUL = "stackMul";
  static constexpr std::string_view STACK_DIV = "stackDiv";
  // Its result goes to a variable, not onto the stack.
  static constexpr std::string_view PUSH_PROPERTY = "pushProperty";
  static constexpr std::string_view SET_CACHE_VALUE = "setCacheValue";
  static constexpr std::string_view CLEAR_CACHE_VALUE = "clearCacheValue";

  // Both run successCallBack or failCallBack when the answer comes; the function itself goes on at
  // once.
  static constexpr std::string_view NETWORK_REQUEST = "networkRequest";
  static constexpr std::string_view SUBMIT_FORM = "submitForm";

  static constexpr std::string_view CALL_FUNCTION = "callFunction";
  static constexpr std::string_view ADD_ITEM = "addItem";
  static constexpr std::string_view UPDATE_WAREHOUSE = "updateWarehouse";
  static constexpr std::string_view PLAY_SOUND_EFFECT = "playSoundEffect";
  static constexpr std::string_view SEND_SIGNAL = "sendSignal";
};

}  // namespace tillora
