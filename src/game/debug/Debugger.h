// The logger. Every call writes a line to the native trace; once the debug console has been opened, entries are also
// kept, saved to a file and uploaded at the next start.
//
//   Debugger::log("shop opened", seedCount, LogType::USER_ACTION);
//
// Never pass a cookie, a token or a key: name it and say whether it is present.
#pragma once

#include <string_view>

#include "game/debug/LogType.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Value.h"

namespace tillora {

class File;
class IConsoleWindow;
class LogBatch;

class Debugger {
 public:
  // Folders under "app-storage:/Caches/".
  static constexpr char SAVE_PATH[] = "log/";
  static constexpr char CRASH_PATH[] = "crash/";
  // When false, lines reach the native trace only.
  static bool ENABLED;

  // Joins its arguments, anything that makes a Value, with ", ". A LogType after them is the entry's type.
  template <class... Pieces>
  static void log(const Pieces&... pieces) {
    logValues({Value(pieces)...});
  }
  static void logValues(const Value::List& pieces);
  // Logs an entry of type "assert" unless the condition holds.
  static void assertThat(bool condition, std::string_view message = {});

  // Starts keeping entries, in a new batch whose file is named after `time`.
  static void init(double time);
  static bool inited();
  static Ref<LogBatch> getLogBatch();
  static void clear();

  // `owner` is the console as an Object; it is detached when that goes. Two nulls detach it now.
  static void setUI(IConsoleWindow* console, const Object* owner);
  template <class Console>
  static void setUI(const Ref<Console>& console) {
    setUI(console.get(), console.get());
  }
  static void controlUIDisplay(bool show);

  // Says whether the batch was written. An empty `uin` stands for the last one given.
  static bool save(std::string_view uin, std::string_view version, int appid);
  // Replaces the batch with a saved one, if the file is one.
  static bool load(const File& file);
  // Both add the map `parameters` to the query, and leave the file where it is.
  static void uploadLastLoginBatch(const Value& parameters, Callback<bool> onDone);
  static void reportCrash(const Value& parameters);
};

}  // namespace tillora
