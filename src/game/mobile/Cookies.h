// The player's preferences and small caches, kept from run to run. A value is stored with the time at which it expires,
// in milliseconds since 1970; after that it reads as null. Until initialize() every operation answers null or false.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/Value.h"

namespace tillora {

class Cookies {
 public:
  // Opens the store of that name. Only the first call counts.
  static void initialize(std::string_view game);

  // A `time` of 0 means the far future. Answers whether the value has reached the disk now, which it does only with
  // `flushNow`; if that write fails, the key keeps what it had.
  static bool setObject(std::string_view name, Value value, double time = 0, bool flushNow = false);
  // The value as of `time` (0 means now), or null.
  static Value getObject(std::string_view name, double time = 0);
  // Whether setObject() has stored something under the name that expires after now.
  static bool hasObject(std::string_view name);

  // Plain texts, which never expire and are written at once. Empty names and texts are refused.
  static bool Set(std::string_view name, std::string_view val);
  static std::optional<std::string> Get(std::string_view name);

  static void clear();
  static bool flush();
};

}  // namespace tillora
