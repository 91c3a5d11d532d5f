/*
 * Keeps one account's texts as a map in memory and writes the whole map to its file, in AMF3,
 * after each change. initLocalCache() has to run first: it picks the file by the host player's uin
 * and fills the shared OpenCache that save() and getValue() work on. An expiry is a second entry
 * in the same map, beside its text.
 */
#include "game/utils/LocalCache.h"

#include "game/app/IFarmApplication.h"
#include "game/debug/Debugger.h"
#include "game/model/PlayerData.h"
#include "runtime/core/Codecs.h"
#include "runtime/core/Run.h"
#include "runtime/storage/File.h"

namespace tillora {
namespace {

// Files already written hold this spelling, so with another one their expiries would no longer be
// found.
std::string validTimeKey(std::string_view key) { return std::string(key) + "_vaildtime"; }

// The digits as the letters a to j.
std::string codedAccount(std::string uin) {
  // "10025" becomes "baacf". A character that would land outside a to z becomes "a", so the file
  // name gets lower-case letters only.
  for (char& character : uin) {
    const int letter = character - '0' + 'a';
    character = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter) : 'a';
  }
  return uin;
}

struct OpenCache {
  // After a failure the map is still right, and the next change writes all of it.
  void write() const {
    if (!file.write(amf3Encode(entries))) Debugger::log("cannot write the local cache", LogType::ERROR);
  }

  void remove(std::string_view key) const {
    // Removing a key that is not there costs no file write.
    if (!entries.remove(key)) return;
    entries.remove(validTimeKey(key));
    write();
  }

  IFarmApplication* app = nullptr;
  File file;
  Value entries = Value::map();
};

}  // namespace

void LocalCache::initLocalCache(IFarmApplication& app) {
  const File file = File::storage("Caches/fs" + codedAccount(app.hostPlayer()->uin) + ".bin");
  const Value stored = amf3Decode(file.read().value_or("")).value_or(Value());
  // A file that is absent, undecodable or no map gives an empty cache, and the next change
  // overwrites it.
  perRun<OpenCache>() = {&app, file, stored.isMap() ? stored : Value::map()};
}

void LocalCache::save(std::string_view key, std::string_view value, uint32_t validTime) {
  const OpenCache& cache = perRun<OpenCache>();
  if (!cache.app || key.empty()) return;
  if (value.empty()) return cache.remove(key);
  // Saving the same text with the same expiry again leaves the file alone.
  if (cache.entries[key] == Value(value) && cache.entries[validTimeKey(key)].toUint() == validTime) return;
  cache.entries.set(key, value).set(validTimeKey(key), validTime);
  cache.write();
}

std::string LocalCache::getValue(std::string_view key) {
  const OpenCache& cache = perRun<OpenCache>();
  const uint32_t validTime = cache.entries[validTimeKey(key)].toUint();
  // With an expiry of 1000 the text is still found at 1000 and removed at 1001. The test for 0
  // comes first, so that app, null until the cache is opened, is not used for an entry without
  // expiry.
  if (validTime > 0 && cache.app->serverTime() > validTime) cache.remove(key);
  return cache.entries[key].textOr();
}

}  // namespace tillora
