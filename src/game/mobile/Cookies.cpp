/*
 * Keeps two kinds of entry in one SharedObject: maps that pair a value with its expiry time, from
 * setObject(), and bare texts, from Set(). Both share one space of names, so either kind can
 * overwrite the other, and isRecord() tells them apart. Writes change the data in memory first;
 * flush() then takes it to disk and turns a runtime error into a log line and false.
 */
#include "game/mobile/Cookies.h"

#include "game/debug/Debugger.h"
#include "runtime/core/Date.h"
#include "runtime/core/Loop.h"
#include "runtime/core/Run.h"
#include "runtime/storage/SharedObject.h"

namespace tillora {
namespace {

constexpr Date kDefaultExpiry{.year = 2039, .month = 1, .day = 31};

struct OpenStore {
  Ref<SharedObject> store;
};

Ref<SharedObject>& store() { return perRun<OpenStore>().store; }

Value entry(std::string_view name) { return store() ? store()->data()[name] : Value(); }

bool isRecord(const Value& entry) { return entry.isMap() && entry.has("time"); }

}  // namespace

void Cookies::initialize(std::string_view game) {
  if (!store()) store() = SharedObject::getLocal(game);
}

bool Cookies::setObject(std::string_view name, Value value, double time, bool flushNow) {
  if (!store()) return false;
  const Value& entries = store()->data();
  const Value earlier = entries[name];
  entries.set(name, Value::map({{"value", std::move(value)}, {"time", time == 0 ? kDefaultExpiry.time() : time}}));
  // False here means not written yet: the value is already in memory and goes out with a later
  // flush.
  if (!flushNow) return false;
  if (flush()) return true;
  // Puts back what memory held, or a later flush would write the value just reported as not saved.
  if (earlier.isUndefined()) {
    entries.remove(name);
  } else {
    entries.set(name, earlier);
  }
  return false;
}

Value Cookies::getObject(std::string_view name, double time) {
  Value found = entry(name);
  // A bare text carries no expiry and is returned as it is.
  if (isRecord(found)) {
    // An entry that expires at 5000 is still returned for a `time` of 5000, whereas hasObject()
    // wants an expiry strictly after now.
    const bool current = found["time"].toNumber() >= (time == 0 ? loop().wallTime() : time);
    found = current ? found["value"] : Value();
  }
  return found.isUndefined() ? Value(nullptr) : found;
}

bool Cookies::hasObject(std::string_view name) {
  const Value found = entry(name);
  return isRecord(found) && found["time"].toNumber() > loop().wallTime();
}

bool Cookies::Set(std::string_view name, std::string_view val) {
  if (!store() || name.empty() || val.empty()) return false;
  store()->data().set(name, val);
  return flush();
}

std::optional<std::string> Cookies::Get(std::string_view name) {
  const Value found = entry(name);
  if (name.empty() || !found.isText()) return std::nullopt;
  return found.toText();
}

void Cookies::clear() {
  if (store()) store()->clear();
}

bool Cookies::flush() {
  if (!store()) return false;
  try {
    store()->flush();
    return true;
  } catch (const std::runtime_error& failure) {
    Debugger::log(std::string("Cookies exception: ") + failure.what(), LogType::ERROR);
    return false;
  }
}

}  // namespace tillora
