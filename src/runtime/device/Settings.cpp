/*
 * Keeps one tree of settings per run and walks it by dotted names, for reading and for writing.
 */
#include "runtime/device/Settings.h"

#include "runtime/core/Run.h"
#include "runtime/core/Text.h"

namespace tillora {
namespace {

struct RunSettings {
  Value sections = Value::map();
};

}  // namespace

const Value& settings() { return perRun<RunSettings>().sections; }

std::string setting(std::string_view name) {
  Value value = settings();
  for (const std::string& key : split(name, ".")) value = value[key];
  return value.textOr();
}

void setSetting(std::string_view name, Value value) {
  const std::vector<std::string> keys = split(name, ".");
  Value section = settings();
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    // A missing section, or a plain value in its place, is replaced by an empty map, so setting
    // "a.b" discards a text stored at "a".
    if (!section[keys[i]].isMap()) section.set(keys[i], Value::map());
    section = section[keys[i]];
  }
  section.set(keys.back(), std::move(value));
}

}  // namespace tillora
